// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet's first page: the design, as the window shows it, with the filament drawn, the level
// walk and the lifetime against the temperature.

#include "core/sheet_pages.h"

#include "calculation/any_temperature.h"
#include "calculation/cathode.h"
#include "calculation/heat_balance.h"
#include "calculation/operating.h"
#include "core/captions.h"
#include "core/catalogue.h"
#include "core/design_notes.h"
#include "core/messages.h"
#include "core/results_text.h"
#include "core/service.h"
#include "core/sheet_chart.h"
#include "core/sheet_svg.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dravelin::sheet {

namespace {

struct SheetContext {
  const Design& design;
  const NumberSymbols& symbols;
  std::optional<Design> levelsDesign;  // under any temperature and the balance: the levels'
  Language language;

  std::string_view translated(std::string_view polish) const { return Translate(language, polish); }
  bool onBalance() const { return design.model == TemperatureModel::Balance && design.balance; }
};

// ---------------------------------------------------------------------------------------------
// Heading, entries and results.

// How many characters a UTF-8 text holds.
std::size_t CodePoints(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

constexpr std::array<std::string_view, kEntryCount> kEntryIds{"entry-Ie", "entry-T", "entry-U"};
constexpr std::array<std::string_view, kResultCount> kResultIds{
    "result-Tteor", "result-Temp", "result-I", "result-d", "result-Lk", "result-Ls", "result-Ier"};

double Entries(SvgWriter& svg, const SheetContext& sheet, double y) {
  SectionTitle(svg, kLeft, y, sheet.translated(DRAVELIN_TEXT("Założenia")));
  for (std::size_t i = 0; i < kEntryCount; ++i) {
    y += kRowHeight;
    svg.Text(kLeft, y, sheet.translated(kEntryCaptions[i].caption));
    svg.Text(102, y, EntryFigure(sheet.design, kEntryCaptions[i].field, sheet.symbols),
             std::string("text-anchor=\"end\" id=\"") + std::string(kEntryIds[i]) + '"');
  }
  if (sheet.design.requiredIer) {
    // Worded as the entries are, its unit in the caption.
    y += kRowHeight;
    std::string caption = WithoutColon(sheet.translated(kRequiredEmissionRow.caption));
    caption += ' ';
    caption += kRequiredEmissionRow.unit;
    caption += ':';
    svg.Text(kLeft, y, caption);
    svg.Text(102, y, RequiredEmissionFigure(sheet.design, sheet.symbols),
             "text-anchor=\"end\" id=\"required-Ier\"");
  }
  y += kRowHeight;
  svg.Text(kLeft, y, sheet.translated(kModelCaption));
  // The balance's description with its settings is longer than the room left of the diagram:
  // its settings go on a line of their own, after the colon that ends the model's name.
  const std::string description = ModelDescription(sheet.design, sheet.symbols, sheet.language);
  constexpr double kModelX = kLeft + 12;
  const std::size_t colon = description.find(": ");
  if (sheet.onBalance() && colon != std::string::npos) {
    svg.Text(kModelX, y, description.substr(0, colon + 1), "id=\"model\"");
    // The settings, as many to a line as the room takes, each whole.
    std::vector<std::string> lines{""};
    const std::string_view settings = std::string_view(description).substr(colon + 2);
    for (std::size_t from = 0; from <= settings.size();) {
      const std::size_t comma = std::min(settings.find(", ", from), settings.size());
      const std::string_view part = settings.substr(from, comma - from);
      if (!lines.back().empty() && CodePoints(lines.back()) + CodePoints(part) + 1 > 56) {
        lines.back() += ',';
        lines.emplace_back();
      } else if (!lines.back().empty()) {
        lines.back() += ", ";
      }
      lines.back() += part;
      from = comma + 2;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
      y += kRowHeight;
      std::string id = "id=\"model-settings";
      id += i == 0 ? "" : "-" + std::to_string(i + 1);
      id += '"';
      svg.Text(kModelX, y, lines[i], id);
    }
  } else {
    svg.Text(kModelX, y, description, "id=\"model\"");
  }
  return y + 10;
}

// The columns of the results table: caption, unit, this design's figure and, under any
// temperature, the levels' figure beside it.
constexpr double kUnitColumn = 70;
constexpr double kValueColumn = 102;  // right edge
// Also a right edge. The filament's frame starts at x = 135, so this column has to end to the left
// of that.
constexpr double kLevelsColumn = 128;

void ResultLine(SvgWriter& svg, const SheetContext& sheet, double y, const FigureCaption& row,
                const std::string& value, std::string_view id,
                const std::optional<std::string>& levelsValue) {
  svg.Text(kLeft, y, sheet.translated(row.caption));
  svg.Text(kUnitColumn, y, row.unit);
  // A figure too long for the room between its unit and the column's edge (seven digits with
  // an exponent and a sign) is drawn smaller rather than over the unit.
  constexpr double kGap = 1.5;
  const double room = kValueColumn - kUnitColumn - NumberWidth(row.unit, kTextSize) - kGap;
  const double width = NumberWidth(value, kTextSize);
  std::string attributes = std::string("text-anchor=\"end\" id=\"") + std::string(id) + '"';
  if (width > room) {
    attributes += " font-size=\"" + Coordinate(kTextSize * room / width) + '"';
  }
  svg.Text(kValueColumn, y, value, attributes);
  if (levelsValue) {
    svg.Text(
        kLevelsColumn, y, *levelsValue,
        std::string("text-anchor=\"end\" fill=\"#555555\" id=\"levels-") + std::string(id) + '"');
  }
}

// Singles that stand in one column, in one form (FormatColumn as FormatSingle writes them); a dash
// for one that does not exist, such as the emission per watt where the power rounds to zero.
std::vector<std::string> SinglesColumn(const std::vector<float>& singles, const NumberSymbols& s) {
  const std::vector<double> values(singles.begin(), singles.end());
  std::vector<std::string> texts = FormatColumn(values, kSingleDigits, TrailingZeros::Dropped, s);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (!std::isfinite(values[i])) {
      texts[i] = std::string(kMissingFigure);
    }
  }
  return texts;
}

// A design's column of the results table: the seven results in ResultLabel order as the window
// writes them, then the heating power and the emission per watt; the singles among them in one
// form, the lifetime and the temperature whole numbers as ever.
std::array<std::string, kResultCount + 2> ResultsColumn(const CathodeResults& r,
                                                        const NumberSymbols& s) {
  const auto results = FormatResults(r, s);
  const std::vector<std::string> singles =
      SinglesColumn({r.I, r.d, r.Lk, r.Ls, r.Ier, r.P, r.Ier / r.P}, s);
  std::array<std::string, kResultCount + 2> column;
  column[static_cast<std::size_t>(ResultLabel::Tteor)] =
      results[static_cast<std::size_t>(ResultLabel::Tteor)];
  column[static_cast<std::size_t>(ResultLabel::Temp)] =
      results[static_cast<std::size_t>(ResultLabel::Temp)];
  constexpr std::array<ResultLabel, 5> kSingles{ResultLabel::I, ResultLabel::d, ResultLabel::Lk,
                                                ResultLabel::Ls, ResultLabel::Ier};
  for (std::size_t i = 0; i < kSingles.size(); ++i) {
    column[static_cast<std::size_t>(kSingles[i])] = singles[i];
  }
  column[kResultCount] = singles[5];
  column[kResultCount + 1] = singles[6];
  return column;
}

double Results(SvgWriter& svg, const SheetContext& sheet, double y) {
  SectionTitle(svg, kLeft, y, sheet.translated(DRAVELIN_TEXT("Wyniki")));
  const bool sideBySide = sheet.levelsDesign.has_value();
  if (sideBySide) {
    svg.Text(kValueColumn, y,
             sheet.onBalance() ? sheet.translated(DRAVELIN_TEXT("bilans cieplny"))
                               : sheet.translated(DRAVELIN_TEXT("dowolna temperatura")),
             "text-anchor=\"end\" font-size=\"2.9\"");
    svg.Text(kLevelsColumn, y, sheet.translated(DRAVELIN_TEXT("poziomy")),
             "text-anchor=\"end\" font-size=\"2.9\"");
  }
  auto figures = ResultsColumn(sheet.design.results, sheet.symbols);
  if (!sheet.design.lifetimeKnown()) {
    figures[static_cast<std::size_t>(ResultLabel::Tteor)] = std::string(kMissingFigure);
  }
  std::optional<std::array<std::string, kResultCount + 2>> levelFigures;
  if (sideBySide) {
    levelFigures = ResultsColumn(sheet.levelsDesign->results, sheet.symbols);
  }
  const auto line = [&](const FigureCaption& row, std::size_t index, std::string_view id) {
    y += kRowHeight;
    ResultLine(svg, sheet, y, row, figures[index], id,
               levelFigures ? std::optional((*levelFigures)[index]) : std::nullopt);
  };
  for (const ResultRow& row : kResultRows) {
    const auto index = static_cast<std::size_t>(row.label);
    line({row.caption, row.unit}, index, kResultIds[index]);
  }
  line(kHeatingPowerRow, kResultCount, "result-P");
  line(kEmissionPerWattRow, kResultCount + 1, "result-Ier-per-P");
  if (sheet.design.requiredIer) {
    // The calculated emission against the one Dopasuj (or the wire) was asked for, and that of
    // the levels beside it.
    const auto deviationOf = [&sheet](Design design) {
      design.requiredIer = sheet.design.requiredIer;
      const std::optional<float> deviation = RequiredEmissionDeviation(design);
      return deviation ? FormatSingle(*deviation, sheet.symbols) : std::string(kMissingFigure);
    };
    y += kRowHeight;
    ResultLine(svg, sheet, y, kRequiredEmissionDeviationRow, deviationOf(sheet.design),
               "required-Ier-deviation",
               sideBySide ? std::optional(deviationOf(*sheet.levelsDesign)) : std::nullopt);
  }
  return y + 8;
}

// ---------------------------------------------------------------------------------------------
// The filament: the window's diagram redrawn as vector shapes, with the computed lengths.

void FilamentDiagram(SvgWriter& svg, const SheetContext& sheet, double x0, double y0) {
  // The drawing is schematic: its shapes have fixed coordinates whatever the design, and only the
  // legend under it carries calculated figures.
  const CathodeResults& r = sheet.design.results;
  const NumberSymbols& s = sheet.symbols;
  constexpr double kWidth = 60;
  constexpr double kHeight = 86;
  svg.Rect(x0, y0 - 5, kWidth, kHeight, "fill=\"none\" stroke=\"#999999\" stroke-width=\"0.25\"");
  SectionTitle(svg, x0 + 3, y0 + 1, sheet.translated(DRAVELIN_TEXT("Katoda")));
  // Everything up to the closing tag is placed relative to (x0, y0) by this translation. The frame
  // and title above and the legend below lie outside the group and so add x0 and y0 themselves.
  svg.Raw("<g id=\"filament-diagram\" transform=\"translate(" + Coordinate(x0) + ',' +
          Coordinate(y0) + ")\">\n");
  constexpr std::string_view kStroke = "stroke=\"black\" stroke-width=\"0.3\"";
  // Axes: the temperature up, the length along the filament.
  constexpr double kAxisX = 9;
  constexpr double kFilamentY = 46;
  svg.Line(kAxisX, 52, kAxisX, 9, kStroke);
  Arrowhead(svg, kAxisX, 8, 0, -1, 2.2);
  svg.Text(kAxisX - 2, 10, "T", "text-anchor=\"end\"");
  svg.Line(3, kFilamentY, 56, kFilamentY, kStroke);
  Arrowhead(svg, 57, kFilamentY, 1, 0, 2.2);
  svg.Text(56, kFilamentY + 4.5, "L", "text-anchor=\"end\"");
  // The filament between its supports.
  constexpr double kStart = kAxisX;
  constexpr double kEnd = 49;
  svg.Line(kStart, kFilamentY, kEnd, kFilamentY, "stroke=\"black\" stroke-width=\"1\"");
  // The supports stand outside the filament, from 4 to 9 and from 49 to 54, so that the line
  // between them has exactly the length marked Lk.
  svg.Rect(kStart - 5, kFilamentY - 1.3, 5, 2.6, "fill=\"black\"");
  svg.Rect(kEnd, kFilamentY - 1.3, 5, 2.6, "fill=\"black\"");
  svg.Text((kStart + kEnd) / 2, kFilamentY - 1.6, "d", "text-anchor=\"middle\" font-size=\"2.9\"");
  // The temperature along it: hottest in the middle, falling toward the cooled ends.
  constexpr double kMiddle = (kStart + kEnd) / 2;
  constexpr double kPeakY = 18;
  constexpr double kEndY = 41;
  // Chosen so that the parabola passes through kEndY at both ends: the middle is 29, the
  // half-length 20, and (41 - 18) / 400 = 0.0575. SVG's y grows downward, so the smaller kPeakY is
  // the hotter point.
  const double bend = (kEndY - kPeakY) / ((kEnd - kMiddle) * (kEnd - kMiddle));
  std::vector<std::array<double, 2>> arch;
  // Forty steps give 41 points, both ends included, so the curve starts and stops exactly above
  // the supports' inner edges.
  for (int step = 0; step <= 40; ++step) {
    const double x = kStart + (kEnd - kStart) * step / 40.0;
    arch.push_back({x, kPeakY + bend * (x - kMiddle) * (x - kMiddle)});
  }
  svg.Polyline(arch, "fill=\"none\" stroke=\"black\" stroke-width=\"0.35\"");
  // The minimum emitting temperature; the filament emits where the curve lies above it.
  constexpr double kMinimumY = 28;
  // Solves the parabola for the height of the Tmin line: sqrt(10 / 0.0575) is about 13.2, so
  // emission runs from about 15.8 to 42.2. kMinimumY must stay between kPeakY and kEndY, or the
  // root fails or the crossings fall beyond the filament.
  const double half = std::sqrt((kMinimumY - kPeakY) / bend);
  const double emitFrom = kMiddle - half;
  const double emitTo = kMiddle + half;
  svg.Line(kAxisX, kMinimumY, 57, kMinimumY, "stroke=\"#e00000\" stroke-width=\"0.3\"");
  svg.Text(57, kMinimumY - 1.2, "Tmin", "text-anchor=\"end\" fill=\"#e00000\" font-size=\"2.9\"");
  for (const double x : {emitFrom, emitTo}) {
    svg.Line(x, kMinimumY, x, kFilamentY,
             "stroke=\"black\" stroke-width=\"0.2\" stroke-dasharray=\"0.6,0.6\"");
  }
  // Dimension lines: the whole length, and the effective length between the two cooled ends.
  const auto dimension = [&svg](double from, double to, double y, std::string_view name) {
    svg.Line(from, y, to, y, "stroke=\"black\" stroke-width=\"0.2\"");
    svg.Line(from, y - 1.2, from, y + 1.2, "stroke=\"black\" stroke-width=\"0.2\"");
    svg.Line(to, y - 1.2, to, y + 1.2, "stroke=\"black\" stroke-width=\"0.2\"");
    svg.Text((from + to) / 2, y - 0.8, name, "text-anchor=\"middle\" font-size=\"2.9\"");
  };
  dimension(kStart, kEnd, 53, "Lk");
  // The three parts share one line and meet at the two crossings, so that Lc + Ls + Lc visibly
  // adds up to the Lk drawn above them.
  dimension(kStart, emitFrom, 60, "Lc");
  dimension(emitFrom, emitTo, 60, "Ls");
  dimension(emitTo, kEnd, 60, "Lc");
  svg.Raw("</g>\n");
  // The figures, below the drawing.
  const float cooledEnd = (r.Lk - r.Ls) / 2;
  // Lc is one cooled end, half of what the effective length leaves over: Lk = 5 cm and Ls = 4 cm
  // give Lc = 0.5 cm. The ids let each figure be found in the finished SVG.
  const std::array<std::pair<std::string, std::string_view>, 4> legend{{
      {"Lk = " + FormatFigure(r.Lk, s) + " cm", "diagram-Lk"},
      {"Ls = " + FormatFigure(r.Ls, s) + " cm", "diagram-Ls"},
      {TranslateWith(sheet.language, DRAVELIN_TEXT("Lc = %1 cm (każdy koniec)"),
                     {FormatFigure(cooledEnd, s)}),
       "diagram-Lc"},
      {"d = " + FormatFigure(r.d, s) + " mm", "diagram-d"},
  }};
  // Four lines at steps of 4 put the last baseline at y0 + 79, inside the frame, which ends at y0
  // + 81. A fifth line would need a taller frame and a larger minimum in DesignPage.
  double y = y0 + 67;
  for (const auto& [text, id] : legend) {
    svg.Text(x0 + 3, y, text, std::string("font-size=\"2.9\" id=\"") + std::string(id) + '"');
    y += 4;
  }
}

// ---------------------------------------------------------------------------------------------
// Warnings and the power saved.

// A share of `of` in percent, to a tenth; nothing where it does not exist.
std::optional<float> PercentOf(float part, float of) {
  const float percent = std::round(1000.0f * part / of) / 10.0f;
  return std::isfinite(percent) ? std::optional(percent + 0.0f) : std::nullopt;
}

// On a stock wire the hottest temperature that lasts may lie above the level the levels keep:
// any temperature then spends more power on the same wire, and gets more emission for it. What
// it spends and what it gets, against the levels.
std::string PowerSpentOnTheWire(const SheetContext& sheet) {
  const CathodeResults& r = sheet.design.results;
  const CathodeResults& levels = sheet.levelsDesign->results;
  const NumberSymbols& s = sheet.symbols;
  const auto percent = [&s](std::optional<float> share) {
    return share ? FormatSingle(*share, s) : std::string(kMissingFigure);
  };
  const float power = r.P - levels.P;
  const float emission = r.Ier - levels.Ier;
  return TranslateWith(
      sheet.language,
      emission > 0
          ? DRAVELIN_TEXT("Na tym drucie dowolna temperatura zużywa o %1 W (%2 %) więcej mocy "
                          "żarzenia niż poziomy z tablicy i daje za to o %3 mA (%4 %) więcej "
                          "prądu emisji.")
          : DRAVELIN_TEXT("Na tym drucie dowolna temperatura zużywa o %1 W (%2 %) więcej mocy "
                          "żarzenia niż poziomy z tablicy, a prąd emisji zmienia się o %3 mA "
                          "(%4 %)."),
      {FormatFigure(power, s), percent(PercentOf(power, levels.P)), FormatFigure(emission, s),
       percent(PercentOf(emission, levels.Ier))});
}

double Notes(SvgWriter& svg, const SheetContext& sheet, double y) {
  const CathodeResults& r = sheet.design.results;
  const NumberSymbols& s = sheet.symbols;
  // The power saved or spent at any temperature; the balance sets its figures beside the
  // levels' for the reader to weigh, both being models of the same filament.
  const bool any = sheet.design.model == TemperatureModel::Any && sheet.levelsDesign;
  if (!sheet.design.lifetimeKnown()) {
    bool first = true;
    for (const std::string& line : WrappedAtSpaces(
             sheet.translated(MessageFor(MessageId::ThoriatedLifetimeNotComputed).text), 100)) {
      svg.Text(kLeft, y, line,
               std::string(first ? "id=\"lifetime-unknown\" " : "") + "class=\"lifetime-unknown\"");
      first = false;
      y += kRowHeight;
    }
    y += 8 - kRowHeight;
  }
  if (any && sheet.design.wireDiameter && sheet.levelsDesign->results.P < r.P) {
    for (const std::string& line : WrappedAtSpaces(PowerSpentOnTheWire(sheet), 100)) {
      svg.Text(kLeft, y, line, "class=\"power-spent\"");
      y += kRowHeight;
    }
    y += 8 - kRowHeight;
  } else if (any) {
    const float levelsPower = sheet.levelsDesign->results.P;
    const float saved = levelsPower - r.P;
    const float percent = std::round(1000.0f * saved / levelsPower) / 10.0f;
    // No share of a power that rounds to zero.
    const std::string text =
        std::isfinite(percent)
            ? TranslateWith(
                  sheet.language,
                  DRAVELIN_TEXT(
                      "Oszczędność mocy żarzenia względem poziomów z tablicy: %1 W (%2 %)"),
                  {FormatFigure(saved, s), FormatSingle(percent, s)})
            : TranslateWith(
                  sheet.language,
                  DRAVELIN_TEXT("Oszczędność mocy żarzenia względem poziomów z tablicy: %1 W"),
                  {FormatFigure(saved, s)});
    svg.Text(kLeft, y, text, "id=\"power-saved\"");
    y += 8;
  }
  // Each line with the attributes that say what it belongs to.
  std::vector<std::pair<std::string, std::string>> lines;
  const auto warning = [&lines](std::string line) {
    lines.emplace_back(std::move(line), "class=\"warning\"");
  };
  if (r.levelExhausted) {
    warning(std::string(sheet.translated(MessageFor(MessageId::Shortfall).text)));
    warning(*ShortfallDetail(sheet.design, s, sheet.language));
  }
  if (const auto remark = sheet.design.remark()) {
    for (std::string& line : WrappedAtSpaces(sheet.translated(MessageFor(*remark).text), 92)) {
      warning(std::move(line));
    }
    const float cooledEnds = r.Lk - r.Ls;
    warning(TranslateWith(sheet.language,
                          DRAVELIN_TEXT("Oba końce chłodzone: 2·Lc = %1 cm, cała katoda: "
                                        "Lk = %2 cm. Należy zwiększyć napięcie żarzenia."),
                          {FormatFigure(cooledEnds, s), FormatFigure(r.Lk, s)}));
  }
  // A design no one can build, though the book would: each advisory's text, its first line
  // named after the result it is about.
  for (const Advisory& advisory : AdvisoriesOf(r)) {
    const auto wrapped = WrappedAtSpaces(sheet.translated(MessageFor(advisory.message).text), 92);
    for (std::size_t i = 0; i < wrapped.size(); ++i) {
      std::string attributes = "class=\"advisory\"";
      if (i == 0) {
        attributes += " id=\"advisory-";
        attributes += kResultIds[static_cast<std::size_t>(advisory.label)].substr(7);
        attributes += '"';
      }
      lines.emplace_back(wrapped[i], std::move(attributes));
    }
  }
  if (lines.empty()) {
    return y;
  }
  const double height = 3.5 + kRowHeight * static_cast<double>(lines.size());
  svg.Rect(kLeft, y - 5, kRight - kLeft, height,
           std::string("id=\"warning\" fill=\"#fff0f0\" stroke=\"") + std::string(kWarningColour) +
               "\" stroke-width=\"0.35\"");
  for (const auto& [line, attributes] : lines) {
    svg.Text(kLeft + 3, y, line, attributes + " fill=\"" + std::string(kWarningColour) + '"');
    y += kRowHeight;
  }
  return y + 7;
}

// ---------------------------------------------------------------------------------------------
// The level walk.

constexpr std::array<double, 4> kWalkColumns{66, 96, 126, 156};  // right edges of the figures

double Walk(SvgWriter& svg, const SheetContext& sheet, double y) {
  const NumberSymbols& s = sheet.symbols;
  const CathodeInputs& in = sheet.design.inputs;
  SectionTitle(svg, kLeft, y, sheet.translated(DRAVELIN_TEXT("Kolejne przybliżenia")));
  y += kRowHeight + 3.5;
  const auto rowOf = [](ResultLabel label) {
    const ResultRow& row = *std::find_if(kResultRows.begin(), kResultRows.end(),
                                         [label](const ResultRow& r) { return r.label == label; });
    return FigureCaption{row.caption, row.unit};
  };
  const std::array<FigureCaption, 4> headings{rowOf(ResultLabel::Temp), kHeatingPowerRow,
                                              rowOf(ResultLabel::d), rowOf(ResultLabel::Tteor)};
  constexpr std::string_view kHeading = "font-size=\"2.9\" fill=\"#555555\"";
  svg.Text(kLeft, y, sheet.translated(DRAVELIN_TEXT("poziom")), kHeading);
  for (std::size_t i = 0; i < headings.size(); ++i) {
    std::string caption = WithoutColon(sheet.translated(headings[i].caption));
    svg.Text(kWalkColumns[i], y - 3.2, caption, std::string(kHeading) + " text-anchor=\"end\"");
    svg.Text(kWalkColumns[i], y, headings[i].unit, std::string(kHeading) + " text-anchor=\"end\"");
  }
  svg.Text(kWalkColumns.back() + 4, y, sheet.translated(DRAVELIN_TEXT("trwałość")), kHeading);
  svg.Line(kLeft, y + 1.5, kRight, y + 1.5, "stroke=\"#999999\" stroke-width=\"0.2\"");
  // At any temperature the design kept is none of the levels: it comes after them, as the one
  // kept. The balance lists its own trials instead (BalanceTrials).
  const bool any = sheet.design.model != TemperatureModel::Levels;
  struct WalkRow {
    std::string name;
    int kelvin;
    float power;
    float diameter;
    double lifetime;
    bool reaches;
    bool kept;
  };
  std::vector<WalkRow> rows;
  const auto row = [&rows](std::string_view name, int kelvin, float power, float diameter,
                           double lifetime, bool reaches, bool kept) {
    rows.push_back({std::string(name), kelvin, power, diameter, lifetime, reaches, kept});
  };
  if (const std::optional<double> wire = sheet.design.wireDiameter) {
    // On a stock wire the diameter is given: each level is the wire cut to run there, tried
    // from the hottest down until one lasts, as the book tries its diameters.
    for (std::size_t i = 0; i < kTemperatureLevels.size(); ++i) {
      const int kelvin = kTemperatureLevels[i].Temp;
      const OperatingPoint point = CutWireFor(*wire, in.U, kelvin).point;
      const bool reaches = point.lifetime >= static_cast<double>(in.T);
      const bool last = reaches || i + 1 == kTemperatureLevels.size();
      row(std::to_string(i + 1), kelvin, static_cast<float>(point.P), static_cast<float>(*wire),
          point.lifetime, reaches, last && !any);
      if (last) {
        break;
      }
    }
  } else {
    const LevelWalk walk = WalkLevels(in);
    for (const LevelStep& step : walk.tried()) {
      row(std::to_string(step.level), step.row->Temp, step.trial.P,
          DiameterInMillimetres(step.trial.d), step.trial.lifetime, step.trial.reachesLifetime,
          step.kept && !any);
    }
  }
  if (any) {
    const CathodeResults& r = sheet.design.results;
    row(sheet.translated(DRAVELIN_TEXT("dowolna temperatura")), r.Temp, r.P, r.d, r.Tteor,
        !r.levelExhausted, true);
  }
  // The power and the diameter each in one form down the column.
  const auto column = [&rows, &s](float WalkRow::*figure) {
    std::vector<float> values;
    for (const WalkRow& walkRow : rows) {
      values.push_back(walkRow.*figure);
    }
    return SinglesColumn(values, s);
  };
  const std::vector<std::string> powers = column(&WalkRow::power);
  const std::vector<std::string> diameters = column(&WalkRow::diameter);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const WalkRow& walkRow = rows[r];
    y += kRowHeight;
    const std::string weight = walkRow.kept ? " font-weight=\"bold\"" : "";
    svg.Text(kLeft, y, walkRow.name,
             walkRow.kept ? "class=\"walk-kept\" font-weight=\"bold\"" : "class=\"walk\"");
    const std::array<std::string, 4> figures{FormatInteger(walkRow.kelvin, s), powers[r],
                                             diameters[r], FormatWhole(walkRow.lifetime, s)};
    for (std::size_t i = 0; i < figures.size(); ++i) {
      svg.Text(kWalkColumns[i], y, figures[i],
               "text-anchor=\"end\" id=\"walk-cell-" + std::to_string(r) + '-' + std::to_string(i) +
                   '"' + weight);
    }
    const std::string_view verdict =
        walkRow.kept ? (walkRow.reaches ? sheet.translated(DRAVELIN_TEXT("wystarcza — wybrany"))
                                        : sheet.translated(DRAVELIN_TEXT("za krótka — wybrany")))
                     : (walkRow.reaches ? sheet.translated(DRAVELIN_TEXT("wystarcza"))
                                        : sheet.translated(DRAVELIN_TEXT("za krótka")));
    svg.Text(kWalkColumns.back() + 4, y, verdict, walkRow.kept ? "font-weight=\"bold\"" : "");
  }
  return y + 10;
}

