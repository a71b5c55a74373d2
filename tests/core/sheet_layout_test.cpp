// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet's pages as drawn: every text measured in the sheet's font, none over another, none
// across a frame's edge, none off the page; and the pages on the heat balance, held to the
// designs they show.

#include "calculation/any_temperature.h"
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
#include <cmath>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace dravelin {
namespace {

// ---------------------------------------------------------------------------------------------
// Where each text is drawn.

struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;

  bool overlaps(const Box& other, double tolerance) const {
    return std::min(right, other.right) - std::max(left, other.left) > tolerance &&
           std::min(bottom, other.bottom) - std::max(top, other.top) > tolerance;
  }
  bool inside(const Box& other, double tolerance) const {
    return left >= other.left - tolerance && right <= other.right + tolerance &&
           top >= other.top - tolerance && bottom <= other.bottom + tolerance;
  }
};

std::ostream& operator<<(std::ostream& out, const Box& box) {
  return out << '[' << box.left << ", " << box.top << " – " << box.right << ", " << box.bottom
             << ']';
}

constexpr double kDefaultSize = 3.4;  // the document's font-size
// Liberation Sans: capitals rise 0.73 em above the baseline, descenders reach 0.21 em below.
constexpr double kCapital = 0.73;
constexpr double kDescender = 0.21;

// A text's box from its measured width, its anchor and its rotation by a quarter turn about its
// own point, as the sheet's axis captions are turned.
Box TextBox(const Element& text) {
  const double size = text.attribute("font-size").empty() ? kDefaultSize : text.number("font-size");
  const double x = text.number("x") + text.offset[0];
  const double y = text.number("y") + text.offset[1];
  const double width = text.em * size;
  const std::string anchor = text.attribute("text-anchor");
  const double start = anchor == "end" ? -width : anchor == "middle" ? -width / 2 : 0;
  const std::string transform = text.attribute("transform");
  if (transform.find("rotate(-90") != std::string::npos) {
    return {x - kCapital * size, y - start - width, x + kDescender * size, y - start};
  }
  if (transform.find("rotate(90") != std::string::npos) {
    return {x - kDescender * size, y + start, x + kCapital * size, y + start + width};
  }
  return {x + start, y - kCapital * size, x + start + width, y + kDescender * size};
}

// What is wrong with a page's layout, one line a fault: two texts over each other, a text across
// the edge of a frame (a stroked rectangle of a chart, the filament's box, the warning), a text
// off the page or too near its edge.
std::vector<std::string> LayoutFaults(const std::vector<Element>& elements, double pageWidth,
                                      double pageHeight) {
  std::vector<std::string> faults;
  std::vector<std::pair<Box, std::string>> texts;
  std::vector<Box> frames;
  for (const Element& element : elements) {
    if (element.tag == "text" && !element.text.empty()) {
      if (element.em < 0) {
        faults.push_back("not measured: " + element.text);
        continue;
      }
      texts.emplace_back(TextBox(element), element.text);
    }
    if (element.tag == "rect" && !element.attribute("stroke").empty() &&
        element.number("width") >= 20 && element.number("height") >= 10) {
      const double x = element.number("x") + element.offset[0];
      const double y = element.number("y") + element.offset[1];
      frames.push_back({x, y, x + element.number("width"), y + element.number("height")});
    }
  }
  constexpr double kTolerance = 0.05;  // [mm]
  // No text nearer the paper's edge than 12 mm at the sides, whose margins are 15 mm, nor 4 mm
  // at the top and the bottom.
  const Box page{12, 4, pageWidth - 12, pageHeight - 4};
  std::ostringstream fault;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const auto& [box, text] = texts[i];
    if (!box.inside(page, 0)) {
      fault.str("");
      fault << "off the page: \"" << text << "\" " << box;
      faults.push_back(fault.str());
    }
    for (const Box& frame : frames) {
      if (box.overlaps(frame, kTolerance) && !box.inside(frame, kTolerance)) {
        fault.str("");
        fault << "across a frame " << frame << ": \"" << text << "\" " << box;
        faults.push_back(fault.str());
      }
    }
    for (std::size_t k = i + 1; k < texts.size(); ++k) {
      if (box.overlaps(texts[k].first, kTolerance)) {
        fault.str("");
        fault << "over each other: \"" << text << "\" " << box << " and \"" << texts[k].second
              << "\" " << texts[k].first;
        faults.push_back(fault.str());
      }
    }
  }
  return faults;
}

