// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The filament of a design as built and in service, as every front end shows it: the seven points
// at 85 to 115 % of the heating voltage or current, the filament's own figures, the design on a
// stock wire, and the texts, captions and messages of each. The model is calculation/operating.h.

#include "calculation/heat_balance.h"
#include "calculation/operating.h"
#include "core/catalogue.h"
#include "core/evaluation.h"
#include "core/messages.h"
#include "core/number_text.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dravelin {

// The message that refuses a point in service.
MessageId MessageForRefusal(ServiceRefusal refusal);

// Which points a service table shows: ratios of the design's heating voltage or current, or the
// voltages or currents themselves.
struct ServicePoints {
  enum class Kind { Ratios, Values };
  Kind kind = Kind::Ratios;
  std::vector<double> values;  // ratios (1 is 100 %), or heating voltages [V] or currents [A]
};

// kServicePercents, as ratios: what a table shows unless asked otherwise.
ServicePoints DefaultServicePoints();

// The most points one table takes.
inline constexpr std::size_t kMostServicePoints = 201;

// A design's filament at a list of points of its heating voltage or current, kServicePercents
// unless asked otherwise.
struct ServiceTable {
  HeatingQuantity quantity = HeatingQuantity::Voltage;
  double nominal = 0;  // the design's heating voltage [V] or heating current [A]
  Filament filament;
  // On the balance: the filament with its supports, spans, strands and material, from which
  // the rows come; `filament` then holds its d and Lk per strand.
  std::optional<BalanceFilament> balance{};
  FilamentFigures figures;
  OperatingPoint designPoint;    // at the design's own heating voltage
  std::vector<ServiceRow> rows;  // in the order of the points asked for, a typed one in its place
};

ServiceTable ServiceTableOf(const Design& design, HeatingQuantity quantity);
ServiceTable ServiceTableOf(const Design& design, HeatingQuantity quantity,
                            const ServicePoints& points);

// The table's filament at `value`, a heating voltage [V] or current [A] as the table varies,
// on the design's own model: the balance's where the table has its filament.
OperatingPoint OperateTableAt(const ServiceTable& table, double value) noexcept;

// A heating voltage [V] or current [A] the user typed for one more point, read as the entries
// are: NotANumber, or InvalidValues unless it is a positive finite number.
std::variant<double, MessageId> ReadServiceValue(std::string_view text,
                                                 const NumberSymbols& symbols);

// The table with the filament at `value` added, flagged typed, among the rows by its ratio
// (after a row of the same ratio), so that a front end can mark it in the table and the chart.
void AddTypedPoint(ServiceTable& table, double value);

// The chart's legend for the point the user typed ("%1": its voltage or current with the unit,
// then its temperature, lifetime and emission), and what the table says of its row.
inline constexpr std::string_view kTypedPointLegend =
    DRAVELIN_TEXT("punkt wpisany: %1, %2 K, %3 h, %4 mA");
inline constexpr std::string_view kTypedPointName = DRAVELIN_TEXT("punkt wpisany");
inline constexpr std::string_view kTypedRowMark = "◆";

// What a front end says beside a row that runs but cannot be used (ServiceRow::unusable): the
// mark after it and, once under the table, the message it stands for.
inline constexpr std::string_view kUnusableRowMark = "!";
inline constexpr MessageId kUnusableRowMessage = MessageId::ServiceRowUnusable;

// The stock wire's diameter [mm] as the user typed it, read as the entries are: NotANumber, or
// InvalidValues unless it is a positive number. A positive number beyond the double range reads
// as +∞ ("1e400") or as the finest double ("1e-400"), so that EvaluateOnWire refuses it as it
// refuses 1e39 or 1e-300, with OutOfRange.
std::variant<double, MessageId> ReadWireDiameter(std::string_view text,
                                                 const NumberSymbols& symbols);

// Why a stock wire cannot be run for the emission asked for, with the figure a message names.
struct WireRefusal {
  MessageId message = MessageId::NoFilament;
  double lifetime = 0;  // WireTooThin: what the wire reaches at the coolest temperature [h]
};

// The message's text in `language`, its "%1" written in where it has one.
std::string WireRefusalText(const WireRefusal& refusal, const NumberSymbols& symbols,
                            Language language = Language::Polish);

