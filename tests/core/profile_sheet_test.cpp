// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet on the heat balance, read back through an XML parser and held to the design it
// shows: the temperature along the filament with the figures beside it, the design page's
// trials, lifetime chart and the levels' design beside it, and the filament in service.

#include "calculation/cathode.h"
#include "calculation/heat_balance.h"
#include "core/captions.h"
#include "core/catalogue.h"
#include "core/design_sheet.h"
#include "core/evaluation.h"
#include "core/messages.h"
#include "core/results_text.h"
#include "core/service.h"
#include "core/sheet_svg.h"
#include "number_symbols.h"
#include "sheet_elements.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dravelin {
namespace {

// One design to test, shared by both fixtures below. The name does three jobs: it is printed on
// failure, it becomes the suffix of the test's name, and BalanceSheetTest keys its cache of parsed
// pages by it, so two different designs must not share a name within a suite.
struct ProfileCase {
  const char* name;
  CathodeInputs inputs;
  // Written as {} in the lists of cases, which leaves each setting at its own default.
  BalanceSettings settings;
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name where
// it would otherwise dump the bytes of the struct.
void PrintTo(const ProfileCase& c, std::ostream* out) {
  *out << c.name;
}

// Changes the number of spans alone; the rest of the settings stay at their defaults, so a
// difference from the plain case comes from the spans.
BalanceSettings Spans(int spans) {
  BalanceSettings settings;
  settings.spans = spans;
  return settings;
}

// Sets the material together with a hottest temperature of 2000 K. This is the case that takes the
// thoriated() branches below, where the lifetime is expected to be a dash or absent.
BalanceSettings Thoriated() {
  BalanceSettings settings;
  settings.material = FilamentMaterial::Thoriated;
  settings.hottestKelvin = 2000;
  return settings;
}

// Moves two settings off their defaults at once: supports at 1000 K raise the ends of the
// temperature curve, and two strands divide the current by two in the voltage check of
// FiguresAgreeWithTheBalance.
BalanceSettings HotSupportsTwoStrands() {
  BalanceSettings settings;
  settings.supportKelvin = 1000;
  settings.strands = 2;
  return settings;
}

// A linear scale read from two ticks of a class: the drawing's coordinate of a value.
struct Scale {
  // Coordinate of the value zero, which may lie outside the drawn axis: it is extrapolated from
  // the ticks.
  double at0 = 0;
  // Drawing units per unit of value. It is negative for a vertical axis that grows upwards,
  // because y in SVG grows downwards.
  double perUnit = 0;
  double operator()(double value) const { return at0 + perUnit * value; }
};

// Takes the scale from the drawing's own ticks, so the tests hold the curves to the axes a reader
// sees and not to a fixed layout. The first and last tick must carry different values, since their
// difference is the divisor.
Scale ScaleOf(const std::vector<Element>& elements, const std::string& tickClass,
              const char* coordinate, const char* value) {
  const auto ticks = ByClass(elements, tickClass);
  if (ticks.size() < 2) {
    // ASSERT macros return nothing and so cannot be used in a function with a result. The failure
    // is recorded here, and the zero scale returned lets the caller go on.
    ADD_FAILURE() << "too few " << tickClass;
    return {};
  }
  // The outermost ticks give the longest base, so the rounding of their written coordinates weighs
  // least on the slope.
  const Element& a = *ticks.front();
  const Element& b = *ticks.back();
  Scale scale;
  scale.perUnit =
      (b.number(coordinate) - a.number(coordinate)) / (b.number(value) - a.number(value));
  // Solves the line at the first tick. With 1000 K at y = 200 and 3000 K at y = 100 the slope is
  // -100 / 2000 = -0.05 and at0 is 200 + 50 = 250, so 2000 K falls at 250 - 100 = 150.
  scale.at0 = a.number(coordinate) - scale.perUnit * a.number(value);
  return scale;
}

class ProfileChartTest : public testing::TestWithParam<ProfileCase> {
 protected:
  // Evaluates the case, draws its chart, parses it and reads the scales, in that order, as each
  // step needs the one before. A fatal failure here keeps GoogleTest from running the test body,
  // so the bodies may dereference design.balance without checking it again.
  void SetUp() override {
    const ProfileCase& c = GetParam();
    const auto evaluation = Evaluate(c.inputs, TemperatureModel::Balance, c.settings);
    ASSERT_TRUE(std::holds_alternative<Design>(evaluation));
    design = std::get<Design>(evaluation);
    ASSERT_TRUE(design.balance.has_value());
    elements = ParseSheet(ProfileChartSvg(design, symbols));
    ASSERT_FALSE(elements.empty());
    // Distance is read from x1. The two vertical axes share y1 but have tick classes of their own,
    // each with its own value attribute, so a height means kelvins or emission density depending
    // on the scale used.
    along = ScaleOf(elements, "profile-x-tick", "x1", "data-value");
    kelvin = ScaleOf(elements, "profile-kelvin-tick", "y1", "data-kelvin");
    density = ScaleOf(elements, "profile-emission-tick", "y1", "data-value");
  }

