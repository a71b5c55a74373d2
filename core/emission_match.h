// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Dopasuj prąd emisji: the assumed emission whose calculated emission is the one typed in. The
// front end writes the assumed emission into the emission field and then computes as Oblicz
// does.

#include "calculation/temperature_model.h"
#include "core/evaluation.h"
#include "core/messages.h"
#include "core/number_text.h"

#include <optional>
#include <string>
#include <variant>

namespace dravelin {

struct EmissionMatch {
  float assumedIe = 0;   // to write into the emission field [mA]
  double deviation = 0;  // (Ier − typed Ie) / typed Ie of the design it gives
};

// Beyond this relative deviation the user is told how far off the design is.
inline constexpr double kMatchTolerance = 0.01;

// The entries are checked as Oblicz checks them, with its messages. On the levels the hottest
// solution is taken; at any temperature the solution or the closest design. Unsolvable when no
// assumed emission gives a usable design.
std::variant<EmissionMatch, MessageId> MatchEmission(const EntryTexts& texts,
                                                     const NumberSymbols& symbols,
                                                     TemperatureModel model);
// The same on entries already read and checked.
std::variant<EmissionMatch, MessageId> MatchEmission(const CathodeInputs& required,
                                                     TemperatureModel model);

// The box's text when the match is further off than kMatchTolerance (MessageId::ClosestMatch
// with its percentage written in), or nothing.
std::optional<std::string> ClosestMatchNote(const EmissionMatch& match,
                                            const NumberSymbols& symbols);

}  // namespace dravelin
