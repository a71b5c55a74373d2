// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/service.h"

#include "calculation/wire_emission.h"
#include "core/results_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dravelin {

MessageId MessageForRefusal(ServiceRefusal refusal) {
  switch (refusal) {
    case ServiceRefusal::TooCold:
      return MessageId::ServiceTooCold;
    case ServiceRefusal::TooHot:
      return MessageId::ServiceTooHot;
    case ServiceRefusal::CooledEndsTakeAll:
      return MessageId::ServiceCooledEndsTakeAll;
    case ServiceRefusal::BelowBalance:
      return MessageId::ServiceBelowBalance;
    case ServiceRefusal::AboveBalance:
      return MessageId::ServiceAboveBalance;
    case ServiceRefusal::None:
    case ServiceRefusal::NoFilament:
      break;
  }
  return MessageId::NoFilament;
}

OperatingPoint OperateTableAt(const ServiceTable& table, double value) noexcept {
  if (table.balance) {
    return OperateOnBalance(*table.balance, table.quantity, value);
  }
  return table.quantity == HeatingQuantity::Current ? OperateAtCurrent(table.filament, value)
                                                    : OperateAtVoltage(table.filament, value);
}

ServicePoints DefaultServicePoints() {
  ServicePoints points;
  for (const int percent : kServicePercents) {
    points.values.push_back(percent / 100.0);
  }
  return points;
}

ServiceTable ServiceTableOf(const Design& design, HeatingQuantity quantity) {
  return ServiceTableOf(design, quantity, DefaultServicePoints());
}

namespace {

// The table's filament at `value`, a heating voltage [V] or current [A], on its own model.
ServiceRow RowAt(const ServiceTable& table, double value) {
  if (table.balance) {
    return ServiceRow{value / table.nominal, OperateTableAt(table, value)};
  }
  return ServiceRowAt(table.filament, table.quantity, table.nominal, value);
}

// The balance's filament as built: its M strands in parallel are one resistance of R20 / M and
// weigh M times one strand; the wire's weight per 200 mm is the wire's.
ServiceTable BalanceServiceTableOf(const Design& design, HeatingQuantity quantity,
                                   const ServicePoints& points) {
  ServiceTable table;
  table.quantity = quantity;
  const BalanceFilament filament = FilamentOf(*design.balance);
  table.filament = Filament{filament.d, filament.Lk};
  table.figures = FiguresOf(table.filament);
  const double strands = filament.settings.strands;
  table.figures.R20 /= strands;
  table.figures.mass *= strands;
  table.designPoint = OperateOnBalance(filament, HeatingQuantity::Voltage, design.inputs.U);
  table.nominal = quantity == HeatingQuantity::Voltage ? static_cast<double>(design.inputs.U)
                                                       : static_cast<double>(design.results.I);
  table.balance = filament;
  if (points.kind == ServicePoints::Kind::Ratios) {
    table.rows = BalanceServiceRows(filament, quantity, table.nominal, points.values);
  } else {
    for (const double value : points.values) {
      table.rows.push_back(RowAt(table, value));
    }
  }
  return table;
}

}  // namespace

ServiceTable ServiceTableOf(const Design& design, HeatingQuantity quantity,
                            const ServicePoints& points) {
  if (design.balance) {
    return BalanceServiceTableOf(design, quantity, points);
  }
  ServiceTable table;
  table.quantity = quantity;
  table.filament = FilamentOf(design.results);
  table.figures = FiguresOf(table.filament);
  table.designPoint = OperateAtVoltage(table.filament, design.inputs.U);
  table.nominal = quantity == HeatingQuantity::Voltage ? static_cast<double>(design.inputs.U)
                                                       : static_cast<double>(design.results.I);
  if (points.kind == ServicePoints::Kind::Ratios) {
    table.rows = ServiceRows(table.filament, quantity, table.nominal, points.values);
  } else {
    for (const double value : points.values) {
      table.rows.push_back(ServiceRowAt(table.filament, quantity, table.nominal, value));
    }
  }
  return table;
}

