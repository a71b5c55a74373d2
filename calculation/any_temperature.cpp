// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculation/any_temperature.h"

#include "calculation/filament_formulas.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace dravelin {

namespace {

// The rows of the level table on either side of a temperature: the hotter first. Beyond the
// table, the nearest two rows.
struct Neighbours {
  std::size_t hot = 0;   // index of the hotter row
  std::size_t cold = 0;  // index of the cooler row
};

Neighbours NeighboursOf(double kelvin) {
  for (std::size_t i = 1; i < kTemperatureLevels.size(); ++i) {
    if (kelvin >= kTemperatureLevels[i].Temp) {
      return {i - 1, i};
    }
  }
  const std::size_t last = kTemperatureLevels.size() - 1;
  return {last - 1, last};
}

LevelConstants ConstantsOf(const TemperatureLevel& row) {
  return {row.H, static_cast<double>(row.K), row.Kt, row.J, row.B, row.C};
}

// The logarithm of every row's constants, taken once: a search over the temperature asks for
// one constant at a dozen temperatures, and each would otherwise cost two logarithms.
const std::array<LevelConstants, kTemperatureLevels.size()>& RowLogarithms() {
  static const std::array<LevelConstants, kTemperatureLevels.size()> logarithms = [] {
    std::array<LevelConstants, kTemperatureLevels.size()> rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const LevelConstants row = ConstantsOf(kTemperatureLevels[i]);
      rows[i] = {std::log(row.H), std::log(row.K), std::log(row.Kt),
                 std::log(row.J), std::log(row.B), std::log(row.C)};
    }
    return rows;
  }();
  return logarithms;
}

constexpr double LevelConstants::*kEveryConstant[] = {&LevelConstants::H,  &LevelConstants::K,
                                                      &LevelConstants::Kt, &LevelConstants::J,
                                                      &LevelConstants::B,  &LevelConstants::C};

constexpr std::size_t kKelvins = kHottestTemperature - kCoolestTemperature + 1;

// The constants of every whole kelvin, worked out once: the search for the kelvin kept asks for
// a dozen of them per design, and twelve logarithms and six exponentials each made it several
// times slower than the design on the levels (calculation_bench).
const std::array<LevelConstants, kKelvins>& ConstantsTable() {
  static const std::array<LevelConstants, kKelvins> table = [] {
    std::array<LevelConstants, kKelvins> constants;
    for (std::size_t i = 0; i < kKelvins; ++i) {
      constants[i] = InterpolatedConstants(kCoolestTemperature + static_cast<int>(i));
    }
    return constants;
  }();
  return table;
}

}  // namespace

double InterpolatedConstant(double kelvin, double LevelConstants::*constant) noexcept {
  const Neighbours rows = NeighboursOf(kelvin);
  const TemperatureLevel& hot = kTemperatureLevels[rows.hot];
  const TemperatureLevel& cold = kTemperatureLevels[rows.cold];
  // At a level's own temperature its constants are taken as they are, not through exp(ln x).
  if (kelvin == hot.Temp) {
    return ConstantsOf(hot).*constant;
  }
  if (kelvin == cold.Temp) {
    return ConstantsOf(cold).*constant;
  }
  // ln X is linear in 1/T between the two rows, and beyond them on the same line.
  const double fraction = (1.0 / kelvin - 1.0 / hot.Temp) / (1.0 / cold.Temp - 1.0 / hot.Temp);
  const double lnHot = RowLogarithms()[rows.hot].*constant;
  const double lnCold = RowLogarithms()[rows.cold].*constant;
  return std::exp(lnHot + (lnCold - lnHot) * fraction);
}

LevelConstants InterpolatedConstants(double kelvin) noexcept {
  LevelConstants constants;
  for (const auto constant : kEveryConstant) {
    constants.*constant = InterpolatedConstant(kelvin, constant);
  }
  return constants;
}

LevelConstants ConstantsAt(int kelvin) noexcept {
  return ConstantsTable()[static_cast<std::size_t>(kelvin - kCoolestTemperature)];
}

int LevelAt(int kelvin) noexcept {
  const Neighbours rows = NeighboursOf(kelvin);
  const std::size_t level = kelvin == kTemperatureLevels[rows.hot].Temp ? rows.hot : rows.cold;
  return static_cast<int>(level + 1);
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
