// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The filament of a design as built and in service, as every front end shows it: the seven points
// at 85 to 115 % of the heating voltage or current, the filament's own figures, the design on a
// stock wire, and the texts, captions and messages of each. The model is calculation/operating.h.

#include "calculation/operating.h"
#include "core/catalogue.h"
#include "core/evaluation.h"
#include "core/messages.h"
#include "core/number_text.h"

#include <array>
#include <string>
#include <string_view>
#include <variant>

namespace dravelin {

// The message that refuses a point in service.
MessageId MessageForRefusal(ServiceRefusal refusal);

// A design's filament at kServicePercents of its heating voltage or of its heating current.
struct ServiceTable {
  HeatingQuantity quantity = HeatingQuantity::Voltage;
  double nominal = 0;  // the design's heating voltage [V] or heating current [A]
  Filament filament;
  FilamentFigures figures;
  OperatingPoint designPoint;  // at the design's own heating voltage
  std::array<ServiceRow, kServicePercents.size()> rows{};
};

ServiceTable ServiceTableOf(const Design& design, HeatingQuantity quantity);

// The stock wire's diameter [mm] as the user typed it, read as the entries are: NotANumber, or
// InvalidValues unless it is a positive finite number.
std::variant<double, MessageId> ReadWireDiameter(std::string_view text,
                                                 const NumberSymbols& symbols);

// The design on a stock wire of dw mm for the inputs' lifetime and voltage, as a Design whose
// results the seven labels show (d is the wire's, P is U·I, levelExhausted a shortfall of the
// lifetime) and whose wireDiameter holds dw. Refused with the message of the point's refusal, or
// OutOfRange when a figure cannot be held as a single.
std::variant<Design, MessageId> EvaluateOnWire(const CathodeInputs& inputs, double dw,
                                               TemperatureModel model);

// `design` made again under `model`, as a front end does when its model changes: on its stock
// wire when it has one, by the book's method otherwise; the entry texts and the requirement it
// carries kept.
std::variant<Design, MessageId> Redesign(const Design& design, TemperatureModel model);

// The diameter a wire dialog offers first: the design's d to three significant figures.
std::string SuggestedWireDiameter(const CathodeResults& results, const NumberSymbols& symbols);

// What the dialog that asks for a stock wire's diameter says beside its field.
inline constexpr std::string_view kWireDiameterPrompt = DRAVELIN_TEXT("Średnica drutu [mm]:");

// "drut 0,2 mm": what a title or a heading says of a design on a stock wire.
std::string WireTitle(double dw, const NumberSymbols& symbols,
                      Language language = Language::Polish);

// The two ways the filament is run, as a front end offers the choice, by HeatingQuantity.
inline constexpr std::array<std::string_view, 2> kHeatingQuantityCaptions{
    DRAVELIN_TEXT("Napięcie żarzenia"), DRAVELIN_TEXT("Prąd żarzenia")};

// What the chart and the table of the filament in service are, by HeatingQuantity: their names
// for screen readers, and the sheet's headings over them.
inline constexpr std::array<std::string_view, 2> kServiceChartNames{
    DRAVELIN_TEXT("Trwałość i prąd emisji a napięcie żarzenia"),
    DRAVELIN_TEXT("Trwałość i prąd emisji a prąd żarzenia")};
inline constexpr std::array<std::string_view, 2> kServiceTableNames{
    DRAVELIN_TEXT("Napięcie żarzenia od 85 do 115 % projektu"),
    DRAVELIN_TEXT("Prąd żarzenia od 85 do 115 % projektu")};

// The columns of the service table, left to right, with their units.
enum class ServiceColumn { Ratio, U, I, P, Temp, Tteor, Ier, IerPerWatt };
inline constexpr std::size_t kServiceColumnCount = 8;

struct ServiceColumnCaption {
  ServiceColumn column;
  std::string_view caption;
  std::string_view unit;
};

// The ratio's caption depends on what is varied; the others do not.
std::array<ServiceColumnCaption, kServiceColumnCount> ServiceColumnCaptions(
    HeatingQuantity quantity);

// One row's cells in column order, written with `symbols`: the ratio in whole percent, the
// temperature to a tenth of a kelvin, the lifetime in whole hours, the others to four significant
// figures. A refused row has kMissingFigure in every cell after the ratio.
std::array<std::string, kServiceColumnCount> ServiceRowCells(const ServiceRow& row,
                                                             const NumberSymbols& symbols);

// The filament's own figures, captioned, in the order they are shown.
struct ServiceFigure {
  std::string_view caption;
  std::string value;
  std::string_view unit;
};
inline constexpr std::size_t kServiceFigureCount = 6;
std::array<ServiceFigure, kServiceFigureCount> ServiceFigures(const ServiceTable& table,
                                                              const NumberSymbols& symbols);

// What front ends say of the rows drawn differently and of the switch-on current.
inline constexpr std::string_view kServiceTitle = DRAVELIN_TEXT("Katoda w pracy");
inline constexpr std::string_view kBeyondTableMark = "*";  // after a row beyond the table
inline constexpr std::string_view kBeyondTableNote =
    DRAVELIN_TEXT("poza tablicą 2400–2700 K: stałe przedłużone z najbliższego przedziału");
inline constexpr std::string_view kInrushNote = DRAVELIN_TEXT(
    "prąd włączenia płynie przez samą katodę na zimno (293 K), bez oporności przewodów i "
    "źródła");

}  // namespace dravelin
