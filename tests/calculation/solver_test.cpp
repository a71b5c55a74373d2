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

CathodeResults DesignAt(float assumed, const CathodeInputs& required) {
  return CalculateCathode({assumed, required.T, required.U});
}

double Miss(float assumed, const CathodeInputs& required) {
  return std::abs(static_cast<double>(DesignAt(assumed, required).Ier) - required.Ie);
}

bool Usable(const CathodeResults& results) {
  return !results.levelExhausted && !results.outOfRange;
}

// Every solution is the design the window gives for its assumed emission, and no single near
// it at the same level comes closer to the required emission.
void ExpectNearestDesigns(const CathodeInputs& required, const std::vector<Solution>& solutions) {
  for (const Solution& solution : solutions) {
    const CathodeResults design = DesignAt(solution.assumedIe, required);
    EXPECT_TRUE(Usable(design));
    EXPECT_EQ(design.Ier, solution.results.Ier);
    EXPECT_EQ(design.level, solution.results.level);
    EXPECT_EQ(design.d, solution.results.d);
    EXPECT_EQ(solution.deviation, (static_cast<double>(design.Ier) - required.Ie) / required.Ie);
    const double miss = Miss(solution.assumedIe, required);
    for (int step = -300; step <= 300; ++step) {
      const float neighbour = Next(solution.assumedIe, step);
      const CathodeResults other = DesignAt(neighbour, required);
      if (Usable(other) && other.level == design.level) {
        EXPECT_GE(Miss(neighbour, required), miss) << "a nearer design at " << neighbour;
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

}  // namespace
}  // namespace dravelin