// ---------------------------------------------------------------------------------------------
// The chart: the lifetime against the temperature.

// A temperature axis across a chart, from `coolest` at `left` to `hottest` at `right`.
struct TemperatureAxis {
  double left = 0;
  double right = 0;
  double coolest = kCoolestTemperature;
  double hottest = kHottestTemperature;
  double x(double kelvin) const {
    return left + (kelvin - coolest) / (hottest - coolest) * (right - left);
  }
};

using ChartPoints = std::vector<std::array<double, 2>>;  // kelvin, lifetime

// Widens [smallest, largest] to take in the lifetimes of `points` that a log axis can show.
void IncludeLifetimes(const ChartPoints& points, double& smallest, double& largest) {
  for (const auto& point : points) {
    if (point[1] > 0 && std::isfinite(point[1])) {
      smallest = std::min(smallest, point[1]);
      largest = std::max(largest, point[1]);
    }
  }
}

// A lifetime chart once its temperature ticks are drawn: the decades, the frame, the captions,
// the required lifetime, the curve and the levels' own lifetimes.
void LifetimeChartBody(SvgWriter& svg, const SheetContext& sheet, const LogAxis& axis,
                       const TemperatureAxis& temperature, std::string_view temperatureCaption,
                       const ChartPoints& curve, const ChartPoints& levels) {
  const double left = temperature.left;
  const double right = temperature.right;
  DecadeGrid(svg, axis, left, right, sheet.symbols, "");
  svg.Rect(left, axis.top, right - left, axis.bottom - axis.top,
           "fill=\"none\" stroke=\"black\" stroke-width=\"0.3\"");
  svg.Text((left + right) / 2, axis.bottom + 9.5, temperatureCaption, "text-anchor=\"middle\"");
  const double labelX = kLeft + 3;
  const double labelY = (axis.top + axis.bottom) / 2;
  AxisCaption(svg, labelX, labelY, sheet.translated(DRAVELIN_TEXT("trwałość obliczona [h]")), -90);
  const double requiredY = axis.y(sheet.design.inputs.T);
  svg.Line(left, requiredY, right, requiredY,
           std::string("id=\"required-lifetime\" stroke=\"") + std::string(kKeptColour) +
               "\" stroke-width=\"0.35\" stroke-dasharray=\"2,1\"");
  ChartPoints drawn;
  for (const auto& point : curve) {
    drawn.push_back({temperature.x(point[0]), axis.y(point[1])});
  }
  svg.Polyline(drawn, std::string("id=\"lifetime-curve\" fill=\"none\" stroke=\"") +
                          std::string(kCurveColour) + "\" stroke-width=\"0.45\"");
  for (const auto& point : levels) {
    const double x = temperature.x(point[0]);
    const double pointY = axis.y(point[1]);
    svg.Rect(x - 1.1, pointY - 1.1, 2.2, 2.2,
             "class=\"level-point\" fill=\"white\" stroke=\"black\" stroke-width=\"0.3\"");
  }
}

