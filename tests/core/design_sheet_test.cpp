// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/design_sheet.h"

#include "calculation/cathode.h"
#include "core/captions.h"
#include "core/catalogue.h"
#include "core/design_notes.h"
#include "core/messages.h"
#include "core/results_text.h"
#include "core/service.h"
#include "core/sheet_svg.h"
#include "number_symbols.h"
#include "sheet_elements.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace dravelin {
namespace {

// The chart's axes as its ticks show them: the position of a temperature and of a lifetime.
struct Axes {
  double kelvinAt0 = 0, millimetresPerKelvin = 0;
  double decadeAt0 = 0, millimetresPerDecade = 0;

  double x(double kelvin) const { return kelvinAt0 + millimetresPerKelvin * kelvin; }
  double y(double hours) const { return decadeAt0 + millimetresPerDecade * std::log10(hours); }
};

Axes AxesFromTicks(const std::vector<Element>& elements) {
  const auto xTicks = ByClass(elements, "x-tick");
  const auto yTicks = ByClass(elements, "y-tick");
  Axes axes;
  if (xTicks.size() < 2 || yTicks.size() < 2) {
    ADD_FAILURE() << "the chart has too few ticks";
    return axes;
  }
  const Element& left = *xTicks.front();
  const Element& right = *xTicks.back();
  axes.millimetresPerKelvin = (right.number("x1") - left.number("x1")) /
                              (right.number("data-kelvin") - left.number("data-kelvin"));
  axes.kelvinAt0 = left.number("x1") - axes.millimetresPerKelvin * left.number("data-kelvin");
  const Element& low = *yTicks.front();
  const Element& high = *yTicks.back();
  axes.millimetresPerDecade = (high.number("y1") - low.number("y1")) /
                              (high.number("data-exponent") - low.number("data-exponent"));
  axes.decadeAt0 = low.number("y1") - axes.millimetresPerDecade * low.number("data-exponent");
  return axes;
}

// The service chart's axes as its ticks show them: the voltage in percent across, the lifetime
// in decades and the emission in mA up.
struct ServiceAxes {
  double x0 = 0, millimetresPerPercent = 0;
  double decadeAt0 = 0, millimetresPerDecade = 0;
  double ierAt0 = 0, millimetresPerMilliampere = 0;

  double x(double percent) const { return x0 + millimetresPerPercent * percent; }
  double percent(double x) const { return (x - x0) / millimetresPerPercent; }
  double life(double hours) const { return decadeAt0 + millimetresPerDecade * std::log10(hours); }
  double ier(double milliamperes) const {
    return ierAt0 + millimetresPerMilliampere * milliamperes;
  }
};

ServiceAxes ServiceAxesFromTicks(const std::vector<Element>& elements) {
  const auto xTicks = ByClass(elements, "service-x-tick");
  const auto yTicks = ByClass(elements, "service-y-tick");
  const auto ierTicks = ByClass(elements, "service-ier-tick");
  ServiceAxes axes;
  // Every 5 % from 85 to 115 %, or over the wider span a typed point asks for.
  if (xTicks.size() < kServicePercents.size() || yTicks.size() < 2 || ierTicks.size() < 2) {
    ADD_FAILURE() << "the service chart has too few ticks";
    return axes;
  }
  const auto scale = [](const Element& a, const Element& b, const char* at, const char* value,
                        double& origin, double& perUnit) {
    perUnit = (b.number(at) - a.number(at)) / (b.number(value) - a.number(value));
    origin = a.number(at) - perUnit * a.number(value);
  };
  scale(*xTicks.front(), *xTicks.back(), "x1", "data-percent", axes.x0, axes.millimetresPerPercent);
  scale(*yTicks.front(), *yTicks.back(), "y1", "data-exponent", axes.decadeAt0,
        axes.millimetresPerDecade);
  scale(*ierTicks.front(), *ierTicks.back(), "y1", "data-value", axes.ierAt0,
        axes.millimetresPerMilliampere);
  return axes;
}

struct SheetCase {
  const char* name;
  CathodeInputs inputs;
  TemperatureModel model;
  const char* locale;
  bool shortfall;  // even 2400 K falls short
  bool unusable;   // the effective length is negative
};

void PrintTo(const SheetCase& c, std::ostream* out) {
  *out << c.name;
}

class DesignSheetTest : public testing::TestWithParam<SheetCase> {
 protected:
  void SetUp() override {
    const SheetCase& c = GetParam();
    const auto evaluation = Evaluate(c.inputs, c.model);
    ASSERT_TRUE(std::holds_alternative<Design>(evaluation));
    design = std::get<Design>(evaluation);
    ASSERT_EQ(design.results.levelExhausted, c.shortfall);
    ASSERT_EQ(design.results.Ls < 0, c.unusable);
    symbols = SymbolsFor(c.locale);
    // Parsed once for all the tests of a design: the parser runs in a process of its own.
    static std::map<std::string, std::vector<Element>> parsed;
    auto found = parsed.find(c.name);
    if (found == parsed.end()) {
      found =
          parsed
              .emplace(c.name, ParseSheet(DesignSheetSvg(design, symbols, {"2026-12-14", "1.2.3"})))
              .first;
    }
    elements = found->second;
    ASSERT_FALSE(elements.empty());
  }

