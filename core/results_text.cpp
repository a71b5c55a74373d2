// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/results_text.h"

#include "core/captions.h"

#include <array>
#include <string_view>

namespace dravelin {

std::string ModelDescription(TemperatureModel model, const NumberSymbols& symbols) {
  if (model == TemperatureModel::Any) {
    std::string text = "dowolna temperatura ";
    text += FormatInteger(kCoolestTemperature, symbols);
    text += "–";
    text += FormatInteger(kHottestTemperature, symbols);
    text += " K";
    return text;
  }
  std::string text = "poziomy temperatury z tablicy:";
  for (std::size_t i = 0; i < kTemperatureLevels.size(); ++i) {
    text += i == 0 ? " " : ", ";
    text += FormatInteger(kTemperatureLevels[i].Temp, symbols);
  }
  text += " K";
  return text;
}

namespace {

void AppendRow(std::string& text, std::string_view caption, std::string_view figure,
               std::string_view unit) {
  text += caption;
  text += '\t';
  text += figure;
  text += '\t';
  text += unit;
  text += '\n';
}

}  // namespace

std::string ResultsAsCells(const Design& design, const NumberSymbols& symbols) {
  std::string text;
  const std::array<float, kEntryCount> entries{design.inputs.Ie, design.inputs.T, design.inputs.U};
  for (std::size_t i = 0; i < kEntryCount; ++i) {
    // The entry's caption carries its unit ("zakładana trwałość [h]:"); its cell gets it apart.
    const std::string_view caption = kEntryCaptions[i].caption;
    const std::size_t bracket = caption.rfind(" [");
    const std::string_view unit = caption.substr(bracket + 1, caption.rfind(']') - bracket);
    std::string name(caption.substr(0, bracket));
    name += ':';
    AppendRow(text, name, FormatSingle(entries[i], symbols), unit);
  }
  AppendRow(text, kModelCaption, ModelDescription(design.model, symbols), "");
  const auto figures = FormatResults(design.results, symbols);
  for (const ResultRow& row : kResultRows) {
    AppendRow(text, row.caption, figures[static_cast<std::size_t>(row.label)], row.unit);
  }
  AppendRow(text, kHeatingPowerRow.caption, FormatSingle(design.results.P, symbols),
            kHeatingPowerRow.unit);
  return text;
}

}  // namespace dravelin