// The design kept, as a ring with a dot, so that a level's square under it stays visible.
void KeptMark(SvgWriter& svg, double x, double y) {
  svg.Circle(
      x, y, 2.4,
      std::string("fill=\"none\" stroke-width=\"0.5\" stroke=\"") + std::string(kKeptColour) + '"');
  svg.Circle(x, y, 0.8, std::string("id=\"kept-point\" fill=\"") + std::string(kKeptColour) + '"');
}

// The legend's line for the design kept, at (x, y).
void KeptLegend(SvgWriter& svg, const SheetContext& sheet, double x, double y, std::string kelvin,
                std::string hours) {
  svg.Circle(
      x + 3.5, y - 1, 1.6,
      std::string("fill=\"none\" stroke-width=\"0.4\" stroke=\"") + std::string(kKeptColour) + '"');
  svg.Circle(x + 3.5, y - 1, 0.6, std::string("fill=\"") + std::string(kKeptColour) + '"');
  svg.Text(x + 7, y,
           TranslateWith(sheet.language, DRAVELIN_TEXT("wybrany projekt: %1 K, %2 h"),
                         {std::move(kelvin), std::move(hours)}),
           "font-size=\"2.9\"");
}

// The legend's line for the required lifetime, at (x, y).
void RequiredLegend(SvgWriter& svg, const SheetContext& sheet, double x, double y) {
  svg.Line(x, y - 1, x + 7, y - 1,
           std::string("stroke=\"") + std::string(kKeptColour) +
               "\" stroke-width=\"0.35\" stroke-dasharray=\"2,1\"");
  svg.Text(x + 9, y,
           TranslateWith(sheet.language, DRAVELIN_TEXT("wymagana trwałość T = %1 h"),
                         {EntryFigure(sheet.design, EntryField::T, sheet.symbols)}),
           "font-size=\"2.9\"");
}

