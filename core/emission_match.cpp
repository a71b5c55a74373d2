// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/emission_match.h"

#include "calculation/solver.h"

#include <cmath>
#include <string_view>

namespace dravelin {

std::variant<EmissionMatch, MessageId> MatchEmission(const EntryTexts& texts,
                                                     const NumberSymbols& symbols,
                                                     TemperatureModel model) {
  const auto entries = ReadEntries(texts, symbols);
  if (const auto* refusal = std::get_if<MessageId>(&entries)) {
    return *refusal;
  }
  return MatchEmission(std::get<CathodeInputs>(entries), model);
}

std::variant<EmissionMatch, MessageId> MatchEmission(const CathodeInputs& required,
                                                     TemperatureModel model) {
  const std::vector<Solution> solutions = SolveForEmission(required, model);
  if (solutions.empty()) {
    return MessageId::Unsolvable;
  }
  // The hottest first on the levels; at any temperature there is at most one.
  return EmissionMatch{solutions.front().assumedIe, solutions.front().deviation};
}

std::optional<std::string> ClosestMatchNote(const EmissionMatch& match,
                                            const NumberSymbols& symbols) {
  if (!(std::fabs(match.deviation) > kMatchTolerance)) {
    return std::nullopt;
  }
  // In percent, to a tenth, with its sign.
  const float percent = static_cast<float>(std::round(match.deviation * 1000.0) / 10.0);
  std::string text(MessageFor(MessageId::ClosestMatch).text);
  constexpr std::string_view kPlace = "%1";
  text.replace(text.find(kPlace), kPlace.size(), FormatSingle(percent, symbols));
  return text;
}

}  // namespace dravelin
