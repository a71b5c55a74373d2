// SPDX-License-Identifier: GPL-3.0-or-later
// The web page's way into the calculation: a small C interface over core/ that the page's
// script calls through the WebAssembly module. Every rule stays in core/; this file only passes
// texts in and the outcome out.
//
// One call evaluates the three entries in the browser language's number symbols; the outcome
// of the latest call is then read piece by piece: the refusal or the warning as message ids,
// the seven result texts, and the seven figures themselves as numbers (a single or an integer
// widened to a double, which holds either exactly).

#include "core/evaluation.h"
#include "core/messages.h"
#include "core/number_text.h"

#include <emscripten/emscripten.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace {

struct Outcome {
  int refusal = -1;  // a MessageId, or -1 when there is a design
  int warning = -1;  // a MessageId to show before the results, or -1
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

// `texts` holds the seven texts back to back, `lengths` their byte counts; zeroDigit is the code
// point of the language's digit zero. Gives the refusal's message id, or -1 when the results
// are ready to be read.
EMSCRIPTEN_KEEPALIVE int dravelin_evaluate(const char* texts, const std::uint32_t* lengths,
                                           std::uint32_t zeroDigit) {
  std::array<std::string_view, kTextCount> text;
  for (std::size_t i = 0, at = 0; i < kTextCount; at += lengths[i], ++i) {
    text[i] = std::string_view(texts + at, lengths[i]);
  }
  const dravelin::NumberSymbols symbols{
      std::string(text[kDecimalPoint]), std::string(text[kMinusSign]), std::string(text[kPlusSign]),
      std::string(text[kExponential]), static_cast<char32_t>(zeroDigit)};
  outcome = Outcome{};
  const auto evaluation = dravelin::Evaluate({text[kIe], text[kT], text[kU]}, symbols);
  if (const auto* refusal = std::get_if<dravelin::MessageId>(&evaluation)) {
    outcome.refusal = static_cast<int>(*refusal);
    return outcome.refusal;
  }
  const dravelin::Design& design = std::get<dravelin::Design>(evaluation);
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

// The ids of the help text and of the page's own failure, so that the page need not know the
// table's numbering.
EMSCRIPTEN_KEEPALIVE int dravelin_help_message() {
  return static_cast<int>(dravelin::MessageId::Help);
}
EMSCRIPTEN_KEEPALIVE int dravelin_failure_message() {
  return static_cast<int>(dravelin::MessageId::PageFailed);
}

}  // extern "C"
