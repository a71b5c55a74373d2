// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A stock wire run for a required emission: given the wire's diameter, the real emission it must
// give and the lifetime, the heating voltage that makes it so.
//
// The temperature follows from the wire and the lifetime alone (TemperatureOnWire). There the
// emission fixes the effective length, Ls = Ier / (J·π·d), the cooled ends add 2·Lc to give the
// geometric length, and the length formula read the other way gives the voltage:
// U = Lk·B/√d − 0.00028·T + 0.17. All of it in double, from the constants' decimal values, as
// the design on a wire computes it the other way (calculation/operating.h).

#include "calculation/operating.h"
#include "calculation/temperature_model.h"

namespace dravelin {

struct WireForEmission {
  WireTemperature temperature;  // not lasting: no voltage is sought, U stays 0
  double U = 0;                 // heating voltage [V]
  double Lk = 0;                // geometric length [cm] that gives the emission at U
};

// dw [mm], Ier [mA] and T [h] positive and finite; otherwise U is not a positive number.
WireForEmission HeatingVoltageForEmission(double dw, double Ier, float T,
                                          TemperatureModel model) noexcept;

}  // namespace dravelin