bool Measured() {
#ifdef DRAVELIN_SHEET_FONT
  return true;
#else
  return false;
#endif
}

// The checker itself, on a fixture of each fault and of a page without one.
TEST(SheetLayout, FindsTextsOverEachOtherAcrossAFrameAndOffThePage) {
  if (!Measured()) {
    GTEST_SKIP() << "the window's font was not found to measure the texts";
  }
  const auto faultsOf = [](const std::string& body) {
    return LayoutFaults(
        ParseSheet("<svg xmlns=\"http://www.w3.org/2000/svg\" font-size=\"3.4\">" + body + "</svg>",
                   true),
        100, 100);
  };
  // "Temperatura" is about 18 mm wide at 3.4 mm: its neighbour 20 mm on is clear of it, one
  // 15 mm on is not; nor is a text one line up but only 2 mm higher.
  EXPECT_TRUE(faultsOf("<text x=\"20\" y=\"20\">Temperatura</text>"
                       "<text x=\"40\" y=\"20\">Temperatura</text>"
                       "<text x=\"20\" y=\"25.2\">Temperatura</text>")
                  .empty());
  EXPECT_EQ(faultsOf("<text x=\"20\" y=\"20\">Temperatura</text>"
                     "<text x=\"35\" y=\"20\">Temperatura</text>")
                .size(),
            1u);
  EXPECT_EQ(faultsOf("<text x=\"20\" y=\"20\">Temperatura</text>"
                     "<text x=\"20\" y=\"18\" font-size=\"2.9\">x</text>")
                .size(),
            1u);
  // Ending where the other starts, by its anchor, or in a translated group.
  EXPECT_EQ(faultsOf("<text x=\"40\" y=\"20\" text-anchor=\"end\">Temperatura</text>"
                     "<text x=\"30\" y=\"20\">T</text>")
                .size(),
            1u);
  EXPECT_EQ(faultsOf("<g transform=\"translate(25,0)\"><text x=\"0\" y=\"20\">T</text></g>"
                     "<text x=\"20\" y=\"20\">Temperatura</text>")
                .size(),
            1u);
  // A caption turned a quarter stands on its own width upward.
  EXPECT_EQ(faultsOf("<text x=\"20\" y=\"50\" text-anchor=\"middle\" "
                     "transform=\"rotate(-90 20 50)\">Temperatura</text>"
                     "<text x=\"18\" y=\"45\">T</text>")
                .size(),
            1u);
  // Across a frame's edge, inside it, and off the page.
  EXPECT_EQ(faultsOf("<rect x=\"50\" y=\"10\" width=\"30\" height=\"40\" stroke=\"black\"/>"
                     "<text x=\"40\" y=\"20\">Temperatura</text>")
                .size(),
            1u);
  EXPECT_TRUE(faultsOf("<rect x=\"50\" y=\"10\" width=\"30\" height=\"40\" stroke=\"black\"/>"
                       "<text x=\"55\" y=\"20\">Temperatura</text>")
                  .empty());
  EXPECT_EQ(faultsOf("<text x=\"75\" y=\"20\">Temperatura</text>").size(), 1u);
  EXPECT_EQ(faultsOf("<text x=\"20\" y=\"97\">Temperatura</text>").size(), 1u);
}

// ---------------------------------------------------------------------------------------------
// Every page of every kind of design, in both languages.

struct LayoutCase {
  const char* name;
  CathodeInputs inputs;
  TemperatureModel model;
  BalanceSettings settings;
  std::optional<double> wire;
};

void PrintTo(const LayoutCase& c, std::ostream* out) {
  *out << c.name;
}

BalanceSettings OnSpans(int spans) {
  BalanceSettings settings;
  settings.spans = spans;
  return settings;
}