namespace {

// A positive finite number, read as the entries are.
std::variant<double, MessageId> ReadPositiveNumber(std::string_view text,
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

// Whether a number that reads as zero was written above zero, its digits too fine for a double:
// its mantissa, before the exponent, is not zero.
bool WrittenAboveZero(std::string_view text, const NumberSymbols& symbols) {
  std::size_t exponent = text.find_last_of("eE");
  if (const std::size_t own = text.rfind(symbols.exponential);
      own != std::string_view::npos && (exponent == std::string_view::npos || own > exponent)) {
    exponent = own;
  }
  if (exponent == std::string_view::npos) {
    return false;
  }
  const std::optional<double> mantissa = ParseNumber(text.substr(0, exponent), symbols);
  return mantissa && *mantissa > 0;
}

}  // namespace

namespace {

// A figure the results keep as a single without losing it: not beyond the single range, and,
// unless it is zero, not so small that the single would be zero or subnormal, where its digits
// go (from about 1e-38) and the design's figures collapse into zeros.
bool HeldAsSingle(double value) {
  const std::optional<float> single = NarrowToSingle(value);
  return single && (value == 0 || std::fabs(*single) >= std::numeric_limits<float>::min());
}

}  // namespace

std::variant<double, MessageId> ReadServiceValue(std::string_view text,
                                                 const NumberSymbols& symbols) {
  return ReadPositiveNumber(text, symbols);
}

void AddTypedPoint(ServiceTable& table, double value) {
  ServiceRow row = RowAt(table, value);
  row.typed = true;
  const auto place =
      std::upper_bound(table.rows.begin(), table.rows.end(), row.ratio,
                       [](double ratio, const ServiceRow& other) { return ratio < other.ratio; });
  table.rows.insert(place, row);
}

std::variant<double, MessageId> ReadWireDiameter(std::string_view text,
                                                 const NumberSymbols& symbols) {
  const std::optional<double> number = ParseNumber(text, symbols);
  if (!number) {
    return MessageId::NotANumber;
  }
  // Beyond the double range a positive diameter is still a positive diameter: kept as the
  // nearest a double holds, it is refused with the design it cannot give rather than as no
  // diameter at all.
  if (*number == HUGE_VAL) {
    return *number;
  }
  if (*number == 0 && !std::signbit(*number) && WrittenAboveZero(TrimBlanks(text), symbols)) {
    return std::numeric_limits<double>::denorm_min();
  }
  return ReadPositiveNumber(text, symbols);
}

std::variant<Design, MessageId> EvaluateOnWire(const CathodeInputs& inputs, double dw,
                                               TemperatureModel model,
                                               const BalanceSettings& balance) {
  if (dw > 0 && !HeldAsSingle(dw)) {
    return MessageId::OutOfRange;  // the diameter itself, 1e39 mm or 1e-300 mm
  }
  if (model == TemperatureModel::Balance) {
    if (const auto refusal = MessageForBalanceRefusal(CheckBalanceSettings(balance))) {
      return *refusal;
    }
    return DesignFromBalance(inputs, DesignOnBalanceWire(dw, inputs, balance), dw);
  }
  const WireDesign wire = DesignOnWire(dw, inputs, model);
  if (wire.point.refusal != ServiceRefusal::None) {
    return MessageForRefusal(wire.point.refusal);
  }
  const OperatingPoint& point = wire.point;
  const std::array<double, 7> singles{point.I,   wire.filament.d, wire.filament.Lk, point.Ls,
                                      point.Ier, point.P,         point.lifetime};
  for (const double value : singles) {
    if (!HeldAsSingle(value)) {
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
  Design design{inputs, results, model, {}, std::nullopt, dw};
  design.balanceSettings = balance;
  return design;
}

std::string WireRefusalText(const WireRefusal& refusal, const NumberSymbols& symbols,
                            Language language) {
  return TranslateWith(language, MessageFor(refusal.message).text,
                       {FormatSignificant(refusal.lifetime, 15, symbols)});
}

namespace {

// The heating voltage [V] at which the balance's wire of dw mm gives the real emission
// requiredIe for the lifetime T; or why there is none. The hottest point follows from the wire
// and the lifetime alone, and at that temperature a longer span takes more voltage and gives
// more emission: Ier rises with U, and bisection finds it.
std::variant<double, WireRefusal> BalanceVoltageForEmission(float requiredIe, float T, double dw,
                                                            const BalanceSettings& balance) {
  if (const auto refusal = MessageForBalanceRefusal(CheckBalanceSettings(balance))) {
    return WireRefusal{*refusal};
  }
  const auto emissionAt = [&](double U) {
    return DesignOnBalanceWire(dw, CathodeInputs{requiredIe, T, static_cast<float>(U)}, balance);
  };
  const auto reaches = [&](const BalanceDesign& design) {
    return design.refusal == BalanceRefusal::None && design.Ier >= requiredIe;
  };
  // Up from a volt until the emission is reached: below, the cooled ends take the whole span.
  constexpr double kHighestVoltage = 1e6;
  double low = 0;
  double high = 1;
  BalanceDesign atHigh = emissionAt(high);
  while (!reaches(atHigh)) {
    if (atHigh.refusal != BalanceRefusal::None &&
        atHigh.refusal != BalanceRefusal::CooledEndsTakeAll) {
      return WireRefusal{*MessageForBalanceRefusal(atHigh.refusal)};
    }
    if (atHigh.refusal == BalanceRefusal::None && atHigh.shortfall) {
      return WireRefusal{MessageId::BalanceWireTooThin, atHigh.lifetime};
    }
    low = high;
    high *= 2;
    if (high > kHighestVoltage) {
      return WireRefusal{MessageId::OutOfRange};
    }
    atHigh = emissionAt(high);
  }
  if (atHigh.shortfall) {
    return WireRefusal{MessageId::BalanceWireTooThin, atHigh.lifetime};
  }
  // To a double's last bits, or as far as a single's voltage can tell them apart.
  for (int step = 0; step < 80 && high - low > high * 1e-12; ++step) {
    const double middle = (low + high) / 2;
    (reaches(emissionAt(middle)) ? high : low) = middle;
  }
  return high;
}

}  // namespace

std::variant<Design, WireRefusal> EvaluateWireForEmission(float requiredIe, float T, double dw,
                                                          TemperatureModel model,
                                                          const BalanceSettings& balance) {
  if (dw > 0 && !HeldAsSingle(dw)) {
    return WireRefusal{MessageId::OutOfRange};
  }
  double foundU = 0;
  if (model == TemperatureModel::Balance) {
    if (!(requiredIe > 0) || !(T > 0) || !(dw > 0) || !std::isfinite(dw)) {
      return WireRefusal{MessageId::BalanceNoFilament};
    }
    const auto voltage = BalanceVoltageForEmission(requiredIe, T, dw, balance);
    if (const auto* refusal = std::get_if<WireRefusal>(&voltage)) {
      return *refusal;
    }
    foundU = std::get<double>(voltage);
  } else {
    const WireForEmission found = HeatingVoltageForEmission(dw, requiredIe, T, model);
    if (!found.temperature.lasting) {
      return WireRefusal{MessageId::WireTooThin, found.temperature.lifetime};
    }
    foundU = found.U;
  }
  if (!(foundU > 0) || !std::isfinite(foundU)) {
    return WireRefusal{MessageId::NoFilament};
  }
  const std::optional<float> nearestSingle = NarrowToSingle(foundU);
  if (!nearestSingle || !(*nearestSingle > 0)) {
    return WireRefusal{MessageId::OutOfRange};
  }
  // The single nearest to the voltage found, or one of its neighbours where the design's own
  // rounding leaves that one's emission nearer to the one required.
  std::optional<Design> best;
  double bestMiss = 0;
  MessageId lastRefusal = MessageId::OutOfRange;
  for (const float U : {*nearestSingle, std::nextafter(*nearestSingle, 0.0f),
                        std::nextafter(*nearestSingle, HUGE_VALF)}) {
    auto design = EvaluateOnWire(CathodeInputs{requiredIe, T, U}, dw, model, balance);
    if (const auto* refusal = std::get_if<MessageId>(&design)) {
      lastRefusal = *refusal;
      continue;
    }
    const double miss =
        std::fabs(static_cast<double>(std::get<Design>(design).results.Ier) - requiredIe);
    if (!best || miss < bestMiss) {
      best = std::get<Design>(std::move(design));
      bestMiss = miss;
    }
  }
  if (!best) {
    return WireRefusal{lastRefusal};
  }
  best->requiredIer = requiredIe;
  best->voltageFound = true;
  return *std::move(best);
}

std::variant<Design, WireRefusal> EvaluateWireForEmission(std::string_view IeText,
                                                          std::string_view TText, double dw,
                                                          const NumberSymbols& symbols,
                                                          TemperatureModel model,
                                                          const BalanceSettings& balance) {
  // The voltage is what is sought; a figure every locale reads stands in its place, so that the
  // two entries are refused by the very rules and in the order of the three.
  const auto entries = ReadEntries({IeText, TText, "1"}, symbols);
  if (const auto* refusal = std::get_if<MessageId>(&entries)) {
    return WireRefusal{*refusal};
  }
  const CathodeInputs& read = std::get<CathodeInputs>(entries);
  auto solved = EvaluateWireForEmission(read.Ie, read.T, dw, model, balance);
  if (auto* design = std::get_if<Design>(&solved)) {
    design->entryTexts = {std::string(IeText), std::string(TText),
                          FormatSingleExactly(design->inputs.U, symbols)};
  }
  return solved;
}

std::variant<Design, MessageId> Redesign(const Design& design, TemperatureModel model) {
  if (design.voltageFound && design.wireDiameter && design.requiredIer) {
    auto solved = EvaluateWireForEmission(*design.requiredIer, design.inputs.T,
                                          *design.wireDiameter, model, design.balanceSettings);
    if (const auto* refusal = std::get_if<WireRefusal>(&solved)) {
      // Not WireTooThin: both models run down to 2400 K, where the wire lasted.
      return refusal->message;
    }
    Design& found = std::get<Design>(solved);
    found.entryTexts = design.entryTexts;
    found.entryTexts[static_cast<std::size_t>(EntryField::U)].clear();  // written from the single
    return std::move(found);
  }
  auto evaluation = design.wireDiameter ? EvaluateOnWire(design.inputs, *design.wireDiameter, model,
                                                         design.balanceSettings)
                                        : Evaluate(design.inputs, model, design.balanceSettings);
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
  // The diameter is written without padding zeros, so 0.2 reads "0,2" in a Polish title and not
  // "0,200000".
  return TranslateWith(language, DRAVELIN_TEXT("drut %1 mm"), {FormatSignificant(dw, 6, symbols)});
}

std::array<ServiceColumnCaption, kServiceColumnCount> ServiceColumnCaptions(
    HeatingQuantity quantity) {
  const std::string_view ratio = quantity == HeatingQuantity::Voltage ? "U/Un" : "I/In";
  // The array follows ServiceColumn, and ServiceRowCells fills its cells by the same positions. A
  // column added or moved must change in the enum, here and there together, or figures land under
  // the wrong heading.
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
  // Rounding comes before the digits are counted: 999.96 becomes 1000.0 and so has four whole
  // digits, not three. The count plus one gives the significant digits, so 2512.34 is written with
  // five, as 2512.3. Below 1 a single whole digit is assumed, which keeps log10 away from zero.
  const double tenths = std::nearbyint(value * 10) / 10;
  const int wholeDigits = tenths >= 1 ? static_cast<int>(std::floor(std::log10(tenths))) + 1 : 1;
  return FormatSignificantWithZeros(tenths, wholeDigits + 1, symbols);
}

}  // namespace

std::array<std::string, kServiceColumnCount> ServiceRowCells(const ServiceRow& row,
                                                             const NumberSymbols& symbols) {
  const OperatingPoint& p = row.point;
  std::array<std::string, kServiceColumnCount> cells;
  cells[0] = FormatSignificant(std::nearbyint(row.ratio * 1000) / 10, 15, symbols);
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
