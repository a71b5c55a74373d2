// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/results_text.h"

#include "core/captions.h"
#include "core/catalogue.h"
#include "core/messages.h"

#include <array>
#include <cmath>
#include <string_view>

namespace dravelin {

namespace {

// A temperature of the model's description, isolated where its digits could run right to left.
std::string Temperature(std::int32_t kelvin, const NumberSymbols& symbols) {
  std::string number = FormatInteger(kelvin, symbols);
  // With ASCII digits the number goes out bare, so the usual text carries no invisible characters.
  // Otherwise the two marks must stay paired, or the isolate would run on over the rest of the
  // paragraph.
  if (symbols.zeroDigit == U'0') {
    return number;
  }
  std::string isolated = "\u2066";  // LEFT-TO-RIGHT ISOLATE
  isolated += number;
  isolated += "\u2069";  // POP DIRECTIONAL ISOLATE
  return isolated;
}

}  // namespace

std::string ModelDescription(TemperatureModel model, const NumberSymbols& symbols,
                             Language language) {
  if (model == TemperatureModel::Any) {
    return TranslateWith(
        language, DRAVELIN_TEXT("dowolna temperatura %1–%2 K"),
        {Temperature(kCoolestTemperature, symbols), Temperature(kHottestTemperature, symbols)});
  }
  std::string levels;
  for (std::size_t i = 0; i < kTemperatureLevels.size(); ++i) {
    // The separator goes before each level but the first, giving "2700, 2600" with no comma at the
    // end. The finished list fills the single placeholder, so the table may change length without
    // touching the translations.
    levels += i == 0 ? "" : ", ";
    levels += Temperature(kTemperatureLevels[i].Temp, symbols);
  }
  return TranslateWith(language, DRAVELIN_TEXT("poziomy temperatury z tablicy: %1 K"), {levels});
}

std::string MaterialName(FilamentMaterial material, Language language) {
  return std::string(Translate(language, kMaterialNames.at(static_cast<std::size_t>(material))));
}

std::string SupportTemperatureFigure(double kelvin, const NumberSymbols& symbols) {
  for (int digits = 1; digits < 17; ++digits) {
    if (WritesExponent(kelvin, digits)) {
      continue;  // "7.5e+02" for 750: too few digits for the whole kelvins
    }
    std::string text = FormatSignificant(kelvin, digits, symbols);
    if (ParseNumber(text, symbols) == kelvin) {
      return text;
    }
  }
  return FormatSignificant(kelvin, 17, symbols);
}

std::string ModelDescription(const Design& design, const NumberSymbols& symbols,
                             Language language) {
  if (design.model != TemperatureModel::Balance) {
    return ModelDescription(design.model, symbols, language);
  }
  const BalanceSettings& settings = design.balanceSettings;
  std::string description = TranslateWith(
      language, DRAVELIN_TEXT("bilans cieplny %1–%2 K: podpory %3 K, przęsła %4, żyły %5, %6"),
      {Temperature(kCoolestOnBalance, symbols), Temperature(kHottestOnBalance, symbols),
       SupportTemperatureFigure(settings.supportKelvin, symbols),
       FormatInteger(settings.spans, symbols), FormatInteger(settings.strands, symbols),
       MaterialName(settings.material, language)});
  // A hottest point the designer chose is a setting too: without it the same words would stand
  // for the hottest that lasts.
  if (settings.hottestKelvin) {
    description += ", ";
    description += TranslateWith(language, DRAVELIN_TEXT("najgorętszy punkt %1 K"),
                                 {Temperature(*settings.hottestKelvin, symbols)});
  }
  return description;
}

std::string FormatFigure(float value, const NumberSymbols& symbols) {
  return std::isfinite(value) ? FormatSingle(value, symbols) : std::string(kMissingFigure);
}

std::string EntryFigure(const Design& design, EntryField field, const NumberSymbols& symbols) {
  // The field's number indexes both the entry texts and the array of singles below, so both must
  // keep the order Ie, T, U.
  const auto index = static_cast<std::size_t>(field);
  const std::string_view typed = TrimBlanks(design.entryTexts[index]);
  if (!typed.empty()) {
    // Typed text is returned as it stands and is not rewritten with the symbols: " 0,50 " gives
    // "0,50" and keeps its last zero.
    return std::string(typed);
  }
  const CathodeInputs& in = design.inputs;
  const std::array<float, kEntryCount> singles{in.Ie, in.T, in.U};
  return std::isfinite(singles[index]) ? FormatSingleExactly(singles[index], symbols)
                                       : std::string(kMissingFigure);
}

std::string EntryCell(const Design& design, EntryField field, const NumberSymbols& symbols) {
  std::string figure = EntryFigure(design, field, symbols);
  // ParseNumber takes a dot for the decimal point only where the text holds no locale mark.
  if (symbols.decimalPoint == "." || figure.find(symbols.decimalPoint) != std::string::npos) {
    return figure;
  }
  if (const std::size_t dot = figure.find('.'); dot != std::string::npos) {
    figure.replace(dot, 1, symbols.decimalPoint);
  }
  return figure;
}

std::string RequiredEmissionFigure(const Design& design, const NumberSymbols& symbols) {
  return design.requiredIer && std::isfinite(*design.requiredIer)
             ? FormatSingleExactly(*design.requiredIer, symbols)
             : std::string(kMissingFigure);
}

std::optional<float> RequiredEmissionDeviation(const Design& design) {
  if (!design.requiredIer) {
    return std::nullopt;
  }
  const double required = *design.requiredIer;
  // The division is done in double. A required emission of zero makes the ratio infinite or NaN,
  // and the next test turns that into no answer. For Ier 9.5 against 10 the ratio is -0.05, which
  // becomes -50 tenths and then -5.0 percent.
  const double ratio = (static_cast<double>(design.results.Ier) - required) / required;
  if (!std::isfinite(ratio)) {
    return std::nullopt;
  }
  // Adding zero turns a negative zero, a deviation of less than a twentieth of a percent below
  // the requirement, into a plain one.
  return static_cast<float>(std::round(ratio * 1000.0) / 10.0) + 0.0f;
}

namespace {

void AppendRow(std::string& text, std::string_view caption, std::string_view figure,
               std::string_view unit) {
  // The cells are appended unescaped, so none may contain a tab or a line break, which would shift
  // the columns or split the row.
  text += caption;
  text += '\t';
  text += figure;
  text += '\t';
  text += unit;
  text += '\n';
}

}  // namespace

std::string ResultsAsCells(const Design& design, const NumberSymbols& symbols, Language language) {
  const auto tr = [language](std::string_view text) { return Translate(language, text); };
  std::string text;
  for (std::size_t i = 0; i < kEntryCount; ++i) {
    // The entry's caption carries its unit ("zakładana trwałość [h]:"); its cell gets it apart.
    const std::string_view caption = tr(kEntryCaptions[i].caption);
    const std::size_t bracket = caption.rfind(" [");
    const std::string_view unit = caption.substr(bracket + 1, caption.rfind(']') - bracket);
    std::string name(caption.substr(0, bracket));
    name += ':';
    AppendRow(text, name, EntryCell(design, kEntryCaptions[i].field, symbols), unit);
  }
  if (design.requiredIer) {
    AppendRow(text, tr(kRequiredEmissionRow.caption), RequiredEmissionFigure(design, symbols),
              kRequiredEmissionRow.unit);
  }
  AppendRow(text, tr(kModelCaption), ModelDescription(design, symbols, language), "");
  // A lifetime that is not computed (thoriated tungsten) copies as the dash the window shows.
  const auto figures = FormatResults(design, symbols);
  for (const ResultRow& row : kResultRows) {
    AppendRow(text, tr(row.caption), figures[static_cast<std::size_t>(row.label)], row.unit);
  }
  AppendRow(text, tr(kHeatingPowerRow.caption), FormatFigure(design.results.P, symbols),
            kHeatingPowerRow.unit);
  if (const auto remark = design.remark()) {
    AppendRow(text, tr(MessageFor(*remark).text), "", "");
  }
  return text;
}

}  // namespace dravelin
