// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculation/cathode.h"

#include <gtest/gtest.h>

#include <vector>

namespace dravelin {
namespace {

// Checks the record of levels that WalkLevels() tries, from the hottest down, against known
// lifetimes and against CalculateCathode(). The first two tests cover a walk that exhausts the
// levels and one that stops early; the third compares both functions over a grid of inputs.
// Lifetimes() reduces a walk to its hours in the order tried, so a whole walk compares with one
// list.
std::vector<double> Lifetimes(const LevelWalk& walk) {
  std::vector<double> lifetimes;
  for (const LevelStep& step : walk.tried()) {
    lifetimes.push_back(step.trial.lifetime);
  }
  return lifetimes;
}

TEST(WalkLevels, ShortfallTriesAllFourAndKeepsTheLast) {
  const LevelWalk walk = WalkLevels({20, 20000, 4});
  EXPECT_EQ(Lifetimes(walk), (std::vector<double>{31, 185, 1158, 8744}));
  EXPECT_TRUE(walk.levelExhausted);
  for (const LevelStep& step : walk.tried()) {
    EXPECT_EQ(step.kept, step.level == 4) << step.level;
    EXPECT_EQ(step.row->Temp, kTemperatureLevels[static_cast<std::size_t>(step.level - 1)].Temp);
  }
}

TEST(WalkLevels, StopsAtTheFirstLevelThatLastsLongEnough) {
  const LevelWalk walk = WalkLevels({100, 1000, 4});
  EXPECT_EQ(Lifetimes(walk), (std::vector<double>{89, 540, 3387}));
  EXPECT_FALSE(walk.levelExhausted);
  EXPECT_TRUE(walk.tried().back().kept);
}

// The walk shows what the calculation does: the kept step is the level of its results, with
// the same current and diameter.
TEST(WalkLevels, KeptStepIsTheCalculationsLevel) {
  // The grid includes exact ties, which must count as lasting: 100 mA at 4 V lasts 89 h on level
  // 1, and 7.849798 mA lasts 4688 h on level 4.
  for (const float T : {1.0f, 89.0f, 89.5f, 100.0f, 1000.0f, 4688.0f, 20000.0f, 1e6f}) {
    for (const float Ie : {0.01f, 7.849798f, 20.0f, 100.0f, 5000.0f}) {
      for (const float U : {0.5f, 4.0f, 12.6f}) {
        const CathodeInputs inputs{Ie, T, U};
        const CathodeResults results = CalculateCathode(inputs);
        const LevelWalk walk = WalkLevels(inputs);
        ASSERT_EQ(static_cast<int>(walk.count), results.level) << Ie << " " << T << " " << U;
        const LevelStep& kept = walk.tried().back();
        EXPECT_TRUE(kept.kept);
        EXPECT_EQ(kept.trial.I, results.I);
        EXPECT_EQ(DiameterInMillimetres(kept.trial.d), results.d);
        EXPECT_EQ(kept.row->Temp, results.Temp);
        EXPECT_EQ(walk.levelExhausted, results.levelExhausted);
        // Leaves out the last step, the kept one. The levels before it must fall strictly short,
        // since a lifetime equal to T would have ended the walk there.
        for (const LevelStep& step : walk.tried().first(walk.count - 1)) {
          EXPECT_FALSE(step.kept);
          EXPECT_LT(step.trial.lifetime, T);
        }
      }
    }
  }
}

}  // namespace
}  // namespace dravelin
