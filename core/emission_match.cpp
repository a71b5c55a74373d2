// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/emission_match.h"

#include "calculation/solver.h"
#include "core/catalogue.h"

#include <cmath>
#include <string_view>

namespace dravelin {

// Reads the texts and leaves the search to the overload on checked inputs; a refusal from
// ReadEntries is passed on unchanged, before any solving.
std::variant<EmissionMatch, MessageId> MatchEmission(const EntryTexts& texts,
                                                     const NumberSymbols& symbols,
                                                     TemperatureModel model) {
  const auto entries = ReadEntries(texts, symbols);
  if (const auto* refusal = std::get_if<MessageId>(&entries)) {
    return *refusal;
  }
  return MatchEmission(std::get<CathodeInputs>(entries), model);
}

EmissionSolutions SolveWithinTolerance(const CathodeInputs& required, TemperatureModel model) {
  EmissionSolutions found;
  // Hottest first; at a change of level the nearest design may lie a few percent off.
  for (const Solution& solution : SolveForEmission(required, model)) {
    // With the tolerance of 0.01, a deviation of -0.008 is a solution, while 0.03 can only compete
    // for the nearest.
    if (IsSolution(solution.deviation)) {
      found.solutions.push_back(solution);
    } else if (!found.nearest ||
               std::fabs(solution.deviation) < std::fabs(found.nearest->deviation)) {
      // The comparison is strict, so of two designs equally far off the earlier one stays.
      found.nearest = solution;
    }
  }
  // The loop may have kept a nearest design before it met a solution; it is dropped so that the
  // two are never both filled.
  if (!found.solutions.empty()) {
    found.nearest.reset();
  }
  return found;
}

std::variant<EmissionMatch, MessageId> MatchEmission(const CathodeInputs& required,
                                                     TemperatureModel model) {
  if (model == TemperatureModel::Balance) {
    // The balance designs for the real emission: the emission to assume is the one required,
    // and the design it gives (or refuses) is Oblicz's on the settings held.
    return EmissionMatch{required.Ie, 0.0};
  }
  const EmissionSolutions found = SolveWithinTolerance(required, model);
  if (!found.solutions.empty()) {
    return EmissionMatch{found.solutions.front().assumedIe, found.solutions.front().deviation};
  }
  if (found.nearest) {
    return EmissionMatch{found.nearest->assumedIe, found.nearest->deviation};
  }
  return MessageId::Unsolvable;
}

std::optional<std::string> ClosestMatchNote(const EmissionMatch& match,
                                            const NumberSymbols& symbols, Language language) {
  // The same test as in SolveWithinTolerance, so a note appears just when MatchEmission fell back
  // on the nearest design.
  if (IsSolution(match.deviation)) {
    return std::nullopt;
  }
  // In percent, to a tenth, with its sign.
  const float percent = static_cast<float>(std::round(match.deviation * 1000.0) / 10.0);
  // A deviation of -0.0347 becomes -34.7, rounds to -35 and is written as -3.5.
  return TranslateWith(language, MessageFor(MessageId::ClosestMatch).text,
                       {FormatSingle(percent, symbols)});
}

}  // namespace dravelin