double Chart(SvgWriter& svg, const SheetContext& sheet, double y) {
  const NumberSymbols& s = sheet.symbols;
  const CathodeInputs& in = sheet.design.inputs;
  const CathodeResults& kept = sheet.design.results;
  SectionTitle(svg, kLeft, y, sheet.translated(DRAVELIN_TEXT("Trwałość a temperatura pracy")));

  // The values drawn: the model at every kelvin, the levels, the kept design and the required
  // lifetime. Lifetimes below one hour sit on the axis's lowest decade.
  // On a stock wire, the wire's own lifetime at each temperature instead of the book's sizing.
  const std::optional<double> wire = sheet.design.wireDiameter;
  const auto wireLifetime = [&](int kelvin) {
    return CutWireFor(*wire, in.U, kelvin).point.lifetime;
  };
  std::vector<std::array<double, 2>> curve;  // kelvin, lifetime
  for (int kelvin = kCoolestTemperature; kelvin <= kHottestTemperature; ++kelvin) {
    if (wire) {
      curve.push_back({static_cast<double>(kelvin), wireLifetime(kelvin)});
      continue;
    }
    const CathodeResults at = CalculateCathodeAt(in, kelvin);
    if (!at.outOfRange) {
      curve.push_back({static_cast<double>(kelvin), static_cast<double>(at.Tteor)});
    }
  }
  std::vector<std::array<double, 2>> levels;
  for (const TemperatureLevel& level : kTemperatureLevels) {
    levels.push_back({static_cast<double>(level.Temp),
                      wire ? wireLifetime(level.Temp) : TryLevel(level, in).lifetime});
  }
  double smallest = in.T;
  double largest = in.T;
  IncludeLifetimes(curve, smallest, largest);
  IncludeLifetimes(levels, smallest, largest);
  IncludeLifetimes({{0.0, static_cast<double>(kept.Tteor)}}, smallest, largest);

  // The required lifetime and the kept design stand clear of the frame.
  const double top = y + 6;
  const LogAxis axis = FittedLogAxis(smallest, largest, top, std::min(top + 80, kPageHeight - 30),
                                     {static_cast<double>(in.T), static_cast<double>(kept.Tteor)});
  const TemperatureAxis temperature{kLeft + 20, kRight - 2};
  const double left = temperature.left;

  svg.Raw("<g id=\"chart\">\n");
  constexpr std::string_view kGrid = "stroke=\"#d8d8d8\" stroke-width=\"0.15\"";
  // Temperature ticks every 50 K.
  for (int kelvin = kCoolestTemperature; kelvin <= kHottestTemperature; kelvin += 50) {
    const double x = temperature.x(kelvin);
    svg.Line(x, axis.top, x, axis.bottom, kGrid);
    svg.Line(x, axis.bottom, x, axis.bottom + 1.2,
             "class=\"x-tick\" data-kelvin=\"" + std::to_string(kelvin) +
                 "\" stroke=\"black\" stroke-width=\"0.25\"");
    svg.Text(x, axis.bottom + 4.5, FormatInteger(kelvin, s),
             "text-anchor=\"middle\" font-size=\"2.9\"");
  }
  // Decades, each with its label; with few decades the steps between them too.
  LifetimeChartBody(svg, sheet, axis, temperature,
                    sheet.translated(DRAVELIN_TEXT("temperatura pracy [K]")), curve, levels);
  KeptMark(svg, temperature.x(kept.Temp), axis.y(kept.Tteor));
  svg.Raw("</g>\n");

  // The legend, under the axis caption.
  double legendY = axis.bottom + 16;
  double x = left;
  svg.Line(x, legendY - 1, x + 7, legendY - 1,
           std::string("stroke=\"") + std::string(kCurveColour) + "\" stroke-width=\"0.45\"");
  svg.Text(x + 9, legendY, sheet.translated(DRAVELIN_TEXT("dowolna temperatura")),
           "font-size=\"2.9\"");
  x += 42;
  svg.Rect(x + 2.4, legendY - 2.1, 2.2, 2.2,
           "fill=\"white\" stroke=\"black\" stroke-width=\"0.3\"");
  svg.Text(x + 7, legendY, sheet.translated(DRAVELIN_TEXT("poziomy z tablicy")),
           "font-size=\"2.9\"");
  x += 36;
  KeptLegend(svg, sheet, x, legendY, FormatInteger(kept.Temp, s), FormatInteger(kept.Tteor, s));
  legendY += 4.5;
  RequiredLegend(svg, sheet, left, legendY);
  return legendY + 6;
}

