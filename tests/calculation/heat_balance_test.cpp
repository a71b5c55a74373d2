// SPDX-License-Identifier: GPL-3.0-or-later
// The heat balance along the filament: its tables against the published rows, its integrals
// against a halved step and the conservation of energy, its long span against Jones's endless
// wire, its designs against their own inverse, and the whole against the level table's samples
// from 2400 to 2700 K. The agreement with the book is also shown on the user page on the model,
// which must show what this test computes.

#include "calculation/heat_balance.h"
#include "calculation/any_temperature.h"
#include "calculation/cathode.h"
#include "tests/calculation/published_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace dravelin {
namespace {

using namespace testing_data;

double Relative(double value, double reference) {
  return std::abs(value / reference - 1);
}

// ---- the tables ---------------------------------------------------------------------------

TEST(BalanceTables, HoldThePublishedRowsAndTheirInterpolationBetweenThem) {
  const std::map<int, JonesRow> jones = ReadJones();
  for (const auto& [kelvin, row] : jones) {
    if (kelvin < 300 || kelvin > 3600) {
      continue;
    }
    EXPECT_NEAR(Resistivity(kelvin) / row.resistivity, 1, 1e-13) << kelvin;
    EXPECT_NEAR(RadiatedPerArea(kelvin) / row.radiated, 1, 1e-13) << kelvin;
    // Halfway in ln T, ln ρ and ln W are halfway too.
    if (jones.contains(kelvin + 100) && kelvin + 100 <= 3600) {
      const JonesRow& next = jones.at(kelvin + 100);
      const double middle = std::sqrt(kelvin * (kelvin + 100.0));
      EXPECT_NEAR(Resistivity(middle) / std::sqrt(row.resistivity * next.resistivity), 1, 1e-12)
          << middle;
      EXPECT_NEAR(RadiatedPerArea(middle) / std::sqrt(row.radiated * next.radiated), 1, 1e-12)
          << middle;
    }
  }
  const std::vector<ConductivityRow> conductivity = ReadConductivity();
  for (std::size_t i = 0; i < conductivity.size(); ++i) {
    const ConductivityRow& row = conductivity[i];
    EXPECT_NEAR(ThermalConductivity(row.kelvin), row.conductivity, 1e-13) << row.kelvin;
    if (i + 1 < conductivity.size()) {
      const ConductivityRow& next = conductivity[i + 1];
      EXPECT_NEAR(ThermalConductivity((row.kelvin + next.kelvin) / 2),
                  (row.conductivity + next.conductivity) / 2, 1e-13)
          << row.kelvin;
    }
  }
}

TEST(BalanceTables, EmissionAndLifetimeFollowTheirLaws) {
  for (const double kelvin : {1800.0, 2400.0, 2567.5, 3200.0}) {
    EXPECT_DOUBLE_EQ(EmissionDensity(kelvin, FilamentMaterial::Tungsten),
                     RichardsonDushman(kelvin));
    EXPECT_DOUBLE_EQ(EmissionDensity(kelvin, FilamentMaterial::Thoriated),
                     3.0 * kelvin * kelvin * std::exp(-30500 / kelvin));
  }
  // At the levels the book's own Kt; beyond them the end intervals' lines, which the four levels
  // lie on within 1.5 % of their common slope (tungsten's evaporation, about 92 000 K).
  for (const TemperatureLevel& level : kTemperatureLevels) {
    EXPECT_NEAR(LifetimeFactor(level.Temp) / level.Kt, 1, 1e-12) << level.Temp;
  }
  const auto slope = [](double hot, double cold) {
    return std::log(LifetimeFactor(cold) / LifetimeFactor(hot)) / (1 / cold - 1 / hot);
  };
  const double common = slope(2700, 2400);
  EXPECT_NEAR(common, 92000, 1500);
  for (std::size_t i = 0; i + 1 < kTemperatureLevels.size(); ++i) {
    EXPECT_LT(Relative(slope(kTemperatureLevels[i].Temp, kTemperatureLevels[i + 1].Temp), common),
              0.015);
  }
  EXPECT_NEAR(slope(3200, 2700), slope(2700, 2600), 1e-6 * common);
  EXPECT_NEAR(slope(2400, 1800), slope(2500, 2400), 1e-6 * common);
}

// ---- the span's integrals -----------------------------------------------------------------

// Long spans (ε = ξ² − 1 down to e^−1500: the peak near the hottest point is far narrower than
// any step), short ones, a hottest point a hair above a row of the tables, and the ends of the
// span in temperature and of the supports.
const SpanShape kShapes[] = {
    {750, 2500, -1500},  {750, 2500, -100},   {750, 2500, -30}, {750, 2500, -3},
    {750, 2500, 0},      {750, 2500, 5},      {750, 2500, 40},  {750, 2400.0001, -20},
    {750, 2400.0001, 2}, {300, 1800, -10},    {300, 3200, -10}, {1750, 1800, -5},
    {1000, 3200, 1},     {750, 2345.678, -8},
};

TEST(SpanIntegrals, HoldToOneMillionthWhenTheStepIsHalved) {
  double worst = 0;
  for (const SpanShape& shape : kShapes) {
    const SpanIntegrals model = IntegrateSpan(shape, 1);
    const SpanIntegrals halved = IntegrateSpan(shape, 2);
    for (const auto member : {&SpanIntegrals::length, &SpanIntegrals::voltage,
                              &SpanIntegrals::emission, &SpanIntegrals::radiated}) {
      const double change = Relative(model.*member, halved.*member);
      worst = std::max(worst, change);
      EXPECT_LT(change, 1e-7) << shape.supportKelvin << " " << shape.hottestKelvin << " "
                              << shape.logExcess;
    }
  }
  std::printf("largest change of an integral when the step is halved: %.2e\n", worst);
}

TEST(SpanIntegrals, ConserveEnergy) {
  // U·I = the power radiated + the heat conducted into the supports: the conduction is the
  // gradient at the support, from the first integral, independent of the quadrature.
  for (const SpanShape& shape : kShapes) {
    const SpanIntegrals span = IntegrateSpan(shape);
    EXPECT_NEAR((span.radiated + span.conducted) / span.heating, 1, 1e-9)
        << shape.hottestKelvin << " " << shape.logExcess;
  }
}

TEST(SpanIntegrals, AreMonotonicInTheCurrent) {
  // A shorter span at the same hottest point takes a larger current, less voltage down to the
  // Joule limit, and gives less emission. (Beyond ε ≈ e^30 the voltage is the Joule limit to the
  // last digit.)
  double previousLength = INFINITY;
  double previousVoltage = INFINITY;
  double previousEmission = INFINITY;
  for (double logExcess = -200; logExcess <= 30; logExcess += 2.5) {
    const SpanIntegrals span = IntegrateSpan({750, 2600, logExcess});
    EXPECT_LT(span.length, previousLength) << logExcess;
    EXPECT_LT(span.voltage, previousVoltage) << logExcess;
    EXPECT_LT(span.emission, previousEmission) << logExcess;
    previousLength = span.length;
    previousVoltage = span.voltage;
    previousEmission = span.emission;
  }
}

TEST(SpanIntegrals, PartAboveATemperatureIsOnTheWayToTheWhole) {
  const SpanShape shape{750, 2500, -12};
  const SpanIntegrals whole = IntegrateSpan(shape);
  EXPECT_NEAR(IntegrateSpanAbove(shape, 750).length / whole.length, 1, 1e-12);
  double previous = 0;
  for (const double kelvin : {2499.999, 2490.0, 2400.0, 2000.0, 1000.0}) {
    const double length = IntegrateSpanAbove(shape, kelvin).length;
    EXPECT_GT(length, previous) << kelvin;
    EXPECT_LT(length, whole.length) << kelvin;
    previous = length;
  }
}

TEST(LongSpan, IsJonessEndlessWireInTheMiddle) {
  // Two long filaments of one wire at one hottest point differ by a stretch of the middle only:
  // the voltage per length there is Jones's V′/√d, and the current A′·d^1.5.
  const std::map<int, JonesRow> jones = ReadJones();
  for (const int kelvin : {2000, 2500, 3000}) {
    for (const double dMillimetres : {0.05, 0.3}) {
      const double d = dMillimetres / 10;
      const JonesRow& row = jones.at(kelvin);
      const BalanceFilament shorter{dMillimetres, 60, {}};
      const BalanceFilament longer{dMillimetres, 90, {}};
      const OperatingPoint a = OperateOnBalanceAt(shorter, kelvin);
      const OperatingPoint b = OperateOnBalanceAt(longer, kelvin);
      ASSERT_EQ(a.refusal, ServiceRefusal::None);
      ASSERT_EQ(b.refusal, ServiceRefusal::None);
      EXPECT_NEAR((b.U - a.U) / 30 / (ReducedVoltage(row) / std::sqrt(d)), 1, 1e-6)
          << kelvin << " " << dMillimetres;
      EXPECT_NEAR(b.I / (ReducedCurrent(row) * std::pow(d, 1.5)), 1, 1e-6)
          << kelvin << " " << dMillimetres;
      EXPECT_NEAR(EndlessWireCurrent(d, kelvin) / (ReducedCurrent(row) * std::pow(d, 1.5)), 1,
                  1e-12);
    }
  }
}

// ---- the design ---------------------------------------------------------------------------

struct DesignCase {
  CathodeInputs inputs;
  BalanceSettings settings;
};

const DesignCase kDesigns[] = {
    {{100, 1000, 4}, {}},
    {{4, 20000, 3}, {}},
    {{1000, 20, 8}, {}},
    {{100, 1000, 4}, {750, 3, 1}},
    {{100, 1000, 4}, {750, 1, 4}},
    {{100, 1000, 4}, {500, 2, 3}},
    {{100, 1000, 4}, {1000, 1, 1}},
    {{250, 1000, 5}, {750, 1, 1, FilamentMaterial::Thoriated}},
    {{30, 500, 20}, {750, 1, 1, FilamentMaterial::Tungsten, 2900}},
    {{0.5f, 100000, 1.2f}, {}},
};

TEST(BalanceDesign, MeetsItsVoltageAndEmissionWhenBuiltAndRunAgain) {
  // The design solves for the span's current from its voltage; the filament run again at its
  // hottest point solves from its length. Both must meet.
  for (const DesignCase& c : kDesigns) {
    const BalanceDesign design = DesignOnBalance(c.inputs, c.settings);
    ASSERT_EQ(design.refusal, BalanceRefusal::None) << c.inputs.Ie << " " << c.inputs.U;
    EXPECT_NEAR(design.U / c.inputs.U, 1, 1e-6);
    EXPECT_NEAR(design.Ier / c.inputs.Ie, 1, 1e-6);
    const OperatingPoint again = OperateOnBalanceAt(FilamentOf(design), design.Temp);
    ASSERT_EQ(again.refusal, ServiceRefusal::None);
    EXPECT_NEAR(again.U / c.inputs.U, 1, 1e-6) << c.inputs.Ie << " " << c.inputs.U;
    EXPECT_NEAR(again.Ier / c.inputs.Ie, 1, 1e-6) << c.inputs.Ie << " " << c.inputs.U;
    EXPECT_NEAR(again.I / design.I, 1, 1e-6);
    EXPECT_NEAR(design.P, design.U * design.I, 1e-9 * design.P);
    EXPECT_NEAR((design.radiated + design.conducted) / design.P, 1, 1e-9);
    EXPECT_NEAR(design.Lcend, (design.Lk - design.Ls) / (2 * c.settings.spans), 1e-12);
    EXPECT_GT(design.dVend, 0);
  }
}

TEST(BalanceDesign, KeepsTheHottestWholeKelvinThatLasts) {
  for (const DesignCase& c : kDesigns) {
    if (c.settings.hottestKelvin || c.settings.material == FilamentMaterial::Thoriated) {
      continue;
    }
    const BalanceDesign design = DesignOnBalance(c.inputs, c.settings);
    ASSERT_EQ(design.refusal, BalanceRefusal::None);
    ASSERT_FALSE(design.shortfall);
    EXPECT_EQ(design.lifetime, std::nearbyint(LifetimeFactor(design.Temp) * design.d / 10));
    EXPECT_GE(design.lifetime, c.inputs.T);
    if (design.Temp < kHottestOnBalance) {
      const BalanceDesign hotter = DesignOnBalanceAt(c.inputs, c.settings, design.Temp + 1);
      EXPECT_TRUE(hotter.refusal != BalanceRefusal::None || hotter.shortfall) << design.Temp;
    }
    // Tried from the span's ends inwards, the one kept last.
    ASSERT_GE(design.trials.size(), 2u);
    EXPECT_EQ(design.trials[0].kelvin, kHottestOnBalance);
    EXPECT_EQ(design.trials[1].kelvin, kCoolestOnBalance);
    EXPECT_EQ(design.trials.back().kelvin, design.Temp);
    EXPECT_TRUE(design.trials.back().lasts);
    EXPECT_LE(design.trials.size(), 12u) << "interpolating in 1/T, not bisecting";
  }
}

TEST(BalanceDesign, SpansAndStrandsDivideTheFilament) {
  // N spans on U are N filaments of one span on U/N in series, each giving Ie/N; M strands are
  // M filaments in parallel, each giving Ie/M.
  const CathodeInputs inputs{90, 1000, 6};  // thirds and quarters exact in singles
  const BalanceDesign three = DesignOnBalance(inputs, {750, 3, 1});
  const BalanceDesign one = DesignOnBalance({inputs.Ie / 3, inputs.T, inputs.U / 3}, {});
  EXPECT_EQ(three.Temp, one.Temp);
  EXPECT_NEAR(three.d / one.d, 1, 1e-9);
  EXPECT_NEAR(three.Lk / (3 * one.Lk), 1, 1e-9);
  EXPECT_NEAR(three.I / one.I, 1, 1e-9);
  EXPECT_NEAR(three.Lcend / one.Lcend, 1, 1e-9);
  EXPECT_NEAR(three.dVend / one.dVend, 1, 1e-9);

  const BalanceDesign four = DesignOnBalance({100, 1000, 6}, {750, 1, 4});
  const BalanceDesign single = DesignOnBalance({25, 1000, 6}, {});
  EXPECT_EQ(four.Temp, single.Temp);
  EXPECT_NEAR(four.d / single.d, 1, 1e-9);
  EXPECT_NEAR(four.Lk / single.Lk, 1, 1e-9);
  EXPECT_NEAR(four.I / (4 * single.I), 1, 1e-9);
  EXPECT_NEAR(four.Ls / single.Ls, 1, 1e-9);
}

TEST(BalanceDesign, WarmerSupportsCoolLessOfTheFilament) {
  double previousCooled = INFINITY;
  double previousLost = INFINITY;
  for (const double support : {500.0, 750.0, 1000.0, 1500.0}) {
    const BalanceDesign design = DesignOnBalanceAt({100, 1000, 4}, {support}, 2500);
    ASSERT_EQ(design.refusal, BalanceRefusal::None);
    EXPECT_LT(design.Lcend / std::sqrt(design.d), previousCooled) << support;
    EXPECT_LT(design.dVend, previousLost) << support;
    previousCooled = design.Lcend / std::sqrt(design.d);
    previousLost = design.dVend;
  }
}

TEST(BalanceDesign, FallsShortAtTheCoolestOrIsRefusedWithItsCause) {
  // A million centuries from a thin wire: even 1800 K is too hot, and it is kept flagged.
  const BalanceDesign shortfall = DesignOnBalance({1, 1e12f, 4}, {});
  ASSERT_EQ(shortfall.refusal, BalanceRefusal::None);
  EXPECT_EQ(shortfall.Temp, kCoolestOnBalance);
  EXPECT_TRUE(shortfall.shortfall);
  EXPECT_TRUE(ResultsOf(shortfall).levelExhausted);

  struct Refusal {
    CathodeInputs inputs;
    BalanceSettings settings;
    BalanceRefusal refusal;
  };
  const Refusal refusals[] = {
      // 0.5 V cannot drive even the shortest span: its cooled ends take all of it.
      {{100, 1000, 0.5f}, {}, BalanceRefusal::CooledEndsTakeAll},
      {{100, 1000, 4}, {250}, BalanceRefusal::SupportTooCold},
      {{100, 1000, 4}, {NAN}, BalanceRefusal::SupportTooCold},
      {{100, 1000, 4}, {1800}, BalanceRefusal::SupportNotBelowHottest},
      {{100, 1000, 4},
       {2500, 1, 1, FilamentMaterial::Tungsten, 2400},
       BalanceRefusal::SupportNotBelowHottest},
      {{100, 1000, 4}, {750, 0, 1}, BalanceRefusal::SpansOutOfRange},
      {{100, 1000, 4}, {750, kMostSpans + 1, 1}, BalanceRefusal::SpansOutOfRange},
      {{100, 1000, 4}, {750, 1, 0}, BalanceRefusal::StrandsOutOfRange},
      {{100, 1000, 4},
       {750, 1, 1, FilamentMaterial::Tungsten, 1799},
       BalanceRefusal::HottestOutOfRange},
      {{100, 1000, 4},
       {750, 1, 1, FilamentMaterial::Tungsten, 3201},
       BalanceRefusal::HottestOutOfRange},
      {{100, 1000, 4},
       {750, 1, 1, FilamentMaterial::Thoriated, 2100},
       BalanceRefusal::HottestOutOfRange},
      {{0, 1000, 4}, {}, BalanceRefusal::NoFilament},
      {{100, 1000, INFINITY}, {}, BalanceRefusal::NoFilament},
  };
  for (const Refusal& r : refusals) {
    EXPECT_EQ(DesignOnBalance(r.inputs, r.settings).refusal, r.refusal)
        << r.inputs.U << " " << r.settings.supportKelvin << " " << r.settings.spans;
  }
}

TEST(BalanceDesign, ThoriatedTungstenHasNoComputedLifetime) {
  const BalanceDesign thoriated =
      DesignOnBalance({250, 1000, 5}, {750, 1, 1, FilamentMaterial::Thoriated});
  ASSERT_EQ(thoriated.refusal, BalanceRefusal::None);
  EXPECT_EQ(thoriated.Temp, kThoriatedDesignKelvin);
  EXPECT_FALSE(thoriated.lifetimeKnown);
  EXPECT_TRUE(std::isnan(thoriated.lifetime));
  EXPECT_FALSE(thoriated.shortfall);
  EXPECT_EQ(ResultsOf(thoriated).Tteor, 0);
  // Its emission at 2000 K is some hundred times tungsten's at the same heat: a far thinner wire.
  const BalanceDesign pure = DesignOnBalanceAt({250, 1000, 5}, {}, 2000);
  EXPECT_LT(thoriated.d, pure.d / 10);
}

TEST(BalanceDesign, OnAStockWireMatchesTheDesignOfThatWire) {
  for (const DesignCase& c : kDesigns) {
    const BalanceDesign design = DesignOnBalance(c.inputs, c.settings);
    ASSERT_EQ(design.refusal, BalanceRefusal::None);
    BalanceSettings atItsTemperature = c.settings;
    atItsTemperature.hottestKelvin = design.Temp;
    const BalanceDesign wire = DesignOnBalanceWire(design.d, c.inputs, atItsTemperature);
    ASSERT_EQ(wire.refusal, BalanceRefusal::None);
    EXPECT_NEAR(wire.Lk / design.Lk, 1, 1e-9);
    EXPECT_NEAR(wire.Ier / c.inputs.Ie, 1, 1e-6);
    const BalanceDesign solved =
        SolveBalanceWire(design.d, c.inputs.Ie, c.inputs.T, atItsTemperature);
    ASSERT_EQ(solved.refusal, BalanceRefusal::None);
    EXPECT_NEAR(solved.U / c.inputs.U, 1, 1e-6);
    EXPECT_NEAR(solved.Lk / design.Lk, 1, 1e-6);
  }
  // Without a temperature given, the wire runs at the hottest whole kelvin its diameter lasts.
  const BalanceDesign wire = DesignOnBalanceWire(0.2, {100, 1000, 4}, {});
  ASSERT_EQ(wire.refusal, BalanceRefusal::None);
  EXPECT_GE(std::nearbyint(LifetimeFactor(wire.Temp) * 0.02), 1000);
  EXPECT_LT(std::nearbyint(LifetimeFactor(wire.Temp + 1) * 0.02), 1000);
}

// ---- in service ---------------------------------------------------------------------------

TEST(BalanceService, RunsTheFilamentAtEachPointAndRefusesOutsideTheSpan) {
  const BalanceDesign design = DesignOnBalance({100, 1000, 4}, {});
  const BalanceFilament filament = FilamentOf(design);
  for (const HeatingQuantity quantity : {HeatingQuantity::Voltage, HeatingQuantity::Current}) {
    const double nominal = quantity == HeatingQuantity::Voltage ? design.U : design.I;
    const std::vector<double> ratios{0.85, 0.9, 0.95, 1, 1.05, 1.1, 1.15};
    const std::vector<ServiceRow> rows = BalanceServiceRows(filament, quantity, nominal, ratios);
    ASSERT_EQ(rows.size(), ratios.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const OperatingPoint& point = rows[i].point;
      ASSERT_EQ(point.refusal, ServiceRefusal::None) << ratios[i];
      const double value = quantity == HeatingQuantity::Voltage ? point.U : point.I;
      EXPECT_EQ(value, nominal * ratios[i]);
      if (i > 0) {
        EXPECT_GT(point.Temp, rows[i - 1].point.Temp);
        EXPECT_GT(point.Ier, rows[i - 1].point.Ier);
      }
    }
    EXPECT_NEAR(rows[3].point.Temp, design.Temp, 1e-6);
    EXPECT_NEAR(rows[3].point.Ier / design.Ier, 1, 1e-6);
    EXPECT_EQ(rows[3].point.lifetime, design.lifetime);
  }
  // Nothing is extrapolated beyond 1800–3200 K.
  const OperatingPoint coolest = OperateOnBalanceAt(filament, kCoolestOnBalance);
  const OperatingPoint hottest = OperateOnBalanceAt(filament, kHottestOnBalance);
  for (const HeatingQuantity quantity : {HeatingQuantity::Voltage, HeatingQuantity::Current}) {
    const auto of = [quantity](const OperatingPoint& point) {
      return quantity == HeatingQuantity::Voltage ? point.U : point.I;
    };
    EXPECT_EQ(OperateOnBalance(filament, quantity, of(coolest) * 0.999).refusal,
              ServiceRefusal::BelowBalance);
    EXPECT_EQ(OperateOnBalance(filament, quantity, of(hottest) * 1.001).refusal,
              ServiceRefusal::AboveBalance);
    EXPECT_NEAR(OperateOnBalance(filament, quantity, of(coolest) * 1.0001).Temp, kCoolestOnBalance,
                1);
    EXPECT_NEAR(OperateOnBalance(filament, quantity, of(hottest) * 0.9999).Temp, kHottestOnBalance,
                1);
    EXPECT_EQ(OperateOnBalance(filament, quantity, -1).refusal, ServiceRefusal::NoFilament);
  }
  // Thoriated tungsten stops at the 2000 K its emission was measured to.
  const BalanceDesign thoriated =
      DesignOnBalance({250, 1000, 5}, {750, 1, 1, FilamentMaterial::Thoriated});
  const std::vector<ServiceRow> rows = BalanceServiceRows(
      FilamentOf(thoriated), HeatingQuantity::Voltage, 5, std::vector<double>{0.9, 1, 1.1});
  EXPECT_EQ(rows[0].point.refusal, ServiceRefusal::None);
  EXPECT_TRUE(std::isnan(rows[0].point.lifetime));
  EXPECT_NEAR(rows[1].point.Temp, 2000, 1e-6);
  EXPECT_EQ(rows[2].point.refusal, ServiceRefusal::AboveBalance);
}

TEST(SpanProfile, RunsFromTheSupportToTheHottestPoint) {
  const BalanceDesign design = DesignOnBalance({100, 1000, 4}, {});
  const std::vector<ProfilePoint> profile =
      SpanProfile(design.shape, design.d, FilamentMaterial::Tungsten, 64);
  ASSERT_EQ(profile.size(), 64u);
  EXPECT_EQ(profile.front().x, 0);
  EXPECT_DOUBLE_EQ(profile.front().kelvin, 750);
  EXPECT_DOUBLE_EQ(profile.back().kelvin, design.Temp);
  EXPECT_NEAR(profile.back().x, design.spanLength / 2, 1e-12);
  for (std::size_t i = 1; i < profile.size(); ++i) {
    EXPECT_GT(profile[i].x, profile[i - 1].x) << i;
    EXPECT_GT(profile[i].kelvin, profile[i - 1].kelvin) << i;
    EXPECT_GT(profile[i].emission, profile[i - 1].emission) << i;
  }
  // The emission along the span, summed from the profile by the trapezium rule, is the design's.
  double emission = 0;
  for (std::size_t i = 1; i < profile.size(); ++i) {
    emission +=
        (profile[i].x - profile[i - 1].x) * (profile[i].emission + profile[i - 1].emission) / 2;
  }
  emission *= 2 * kPi * design.d / 10 * 1000;  // both halves [mA]
  EXPECT_NEAR(emission / design.Ier, 1, 0.01);
}

// ---- the book, held -----------------------------------------------------------------------

// The book's designs, three at each level, from 4 to 20 V.
struct BookCase {
  CathodeInputs inputs;
  int kelvin;
};
const BookCase kBookDesigns[] = {
    {{30, 2000, 4}, 2400},  {{10, 1000, 6.3f}, 2400},  {{100, 2000, 12.6f}, 2400},
    {{100, 1000, 4}, 2500}, {{30, 1000, 6.3f}, 2500},  {{1000, 1000, 20}, 2500},
    {{30, 100, 4}, 2600},   {{1000, 500, 6.3f}, 2600}, {{100, 100, 20}, 2600},
    {{30, 20, 4}, 2700},    {{100, 20, 6.3f}, 2700},   {{1000, 20, 4}, 2700},
};

struct Agreement {
  double worstEndVoltage = 0;  // relative, long spans
  double worstCooledLength = 0;
  double lowU = INFINITY, highU = -INFINITY;
  double lowI = INFINITY, highI = -INFINITY;
  double lowIer = INFINITY, highIer = -INFINITY;
  std::string table;
};

Agreement BookAgreement() {
  Agreement agreement;
  agreement.table =
      "| T [K] | voltage lost per end, long span | book | cooled length per end / √d, long span "
      "| book |\n|---:|---:|---:|---:|---:|\n";
  for (const TemperatureLevel& level : kTemperatureLevels) {
    // A 100 cm filament of 0.2 mm: its ends are those of any long span, whatever d.
    const BalanceFilament filament{0.2, 100, {}};
    const OperatingPoint point = OperateOnBalanceAt(filament, level.Temp);
    const double d = 0.02;
    const double area = kPi * d * d / 4;
    const double endVoltage = (100 * point.I * Resistivity(level.Temp) / area - point.U) / 2;
    const double bookEndVoltage = (0.00028 * level.Temp - 0.17) / 2;
    const double cooled = point.Lc / std::sqrt(d);
    const double bookCooled = 2.72 / level.C;
    agreement.worstEndVoltage =
        std::max(agreement.worstEndVoltage, Relative(endVoltage, bookEndVoltage));
    agreement.worstCooledLength =
        std::max(agreement.worstCooledLength, Relative(cooled, bookCooled));
    agreement.table += "| " + std::to_string(level.Temp) + " | " + Figure("%.4f V", endVoltage) +
                       " (" + Figure("%+.1f %%", 100 * (endVoltage / bookEndVoltage - 1)) + ") | " +
                       Figure("%.4f V", bookEndVoltage) + " | " + Figure("%.3f cm^½", cooled) +
                       " (" + Figure("%+.1f %%", 100 * (cooled / bookCooled - 1)) + ") | " +
                       Figure("%.3f cm^½", bookCooled) + " |\n";
  }
  agreement.table +=
      "\n| Ie [mA] | T [h] | U [V] | level | d [mm] | Lk [cm] | U on the balance | I | Ier |\n"
      "|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n";
  for (const BookCase& c : kBookDesigns) {
    const CathodeResults book = CalculateCathode(c.inputs);
    EXPECT_EQ(book.Temp, c.kelvin) << c.inputs.Ie << " " << c.inputs.T << " " << c.inputs.U;
    const OperatingPoint point = OperateOnBalanceAt({book.d, book.Lk, {}}, book.Temp);
    const double u = point.U / c.inputs.U - 1;
    const double i = point.I / book.I - 1;
    const double ier = point.Ier / book.Ier - 1;
    agreement.lowU = std::min(agreement.lowU, u);
    agreement.highU = std::max(agreement.highU, u);
    agreement.lowI = std::min(agreement.lowI, i);
    agreement.highI = std::max(agreement.highI, i);
    agreement.lowIer = std::min(agreement.lowIer, ier);
    agreement.highIer = std::max(agreement.highIer, ier);
    agreement.table += "| " + Figure("%g", c.inputs.Ie) + " | " + Figure("%g", c.inputs.T) + " | " +
                       Figure("%g", c.inputs.U) + " | " + std::to_string(book.Temp) + " K | " +
                       Figure("%.4f", book.d) + " | " + Figure("%.3f", book.Lk) + " | " +
                       Figure("%+.2f %%", 100 * u) + " | " + Figure("%+.2f %%", 100 * i) + " | " +
                       Figure("%+.2f %%", 100 * ier) + " |\n";
  }
  agreement.table += "\nOver these designs the balance takes the book's U within " +
                     Figure("%+.1f", 100 * agreement.lowU) + " to " +
                     Figure("%+.1f %%", 100 * agreement.highU) + ", draws its I within " +
                     Figure("%+.1f", 100 * agreement.lowI) + " to " +
                     Figure("%+.1f %%", 100 * agreement.highI) + " and gives its Ier within " +
                     Figure("%+.1f", 100 * agreement.lowIer) + " to " +
                     Figure("%+.1f %%", 100 * agreement.highIer) + ".\n";
  return agreement;
}

TEST(BalanceBook, ReproducesTheLevelTableFrom2400To2700K) {
  const Agreement agreement = BookAgreement();
  EXPECT_LT(agreement.worstEndVoltage, 0.05);
  EXPECT_LT(agreement.worstCooledLength, 0.05);
  EXPECT_LT(std::max(-agreement.lowU, agreement.highU), 0.015);
  EXPECT_LT(std::max(-agreement.lowI, agreement.highI), 0.005);
  EXPECT_LT(std::max(-agreement.lowIer, agreement.highIer), 0.10);
  std::printf("%s", agreement.table.c_str());
}

TEST(BalanceBook, ItsOwnDesignAt2500K) {
  // The book's 100 mA / 1000 h / 4 V: d = 0.2604 mm and Lk = 5.091 cm at 2500 K, where it says
  // 4 V, 6.41 A and 70.5 mA; the balance needs 3.98 V and draws 6.39 A for 71.2 mA.
  const CathodeResults book = CalculateCathode({100, 1000, 4});
  const OperatingPoint point = OperateOnBalanceAt({book.d, book.Lk, {}}, 2500);
  EXPECT_NEAR(point.U, 3.98, 0.005);
  EXPECT_NEAR(point.I, 6.39, 0.005);
  EXPECT_NEAR(point.Ier, 71.2, 0.05);
  EXPECT_NEAR(point.U / 4, 1, 0.01);
  EXPECT_NEAR(point.I / book.I, 1, 0.01);
  EXPECT_NEAR(point.Ier / book.Ier, 1, 0.0101);
}

TEST(ModelPage, ShowsTheBalancesAgreementThisTestComputes) {
  const std::string page = ReadModelPage();
  EXPECT_EQ(PageBlock(page, "balance agreement", "tests/calculation/heat_balance_test.cpp"),
            BookAgreement().table)
      << "the page should show, between its balance agreement markers:\n"
      << BookAgreement().table;
}

}  // namespace
}  // namespace dravelin