  Design design;
  NumberSymbols symbols;
  std::vector<Element> elements;
};

constexpr std::array<const char*, kResultCount> kResultIds{
    "result-Tteor", "result-Temp", "result-I", "result-d", "result-Lk", "result-Ls", "result-Ier"};

TEST_P(DesignSheetTest, ShowsTheWindowsTextsForEntriesAndResults) {
  // Not read from texts: the entries as the singles that read back exactly.
  const CathodeInputs& in = design.inputs;
  EXPECT_EQ(TextOf(elements, "entry-Ie"), FormatSingleExactly(in.Ie, symbols));
  EXPECT_EQ(TextOf(elements, "entry-T"), FormatSingleExactly(in.T, symbols));
  EXPECT_EQ(TextOf(elements, "entry-U"), FormatSingleExactly(in.U, symbols));
  // No real emission was asked for.
  EXPECT_EQ(ById(elements, "required-Ier"), nullptr);
  EXPECT_EQ(ById(elements, "required-Ier-deviation"), nullptr);
  // The texts the window's result labels show, each in its row beside its caption.
  const auto texts = FormatResults(design.results, symbols);
  for (std::size_t i = 0; i < kResultCount; ++i) {
    EXPECT_EQ(TextOf(elements, kResultIds[i]), texts[i]);
  }
  for (const ResultRow& row : kResultRows) {
    EXPECT_TRUE(std::any_of(elements.begin(), elements.end(), [&](const Element& e) {
      return e.text == row.caption;
    })) << row.caption;
  }
  const CathodeResults& r = design.results;
  EXPECT_EQ(TextOf(elements, "result-P"), FormatSingle(r.P, symbols));
  EXPECT_EQ(TextOf(elements, "result-Ier-per-P"), FormatSingle(r.Ier / r.P, symbols));
  EXPECT_EQ(TextOf(elements, "diagram-Lk"), "Lk = " + FormatSingle(r.Lk, symbols) + " cm");
  EXPECT_EQ(TextOf(elements, "diagram-Ls"), "Ls = " + FormatSingle(r.Ls, symbols) + " cm");
  EXPECT_EQ(TextOf(elements, "diagram-d"), "d = " + FormatSingle(r.d, symbols) + " mm");
  EXPECT_EQ(TextOf(elements, "date"), "2026-12-14");
  EXPECT_EQ(TextOf(elements, "version"), "Dravelin 1.2.3");
}

TEST_P(DesignSheetTest, SetsTheLevelsBesideAnyTemperature) {
  const Element* saved = ById(elements, "power-saved");
  if (design.model == TemperatureModel::Levels) {
    EXPECT_EQ(ById(elements, "levels-result-Temp"), nullptr);
    EXPECT_EQ(saved, nullptr);
    EXPECT_NE(TextOf(elements, "model").find("poziomy"), std::string::npos);
    return;
  }
  EXPECT_NE(TextOf(elements, "model").find("dowolna temperatura"), std::string::npos);
  const Design levels = std::get<Design>(Evaluate(design.inputs, TemperatureModel::Levels));
  const auto texts = FormatResults(levels.results, symbols);
  for (std::size_t i = 0; i < kResultCount; ++i) {
    EXPECT_EQ(TextOf(elements, std::string("levels-") + kResultIds[i]), texts[i]);
  }
  EXPECT_EQ(TextOf(elements, "levels-result-P"), FormatSingle(levels.results.P, symbols));
  ASSERT_NE(saved, nullptr);
  EXPECT_NE(saved->text.find(FormatSingle(levels.results.P - design.results.P, symbols) + " W"),
            std::string::npos)
      << saved->text;
}

TEST_P(DesignSheetTest, WarnsOfAShortfallAndOfAnUnusableDesign) {
  std::string warnings;
  for (const Element* line : ByClass(elements, "warning")) {
    warnings += line->text + '\n';
  }
  const auto holds = [&warnings](const std::string& part) {
    return warnings.find(part) != std::string::npos;
  };
  EXPECT_EQ(holds(std::string(MessageFor(MessageId::Shortfall).text)), GetParam().shortfall)
      << warnings;
  EXPECT_EQ(holds("nie nadaje się do użycia"), GetParam().unusable) << warnings;
  EXPECT_EQ(holds("zwiększyć napięcie żarzenia"), GetParam().unusable) << warnings;
}

TEST_P(DesignSheetTest, ListsEachLevelTriedAndMarksTheOneKept) {
  const LevelWalk walk = WalkLevels(design.inputs);
  const bool any = design.model == TemperatureModel::Any;
  const auto tried = ByClass(elements, "walk");
  const auto kept = ByClass(elements, "walk-kept");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(tried.size() + kept.size(), walk.count + (any ? 1 : 0));
  EXPECT_EQ(kept.front()->text,
            any ? std::string("dowolna temperatura") : std::to_string(walk.kept().level));
}

TEST_P(DesignSheetTest, PlacesTheChartsPointsWhereTheAxesSay) {
  const Axes axes = AxesFromTicks(elements);
  const Element* curve = ById(elements, "lifetime-curve");
  const Element* kept = ById(elements, "kept-point");
  const Element* required = ById(elements, "required-lifetime");
  ASSERT_TRUE(curve && kept && required);
  const CathodeResults& r = design.results;
  constexpr double kTolerance = 0.05;  // mm; coordinates are written to 0.01 mm
  // The kept design at its temperature and lifetime, and on the curve of the model.
  EXPECT_NEAR(kept->number("cx"), axes.x(r.Temp), kTolerance);
  EXPECT_NEAR(kept->number("cy"), axes.y(r.Tteor), kTolerance);
  const std::optional<double> onCurve = CurveAt(*curve, kept->number("cx"));
  ASSERT_TRUE(onCurve.has_value());
  EXPECT_NEAR(kept->number("cy"), *onCurve, kTolerance);
  // The required lifetime, level across the whole chart.
  EXPECT_NEAR(required->number("y1"), axes.y(design.inputs.T), kTolerance);
  EXPECT_EQ(required->number("y1"), required->number("y2"));
  // Both clear of the frame, whose top and bottom are the outermost decades, even where the
  // lifetime is a whole decade: a dashed line on the frame reads as the frame.
  const auto yTicks = ByClass(elements, "y-tick");
  double top = yTicks.front()->number("y1");
  double bottom = top;
  for (const Element* tick : yTicks) {
    top = std::min(top, tick->number("y1"));
    bottom = std::max(bottom, tick->number("y1"));
  }
  constexpr double kClear = 2.9;  // mm: the ring around the kept design is 2.4 mm across
  for (const double y : {required->number("y1"), kept->number("cy")}) {
    EXPECT_GE(y - top, kClear);
    EXPECT_GE(bottom - y, kClear);
  }
  // The curve spans 2400 to 2700 K and falls as the temperature rises.
  EXPECT_TRUE(CurveAt(*curve, axes.x(2400)).has_value());
  EXPECT_TRUE(CurveAt(*curve, axes.x(2700)).has_value());
  EXPECT_GT(*CurveAt(*curve, axes.x(2700)), *CurveAt(*curve, axes.x(2400)));
  // The four levels at their temperatures and lifetimes.
  const auto levels = ByClass(elements, "level-point");
  ASSERT_EQ(levels.size(), kTemperatureLevels.size());
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const double lifetime = TryLevel(kTemperatureLevels[i], design.inputs).lifetime;
    const double size = levels[i]->number("width");
    EXPECT_NEAR(levels[i]->number("x") + size / 2, axes.x(kTemperatureLevels[i].Temp), kTolerance);
    EXPECT_NEAR(levels[i]->number("y") + size / 2, axes.y(lifetime), kTolerance);
  }
}

