// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculation/cathode.h"

#include "calculation/filament_formulas.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace dravelin {

static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559);
// Float expressions must be evaluated in float and double ones in double; a wider evaluation
// (the x87 stack) would skip the roundings the model depends on.
static_assert(FLT_EVAL_METHOD == 0, "build with SSE floating point");

namespace {

// A double narrowed to float rounds to nearest-even in the default rounding mode.
constexpr auto Single = formulas::Store<float>;

// The level calculation uses the single nearest to each decimal J, B and C. Rounding the decimal
// to a double first and the double to a single gives that same single unless the double falls
// exactly halfway between two singles, which none of the table's does.
// __builtin_bit_cast: the standard library of the web build has no std::bit_cast yet.
constexpr bool HalfwayBetweenSingles(double value) {
  const float nearest = static_cast<float>(value);
  const std::uint32_t bits = __builtin_bit_cast(std::uint32_t, nearest);
  const double neighbour = __builtin_bit_cast(float, value > nearest ? bits + 1 : bits - 1);
  // Both differences are positive above the single and negative below it.
  return value != static_cast<double>(nearest) &&
         value - static_cast<double>(nearest) == neighbour - value;
}

constexpr bool SinglesOfTableAreNearest() {
  for (const TemperatureLevel& level : kTemperatureLevels) {
    for (const double constant : {level.J, level.B, level.C}) {
      if (constant > 0 && HalfwayBetweenSingles(constant)) {
        return false;
      }
    }
  }
  return true;
}
static_assert(SinglesOfTableAreNearest());

}  // namespace

LevelTrial TryLevel(const TemperatureLevel& level, const CathodeInputs& inputs) noexcept {
  const formulas::Heating<float> heating =
      formulas::HeatFilament(inputs, level.H, static_cast<float>(level.K), level.Kt);
  LevelTrial trial;
  trial.P = heating.P;
  trial.I = heating.I;
  trial.d = heating.d;
  trial.lifetime = heating.lifetime;
  trial.reachesLifetime = formulas::ReachesLifetime(heating.lifetime, inputs);
  return trial;
}

LevelWalk WalkLevels(const CathodeInputs& inputs) noexcept {
  LevelWalk walk;
  for (const TemperatureLevel& row : kTemperatureLevels) {
    LevelStep& step = walk.steps[walk.count++];
    step.level = static_cast<int>(walk.count);
    step.row = &row;
    step.trial = TryLevel(row, inputs);
    if (step.trial.reachesLifetime) {
      step.kept = true;
      return walk;
    }
  }
  // The coolest level is used even when it falls short; the caller is told through the flag.
  walk.levelExhausted = true;
  walk.steps[walk.count - 1].kept = true;
  return walk;
}

CathodeResults CalculateCathode(const CathodeInputs& inputs) noexcept {
  const LevelWalk walk = WalkLevels(inputs);
  const LevelStep& kept = walk.kept();
  const TemperatureLevel& level = *kept.row;
  const LevelTrial& trial = kept.trial;
  // J, B and C are stored into singles when a level is entered.
  CathodeResults results = formulas::DimensionFilament<float>(
      inputs, {trial.P, trial.I, trial.d, trial.lifetime}, level.Temp, Single(level.J),
      Single(level.B), Single(level.C));
  results.level = kept.level;
  results.levelExhausted = walk.levelExhausted;
  return results;
}

}  // namespace dravelin