// A stock wire of dw mm run for the real emission requiredIe [mA] and the lifetime T [h]: the
// temperature is the hottest the model allows that lasts on the wire, and the heating voltage
// is the single whose calculated emission Ier lies nearest to requiredIe, its neighbours no
// nearer. Ier then misses requiredIe by less than a single's step in U changes it, a few parts in
// ten million on a filament whose cooled ends take less than half of it. The design is the one
// EvaluateOnWire gives at that voltage: inputs {requiredIe, T, U}, wireDiameter dw, and
// requiredIer requiredIe. Refused WireTooThin when no temperature lasts, OutOfRange when the
// voltage or a figure cannot be held as a single, or EvaluateOnWire's refusal.
// Under the balance (with `balance`, its settings) the voltage is the one whose Ier on the
// balance's wire is requiredIe, bisected, then the nearest single as above; a wire on which not
// even the coolest hottest point lasts is refused BalanceWireTooThin.
std::variant<Design, WireRefusal> EvaluateWireForEmission(float requiredIe, float T, double dw,
                                                          TemperatureModel model,
                                                          const BalanceSettings& balance = {});
// The same from the emission and lifetime texts, read and refused as ReadEntries reads them; the
// design's entry texts are those two and the voltage found, written to read back exactly.
std::variant<Design, WireRefusal> EvaluateWireForEmission(std::string_view IeText,
                                                          std::string_view TText, double dw,
                                                          const NumberSymbols& symbols,
                                                          TemperatureModel model,
                                                          const BalanceSettings& balance = {});

// The design on a stock wire of dw mm for the inputs' lifetime and voltage, as a Design whose
// results the seven labels show (d is the wire's, P is U·I, levelExhausted a shortfall of the
// lifetime) and whose wireDiameter holds dw. Refused with the message of the point's refusal, or
// OutOfRange when dw or a figure cannot be held as a single: beyond its range, or so small that
// the single would be zero or subnormal. Under the balance the wire is DesignOnBalanceWire's,
// with `balance` its settings, refused as Evaluate refuses them.
std::variant<Design, MessageId> EvaluateOnWire(const CathodeInputs& inputs, double dw,
                                               TemperatureModel model,
                                               const BalanceSettings& balance = {});

// `design` made again under `model`, as a front end does when its model changes: on its stock
// wire when it has one, by the book's method otherwise; the entry texts and the requirement it
// carries kept. A wire whose voltage was found for the emission (Design::voltageFound) is solved
// again for it: the voltage is then the one found, its entry text empty, written from the single
// as a front end shows it. The balance's settings are the design's own (Design::balanceSettings).
std::variant<Design, MessageId> Redesign(const Design& design, TemperatureModel model);

// The diameter a wire dialog offers first: the design's d to three significant figures.
std::string SuggestedWireDiameter(const CathodeResults& results, const NumberSymbols& symbols);

// What the dialog that asks for a stock wire's diameter says beside its field.
inline constexpr std::string_view kWireDiameterPrompt = DRAVELIN_TEXT("Średnica drutu [mm]:");

// "drut 0,2 mm": what a title or a heading says of a design on a stock wire.
std::string WireTitle(double dw, const NumberSymbols& symbols,
                      Language language = Language::Polish);

// The caption of the field of Katoda w pracy for one more point, by HeatingQuantity, in the
// window and on the page; and the page's button that adds it.
inline constexpr std::array<std::string_view, 2> kServiceTypedCaptions{
    DRAVELIN_TEXT("Dodaj punkt przy napięciu żarzenia [V]:"),
    DRAVELIN_TEXT("Dodaj punkt przy prądzie żarzenia [A]:")};
inline constexpr std::string_view kAddTypedPointCaption = DRAVELIN_TEXT("Dodaj punkt");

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

// One row's cells in column order, written with `symbols`: the ratio in percent to a tenth
// ("85", "82.5"), the temperature to a tenth of a kelvin, the lifetime in whole hours, the others
// to four significant figures. A refused row has kMissingFigure in every cell after the ratio.
std::array<std::string, kServiceColumnCount> ServiceRowCells(const ServiceRow& row,
                                                             const NumberSymbols& symbols);

// The cells of `rows`, row by row as ServiceRowCells gives them, but each column in one form:
// where any of its figures needs an exponent ("5e-06"), all of them are written with one to the
// same significant figures ("5.000e-06" above "5.000e-04", never "0.0005000").
std::vector<std::array<std::string, kServiceColumnCount>> ServiceTableCells(
    std::span<const ServiceRow> rows, const NumberSymbols& symbols);

// The filament's own figures, captioned, in the order they are shown; their values in one form,
// as a column of the table is.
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