// A decade beyond 1 to 1 000 000 h is labelled as a power of ten whose exponent is a <text> of
// its own, smaller and raised after its base: Qt SVG draws a raised <tspan> over the base, and
// the PDF's words are drawn from whole <text> elements.
TEST_P(DesignSheetTest, WritesEachExponentAsATextOfItsOwn) {
  EXPECT_FALSE(std::any_of(elements.begin(), elements.end(),
                           [](const Element& e) { return e.tag == "tspan"; }));
  const Element* tick = nullptr;  // the decade's tick, written before its label
  int labels = 0;
  for (std::size_t i = 0; i + 1 < elements.size(); ++i) {
    if (elements[i].attribute("class") == "y-tick") {
      tick = &elements[i];
    }
    const Element& label = elements[i];
    if (label.attribute("class") != "decade") {
      continue;
    }
    ASSERT_NE(tick, nullptr);
    ++labels;
    const int exponent = std::stoi(tick->attribute("data-exponent"));
    SCOPED_TRACE(exponent);
    const Element& next = elements[i + 1];
    if (exponent >= 0 && exponent <= 6) {
      EXPECT_NE(next.attribute("class"), "decade-exponent");
      continue;
    }
    EXPECT_EQ(label.text, FormatInteger(10, symbols));
    ASSERT_EQ(next.attribute("class"), "decade-exponent");
    EXPECT_EQ(next.text, FormatInteger(exponent, symbols));
    EXPECT_EQ(next.attribute("text-anchor"), "start");
    EXPECT_GE(next.number("x"), label.number("x"));  // the base ends where its x is
    EXPECT_LT(next.number("y"), label.number("y"));
    EXPECT_LT(next.number("font-size"), label.number("font-size"));
    // Figures are about 0.56 em wide: the exponent ends before the tick beside it.
    const auto codePoints = std::count_if(next.text.begin(), next.text.end(), [](char c) {
      return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    EXPECT_LE(next.number("x") + 0.6 * next.number("font-size") * codePoints,
              std::min(tick->number("x1"), tick->number("x2")));
  }
  EXPECT_GE(labels, 2);
}

// The second page: the seven points as the service table gives them, each beyond the book's table
// marked and each refused with its message, and the filament's own figures.
TEST_P(DesignSheetTest, SecondPageHoldsTheSevenPointsAndTheFilamentsFigures) {
  ASSERT_NE(ById(elements, "page-2"), nullptr);
  const ServiceTable table = ServiceTableOf(design, HeatingQuantity::Voltage);
  bool anyBeyond = false;
  for (const ServiceRow& row : table.rows) {
    const std::string percent = std::to_string(std::lround(row.ratio * 100));
    SCOPED_TRACE(percent);
    const auto cells = ServiceRowCells(row, symbols);
    EXPECT_EQ(TextOf(elements, "service-cell-" + percent + "-0"), cells[0]);
    if (row.point.refusal != ServiceRefusal::None) {
      EXPECT_EQ(TextOf(elements, "service-refusal-" + percent),
                MessageFor(MessageForRefusal(row.point.refusal)).text);
      EXPECT_EQ(ById(elements, "service-cell-" + percent + "-1"), nullptr);
      continue;
    }
    for (std::size_t i = 1; i < cells.size(); ++i) {
      EXPECT_EQ(TextOf(elements, "service-cell-" + percent + '-' + std::to_string(i)), cells[i]);
    }
    EXPECT_EQ(ById(elements, "service-beyond-" + percent) != nullptr, row.point.beyondTable);
    anyBeyond = anyBeyond || row.point.beyondTable;
  }
  const Element* note = ById(elements, "service-table-note");
  EXPECT_EQ(note != nullptr, anyBeyond);
  if (note != nullptr) {
    EXPECT_NE(note->text.find(kBeyondTableNote), std::string::npos);
  }
  const auto figures = ServiceFigures(table, symbols);
  for (std::size_t i = 0; i < figures.size(); ++i) {
    EXPECT_EQ(TextOf(elements, "service-figure-" + std::to_string(i)), figures[i].value);
  }
  std::string inrush;
  for (const Element* line : ByClass(elements, "service-inrush-note")) {
    inrush += inrush.empty() ? "" : " ";
    inrush += line->text;
  }
  EXPECT_EQ(inrush, kInrushNote);
}

// The chart alone: each curve's points where the axes put the filament at that voltage, or at
// that current for the chart against the current, the parts beyond the book's table apart from
// those within it, the design's point at 100 %.
TEST_P(DesignSheetTest, ServiceChartPlacesItsCurvesWhereTheAxesSay) {
  for (const HeatingQuantity quantity : {HeatingQuantity::Voltage, HeatingQuantity::Current}) {
    SCOPED_TRACE(quantity == HeatingQuantity::Voltage ? "voltage" : "current");
    const auto chart = ParseSheet(ServiceChartSvg(design, symbols, Language::Polish, quantity));
    ASSERT_FALSE(chart.empty());
    EXPECT_TRUE(chart.front().attribute("width").ends_with("mm"));
    EXPECT_FALSE(chart.front().attribute("viewBox").empty());
    ExpectNoInfinityOrNan(chart);
    const ServiceAxes axes = ServiceAxesFromTicks(chart);
    const ServiceTable table = ServiceTableOf(design, quantity);
    // Under each percent, the voltage in volts or the current in amperes.
    EXPECT_EQ(TextOf(chart, "service-x-caption"), quantity == HeatingQuantity::Voltage
                                                      ? "napięcie żarzenia U/Un [%], pod nim U [V]"
                                                      : "prąd żarzenia I/In [%], pod nim I [A]");
    constexpr double kTolerance = 0.05;  // mm
    bool anyBeyond = false;
    int checked = 0;
    for (const char* curve : {"service-life", "service-emission"}) {
      for (const bool beyond : {false, true}) {
        for (const Element* line :
             ByClass(chart, std::string(curve) + (beyond ? "-beyond" : "-within"))) {
          anyBeyond = anyBeyond || beyond;
          const auto points = PointsOf(*line);
          ASSERT_GE(points.size(), 2u);
          // The ends are shared with the neighbouring runs.
          for (std::size_t i = 1; i + 1 < points.size(); ++i) {
            const double percent = std::round(axes.percent(points[i][0]) * 4) / 4;
            const double value = table.nominal * percent / 100;
            const OperatingPoint p = quantity == HeatingQuantity::Voltage
                                         ? OperateAtVoltage(table.filament, value)
                                         : OperateAtCurrent(table.filament, value);
            SCOPED_TRACE(testing::Message() << curve << ' ' << percent << " %");
            ASSERT_EQ(p.refusal, ServiceRefusal::None);
            EXPECT_EQ(p.beyondTable, beyond);
            if (std::string_view(curve) == "service-emission") {
              EXPECT_NEAR(points[i][1], axes.ier(p.Ier), kTolerance);
            } else if (p.lifetime >= 1) {
              EXPECT_NEAR(points[i][1], axes.life(p.lifetime), kTolerance);
            }
            ++checked;
          }
        }
      }
    }
    EXPECT_EQ(ById(chart, "service-beyond-note") != nullptr, anyBeyond);
    const OperatingPoint& at = table.designPoint;
    const Element* mark = ById(chart, "service-design-point");
    EXPECT_EQ(mark != nullptr, at.refusal == ServiceRefusal::None);
    if (mark != nullptr) {
      EXPECT_GT(checked, 50);
      EXPECT_NEAR(mark->number("cx"), axes.x(100), kTolerance);
      if (at.lifetime >= 1) {
        EXPECT_NEAR(mark->number("cy"), axes.life(at.lifetime), kTolerance);
      }
      const Element* emission = ById(chart, "service-design-emission");
      ASSERT_NE(emission, nullptr);
      EXPECT_NEAR(emission->number("y") + emission->number("height") / 2, axes.ier(at.Ier),
                  kTolerance);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Designs, DesignSheetTest,
    testing::Values(
        SheetCase{"BookExampleOnTheLevels",
                  {100, 1000, 4},
                  TemperatureModel::Levels,
                  "pl_PL",
                  false,
                  false},
        SheetCase{"BookExampleAtAnyTemperature",
                  {100, 1000, 4},
                  TemperatureModel::Any,
                  "pl_PL",
                  false,
                  false},
        SheetCase{
            "ArabicDigitsAndMarks", {100, 1000, 4}, TemperatureModel::Any, "ar_EG", false, false},
        SheetCase{
            "ShortfallOnTheLevels", {20, 20000, 4}, TemperatureModel::Levels, "C", true, false},
        SheetCase{"ShortfallAtAnyTemperature",
                  {20, 20000, 4},
                  TemperatureModel::Any,
                  "pl_PL",
                  true,
                  false},
        // The hottest level already lasts: a single step.
        SheetCase{
            "HottestLevelLasts", {100, 50, 4}, TemperatureModel::Levels, "en_US", false, false},
        SheetCase{"NegativeEffectiveLength",
                  {100, 1000, 1},
                  TemperatureModel::Levels,
                  "pl_PL",
                  false,
                  true},
        SheetCase{"NegativeEffectiveLengthAtAnyTemperature",
                  {100, 1000, 1},
                  TemperatureModel::Any,
                  "pl_PL",
                  false,
                  true},
        // The required lifetime a whole decade, at the top and at the bottom of the lifetimes.
        SheetCase{"RequiredLifetimeOnTheTopDecade",
                  {10, 1000000, 4},
                  TemperatureModel::Levels,
                  "pl_PL",
                  true,
                  false},
        SheetCase{"RequiredLifetimeOnTheBottomDecade",
                  {1000, 1, 20},
                  TemperatureModel::Any,
                  "pl_PL",
                  false,
                  false},
        // Decades beyond a million hours and below one, labelled as powers of ten.
        SheetCase{"TenMillionHoursInArabicDigits",
                  {100, 10000000, 4},
                  TemperatureModel::Levels,
                  "ar_EG",
                  true,
                  false},
        SheetCase{
            "AThousandthOfAnHour", {100, 0.001f, 4}, TemperatureModel::Any, "sv_SE", false, false}),
    [](const testing::TestParamInfo<SheetCase>& info) { return std::string(info.param.name); });

TEST(DesignSheet, EscapesTheTextsItIsGiven) {
  Design design = std::get<Design>(Evaluate(CathodeInputs{100, 1000, 4}));
  design.entryTexts = {"1<2 & \"3\"", "'1000'", "</text>"};
  const SheetStamp stamp{"<14.12> & \"dziś\"", "1.0 'beta' </svg>"};
  const auto elements = ParseSheet(DesignSheetSvg(design, SymbolsFor("C"), stamp));
  EXPECT_EQ(TextOf(elements, "date"), stamp.date);
  EXPECT_EQ(TextOf(elements, "version"), "Dravelin " + stamp.version);
  // The entries are the singles read, whatever text the design carries.
  EXPECT_EQ(TextOf(elements, "entry-Ie"), "100");
  EXPECT_EQ(TextOf(elements, "entry-T"), "1000");
  EXPECT_EQ(TextOf(elements, "entry-U"), "4");
}

// Each entry as the single it was read as, in the shortest digits that read back exactly, in the
// locale's digits and marks: after Dopasuj the emission field holds 131,24443, which FormatSingle's
// seven digits would write 131,2444, another single; "1e3" and "4,00" are 1000 and 4, as
// dravelin-calc, which reads its arguments to singles, writes them. In an Arabic-Indic locale the
// Latin digits typed do not reach the sheet.
TEST(DesignSheet, WritesEachEntryAsTheSingleItWasReadAs) {
  const NumberSymbols& polish = SymbolsFor("pl_PL");
  const std::array<std::string_view, kEntryCount> typed{" 131,24443\t", "1e3", "4,00"};
  const Design fromTexts = std::get<Design>(Evaluate(typed, polish));
  const std::string sheet = DesignSheetSvg(fromTexts, polish, {"", ""});
  const auto elements = ParseSheet(sheet);
  EXPECT_EQ(TextOf(elements, "entry-Ie"), "131,24443");
  EXPECT_EQ(TextOf(elements, "entry-T"), "1000");
  EXPECT_EQ(TextOf(elements, "entry-U"), "4");
  EXPECT_TRUE(std::any_of(elements.begin(), elements.end(), [](const Element& e) {
    return e.text == "wymagana trwałość T = 1000 h";
  }));
  // The same as from the singles alone, as dravelin-calc evaluates its arguments.
  const Design fromSingles = std::get<Design>(Evaluate(fromTexts.inputs));
  EXPECT_EQ(DesignSheetSvg(fromSingles, polish, {"", ""}), sheet);
  EXPECT_EQ(DesignSheetPages(fromSingles, polish, {"", ""}),
            DesignSheetPages(fromTexts, polish, {"", ""}));

  const NumberSymbols& arabic = SymbolsFor("ar_EG");
  const std::array<std::string_view, kEntryCount> latin{"100", "1000", "4.5"};
  const Design typedInLatin = std::get<Design>(Evaluate(latin, arabic));
  const auto arabicElements = ParseSheet(DesignSheetSvg(typedInLatin, arabic, {"", ""}));
  EXPECT_EQ(TextOf(arabicElements, "entry-U"), "\u0664\u066b\u0665");
  EXPECT_EQ(TextOf(arabicElements, "entry-Ie"), "\u0661\u0660\u0660");
}

// While the emission field holds what Dopasuj wrote, the sheet says what was asked for and how
// far the calculated emission lies from it, in percent to a tenth.
TEST(DesignSheet, ShowsTheRealEmissionAskedForAndTheDeviationFromIt) {
  const NumberSymbols& polish = SymbolsFor("pl_PL");
  Design design = std::get<Design>(Evaluate(CathodeInputs{42.54709f, 2000, 2.5f}));
  design.requiredIer = 20;
  const auto elements = ParseSheet(DesignSheetSvg(design, polish, {"", ""}));
  EXPECT_EQ(TextOf(elements, "required-Ier"), "20");
  EXPECT_TRUE(std::any_of(elements.begin(), elements.end(), [](const Element& e) {
    return e.text == "żądana emisja rzeczywista [mA]:";
  }));
  const double percent = std::round((design.results.Ier - 20.0) / 20.0 * 1000.0) / 10.0;
  EXPECT_EQ(TextOf(elements, "required-Ier-deviation"),
            FormatSingle(static_cast<float>(percent), polish));
  EXPECT_TRUE(std::any_of(elements.begin(), elements.end(), [](const Element& e) {
    return e.text == "odchyłka od żądanej emisji:";
  }));
  // A hair below the requirement is no deviation, never "-0".
  design.requiredIer = std::nextafter(design.results.Ier, 1e9f);
  EXPECT_EQ(TextOf(ParseSheet(DesignSheetSvg(design, polish, {"", ""})), "required-Ier-deviation"),
            "0");
  // A requirement of zero leaves nothing to compare with.
  design.requiredIer = 0.0f;
  EXPECT_EQ(TextOf(ParseSheet(DesignSheetSvg(design, polish, {"", ""})), "required-Ier-deviation"),
            std::string(kMissingFigure));
}

// Entries so small that the heating power rounds to zero: the emission per watt and the share
// of the power saved do not exist, and are written as a dash or left out, never as inf or nan.
TEST(DesignSheet, WritesNoFigureThatDoesNotExist) {
  const std::vector<CathodeInputs> tiny{
      {1e-45f, 1e-45f, 1e-45f}, {1e-45f, 1000, 4}, {1e-45f, 3e38f, 1e-45f}, {100, 1e-45f, 4}};
  for (const CathodeInputs& inputs : tiny) {
    for (const TemperatureModel model : {TemperatureModel::Levels, TemperatureModel::Any}) {
      SCOPED_TRACE(testing::Message() << inputs.Ie << ' ' << inputs.T << ' ' << inputs.U << ' '
                                      << (model == TemperatureModel::Any ? "any" : "levels"));
      const auto evaluation = Evaluate(inputs, model);
      ASSERT_TRUE(std::holds_alternative<Design>(evaluation));
      const Design& design = std::get<Design>(evaluation);
      const auto elements = ParseSheet(DesignSheetSvg(design, SymbolsFor("C"), {"", ""}));
      ASSERT_FALSE(elements.empty());
      for (const Element& element : elements) {
        if (element.tag == "svg" || element.tag == "g") {
          continue;  // their text is the whole sheet's, the texts are checked one by one
        }
        std::string lower = element.text;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        EXPECT_EQ(lower.find("inf"), std::string::npos) << element.text;
        EXPECT_EQ(lower.find("nan"), std::string::npos) << element.text;
      }
      if (design.results.P == 0) {
        EXPECT_EQ(TextOf(elements, "result-Ier-per-P"), kMissingFigure);
      }
      if (const Element* saved = ById(elements, "power-saved")) {
        // A share of the levels' power, which may itself round to zero.
        const auto levels = Evaluate(inputs, TemperatureModel::Levels);
        ASSERT_TRUE(std::holds_alternative<Design>(levels));
        EXPECT_EQ(saved->text.find('%') != std::string::npos,
                  std::get<Design>(levels).results.P != 0)
            << saved->text;
      }
    }
  }
}

// Designs so small that their figures cross 0.0001, where a figure on its own takes an exponent:
// on 0.001 mA the power of the levels tried, on 0.0002 mA the current, the power and the emission
// in service. Every column of the results, of the level walk, of the service table, of the
// filament's figures and of the emission axis is written in one form, and the figures are still
// the same.
TEST(DesignSheet, WritesEachColumnInOneForm) {
  const NumberSymbols& symbols = SymbolsFor("pl_PL");
  const auto exponent = [&symbols](const std::string& text) {
    return text.find(symbols.exponential) != std::string::npos;
  };
  for (const auto& [ie, model] :
       {std::pair{0.001f, TemperatureModel::Levels}, std::pair{0.0002f, TemperatureModel::Levels},
        std::pair{0.0002f, TemperatureModel::Any}}) {
    SCOPED_TRACE(ie);
    const Design design = std::get<Design>(Evaluate(CathodeInputs{ie, 1000, 1}, model));
    const auto elements = ParseSheet(DesignSheetSvg(design, symbols, {"", ""}));
    // The cells of one column, top to bottom, by the ids "<prefix><row>-<column>".
    const auto column = [&elements](std::string_view prefix, std::string_view suffix) {
      std::vector<std::string> texts;
      for (const Element& element : elements) {
        const std::string id = element.attribute("id");
        if (id.starts_with(prefix) && id.ends_with(suffix)) {
          texts.push_back(element.text);
        }
      }
      return texts;
    };
    std::vector<std::vector<std::string>> columns;
    // The results' singles, of the design and, beside them, of the levels; the lifetime and the
    // temperature are whole numbers in any case.
    for (const std::string prefix : {"result-", "levels-result-"}) {
      columns.emplace_back();
      for (const char* id : {"I", "d", "Lk", "Ls", "Ier", "P", "Ier-per-P"}) {
        if (const Element* figure = ById(elements, prefix + id)) {
          columns.back().push_back(figure->text);
        }
      }
      if (columns.back().empty() && model == TemperatureModel::Levels) {
        columns.pop_back();  // no levels beside the levels
      }
    }
    for (const char* walkColumn : {"-1", "-2"}) {
      columns.push_back(column("walk-cell-", walkColumn));
    }
    for (std::size_t i = 1; i < kServiceColumnCount; ++i) {
      // Appends: GCC 12's Release build misreads a literal added to a string.
      columns.push_back(column("service-cell-", std::string("-").append(std::to_string(i))));
    }
    columns.push_back(column("service-figure-", ""));
    // The labels of the service chart's emission axis stand in a column too.
    columns.emplace_back();
    for (const Element* label : ByClass(elements, "service-ier-label")) {
      columns.back().push_back(label->text);
    }
    bool anyExponent = false;
    for (const auto& texts : columns) {
      ASSERT_GE(texts.size(), 2u);
      const bool first = exponent(texts.front());
      anyExponent = anyExponent || first;
      for (const std::string& text : texts) {
        EXPECT_EQ(exponent(text), first) << text << " under " << texts.front();
      }
    }
    EXPECT_TRUE(anyExponent);
    // A result that an exponent makes longer is drawn smaller rather than over its unit, the
    // element before it in the row.
    for (std::size_t i = 1; i < elements.size(); ++i) {
      const std::string id = elements[i].attribute("id");
      if (!id.starts_with("result-") || elements[i - 1].tag != "text") {
        continue;
      }
      const Element& unit = elements[i - 1];
      const std::string size = elements[i].attribute("font-size");
      const double fontSize = size.empty() ? sheet::kTextSize : std::stod(size);
      EXPECT_GE(elements[i].number("x") - sheet::NumberWidth(elements[i].text, fontSize),
                unit.number("x") + sheet::NumberWidth(unit.text, sheet::kTextSize))
          << elements[i].text << " over " << unit.text;
    }
    // The power kept in the walk is the design's power, in either form.
    const std::vector<std::string> powers = column("walk-cell-", "-1");
    EXPECT_FLOAT_EQ(static_cast<float>(*ParseNumber(powers.back(), symbols)), design.results.P);
  }
}

// 100 mA, 1000 h and 4 V on the levels run at 2500 K: at 85 % the filament runs at about 2374 K,
// below the book's table.
TEST(DesignSheet, MarksWhatLiesBeyondTheBooksTable) {
  const Design design = std::get<Design>(Evaluate(CathodeInputs{100, 1000, 4}));
  const auto elements = ParseSheet(DesignSheetPages(design, SymbolsFor("pl_PL"), {"", ""})[1]);
  EXPECT_EQ(TextOf(elements, "service-beyond-85"), "*");
  EXPECT_EQ(ById(elements, "service-beyond-100"), nullptr);
  EXPECT_EQ(ById(elements, "service-beyond-115"), nullptr);
  EXPECT_FALSE(ByClass(elements, "service-life-beyond").empty());
  EXPECT_FALSE(ByClass(elements, "service-life-within").empty());
  EXPECT_FALSE(ByClass(elements, "service-emission-beyond").empty());
  EXPECT_EQ(TextOf(elements, "service-beyond-note"), kBeyondTableNote);
  const Element* beyond = ByClass(elements, "service-life-beyond").front();
  const Element* within = ByClass(elements, "service-life-within").front();
  EXPECT_NE(beyond->attribute("stroke-dasharray"), "");
  EXPECT_EQ(within->attribute("stroke-dasharray"), "");
  EXPECT_NE(beyond->attribute("stroke"), within->attribute("stroke"));
}

// A filament run far from the voltage it was designed for: the points outside 2250-2900 K are
// left out of the chart and refused in the table with their message, and where none is left the
// chart says why; never an inf or a nan.
TEST(DesignSheet, LeavesOutThePointsInServiceRefuses) {
  const Design book = std::get<Design>(Evaluate(CathodeInputs{100, 1000, 4}));
  struct Case {
    float voltage;  // times the design's
    bool designRuns;
  };
  for (const Case& c : {Case{0.8f, true}, Case{1.4f, true}, Case{0.3f, false}}) {
    SCOPED_TRACE(c.voltage);
    Design design = book;
    design.inputs.U *= c.voltage;
    const ServiceTable table = ServiceTableOf(design, HeatingQuantity::Voltage);
    ASSERT_EQ(table.designPoint.refusal == ServiceRefusal::None, c.designRuns);
    const auto elements = ParseSheet(DesignSheetPages(design, SymbolsFor("C"), {"", ""})[1]);
    ASSERT_FALSE(elements.empty());
    ExpectNoInfinityOrNan(elements);
    std::set<std::string> messages;
    int refused = 0;
    for (const ServiceRow& row : table.rows) {
      if (row.point.refusal == ServiceRefusal::None) {
        continue;
      }
      ++refused;
      const std::string percent = std::to_string(std::lround(row.ratio * 100));
      const std::string message(MessageFor(MessageForRefusal(row.point.refusal)).text);
      EXPECT_EQ(TextOf(elements, "service-refusal-" + percent), message);
      messages.insert(message);
    }
    EXPECT_GT(refused, 0);
    EXPECT_EQ(ById(elements, "service-design-point") != nullptr, c.designRuns);
    const auto axes = c.designRuns ? ServiceAxesFromTicks(elements) : ServiceAxes{};
    for (const char* name : {"service-life-within", "service-life-beyond"}) {
      for (const Element* line : ByClass(elements, name)) {
        for (const auto& point : PointsOf(*line)) {
          const double percent = std::round(axes.percent(point[0]) * 4) / 4;
          EXPECT_EQ(OperateAtVoltage(table.filament, table.nominal * percent / 100).refusal,
                    ServiceRefusal::None)
              << percent;
        }
      }
    }
    std::set<std::string> said;
    for (const char* name : {"service-refused-note", "service-refusal"}) {
      for (const Element* note : ByClass(elements, name)) {
        said.insert(note->text);
      }
    }
    if (c.designRuns) {
      EXPECT_TRUE(std::includes(said.begin(), said.end(), messages.begin(), messages.end()));
    } else {
      EXPECT_TRUE(ByClass(elements, "service-life-within").empty());
    }
  }
}

// The extreme entries of WritesNoFigureThatDoesNotExist, on the second page and in the chart.
TEST(DesignSheet, SecondPageWritesNoFigureThatDoesNotExist) {
  const std::vector<CathodeInputs> extremes{{1e-45f, 1e-45f, 1e-45f},
                                            {1e-45f, 1000, 4},
                                            {1e-45f, 3e38f, 1e-45f},
                                            {100, 1e-45f, 4},
                                            {3e38f, 1, 3e38f}};
  for (const CathodeInputs& inputs : extremes) {
    for (const TemperatureModel model : {TemperatureModel::Levels, TemperatureModel::Any}) {
      SCOPED_TRACE(testing::Message() << inputs.Ie << ' ' << inputs.T << ' ' << inputs.U);
      const auto evaluation = Evaluate(inputs, model);
      if (!std::holds_alternative<Design>(evaluation)) {
        continue;
      }
      const Design& design = std::get<Design>(evaluation);
      const auto pages = DesignSheetPages(design, SymbolsFor("C"), {"", ""});
      ExpectNoInfinityOrNan(ParseSheet(pages[1]));
      ExpectNoInfinityOrNan(ParseSheet(ServiceChartSvg(design, SymbolsFor("C"))));
    }
  }
}

// A point the designer typed is drawn where the axes put the filament at that voltage or
// current, the span widened to take it in, and named in the legend; one that does not run is
// not drawn.
TEST(ServiceChart, MarksThePointTypedWhereTheAxesPutIt) {
  const NumberSymbols& polish = SymbolsFor("pl_PL");
  const Design design = std::get<Design>(Evaluate(CathodeInputs{100, 1000, 4}));
  struct Case {
    HeatingQuantity quantity;
    double value;
    const char* legend;  // how the legend starts, or nullptr where nothing is drawn
  };
  const Case cases[] = {
      {HeatingQuantity::Voltage, 3.2, "punkt wpisany: 3,2 V, "},  // 80 %, below the span
      {HeatingQuantity::Voltage, 4.3, "punkt wpisany: 4,3 V, "},  // within it
      {HeatingQuantity::Current, 7.1, "punkt wpisany: 7,1 A, "},  // 111 % of 6.41 A
      {HeatingQuantity::Voltage, 40, nullptr},                    // far too hot: refused
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const auto chart =
        ParseSheet(ServiceChartSvg(design, polish, Language::Polish, c.quantity, c.value));
    ExpectNoInfinityOrNan(chart);
    const Element* life = ById(chart, "service-typed-point");
    const Element* emission = ById(chart, "service-typed-emission");
    if (c.legend == nullptr) {
      EXPECT_EQ(life, nullptr);
      EXPECT_EQ(ById(chart, "service-typed-legend"), nullptr);
      continue;
    }
    ASSERT_NE(life, nullptr);
    ASSERT_NE(emission, nullptr);
    ServiceTable table = ServiceTableOf(design, c.quantity);
    AddTypedPoint(table, c.value);
    const auto typed = std::ranges::find_if(table.rows, &ServiceRow::typed);
    ASSERT_NE(typed, table.rows.end());
    const ServiceAxes axes = ServiceAxesFromTicks(chart);
    // A diamond: its first corner above the point, its second to the right of it.
    const auto centre = [](const Element& diamond) {
      const auto points = PointsOf(diamond);
      return std::array<double, 2>{points.at(0)[0], points.at(1)[1]};
    };
    constexpr double kTolerance = 0.05;  // mm
    EXPECT_NEAR(centre(*life)[0], axes.x(typed->ratio * 100), kTolerance);
    EXPECT_NEAR(centre(*life)[1], axes.life(typed->point.lifetime), kTolerance);
    EXPECT_NEAR(centre(*emission)[1], axes.ier(typed->point.Ier), kTolerance);
    EXPECT_TRUE(TextOf(chart, "service-typed-legend").starts_with(c.legend))
        << TextOf(chart, "service-typed-legend");
  }
  // Without one, the chart is the one the sheet draws.
  EXPECT_EQ(ServiceChartSvg(design, polish, Language::Polish, HeatingQuantity::Voltage),
            ServiceChartSvg(design, polish));
}

// A design on a stock wire says so in both headings; one by the book's method says nothing.
TEST(DesignSheet, NamesTheStockWireOnBothPages) {
  const NumberSymbols polish = SymbolsFor("pl_PL");
  const auto onWire = EvaluateOnWire(CathodeInputs{100, 1000, 4}, 0.25, TemperatureModel::Levels);
  ASSERT_TRUE(std::holds_alternative<Design>(onWire));
  const auto elements = ParseSheet(DesignSheetSvg(std::get<Design>(onWire), polish, {"", ""}));
  EXPECT_EQ(TextOf(elements, "wire"), WireTitle(0.25, polish));
  EXPECT_EQ(TextOf(elements, "service-wire"), WireTitle(0.25, polish));
  const auto book = ParseSheet(
      DesignSheetSvg(std::get<Design>(Evaluate(CathodeInputs{100, 1000, 4})), polish, {"", ""}));
  EXPECT_EQ(ById(book, "wire"), nullptr);
  EXPECT_EQ(ById(book, "service-wire"), nullptr);
}

// On a stock wire the first page tries the levels on the wire and charts the wire's lifetime:
// the kept design lies on that curve, the levels sit at the wire's lifetimes, and the walk keeps
// the level the design runs at. Under the book's sizing they would not match the design.
TEST(DesignSheet, TriesTheLevelsOnTheStockWire) {
  const NumberSymbols polish = SymbolsFor("pl_PL");
  for (const auto model : {TemperatureModel::Levels, TemperatureModel::Any}) {
    for (const double wire : {0.1, 0.25, 0.4}) {
      const auto onWire = EvaluateOnWire(CathodeInputs{100, 1000, 4}, wire, model);
      ASSERT_TRUE(std::holds_alternative<Design>(onWire));
      const Design& design = std::get<Design>(onWire);
      const auto elements = ParseSheet(DesignSheetPages(design, polish, {"", ""}).front());
      const Axes axes = AxesFromTicks(elements);
      const Element* curve = ById(elements, "lifetime-curve");
      const Element* kept = ById(elements, "kept-point");
      ASSERT_TRUE(curve && kept);
      constexpr double kTolerance = 0.05;
      EXPECT_NEAR(kept->number("cx"), axes.x(design.results.Temp), kTolerance) << wire;
      EXPECT_NEAR(kept->number("cy"), axes.y(design.results.Tteor), kTolerance) << wire;
      const std::optional<double> onCurve = CurveAt(*curve, kept->number("cx"));
      ASSERT_TRUE(onCurve.has_value());
      EXPECT_NEAR(kept->number("cy"), *onCurve, kTolerance) << wire;
      const auto levels = ByClass(elements, "level-point");
      ASSERT_EQ(levels.size(), kTemperatureLevels.size());
      for (std::size_t i = 0; i < levels.size(); ++i) {
        const double lifetime = CutWireFor(wire, 4, kTemperatureLevels[i].Temp).point.lifetime;
        const double size = levels[i]->number("width");
        EXPECT_NEAR(levels[i]->number("y") + size / 2, axes.y(lifetime), kTolerance) << wire;
      }
      const auto keptRow = ByClass(elements, "walk-kept");
      ASSERT_EQ(keptRow.size(), 1u);
      if (model == TemperatureModel::Levels) {
        EXPECT_EQ(keptRow.front()->text, std::to_string(design.results.level)) << wire;
      }
    }
  }
}

// The texts of the elements of class `name`, joined by spaces as they were wrapped.
std::string JoinedLines(const std::vector<Element>& elements, const std::string& name) {
  std::string joined;
  for (const Element* line : ByClass(elements, name)) {
    joined += joined.empty() ? "" : " ";
    joined += line->text;
  }
  return joined;
}

// On a stock wire the emission entry is what the wire is to give: the sheet shows it as the real
// emission asked for and sets each design's calculated emission against it. A design by the
// book's method, asked nothing by Dopasuj, shows neither.
TEST(DesignSheet, SetsTheWiresEmissionAgainstTheOneAskedFor) {
  const NumberSymbols& polish = SymbolsFor("pl_PL");
  const auto percentOff = [&polish](float ier, float asked) {
    return FormatSingle(static_cast<float>(std::round((ier - asked) / asked * 1000.0) / 10.0),
                        polish);
  };
  for (const auto model : {TemperatureModel::Levels, TemperatureModel::Any}) {
    for (const double wire : {0.1, 0.25}) {
      SCOPED_TRACE(testing::Message() << wire << (model == TemperatureModel::Any ? " any" : ""));
      const Design design =
          std::get<Design>(EvaluateOnWire(CathodeInputs{100, 1000, 4}, wire, model));
      const auto elements = ParseSheet(DesignSheetPages(design, polish, {"", ""}).front());
      EXPECT_EQ(TextOf(elements, "required-Ier"), "100");
      EXPECT_EQ(TextOf(elements, "required-Ier-deviation"), percentOff(design.results.Ier, 100));
      if (model == TemperatureModel::Any) {
        const Design levels = std::get<Design>(
            EvaluateOnWire(CathodeInputs{100, 1000, 4}, wire, TemperatureModel::Levels));
        EXPECT_EQ(TextOf(elements, "levels-required-Ier-deviation"),
                  percentOff(levels.results.Ier, 100));
      }
    }
  }
  const auto book = ParseSheet(
      DesignSheetPages(std::get<Design>(Evaluate(CathodeInputs{100, 1000, 4})), polish, {"", ""})
          .front());
  EXPECT_EQ(ById(book, "required-Ier"), nullptr);
  EXPECT_EQ(ById(book, "required-Ier-deviation"), nullptr);
}

// On 0.1 mm any temperature runs the wire hotter than the level the levels keep: it spends more
// power, a "saving" below zero, and the sheet says instead what it spends and what emission it
// gets for it. Where any temperature saves power, as by the book's method, the saving stays.
TEST(DesignSheet, SaysWhatTheWireGivesForMorePower) {
  for (const Language language : {Language::Polish, Language::English}) {
    SCOPED_TRACE(language == Language::English ? "en" : "pl");
    const NumberSymbols& polish = SymbolsFor("pl_PL");
    const CathodeInputs inputs{100, 1000, 4};
    const Design any = std::get<Design>(EvaluateOnWire(inputs, 0.1, TemperatureModel::Any));
    const Design levels = std::get<Design>(EvaluateOnWire(inputs, 0.1, TemperatureModel::Levels));
    ASSERT_GT(any.results.P, levels.results.P);
    ASSERT_GT(any.results.Ier, levels.results.Ier);
    const auto elements = ParseSheet(DesignSheetPages(any, polish, {"", ""}, language).front());
    EXPECT_EQ(ById(elements, "power-saved"), nullptr);
    const std::string said = JoinedLines(elements, "power-spent");
    const auto percent = [](float part, float of) {
      return static_cast<float>(std::round(1000.0 * part / of) / 10.0);
    };
    const float power = any.results.P - levels.results.P;
    const float emission = any.results.Ier - levels.results.Ier;
    EXPECT_EQ(said,
              TranslateWith(language,
                            "Na tym drucie dowolna temperatura zużywa o %1 W (%2 %) więcej mocy "
                            "żarzenia niż poziomy z tablicy i daje za to o %3 mA (%4 %) więcej "
                            "prądu emisji.",
                            {FormatSingle(power, polish),
                             FormatSingle(percent(power, levels.results.P), polish),
                             FormatSingle(emission, polish),
                             FormatSingle(percent(emission, levels.results.Ier), polish)}));
    EXPECT_EQ(said.find('-'), std::string::npos) << said;
    // Were the emission not to rise with the power, the sheet would not say it gets more.
    Design lessEmission = any;
    lessEmission.results.Ier = levels.results.Ier - 1;
    EXPECT_EQ(
        JoinedLines(ParseSheet(DesignSheetPages(lessEmission, polish, {"", ""}, language).front()),
                    "power-spent"),
        TranslateWith(
            language,
            "Na tym drucie dowolna temperatura zużywa o %1 W (%2 %) więcej mocy "
            "żarzenia niż poziomy z tablicy, a prąd emisji zmienia się o %3 mA "
            "(%4 %).",
            {FormatSingle(power, polish), FormatSingle(percent(power, levels.results.P), polish),
             FormatSingle(-1.0f, polish),
             FormatSingle(percent(-1.0f, levels.results.Ier), polish)}));

    const auto book =
        ParseSheet(DesignSheetPages(std::get<Design>(Evaluate(inputs, TemperatureModel::Any)),
                                    polish, {"", ""}, language)
                       .front());
    EXPECT_NE(ById(book, "power-saved"), nullptr);
    EXPECT_TRUE(ByClass(book, "power-spent").empty());
  }
}

// A design no one can build, though the book designs it: the first page notes each advisory in
// the warning's frame, its first line named after the result it is about, in the sheet's
// language; an ordinary design has none.
TEST(DesignSheet, NotesTheAdvisoriesBesideTheResults) {
  struct Case {
    CathodeInputs inputs;
    std::vector<std::string> marked;  // the results the notes are about
  };
  const std::vector<Case> cases{
      {{0.01f, 1000, 6.3f}, {"d"}},     // 0.00068 mm
      {{1000, 1000, 200}, {"Lk"}},      // 1.3 m
      {{100, 1000, 1.75f}, {"Ls"}},     // cooled ends 2.9 cm of Lk 3.4 cm
      {{10, 1000, 1000}, {"d", "Lk"}},  // 0.0023 mm and 1.2 m
      {{100, 1000, 4}, {}},
  };
  for (const Language language : {Language::Polish, Language::English}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.inputs.Ie << ' ' << c.inputs.T << ' ' << c.inputs.U
                                      << (language == Language::English ? " en" : " pl"));
      const Design design = std::get<Design>(Evaluate(c.inputs));
      const auto elements =
          ParseSheet(DesignSheetPages(design, SymbolsFor("C"), {"", ""}, language).front());
      std::vector<std::string> marked;
      std::string expected;
      for (const Element* line : ByClass(elements, "advisory")) {
        const std::string id = line->attribute("id");
        if (!id.empty()) {
          marked.push_back(id.substr(std::string("advisory-").size()));
        }
      }
      for (const Advisory& advisory : AdvisoriesOf(design.results)) {
        expected += expected.empty() ? "" : " ";
        expected += Translate(language, MessageFor(advisory.message).text);
      }
      EXPECT_EQ(marked, c.marked);
      EXPECT_EQ(JoinedLines(elements, "advisory"), expected);
      EXPECT_EQ(ById(elements, "warning") != nullptr,
                !c.marked.empty() || design.results.levelExhausted);
    }
  }
}

// 100 mA for 100 h at 1.7 V runs at 2700 K; at 85 and 90 % of its voltage the cooled ends are
// longer than the filament, and the emission is negative. Those rows are marked as unusable, their
// emission in the warning's colour, and a note under the table says why, in the sheet's language.
TEST(DesignSheet, MarksThePointsInServiceThatCannotBeUsed) {
  const Design design = std::get<Design>(Evaluate(CathodeInputs{100, 100, 1.7f}));
  const ServiceTable table = ServiceTableOf(design, HeatingQuantity::Voltage);
  for (const Language language : {Language::Polish, Language::English}) {
    SCOPED_TRACE(language == Language::English ? "en" : "pl");
    const auto elements =
        ParseSheet(DesignSheetPages(design, SymbolsFor("pl_PL"), {"", ""}, language)[1]);
    std::size_t unusable = 0;
    for (const ServiceRow& row : table.rows) {
      const std::string percent = std::to_string(std::lround(row.ratio * 100));
      SCOPED_TRACE(percent);
      const Element* mark = ById(elements, "service-unusable-" + percent);
      ASSERT_EQ(mark != nullptr, row.unusable());
      const Element* emission = ById(elements, "service-cell-" + percent + "-6");
      ASSERT_NE(emission, nullptr);
      if (row.unusable()) {
        ++unusable;
        EXPECT_EQ(mark->text, kUnusableRowMark);
        EXPECT_EQ(emission->attribute("fill"), sheet::kWarningColour);
        EXPECT_LT(*ParseNumber(emission->text, SymbolsFor("pl_PL")), 0);
      } else {
        EXPECT_EQ(emission->attribute("fill"), "");
      }
    }
    EXPECT_EQ(unusable, 2u);
    EXPECT_EQ(JoinedLines(elements, "service-unusable-note"),
              std::string(kUnusableRowMark) + " " +
                  std::string(Translate(language, MessageFor(kUnusableRowMessage).text)));
  }
  const auto usable = ParseSheet(DesignSheetPages(
      std::get<Design>(Evaluate(CathodeInputs{100, 1000, 4})), SymbolsFor("C"), {"", ""})[1]);
  EXPECT_EQ(ById(usable, "service-unusable-note"), nullptr);
  EXPECT_TRUE(ByClass(usable, "service-unusable-mark").empty());
}

// The one document holds each page as DesignSheetPages gives it, the second moved down by a
// page, and no id twice.
void ExpectPagesInOneDocument(const Design& design, std::size_t count) {
  const NumberSymbols polish = SymbolsFor("pl_PL");
  const auto both = ParseSheet(DesignSheetSvg(design, polish, {"2026-12-14", "1.2.3"}));
  const auto pages = DesignSheetPages(design, polish, {"2026-12-14", "1.2.3"});
  ASSERT_EQ(pages.size(), count);
  ASSERT_FALSE(both.empty());
  const std::string height = std::to_string(297 * count);
  EXPECT_EQ(both.front().attribute("height"), height + "mm");
  EXPECT_EQ(both.front().attribute("viewBox"), "0 0 210 " + height);
  std::set<std::string> ids;
  for (const Element& element : both) {
    const std::string id = element.attribute("id");
    EXPECT_TRUE(id.empty() || ids.insert(id).second) << "twice: " << id;
  }
  for (std::size_t i = 0; i < pages.size(); ++i) {
    SCOPED_TRACE(i);
    const std::string name = "page-" + std::to_string(i + 1);
    const auto group = std::find_if(both.begin(), both.end(),
                                    [&](const Element& e) { return e.attribute("id") == name; });
    ASSERT_NE(group, both.end());
    EXPECT_EQ(group->tag, "g");
    EXPECT_EQ(group->attribute("transform"),
              i == 0 ? "" : "translate(0," + std::to_string(297 * i) + ")");
    const auto page = ParseSheet(pages[i]);
    ASSERT_GT(page.size(), 2u);
    ASSERT_EQ(page[1].tag, "title");
    // The page's elements after its <svg> and <title>, in order, inside the group.
    ASSERT_LE(static_cast<std::size_t>(both.end() - group) - 1, both.size());
    ASSERT_GE(static_cast<std::size_t>(both.end() - group) - 1, page.size() - 2);
    for (std::size_t k = 2; k < page.size(); ++k) {
      const Element& inside = *(group + static_cast<std::ptrdiff_t>(k - 1));
      EXPECT_EQ(inside.tag, page[k].tag) << k;
      EXPECT_EQ(inside.attributes, page[k].attributes) << k;
      EXPECT_EQ(inside.text, page[k].text) << k;
    }
  }
}

// Two pages, or three on the balance, each under the one before.
TEST(DesignSheet, HoldsAllPagesInOneDocument) {
  for (const TemperatureModel model : {TemperatureModel::Any, TemperatureModel::Balance}) {
    SCOPED_TRACE(static_cast<int>(model));
    const Design design = std::get<Design>(Evaluate(CathodeInputs{20, 20000, 4}, model));
    ExpectPagesInOneDocument(design, model == TemperatureModel::Balance ? 3 : 2);
  }
}

TEST(DesignSheet, IsTwoA4PagesInTheWindowsFont) {
  const Design design = std::get<Design>(Evaluate(CathodeInputs{100, 1000, 4}));
  const auto pages = DesignSheetPages(design, SymbolsFor("C"), {"", ""});
  ASSERT_EQ(pages.size(), 2u);
  const std::array<std::string, 2> titles{"Karta katody wolframowej", "Katoda w pracy"};
  for (std::size_t i = 0; i < pages.size(); ++i) {
    SCOPED_TRACE(i);
    const auto elements = ParseSheet(pages[i]);
    ASSERT_FALSE(elements.empty());
    const Element& svg = elements.front();
    EXPECT_EQ(svg.tag, "svg");
    EXPECT_EQ(svg.attribute("width"), "210mm");
    EXPECT_EQ(svg.attribute("height"), "297mm");
    EXPECT_EQ(svg.attribute("viewBox"), "0 0 210 297");
    // The window's font first, then those of the same metrics a viewer without it may have.
    EXPECT_EQ(svg.attribute("font-family"), "'Liberation Sans', Arial, Helvetica, sans-serif");
    EXPECT_NE(svg.text.find(titles[i]), std::string::npos);
  }
  // Both in one document, the second page under the first.
  const auto both = ParseSheet(DesignSheetSvg(design, SymbolsFor("C"), {"", ""}));
  ASSERT_FALSE(both.empty());
  EXPECT_EQ(both.front().attribute("width"), "210mm");
  EXPECT_EQ(both.front().attribute("height"), "594mm");
  EXPECT_EQ(both.front().attribute("viewBox"), "0 0 210 594");
  EXPECT_EQ(both.front().attribute("font-family"),
            "'Liberation Sans', Arial, Helvetica, sans-serif");
}

// SOURCE_DATE_EPOCH dates the sheet when it is a number of seconds; anything else is taken as
// unset, so a typo gives today's date rather than 1970-01-01.
TEST(DesignSheet, IsDatedBySourceDateEpochOrToday) {
  const std::time_t now = 1797206400 + 30 * 86400;  // in January 2027
  char today[32] = "";
  std::strftime(today, sizeof today, "%Y-%m-%d", std::localtime(&now));
  const std::vector<std::pair<std::string_view, std::string>> cases{
      {"1797206400", "2026-12-14"},
      {"1797292799", "2026-12-14"},  // its last second, whatever the local zone
      {"0", "1970-01-01"},
      {"", today},
      {"abc", today},
      {"1797206400x", today},
      {"-1", today},
      {" 1797206400", today},
      {"99999999999999999999999", today},
  };
  for (const auto& [epoch, date] : cases) {
    SCOPED_TRACE(std::string(epoch));
    const SheetStamp stamp = StampFor(epoch, now);
    EXPECT_EQ(stamp.date, date);
    EXPECT_FALSE(stamp.version.empty());
  }
}

// ---------------------------------------------------------------------------------------------
// The sheet in English: every text worded in English, and everything else as in Polish.

struct EnglishSheetCase {
  const char* name;
  CathodeInputs inputs;
  TemperatureModel model;
  std::optional<double> wire;  // on a stock wire of this diameter [mm]
  float voltageFactor;         // the design run at this times its heating voltage in service
  BalanceSettings settings{};  // on the balance
};

void PrintTo(const EnglishSheetCase& c, std::ostream* out) {
  *out << c.name;
}

class EnglishSheetTest : public testing::TestWithParam<EnglishSheetCase> {
 protected:
  void SetUp() override {
    const EnglishSheetCase& c = GetParam();
    const auto evaluation = c.wire ? EvaluateOnWire(c.inputs, *c.wire, c.model, c.settings)
                                   : Evaluate(c.inputs, c.model, c.settings);
    ASSERT_TRUE(std::holds_alternative<Design>(evaluation));
    design = std::get<Design>(evaluation);
    design.inputs.U *= c.voltageFactor;
  }

  // The documents the sheet is given as, in `language`: all pages in one, each page alone, and
  // the charts of the filament in service and, on the balance, of the temperature along it.
  std::vector<std::string> Documents(Language language) const {
    std::vector<std::string> documents = DesignSheetPages(design, symbols, stamp, language);
    documents.push_back(DesignSheetSvg(design, symbols, stamp, language));
    documents.push_back(ServiceChartSvg(design, symbols, language));
    if (design.model == TemperatureModel::Balance) {
      documents.push_back(ProfileChartSvg(design, symbols, language));
    }
    return documents;
  }

  Design design;
  const NumberSymbols& symbols = SymbolsFor("pl_PL");
  SheetStamp stamp{"2026-12-14", "1.2.3"};
};

// The first Polish letter in `text`, or nothing.
std::optional<std::string> PolishLetterIn(const std::string& text) {
  static constexpr std::array<std::string_view, 18> kPolishLetters{
      "ą", "ć", "ę", "ł", "ń", "ó", "ś", "ź", "ż", "Ą", "Ć", "Ę", "Ł", "Ń", "Ó", "Ś", "Ź", "Ż"};
  for (const std::string_view letter : kPolishLetters) {
    if (const std::size_t at = text.find(letter); at != std::string::npos) {
      return text.substr(at >= 30 ? at - 30 : 0, 60);
    }
  }
  return std::nullopt;
}

// The elements of a parsed sheet but the lines of a text wrapped at spaces, which may be more or
// fewer in another language: the note on the switch-on current, the warning's and the advisories'
// lines, the power a wire spends, the note on unusable points and the chart's reason for drawing
// nothing.
std::vector<Element> WithoutWrappedLines(const std::vector<Element>& elements) {
  std::vector<Element> kept;
  for (const Element& element : elements) {
    const std::string kind = element.attribute("class");
    const bool wrapped = kind == "service-inrush-note" || kind == "warning" ||
                         kind == "power-spent" || kind == "advisory" ||
                         kind == "service-unusable-note" || kind == "lifetime-unknown" ||
                         kind == "service-lifetime-unknown" || kind == "profile-note" ||
                         (kind == "service-refusal" && element.attribute("id").empty());
    if (!wrapped) {
      kept.push_back(element);
    }
  }
  return kept;
}

bool HoldsWords(const std::string& text) {
  return PolishLetterIn(text).has_value() || std::any_of(text.begin(), text.end(), [](char c) {
           return std::isalpha(static_cast<unsigned char>(c)) != 0;
         });
}

TEST_P(EnglishSheetTest, WordsEveryTextInEnglish) {
  // Polish words without Polish letters ("Wyniki") are caught as the catalogue's Polish forms.
  std::set<std::string, std::less<>> untranslated;
  for (const CatalogueEntry& entry : EnglishCatalogue()) {
    if (entry.english != entry.polish) {
      untranslated.emplace(entry.polish);
    }
  }
  for (const std::string& document : Documents(Language::English)) {
    EXPECT_EQ(PolishLetterIn(document), std::nullopt);
    const auto elements = ParseSheet(document);
    EXPECT_FALSE(elements.empty());
    for (const Element& element : elements) {
      EXPECT_FALSE(untranslated.contains(element.text)) << element.text;
    }
  }
  // The same documents in Polish do hold Polish letters: the check above has something to find.
  for (const std::string& document : Documents(Language::Polish)) {
    EXPECT_NE(PolishLetterIn(document), std::nullopt);
  }
}

// The two languages differ in their words only: the same elements in the same order, with the
// same ids, classes and places, and the same figures.
TEST_P(EnglishSheetTest, KeepsEveryElementIdAndFigureOfThePolishSheet) {
  const auto polishDocuments = Documents(Language::Polish);
  const auto englishDocuments = Documents(Language::English);
  ASSERT_EQ(polishDocuments.size(), englishDocuments.size());
  for (std::size_t d = 0; d < polishDocuments.size(); ++d) {
    SCOPED_TRACE(d);
    const auto polish = WithoutWrappedLines(ParseSheet(polishDocuments[d]));
    const auto english = WithoutWrappedLines(ParseSheet(englishDocuments[d]));
    ASSERT_EQ(polish.size(), english.size());
    int figures = 0;
    for (std::size_t i = 0; i < polish.size(); ++i) {
      const Element& p = polish[i];
      const Element& e = english[i];
      EXPECT_EQ(p.tag, e.tag) << i;
      for (const char* attribute : {"id", "class", "y", "text-anchor", "data-kelvin",
                                    "data-percent", "data-exponent", "data-value"}) {
        EXPECT_EQ(p.attribute(attribute), e.attribute(attribute)) << i << ' ' << attribute;
      }
      // A text of figures alone (no letter in it) is the same in both.
      if (p.tag == "text" && !HoldsWords(p.text) && !p.text.empty()) {
        EXPECT_EQ(p.text, e.text) << p.attribute("id");
        ++figures;
      }
    }
    EXPECT_GT(figures, 5);
  }
}

// The texts the sheet takes from core's shared wording are the English ones.
TEST_P(EnglishSheetTest, TakesTheSharedTextsInEnglish) {
  const auto pages = DesignSheetPages(design, symbols, stamp, Language::English);
  const auto first = ParseSheet(pages[0]);
  const auto second = ParseSheet(pages.back());  // the filament in service, last
  if (design.model == TemperatureModel::Balance) {
    // The model's name on its line, its settings on the next.
    EXPECT_EQ(ModelLineOf(first), ModelDescription(design, symbols, Language::English));
  } else {
    EXPECT_EQ(TextOf(first, "model"), ModelDescription(design.model, symbols, Language::English));
  }
  if (const auto wire = GetParam().wire) {
    EXPECT_EQ(TextOf(first, "wire"), WireTitle(*wire, symbols, Language::English));
    EXPECT_EQ(TextOf(second, "service-wire"), WireTitle(*wire, symbols, Language::English));
  }
  EXPECT_EQ(first.front().tag, "svg");
  EXPECT_EQ(first[1].text, Translate(Language::English, sheet::kSheetTitle));
  const ServiceTable table = ServiceTableOf(design, HeatingQuantity::Voltage);
  for (const ServiceRow& row : table.rows) {
    if (row.point.refusal != ServiceRefusal::None) {
      const std::string percent = std::to_string(std::lround(row.ratio * 100));
      EXPECT_EQ(
          TextOf(second, "service-refusal-" + percent),
          Translate(Language::English, MessageFor(MessageForRefusal(row.point.refusal)).text));
    }
  }
  for (const Element* note : ByClass(second, "service-inrush-note")) {
    EXPECT_NE(std::string(Translate(Language::English, kInrushNote)).find(note->text),
              std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Designs, EnglishSheetTest,
    testing::Values(
        EnglishSheetCase{"BookOnTheLevels", {100, 1000, 4}, TemperatureModel::Levels, {}, 1},
        // The levels beside it, and the power saved against them.
        EnglishSheetCase{"BookAtAnyTemperature", {100, 1000, 4}, TemperatureModel::Any, {}, 1},
        EnglishSheetCase{"Shortfall", {20, 20000, 4}, TemperatureModel::Levels, {}, 1},
        EnglishSheetCase{"ShortfallAtAnyTemperature", {20, 20000, 4}, TemperatureModel::Any, {}, 1},
        EnglishSheetCase{
            "NegativeEffectiveLength", {1000, 1000, 0.5f}, TemperatureModel::Levels, {}, 1},
        EnglishSheetCase{"StockWire", {100, 1000, 4}, TemperatureModel::Levels, 0.25, 1},
        EnglishSheetCase{
            "StockWireAtAnyTemperature", {100, 1000, 4}, TemperatureModel::Any, 0.25, 1},
        // Points in service refused, in the table and under the chart.
        EnglishSheetCase{
            "SomePointsRefusedInService", {100, 1000, 4}, TemperatureModel::Levels, {}, 0.8f},
        // None left to draw: the chart says why.
        EnglishSheetCase{
            "EveryPointRefusedInService", {100, 1000, 4}, TemperatureModel::Levels, {}, 0.3f},
        EnglishSheetCase{
            "IonizationGaugeOnTheBalance", {4, 20000, 3}, TemperatureModel::Balance, {}, 1},
        EnglishSheetCase{"BookOnThreeSpans",
                         {100, 1000, 4},
                         TemperatureModel::Balance,
                         {},
                         1,
                         {kDefaultSupportKelvin, 3, 1, FilamentMaterial::Tungsten, std::nullopt}},
        EnglishSheetCase{"Thoriated",
                         {250, 1000, 5},
                         TemperatureModel::Balance,
                         {},
                         1,
                         {kDefaultSupportKelvin, 1, 1, FilamentMaterial::Thoriated, 2000}},
        EnglishSheetCase{"BalanceOnStockWire", {100, 1000, 4}, TemperatureModel::Balance, 0.25, 1}),
    [](const testing::TestParamInfo<EnglishSheetCase>& info) {
      return std::string(info.param.name);
    });

}  // namespace
}  // namespace dravelin