// ---------------------------------------------------------------------------------------------
// On the balance: the temperatures tried, and the lifetime over the balance's span.

// The trials in two columns side by side, down the first and then the second: there may be a
// dozen of them, each a hottest-point temperature with its lifetime.
double BalanceTrials(SvgWriter& svg, const SheetContext& sheet, double y) {
  const NumberSymbols& s = sheet.symbols;
  const BalanceDesign& balance = *sheet.design.balance;
  SectionTitle(svg, kLeft, y, sheet.translated(DRAVELIN_TEXT("Temperatury próbowane")));
  y += kRowHeight + 1;
  const std::vector<BalanceTrial>& trials = balance.trials;
  const std::size_t rows = (trials.size() + 1) / 2;
  const std::size_t columns = trials.size() > 1 ? 2 : 1;
  constexpr double kColumnWidth = 92;
  // Right edges of the temperature and the lifetime, and where the verdict starts, in a column.
  constexpr std::array<double, 3> kCells{22, 48, 51};
  constexpr std::string_view kHeading = "font-size=\"2.9\" fill=\"#555555\"";
  for (std::size_t column = 0; column < columns; ++column) {
    const double x = kLeft + kColumnWidth * static_cast<double>(column);
    const std::string end = std::string(kHeading) + " text-anchor=\"end\"";
    svg.Text(x, y, sheet.translated(DRAVELIN_TEXT("próba")), kHeading);
    svg.Text(x + kCells[0], y, "Tm [K]", end);
    svg.Text(x + kCells[1], y, "Tteor [h]", end);
    svg.Text(x + kCells[2], y, sheet.translated(DRAVELIN_TEXT("trwałość")), kHeading);
  }
  svg.Line(kLeft, y + 1.5, kRight, y + 1.5, "stroke=\"#999999\" stroke-width=\"0.2\"");
  const double firstRow = y;
  for (std::size_t i = 0; i < trials.size(); ++i) {
    const BalanceTrial& trial = trials[i];
    const bool kept = i + 1 == trials.size();
    const double x = kLeft + kColumnWidth * static_cast<double>(i / rows);
    const double rowY = firstRow + kRowHeight * static_cast<double>(i % rows + 1);
    const std::string weight = kept ? " font-weight=\"bold\"" : "";
    const std::string cell = "id=\"trial-cell-" + std::to_string(i) + '-';
    svg.Text(x, rowY, FormatInteger(static_cast<std::int32_t>(i + 1), s),
             std::string(kept ? "class=\"trial-kept\"" : "class=\"trial\"") + weight);
    svg.Text(x + kCells[0], rowY, FormatInteger(trial.kelvin, s),
             "text-anchor=\"end\" " + cell + "0\"" + weight);
    const bool known = sheet.design.lifetimeKnown();
    svg.Text(x + kCells[1], rowY,
             known ? FormatWhole(trial.lifetime, s) : std::string(kMissingFigure),
             "text-anchor=\"end\" " + cell + "1\"" + weight);
    std::string_view verdict;
    if (!known) {
      verdict = sheet.translated(DRAVELIN_TEXT("wybrana"));
    } else if (kept) {
      verdict = trial.lasts ? sheet.translated(DRAVELIN_TEXT("wystarcza — wybrana"))
                            : sheet.translated(DRAVELIN_TEXT("za krótka — wybrana"));
    } else {
      verdict = trial.lasts ? sheet.translated(DRAVELIN_TEXT("wystarcza"))
                            : sheet.translated(DRAVELIN_TEXT("za krótka"));
    }
    svg.Text(x + kCells[2], rowY, verdict, weight.empty() ? "" : weight.substr(1));
  }
  return firstRow + kRowHeight * static_cast<double>(rows) + 10;
}

