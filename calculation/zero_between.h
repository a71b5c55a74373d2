// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One root finder for the models that read a formula the other way. Internal to calculation/.

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace dravelin::numeric {

// The zero of f between a and b, where f(a) and f(b) have opposite signs, to the last few bits
// of a double, or to absoluteTolerance where that is coarser: Brent's method (inverse quadratic
// interpolation, secant and bisection, each taken when it is safe). The filament's equations are
// smooth and monotonic in the temperature, so a dozen evaluations suffice where bisection would
// take some fifty.
template <typename Function>
double ZeroBetween(const Function& f, double a, double b, double fa, double fb,
                   double absoluteTolerance = 0) {
  double c = b;
  double fc = fb;
  double step = b - a;
  double previousStep = step;
  for (int iteration = 0; iteration < 200; ++iteration) {
    if ((fb > 0 && fc > 0) || (fb < 0 && fc < 0)) {
      c = a;
      fc = fa;
      step = previousStep = b - a;
    }
    if (std::abs(fc) < std::abs(fb)) {
      a = b;
      b = c;
      c = a;
      fa = fb;
      fb = fc;
      fc = fa;
    }
    const double tolerance = 2 * DBL_EPSILON * std::abs(b) + 0.5 * absoluteTolerance;
    const double half = 0.5 * (c - b);
    if (std::abs(half) <= tolerance || fb == 0) {
      return b;
    }
    if (std::abs(previousStep) >= tolerance && std::abs(fa) > std::abs(fb)) {
      const double s = fb / fa;
      double p = 0;
      double q = 0;
      if (a == c) {
        p = 2 * half * s;
        q = 1 - s;
      } else {
        const double qa = fa / fc;
        const double r = fb / fc;
        p = s * (2 * half * qa * (qa - r) - (b - a) * (r - 1));
        q = (qa - 1) * (r - 1) * (s - 1);
      }
      if (p > 0) {
        q = -q;
      }
      p = std::abs(p);
      if (2 * p < std::min(3 * half * q - std::abs(tolerance * q), std::abs(previousStep * q))) {
        previousStep = step;
        step = p / q;
      } else {
        step = previousStep = half;
      }
    } else {
      step = previousStep = half;
    }
    a = b;
    fa = fb;
    b += std::abs(step) > tolerance ? step : std::copysign(tolerance, half);
    fb = f(b);
  }
  return b;
}

}  // namespace dravelin::numeric