  // The span as the seven results give it: the length per strand over the spans.
  double SpanLength() const { return design.results.Lk / design.balanceSettings.spans; }

  Design design;
  // Refers into the static table of TestLocales, which outlives every fixture. Polish symbols mean
  // a decimal comma in the figures, so a dot written by mistake would show in the comparisons of
  // text.
  const NumberSymbols& symbols = SymbolsFor("pl_PL");
  std::vector<Element> elements;
  Scale along, kelvin, density;
};

// Coordinates are written to a hundredth of a millimetre.
constexpr double kDrawn = 0.05;  // [mm]

// Checks the shape of the curve: its ends, its top, its slope on either side and its symmetry.
// Heights are compared in drawing units, where a hotter point has the smaller y.
TEST_P(ProfileChartTest, RunsFromSupportToSupportThroughTheHottestPointMidSpan) {
  const Element* curve = ById(elements, "profile-temperature");
  ASSERT_NE(curve, nullptr);
  const auto points = PointsOf(*curve);
  ASSERT_GT(points.size(), 100u);
  const double support = design.balanceSettings.supportKelvin;
  const double span = SpanLength();
  // Both ends at the supports' temperature, one span apart.
  EXPECT_NEAR(points.front()[0], along(0), kDrawn);
  EXPECT_NEAR(points.front()[1], kelvin(support), kDrawn);
  EXPECT_NEAR(points.back()[0], along(span), kDrawn);
  EXPECT_NEAR(points.back()[1], kelvin(support), kDrawn);
  // Its top is the hottest point, at mid-span, where the ring marks it; rising all the way to
  // it and falling all the way from it, the two halves mirrors of each other.
  const double middle = along(span / 2);
  const auto atMiddle = CurveAt(*curve, middle);
  ASSERT_TRUE(atMiddle);
  EXPECT_NEAR(*atMiddle, kelvin(design.results.Temp), kDrawn);
  for (const auto& point : points) {
    // Greater or equal means not higher on the page: no point may be drawn hotter than the hottest
    // temperature, within the drawing tolerance.
    EXPECT_GE(point[1], kelvin(design.results.Temp) - kDrawn) << point[0];
  }
  const Element* marked = ById(elements, "profile-hottest-point");
  ASSERT_NE(marked, nullptr);
  EXPECT_NEAR(marked->number("cx"), along(span / 2), kDrawn);
  EXPECT_NEAR(marked->number("cy"), kelvin(design.results.Temp), kDrawn);
  for (auto point = points.begin() + 1; point != points.end(); ++point) {
    // A point exactly at mid-span counts with the rising half. While the temperature rises y must
    // not grow, and afterwards it must not shrink; the slack of 0.01 is one step of the written
    // coordinates, so a flat top rounded either way still passes.
    const bool rising = (*point)[0] <= middle;
    EXPECT_TRUE(rising ? (*point)[1] <= (*(point - 1))[1] + 0.01
                       : (*point)[1] >= (*(point - 1))[1] - 0.01)
        << (*point)[0];
  }
  // Each share is paired with its mirror image: 0.1 of the span is compared with 0.9 of it. Both
  // heights carry a drawing error of their own, hence twice the tolerance.
  for (const double share : {0.02, 0.1, 0.25, 0.4}) {
    const auto left = CurveAt(*curve, along(share * span));
    const auto right = CurveAt(*curve, along((1 - share) * span));
    ASSERT_TRUE(left && right) << share;
    EXPECT_NEAR(*left, *right, 2 * kDrawn) << share;
  }
  const Element* legend = ById(elements, "profile-hottest-legend");
  ASSERT_NE(legend, nullptr);
  // The legend holds other words too, so only the temperature with its unit is looked for in it.
  EXPECT_NE(legend->text.find(FormatInteger(design.results.Temp, symbols) + " K"),
            std::string::npos);
}

TEST_P(ProfileChartTest, DrawsTheEmissionDensityOnItsOwnAxis) {
  const Element* curve = ById(elements, "profile-emission");
  ASSERT_NE(curve, nullptr);
  const auto points = PointsOf(*curve);
  ASSERT_FALSE(points.empty());
  const FilamentMaterial material = design.balanceSettings.material;
  const double span = SpanLength();
  // Richardson–Dushman's (or Dushman and Ewald's) density at the hottest point, mid-span, and
  // next to none at the supports.
  const auto middle = CurveAt(*curve, along(span / 2));
  ASSERT_TRUE(middle);
  // The expected density is computed here from the final temperature and the material, then placed
  // by the axis's ticks, so both the curve and its scale are checked at once.
  EXPECT_NEAR(*middle, density(EmissionDensity(design.results.Temp, material)), kDrawn);
  EXPECT_NEAR(points.front()[1], density(0), kDrawn);
  EXPECT_NEAR(points.back()[1], density(0), kDrawn);
  // Under the frame's top: the axis reaches above the densest point.
  for (const auto& point : points) {
    // The last tick in document order is taken as the top of the axis. As y grows downwards, a
    // point below that tick has the larger y.
    EXPECT_GE(
        point[1],
        density(ByClass(elements, "profile-emission-tick").back()->number("data-value")) - kDrawn);
  }
}

TEST_P(ProfileChartTest, ShadesTheBooksLevelsAndMeasuresTheCooledEnds) {
  const Element* band = ById(elements, "profile-level-band");
  ASSERT_NE(band, nullptr);
  // A rectangle's y is its upper edge, so the hotter limit, 2700 K, belongs to y and the cooler
  // one, 2400 K, to y plus the height.
  EXPECT_NEAR(band->number("y"), kelvin(2700), kDrawn);
  EXPECT_NEAR(band->number("y") + band->number("height"), kelvin(2400), kDrawn);
  // The cooled length per end as the seven results give it, (Lk − Ls) / 2N, from each support.
  const double cooled =
      (design.results.Lk - design.results.Ls) / (2.0 * design.balanceSettings.spans);
  // Each mark has its x1 at the inner limit of a cooled end. Every span has two ends, so the total
  // shortening is divided by twice the spans: lengths of 12 and 9 cm on three spans give 3 / 6 =
  // 0.5 cm per end.
  const Element* first = ById(elements, "profile-cooled-0");
  const Element* second = ById(elements, "profile-cooled-1");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NEAR(first->number("x1"), along(cooled), kDrawn);
  EXPECT_NEAR(second->number("x1"), along(SpanLength() - cooled), kDrawn);
  const Element* legend = ById(elements, "profile-cooled-legend");
  ASSERT_NE(legend, nullptr);
  EXPECT_NE(legend->text.find(FormatSignificant(cooled, 4, symbols) + " cm"), std::string::npos)
      << legend->text;
}

// The figure's number and its unit, read back in the locale's symbols.
std::pair<double, std::string> NumberAndUnit(const std::string& value,
                                             const NumberSymbols& symbols) {
  // Splits at the last blank: "1,25 cm" gives "1,25" and "cm". A figure with no blank, such as a
  // count of spans, is all number and has an empty unit.
  const std::size_t space = value.rfind(' ');
  const std::string number = space == std::string::npos ? value : value.substr(0, space);
  const std::string unit = space == std::string::npos ? "" : value.substr(space + 1);
  const std::optional<double> read = ParseNumber(number, symbols);
  EXPECT_TRUE(read.has_value()) << value;
  // An unreadable number becomes NaN, which fails any later EXPECT_NEAR as well, so it cannot pass
  // for a figure that agrees.
  return {read.value_or(std::nan("")), unit};
}

// Recomputes each figure from the results and compares what a reader would see, number and unit
// apart. The rows are matched by position, so the order of the expected list must follow that of
// ProfileFigures.
TEST_P(ProfileChartTest, FiguresAgreeWithTheBalance) {
  const auto figures = ProfileFigures(design, symbols);
  ASSERT_EQ(figures.size(), 6u);
  const BalanceSettings& settings = design.balanceSettings;
  const BalanceDesign& balance = *design.balance;
  const CathodeResults& r = design.results;
  struct Expected {
    const FigureCaption& caption;
    double value;
    // Multiplied by the expected value in the comparison below; zero asks for exact equality, as
    // for counts and the support temperature.
    double tolerance;  // relative
    const char* unit;
  };
  // The voltage lost per end from its definition, and the share conducted as what is not
  // radiated: neither as the balance stores it.
  const double endless = settings.spans * balance.spanLength * (r.I / settings.strands) *
                         Resistivity(r.Temp) / (M_PI * std::pow(r.d / 10, 2) / 4);
  // The endless voltage is that of the whole length at the hottest temperature: length times
  // current per strand times resistivity over the cross-section. Its excess over U is shared by
  // two ends per span, so 5 V against 4 V on one span gives 0.5 V per end. For the conducted
  // share, 90 W radiated out of 100 W leaves 10 %.
  const std::vector<Expected> expected{
      {kSupportTemperatureRow, settings.supportKelvin, 0, "K"},
      {kSpansRow, static_cast<double>(settings.spans), 0, ""},
      {kStrandsRow, static_cast<double>(settings.strands), 0, ""},
      {kEndVoltageRow, (endless - design.inputs.U) / (2 * settings.spans), 1e-3, "V"},
      {kCooledEndRow, (r.Lk - r.Ls) / (2.0 * settings.spans), 1e-3, "cm"},
      {kConductedShareRow, 100 * (1 - balance.radiated / (design.inputs.U * r.I)), 4e-3, "%"},
  };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(figures[i].label);
    EXPECT_EQ(figures[i].label, expected[i].caption.caption);
    const auto [value, unit] = NumberAndUnit(figures[i].value, symbols);
    EXPECT_NEAR(value, expected[i].value, expected[i].tolerance * std::abs(expected[i].value));
    EXPECT_EQ(unit, expected[i].unit);
  }
  // The same figures in English, their labels the catalogue's.
  const auto english = ProfileFigures(design, symbols, Language::English);
  ASSERT_EQ(english.size(), figures.size());
  for (std::size_t i = 0; i < english.size(); ++i) {
    // The Polish caption is itself the key of the translation.
    EXPECT_EQ(english[i].label, Translate(Language::English, expected[i].caption.caption));
    // A row missing its translation would most plainly show as the same label in both languages,
    // so the labels must differ, while the values must match because number symbols follow the
    // locale passed in and not the language.
    EXPECT_NE(english[i].label, figures[i].label);
    EXPECT_EQ(english[i].value, figures[i].value);
  }
}

// The English chart differs from the Polish one in its words only.
TEST_P(ProfileChartTest, IsWordedInEitherLanguage) {
  const std::string polishSvg = ProfileChartSvg(design, symbols, Language::Polish);
  const std::string englishSvg = ProfileChartSvg(design, symbols, Language::English);
  EXPECT_NE(polishSvg.find("Temperatura wzdłuż włókna"), std::string::npos);
  EXPECT_NE(englishSvg.find("Temperature along the filament"), std::string::npos);
  // English words do not use these letters, so finding one points to a caption left in Polish.
  for (const std::string_view polish : {"ą", "ć", "ę", "ł", "ń", "ó", "ś", "ź", "ż"}) {
    EXPECT_EQ(englishSvg.find(polish), std::string::npos) << polish;
  }
  const auto english = ParseSheet(englishSvg);
  ASSERT_EQ(english.size(), elements.size());
  // The size was asserted equal first, so one index serves both lists. Text is left out of the
  // comparison on purpose of the test's rule, while positions, curves and data values must be
  // identical.
  for (std::size_t i = 0; i < elements.size(); ++i) {
    EXPECT_EQ(english[i].tag, elements[i].tag) << i;
    for (const char* attribute : {"id", "class", "x", "y", "points", "data-value", "data-kelvin"}) {
      EXPECT_EQ(english[i].attribute(attribute), elements[i].attribute(attribute))
          << i << ' ' << attribute;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The sheet's pages on the balance.

class BalanceSheetTest : public testing::TestWithParam<ProfileCase> {
 protected:
  // Evaluates the same entries under both models, because the first page sets the levels' design
  // beside the balance's. The levels take no settings, so the cases that differ only in settings
  // share the same levels' result.
  void SetUp() override {
    const ProfileCase& c = GetParam();
    const auto evaluation = Evaluate(c.inputs, TemperatureModel::Balance, c.settings);
    ASSERT_TRUE(std::holds_alternative<Design>(evaluation));
    design = std::get<Design>(evaluation);
    const auto levels = Evaluate(c.inputs, TemperatureModel::Levels);
    ASSERT_TRUE(std::holds_alternative<Design>(levels));
    levelsDesign = std::get<Design>(levels);
    // Parsed once for all the tests of a design: the parser runs in a process of its own.
    static std::map<std::string, std::vector<std::vector<Element>>> parsed;
    // The lookup uses the case's name alone. The map is static, so it lasts across the fixtures
    // GoogleTest creates anew for each test in the same process.
    auto found = parsed.find(c.name);
    if (found == parsed.end()) {
      std::vector<std::vector<Element>> documents;
      for (const std::string& page : DesignSheetPages(design, symbols, {"2026-12-14", "1.2.3"})) {
        documents.push_back(ParseSheet(page));
      }
      found = parsed.emplace(c.name, std::move(documents)).first;
    }
    // A copy, so a test works on its own pages and leaves the cached ones as they were.
    pages = found->second;
    // The tests index pages 0 to 2 directly and rely on this count.
    ASSERT_EQ(pages.size(), 3u);
  }

  // Selects the expectations on lifetime: for this material the sheet must show a dash or a reason
  // where the others show a number or a curve.
  bool thoriated() const { return design.balanceSettings.material == FilamentMaterial::Thoriated; }

  Design design;
  Design levelsDesign;
  const NumberSymbols& symbols = SymbolsFor("pl_PL");
  std::vector<std::vector<Element>> pages;
};

TEST_P(BalanceSheetTest, IsThreeA4PagesTheTemperatureAlongTheFilamentSecond) {
  const std::array<std::string, 3> titles{"Karta katody wolframowej",
                                          "Karta katody wolframowej — Temperatura wzdłuż włókna",
                                          "Karta katody wolframowej — Katoda w pracy"};
  for (std::size_t i = 0; i < pages.size(); ++i) {
    SCOPED_TRACE(i);
    // One unit of the view box is one millimetre of an A4 page, which is why the drawing
    // tolerances are in millimetres. The root element comes first in the parsed list and the title
    // must follow it directly.
    EXPECT_EQ(pages[i].front().attribute("viewBox"), "0 0 210 297");
    EXPECT_EQ(pages[i][1].tag, "title");
    EXPECT_EQ(pages[i][1].text, titles[i]);
  }
  // The second and third pages must describe the design in the same words.
  EXPECT_EQ(TextOf(pages[1], "profile-design"), TextOf(pages[2], "service-design"));
  EXPECT_NE(ById(pages[1], "profile-chart"), nullptr);
  EXPECT_NE(ById(pages[2], "service-chart"), nullptr);
}

TEST_P(BalanceSheetTest, NamesTheModelAndSetsTheLevelsDesignBesideIt) {
  const std::vector<Element>& first = pages[0];
  EXPECT_EQ(ModelLineOf(first), ModelDescription(design, symbols));
  // The balance's results, the lifetime a dash for thoriated tungsten, and the book's design
  // for the same entries beside them.
  auto texts = FormatResults(design.results, symbols);
  if (thoriated()) {
    // The enumerator serves as an index into the formatted results, so the order of ResultLabel,
    // of FormatResults and of the ids below must agree.
    texts[static_cast<std::size_t>(ResultLabel::Tteor)] = "–";
  }
  const auto levelTexts = FormatResults(levelsDesign.results, symbols);
  constexpr std::array<const char*, kResultCount> kIds{"result-Tteor", "result-Temp", "result-I",
                                                       "result-d",     "result-Lk",   "result-Ls",
                                                       "result-Ier"};
  for (std::size_t i = 0; i < kResultCount; ++i) {
    EXPECT_EQ(TextOf(first, kIds[i]), texts[i]) << kIds[i];
    EXPECT_EQ(TextOf(first, std::string("levels-") + kIds[i]), levelTexts[i]) << kIds[i];
  }
  EXPECT_TRUE(std::any_of(first.begin(), first.end(),
                          [](const Element& e) { return e.text == "bilans cieplny"; }));
  // Why a thoriated filament has no lifetime, and no chart of it.
  const std::string reason(MessageFor(MessageId::ThoriatedLifetimeNotComputed).text);
  const Element* unknown = ById(first, "lifetime-unknown");
  if (thoriated()) {
    ASSERT_NE(unknown, nullptr);
    // Searching backwards from position 0 tests for a prefix: the sheet may show just the
    // beginning of the full message.
    EXPECT_EQ(reason.rfind(unknown->text, 0), 0u) << unknown->text;
    EXPECT_EQ(ById(first, "chart"), nullptr);
  } else {
    EXPECT_EQ(unknown, nullptr);
    EXPECT_NE(ById(first, "chart"), nullptr);
  }
}

// Follows the table row by row against the trials the balance recorded. The last trial must be the
// design's own temperature, and it alone is set in bold.
TEST_P(BalanceSheetTest, ListsTheTemperaturesTriedTheKeptOneLast) {
  const std::vector<Element>& first = pages[0];
  const std::vector<BalanceTrial>& trials = design.balance->trials;
  ASSERT_FALSE(trials.empty());
  EXPECT_EQ(trials.back().kelvin, design.results.Temp);
  for (std::size_t i = 0; i < trials.size(); ++i) {
    SCOPED_TRACE(i);
    // The id is made of the row and the column: "trial-cell-2-0" is the temperature of the third
    // trial and "trial-cell-2-1" its lifetime.
    const std::string cell = "trial-cell-" + std::to_string(i) + '-';
    EXPECT_EQ(TextOf(first, cell + "0"), FormatInteger(trials[i].kelvin, symbols));
    // The lifetime to the hour, to seven digits where it runs to more.
    const std::string lifetime = TextOf(first, cell + "1");
    if (thoriated()) {
      EXPECT_EQ(lifetime, "–");
    } else {
      const std::optional<double> read = ParseNumber(lifetime, symbols);
      ASSERT_TRUE(read.has_value()) << lifetime;
      // Half an hour is the rounding error of a whole number of hours. Above a million hours the
      // relative part takes over: at 20 000 000 hours it allows 5e-7 times that, or 10 hours.
      EXPECT_NEAR(*read, trials[i].lifetime, std::max(0.5, 5e-7 * trials[i].lifetime));
    }
    const Element* kelvin = ById(first, cell + "0");
    ASSERT_NE(kelvin, nullptr);
    EXPECT_EQ(kelvin->attribute("font-weight"), i + 1 == trials.size() ? "bold" : "");
  }
  // The kept row has a class of its own and is not counted among the others, hence one less there;
  // the row after the last must not exist.
  EXPECT_EQ(ByClass(first, "trial-kept").size(), 1u);
  EXPECT_EQ(ByClass(first, "trial").size(), trials.size() - 1);
  EXPECT_EQ(ById(first, "trial-cell-" + std::to_string(trials.size()) + "-0"), nullptr);
}

TEST_P(BalanceSheetTest, ChartsTheLifetimeOverTheBalancesSpanWithTheBooksBand) {
  const std::vector<Element>& first = pages[0];
  if (thoriated()) {
    // No lifetime to chart: no curve, no band of it, no required lifetime.
    EXPECT_EQ(ById(first, "lifetime-curve"), nullptr);
    EXPECT_EQ(ById(first, "required-lifetime"), nullptr);
    EXPECT_EQ(ById(first, "kept-point"), nullptr);
    // The rest of the test reads ticks and points of a chart that this material must not have.
    return;
  }
  const auto xTicks = ByClass(first, "x-tick");
  ASSERT_GE(xTicks.size(), 2u);
  EXPECT_EQ(xTicks.front()->attribute("data-kelvin"), "1800");
  EXPECT_EQ(xTicks.back()->attribute("data-kelvin"), "3200");
  const Scale x = ScaleOf(first, "x-tick", "x1", "data-kelvin");
  // The lifetime axis is logarithmic and its ticks carry the power of ten, so the scale is linear
  // in the exponent: 1000 hours is placed at decade(3).
  const Scale decade = ScaleOf(first, "y-tick", "y1", "data-exponent");
  const auto y = [&decade](double hours) { return decade(std::log10(hours)); };
  const Element* band = ById(first, "level-band");
  ASSERT_NE(band, nullptr);
  EXPECT_NEAR(band->number("x"), x(2400), kDrawn);
  EXPECT_NEAR(band->number("x") + band->number("width"), x(2700), kDrawn);
  const Element* required = ById(first, "required-lifetime");
  ASSERT_NE(required, nullptr);
  EXPECT_NEAR(required->number("y1"), y(design.inputs.T), kDrawn);
  // The design kept on the curve, where its temperature and lifetime put it.
  const Element* kept = ById(first, "kept-point");
  const Element* curve = ById(first, "lifetime-curve");
  ASSERT_NE(kept, nullptr);
  ASSERT_NE(curve, nullptr);
  EXPECT_NEAR(kept->number("cx"), x(design.results.Temp), kDrawn);
  // The kept point is held to the axes here and to the drawn curve below, so neither a shifted
  // point nor a shifted curve can pass.
  EXPECT_NEAR(kept->number("cy"), y(design.results.Tteor), 0.1);
  const auto onCurve = CurveAt(*curve, kept->number("cx"));
  ASSERT_TRUE(onCurve);
  EXPECT_NEAR(*onCurve, kept->number("cy"), 0.3);
  // The book's design at its level, among the levels' squares.
  const auto squares = ByClass(first, "level-point");
  EXPECT_EQ(squares.size(), 4u);
  // A square is positioned by its corner; adding 1.1 to both coordinates gives its centre, which
  // must fall on the levels' temperature and lifetime. One match among the four is enough,
  // whichever level was chosen.
  EXPECT_TRUE(std::any_of(squares.begin(), squares.end(), [&](const Element* square) {
    return std::abs(square->number("x") + 1.1 - x(levelsDesign.results.Temp)) < kDrawn &&
           std::abs(square->number("y") + 1.1 - y(levelsDesign.results.Tteor)) < 0.1;
  }));
}

// A figure's number before its unit, in the locale's symbols.
double NumberBefore(const std::string& text, const std::string& unit,
                    const NumberSymbols& symbols) {
  // The unit is passed with its leading blank, so cutting " W" from "400 W" leaves "400", a text
  // with nothing but the number.
  EXPECT_EQ(text.substr(text.size() - unit.size()), unit) << text;
  const std::optional<double> value =
      ParseNumber(text.substr(0, text.size() - unit.size()), symbols);
  EXPECT_TRUE(value.has_value()) << text;
  return value.value_or(std::nan(""));
}

TEST_P(BalanceSheetTest, ProfilePageGivesTheBalancesFiguresAndWhereThePowerGoes) {
  const std::vector<Element>& profile = pages[1];
  const auto figures = ProfileFigures(design, symbols);
  ASSERT_FALSE(figures.empty());
  for (std::size_t i = 0; i < figures.size(); ++i) {
    // The ids number the figures in the order ProfileFigures returns them, so the page must keep
    // that order.
    EXPECT_EQ(TextOf(profile, "profile-figure-" + std::to_string(i)), figures[i].value);
    EXPECT_TRUE(std::any_of(profile.begin(), profile.end(),
                            [&](const Element& e) { return e.text == figures[i].label; }));
  }
  EXPECT_EQ(TextOf(profile, "profile-material"), MaterialName(design.balanceSettings.material));
  // The heating power is what is radiated and what the supports take, and is U·I.
  const double power = NumberBefore(TextOf(profile, "profile-power"), " W", symbols);
  const double radiated = NumberBefore(TextOf(profile, "profile-radiated"), " W", symbols);
  const double conducted = NumberBefore(TextOf(profile, "profile-conducted"), " W", symbols);
  // The three powers are read back from rounded text and need not add up to the last digit, hence
  // a tolerance of a thousandth of the total.
  EXPECT_NEAR(radiated + conducted, power, 1e-3 * power);
  EXPECT_NEAR(power, design.inputs.U * design.results.I, 1e-3 * power);
  EXPECT_GT(conducted, 0);
}

TEST_P(BalanceSheetTest, ServicePageDrawsNoLifetimeThatIsNotComputed) {
  const std::vector<Element>& service = pages[2];
  EXPECT_NE(ById(service, "service-emission"), nullptr);
  if (thoriated()) {
    EXPECT_EQ(ById(service, "service-life"), nullptr);
    EXPECT_EQ(ById(service, "service-design-point"), nullptr);
    // Without a lifetime its axis must go too, not just the curve, while the emission checked
    // above stays in both cases.
    EXPECT_TRUE(ByClass(service, "service-y-tick").empty());
    const Element* reason = ById(service, "service-lifetime-unknown");
    ASSERT_NE(reason, nullptr);
    EXPECT_EQ(std::string(MessageFor(MessageId::ThoriatedLifetimeNotComputed).text)
                  .rfind(reason->text, 0),
              0u);
    // The last part of the id is the number of the ServiceColumn enumerator, so reordering that
    // enumeration changes which cell is read.
    EXPECT_EQ(TextOf(service,
                     "service-cell-100-" + std::to_string(static_cast<int>(ServiceColumn::Tteor))),
              "–");
  } else {
    EXPECT_NE(ById(service, "service-life"), nullptr);
    EXPECT_NE(ById(service, "service-design-point"), nullptr);
    EXPECT_EQ(ById(service, "service-lifetime-unknown"), nullptr);
  }
}

// The cases cover default settings with two sets of entries, several spans, the other material,
// and hot supports with two strands. The closing function turns each name into part of the test's
// name, so names must be made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Designs, BalanceSheetTest,
    testing::Values(ProfileCase{"Book", {100, 1000, 4}, {}},
                    ProfileCase{"BookOnThreeSpans", {100, 1000, 4}, Spans(3)},
                    ProfileCase{"IonizationGauge", {4, 20000, 3}, {}},
                    ProfileCase{"Thoriated", {250, 1000, 5}, Thoriated()},
                    ProfileCase{"HotSupportsTwoStrands", {100, 1000, 4}, HotSupportsTwoStrands()}),
    [](const testing::TestParamInfo<ProfileCase>& info) { return std::string(info.param.name); });

// The same five designs as for the pages, here for the chart on its own.
INSTANTIATE_TEST_SUITE_P(
    Designs, ProfileChartTest,
    testing::Values(ProfileCase{"Book", {100, 1000, 4}, {}},
                    ProfileCase{"BookOnThreeSpans", {100, 1000, 4}, Spans(3)},
                    ProfileCase{"IonizationGauge", {4, 20000, 3}, {}},
                    ProfileCase{"Thoriated", {250, 1000, 5}, Thoriated()},
                    ProfileCase{"HotSupportsTwoStrands", {100, 1000, 4}, HotSupportsTwoStrands()}),
    [](const testing::TestParamInfo<ProfileCase>& info) { return std::string(info.param.name); });

// The other models must yield an empty text and an empty list instead of a chart with made-up
// figures, so a caller can tell by emptiness that there is nothing to draw.
TEST(ProfileChart, IsOnlyTheBalances) {
  for (const TemperatureModel model : {TemperatureModel::Levels, TemperatureModel::Any}) {
    const auto evaluation = Evaluate(CathodeInputs{100, 1000, 4}, model);
    ASSERT_TRUE(std::holds_alternative<Design>(evaluation));
    const Design& design = std::get<Design>(evaluation);
    EXPECT_EQ(ProfileChartSvg(design, SymbolsFor("C")), "");
    EXPECT_TRUE(ProfileFigures(design, SymbolsFor("C")).empty());
  }
}

}  // namespace
}  // namespace dravelin
