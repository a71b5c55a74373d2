// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculation/operating.h"

#include "calculation/filament_formulas.h"
#include "calculation/zero_between.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>

namespace dravelin {

namespace {

// Outside the book's 2400–2700 K. A design kept at 2400 or 2700 K comes back from its single d
// and Lk within about 1e-4 K of it, on either side: within a thousandth of a kelvin of the
// table's ends a point is still the table's own.
bool BeyondTable(double kelvin) {
  constexpr double kRoundingOfTheSingles = 1e-3;  // [K]
  return kelvin < kCoolestTemperature - kRoundingOfTheSingles ||
         kelvin > kHottestTemperature + kRoundingOfTheSingles;
}

bool PositiveFinite(double value) {
  return std::isfinite(value) && value > 0;
}

bool Usable(const Filament& filament) {
  return PositiveFinite(filament.d) && PositiveFinite(filament.Lk);
}

double Centimetres(double millimetres) {
  return millimetres / 10;
}

// d^(1/0.6666): the diameter formula d = (I/K)^0.6666 read the other way, I = K·d^(1/0.6666).
double CurrentPerK(double dInCentimetres) {
  return std::pow(dInCentimetres, 1 / formulas::kDiameterExponent);
}

// √d / B, the length per volt of the length formula Lk = √d / B · (U + 0.00028·T − 0.17).
double LengthPerVolt(double dInCentimetres, double B) {
  return std::sqrt(dInCentimetres) / B;
}

double LengthAt(double dInCentimetres, double B, double U, double kelvin) {
  return LengthPerVolt(dInCentimetres, B) * ((U + 0.00028 * kelvin) - 0.17);
}

// The temperature in service where `excess`, rising with the temperature, is zero; or why none
// lies in the span.
struct Solved {
  double kelvin = 0;
  ServiceRefusal refusal = ServiceRefusal::None;
};

template <typename Function>
Solved RisingZeroInService(const Function& excess) {
  const double atCoolest = excess(kCoolestInService);
  if (atCoolest > 0) {
    return {0, ServiceRefusal::TooCold};
  }
  const double atHottest = excess(kHottestInService);
  if (atHottest < 0) {
    return {0, ServiceRefusal::TooHot};
  }
  if (atCoolest == 0) {
    return {kCoolestInService, ServiceRefusal::None};
  }
  return {numeric::ZeroBetween(excess, kCoolestInService, kHottestInService, atCoolest, atHottest),
          ServiceRefusal::None};
}

OperatingPoint Refused(ServiceRefusal refusal) {
  OperatingPoint point;
  point.refusal = refusal;
  return point;
}

// Every figure at a known temperature and voltage, by the book's formulas in double.
OperatingPoint PointAt(const Filament& filament, double U, double kelvin,
                       const LevelConstants& constants) {
  const double d = Centimetres(filament.d);
  OperatingPoint point;
  point.U = U;
  point.Temp = kelvin;
  point.I = constants.K * CurrentPerK(d);
  point.P = U * point.I;
  point.lifetime = std::nearbyint(d * constants.Kt);
  point.Lc = (2.72 * std::sqrt(d)) / constants.C;
  point.Ls = filament.Lk - 2 * point.Lc;
  point.Ier = 1000 * (((constants.J * formulas::kPi) * d) * point.Ls);
  point.IerPerWatt = point.Ier / point.P;
  point.Rhot = U / point.I;
  point.Iinrush = U / FiguresOf(filament).R20;
  point.beyondTable = BeyondTable(kelvin);
  return point;
}

}  // namespace

ServiceConstants ConstantsInService(double kelvin) noexcept {
  ServiceConstants service;
  if (std::isnan(kelvin)) {
    service.refusal = ServiceRefusal::NoFilament;
  } else if (kelvin < kCoolestInService) {
    service.refusal = ServiceRefusal::TooCold;
  } else if (kelvin > kHottestInService) {
    service.refusal = ServiceRefusal::TooHot;
  } else {
    service.constants = InterpolatedConstants(kelvin);
    service.beyondTable = BeyondTable(kelvin);
  }
  return service;
}

Filament FilamentOf(const CathodeResults& design) noexcept {
  return {static_cast<double>(design.d), static_cast<double>(design.Lk)};
}

FilamentFigures FiguresOf(const Filament& filament) noexcept {
  constexpr double kPi = std::numbers::pi;  // the physical figures take π as it is
  const double d = Centimetres(filament.d);
  const double section = kPi * d * d / 4;                                  // [cm²]
  const double coldResistivity = kPi * kColdReducedResistance / 4 * 1e-6;  // ρ = πR′/4 [Ω·cm]
  FilamentFigures figures;
  figures.R20 = coldResistivity * filament.Lk / section;
  figures.mass = kTungstenDensity * section * filament.Lk;
  figures.mgPer200mm = 1000 * kTungstenDensity * section * 20;
  return figures;
}

OperatingPoint OperateAtVoltage(const Filament& filament, double U) noexcept {
  if (!Usable(filament) || !PositiveFinite(U)) {
    return Refused(ServiceRefusal::NoFilament);
  }
  const double d = Centimetres(filament.d);
  // The length a filament of this diameter would need at U and T, less the one it has: it falls
  // as T rises, since B rises faster than the voltage term.
  const auto shortage = [&](double kelvin) {
    return filament.Lk - LengthAt(d, InterpolatedConstant(kelvin, &LevelConstants::B), U, kelvin);
  };
  const Solved solved = RisingZeroInService(shortage);
  if (solved.refusal != ServiceRefusal::None) {
    return Refused(solved.refusal);
  }
  return PointAt(filament, U, solved.kelvin, InterpolatedConstants(solved.kelvin));
}

OperatingPoint OperateAtCurrent(const Filament& filament, double I) noexcept {
  if (!Usable(filament) || !PositiveFinite(I)) {
    return Refused(ServiceRefusal::NoFilament);
  }
  const double d = Centimetres(filament.d);
  const double perK = CurrentPerK(d);
  // The current the filament would draw at T, above the one given: K rises with T.
  const auto surplus = [&](double kelvin) {
    return InterpolatedConstant(kelvin, &LevelConstants::K) * perK - I;
  };
  const Solved solved = RisingZeroInService(surplus);
  if (solved.refusal != ServiceRefusal::None) {
    return Refused(solved.refusal);
  }
  const LevelConstants constants = InterpolatedConstants(solved.kelvin);
  // The length formula read the other way gives the voltage that heats it so.
  const double U = filament.Lk / LengthPerVolt(d, constants.B) + 0.17 - 0.00028 * solved.kelvin;
  if (!(U > 0)) {
    return Refused(ServiceRefusal::CooledEndsTakeAll);
  }
  if (!PositiveFinite(U)) {
    return Refused(ServiceRefusal::NoFilament);
  }
  OperatingPoint point = PointAt(filament, U, solved.kelvin, constants);
  point.I = I;
  point.P = U * I;
  point.IerPerWatt = point.Ier / point.P;
  point.Rhot = U / I;
  return point;
}

ServiceRow ServiceRowAt(const Filament& filament, HeatingQuantity quantity, double nominal,
                        double value) noexcept {
  ServiceRow row;
  row.ratio = value / nominal;
  row.point = quantity == HeatingQuantity::Voltage ? OperateAtVoltage(filament, value)
                                                   : OperateAtCurrent(filament, value);
  return row;
}

std::vector<ServiceRow> ServiceRows(const Filament& filament, HeatingQuantity quantity,
                                    double nominal, std::span<const double> ratios) {
  std::vector<ServiceRow> rows(ratios.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The point at the ratio's own value, and the ratio as given rather than read back from it.
    rows[i] = ServiceRowAt(filament, quantity, nominal, nominal * ratios[i]);
    rows[i].ratio = ratios[i];
  }
  return rows;
}

std::vector<ServiceRow> ServiceRows(const Filament& filament, HeatingQuantity quantity,
                                    double nominal) {
  std::array<double, kServicePercents.size()> ratios{};
  std::transform(kServicePercents.begin(), kServicePercents.end(), ratios.begin(),
                 [](int percent) { return percent / 100.0; });
  return ServiceRows(filament, quantity, nominal, ratios);
}

WireAtTemperature CutWireFor(double dw, double U, int kelvin) noexcept {
  WireAtTemperature wire;
  if (!PositiveFinite(dw) || !PositiveFinite(U)) {
    wire.point = Refused(ServiceRefusal::NoFilament);
    return wire;
  }
  const LevelConstants constants = ConstantsAt(kelvin);
  wire.filament = {dw, LengthAt(Centimetres(dw), constants.B, U, kelvin)};
  wire.point = Usable(wire.filament) ? PointAt(wire.filament, U, kelvin, constants)
                                     : Refused(ServiceRefusal::NoFilament);
  return wire;
}

WireTemperature TemperatureOnWire(double dw, float T, TemperatureModel model) noexcept {
  const double d = Centimetres(dw);
  const CathodeInputs required{0, T, 0};
  WireTemperature found;
  const auto tryAt = [&](int kelvin) {
    found.kelvin = kelvin;
    found.lifetime = std::nearbyint(d * ConstantsAt(kelvin).Kt);
    found.lasting = formulas::ReachesLifetime(found.lifetime, required);
    return found.lasting;
  };
  // The lifetime falls as the temperature rises: the first that lasts, from the hottest down.
  switch (model) {
    case TemperatureModel::Levels:
      for (const TemperatureLevel& level : kTemperatureLevels) {
        if (tryAt(level.Temp)) {
          break;
        }
      }
      break;
    case TemperatureModel::Any:
      for (int kelvin = kHottestTemperature; !tryAt(kelvin) && kelvin > kCoolestTemperature;
           --kelvin) {
      }
      break;
    case TemperatureModel::Balance:
      break;  // the balance runs its wire itself (DesignOnBalanceWire): no kelvin of the table
  }
  return found;
}

WireDesign DesignOnWire(double dw, const CathodeInputs& inputs, TemperatureModel model) noexcept {
  WireDesign wire;
  const double U = inputs.U;
  if (!PositiveFinite(dw) || !PositiveFinite(U)) {
    wire.point = Refused(ServiceRefusal::NoFilament);
    return wire;
  }
  const WireTemperature temperature = TemperatureOnWire(dw, inputs.T, model);
  if (temperature.kelvin == 0) {
    wire.point = Refused(ServiceRefusal::NoFilament);
    return wire;
  }
  const WireAtTemperature cut = CutWireFor(dw, U, temperature.kelvin);
  wire.filament = cut.filament;
  wire.point = cut.point;
  wire.shortfall = !temperature.lasting;
  wire.level = LevelAt(temperature.kelvin);
  if (wire.point.refusal != ServiceRefusal::None) {
    return wire;
  }
  wire.deviation = (wire.point.Ier - inputs.Ie) / inputs.Ie;
  return wire;
}

}  // namespace dravelin
