// SPDX-License-Identifier: GPL-3.0-or-later
// The web page's way into the calculation: a small C interface over core/ that the page's
// script calls through the WebAssembly module. Every rule stays in core/; this file only passes
// texts in and the outcome out.
//
// One call evaluates the three entries in the browser language's number symbols; the outcome
// of the latest call is then read piece by piece: the refusal or the warning as message ids,
// the seven result texts, and the seven figures themselves as numbers (a single or an integer
// widened to a double, which holds either exactly).

#include "core/balance_settings.h"
#include "core/catalogue.h"
#include "core/design_notes.h"
#include "core/design_sheet.h"
#include "core/emission_match.h"
#include "core/evaluation.h"
#include "core/language.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/results_text.h"
#include "core/service.h"
#include "dravelin/version.h"

#include <emscripten/emscripten.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

struct Outcome {
  int refusal = -1;  // a MessageId, or -1 when there is a design
  int warning = -1;  // a MessageId to show before the results, or -1
  int remark = -1;   // a MessageId that marks the results as unusable, or -1
  std::array<std::string, dravelin::kResultCount> texts;
  std::array<double, dravelin::kResultCount> figures{};
};

Outcome outcome;

// The texts of one evaluation, UTF-8, each with its length in bytes: the three entries as typed
// (Ie, T, U), then the browser language's decimal point, minus sign, plus sign and exponential.
// They are read with their lengths, not up to a NUL, so that a NUL in an entry reaches the number
// reading (which refuses it) and a text of any length costs only heap. The page writes them
// back to back into one block it allocates. A call that reads another text (the wire's
// diameter) passes that one text in place of the three entries.
enum SymbolIndex : std::size_t { kDecimalPoint, kMinusSign, kPlusSign, kExponential };
constexpr std::size_t kSymbolTextCount = 4;

// `count` texts back to back in `texts`, their byte counts in `lengths`.
template <std::size_t count>
std::array<std::string_view, count> ReadTexts(const char* texts, const std::uint32_t* lengths) {
  std::array<std::string_view, count> text;
  for (std::size_t i = 0, at = 0; i < count; at += lengths[i], ++i) {
    text[i] = std::string_view(texts + at, lengths[i]);
  }
  return text;
}

// The symbols' four texts as ReadTexts gives them; zeroDigit is the code point of the
// language's digit zero.
dravelin::NumberSymbols SymbolsOf(const std::string_view* symbol, std::uint32_t zeroDigit) {
  return {std::string(symbol[kDecimalPoint]), std::string(symbol[kMinusSign]),
          std::string(symbol[kPlusSign]), std::string(symbol[kExponential]),
          static_cast<char32_t>(zeroDigit)};
}

struct PageEntries {
  std::array<std::string_view, dravelin::kEntryCount> texts;  // Ie, T, U; views into the block
  dravelin::NumberSymbols symbols;
};

PageEntries ReadPageEntries(const char* texts, const std::uint32_t* lengths,
                            std::uint32_t zeroDigit) {
  const auto text = ReadTexts<dravelin::kEntryCount + kSymbolTextCount>(texts, lengths);
  return {{text[0], text[1], text[2]}, SymbolsOf(text.data() + dravelin::kEntryCount, zeroDigit)};
}

// The designer's actions: the model Oblicz and Dopasuj use, and the latest design computed with
// the symbols it was written in, for the copy and the sheet.
dravelin::TemperatureModel model = dravelin::TemperatureModel::Levels;
// The balance's settings, which the page keeps as their stored line.
dravelin::BalanceSettings balanceSettings;
// The settings' fields as the dialog shows them, by BalanceField (the material's as its number,
// 0 pure tungsten, 1 thoriated), and the settings beside the defaults as the title names them.
std::array<std::string, 5> balanceTexts;
std::string balanceBeside;
int balanceRefusedField = 0;  // the BalanceField of the latest refusal

