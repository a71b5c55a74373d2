// SPDX-License-Identifier: GPL-3.0-or-later
// The temperature along the filament on the balance: its chart read back through an XML parser
// and held to the design it draws, and the figures beside it.

#include "calculation/heat_balance.h"
#include "core/captions.h"
#include "core/catalogue.h"
#include "core/design_sheet.h"
#include "core/evaluation.h"
#include "number_symbols.h"
#include "sheet_elements.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dravelin {
namespace {

struct ProfileCase {
  const char* name;
  CathodeInputs inputs;
  BalanceSettings settings;
};

void PrintTo(const ProfileCase& c, std::ostream* out) {
  *out << c.name;
}

BalanceSettings Spans(int spans) {
  BalanceSettings settings;
  settings.spans = spans;
  return settings;
}

BalanceSettings Thoriated() {
  BalanceSettings settings;
  settings.material = FilamentMaterial::Thoriated;
  settings.hottestKelvin = 2000;
  return settings;
}

BalanceSettings HotSupportsTwoStrands() {
  BalanceSettings settings;
  settings.supportKelvin = 1000;
  settings.strands = 2;
  return settings;
}

// A linear scale read from two ticks of a class: the drawing's coordinate of a value.
struct Scale {
  double at0 = 0;
  double perUnit = 0;
  double operator()(double value) const { return at0 + perUnit * value; }
};

Scale ScaleOf(const std::vector<Element>& elements, const std::string& tickClass,
              const char* coordinate, const char* value) {
  const auto ticks = ByClass(elements, tickClass);
  if (ticks.size() < 2) {
    ADD_FAILURE() << "too few " << tickClass;
    return {};
  }
  const Element& a = *ticks.front();
  const Element& b = *ticks.back();
  Scale scale;
  scale.perUnit =
      (b.number(coordinate) - a.number(coordinate)) / (b.number(value) - a.number(value));
  scale.at0 = a.number(coordinate) - scale.perUnit * a.number(value);
  return scale;
}

class ProfileChartTest : public testing::TestWithParam<ProfileCase> {
 protected:
  void SetUp() override {
    const ProfileCase& c = GetParam();
    const auto evaluation = Evaluate(c.inputs, TemperatureModel::Balance, c.settings);
    ASSERT_TRUE(std::holds_alternative<Design>(evaluation));
    design = std::get<Design>(evaluation);
    ASSERT_TRUE(design.balance.has_value());
    elements = ParseSheet(ProfileChartSvg(design, symbols));
    ASSERT_FALSE(elements.empty());
    along = ScaleOf(elements, "profile-x-tick", "x1", "data-value");
    kelvin = ScaleOf(elements, "profile-kelvin-tick", "y1", "data-kelvin");
    density = ScaleOf(elements, "profile-emission-tick", "y1", "data-value");
  }

  // The span as the seven results give it: the length per strand over the spans.
  double SpanLength() const { return design.results.Lk / design.balanceSettings.spans; }

  Design design;
  const NumberSymbols& symbols = SymbolsFor("pl_PL");
  std::vector<Element> elements;
  Scale along, kelvin, density;
};

// Coordinates are written to a hundredth of a millimetre.
constexpr double kDrawn = 0.05;  // [mm]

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
    EXPECT_GE(point[1], kelvin(design.results.Temp) - kDrawn) << point[0];
  }
  const Element* marked = ById(elements, "profile-hottest-point");
  ASSERT_NE(marked, nullptr);
  EXPECT_NEAR(marked->number("cx"), along(span / 2), kDrawn);
  EXPECT_NEAR(marked->number("cy"), kelvin(design.results.Temp), kDrawn);
  for (auto point = points.begin() + 1; point != points.end(); ++point) {
    const bool rising = (*point)[0] <= middle;
    EXPECT_TRUE(rising ? (*point)[1] <= (*(point - 1))[1] + 0.01
                       : (*point)[1] >= (*(point - 1))[1] - 0.01)
        << (*point)[0];
  }
  for (const double share : {0.02, 0.1, 0.25, 0.4}) {
    const auto left = CurveAt(*curve, along(share * span));
    const auto right = CurveAt(*curve, along((1 - share) * span));
    ASSERT_TRUE(left && right) << share;
    EXPECT_NEAR(*left, *right, 2 * kDrawn) << share;
  }
  const Element* legend = ById(elements, "profile-hottest-legend");
  ASSERT_NE(legend, nullptr);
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
  EXPECT_NEAR(*middle, density(EmissionDensity(design.results.Temp, material)), kDrawn);
  EXPECT_NEAR(points.front()[1], density(0), kDrawn);
  EXPECT_NEAR(points.back()[1], density(0), kDrawn);
  // Under the frame's top: the axis reaches above the densest point.
  for (const auto& point : points) {
    EXPECT_GE(
        point[1],
        density(ByClass(elements, "profile-emission-tick").back()->number("data-value")) - kDrawn);
  }
}

