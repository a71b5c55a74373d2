// SPDX-License-Identifier: GPL-3.0-or-later
// The web page's way into the calculation: a small C interface over core/ that the page's
// script calls through the WebAssembly module. Every rule stays in core/; this file only passes
// texts in and the outcome out.
//
// One call evaluates the three entries in the browser language's number symbols; the outcome
// of the latest call is then read piece by piece: the refusal or the warning as message ids,
// the seven result texts, and the seven figures themselves as numbers (a single or an integer
// widened to a double, which holds either exactly).

#include "core/design_sheet.h"
#include "core/emission_match.h"
#include "core/evaluation.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/results_text.h"
#include "dravelin/version.h"

#include <emscripten/emscripten.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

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
// back to back into one block it allocates.
enum TextIndex : std::size_t { kIe, kT, kU, kDecimalPoint, kMinusSign, kPlusSign, kExponential };
constexpr std::size_t kTextCount = 7;

struct PageEntries {
  std::array<std::string_view, dravelin::kEntryCount> texts;  // Ie, T, U; views into the block
  dravelin::NumberSymbols symbols;
};

// `texts` holds the seven texts back to back, `lengths` their byte counts; zeroDigit is the code
// point of the language's digit zero.
PageEntries ReadPageEntries(const char* texts, const std::uint32_t* lengths,
                            std::uint32_t zeroDigit) {
  std::array<std::string_view, kTextCount> text;
  for (std::size_t i = 0, at = 0; i < kTextCount; at += lengths[i], ++i) {
    text[i] = std::string_view(texts + at, lengths[i]);
  }
  return {{text[kIe], text[kT], text[kU]},
          {std::string(text[kDecimalPoint]), std::string(text[kMinusSign]),
           std::string(text[kPlusSign]), std::string(text[kExponential]),
           static_cast<char32_t>(zeroDigit)}};
}

// The designer's actions: the model Oblicz and Dopasuj use, and the latest design computed with
// the symbols it was written in, for the copy and the sheet.
dravelin::TemperatureModel model = dravelin::TemperatureModel::Levels;
std::optional<dravelin::Design> latestDesign;
dravelin::NumberSymbols latestSymbols;
std::string actionText;  // handed out as a NUL-terminated copy, valid until the next call
std::string matchNote;
// The real emission the latest Dopasuj was asked for, while the page says the fields still hold
// what it wrote: the designs computed meanwhile carry it. With its text in the page's symbols.
std::optional<float> requirement;
std::string requirementText;

// Messages are handed out as NUL-terminated copies: the table's texts are views.
std::string messagePart;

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
  outcome.texts = dravelin::FormatResults(design.results, symbols);
  const dravelin::CathodeResults& r = design.results;
  outcome.figures = {
      static_cast<double>(r.Tteor), static_cast<double>(r.Temp), r.I, r.d, r.Lk, r.Ls, r.Ier};
  latestDesign = std::move(design);
  latestSymbols = symbols;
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
  const auto evaluation = dravelin::Evaluate(entries.texts, symbols, model);
  if (const auto* refusal = std::get_if<dravelin::MessageId>(&evaluation)) {
    outcome.refusal = static_cast<int>(*refusal);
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
  const dravelin::Design earlier = *latestDesign;
  const auto evaluation = dravelin::Evaluate(earlier.inputs, model);
  if (const auto* refusal = std::get_if<dravelin::MessageId>(&evaluation)) {
    outcome = Outcome{};
    outcome.refusal = static_cast<int>(*refusal);
    latestDesign.reset();
    return outcome.refusal;
  }
  dravelin::Design redesigned = std::get<dravelin::Design>(evaluation);
  redesigned.entryTexts = earlier.entryTexts;
  redesigned.requiredIer = earlier.requiredIer;
  Show(std::move(redesigned), latestSymbols);
  return -1;
}

// The message to show before the results of the latest evaluation, or -1.
EMSCRIPTEN_KEEPALIVE int dravelin_warning() {
  return outcome.warning;
}

// The message that marks the latest results as unusable, or -1.
EMSCRIPTEN_KEEPALIVE int dravelin_remark() {
  return outcome.remark;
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
  messagePart = IsMessageId(id) ? dravelin::MessageFor(static_cast<dravelin::MessageId>(id)).title
                                : std::string_view();
  return messagePart.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* dravelin_message_text(int id) {
  messagePart = IsMessageId(id) ? dravelin::MessageFor(static_cast<dravelin::MessageId>(id)).text
                                : std::string_view();
  return messagePart.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* dravelin_message_advice(int id) {
  messagePart = IsMessageId(id) ? dravelin::MessageFor(static_cast<dravelin::MessageId>(id)).advice
                                : std::string_view();
  return messagePart.c_str();
}

// The ids of the help text and of the page's own failure, so that the page need not know the
// table's numbering.
EMSCRIPTEN_KEEPALIVE int dravelin_help_message() {
  return static_cast<int>(dravelin::MessageId::Help);
}
EMSCRIPTEN_KEEPALIVE int dravelin_failure_message() {
  return static_cast<int>(dravelin::MessageId::PageFailed);
}

// --- The designer's actions ------------------------------------------------------------------

// The model of the evaluations and matches that follow: 0 the levels, 1 any temperature.
EMSCRIPTEN_KEEPALIVE void dravelin_set_any_temperature(int any) {
  model = any != 0 ? dravelin::TemperatureModel::Any : dravelin::TemperatureModel::Levels;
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
    return static_cast<int>(*refusal);
  }
  const dravelin::EmissionMatch& found = std::get<dravelin::EmissionMatch>(match);
  actionText = dravelin::FormatSingleExactly(found.assumedIe, symbols);
  matchNote = dravelin::ClosestMatchNote(found, symbols).value_or(std::string());
  // Read as the match read it: the entries were accepted.
  const auto required = dravelin::ReadEntries(entries.texts, symbols);
  requirement = std::get<dravelin::CathodeInputs>(required).Ie;
  requirementText = dravelin::FormatSingle(*requirement, symbols);
  return -1;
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
  actionText = latestDesign ? dravelin::ResultsAsCells(*latestDesign, latestSymbols) : "";
  return actionText.c_str();
}

// The latest design's sheet as SVG, dated `date` (as the page prints it), or "" before the
// first design.
EMSCRIPTEN_KEEPALIVE const char* dravelin_sheet(const char* date) {
  actionText = latestDesign ? dravelin::DesignSheetSvg(*latestDesign, latestSymbols,
                                                       {date, std::string(dravelin::kVersion)})
                            : "";
  return actionText.c_str();
}

}  // extern "C"
