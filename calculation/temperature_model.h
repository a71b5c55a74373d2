// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which model the design follows: the four levels (the default) or any temperature between them.

#include "calculation/any_temperature.h"
#include "calculation/cathode.h"

#include <optional>
#include <string_view>

namespace dravelin {

enum class TemperatureModel {
  Levels,  // the hottest of 2700, 2600, 2500 and 2400 K that lasts
  Any,     // the hottest whole kelvin from 2400 to 2700 K that lasts
};

// The model by the name the command lines give it: "levels" or "any".
constexpr std::optional<TemperatureModel> TemperatureModelNamed(std::string_view name) {
  if (name == "levels") {
    return TemperatureModel::Levels;
  }
  if (name == "any") {
    return TemperatureModel::Any;
  }
  return std::nullopt;
}

inline CathodeResults CalculateCathode(const CathodeInputs& inputs,
                                       TemperatureModel model) noexcept {
  return model == TemperatureModel::Any ? CalculateCathodeAtAnyTemperature(inputs)
                                        : CalculateCathode(inputs);
}

}  // namespace dravelin
