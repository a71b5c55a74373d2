// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The filament's formulas, written once for both models: on the levels every stored quantity is
// a single (Real = float) and rounds where it is stored; between the levels everything is double
// (Real = double) and nothing rounds until the results are stored. Internal to calculation/.

#include "calculation/cathode.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace dravelin::formulas {

inline constexpr double kDiameterExponent = 0.6666;  // the model's exponent, deliberately not 2/3
inline constexpr double kPi = 3.14159;

// Stores an intermediate double into the model's type: rounds to nearest-even for a single.
template <typename Real>
constexpr Real Store(double value) {
  return static_cast<Real>(value);
}

template <typename Real>
struct Heating {
  Real P = 0;           // heating power [W]
  Real I = 0;           // heating current [A]
  Real d = 0;           // filament diameter [cm]
  double lifetime = 0;  // d × Kt rounded to the nearest integer, ties to even [h]
};

template <typename Real>
Heating<Real> HeatFilament(const CathodeInputs& inputs, double H, Real K, double Kt) {
  Heating<Real> heating;
  // Dividing in double and storing once gives the correctly rounded single quotient, so one
  // expression serves an integer H (a single division) and a decimal H (a double division).
  heating.P = Store<Real>(inputs.Ie / H);
  heating.I = heating.P / static_cast<Real>(inputs.U);
  // I / K is stored before the power is taken; on the levels it shows in d's seventh digit.
  const Real currentRatio = heating.I / K;
  heating.d = Store<Real>(std::pow(static_cast<double>(currentRatio), kDiameterExponent));
  heating.lifetime = std::nearbyint(static_cast<double>(heating.d) * Kt);
  return heating;
}

// A strict comparison: a lifetime equal to the required one is enough. Both sides are compared
// exactly in double, whatever the size of the lifetime.
inline bool ReachesLifetime(double lifetime, const CathodeInputs& inputs) {
  return !(lifetime < static_cast<double>(inputs.T));
}

// The lengths and the emission at working temperature `kelvin`, from the heated filament; all
// but the level's number and the shortfall.
template <typename Real>
CathodeResults DimensionFilament(const CathodeInputs& inputs, const Heating<Real>& heating,
                                 int kelvin, Real J, Real B, Real C) {
  CathodeResults results;
  results.Temp = static_cast<std::int16_t>(kelvin);
  results.I = static_cast<float>(heating.I);
  results.P = static_cast<float>(heating.P);

  const double d = static_cast<double>(heating.d);
  const double rootOfD = std::sqrt(d);
  Real Lk = Store<Real>(rootOfD / static_cast<double>(B));
  Lk = Store<Real>(static_cast<double>(Lk) *
                   ((static_cast<double>(inputs.U) + 0.00028 * kelvin) - 0.17));
  Real Lc = Store<Real>(2.72 * rootOfD);  // one cooled end
  Lc = Lc / C;
  const Real Ls = Lk - static_cast<Real>(2) * Lc;
  Real Ier = Store<Real>(((static_cast<double>(J) * kPi) * d) * static_cast<double>(Ls));  // [A]
  Ier = static_cast<Real>(1000) * Ier;                                                     // [mA]

  results.d = static_cast<float>(static_cast<Real>(10) * heating.d);  // [mm]
  results.Lk = static_cast<float>(Lk);
  results.Ls = static_cast<float>(Ls);
  results.Ier = static_cast<float>(Ier);

  constexpr double kLargestLifetime = std::numeric_limits<std::int32_t>::max();
  const bool lifetimeFits = heating.lifetime >= 0 && heating.lifetime <= kLargestLifetime;
  results.Tteor = lifetimeFits ? static_cast<std::int32_t>(heating.lifetime) : 0;
  results.outOfRange = !lifetimeFits || !std::isfinite(results.I) || !std::isfinite(results.P) ||
                       !std::isfinite(results.d) || !std::isfinite(results.Lk) ||
                       !std::isfinite(results.Ls) || !std::isfinite(results.Ier);
  return results;
}

}  // namespace dravelin::formulas
