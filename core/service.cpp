// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/service.h"

#include "core/results_text.h"

#include <cmath>
#include <limits>

namespace dravelin {

MessageId MessageForRefusal(ServiceRefusal refusal) {
  switch (refusal) {
    case ServiceRefusal::TooCold:
      return MessageId::ServiceTooCold;
    case ServiceRefusal::TooHot:
      return MessageId::ServiceTooHot;
    case ServiceRefusal::None:
    case ServiceRefusal::NoFilament:
      break;
  }
  return MessageId::NoFilament;
}

ServiceTable ServiceTableOf(const Design& design, HeatingQuantity quantity) {
  ServiceTable table;
  table.quantity = quantity;
  table.filament = FilamentOf(design.results);
  table.figures = FiguresOf(table.filament);
  table.designPoint = OperateAtVoltage(table.filament, design.inputs.U);
  table.nominal = quantity == HeatingQuantity::Voltage ? static_cast<double>(design.inputs.U)
                                                       : static_cast<double>(design.results.I);
  table.rows = ServiceRows(table.filament, quantity, table.nominal);
  return table;
}

std::variant<double, MessageId> ReadWireDiameter(std::string_view text,
                                                 const NumberSymbols& symbols) {
  const std::optional<double> number = ParseNumber(text, symbols);
  if (!number) {
    return MessageId::NotANumber;
  }
  if (!(*number > 0) || !std::isfinite(*number)) {
    return MessageId::InvalidValues;
  }
  return *number;
}

std::variant<Design, MessageId> EvaluateOnWire(const CathodeInputs& inputs, double dw,
                                               TemperatureModel model) {
  const WireDesign wire = DesignOnWire(dw, inputs, model);
  if (wire.point.refusal != ServiceRefusal::None) {
    return MessageForRefusal(wire.point.refusal);
  }
  const OperatingPoint& point = wire.point;
  const std::array<double, 7> singles{point.I,   wire.filament.d, wire.filament.Lk, point.Ls,
                                      point.Ier, point.P,         point.lifetime};
  for (const double value : singles) {
    if (!NarrowToSingle(value)) {
      return MessageId::OutOfRange;
    }
  }
  if (!(point.lifetime <= 2147483647.0)) {
    return MessageId::OutOfRange;
  }
  CathodeResults results;
  results.Tteor = static_cast<std::int32_t>(point.lifetime);
  results.Temp = static_cast<std::int16_t>(std::lround(point.Temp));
  results.I = static_cast<float>(point.I);
  results.d = static_cast<float>(wire.filament.d);
  results.Lk = static_cast<float>(wire.filament.Lk);
  results.Ls = static_cast<float>(point.Ls);
  results.Ier = static_cast<float>(point.Ier);
  results.P = static_cast<float>(point.P);
  results.levelExhausted = wire.shortfall;
  results.level = wire.level;
  return Design{inputs, results, model, {}, std::nullopt, dw};
}

std::variant<Design, MessageId> Redesign(const Design& design, TemperatureModel model) {
  auto evaluation = design.wireDiameter ? EvaluateOnWire(design.inputs, *design.wireDiameter, model)
                                        : Evaluate(design.inputs, model);
  if (auto* redesigned = std::get_if<Design>(&evaluation)) {
    redesigned->entryTexts = design.entryTexts;
    redesigned->requiredIer = design.requiredIer;
  }
  return evaluation;
}

std::string SuggestedWireDiameter(const CathodeResults& results, const NumberSymbols& symbols) {
  constexpr int kStockDigits = 3;
  return FormatSignificant(static_cast<double>(results.d), kStockDigits, symbols);
}

std::string WireTitle(double dw, const NumberSymbols& symbols, Language language) {
  return TranslateWith(language, DRAVELIN_TEXT("drut %1 mm"), {FormatSignificant(dw, 6, symbols)});
}

std::array<ServiceColumnCaption, kServiceColumnCount> ServiceColumnCaptions(
    HeatingQuantity quantity) {
  const std::string_view ratio = quantity == HeatingQuantity::Voltage ? "U/Un" : "I/In";
  return {{
      {ServiceColumn::Ratio, ratio, "[%]"},
      {ServiceColumn::U, "U", "[V]"},
      {ServiceColumn::I, "I", "[A]"},
      {ServiceColumn::P, "P", "[W]"},
      {ServiceColumn::Temp, "T", "[K]"},
      {ServiceColumn::Tteor, DRAVELIN_TEXT("trwałość"), "[h]"},
      {ServiceColumn::Ier, "Ier", "[mA]"},
      {ServiceColumn::IerPerWatt, "Ier/P", "[mA/W]"},
  }};
}

namespace {

constexpr int kServiceDigits = 4;

std::string Figure(double value, int digits, const NumberSymbols& symbols) {
  return std::isfinite(value) ? FormatSignificantWithZeros(value, digits, symbols)
                              : std::string(kMissingFigure);
}

// A tenth of a kelvin, whatever the temperature's whole digits.
std::string Kelvin(double value, const NumberSymbols& symbols) {
  if (!std::isfinite(value)) {
    return std::string(kMissingFigure);
  }
  const double tenths = std::nearbyint(value * 10) / 10;
  const int wholeDigits = tenths >= 1 ? static_cast<int>(std::floor(std::log10(tenths))) + 1 : 1;
  return FormatSignificantWithZeros(tenths, wholeDigits + 1, symbols);
}

}  // namespace

std::array<std::string, kServiceColumnCount> ServiceRowCells(const ServiceRow& row,
                                                             const NumberSymbols& symbols) {
  const OperatingPoint& p = row.point;
  std::array<std::string, kServiceColumnCount> cells;
  cells[0] = FormatSignificant(std::nearbyint(row.ratio * 100), 3, symbols);
  if (p.refusal != ServiceRefusal::None) {
    for (std::size_t i = 1; i < cells.size(); ++i) {
      cells[i] = std::string(kMissingFigure);
    }
    return cells;
  }
  cells[1] = Figure(p.U, kServiceDigits, symbols);
  cells[2] = Figure(p.I, kServiceDigits, symbols);
  cells[3] = Figure(p.P, kServiceDigits, symbols);
  cells[4] = Kelvin(p.Temp, symbols);
  cells[5] = std::isfinite(p.lifetime) ? FormatSignificant(p.lifetime, 15, symbols)
                                       : std::string(kMissingFigure);  // whole hours
  cells[6] = Figure(p.Ier, kServiceDigits, symbols);
  cells[7] = Figure(p.IerPerWatt, kServiceDigits, symbols);
  return cells;
}

std::vector<std::array<std::string, kServiceColumnCount>> ServiceTableCells(
    std::span<const ServiceRow> rows, const NumberSymbols& symbols) {
  std::vector<std::array<std::string, kServiceColumnCount>> cells;
  cells.reserve(rows.size());
  for (const ServiceRow& row : rows) {
    cells.push_back(ServiceRowCells(row, symbols));
  }
  // The figures of each column that may need an exponent, with their digits; the ratio and the
  // temperature never do. A refused row's dash stays.
  struct Column {
    ServiceColumn column;
    double OperatingPoint::*value;
    int digits;
    TrailingZeros zeros;
  };
  constexpr std::array<Column, 6> kColumns{{
      {ServiceColumn::U, &OperatingPoint::U, kServiceDigits, TrailingZeros::Kept},
      {ServiceColumn::I, &OperatingPoint::I, kServiceDigits, TrailingZeros::Kept},
      {ServiceColumn::P, &OperatingPoint::P, kServiceDigits, TrailingZeros::Kept},
      {ServiceColumn::Tteor, &OperatingPoint::lifetime, 15, TrailingZeros::Dropped},
      {ServiceColumn::Ier, &OperatingPoint::Ier, kServiceDigits, TrailingZeros::Kept},
      {ServiceColumn::IerPerWatt, &OperatingPoint::IerPerWatt, kServiceDigits, TrailingZeros::Kept},
  }};
  for (const Column& column : kColumns) {
    std::vector<double> values;
    for (const ServiceRow& row : rows) {
      values.push_back(row.point.refusal == ServiceRefusal::None ? row.point.*column.value : 0.0);
    }
    const std::vector<std::string> texts =
        FormatColumn(values, column.digits, column.zeros, symbols);
    const auto at = static_cast<std::size_t>(column.column);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].point.refusal == ServiceRefusal::None && std::isfinite(values[i])) {
        cells[i][at] = texts[i];
      }
    }
  }
  return cells;
}