TEST_P(ProfileChartTest, ShadesTheBooksLevelsAndMeasuresTheCooledEnds) {
  const Element* band = ById(elements, "profile-level-band");
  ASSERT_NE(band, nullptr);
  EXPECT_NEAR(band->number("y"), kelvin(2700), kDrawn);
  EXPECT_NEAR(band->number("y") + band->number("height"), kelvin(2400), kDrawn);
  // The cooled length per end as the seven results give it, (Lk − Ls) / 2N, from each support.
  const double cooled =
      (design.results.Lk - design.results.Ls) / (2.0 * design.balanceSettings.spans);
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
  const std::size_t space = value.rfind(' ');
  const std::string number = space == std::string::npos ? value : value.substr(0, space);
  const std::string unit = space == std::string::npos ? "" : value.substr(space + 1);
  const std::optional<double> read = ParseNumber(number, symbols);
  EXPECT_TRUE(read.has_value()) << value;
  return {read.value_or(std::nan("")), unit};
}

TEST_P(ProfileChartTest, FiguresAgreeWithTheBalance) {
  const auto figures = ProfileFigures(design, symbols);
  ASSERT_EQ(figures.size(), 6u);
  const BalanceSettings& settings = design.balanceSettings;
  const BalanceDesign& balance = *design.balance;
  const CathodeResults& r = design.results;
  struct Expected {
    const FigureCaption& caption;
    double value;
    double tolerance;  // relative
    const char* unit;
  };
  // The voltage lost per end from its definition, and the share conducted as what is not
  // radiated: neither as the balance stores it.
  const double endless = settings.spans * balance.spanLength * (r.I / settings.strands) *
                         Resistivity(r.Temp) / (M_PI * std::pow(r.d / 10, 2) / 4);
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
    EXPECT_EQ(english[i].label, Translate(Language::English, expected[i].caption.caption));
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
  for (const std::string_view polish : {"ą", "ć", "ę", "ł", "ń", "ó", "ś", "ź", "ż"}) {
    EXPECT_EQ(englishSvg.find(polish), std::string::npos) << polish;
  }
  const auto english = ParseSheet(englishSvg);
  ASSERT_EQ(english.size(), elements.size());
  for (std::size_t i = 0; i < elements.size(); ++i) {
    EXPECT_EQ(english[i].tag, elements[i].tag) << i;
    for (const char* attribute : {"id", "class", "x", "y", "points", "data-value", "data-kelvin"}) {
      EXPECT_EQ(english[i].attribute(attribute), elements[i].attribute(attribute))
          << i << ' ' << attribute;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Designs, ProfileChartTest,
    testing::Values(ProfileCase{"Book", {100, 1000, 4}, {}},
                    ProfileCase{"BookOnThreeSpans", {100, 1000, 4}, Spans(3)},
                    ProfileCase{"IonizationGauge", {4, 20000, 3}, {}},
                    ProfileCase{"Thoriated", {250, 1000, 5}, Thoriated()},
                    ProfileCase{"HotSupportsTwoStrands", {100, 1000, 4}, HotSupportsTwoStrands()}),
    [](const testing::TestParamInfo<ProfileCase>& info) { return std::string(info.param.name); });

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