std::optional<dravelin::Design> latestDesign;
dravelin::NumberSymbols latestSymbols;
std::string actionText;  // handed out as a NUL-terminated copy, valid until the next call
std::string matchNote;
// The real emission the latest Dopasuj was asked for, while the page says the fields still hold
// what it wrote: the designs computed meanwhile carry it. With its text in the page's symbols.
std::optional<float> requirement;
std::string requirementText;
// The latest sheet's pages, and the latest design's table in service.
std::vector<std::string> sheetPages;
std::optional<dravelin::ServiceTable> service;
std::optional<double> serviceTyped;  // the voltage or current of the point typed into it
// The table's cells, each column in one form, as the window and dravelin-calc write them: worked
// out again whenever the table changes.
std::vector<std::array<std::string, dravelin::kServiceColumnCount>> serviceCells;

void WriteServiceCells() {
  serviceCells = service ? dravelin::ServiceTableCells(service->rows, latestSymbols)
                         : decltype(serviceCells){};
}

// Messages are handed out as NUL-terminated copies: the table's texts are views.
std::string messagePart;
// The latest refusal of texts read (the entries, the wire's diameter, a point in service) as
// its box words it: the message and the reason it names (RefusalText).
std::string refusalText;

// The language the page speaks, in which every text handed out is worded; the numbers follow
// the symbols passed in whatever it is.
dravelin::Language language = dravelin::Language::Polish;

std::string_view Translated(std::string_view polish) {
  return dravelin::Translate(language, polish);
}

bool IsResultIndex(int index) {
  return index >= 0 && index < static_cast<int>(dravelin::kResultCount);
}

// The outcome of a design now shown: kept for the actions, and its texts and figures.
void Show(dravelin::Design design, const dravelin::NumberSymbols& symbols) {
  if (requirement) {
    design.requiredIer = requirement;
  }
  outcome = Outcome{};
  if (const auto warning = design.warning()) {
    outcome.warning = static_cast<int>(*warning);
  }
  if (const auto remark = design.remark()) {
    outcome.remark = static_cast<int>(*remark);
  }
  outcome.texts = dravelin::FormatResults(design, symbols);
  const dravelin::CathodeResults& r = design.results;
  // A lifetime not computed (thoriated tungsten on the balance) is no number.
  const double tteor = design.lifetimeKnown() ? static_cast<double>(r.Tteor)
                                              : std::numeric_limits<double>::quiet_NaN();
  outcome.figures = {tteor, static_cast<double>(r.Temp), r.I, r.d, r.Lk, r.Ls, r.Ier};
  latestDesign = std::move(design);
  latestSymbols = symbols;
}

// Refuses `texts` with `refusal`: keeps the box's text for dravelin_refusal_text.
int Refuse(dravelin::MessageId refusal, std::span<const std::string_view> texts,
           const dravelin::NumberSymbols& symbols) {
  refusalText = dravelin::RefusalText(refusal, texts, symbols, language);
  return static_cast<int>(refusal);
}

bool IsMessageId(int id) {
  return id >= 0 && static_cast<std::size_t>(id) < dravelin::AllMessages().size();
}

}  // namespace

