// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The filament as built and in service, beside the design: a filament of diameter d and
// geometric length Lk run at another heating voltage or current than its design's, and the
// design on a stock wire whose diameter is given.
//
// The book's formulas are read the other way: at a heating voltage U′ the temperature T solves
// the length formula Lk = √d / B(T) · (U′ + 0.00028·T − 0.17), at a heating current I′ the
// diameter formula I′ = K(T)·d^(1/0.6666). Temperatures are continuous here, and the constants
// follow the design at any temperature (ln X linear in 1/T). Beyond the book's 2400–2700 K the
// nearest interval's line is continued, over 2250–2900 K only, where K and B stay within 1 % of
// Jones's reduced current and voltage and J within 3 % of Richardson–Dushman; a point outside
// that span is refused. Everything is double, from the constants' decimal values.

#include "calculation/any_temperature.h"
#include "calculation/cathode.h"
#include "calculation/temperature_model.h"

#include <array>
#include <span>
#include <vector>

namespace dravelin {

inline constexpr double kCoolestInService = 2250;  // [K]
inline constexpr double kHottestInService = 2900;  // [K]

enum class ServiceRefusal {
  None,
  TooCold,     // the filament would run below kCoolestInService
  TooHot,      // the filament would run above kHottestInService
  NoFilament,  // d, Lk, the voltage or the current is not a positive finite number
  // At this current the length formula asks for a heating voltage of zero or less: the filament
  // is too short to cover what its cooled ends take, which are then longer than it.
  CooledEndsTakeAll,
  // On the heat balance (calculation/heat_balance.h): the hottest point would lie below
  // kCoolestOnBalance, or above kHottestOnBalance (kHottestThoriated for thoriated tungsten).
  BelowBalance,
  AboveBalance,
};

// The constants at a temperature in service, or why there are none.
struct ServiceConstants {
  LevelConstants constants;
  bool beyondTable = false;  // outside the book's 2400–2700 K: the line continued
  ServiceRefusal refusal = ServiceRefusal::None;
};

ServiceConstants ConstantsInService(double kelvin) noexcept;

// A filament as built.
struct Filament {
  double d = 0;   // diameter [mm], as the design shows it
  double Lk = 0;  // geometric length [cm]
};

Filament FilamentOf(const CathodeResults& design) noexcept;

// The filament's own figures, whatever it runs at.
struct FilamentFigures {
  double R20 = 0;         // cold resistance at 293 K [Ω]
  double mass = 0;        // [g], the whole geometric length
  double mgPer200mm = 0;  // the wire's weight as the trade sells it [mg per 200 mm]
};

inline constexpr double kColdReducedResistance = 6.99;  // Jones's R′ at 293 K [µΩ]
inline constexpr double kTungstenDensity = 19.25;       // at 20 °C [g/cm³]

FilamentFigures FiguresOf(const Filament& filament) noexcept;

// The filament at one heating voltage or current. With a refusal, only `refusal` holds.
struct OperatingPoint {
  double U = 0;              // heating voltage [V]
  double I = 0;              // heating current [A]
  double P = 0;              // heating power U·I [W]
  double Temp = 0;           // working temperature [K], with its fraction
  double lifetime = 0;       // Kt·d rounded to the whole hour, ties to even [h]
  double Lc = 0;             // one cooled end [cm]
  double Ls = 0;             // effective length [cm]
  double Ier = 0;            // emission current [mA]
  double IerPerWatt = 0;     // Ier / P [mA/W]
  double Rhot = 0;           // hot resistance U/I [Ω]
  double Iinrush = 0;        // switch-on current U/R20 of the filament alone, cold [A]
  bool beyondTable = false;  // outside the book's 2400–2700 K
  ServiceRefusal refusal = ServiceRefusal::None;
};

OperatingPoint OperateAtVoltage(const Filament& filament, double U) noexcept;
OperatingPoint OperateAtCurrent(const Filament& filament, double I) noexcept;

enum class HeatingQuantity { Voltage, Current };

// The ratios of the heating voltage or current the filament is shown at.
inline constexpr std::array<int, 7> kServicePercents{85, 90, 95, 100, 105, 110, 115};

struct ServiceRow {
  double ratio = 0;  // of the nominal heating voltage or current
  OperatingPoint point;
  bool typed = false;  // the point the user asked for by its value, beside the table's own

  // Runs, but its cooled ends are longer than the filament: the effective length and the
  // emission are negative, and the point cannot be used, as a design with a negative Ls.
  bool unusable() const { return point.refusal == ServiceRefusal::None && point.Ls < 0; }
};

// The filament at `value`, a heating voltage [V] or current [A]; its ratio is value / nominal.
ServiceRow ServiceRowAt(const Filament& filament, HeatingQuantity quantity, double nominal,
                        double value) noexcept;

// The filament at each of `ratios` of `nominal`, a heating voltage [V] or current [A], in the
// order given.
std::vector<ServiceRow> ServiceRows(const Filament& filament, HeatingQuantity quantity,
                                    double nominal, std::span<const double> ratios);

// The same at kServicePercents.
std::vector<ServiceRow> ServiceRows(const Filament& filament, HeatingQuantity quantity,
                                    double nominal);

// The design on a stock wire of diameter dw, for the required lifetime and voltage.
struct WireDesign {
  Filament filament;
  OperatingPoint point;    // at the heating voltage required
  bool shortfall = false;  // even the coolest temperature allowed falls short of the lifetime
  double deviation = 0;    // (Ier − required Ie) / required Ie
  int level = 0;           // 1 to 4: the level at that temperature, as in the design
};

// A stock wire of diameter dw [mm] cut to run at `kelvin` (a whole kelvin of the book's span)
// on the heating voltage U: Lk from the length formula, then the figures there. Refused as no
// filament when dw or U is not a positive finite number or the length is not positive.
struct WireAtTemperature {
  Filament filament;
  OperatingPoint point;
};
WireAtTemperature CutWireFor(double dw, double U, int kelvin) noexcept;

// The temperature a stock wire of dw mm is run at for the required lifetime T [h]: the hottest
// the model allows (the levels, or any whole kelvin from the coolest level up) whose lifetime
// Kt·dw, rounded to the whole hour, reaches T; or the coolest, not lasting. It does not depend
// on the voltage. The balance has no kelvin of the table: kelvin 0, not lasting.
struct WireTemperature {
  int kelvin = 0;
  double lifetime = 0;   // Kt·dw at kelvin [h]
  bool lasting = false;  // the lifetime reaches T
};
WireTemperature TemperatureOnWire(double dw, float T, TemperatureModel model) noexcept;

// dw in mm. The temperature is the hottest the model allows (the levels, or any whole kelvin
// from the coolest level up) whose lifetime Kt·dw reaches inputs.T, or the coolest, flagged;
// Lk follows from the length formula at inputs.U. inputs.Ie is only compared with Ier. The
// balance's wire is DesignOnBalanceWire's: here it is refused as no filament.
WireDesign DesignOnWire(double dw, const CathodeInputs& inputs, TemperatureModel model) noexcept;

}  // namespace dravelin