constexpr std::string_view kLevelBandColour = "#fbe7a6";

// The lifetime of the balance's design at each hottest-point temperature from 1800 to 3200 K,
// the book's band 2400–2700 K shaded, the temperatures tried, the levels' own lifetimes and the
// design kept. Nothing for thoriated tungsten, whose lifetime is not computed.
double BalanceChart(SvgWriter& svg, const SheetContext& sheet, double y) {
  const NumberSymbols& s = sheet.symbols;
  const CathodeInputs& in = sheet.design.inputs;
  const BalanceDesign& balance = *sheet.design.balance;
  if (!sheet.design.lifetimeKnown()) {
    return y;  // the notes say why there is nothing to draw
  }
  SectionTitle(svg, kLeft, y,
               sheet.translated(DRAVELIN_TEXT("Trwałość a temperatura najgorętszego punktu")));
  // The balance's design at every 10 K, its lifetime before it is rounded to the hour, so that
  // the short lives of the hottest stay on the chart; on a stock wire the wire's own lifetime at
  // that temperature, whatever its length.
  const auto lifetimeAt = [&](int kelvin) {
    if (sheet.design.wireDiameter) {
      return LifetimeFactor(kelvin) * *sheet.design.wireDiameter / 10;
    }
    const BalanceDesign at = DesignOnBalanceAt(in, balance.settings, kelvin);
    return at.refusal == BalanceRefusal::None ? LifetimeFactor(kelvin) * at.d / 10
                                              : std::numeric_limits<double>::quiet_NaN();
  };
  constexpr int kStep = 10;
  std::vector<std::array<double, 2>> curve;  // kelvin, lifetime
  for (int kelvin = kCoolestOnBalance; kelvin <= kHottestOnBalance; kelvin += kStep) {
    const double lifetime = lifetimeAt(kelvin);
    if (lifetime > 0 && std::isfinite(lifetime)) {
      curve.push_back({static_cast<double>(kelvin), lifetime});
    }
  }
  std::vector<std::array<double, 2>> tried;  // kelvin, lifetime
  for (const BalanceTrial& trial : balance.trials) {
    tried.push_back({static_cast<double>(trial.kelvin), lifetimeAt(trial.kelvin)});
  }
  std::vector<std::array<double, 2>> levels;
  if (!sheet.design.wireDiameter) {
    for (const TemperatureLevel& level : kTemperatureLevels) {
      levels.push_back({static_cast<double>(level.Temp), TryLevel(level, in).lifetime});
    }
  }
  double smallest = in.T;
  double largest = in.T;
  IncludeLifetimes(curve, smallest, largest);
  IncludeLifetimes(levels, smallest, largest);
  IncludeLifetimes(tried, smallest, largest);
  // Its three lines of legend under it, clear of the paper's edge.
  const double top = y + 6;
  const LogAxis axis = FittedLogAxis(smallest, largest, top, std::min(top + 80, kPageHeight - 35),
                                     {static_cast<double>(in.T), balance.lifetime});
  // The balance's span of hottest-point temperatures across the chart.
  const TemperatureAxis temperature{kLeft + 20, kRight - 2, kCoolestOnBalance, kHottestOnBalance};
  const double left = temperature.left;

  svg.Raw("<g id=\"chart\">\n");
  const double bandLeft = temperature.x(kCoolestTemperature);
  svg.Rect(bandLeft, axis.top, temperature.x(kHottestTemperature) - bandLeft,
           axis.bottom - axis.top,
           std::string("id=\"level-band\" fill=\"") + std::string(kLevelBandColour) + '"');
  constexpr std::string_view kGrid = "stroke=\"#d8d8d8\" stroke-width=\"0.15\"";
  for (int kelvin = kCoolestOnBalance; kelvin <= kHottestOnBalance; kelvin += 100) {
    const double x = temperature.x(kelvin);
    svg.Line(x, axis.top, x, axis.bottom, kGrid);
    svg.Line(x, axis.bottom, x, axis.bottom + 1.2,
             "class=\"x-tick\" data-kelvin=\"" + std::to_string(kelvin) +
                 "\" stroke=\"black\" stroke-width=\"0.25\"");
    if (kelvin % 200 == 0) {
      svg.Text(x, axis.bottom + 4.5, FormatInteger(kelvin, s),
               "text-anchor=\"middle\" font-size=\"2.9\"");
    }
  }
  LifetimeChartBody(svg, sheet, axis, temperature,
                    sheet.translated(DRAVELIN_TEXT("temperatura najgorętszego punktu [K]")), curve,
                    levels);
  for (const auto& point : tried) {
    svg.Circle(temperature.x(point[0]), axis.y(point[1]), 0.7,
               std::string("class=\"trial-point\" fill=\"") + std::string(kCurveColour) + '"');
  }
  KeptMark(svg, temperature.x(balance.Temp),
           axis.y(tried.empty() ? balance.lifetime : tried.back()[1]));
  svg.Raw("</g>\n");

  double legendY = axis.bottom + 16;
  double x = left;
  svg.Line(x, legendY - 1, x + 7, legendY - 1,
           std::string("stroke=\"") + std::string(kCurveColour) + "\" stroke-width=\"0.45\"");
  svg.Text(x + 9, legendY, sheet.translated(DRAVELIN_TEXT("bilans cieplny")), "font-size=\"2.9\"");
  x += 32;
  svg.Circle(x + 3.5, legendY - 1, 0.7, std::string("fill=\"") + std::string(kCurveColour) + '"');
  svg.Text(x + 7, legendY, sheet.translated(DRAVELIN_TEXT("temperatury próbowane")),
           "font-size=\"2.9\"");
  x += 40;
  if (!levels.empty()) {
    svg.Rect(x + 2.4, legendY - 2.1, 2.2, 2.2,
             "fill=\"white\" stroke=\"black\" stroke-width=\"0.3\"");
    svg.Text(x + 7, legendY, sheet.translated(DRAVELIN_TEXT("poziomy z tablicy")),
             "font-size=\"2.9\"");
  }
  legendY += 4.5;
  KeptLegend(svg, sheet, left, legendY, FormatInteger(balance.Temp, s),
             FormatWhole(balance.lifetime, s));
  RequiredLegend(svg, sheet, left + 72, legendY);
  legendY += 4.5;
  x = left;
  svg.Rect(x, legendY - 2.6, 7, 3.2, std::string("fill=\"") + std::string(kLevelBandColour) + '"');
  svg.Text(
      x + 9, legendY,
      TranslateWith(sheet.language, DRAVELIN_TEXT("poziomy z tablicy %1–%2 K"),
                    {FormatInteger(kCoolestTemperature, s), FormatInteger(kHottestTemperature, s)}),
      "font-size=\"2.9\"");
  return legendY + 6;
}

}  // namespace

