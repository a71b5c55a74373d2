// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculation/cathode.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace dravelin {

static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559);
// Float expressions must be evaluated in float and double ones in double; a wider evaluation
// (the x87 stack) would skip the roundings the model depends on.
static_assert(FLT_EVAL_METHOD == 0, "build with SSE floating point");

namespace {

constexpr double kExponent = 0.6666;  // the model's exponent, deliberately not 2/3
constexpr double kPi = 3.14159;

// A double narrowed to float rounds to nearest-even in the default rounding mode.
constexpr float Single(double value) {
  return static_cast<float>(value);
}

}  // namespace

LevelTrial TryLevel(const TemperatureLevel& level, const CathodeInputs& inputs) noexcept {
  LevelTrial trial;
  // Dividing in double and rounding once gives the correctly rounded single quotient, so one
  // expression serves the integer H of levels 1 and 4 (a single division) and the decimal H of
  // levels 2 and 3 (a double division).
  trial.P = Single(inputs.Ie / level.H);
  trial.I = trial.P / inputs.U;
  // I / K is rounded to single before the power is taken; it shows in d's seventh digit.
  const float currentRatio = trial.I / static_cast<float>(level.K);
  trial.d = Single(std::pow(static_cast<double>(currentRatio), kExponent));
  trial.lifetime = std::nearbyint(static_cast<double>(trial.d) * level.Kt);
  // A strict comparison: a lifetime equal to the required one is enough. Both sides are
  // compared exactly in double, whatever the size of the lifetime.
  trial.reachesLifetime = !(trial.lifetime < static_cast<double>(inputs.T));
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
  const TemperatureLevel* level = kept.row;
  const LevelTrial& trial = kept.trial;
  CathodeResults results;
  results.level = kept.level;
  results.levelExhausted = walk.levelExhausted;
  results.Temp = level->Temp;
  results.I = trial.I;

  const double rootOfD = std::sqrt(static_cast<double>(trial.d));
  float Lk = Single(rootOfD / level->B);
  Lk = Single(Lk * ((inputs.U + 0.00028 * level->Temp) - 0.17));
  float Lc = Single(2.72 * rootOfD);  // one cooled end
  Lc = Lc / level->C;
  const float Ls = Lk - 2.0f * Lc;
  float Ier = Single(((level->J * kPi) * trial.d) * Ls);  // [A]
  Ier = 1000.0f * Ier;                                    // [mA]

  results.d = DiameterInMillimetres(trial.d);
  results.Lk = Lk;
  results.Ls = Ls;
  results.Ier = Ier;

  constexpr double kLargestLifetime = std::numeric_limits<std::int32_t>::max();
  const bool lifetimeFits = trial.lifetime >= 0 && trial.lifetime <= kLargestLifetime;
  results.Tteor = lifetimeFits ? static_cast<std::int32_t>(trial.lifetime) : 0;
  results.outOfRange = !lifetimeFits || !std::isfinite(results.I) || !std::isfinite(results.d) ||
                       !std::isfinite(results.Lk) || !std::isfinite(results.Ls) ||
                       !std::isfinite(results.Ier);
  return results;
}

}  // namespace dravelin
