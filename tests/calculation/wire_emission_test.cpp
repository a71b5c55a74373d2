// SPDX-License-Identifier: GPL-3.0-or-later
// A stock wire run for a required emission: the heating voltage found, put back through the
// forward calculation on the wire, gives the emission asked for; the temperature is the hottest
// that lasts; a wire too thin for every temperature is told apart.

#include "calculation/wire_emission.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace dravelin {
namespace {

constexpr TemperatureModel kModels[] = {TemperatureModel::Levels, TemperatureModel::Any};

struct WireCase {
  double dw;   // [mm]
  double Ier;  // [mA]
  float T;     // [h]
};

// Thin and thick wires, small and large emissions, lifetimes at and between the levels.
constexpr WireCase kWireCases[] = {
    {0.2, 100, 1000}, {0.2, 10, 1000}, {0.05, 5, 500},   {0.5, 2000, 3000},  {0.2, 100, 10000},
    {1.0, 500, 100},  {0.03, 1, 40},   {0.2, 1e4, 1000}, {0.12, 37.5, 4321}, {2.0, 5e4, 1e5},
};

std::string Describe(const WireCase& c, TemperatureModel model) {
  return std::to_string(c.dw) + " mm, " + std::to_string(c.Ier) + " mA, " + std::to_string(c.T) +
         " h, " + (model == TemperatureModel::Any ? "any" : "levels");
}

TEST(WireForEmission, TheVoltageFoundGivesTheEmissionBackOnTheWire) {
  for (const auto model : kModels) {
    for (const WireCase& c : kWireCases) {
      SCOPED_TRACE(Describe(c, model));
      const WireForEmission found = HeatingVoltageForEmission(c.dw, c.Ier, c.T, model);
      ASSERT_TRUE(found.temperature.lasting);
      ASSERT_GT(found.U, 0);
      // The forward calculation: the wire cut for that voltage at that temperature.
      const WireAtTemperature cut = CutWireFor(c.dw, found.U, found.temperature.kelvin);
      ASSERT_EQ(cut.point.refusal, ServiceRefusal::None);
      EXPECT_NEAR(cut.point.Ier, c.Ier, 1e-12 * c.Ier);
      EXPECT_NEAR(cut.filament.Lk, found.Lk, 1e-12 * found.Lk);
      // And the design on the wire at that voltage runs at the same temperature.
      const WireDesign design = DesignOnWire(c.dw, {static_cast<float>(c.Ier), c.T, 1}, model);
      EXPECT_EQ(static_cast<int>(std::lround(design.point.Temp)), found.temperature.kelvin);
    }
  }
}

TEST(WireForEmission, MoreEmissionTakesMoreVoltageOnTheSameWire) {
  for (const auto model : kModels) {
    double previous = 0;
    for (const double Ier : {1.0, 10.0, 100.0, 1000.0}) {
      const double U = HeatingVoltageForEmission(0.2, Ier, 1000, model).U;
      EXPECT_GT(U, previous) << Ier;
      previous = U;
    }
    // Even a vanishing emission needs the voltage the cooled ends take: some 1.6 V at 2700 K,
    // as the model's limits say.
    const WireForEmission least = HeatingVoltageForEmission(0.2, 1e-9, 100, model);
    ASSERT_EQ(least.temperature.kelvin, 2700);
    EXPECT_NEAR(least.U, 1.6, 0.05);
  }
}

TEST(WireTemperature, IsTheHottestAllowedThatLasts) {
  for (const auto model : kModels) {
    for (const WireCase& c : kWireCases) {
      SCOPED_TRACE(Describe(c, model));
      const WireTemperature t = TemperatureOnWire(c.dw, c.T, model);
      ASSERT_TRUE(t.lasting);
      const double d = c.dw / 10;
      EXPECT_EQ(t.lifetime, std::nearbyint(d * ConstantsAt(t.kelvin).Kt));
      EXPECT_GE(t.lifetime, c.T);
      if (t.kelvin == 2700) {
        continue;
      }
      // The next hotter temperature the model allows falls short.
      const int hotter = model == TemperatureModel::Any ? t.kelvin + 1 : t.kelvin + 100;
      EXPECT_LT(std::nearbyint(d * ConstantsAt(hotter).Kt), c.T) << hotter;
    }
  }
}

TEST(WireTemperature, AWireTooThinForEveryTemperatureGivesItsLifetimeAtTheCoolest) {
  for (const auto model : kModels) {
    const WireTemperature t = TemperatureOnWire(0.001, 1e5f, model);
    EXPECT_FALSE(t.lasting);
    EXPECT_EQ(t.kelvin, 2400);
    EXPECT_EQ(t.lifetime, std::nearbyint(0.0001 * 600000));  // 60 h
    const WireForEmission found = HeatingVoltageForEmission(0.001, 1, 1e5f, model);
    EXPECT_FALSE(found.temperature.lasting);
    EXPECT_EQ(found.U, 0);
  }
  // A lifetime equal to the one required is enough.
  const WireTemperature exactly = TemperatureOnWire(0.001, 60, TemperatureModel::Levels);
  EXPECT_TRUE(exactly.lasting);
  EXPECT_EQ(exactly.kelvin, 2400);
}

}  // namespace
}  // namespace dravelin