void DesignPage(SvgWriter& svg, const Design& given, const NumberSymbols& symbols,
                const SheetStamp& stamp, Language language) {
  // On a stock wire the emission entry is what the wire is asked to give, as the real emission
  // asked of Dopasuj is: the sheet sets the calculated emission against it.
  Design design = given;
  if (design.wireDiameter && !design.requiredIer) {
    design.requiredIer = design.inputs.Ie;
  }
  SheetContext sheet{design, symbols, std::nullopt, language};
  if (design.model == TemperatureModel::Any ||
      (design.model == TemperatureModel::Balance && design.balance)) {
    // The same design under the levels: on the same wire when it is a stock wire's.
    auto levels = design.wireDiameter ? EvaluateOnWire(design.inputs, *design.wireDiameter,
                                                       TemperatureModel::Levels)
                                      : Evaluate(design.inputs, TemperatureModel::Levels);
    if (auto* levelsDesign = std::get_if<Design>(&levels)) {
      sheet.levelsDesign = *levelsDesign;
    }
  }
  double y =
      PageHeading(svg, Translate(language, kSheetTitle), design, symbols, stamp, "", language);
  const double top = y;
  y = Entries(svg, sheet, y);
  y = Results(svg, sheet, y);
  FilamentDiagram(svg, sheet, 135, top);
  y = std::max(y, top + 92);
  y = Notes(svg, sheet, y);
  if (sheet.onBalance()) {
    y = BalanceTrials(svg, sheet, y);
    BalanceChart(svg, sheet, y);
    return;
  }
  y = Walk(svg, sheet, y);
  Chart(svg, sheet, y);
}

}  // namespace dravelin::sheet