BalanceSettings ThoriatedAt2000() {
  BalanceSettings settings;
  settings.material = FilamentMaterial::Thoriated;
  settings.hottestKelvin = 2000;
  return settings;
}

BalanceSettings HotSupportsManyStrands() {
  BalanceSettings settings;
  settings.supportKelvin = 1234.5;
  settings.spans = 12;
  settings.strands = 250;
  return settings;
}

Design DesignOf(const LayoutCase& c) {
  const auto evaluation = c.wire ? EvaluateOnWire(c.inputs, *c.wire, c.model, c.settings)
                                 : Evaluate(c.inputs, c.model, c.settings);
  EXPECT_TRUE(std::holds_alternative<Design>(evaluation)) << c.name;
  return std::holds_alternative<Design>(evaluation) ? std::get<Design>(evaluation) : Design{};
}

class SheetLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(SheetLayoutTest, KeepsEveryTextClearOfTheOthersOnA4) {
  if (!Measured()) {
    GTEST_SKIP() << "the window's font was not found to measure the texts";
  }
  const Design design = DesignOf(GetParam());
  const std::size_t expectedPages = GetParam().model == TemperatureModel::Balance ? 3 : 2;
  for (const Language language : {Language::Polish, Language::English}) {
    SCOPED_TRACE(language == Language::Polish ? "Polish" : "English");
    const auto pages =
        DesignSheetPages(design, SymbolsFor("pl_PL"), {"2026-12-14", "1.2.3"}, language);
    ASSERT_EQ(pages.size(), expectedPages);
    for (std::size_t i = 0; i < pages.size(); ++i) {
      SCOPED_TRACE("page " + std::to_string(i + 1));
      const auto elements = ParseSheet(pages[i], true);
      ASSERT_FALSE(elements.empty());
      EXPECT_EQ(elements.front().attribute("viewBox"), "0 0 210 297");
      const auto texts = std::count_if(elements.begin(), elements.end(),
                                       [](const Element& e) { return e.tag == "text"; });
      EXPECT_GT(texts, 30);
      for (const std::string& fault : LayoutFaults(elements, 210, 297)) {
        ADD_FAILURE() << fault;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Designs, SheetLayoutTest,
    testing::Values(
        LayoutCase{"BookOnTheLevels", {100, 1000, 4}, TemperatureModel::Levels, {}, {}},
        LayoutCase{"BookAtAnyTemperature", {100, 1000, 4}, TemperatureModel::Any, {}, {}},
        LayoutCase{"Shortfall", {20, 20000, 4}, TemperatureModel::Levels, {}, {}},
        LayoutCase{"NegativeEffectiveLength", {1000, 1000, 0.5f}, TemperatureModel::Levels, {}, {}},
        LayoutCase{"StockWireAtAnyTemperature", {100, 1000, 4}, TemperatureModel::Any, {}, 0.25},
        LayoutCase{"Balance", {100, 1000, 4}, TemperatureModel::Balance, {}, {}},
        LayoutCase{
            "BalanceOnThreeSpans", {100, 1000, 4}, TemperatureModel::Balance, OnSpans(3), {}},
        LayoutCase{"IonizationGauge", {4, 20000, 3}, TemperatureModel::Balance, {}, {}},
        LayoutCase{"Thoriated", {250, 1000, 5}, TemperatureModel::Balance, ThoriatedAt2000(), {}},
        LayoutCase{"XRay", {1000, 20, 8}, TemperatureModel::Balance, {}, {}},
        LayoutCase{"BalanceLongLife", {20, 1e9f, 4}, TemperatureModel::Balance, {}, {}},
        // Not even 1800 K lasts: the warning and its detail.
        LayoutCase{"BalanceShortfall", {0.001f, 2e9f, 3}, TemperatureModel::Balance, {}, {}},
        LayoutCase{"BalanceSettingsAtLength",
                   {5000, 2000, 60},
                   TemperatureModel::Balance,
                   HotSupportsManyStrands(),
                   {}},
        LayoutCase{"BalanceOnStockWire", {100, 1000, 4}, TemperatureModel::Balance, {}, 0.25}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dravelin
