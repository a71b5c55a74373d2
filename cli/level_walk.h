// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The successive approximation made visible: each temperature level as the calculation tries it,
// from the hottest down, up to the level whose values it keeps.

#include "calculation/cathode.h"

#include <array>
#include <cstddef>
#include <span>

namespace dravelin::cli {

struct LevelStep {
  int level = 0;  // 1 to 4
  const TemperatureLevel* row = nullptr;
  LevelTrial trial;
  bool kept = false;  // the calculation goes on with this level's values
};

struct LevelWalk {
  std::array<LevelStep, kTemperatureLevels.size()> steps{};
  std::size_t count = 0;
  bool levelExhausted = false;  // even the coolest level falls short; it is kept all the same

  std::span<const LevelStep> tried() const { return {steps.data(), count}; }
};

// Tries the levels in the calculation's own order with its own TryLevel, so the kept step is
// always the level of CalculateCathode's results.
LevelWalk WalkLevels(const CathodeInputs& inputs);

}  // namespace dravelin::cli
