// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculation/cathode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace dravelin {
namespace {

// Singles compared at the seven significant digits in which designers read them.
std::string Seven(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
  return text;
}

struct DesignCase {
  CathodeInputs inputs;
  int level;
  std::int32_t Tteor;
  std::int16_t Temp;
  const char* I;
  const char* d;
  const char* Lk;
  const char* Ls;
  const char* Ier;
  bool levelExhausted;
};

void PrintTo(const DesignCase& c, std::ostream* out) {
  *out << "Ie=" << c.inputs.Ie << " T=" << c.inputs.T << " U=" << c.inputs.U;
}

class DesignTest : public testing::TestWithParam<DesignCase> {};

TEST_P(DesignTest, GivesTheLevelAndEveryFigure) {
  const DesignCase& expected = GetParam();
  const CathodeResults r = CalculateCathode(expected.inputs);
  EXPECT_EQ(r.level, expected.level);
  EXPECT_EQ(r.Tteor, expected.Tteor);
  EXPECT_EQ(r.Temp, expected.Temp);
  EXPECT_EQ(Seven(r.I), expected.I);
  EXPECT_EQ(Seven(r.d), expected.d);
  EXPECT_EQ(Seven(r.Lk), expected.Lk);
  EXPECT_EQ(Seven(r.Ls), expected.Ls);
  EXPECT_EQ(Seven(r.Ier), expected.Ier);
  EXPECT_EQ(r.levelExhausted, expected.levelExhausted);
  EXPECT_FALSE(r.outOfRange);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Designs, DesignTest, testing::Values(
    //          Ie         T       U  level Tteor Temp  I            d            Lk          Ls            Ier          exhausted
    // A lifetime equal to the required one is enough; a little more is not.
    DesignCase{{100,       89,     4}, 1,   89,   2700, "1.923077",  "0.1068635", "2.638157", "1.377263",   "75.41361",  false},
    DesignCase{{100,       89.5f,  4}, 2,   540,  2600, "3.676471",  "0.1719163", "3.709687", "2.019461",   "78.09353",  false},
    DesignCase{{100,       100,    4}, 2,   540,  2600, "3.676471",  "0.1719163", "3.709687", "2.019461",   "78.09353",  false},
    DesignCase{{100,       1000,   4}, 3,   3387, 2500, "6.410256",  "0.2604388", "5.090924", "2.890639",   "70.47991",  false},
    // Low voltage: the cooled ends are longer than the filament, returned as they are.
    DesignCase{{100,       1000,   1}, 2,   1361, 2600, "14.70588",  "0.433162",  "2.012784", "-0.6701605", "-65.29677", false},
    DesignCase{{100,       100,    1}, 1,   225,  2700, "7.692307",  "0.2692543", "1.448226", "-0.5532267", "-76.32543", false},
    // Even 2400 K falls short: level 4's values, with its own temperature in the length.
    DesignCase{{20,        20000,  4}, 4,   8744, 2400, "2.5",       "0.1457283", "4.262528", "2.511313",   "13.33682",  true},
    // d = 0.0078125 cm exactly: the product 4687.5 rounds to the even 4688.
    DesignCase{{7.849798f, 4688,   4}, 4,   4688, 2400, "0.9812248", "0.078125",  "3.120975", "1.838755",   "5.235056",  false},
    // Lifetimes beyond a 16-bit integer are held whole.
    DesignCase{{200,       20000,  4}, 4,  40578, 2400, "25",        "0.6763071", "9.182634", "5.410045",   "133.3375",  false},
    DesignCase{{100,       6000,   2}, 4,  40578, 2400, "25",        "0.6763071", "5.103276", "1.330686",   "32.79647",  false},
    DesignCase{{5000,      10000,  5}, 3,  39605, 2500, "256.4102",  "3.045362",  "21.25153", "13.72758",   "3913.801",  false}));
// clang-format on

TEST(LevelSearch, TriesEachLevelFromScratch) {
  // 31, 185, 1158, 8744 hours at 2700, 2600, 2500 and 2400 K.
  const CathodeInputs inputs{20, 20000, 4};
  const double expected[] = {31, 185, 1158, 8744};
  for (std::size_t i = 0; i < kTemperatureLevels.size(); ++i) {
    const LevelTrial trial = TryLevel(kTemperatureLevels[i], inputs);
    EXPECT_EQ(trial.lifetime, expected[i]) << "level " << i + 1;
    EXPECT_FALSE(trial.reachesLifetime);
  }
  EXPECT_EQ(kTemperatureLevels[3].Temp, 2400);
}

TEST(LevelSearch, TieOfTheLifetimeProductRoundsToEven) {
  const LevelTrial trial = TryLevel(kTemperatureLevels[3], {7.849798f, 4688, 4});
  EXPECT_EQ(trial.d, 0.0078125f);
  EXPECT_EQ(static_cast<double>(trial.d) * kTemperatureLevels[3].Kt, 4687.5);
  EXPECT_EQ(trial.lifetime, 4688);
  EXPECT_TRUE(trial.reachesLifetime);
}

TEST(Extremes, HeatingPowerRoundingToZeroExhaustsEveryLevel) {
  const CathodeResults r = CalculateCathode({1e-45f, 1, 1});
  EXPECT_TRUE(r.levelExhausted);
  EXPECT_FALSE(r.outOfRange);
  EXPECT_EQ(r.Tteor, 0);
  EXPECT_EQ(r.Temp, 2400);
  for (float value : {r.I, r.d, r.Lk, r.Ls, r.Ier}) {
    EXPECT_EQ(value, 0.0f);
  }
}

TEST(Extremes, ResultsBeyondTheirTypesAreFlagged) {
  // A heating current beyond the single range at level 1.
  EXPECT_TRUE(CalculateCathode({1e38f, 1, 0.001f}).outOfRange);
  // A finite design whose lifetime does not fit a 32-bit integer.
  const CathodeResults huge = CalculateCathode({1e20f, 1, 1});
  EXPECT_TRUE(std::isfinite(huge.I));
  EXPECT_TRUE(huge.outOfRange);
  EXPECT_FALSE(CalculateCathode({1e6f, 1, 1}).outOfRange);
}

}  // namespace
}  // namespace dravelin
