// SPDX-License-Identifier: GPL-3.0-or-later
// The filament in service: the book's formulas read the other way at another heating voltage or
// current, the design on a stock wire, and the filament's own figures.

#include "calculation/operating.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace dravelin {
namespace {

constexpr TemperatureModel kModels[] = {TemperatureModel::Levels, TemperatureModel::Any};

const char* NameOf(TemperatureModel model) {
  return model == TemperatureModel::Any ? "any" : "levels";
}

std::string Describe(const CathodeInputs& inputs, TemperatureModel model) {
  return std::to_string(inputs.Ie) + " mA, " + std::to_string(inputs.T) + " h, " +
         std::to_string(inputs.U) + " V, " + NameOf(model);
}

// A spread of designs: every level and many kelvins between them, the shortfall at 2400 K, thin
// and thick filaments, low and high voltages.
std::vector<CathodeInputs> SpreadOfDesigns() {
  std::vector<CathodeInputs> designs;
  for (const float Ie : {5.0f, 30.0f, 100.0f, 500.0f, 3000.0f}) {
    for (const float T : {40.0f, 300.0f, 1000.0f, 4000.0f, 20000.0f}) {
      for (const float U : {1.7f, 2.5f, 4.0f, 6.3f, 12.6f, 30.0f}) {
        designs.push_back({Ie, T, U});
      }
    }
  }
  return designs;
}

double Relative(double value, double reference) {
  return std::abs(value / reference - 1);
}

// The model's strongest check: built as designed and run at its own heating voltage or current,
// the filament is back at the design's temperature, current, lifetime and emission.
TEST(Operating, DesignPointReproducedOnBothModels) {
  for (const TemperatureModel model : kModels) {
    for (const CathodeInputs& inputs : SpreadOfDesigns()) {
      SCOPED_TRACE(Describe(inputs, model));
      const CathodeResults design = CalculateCathode(inputs, model);
      ASSERT_FALSE(design.outOfRange);
      const Filament filament = FilamentOf(design);
      for (const OperatingPoint& point :
           {OperateAtVoltage(filament, inputs.U), OperateAtCurrent(filament, design.I)}) {
        ASSERT_EQ(point.refusal, ServiceRefusal::None);
        EXPECT_LT(Relative(point.Temp, design.Temp), 1e-5) << point.Temp;
        EXPECT_LT(Relative(point.U, inputs.U), 1e-5) << point.U;
        EXPECT_LT(Relative(point.I, design.I), 1e-5) << point.I;
        EXPECT_LT(Relative(point.P, design.P), 1e-5) << point.P;
        EXPECT_NEAR(point.lifetime, design.Tteor, 1);
        EXPECT_LT(Relative(point.Ls, design.Ls), 1e-5) << point.Ls;
        EXPECT_LT(Relative(point.Ier, design.Ier), 1e-5) << point.Ier;
        EXPECT_FALSE(point.beyondTable);
      }
    }
  }
}

// Run at a voltage, the filament draws a current; run at that current, it needs that voltage,
// at the same temperature. Inside the book's table and beyond it.
TEST(Operating, VoltageAndCurrentReadBothWaysAgree) {
  for (const TemperatureModel model : kModels) {
    for (const CathodeInputs inputs : {CathodeInputs{100, 1000, 4}, CathodeInputs{100, 50, 4},
                                       CathodeInputs{20, 20000, 12.6f}}) {
      const CathodeResults design = CalculateCathode(inputs, model);
      const Filament filament = FilamentOf(design);
      for (const double ratio : {0.8, 0.85, 0.97, 1.0, 1.03, 1.1, 1.15}) {
        SCOPED_TRACE(Describe(inputs, model) + " at " + std::to_string(ratio));
        const OperatingPoint byVoltage = OperateAtVoltage(filament, ratio * inputs.U);
        if (byVoltage.refusal != ServiceRefusal::None) {
          continue;  // the refusals have their own test; most of these points are served
        }
        const OperatingPoint byCurrent = OperateAtCurrent(filament, byVoltage.I);
        ASSERT_EQ(byCurrent.refusal, ServiceRefusal::None);
        EXPECT_LT(Relative(byCurrent.Temp, byVoltage.Temp), 1e-12);
        EXPECT_LT(Relative(byCurrent.U, byVoltage.U), 1e-10);
        EXPECT_LT(Relative(byCurrent.Ier, byVoltage.Ier), 1e-10);
        EXPECT_EQ(byCurrent.beyondTable, byVoltage.beyondTable);
      }
    }
  }
}

// Seven rows from 85 to 115 %: hotter, shorter-lived and more emissive as the voltage or current
// rises, the nominal row the design itself, the flag set exactly outside 2400–2700 K.
TEST(Operating, SevenRowsRiseWithTheHeating) {
  const CathodeInputs inputs{100, 1000, 4};
  for (const TemperatureModel model : kModels) {
    const CathodeResults design = CalculateCathode(inputs, model);
    for (const auto& [quantity, nominal] :
         {std::pair{HeatingQuantity::Voltage, 4.0},
          std::pair{HeatingQuantity::Current, static_cast<double>(design.I)}}) {
      SCOPED_TRACE(Describe(inputs, model));
      const auto rows = ServiceRows(FilamentOf(design), quantity, nominal);
      for (std::size_t i = 0; i < rows.size(); ++i) {
        const OperatingPoint& point = rows[i].point;
        ASSERT_EQ(point.refusal, ServiceRefusal::None) << i;
        EXPECT_DOUBLE_EQ(rows[i].ratio, kServicePercents[i] / 100.0);
        EXPECT_DOUBLE_EQ(quantity == HeatingQuantity::Voltage ? point.U : point.I,
                         rows[i].ratio * nominal);
        EXPECT_EQ(point.beyondTable, point.Temp < 2399.99 || point.Temp > 2700.01) << point.Temp;
        EXPECT_DOUBLE_EQ(point.P, point.U * point.I);
        EXPECT_DOUBLE_EQ(point.IerPerWatt, point.Ier / point.P);
        if (i > 0) {
          const OperatingPoint& cooler = rows[i - 1].point;
          EXPECT_GT(point.Temp, cooler.Temp);
          EXPECT_GT(point.U, cooler.U);
          EXPECT_GT(point.I, cooler.I);
          EXPECT_LT(point.lifetime, cooler.lifetime);
          EXPECT_GT(point.Ier, cooler.Ier);
          EXPECT_GT(point.Rhot, cooler.Rhot);  // tungsten's resistance rises with temperature
        }
      }
      EXPECT_EQ(rows[3].point.lifetime, design.Tteor);
    }
  }
  // At the levels' 2500 K, 85 % of the voltage takes the filament below the book's table.
  const auto rows =
      ServiceRows(FilamentOf(CalculateCathode(inputs)), HeatingQuantity::Voltage, 4.0);
  EXPECT_TRUE(rows[0].point.beyondTable);
  EXPECT_FALSE(rows[1].point.beyondTable);
}

TEST(Operating, RefusedOutside2250To2900Kelvin) {
  const CathodeResults design = CalculateCathode({100, 1000, 4});
  const Filament filament = FilamentOf(design);
  EXPECT_EQ(OperateAtVoltage(filament, 2.0).refusal, ServiceRefusal::TooCold);
  EXPECT_EQ(OperateAtVoltage(filament, 8.0).refusal, ServiceRefusal::TooHot);
  EXPECT_EQ(OperateAtCurrent(filament, 0.5 * design.I).refusal, ServiceRefusal::TooCold);
  EXPECT_EQ(OperateAtCurrent(filament, 1.5 * design.I).refusal, ServiceRefusal::TooHot);

  // The voltage and the current that take it to the span's ends, from the formulas forward: a
  // hair inside is served, a hair outside refused.
  const double d = filament.d / 10;
  for (const double edge : {kCoolestInService, kHottestInService}) {
    const LevelConstants constants = InterpolatedConstants(edge);
    const double U = filament.Lk * constants.B / std::sqrt(d) - 0.00028 * edge + 0.17;
    const double I = constants.K * std::pow(d, 1 / 0.6666);
    const double inward = edge == kCoolestInService ? 1 + 1e-9 : 1 - 1e-9;
    const double outward = edge == kCoolestInService ? 1 - 1e-6 : 1 + 1e-6;
    const ServiceRefusal outside =
        edge == kCoolestInService ? ServiceRefusal::TooCold : ServiceRefusal::TooHot;
    SCOPED_TRACE(edge);
    const OperatingPoint justInside = OperateAtVoltage(filament, U * inward);
    ASSERT_EQ(justInside.refusal, ServiceRefusal::None);
    EXPECT_NEAR(justInside.Temp, edge, 1e-3);
    EXPECT_TRUE(justInside.beyondTable);
    EXPECT_EQ(OperateAtCurrent(filament, I * inward).refusal, ServiceRefusal::None);
    EXPECT_EQ(OperateAtVoltage(filament, U * outward).refusal, outside);
    EXPECT_EQ(OperateAtCurrent(filament, I * outward).refusal, outside);
  }

  // Among the seven rows only those beyond the span are refused: a filament kept at 2700 K
  // passes 2900 K at 115 % of its current.
  const CathodeResults hot = CalculateCathode({100, 50, 4});
  ASSERT_EQ(hot.Temp, 2700);
  const auto rows = ServiceRows(FilamentOf(hot), HeatingQuantity::Current, hot.I);
  EXPECT_EQ(rows[6].point.refusal, ServiceRefusal::TooHot);
  EXPECT_EQ(rows[5].point.refusal, ServiceRefusal::None);
  EXPECT_TRUE(rows[5].point.beyondTable);

  for (const Filament none : {Filament{0, 5}, Filament{0.2, -1}, Filament{NAN, 5}}) {
    EXPECT_EQ(OperateAtVoltage(none, 4).refusal, ServiceRefusal::NoFilament);
    EXPECT_EQ(OperateAtCurrent(none, 4).refusal, ServiceRefusal::NoFilament);
  }
  EXPECT_EQ(OperateAtVoltage(filament, 0).refusal, ServiceRefusal::NoFilament);
  EXPECT_EQ(OperateAtCurrent(filament, INFINITY).refusal, ServiceRefusal::NoFilament);
}

TEST(Operating, ACurrentWhoseVoltageWouldNotCoverTheCooledEndsIsRefusedAsSuch) {
  // At 0.05 V the filament is so short that a little less current asks the length formula for a
  // voltage of zero or less: the cooled ends would take all of it.
  const CathodeResults design = CalculateCathode({100, 1000, 0.05f});
  const Filament filament = FilamentOf(design);
  const double d = filament.d / 10;
  // Where the voltage the length formula gives crosses zero, from the formulas forward.
  const auto voltageAt = [&](double kelvin) {
    return filament.Lk * InterpolatedConstant(kelvin, &LevelConstants::B) / std::sqrt(d) -
           0.00028 * kelvin + 0.17;
  };
  double cold = kCoolestInService;
  double hot = design.Temp;
  ASSERT_LT(voltageAt(cold), 0);
  ASSERT_GT(voltageAt(hot), 0);
  for (int i = 0; i < 200; ++i) {
    const double middle = (cold + hot) / 2;
    (voltageAt(middle) > 0 ? hot : cold) = middle;
  }
  const double currentAtZero =
      InterpolatedConstant(hot, &LevelConstants::K) * std::pow(d, 1 / 0.6666);
  const OperatingPoint above = OperateAtCurrent(filament, currentAtZero * (1 + 1e-6));
  ASSERT_EQ(above.refusal, ServiceRefusal::None);
  EXPECT_GT(above.U, 0);
  EXPECT_LT(above.U, 1e-4);
  EXPECT_LT(above.Ls, 0);  // runs, with the cooled ends longer than the filament
  EXPECT_EQ(OperateAtCurrent(filament, currentAtZero * (1 - 1e-6)).refusal,
            ServiceRefusal::CooledEndsTakeAll);
  const auto rows = ServiceRows(FilamentOf(design), HeatingQuantity::Current, design.I);
  EXPECT_EQ(rows[0].point.refusal, ServiceRefusal::CooledEndsTakeAll);
  EXPECT_FALSE(rows[0].unusable());  // refused, not run
  EXPECT_TRUE(rows[3].unusable());
}

TEST(Operating, RowsAtAnyRatioOrValue) {
  const CathodeResults design = CalculateCathode({100, 1000, 4});
  const Filament filament = FilamentOf(design);
  const std::vector<double> ratios{1.2, 0.8, 0.825, 1.0};
  for (const auto& [quantity, nominal] :
       {std::pair{HeatingQuantity::Voltage, 4.0},
        std::pair{HeatingQuantity::Current, static_cast<double>(design.I)}}) {
    const auto rows = ServiceRows(filament, quantity, nominal, ratios);
    ASSERT_EQ(rows.size(), ratios.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      SCOPED_TRACE(ratios[i]);
      EXPECT_EQ(rows[i].ratio, ratios[i]);  // in the order given
      EXPECT_FALSE(rows[i].typed);
      const double value = nominal * ratios[i];
      const OperatingPoint alone = quantity == HeatingQuantity::Voltage
                                       ? OperateAtVoltage(filament, value)
                                       : OperateAtCurrent(filament, value);
      EXPECT_EQ(rows[i].point.refusal, alone.refusal);
      EXPECT_EQ(rows[i].point.Temp, alone.Temp);
    }
    // A row at a value is at that value exactly, its ratio read from it.
    const ServiceRow at = ServiceRowAt(filament, quantity, nominal, 0.93 * nominal);
    EXPECT_EQ(quantity == HeatingQuantity::Voltage ? at.point.U : at.point.I, 0.93 * nominal);
    EXPECT_DOUBLE_EQ(at.ratio, 0.93);
  }
  EXPECT_TRUE(ServiceRows(filament, HeatingQuantity::Voltage, 4.0, {}).empty());
}

TEST(ConstantsInService, ExtrapolatedOverTheSpanOnlyAndMarked) {
  struct Case {
    double kelvin;
    ServiceRefusal refusal;
    bool beyondTable;
  };
  for (const Case& c :
       {Case{2249.999, ServiceRefusal::TooCold, false}, Case{2250, ServiceRefusal::None, true},
        Case{2399.99, ServiceRefusal::None, true},
        // A design kept at 2400 or 2700 K comes back within 1e-4 K of it, either side.
        Case{2399.9999, ServiceRefusal::None, false}, Case{2400, ServiceRefusal::None, false},
        Case{2565.5, ServiceRefusal::None, false}, Case{2700, ServiceRefusal::None, false},
        Case{2700.0001, ServiceRefusal::None, false}, Case{2700.01, ServiceRefusal::None, true},
        Case{2900, ServiceRefusal::None, true}, Case{2900.001, ServiceRefusal::TooHot, false},
        Case{NAN, ServiceRefusal::NoFilament, false}}) {
    const ServiceConstants service = ConstantsInService(c.kelvin);
    EXPECT_EQ(service.refusal, c.refusal) << c.kelvin;
    EXPECT_EQ(service.beyondTable, c.beyondTable) << c.kelvin;
  }
}

// Beyond the table each constant continues the line of ln X against 1/T through the two nearest
// rows, not a clamp and not the line of another interval; inside it, the continuous constants
// are the whole-kelvin design's and the level's own at a level.
TEST(ConstantsInService, ContinueTheNearestIntervalsLine) {
  const auto onLine = [](const TemperatureLevel& a, const TemperatureLevel& b, double kelvin) {
    const double slope = (std::log(b.K) - std::log(a.K)) / (1.0 / b.Temp - 1.0 / a.Temp);
    return std::exp(std::log(a.K) + slope * (1 / kelvin - 1.0 / a.Temp));
  };
  const auto& rows = kTemperatureLevels;
  for (const double kelvin : {2250.0, 2333.3, 2399.0}) {
    EXPECT_NEAR(InterpolatedConstants(kelvin).K / onLine(rows[2], rows[3], kelvin), 1, 1e-13);
  }
  for (const double kelvin : {2701.0, 2812.5, 2900.0}) {
    EXPECT_NEAR(InterpolatedConstants(kelvin).K / onLine(rows[0], rows[1], kelvin), 1, 1e-13);
  }
  for (const TemperatureLevel& level : kTemperatureLevels) {
    const LevelConstants constants = InterpolatedConstants(level.Temp);
    EXPECT_EQ(constants.K, level.K);
    EXPECT_EQ(constants.Kt, level.Kt);
    EXPECT_EQ(constants.B, level.B);
    EXPECT_EQ(constants.J, level.J);
  }
  for (int kelvin = kCoolestTemperature; kelvin <= kHottestTemperature; kelvin += 7) {
    const LevelConstants whole = ConstantsAt(kelvin);
    const LevelConstants continuous = InterpolatedConstants(kelvin + 0.0);
    EXPECT_EQ(whole.H, continuous.H) << kelvin;
    EXPECT_EQ(whole.C, continuous.C) << kelvin;
    EXPECT_EQ(whole.Kt, continuous.Kt) << kelvin;
    // Continuous through the whole kelvin: a millionth of a kelvin changes Kt by about 1e-8.
    EXPECT_NEAR(InterpolatedConstants(kelvin + 1e-6).Kt / whole.Kt, 1, 1e-7) << kelvin;
  }
}

// On a stock wire of the design's own diameter the design comes back, within the rounding of
// d to a single in millimetres, where the wire is kept at the design's temperature. The wire
// may last one step hotter (the next level, or the next kelvin): the design's filament at that
// step is thinner and falls short, but this thicker wire does not.
TEST(StockWire, DesignsOwnDiameterReproducesTheDesign) {
  for (const TemperatureModel model : kModels) {
    const int step = model == TemperatureModel::Any ? 1 : 100;
    for (const CathodeInputs& inputs : SpreadOfDesigns()) {
      SCOPED_TRACE(Describe(inputs, model));
      const CathodeResults design = CalculateCathode(inputs, model);
      const WireDesign wire = DesignOnWire(design.d, inputs, model);
      ASSERT_EQ(wire.point.refusal, ServiceRefusal::None);
      EXPECT_DOUBLE_EQ(wire.deviation, (wire.point.Ier - inputs.Ie) / inputs.Ie);
      if (wire.point.Temp == design.Temp + step) {
        EXPECT_GE(wire.point.lifetime, inputs.T);
        EXPECT_LT(CalculateCathodeAt(inputs, design.Temp + step).Tteor, inputs.T);
        continue;
      }
      EXPECT_EQ(wire.point.Temp, design.Temp);
      EXPECT_EQ(wire.level, design.level);
      EXPECT_EQ(wire.shortfall, design.levelExhausted);
      EXPECT_NEAR(wire.point.lifetime, design.Tteor, 1);
      EXPECT_LT(Relative(wire.filament.Lk, design.Lk), 1e-6);
      EXPECT_LT(Relative(wire.point.I, design.I), 1e-6);
      EXPECT_LT(Relative(wire.point.Ier, design.Ier), 1e-5);
    }
  }
  // The worked example, and a design at each level and at the shortfall, come back whole.
  for (const TemperatureModel model : kModels) {
    for (const CathodeInputs inputs : {CathodeInputs{100, 1000, 4}, CathodeInputs{100, 50, 4},
                                       CathodeInputs{100, 200, 4}, CathodeInputs{20, 20000, 4}}) {
      SCOPED_TRACE(Describe(inputs, model));
      const CathodeResults design = CalculateCathode(inputs, model);
      const WireDesign wire = DesignOnWire(design.d, inputs, model);
      EXPECT_EQ(wire.point.Temp, design.Temp);
      EXPECT_EQ(wire.shortfall, design.levelExhausted);
      EXPECT_LT(Relative(wire.point.Ier, design.Ier), 1e-5);
    }
  }
  // 5 mA for 40 h at 12.6 V: the design's 2600 K filament lasts 34 h, so the levels keep 2500 K;
  // its thicker 2500 K wire lasts 52 h at 2600 K and is kept there.
  const CathodeInputs thin{5, 40, 12.6f};
  const CathodeResults design = CalculateCathode(thin);
  ASSERT_EQ(design.Temp, 2500);
  const WireDesign wire = DesignOnWire(design.d, thin, TemperatureModel::Levels);
  EXPECT_EQ(wire.point.Temp, 2600);
  EXPECT_EQ(wire.point.lifetime, 52);
  EXPECT_GT(wire.point.Ier, design.Ier);
}

// A wire is kept at the hottest temperature whose lifetime lasts; the next hotter would not.
TEST(StockWire, HottestThatLastsOrTheCoolestFlagged) {
  const CathodeInputs inputs{100, 1000, 4};
  const auto lifetimeAt = [](double dw, int kelvin) {
    return std::nearbyint(dw / 10 * ConstantsAt(kelvin).Kt);
  };
  // 0.198 mm: the worked example's 0.1980857 mm at any temperature, bought to three figures.
  const WireDesign any = DesignOnWire(0.198, inputs, TemperatureModel::Any);
  EXPECT_EQ(any.point.Temp, 2565);
  EXPECT_GE(lifetimeAt(0.198, 2565), 1000);
  EXPECT_LT(lifetimeAt(0.198, 2566), 1000);
  EXPECT_LT(std::abs(any.deviation), 0.3);
  EXPECT_FALSE(any.shortfall);

  // The same wire on the levels: 2600 K lasts 622 h, so 2500 K.
  const WireDesign levels = DesignOnWire(0.198, inputs, TemperatureModel::Levels);
  EXPECT_EQ(levels.point.Temp, 2500);
  EXPECT_EQ(levels.level, 3);
  EXPECT_LT(lifetimeAt(0.198, 2600), 1000);

  // A thicker wire runs hotter for the same life; 1.5 mm lasts 1253 h even at 2700 K.
  EXPECT_EQ(DesignOnWire(1.5, inputs, TemperatureModel::Levels).point.Temp, 2700);
  EXPECT_EQ(DesignOnWire(1.5, inputs, TemperatureModel::Any).point.Temp, 2700);

  // 0.01 mm lasts 600 h at 2400 K: the coolest, short of the lifetime.
  for (const TemperatureModel model : kModels) {
    const WireDesign thin = DesignOnWire(0.01, inputs, model);
    EXPECT_EQ(thin.point.Temp, 2400) << NameOf(model);
    EXPECT_TRUE(thin.shortfall);
    EXPECT_EQ(thin.point.lifetime, 600);
  }
  EXPECT_EQ(DesignOnWire(0, inputs, TemperatureModel::Any).point.refusal,
            ServiceRefusal::NoFilament);
}

// The filament's own figures against an independent route: Jones's R′ is the resistance of 1 cm
// of a 1 cm filament, so R20 = R′·Lk/d² with π cancelling; the trade's weight of a 1 mil
// (0.0254 mm) tungsten wire is 1.95 mg per 200 mm.
TEST(FilamentFigures, ColdResistanceMassAndWeight) {
  const Filament filament{0.2604388, 5.090924};  // the worked example on the levels
  const FilamentFigures figures = FiguresOf(filament);
  const double d = 0.02604388;
  EXPECT_NEAR(figures.R20, 6.99e-6 * 5.090924 / (d * d), 1e-12);
  EXPECT_NEAR(figures.mass, 19.25 * 3.14159265 * d * d / 4 * 5.090924, 1e-9);
  EXPECT_NEAR(FiguresOf({0.0254, 1}).mgPer200mm, 1.95, 0.01);
  EXPECT_NEAR(FiguresOf({0.1, 1}).mgPer200mm, 30.24, 0.01);
  // Per 200 mm, whatever the length built.
  EXPECT_EQ(FiguresOf({0.1, 7}).mgPer200mm, FiguresOf({0.1, 1}).mgPer200mm);
}

// Cold tungsten has about a twelfth of its hot resistance: the supply sees about twelve times
// the current at switch-on.
TEST(FilamentFigures, SwitchOnCurrentAboutTwelveTimesTheHeatingCurrent) {
  for (const TemperatureModel model : kModels) {
    for (const CathodeInputs inputs : {CathodeInputs{100, 1000, 4}, CathodeInputs{10, 300, 2.5f},
                                       CathodeInputs{1000, 5000, 20}}) {
      SCOPED_TRACE(Describe(inputs, model));
      const CathodeResults design = CalculateCathode(inputs, model);
      const Filament filament = FilamentOf(design);
      const OperatingPoint point = OperateAtVoltage(filament, inputs.U);
      const double R20 = FiguresOf(filament).R20;
      EXPECT_DOUBLE_EQ(point.Iinrush, inputs.U / R20);
      EXPECT_DOUBLE_EQ(point.Rhot, point.U / point.I);
      EXPECT_GT(point.Rhot / R20, 10);
      EXPECT_LT(point.Rhot / R20, 14);
      EXPECT_NEAR(point.Iinrush / point.I, point.Rhot / R20, 1e-9);
    }
  }
}

// The published rules of thumb for pure tungsten, as a sanity check of the model: RCA's "a
// reduction of only 5 % of the filament voltage doubles tube life; 15 % … almost tenfold", and
// the lamp makers' life ∝ V^−12…−16.
TEST(Operating, LifeFollowsThePublishedRules) {
  for (const TemperatureModel model : kModels) {
    for (const CathodeInputs inputs : {CathodeInputs{100, 1000, 4}, CathodeInputs{30, 300, 6.3f},
                                       CathodeInputs{500, 4000, 12.6f}}) {
      SCOPED_TRACE(Describe(inputs, model));
      const CathodeResults design = CalculateCathode(inputs, model);
      const auto rows = ServiceRows(FilamentOf(design), HeatingQuantity::Voltage, inputs.U);
      const double nominal = rows[3].point.lifetime;
      const double fivePercentLower = rows[2].point.lifetime / nominal;
      const double fifteenPercentLower = rows[0].point.lifetime / nominal;
      EXPECT_GT(fivePercentLower, 1.7);
      EXPECT_LT(fivePercentLower, 2.3);
      EXPECT_GT(fifteenPercentLower, 6);
      EXPECT_LT(fifteenPercentLower, 10);
      for (const ServiceRow& row : rows) {
        if (row.ratio != 1) {
          const double exponent = std::log(row.point.lifetime / nominal) / std::log(row.ratio);
          EXPECT_LT(exponent, -11) << row.ratio;
          EXPECT_GT(exponent, -16) << row.ratio;
        }
      }
    }
  }
}

}  // namespace
}  // namespace dravelin
