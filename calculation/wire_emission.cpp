// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculation/wire_emission.h"

#include "calculation/filament_formulas.h"

#include <cmath>

namespace dravelin {

WireForEmission HeatingVoltageForEmission(double dw, double Ier, float T,
                                          TemperatureModel model) noexcept {
  WireForEmission found;
  found.temperature = TemperatureOnWire(dw, T, model);
  if (!found.temperature.lasting) {
    return found;
  }
  const int kelvin = found.temperature.kelvin;
  const LevelConstants constants = ConstantsAt(kelvin);
  const double d = dw / 10;  // [cm]
  const double rootOfD = std::sqrt(d);
  // The same products, in the same order, as the point on a wire forms them, so that the
  // voltage found gives back the emission to the last bits of a double.
  const double Ls = Ier / 1000 / ((constants.J * formulas::kPi) * d);
  const double Lc = (2.72 * rootOfD) / constants.C;
  found.Lk = Ls + 2 * Lc;
  found.U = found.Lk / (rootOfD / constants.B) + 0.17 - 0.00028 * kelvin;
  return found;
}

}  // namespace dravelin
