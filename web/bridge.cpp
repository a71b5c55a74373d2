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
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace {

struct Outcome {
  int refusal = -1;  // a MessageId, or -1 when there is a design
  int warning = -1;  // a MessageId to show before the results, or -1
  std::array<std::string, dravelin::kResultCount> texts;
  std::array<double, dravelin::kResultCount> figures{};
};

Outcome outcome;

// The designer's actions: the model Oblicz and Dopasuj use, and the latest design computed with
// the symbols it was written in, for the copy and the sheet.
dravelin::TemperatureModel model = dravelin::TemperatureModel::Levels;
std::optional<dravelin::Design> latestDesign;
dravelin::NumberSymbols latestSymbols;
std::string actionText;  // handed out as a NUL-terminated copy, valid until the next call
std::string matchNote;

// Messages are handed out as NUL-terminated copies: the table's texts are views.
std::string messagePart;

bool IsResultIndex(int index) {
  return index >= 0 && index < static_cast<int>(dravelin::kResultCount);
}

bool IsMessageId(int id) {
  return id >= 0 && static_cast<std::size_t>(id) < dravelin::AllMessages().size();
}

}  // namespace

extern "C" {

// The three entries as typed and the symbols of the browser language's numbers, all UTF-8;
// zeroDigit is the code point of the language's digit zero. Gives the refusal's message id,
// or -1 when the results are ready to be read.
EMSCRIPTEN_KEEPALIVE int dravelin_evaluate(const char* ie, const char* t, const char* u,
                                           const char* decimalPoint, const char* minusSign,
                                           const char* plusSign, const char* exponential,
                                           std::uint32_t zeroDigit) {
  const dravelin::NumberSymbols symbols{decimalPoint, minusSign, plusSign, exponential,
                                        static_cast<char32_t>(zeroDigit)};
  outcome = Outcome{};
  const auto evaluation = dravelin::Evaluate({ie, t, u}, symbols, model);
  if (const auto* refusal = std::get_if<dravelin::MessageId>(&evaluation)) {
    outcome.refusal = static_cast<int>(*refusal);
    return outcome.refusal;
  }
  const dravelin::Design& design = std::get<dravelin::Design>(evaluation);
  latestDesign = design;
  latestSymbols = symbols;
  if (const auto warning = design.warning()) {
    outcome.warning = static_cast<int>(*warning);
  }
  outcome.texts = dravelin::FormatResults(design.results, symbols);
  const dravelin::CathodeResults& r = design.results;
  outcome.figures = {
      static_cast<double>(r.Tteor), static_cast<double>(r.Temp), r.I, r.d, r.Lk, r.Ls, r.Ier};
  return -1;
}

// The message to show before the results of the latest evaluation, or -1.
EMSCRIPTEN_KEEPALIVE int dravelin_warning() {
  return outcome.warning;
}

// Result `index` of the latest evaluation, in the order the results are written (Tteor, Temp,
// I, d, Lk, Ls, Ier): as the user reads it, and as a number.
EMSCRIPTEN_KEEPALIVE const char* dravelin_result_text(int index) {
  return IsResultIndex(index) ? outcome.texts[static_cast<std::size_t>(index)].c_str() : "";
}
EMSCRIPTEN_KEEPALIVE double dravelin_result_figure(int index) {
  return IsResultIndex(index) ? outcome.figures[static_cast<std::size_t>(index)] : 0.0;
}

// A message's title and text, UTF-8; valid until the next call of either.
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

// The id of the help text, so that the page need not know the table's numbering.
EMSCRIPTEN_KEEPALIVE int dravelin_help_message() {
  return static_cast<int>(dravelin::MessageId::Help);
}

// --- The designer's actions ------------------------------------------------------------------

// The model of the evaluations and matches that follow: 0 the levels, 1 any temperature.
EMSCRIPTEN_KEEPALIVE void dravelin_set_any_temperature(int any) {
  model = any != 0 ? dravelin::TemperatureModel::Any : dravelin::TemperatureModel::Levels;
}

// Dopasuj prąd emisji on the entries as typed (symbols as for dravelin_evaluate). Gives the
// refusal's message id, or -1; then dravelin_action_text() is the assumed emission to write into
// the emission field, and dravelin_match_note() the box to show first, or "".
EMSCRIPTEN_KEEPALIVE int dravelin_match_emission(const char* ie, const char* t, const char* u,
                                                 const char* decimalPoint, const char* minusSign,
                                                 const char* plusSign, const char* exponential,
                                                 std::uint32_t zeroDigit) {
  const dravelin::NumberSymbols symbols{decimalPoint, minusSign, plusSign, exponential,
                                        static_cast<char32_t>(zeroDigit)};
  const auto match = dravelin::MatchEmission({ie, t, u}, symbols, model);
  if (const auto* refusal = std::get_if<dravelin::MessageId>(&match)) {
    return static_cast<int>(*refusal);
  }
  const dravelin::EmissionMatch& found = std::get<dravelin::EmissionMatch>(match);
  actionText = dravelin::FormatSingleExactly(found.assumedIe, symbols);
  matchNote = dravelin::ClosestMatchNote(found, symbols).value_or(std::string());
  return -1;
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
