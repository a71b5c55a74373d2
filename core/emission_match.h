// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Dopasuj prąd emisji: the assumed emission whose calculated emission is the one typed in. The
// front end writes the assumed emission into the emission field and then computes as Oblicz
// does.

#include "calculation/solver.h"
#include "calculation/temperature_model.h"
#include "core/evaluation.h"
#include "core/language.h"
#include "core/messages.h"
#include "core/number_text.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace dravelin {

struct EmissionMatch {
  float assumedIe = 0;   // to write into the emission field [mA]
  double deviation = 0;  // (Ier − typed Ie) / typed Ie of the design it gives
};

// A design within this relative deviation of the required real emission is a solution; beyond
// it there is none, and the nearest design is only information, never a success. One rule for
// both models and every front end.
inline constexpr double kMatchTolerance = 0.01;

constexpr bool IsSolution(double deviation) {
  return deviation >= -kMatchTolerance && deviation <= kMatchTolerance;
}

// What the required real emission allows.
struct EmissionSolutions {
  std::vector<Solution> solutions;  // the solutions, the hottest first
  std::optional<Solution> nearest;  // with none: the design nearest to it, when there is one
};

EmissionSolutions SolveWithinTolerance(const CathodeInputs& required, TemperatureModel model);

// The entries are checked as Oblicz checks them, with its messages. The hottest solution, or
// when there is none the nearest design (its deviation beyond kMatchTolerance, for the front
// end to say so: ClosestMatchNote); Unsolvable when no assumed emission gives a usable design.
// On the balance the real emission is the one designed for: the emission required itself.
std::variant<EmissionMatch, MessageId> MatchEmission(const EntryTexts& texts,
                                                     const NumberSymbols& symbols,
                                                     TemperatureModel model);
// The same on entries already read and checked.
std::variant<EmissionMatch, MessageId> MatchEmission(const CathodeInputs& required,
                                                     TemperatureModel model);

// What to say of a design that is no solution (MessageId::ClosestMatch with its percentage
// written in), or nothing for a solution.
std::optional<std::string> ClosestMatchNote(const EmissionMatch& match,
                                            const NumberSymbols& symbols,
                                            Language language = Language::Polish);

}  // namespace dravelin
