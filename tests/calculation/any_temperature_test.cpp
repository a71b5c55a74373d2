// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculation/any_temperature.h"
#include "calculation/temperature_model.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

namespace dravelin {
namespace {

struct AnyCase {
  CathodeInputs inputs;
  int Temp;
  std::int32_t Tteor;
  float P;    // [W], to the digits given
  float Ier;  // [mA], to the digits given
  bool levelExhausted;
};

void PrintTo(const AnyCase& c, std::ostream* out) {
  *out << "Ie=" << c.inputs.Ie << " T=" << c.inputs.T << " U=" << c.inputs.U;
}

class AnyTemperatureTest : public testing::TestWithParam<AnyCase> {};

// The kept kelvin lasts and the next one up does not; the design is the one at that kelvin.
TEST_P(AnyTemperatureTest, KeepsTheHottestKelvinThatLasts) {
  const AnyCase& expected = GetParam();
  const CathodeResults r = CalculateCathodeAtAnyTemperature(expected.inputs);
  EXPECT_EQ(r.Temp, expected.Temp);
  EXPECT_EQ(r.Tteor, expected.Tteor);
  EXPECT_NEAR(r.P, expected.P, 0.005f);
  EXPECT_NEAR(r.Ier, expected.Ier, 0.005f);
  EXPECT_EQ(r.levelExhausted, expected.levelExhausted);
  EXPECT_FALSE(r.outOfRange);
  EXPECT_EQ(r.level, LevelAt(r.Temp));
  const CathodeResults same = CalculateCathodeAt(expected.inputs, r.Temp);
  EXPECT_EQ(same.Ier, r.Ier);
  EXPECT_EQ(same.P, r.P);
  if (!r.levelExhausted && r.Temp < kHottestTemperature) {
    EXPECT_TRUE(CalculateCathodeAt(expected.inputs, r.Temp + 1).levelExhausted);
  }
  EXPECT_EQ(CalculateCathode(expected.inputs, TemperatureModel::Any).Ier, r.Ier);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Designs, AnyTemperatureTest, testing::Values(
    //        Ie   T      U    Temp  Tteor  P       Ier      exhausted
    // The worked example: 2565 K instead of the book's 2500 K, on 31% less heating power.
    AnyCase{{100, 1000,  4},  2565, 1011,  17.78f,  75.44f,  false},
    AnyCase{{500, 2000,  10}, 2552, 2033,  95.50f,  502.72f, false},
    // The hottest level already lasts: nothing above it.
    AnyCase{{100, 50,    4},  2700, 89,    7.692f,  75.41f,  false},
    // Even 2400 K falls short: kept all the same and flagged, as on the fourth level.
    AnyCase{{20,  20000, 4},  2400, 8744,  10.0f,   13.34f,  true}));
// clang-format on

TEST(AnyTemperature, BookTemperatureReachedExactlyGivesTheLevelsDesign) {
  // 3387 h is what 100 mA at 4 V lasts at 2500 K: the hottest kelvin that lasts is 2500 K, and
  // its design is the level's, computed in double instead of singles.
  for (const CathodeInputs inputs :
       {CathodeInputs{100, 3387, 4}, CathodeInputs{100, 540, 4}, CathodeInputs{20, 8744, 4}}) {
    const CathodeResults levels = CalculateCathode(inputs);
    const CathodeResults any = CalculateCathodeAtAnyTemperature(inputs);
    EXPECT_EQ(any.Temp, levels.Temp) << inputs.T;
    EXPECT_EQ(any.level, levels.level);
    EXPECT_EQ(any.Tteor, levels.Tteor);
    EXPECT_EQ(any.levelExhausted, levels.levelExhausted);
    const auto ulps = [](float a, float b) {
      return std::abs(std::bit_cast<std::int32_t>(a) - std::bit_cast<std::int32_t>(b));
    };
    for (const auto& [a, b] : {std::pair{any.I, levels.I}, std::pair{any.P, levels.P},
                               std::pair{any.d, levels.d}, std::pair{any.Lk, levels.Lk},
                               std::pair{any.Ls, levels.Ls}, std::pair{any.Ier, levels.Ier}}) {
      EXPECT_LE(ulps(a, b), 4) << a << " against the level's " << b;
    }
  }
}

TEST(AnyTemperature, ExtremeEntriesRefusedAsOnTheLevels) {
  for (const CathodeInputs inputs :
       {CathodeInputs{1e38f, 1, 0.001f}, CathodeInputs{1e20f, 1, 1}, CathodeInputs{1e6f, 1, 1},
        CathodeInputs{1e-45f, 1, 1}, CathodeInputs{100, 3e38f, 4}}) {
    EXPECT_EQ(CalculateCathodeAtAnyTemperature(inputs).outOfRange,
              CalculateCathode(inputs).outOfRange)
        << inputs.Ie << " " << inputs.T << " " << inputs.U;
  }
  EXPECT_TRUE(CalculateCathodeAtAnyTemperature({1e20f, 1, 1}).outOfRange);
}

// The bisection against a plain walk down all 301 kelvins.
TEST(AnyTemperature, BisectionFindsWhatAWalkFinds) {
  for (const float Ie : {0.01f, 1.0f, 10.0f, 100.0f, 1000.0f, 20000.0f}) {
    for (const float T : {1.0f, 50.0f, 100.0f, 1000.0f, 3000.0f, 20000.0f, 1e6f}) {
      for (const float U : {0.5f, 2.0f, 6.3f, 12.0f}) {
        const CathodeInputs inputs{Ie, T, U};
        int walked = kCoolestTemperature;
        for (int kelvin = kHottestTemperature; kelvin >= kCoolestTemperature; --kelvin) {
          if (!CalculateCathodeAt(inputs, kelvin).levelExhausted) {
            walked = kelvin;
            break;
          }
        }
        EXPECT_EQ(CalculateCathodeAtAnyTemperature(inputs).Temp, walked)
            << Ie << " " << T << " " << U;
      }
    }
  }
}

}  // namespace
}  // namespace dravelin
