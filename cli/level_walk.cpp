// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/level_walk.h"

namespace dravelin::cli {

LevelWalk WalkLevels(const CathodeInputs& inputs) {
  LevelWalk walk;
  for (const TemperatureLevel& row : kTemperatureLevels) {
    LevelStep& step = walk.steps[walk.count++];
    // count has already gone up, so the first row, at index 0, gets level 1.
    step.level = static_cast<int>(walk.count);
    step.row = &row;
    step.trial = TryLevel(row, inputs);
    if (step.trial.reachesLifetime) {
      step.kept = true;
      return walk;
    }
  }
  walk.levelExhausted = true;
  // Reached only when no row returned early, so count - 1 is the last row tried: index 3 of four.
  walk.steps[walk.count - 1].kept = true;
  return walk;
}

}  // namespace dravelin::cli
