// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which model the design follows: the four levels (the default), any temperature between them,
// or the heat balance along the wire (calculation/heat_balance.h).

#include "calculation/any_temperature.h"
#include "calculation/cathode.h"

#include <optional>
#include <string_view>

namespace dravelin {

enum class TemperatureModel {
  Levels,   // the hottest of 2700, 2600, 2500 and 2400 K that lasts
  Any,      // the hottest whole kelvin from 2400 to 2700 K that lasts
  Balance,  // the heat balance along the wire, 1800 to 3200 K, with its own settings
};

// The model by the name the command lines give it: "levels", "any" or "balance".
constexpr std::optional<TemperatureModel> TemperatureModelNamed(std::string_view name) {
  if (name == "levels") {
    return TemperatureModel::Levels;
  }
  if (name == "any") {
    return TemperatureModel::Any;
  }
  if (name == "balance") {
    return TemperatureModel::Balance;
  }
  return std::nullopt;
}

// The level table's two models. The balance is designed with its settings (supports, spans,
// strands, material) by DesignOnBalance; without them it is refused here as out of range
// rather than taken for either of the others.
inline CathodeResults CalculateCathode(const CathodeInputs& inputs,
                                       TemperatureModel model) noexcept {
  switch (model) {
    case TemperatureModel::Levels:
      return CalculateCathode(inputs);
    case TemperatureModel::Any:
      return CalculateCathodeAtAnyTemperature(inputs);
    case TemperatureModel::Balance:
      break;
  }
  CathodeResults refused;
  refused.outOfRange = true;
  return refused;
}

}  // namespace dravelin
