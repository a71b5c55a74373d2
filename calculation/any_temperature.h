// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The design at any whole kelvin between the coolest and the hottest level, beside the levels'
// own model. The level table samples tungsten's characteristics at four temperatures; between
// two of them each constant is interpolated with its logarithm linear in 1/T, the form that
// emission and evaporation, both proportional to exp(−E/T), follow. At a level's temperature
// the constants are the level's own. The design extrapolates nothing beyond the table.
//
// The arithmetic is double throughout, from the constants' decimal values; the results are
// rounded to singles only where they are stored, and the lifetime to the nearest hour, ties to
// even, as on the levels.

#include "calculation/cathode.h"

namespace dravelin {

inline constexpr int kHottestTemperature = 2700;  // level 1 [K]
inline constexpr int kCoolestTemperature = 2400;  // level 4 [K]

// The level table's constants at one temperature, as decimal values.
struct LevelConstants {
  double H = 0;   // emission per watt of heating power [mA/W]
  double K = 0;   // current constant
  double Kt = 0;  // lifetime factor [h/cm of diameter]
  double J = 0;   // emission current density [A/cm²]
  double B = 0;   // length coefficient
  double C = 0;   // cooled-end coefficient
};

// The constants at a temperature that need not be whole: ln X linear in 1/T between the two rows
// on either side, the row's own at a row's temperature, and beyond the table the line of the
// nearest two rows continued. How far beyond is the caller's to decide: the design never goes
// there; the filament in service goes a little way (calculation/operating.h).
LevelConstants InterpolatedConstants(double kelvin) noexcept;

// One of them, for a search that needs no other: the same value InterpolatedConstants gives.
double InterpolatedConstant(double kelvin, double LevelConstants::*constant) noexcept;

// The constants at a whole kelvin, from a table worked out once through InterpolatedConstants.
// kelvin must lie in [kCoolestTemperature, kHottestTemperature].
LevelConstants ConstantsAt(int kelvin) noexcept;

// The book level (1 to 4) at this temperature, or between two levels the cooler one, whose
// constants the interpolation leans toward as the temperature falls: 2565 K belongs to level 3.
int LevelAt(int kelvin) noexcept;

// The design at one temperature, whether or not it reaches the required lifetime:
// levelExhausted says it does not. kelvin must lie in [kCoolestTemperature,
// kHottestTemperature]; Ie, T and U must be greater than 0.
CathodeResults CalculateCathodeAt(const CathodeInputs& inputs, int kelvin) noexcept;

// The hottest whole kelvin between the coolest and the hottest level whose lifetime is not
// shorter than the required one, and its design. When even the coolest falls short, it is kept
// all the same and levelExhausted is set, as on the fourth level.
CathodeResults CalculateCathodeAtAnyTemperature(const CathodeInputs& inputs) noexcept;

}  // namespace dravelin
