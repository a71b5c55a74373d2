// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculation/solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace dravelin {
namespace {

float Next(float x, int steps) {
  return std::bit_cast<float>(std::bit_cast<std::uint32_t>(x) + static_cast<std::uint32_t>(steps));
}

CathodeResults DesignAt(float assumed, const CathodeInputs& required,
                        TemperatureModel model = TemperatureModel::Levels) {
  return CalculateCathode({assumed, required.T, required.U}, model);
}

double Miss(float assumed, const CathodeInputs& required,
            TemperatureModel model = TemperatureModel::Levels) {
  return std::abs(static_cast<double>(DesignAt(assumed, required, model).Ier) - required.Ie);
}

bool Usable(const CathodeResults& results) {
  return !results.levelExhausted && !results.outOfRange;
}

// Every solution is the design the model gives for its assumed emission, and no single near
// it at the same level (or, at any temperature, the same kelvin) comes closer to the required
// emission.
void ExpectNearestDesigns(const CathodeInputs& required, const std::vector<Solution>& solutions,
                          TemperatureModel model = TemperatureModel::Levels) {
  for (const Solution& solution : solutions) {
    const CathodeResults design = DesignAt(solution.assumedIe, required, model);
    EXPECT_TRUE(Usable(design));
    EXPECT_EQ(design.Ier, solution.results.Ier);
    EXPECT_EQ(design.level, solution.results.level);
    EXPECT_EQ(design.Temp, solution.results.Temp);
    EXPECT_EQ(design.d, solution.results.d);
    EXPECT_EQ(design.P, solution.results.P);
    EXPECT_EQ(solution.deviation, (static_cast<double>(design.Ier) - required.Ie) / required.Ie);
    const double miss = Miss(solution.assumedIe, required, model);
    for (int step = -300; step <= 300; ++step) {
      const float neighbour = Next(solution.assumedIe, step);
      const CathodeResults other = DesignAt(neighbour, required, model);
      if (Usable(other) && other.Temp == design.Temp) {
        EXPECT_GE(Miss(neighbour, required, model), miss) << "a nearer design at " << neighbour;
      }
    }
  }
}

TEST(SolveForEmission, CrossingInsideALevelToTheLastDigit) {
  const CathodeInputs required{100, 1000, 4};
  const std::vector<Solution> solutions = SolveForEmission(required);
  ASSERT_EQ(solutions.size(), 1u);
  EXPECT_LT(std::abs(solutions[0].deviation), 1e-6);
  ExpectNearestDesigns(required, solutions);
}

// Ier jumps over 185 mA where the kept level changes from 2500 K to 2600 K: the answer is the
// nearer of the designs on the two sides, a few singles at most from the change.
TEST(SolveForEmission, CrossingAtALevelChange) {
  const CathodeInputs required{185, 1000, 4};
  const std::vector<Solution> solutions = SolveForEmission(required);
  ASSERT_EQ(solutions.size(), 1u);
  const Solution& solution = solutions[0];
  const int towardsTheChange = solution.results.level == 3 ? 1 : -1;
  std::optional<float> across;
  for (int step = 1; step <= 64 && !across; ++step) {
    const float other = Next(solution.assumedIe, towardsTheChange * step);
    if (DesignAt(other, required).level != solution.results.level) {
      across = other;
    }
  }
  ASSERT_TRUE(across.has_value());
  const CathodeResults other = DesignAt(*across, required);
  EXPECT_NE(other.Ier < required.Ie, solution.results.Ier < required.Ie);
  EXPECT_LE(Miss(solution.assumedIe, required), Miss(*across, required));
  EXPECT_GT(std::abs(solution.deviation), 1e-3);  // the levels allow no nearer design
  ExpectNearestDesigns(required, solutions);
}

TEST(SolveForEmission, EveryLevelThatGivesItHottestFirst) {
  const CathodeInputs required{2900, 1000, 4};
  const std::vector<Solution> solutions = SolveForEmission(required);
  ASSERT_EQ(solutions.size(), 2u);
  EXPECT_LT(solutions[0].results.level, solutions[1].results.level);
  for (const Solution& solution : solutions) {
    EXPECT_LT(std::abs(solution.deviation), 1e-6);
  }
  ExpectNearestDesigns(required, solutions);
}

TEST(SolveForEmission, NothingWhereNoAssumedEmissionGivesIt) {
  // Cooled ends longer than the filament at every level: Ier is negative whatever is assumed.
  EXPECT_TRUE(SolveForEmission({100, 1000, 1}).empty());
  EXPECT_TRUE(SolveForEmission({100, 1000, 0.5f}).empty());
  // 20 000 h at 4 V needs a filament whose emission is well above 20 mA.
  EXPECT_TRUE(SolveForEmission({20, 20000, 4}).empty());
}

// An independent count: walk the assumed emission over all singles in coarse steps and note
// where Ier rises through the required value; each such place must hold one solution.
TEST(SolveForEmission, FindsEveryRiseSeenOnACoarseWalk) {
  constexpr std::uint32_t kStep = 1 << 13;
  for (const float Ie : {0.05f, 2.0f, 60.0f, 185.0f, 2900.0f, 12000.0f}) {
    for (const float U : {1.5f, 2.0f, 4.0f, 12.6f}) {
      const CathodeInputs required{Ie, 1000, U};
      const std::vector<Solution> solutions = SolveForEmission(required);
      std::size_t rises = 0;
      std::optional<std::pair<float, bool>> previous;  // assumed emission, Ier >= Ie
      for (std::uint32_t bits = 1; bits < std::bit_cast<std::uint32_t>(1e7f); bits += kStep) {
        const float assumed = std::bit_cast<float>(bits);
        const CathodeResults design = DesignAt(assumed, required);
        if (!Usable(design)) {
          previous.reset();
          continue;
        }
        const bool above = design.Ier >= Ie;
        if (previous && !previous->second && above) {
          ++rises;
          // The solution is the best single near the crossing, a few singles either way.
          const auto inside = [&](const Solution& s) {
            return s.assumedIe >= Next(previous->first, -64) && s.assumedIe <= Next(assumed, 64);
          };
          EXPECT_TRUE(std::ranges::any_of(solutions, inside))
              << "Ie " << Ie << " U " << U << " near " << assumed;
        }
        previous = {assumed, above};
      }
      EXPECT_EQ(solutions.size(), rises) << "Ie " << Ie << " U " << U;
    }
  }
}

// Matched to the same real emission of 100 mA, the levels keep 2500 K and take about 36.4 W; at
// any temperature the design runs hotter on about 22.1 W.
TEST(SolveForEmissionBothModels, WorkedExampleMatchedOnEach) {
  const CathodeInputs required{100, 1000, 4};
  struct Expected {
    TemperatureModel model;
    int Temp;
    float P;
  };
  for (const Expected expected : {Expected{TemperatureModel::Levels, 2500, 36.4f},
                                  Expected{TemperatureModel::Any, 2575, 22.1f}}) {
    const std::vector<Solution> solutions = SolveForEmission(required, expected.model);
    ASSERT_EQ(solutions.size(), 1u);
    const Solution& solution = solutions[0];
    EXPECT_LT(std::abs(solution.deviation), 1e-4);
    EXPECT_EQ(solution.results.Temp, expected.Temp);
    EXPECT_NEAR(solution.results.P, expected.P, 0.05f);
    EXPECT_FALSE(solution.results.levelExhausted);
    ExpectNearestDesigns(required, solutions, expected.model);
  }
}

struct KelvinChange {
  float before = 0;  // the last assumed emission kept at the cooler kelvin
  float after = 0;   // the first kept at the hotter one
};

// The next place above `from` where the kept kelvin changes. The kept kelvin never falls as the
// assumed emission rises, and a tenth more emission always lasts a kelvin hotter.
KelvinChange NextKelvinChange(float from, const CathodeInputs& design) {
  const int kelvin = DesignAt(from, design, TemperatureModel::Any).Temp;
  std::uint32_t cool = std::bit_cast<std::uint32_t>(from);
  std::uint32_t hot = std::bit_cast<std::uint32_t>(from * 1.1f);
  EXPECT_GT(DesignAt(std::bit_cast<float>(hot), design, TemperatureModel::Any).Temp, kelvin);
  while (hot - cool > 1) {
    const std::uint32_t middle = cool + (hot - cool) / 2;
    const float x = std::bit_cast<float>(middle);
    (DesignAt(x, design, TemperatureModel::Any).Temp == kelvin ? cool : hot) = middle;
  }
  return {std::bit_cast<float>(cool), std::bit_cast<float>(hot)};
}

// At 4 V Ier steps up by about 0.1% where the kept kelvin rises: a required value inside that
// step has no exact design, and the nearer side is the answer.
TEST(SolveForEmissionAnyTemperature, StepOverTheRequiredValueTakesTheNearerSide) {
  const CathodeInputs design{100, 1000, 4};
  const KelvinChange change = NextKelvinChange(50, design);
  const CathodeResults cool = DesignAt(change.before, design, TemperatureModel::Any);
  const CathodeResults hot = DesignAt(change.after, design, TemperatureModel::Any);
  ASSERT_EQ(hot.Temp, cool.Temp + 1);
  ASSERT_GT(hot.Ier, cool.Ier);
  for (const double share : {0.3, 0.7}) {
    const float Ie = static_cast<float>(cool.Ier + share * (hot.Ier - cool.Ier));
    const std::vector<Solution> solutions =
        SolveForEmission({Ie, design.T, design.U}, TemperatureModel::Any);
    ASSERT_EQ(solutions.size(), 1u) << share;
    EXPECT_EQ(solutions[0].assumedIe, share < 0.5 ? change.before : change.after);
    EXPECT_GT(std::abs(solutions[0].deviation), 1e-4);
    EXPECT_LT(std::abs(solutions[0].deviation), 2e-3);
  }
}

// At 2 V Ier steps down where the kept kelvin rises, so a required value inside the step is met
// twice, at the top of the cooler kelvin and at the bottom of the hotter one: the hotter wins.
TEST(SolveForEmissionAnyTemperature, TwoExactDesignsTheHotterWins) {
  const CathodeInputs design{100, 1000, 2};
  const KelvinChange change = NextKelvinChange(100, design);
  const CathodeResults cool = DesignAt(change.before, design, TemperatureModel::Any);
  const CathodeResults hot = DesignAt(change.after, design, TemperatureModel::Any);
  ASSERT_LT(hot.Ier, cool.Ier);
  const CathodeInputs required{static_cast<float>((cool.Ier + hot.Ier) / 2), design.T, design.U};
  const std::vector<Solution> solutions = SolveForEmission(required, TemperatureModel::Any);
  ASSERT_EQ(solutions.size(), 1u);
  EXPECT_EQ(solutions[0].results.Temp, hot.Temp);
  EXPECT_LT(std::abs(solutions[0].deviation), 1e-6);
  ExpectNearestDesigns(required, solutions, TemperatureModel::Any);
}

// Asked for the Ier of the design at a kelvin's lowest assumed emission, the solver has an exact
// design at that kelvin; where Ier steps down as the kelvin rises, the top of the cooler kelvin
// can give the same Ier, but the hotter kelvin wins. Each of many boundaries, on voltages where
// Ier steps up and where it steps down.
TEST(SolveForEmissionAnyTemperature, HottestExactDesignAtEveryKelvinBoundary) {
  int stepsDown = 0;
  for (const CathodeInputs design :
       {CathodeInputs{100, 1000, 2}, CathodeInputs{100, 1000, 4}, CathodeInputs{20, 3000, 2.5f},
        CathodeInputs{500, 1761.3405f, 29.117338f}, CathodeInputs{40, 500, 12.6f}}) {
    float from = design.Ie * 0.5f;
    for (int boundary = 0; boundary < 12; ++boundary) {
      const KelvinChange change = NextKelvinChange(from, design);
      from = change.after;
      const CathodeResults cool = DesignAt(change.before, design, TemperatureModel::Any);
      const CathodeResults hot = DesignAt(change.after, design, TemperatureModel::Any);
      if (!Usable(hot) || !(hot.Ls > 0) || hot.Temp == 2700) {
        continue;
      }
      stepsDown += hot.Ier < cool.Ier;
      const CathodeInputs required{hot.Ier, design.T, design.U};
      const std::vector<Solution> solutions = SolveForEmission(required, TemperatureModel::Any);
      ASSERT_EQ(solutions.size(), 1u);
      EXPECT_EQ(solutions[0].results.Temp, hot.Temp)
          << "U " << design.U << " at " << change.after << (hot.Ier < cool.Ier ? " (down)" : "");
      EXPECT_EQ(solutions[0].deviation, 0);
    }
  }
  EXPECT_GT(stepsDown, 10);  // the cases where the cooler kelvin also gives the required Ier
}

TEST(SolveForEmissionAnyTemperature, ClosestDesignOrNothing) {
  // Ier is negative at every kelvin: no usable design.
  EXPECT_TRUE(SolveForEmission({100, 1000, 1}, TemperatureModel::Any).empty());
  // 20 000 h at 4 V gives more than 20 mA at least: the smallest filament that lasts, kept at
  // 2400 K, is the closest design, and its deviation says by how much it misses.
  const std::vector<Solution> solutions = SolveForEmission({20, 20000, 4}, TemperatureModel::Any);
  ASSERT_EQ(solutions.size(), 1u);
  const Solution& closest = solutions[0];
  EXPECT_EQ(closest.results.Temp, 2400);
  EXPECT_FALSE(closest.results.levelExhausted);
  EXPECT_GT(closest.deviation, 1.0);
  EXPECT_TRUE(
      DesignAt(Next(closest.assumedIe, -1), {20, 20000, 4}, TemperatureModel::Any).levelExhausted);
}

// Required values across ordinary designs: each is met to the last digit, by the design the
// model gives for the assumed emission, and no hotter kelvin meets it.
TEST(SolveForEmissionAnyTemperature, OrdinaryDesignsMetExactly) {
  for (const CathodeInputs required :
       {CathodeInputs{10, 100, 2}, CathodeInputs{50, 5000, 6.3f}, CathodeInputs{185, 1000, 4},
        CathodeInputs{500, 2000, 10}, CathodeInputs{1000, 20000, 12}}) {
    const std::vector<Solution> solutions = SolveForEmission(required, TemperatureModel::Any);
    ASSERT_EQ(solutions.size(), 1u) << required.Ie;
    EXPECT_LT(std::abs(solutions[0].deviation), 1e-6) << required.Ie;
    ExpectNearestDesigns(required, solutions, TemperatureModel::Any);
    // From the next hotter kelvin on, Ier stays above the required value.
    if (solutions[0].results.Temp < 2700) {
      const KelvinChange change = NextKelvinChange(solutions[0].assumedIe, required);
      EXPECT_GT(DesignAt(change.after, required, TemperatureModel::Any).Ier, required.Ie);
    }
  }
}

}  // namespace
}  // namespace dravelin