extern "C" {

// The entries and symbols as ReadPageEntries takes them. Gives the refusal's message id, or -1
// when the results are ready to be read.
EMSCRIPTEN_KEEPALIVE int dravelin_evaluate(const char* texts, const std::uint32_t* lengths,
                                           std::uint32_t zeroDigit) {
  const PageEntries entries = ReadPageEntries(texts, lengths, zeroDigit);
  const dravelin::NumberSymbols& symbols = entries.symbols;
  outcome = Outcome{};
  const auto evaluation = dravelin::Evaluate(entries.texts, symbols, model, balanceSettings);
  if (const auto* refusal = std::get_if<dravelin::MessageId>(&evaluation)) {
    outcome.refusal = Refuse(*refusal, entries.texts, symbols);
    return outcome.refusal;
  }
  Show(std::get<dravelin::Design>(evaluation), symbols);
  return -1;
}

// The latest design computed again under the model now set, from the same entries, as the
// window does when its model changes: the refusal's message id (the latest design is then
// gone), or -1 when the results are ready to be read; -1 and nothing changed before any design.
EMSCRIPTEN_KEEPALIVE int dravelin_reevaluate() {
  if (!latestDesign) {
    return -1;
  }
  dravelin::Design earlier = *latestDesign;
  earlier.balanceSettings = balanceSettings;  // under the balance, with the settings now given
  // A design on a stock wire stays on that wire.
  const auto evaluation = dravelin::Redesign(earlier, model);
  if (const auto* refusal = std::get_if<dravelin::MessageId>(&evaluation)) {
    outcome = Outcome{};
    outcome.refusal = static_cast<int>(*refusal);
    latestDesign.reset();
    return outcome.refusal;
  }
  Show(std::get<dravelin::Design>(evaluation), latestSymbols);
  return -1;
}

// The heating voltage the latest design found for its emission on its stock wire, as the
// voltage field shows it, or "" where the voltage was the one typed. Under the other model the
// wire is solved again, and the field follows, as in the window.
EMSCRIPTEN_KEEPALIVE const char* dravelin_found_voltage() {
  actionText = latestDesign && latestDesign->voltageFound
                   ? dravelin::EntryFigure(*latestDesign, dravelin::EntryField::U, latestSymbols)
                   : std::string();
  return actionText.c_str();
}

// The text of the box of the latest refusal of texts read: its message's, and the reason after
// it where one is named ("1.000" where the comma is the decimal point).
EMSCRIPTEN_KEEPALIVE const char* dravelin_refusal_text() {
  return refusalText.c_str();
}

// The message to show before the results of the latest evaluation, or -1.
EMSCRIPTEN_KEEPALIVE int dravelin_warning() {
  return outcome.warning;
}

// The message that marks the latest results as unusable, or -1.
EMSCRIPTEN_KEEPALIVE int dravelin_remark() {
  return outcome.remark;
}

// The advisory that marks result `index` of the latest design (a design no one can build), as
// a message id, or -1.
EMSCRIPTEN_KEEPALIVE int dravelin_advisory(int index) {
  if (!latestDesign || !IsResultIndex(index)) {
    return -1;
  }
  for (const dravelin::Advisory& advisory : dravelin::AdvisoriesOf(latestDesign->results)) {
    if (static_cast<int>(advisory.label) == index) {
      return static_cast<int>(advisory.message);
    }
  }
  return -1;
}

// By how much the latest design falls short of the lifetime, in the page's language, or "".
EMSCRIPTEN_KEEPALIVE const char* dravelin_shortfall_detail() {
  actionText.clear();
  if (latestDesign) {
    actionText = dravelin::ShortfallDetail(*latestDesign, latestSymbols, language).value_or("");
  }
  return actionText.c_str();
}

// Result `index` of the latest evaluation, in the order the results are written (Tteor, Temp,
// I, d, Lk, Ls, Ier): as the user reads it, and as a number.
EMSCRIPTEN_KEEPALIVE const char* dravelin_result_text(int index) {
  return IsResultIndex(index) ? outcome.texts[static_cast<std::size_t>(index)].c_str() : "";
}
EMSCRIPTEN_KEEPALIVE double dravelin_result_figure(int index) {
  return IsResultIndex(index) ? outcome.figures[static_cast<std::size_t>(index)] : 0.0;
}

// A message's title, text and advice (what to do, or ""), UTF-8; valid until the next call of
// any of them.
EMSCRIPTEN_KEEPALIVE const char* dravelin_message_title(int id) {
  messagePart = IsMessageId(id)
                    ? Translated(dravelin::MessageFor(static_cast<dravelin::MessageId>(id)).title)
                    : std::string_view();
  return messagePart.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* dravelin_message_text(int id) {
  messagePart = IsMessageId(id)
                    ? Translated(dravelin::MessageFor(static_cast<dravelin::MessageId>(id)).text)
                    : std::string_view();
  return messagePart.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* dravelin_message_advice(int id) {
  messagePart = IsMessageId(id)
                    ? Translated(dravelin::MessageFor(static_cast<dravelin::MessageId>(id)).advice)
                    : std::string_view();
  return messagePart.c_str();
}

// The id of the help text, so that the page need not know the table's numbering.
EMSCRIPTEN_KEEPALIVE int dravelin_help_message() {
  return static_cast<int>(dravelin::MessageId::Help);
}

// The language of the texts handed out from now on, by its code ("pl", "en"): 1 when it is one
// Dravelin speaks, 0 (and the language unchanged) otherwise.
EMSCRIPTEN_KEEPALIVE int dravelin_set_language(const char* code) {
  const auto chosen = dravelin::LanguageFromCode(code);
  if (!chosen) {
    return 0;
  }
  language = *chosen;
  return 1;
}

// --- The designer's actions ------------------------------------------------------------------

// The model of the evaluations and matches that follow, by its name on the command line
// ("levels", "any", "balance"), and the balance's settings as the page keeps them (the stored
// line; one the settings do not read back from gives the defaults). Gives the stored line of the
// settings now in use, which the page keeps; an unknown name leaves the model as it was.
EMSCRIPTEN_KEEPALIVE const char* dravelin_set_model(const char* name, const char* stored) {
  if (const auto named = dravelin::TemperatureModelNamed(name)) {
    model = *named;
  }
  balanceSettings = dravelin::RestoredBalanceSettings(stored);
  actionText = dravelin::StoredBalanceSettings(balanceSettings);
  return actionText.c_str();
}

// --- The heat balance's settings -------------------------------------------------------------

// The settings in use, in the symbols passed (the four symbol texts alone, as
// dravelin_evaluate_on_wire takes them after its text): then read with dravelin_balance_text.
EMSCRIPTEN_KEEPALIVE void dravelin_balance_fields(const char* texts, const std::uint32_t* lengths,
                                                  std::uint32_t zeroDigit) {
  const auto text = ReadTexts<kSymbolTextCount>(texts, lengths);
  const dravelin::NumberSymbols symbols = SymbolsOf(text.data(), zeroDigit);
  const dravelin::BalanceSettingsTexts fields = dravelin::TextsOf(balanceSettings, symbols);
  balanceTexts = {fields.supportKelvin, fields.spans, fields.strands,
                  std::to_string(static_cast<int>(fields.material)), fields.hottestKelvin};
  balanceBeside = dravelin::SettingsBesideDefaults(balanceSettings, symbols, language);
}

// Field `field` (a BalanceField) of the latest dravelin_balance_fields, or, for 5, the settings
// beside the defaults ("" for the defaults).
EMSCRIPTEN_KEEPALIVE const char* dravelin_balance_text(int field) {
  if (field == static_cast<int>(balanceTexts.size())) {
    return balanceBeside.c_str();
  }
  return field >= 0 && static_cast<std::size_t>(field) < balanceTexts.size()
             ? balanceTexts[static_cast<std::size_t>(field)].c_str()
             : "";
}

// The dialog's texts as typed, Ts, N, M and the hottest point (blank: the hottest that lasts),
// then the four symbols, as dravelin_evaluate takes its texts; `material` 0 pure tungsten, 1
// thoriated. Read and checked by the settings' one rule: the refusal's message id (its box's
// text is dravelin_refusal_text, the field refused dravelin_balance_refused_field()), or -1 and
// dravelin_action_text() is the settings' stored line, for dravelin_set_model and the storage.
EMSCRIPTEN_KEEPALIVE int dravelin_read_balance(const char* texts, const std::uint32_t* lengths,
                                               std::uint32_t zeroDigit, int material) {
  const auto text = ReadTexts<4 + kSymbolTextCount>(texts, lengths);
  const dravelin::NumberSymbols symbols = SymbolsOf(text.data() + 4, zeroDigit);
  const dravelin::BalanceSettingsTexts typed{
      std::string(text[0]), std::string(text[1]), std::string(text[2]),
      material == 1 ? dravelin::FilamentMaterial::Thoriated : dravelin::FilamentMaterial::Tungsten,
      std::string(text[3])};
  const auto read = dravelin::ReadBalanceSettings(typed, symbols);
  if (const auto* refusal = std::get_if<dravelin::BalanceSettingsRefusal>(&read)) {
    balanceRefusedField = static_cast<int>(refusal->field);
    const std::string_view refused = refusal->field == dravelin::BalanceField::SupportKelvin
                                         ? text[0]
                                     : refusal->field == dravelin::BalanceField::Spans   ? text[1]
                                     : refusal->field == dravelin::BalanceField::Strands ? text[2]
                                                                                         : text[3];
    return Refuse(refusal->message, {&refused, 1}, symbols);
  }
  actionText = dravelin::StoredBalanceSettings(std::get<dravelin::BalanceSettings>(read));
  return -1;
}

EMSCRIPTEN_KEEPALIVE int dravelin_balance_refused_field() {
  return balanceRefusedField;
}

// What the latest design's results say beyond their figures under the balance, by result
// index: 1 when it is on the balance (Temp the hottest point's, Ier along the filament), and the
// message that says why the lifetime is not computed, or -1.
EMSCRIPTEN_KEEPALIVE int dravelin_on_balance() {
  return latestDesign && latestDesign->balance ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int dravelin_lifetime_unknown_message() {
  return latestDesign && !latestDesign->lifetimeKnown()
             ? static_cast<int>(dravelin::MessageId::ThoriatedLifetimeNotComputed)
             : -1;
}

// Dopasuj prąd emisji on the entries as typed (symbols as for dravelin_evaluate), the emission
// being the one required: the page passes the requirement of the latest Dopasuj there while the
// fields still hold what it wrote. Gives the refusal's message id, or -1; then
// dravelin_action_text() is the assumed emission to write into the emission field,
// dravelin_match_note() the box to show first, or "", and the emission required is the
// requirement of the designs that follow until dravelin_forget_requirement().
EMSCRIPTEN_KEEPALIVE int dravelin_match_emission(const char* texts, const std::uint32_t* lengths,
                                                 std::uint32_t zeroDigit) {
  const PageEntries entries = ReadPageEntries(texts, lengths, zeroDigit);
  const dravelin::NumberSymbols& symbols = entries.symbols;
  const auto match = dravelin::MatchEmission(entries.texts, symbols, model);
  if (const auto* refusal = std::get_if<dravelin::MessageId>(&match)) {
    return Refuse(*refusal, entries.texts, symbols);
  }
  const dravelin::EmissionMatch& found = std::get<dravelin::EmissionMatch>(match);
  actionText = dravelin::FormatSingleExactly(found.assumedIe, symbols);
  matchNote = dravelin::ClosestMatchNote(found, symbols, language).value_or(std::string());
  // Read as the match read it: the entries were accepted.
  const auto required = dravelin::ReadEntries(entries.texts, symbols);
  requirement = std::get<dravelin::CathodeInputs>(required).Ie;
  requirementText = dravelin::FormatSingle(*requirement, symbols);
  return -1;
}

// Dopasuj while the latest design is on a stock wire: the wire run for the real emission and
// the lifetime typed (the first two entries; the voltage is what it finds). Texts as for
// dravelin_evaluate. Gives the refusal's message id (its box's text is dravelin_refusal_text),
// or -1 when the results are ready to be read; then dravelin_action_text() is the voltage to
// write into its field.
EMSCRIPTEN_KEEPALIVE int dravelin_match_on_wire(const char* texts, const std::uint32_t* lengths,
                                                std::uint32_t zeroDigit) {
  if (!latestDesign || !latestDesign->wireDiameter) {
    return -1;
  }
  const PageEntries entries = ReadPageEntries(texts, lengths, zeroDigit);
  const dravelin::NumberSymbols& symbols = entries.symbols;
  auto run = dravelin::EvaluateWireForEmission(entries.texts[0], entries.texts[1],
                                               *latestDesign->wireDiameter, symbols, model,
                                               balanceSettings);
  if (const auto* refusal = std::get_if<dravelin::WireRefusal>(&run)) {
    refusalText = dravelin::WireRefusalText(*refusal, symbols, language);
    if (refusal->message == dravelin::MessageId::NotANumber) {
      refusalText = dravelin::RefusalText(refusal->message, entries.texts, symbols, language);
    }
    return static_cast<int>(refusal->message);
  }
  dravelin::Design design = std::get<dravelin::Design>(std::move(run));
  actionText = design.entryTexts[2];
  requirement.reset();  // the emission field holds the requirement itself
  requirementText.clear();
  Show(std::move(design), symbols);
  return -1;
}

// The diameter of the stock wire the latest design is on as a title names it ("0,2"), or "" for a
// design by the book's method.
EMSCRIPTEN_KEEPALIVE const char* dravelin_wire_diameter() {
  actionText = latestDesign && latestDesign->wireDiameter
                   ? dravelin::FormatSignificant(*latestDesign->wireDiameter, 6, latestSymbols)
                   : "";
  return actionText.c_str();
}

// The fields no longer hold what Dopasuj wrote: the designs that follow have no requirement.
EMSCRIPTEN_KEEPALIVE void dravelin_forget_requirement() {
  requirement.reset();
  requirementText.clear();
}

// The requirement as the page shows it (the figure, in the page's symbols), or "".
EMSCRIPTEN_KEEPALIVE const char* dravelin_requirement_text() {
  return requirementText.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* dravelin_action_text() {
  return actionText.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* dravelin_match_note() {
  return matchNote.c_str();
}
EMSCRIPTEN_KEEPALIVE int dravelin_closest_match_message() {
  return static_cast<int>(dravelin::MessageId::ClosestMatch);
}

// The latest design's entries and results as spreadsheet cells, or "" before the first.
EMSCRIPTEN_KEEPALIVE const char* dravelin_results_cells() {
  actionText = latestDesign ? dravelin::ResultsAsCells(*latestDesign, latestSymbols, language) : "";
  return actionText.c_str();
}

// The latest design's sheet, dated `date` (as the page prints it): its number of A4 pages, 0
// before the first design; then each page as an SVG document.
EMSCRIPTEN_KEEPALIVE int dravelin_sheet(const char* date) {
  sheetPages.clear();
  if (latestDesign) {
    sheetPages = dravelin::DesignSheetPages(*latestDesign, latestSymbols,
                                            {date, std::string(dravelin::kVersion)}, language);
  }
  return static_cast<int>(sheetPages.size());
}
EMSCRIPTEN_KEEPALIVE const char* dravelin_sheet_page(int index) {
  return index >= 0 && static_cast<std::size_t>(index) < sheetPages.size()
             ? sheetPages[static_cast<std::size_t>(index)].c_str()
             : "";
}

// --- The design on a stock wire --------------------------------------------------------------

// The diameter the wire's dialog offers first, from the latest design, or "" before the first.
EMSCRIPTEN_KEEPALIVE const char* dravelin_suggested_wire_diameter() {
  actionText =
      latestDesign ? dravelin::SuggestedWireDiameter(latestDesign->results, latestSymbols) : "";
  return actionText.c_str();
}

// The latest design's entries on a wire of the diameter typed: that one text, then the four
// symbols, as dravelin_evaluate takes its texts. Gives the refusal's message id (the diameter
// is not a number, or the filament cannot run on that wire), or -1 when the results are ready
// to be read, as after dravelin_evaluate; -1 and nothing changed before any design.
EMSCRIPTEN_KEEPALIVE int dravelin_evaluate_on_wire(const char* texts, const std::uint32_t* lengths,
                                                   std::uint32_t zeroDigit) {
  if (!latestDesign) {
    return -1;
  }
  const auto text = ReadTexts<1 + kSymbolTextCount>(texts, lengths);
  const dravelin::NumberSymbols symbols = SymbolsOf(text.data() + 1, zeroDigit);
  const auto diameter = dravelin::ReadWireDiameter(text[0], symbols);
  if (const auto* refusal = std::get_if<dravelin::MessageId>(&diameter)) {
    return Refuse(*refusal, {text.data(), 1}, symbols);
  }
  auto evaluation = dravelin::EvaluateOnWire(latestDesign->inputs, std::get<double>(diameter),
                                             model, balanceSettings);
  if (const auto* refusal = std::get_if<dravelin::MessageId>(&evaluation)) {
    return Refuse(*refusal, {}, symbols);
  }
  dravelin::Design design = std::get<dravelin::Design>(std::move(evaluation));
  design.entryTexts = latestDesign->entryTexts;  // the entries as the designer typed them
  Show(std::move(design), symbols);
  return -1;
}

// What the title says of the wire the latest design is made on ("drut 0,2 mm"), or "" for a
// design by the book's method.
EMSCRIPTEN_KEEPALIVE const char* dravelin_wire_title() {
  actionText = latestDesign && latestDesign->wireDiameter
                   ? dravelin::WireTitle(*latestDesign->wireDiameter, latestSymbols, language)
                   : "";
  return actionText.c_str();
}

// --- The filament in service -----------------------------------------------------------------

// The latest design's filament at 85 to 115 % of its heating voltage (0) or current (1): the
// number of rows, 0 before the first design. The table is then read piece by piece.
EMSCRIPTEN_KEEPALIVE int dravelin_service(int byCurrent) {
  service.reset();
  serviceTyped.reset();
  serviceCells.clear();
  if (!latestDesign) {
    return 0;
  }
  const auto quantity =
      byCurrent != 0 ? dravelin::HeatingQuantity::Current : dravelin::HeatingQuantity::Voltage;
  service = dravelin::ServiceTableOf(*latestDesign, quantity);
  WriteServiceCells();
  return static_cast<int>(service->rows.size());
}

// One more point in the table of the latest dravelin_service, at the voltage or current typed
// (one text, then the four symbols, as dravelin_evaluate_on_wire takes them): the refusal's
// message id (its box's text is dravelin_refusal_text), or -1 and the point is in the table,
// which is read again from its first row.
EMSCRIPTEN_KEEPALIVE int dravelin_service_point(const char* texts, const std::uint32_t* lengths,
                                                std::uint32_t zeroDigit) {
  const auto text = ReadTexts<1 + kSymbolTextCount>(texts, lengths);
  const dravelin::NumberSymbols symbols = SymbolsOf(text.data() + 1, zeroDigit);
  const auto value = dravelin::ReadServiceValue(text[0], symbols);
  if (const auto* refusal = std::get_if<dravelin::MessageId>(&value)) {
    return Refuse(*refusal, {text.data(), 1}, symbols);
  }
  if (service) {
    dravelin::AddTypedPoint(*service, std::get<double>(value));
    serviceTyped = std::get<double>(value);
    WriteServiceCells();
  }
  return -1;
}

// The number of rows of the latest table in service.
EMSCRIPTEN_KEEPALIVE int dravelin_service_rows() {
  return service ? static_cast<int>(service->rows.size()) : 0;
}

// The chart of the latest table in service, against its heating voltage or current, with the
// point typed marked, as an SVG document; "" before the first design.
EMSCRIPTEN_KEEPALIVE const char* dravelin_service_chart() {
  actionText = service && latestDesign
                   ? dravelin::ServiceChartSvg(*latestDesign, latestSymbols, language,
                                               service->quantity, serviceTyped)
                   : "";
  return actionText.c_str();
}

// What the latest table in service and its chart are, for their names: the chart's (part 0)
// and the table's (part 1), in the page's language.
EMSCRIPTEN_KEEPALIVE const char* dravelin_service_name(int part) {
  actionText.clear();
  if (service) {
    const auto quantity = static_cast<std::size_t>(service->quantity);
    actionText = Translated(part == 0 ? dravelin::kServiceChartNames[quantity]
                                      : dravelin::kServiceTableNames[quantity]);
  }
  return actionText.c_str();
}

// Column `column`'s caption (part 0) or unit (part 1).
EMSCRIPTEN_KEEPALIVE const char* dravelin_service_caption(int column, int part) {
  actionText.clear();
  if (service && column >= 0 && column < static_cast<int>(dravelin::kServiceColumnCount)) {
    const auto caption =
        dravelin::ServiceColumnCaptions(service->quantity)[static_cast<std::size_t>(column)];
    actionText = part == 0 ? Translated(caption.caption) : caption.unit;
  }
  return actionText.c_str();
}

// Row `row`'s cell in column `column`, in the latest design's symbols.
EMSCRIPTEN_KEEPALIVE const char* dravelin_service_cell(int row, int column) {
  actionText.clear();
  if (row >= 0 && static_cast<std::size_t>(row) < serviceCells.size() && column >= 0 &&
      column < static_cast<int>(dravelin::kServiceColumnCount)) {
    actionText = serviceCells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
  }
  return actionText.c_str();
}

// What to say of row `row`: the message id that refuses it, kServiceBeyondTable when it lies
// beyond the book's table, or -1.
constexpr int kServiceBeyondTable = -2;
EMSCRIPTEN_KEEPALIVE int dravelin_service_row_state(int row) {
  if (!service || row < 0 || static_cast<std::size_t>(row) >= service->rows.size()) {
    return -1;
  }
  const dravelin::OperatingPoint& point = service->rows[static_cast<std::size_t>(row)].point;
  if (point.refusal != dravelin::ServiceRefusal::None) {
    return static_cast<int>(dravelin::MessageForRefusal(point.refusal));
  }
  return point.beyondTable ? kServiceBeyondTable : -1;
}

// What else to say of row `row`: kServiceRowTyped when it is the point typed, and
// kServiceRowUnusable when the filament runs there but its effective length is negative.
constexpr int kServiceRowTyped = 1;
constexpr int kServiceRowUnusable = 2;
EMSCRIPTEN_KEEPALIVE int dravelin_service_row_flags(int row) {
  if (!service || row < 0 || static_cast<std::size_t>(row) >= service->rows.size()) {
    return 0;
  }
  const dravelin::ServiceRow& shown = service->rows[static_cast<std::size_t>(row)];
  return (shown.typed ? kServiceRowTyped : 0) | (shown.unusable() ? kServiceRowUnusable : 0);
}

// The message a row that cannot be used is noted with under the table, and its mark.
EMSCRIPTEN_KEEPALIVE int dravelin_service_unusable_message() {
  return static_cast<int>(dravelin::kUnusableRowMessage);
}
EMSCRIPTEN_KEEPALIVE const char* dravelin_service_unusable_mark() {
  return dravelin::kUnusableRowMark.data();
}
// The mark of the point typed, after its ratio.
EMSCRIPTEN_KEEPALIVE const char* dravelin_service_typed_mark() {
  return dravelin::kTypedRowMark.data();
}

// The filament's figure `index`: its caption (part 0), value (1) or unit (2).
EMSCRIPTEN_KEEPALIVE const char* dravelin_service_figure(int index, int part) {
  actionText.clear();
  if (service && index >= 0 && index < static_cast<int>(dravelin::kServiceFigureCount)) {
    const auto figure =
        dravelin::ServiceFigures(*service, latestSymbols)[static_cast<std::size_t>(index)];
    actionText = part == 0   ? std::string(Translated(figure.caption))
                 : part == 1 ? figure.value
                             : std::string(figure.unit);
  }
  return actionText.c_str();
}

// --- The heat balance --------------------------------------------------------------------------

// The latest design's temperature along one span, as an SVG document, with its figures: "" for
// a design on another model, or before the first. The figures are read after it.
namespace {
std::vector<dravelin::ProfileFigure> profileFigures;
}  // namespace
EMSCRIPTEN_KEEPALIVE const char* dravelin_profile_chart() {
  actionText.clear();
  profileFigures.clear();
  if (latestDesign) {
    actionText = dravelin::ProfileChartSvg(*latestDesign, latestSymbols, language);
    profileFigures = dravelin::ProfileFigures(*latestDesign, latestSymbols, language);
  }
  return actionText.c_str();
}

// The latest profile's figure `index`: its caption (part 0) or its value with its unit (1); ""
// past the last.
EMSCRIPTEN_KEEPALIVE const char* dravelin_profile_figure(int index, int part) {
  if (index < 0 || static_cast<std::size_t>(index) >= profileFigures.size()) {
    return "";
  }
  const dravelin::ProfileFigure& figure = profileFigures[static_cast<std::size_t>(index)];
  return part == 0 ? figure.label.c_str() : figure.value.c_str();
}

}  // extern "C"