std::array<ServiceFigure, kServiceFigureCount> ServiceFigures(const ServiceTable& table,
                                                              const NumberSymbols& symbols) {
  const OperatingPoint& p = table.designPoint;
  const bool running = p.refusal == ServiceRefusal::None;
  const double missing = std::numeric_limits<double>::quiet_NaN();
  const auto hot = [&](double value) { return running ? value : missing; };
  const std::vector<double> values{table.figures.R20,
                                   hot(p.Rhot),
                                   hot(p.Rhot / table.figures.R20),
                                   hot(p.Iinrush),
                                   table.figures.mass * 1000,
                                   table.figures.mgPer200mm};
  std::vector<std::string> texts =
      FormatColumn(values, kServiceDigits, TrailingZeros::Kept, symbols);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (!std::isfinite(values[i])) {
      texts[i] = std::string(kMissingFigure);
    }
  }
  return {{
      {DRAVELIN_TEXT("oporność na zimno R20 (293 K):"), texts[0], "[Ω]"},
      {DRAVELIN_TEXT("oporność na gorąco U/I:"), texts[1], "[Ω]"},
      {DRAVELIN_TEXT("stosunek oporności na gorąco do R20:"), texts[2], "[–]"},
      {DRAVELIN_TEXT("prąd włączenia U/R20 (sama katoda):"), texts[3], "[A]"},
      {DRAVELIN_TEXT("masa katody:"), texts[4], "[mg]"},
      {DRAVELIN_TEXT("masa drutu na 200 mm:"), texts[5], "[mg]"},
  }};
}

}  // namespace dravelin
