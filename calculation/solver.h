// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which emission current to assume so that the calculated emission comes out as required. The
// window leaves this to the designer, who repeats the calculation with other assumed currents;
// here the repetition is done over every single the entry can hold.

#include "calculation/temperature_model.h"

#include <vector>

namespace dravelin {

struct Solution {
  float assumedIe = 0;     // the emission current to type in [mA]
  CathodeResults results;  // the design it gives
  double deviation = 0;    // (Ier - required Ie) / required Ie
};

// Every place where the calculated emission Ier rises through the required one (required.Ie)
// as the assumed emission rises, at lifetime required.T and voltage required.U; the hottest
// level first. Within a level Ier grows steadily with the assumed emission, so a crossing there
// gives the assumed emission whose Ier is nearest to the required one. Where Ier jumps over the
// required value at a change of level, the nearer of the two designs on either side is the
// answer, and its deviation says how near the levels allow. Designs that fall short of the
// lifetime or lie out of range never count. Empty when no assumed emission gives the required
// Ier: when it lies below what the required lifetime allows, or when the cooled ends are longer
// than the filament at every level.
std::vector<Solution> SolveForEmission(const CathodeInputs& required);

// The same for either model. On the levels, as above. At any temperature: the solution at the
// hottest kelvin that gives the required Ier, or when none is exact the design nearest to it
// with its deviation; at most one entry.
// Empty when no assumed emission gives a usable design at all.
std::vector<Solution> SolveForEmission(const CathodeInputs& required, TemperatureModel model);

}  // namespace dravelin
