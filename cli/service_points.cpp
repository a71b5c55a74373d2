// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/service_points.h"

#include "core/catalogue.h"

#include <cmath>
#include <optional>
#include <vector>

namespace dravelin::cli {

namespace {

// Each separator ends one part, so the result always has one part more than there are separators:
// empty text gives one empty part, and "80::5" split at ':' gives "80", "" and "5". The parts are
// views into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) {
      return parts;
    }
    // After a trailing separator `start` equals the text's size, which find and substr both
    // accept; the last part is then empty.
    start = end + 1;
  }
}

// One number as an entry is read (ParseNumber refuses a thousands dot), finite. Nothing when it
// is none.
std::optional<double> NumberOf(std::string_view text, const NumberSymbols& symbols) {
  const std::optional<double> number = ParseNumber(text, symbols);
  // An infinite value would pass the callers' tests for being above zero, so it is turned away
  // here.
  if (!number || !std::isfinite(*number)) {
    return std::nullopt;
  }
  return number;
}

std::string TooMany(std::string_view option, std::size_t count, Language language) {
  return TranslateWith(language, DRAVELIN_TEXT("%1 daje %2 punktów, najwyżej %3"),
                       {option, std::to_string(count), std::to_string(kMostServicePoints)});
}

}  // namespace

char PointListSeparator(const NumberSymbols& symbols) {
  return symbols.decimalPoint == "," ? ';' : ',';
}

// One unusable value refuses the whole list, and the first one met is named in the message.
// Accepted values keep their order and any duplicates.
std::variant<ServicePoints, std::string> ReadPointList(std::string_view text,
                                                       const NumberSymbols& symbols,
                                                       Language language) {
  const char separator = PointListSeparator(symbols);
  ServicePoints points{ServicePoints::Kind::Values, {}};
  const std::vector<std::string_view> parts = Split(text, separator);
  // The count is tested before any part is read, so a list that is too long is refused for its
  // length even if it also holds a bad value.
  if (parts.size() > kMostServicePoints) {
    return TooMany("--points", parts.size(), language);
  }
  for (const std::string_view part : parts) {
    const std::optional<double> value = NumberOf(part, symbols);
    if (!value) {
      // The list is named beside its part only where it holds more than that part.
      return parts.size() > 1
                 ? TranslateWith(
                       language,
                       DRAVELIN_TEXT(
                           "--points wymaga liczb rozdzielonych „%1”, podano „%2” w „%3”"),
                       {std::string(1, separator), part, text})
                 : TranslateWith(
                       language,
                       DRAVELIN_TEXT("--points wymaga liczb rozdzielonych „%1”, podano „%2”"),
                       {std::string(1, separator), part});
    }
    if (!(*value > 0)) {
      return TranslateWith(
          language, DRAVELIN_TEXT("--points wymaga dodatnich napięć albo prądów, podano „%1”"),
          {part});
    }
    points.values.push_back(*value);
  }
  return points;
}

std::variant<ServicePoints, std::string> ReadPercentRange(std::string_view text,
                                                          const NumberSymbols& symbols,
                                                          Language language) {
  const std::vector<std::string_view> parts = Split(text, ':');
  std::vector<double> numbers;
  for (const std::string_view part : parts) {
    // A part that is no number is left out, which leaves `numbers` shorter than `parts`.
    if (const auto number = NumberOf(part, symbols)) {
      numbers.push_back(*number);
    }
  }
  // Both counts are needed: "80:x:5" has three parts but two numbers, "80:120:x:5" three numbers
  // but four parts. Past this test each number has the same index as its part, so the messages
  // below can quote `parts`.
  if (parts.size() != 3 || numbers.size() != 3) {
    return TranslateWith(
        language,
        DRAVELIN_TEXT(
            "--range wymaga OD:DO:KROK w procentach, na przykład 80:120:2.5, podano „%1”"),
        {text});
  }
  const double from = numbers[0];
  const double to = numbers[1];
  const double step = numbers[2];
  if (!(from > 0)) {
    return TranslateWith(language, DRAVELIN_TEXT("--range wymaga dodatniego OD, podano „%1”"),
                         {parts[0]});
  }
  // TO equal to FROM is accepted and gives a single point.
  if (to < from) {
    return TranslateWith(
        language, DRAVELIN_TEXT("--range wymaga DO nie mniejszego niż OD, podano „%1”"), {text});
  }
  // This must come before the division by `step` below.
  if (!(step > 0)) {
    return TranslateWith(language, DRAVELIN_TEXT("--range wymaga dodatniego KROKU, podano „%1”"),
                         {parts[2]});
  }
  // Steps that land on TO within rounding reach it: 80:120:0.1 ends at 120 %, not 119.9 %.
  const double steps = std::floor((to - from) / step * (1 + 1e-12) + 1e-9);
  // Both ends count, so there is one point more than steps: 80:120:2.5 makes 16 steps and 17
  // points. The comparison is made in double because a tiny step can give a count too large for an
  // integer type, or an infinite one.
  if (!(steps + 1 <= static_cast<double>(kMostServicePoints))) {
    // Below 1e15 a double holds whole numbers exactly, so the count can be converted and shown;
    // above that the message leaves it out.
    return steps + 1 < 1e15
               ? TooMany("--range", static_cast<std::size_t>(steps) + 1, language)
               : TranslateWith(language,
                               DRAVELIN_TEXT("--range daje zbyt wiele punktów, najwyżej %1"),
                               {std::to_string(kMostServicePoints)});
  }
  ServicePoints points{ServicePoints::Kind::Ratios, {}};
  for (int i = 0; i <= static_cast<int>(steps); ++i) {
    // Each point is computed from its index, so rounding does not build up as it would by adding
    // `step` repeatedly. Percentages become ratios: 80:120:15 gives 0.8, 0.95 and 1.1, stopping
    // short of TO.
    points.values.push_back((from + i * step) / 100);
  }
  return points;
}

}  // namespace dravelin::cli
