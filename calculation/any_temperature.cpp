// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculation/any_temperature.h"

#include "calculation/filament_formulas.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace dravelin {

namespace {

// The rows of the level table on either side of a temperature: the hotter first.
struct Neighbours {
  const TemperatureLevel* hot = nullptr;
  const TemperatureLevel* cold = nullptr;
  int coldLevel = 0;  // the cooler row's level number, 1 to 4
};

Neighbours NeighboursOf(int kelvin) {
  for (std::size_t i = 1; i < kTemperatureLevels.size(); ++i) {
    if (kelvin >= kTemperatureLevels[i].Temp) {
      return {&kTemperatureLevels[i - 1], &kTemperatureLevels[i], static_cast<int>(i + 1)};
    }
  }
  const std::size_t last = kTemperatureLevels.size() - 1;
  return {&kTemperatureLevels[last], &kTemperatureLevels[last], static_cast<int>(last + 1)};
}

LevelConstants ConstantsOf(const TemperatureLevel& row) {
  return {row.H, static_cast<double>(row.K), row.Kt, row.J, row.B, row.C};
}

LevelConstants Interpolated(int kelvin) {
  const Neighbours rows = NeighboursOf(kelvin);
  // At a level's own temperature its constants are taken as they are, not through exp(ln x).
  if (kelvin == rows.hot->Temp) {
    return ConstantsOf(*rows.hot);
  }
  if (kelvin == rows.cold->Temp) {
    return ConstantsOf(*rows.cold);
  }
  // ln X is linear in 1/T between the two rows.
  const double fraction =
      (1.0 / kelvin - 1.0 / rows.hot->Temp) / (1.0 / rows.cold->Temp - 1.0 / rows.hot->Temp);
  const auto between = [fraction](double hot, double cold) {
    return std::exp(std::log(hot) + (std::log(cold) - std::log(hot)) * fraction);
  };
  const LevelConstants hot = ConstantsOf(*rows.hot);
  const LevelConstants cold = ConstantsOf(*rows.cold);
  return {between(hot.H, cold.H), between(hot.K, cold.K), between(hot.Kt, cold.Kt),
          between(hot.J, cold.J), between(hot.B, cold.B), between(hot.C, cold.C)};
}

constexpr std::size_t kKelvins = kHottestTemperature - kCoolestTemperature + 1;

// The constants of every whole kelvin, worked out once: the search for the kelvin kept asks for
// a dozen of them per design, and twelve logarithms and six exponentials each made it several
// times slower than the design on the levels (calculation_bench).
const std::array<LevelConstants, kKelvins>& ConstantsTable() {
  static const std::array<LevelConstants, kKelvins> table = [] {
    std::array<LevelConstants, kKelvins> constants;
    for (std::size_t i = 0; i < kKelvins; ++i) {
      constants[i] = Interpolated(kCoolestTemperature + static_cast<int>(i));
    }
    return constants;
  }();
  return table;
}

}  // namespace

LevelConstants ConstantsAt(int kelvin) noexcept {
  return ConstantsTable()[static_cast<std::size_t>(kelvin - kCoolestTemperature)];
}

int LevelAt(int kelvin) noexcept {
  const Neighbours rows = NeighboursOf(kelvin);
  return kelvin == rows.hot->Temp ? rows.coldLevel - 1 : rows.coldLevel;
}

CathodeResults CalculateCathodeAt(const CathodeInputs& inputs, int kelvin) noexcept {
  const LevelConstants constants = ConstantsAt(kelvin);
  const formulas::Heating<double> heating =
      formulas::HeatFilament(inputs, constants.H, constants.K, constants.Kt);
  CathodeResults results =
      formulas::DimensionFilament(inputs, heating, kelvin, constants.J, constants.B, constants.C);
  results.level = LevelAt(kelvin);
  results.levelExhausted = !formulas::ReachesLifetime(heating.lifetime, inputs);
  return results;
}

CathodeResults CalculateCathodeAtAnyTemperature(const CathodeInputs& inputs) noexcept {
  const auto lasts = [&inputs](int kelvin) {
    const LevelConstants constants = ConstantsAt(kelvin);
    const double lifetime =
        formulas::HeatFilament(inputs, constants.H, constants.K, constants.Kt).lifetime;
    return formulas::ReachesLifetime(lifetime, inputs);
  };
  if (lasts(kHottestTemperature)) {
    return CalculateCathodeAt(inputs, kHottestTemperature);
  }
  if (!lasts(kCoolestTemperature)) {
    return CalculateCathodeAt(inputs, kCoolestTemperature);  // the shortfall is flagged in it
  }
  // The lifetime falls as the temperature rises: `cool` lasts and `hot` does not, throughout.
  int cool = kCoolestTemperature;
  int hot = kHottestTemperature;
  while (hot - cool > 1) {
    const int middle = cool + (hot - cool) / 2;
    (lasts(middle) ? cool : hot) = middle;
  }
  return CalculateCathodeAt(inputs, cool);
}

}  // namespace dravelin
