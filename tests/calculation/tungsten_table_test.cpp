// SPDX-License-Identifier: GPL-3.0-or-later
// The level table against the published characteristics of tungsten: K and B are the reduced
// current and voltage of a long filament from H. A. Jones's 1926 table, J is Richardson–Dushman
// emission. The figures also stand in the user page on the model, which must show what this
// test computes.

#include "calculation/any_temperature.h"
#include "calculation/cathode.h"
#include "calculation/operating.h"
#include "tests/calculation/published_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>

namespace dravelin {
namespace {

using namespace testing_data;

TEST(TungstenTable, LevelsSampleJonesAndRichardsonDushman) {
  const std::map<int, JonesRow> jones = ReadJones();
  for (const TemperatureLevel& level : kTemperatureLevels) {
    ASSERT_TRUE(jones.contains(level.Temp)) << level.Temp;
    const JonesRow& row = jones.at(level.Temp);
    EXPECT_NEAR(level.K / ReducedCurrent(row), 1, 0.005) << level.Temp;
    EXPECT_NEAR(level.B / ReducedVoltage(row), 1, 0.005) << level.Temp;
    EXPECT_NEAR(level.J / RichardsonDushman(level.Temp), 1, 0.016) << level.Temp;
  }
}

// H, the emission per watt, is no sample of Jones's table but J/W from it scaled down: the book
// counts on less emission per watt than the hot surface alone would give, the less so the
// cooler the level.
double EmissionPerWatt(const TemperatureLevel& level, const JonesRow& row) {  // J/W [mA/W]
  return 1000 * level.J / row.radiated;
}

TEST(TungstenTable, EmissionPerWattIsJOverWScaledDown) {
  const std::map<int, JonesRow> jones = ReadJones();
  for (const TemperatureLevel& level : kTemperatureLevels) {
    const double ratio = level.H / EmissionPerWatt(level, jones.at(level.Temp));
    EXPECT_GE(ratio, 0.78) << level.Temp;
    EXPECT_LE(ratio, 1.0) << level.Temp;
  }
}

TEST(TungstenTable, InterpolatedEmissionFollowsRichardsonDushman) {
  for (int kelvin = kCoolestTemperature; kelvin <= kHottestTemperature; ++kelvin) {
    EXPECT_NEAR(ConstantsAt(kelvin).J / RichardsonDushman(kelvin), 1, 0.016) << kelvin;
  }
}

// The filament in service continues each interval's line beyond the table, over 2250–2900 K only:
// there K and B stay within 1 % of Jones's A′ and V′ (at his rows 2300, 2800 and 2900 K, and the
// book's own between) and J within 3 % of Richardson–Dushman. Further out they would not, which
// is why the span ends there.
TEST(TungstenTable, ExtrapolatedConstantsStayCloseOverTheServiceSpan) {
  const std::map<int, JonesRow> jones = ReadJones();
  int rowsSeen = 0;
  for (const auto& [kelvin, row] : jones) {
    if (kelvin < kCoolestInService || kelvin > kHottestInService) {
      continue;
    }
    ++rowsSeen;
    const ServiceConstants service = ConstantsInService(kelvin);
    ASSERT_EQ(service.refusal, ServiceRefusal::None) << kelvin;
    EXPECT_NEAR(service.constants.K / ReducedCurrent(row), 1, 0.01) << kelvin;
    EXPECT_NEAR(service.constants.B / ReducedVoltage(row), 1, 0.01) << kelvin;
  }
  EXPECT_EQ(rowsSeen, 7);  // 2300 to 2900 K: the span holds Jones's rows beyond the table
  for (double kelvin = kCoolestInService; kelvin <= kHottestInService; kelvin += 0.5) {
    const ServiceConstants service = ConstantsInService(kelvin);
    EXPECT_NEAR(service.constants.J / RichardsonDushman(kelvin), 1, 0.03) << kelvin;
  }
}

std::string Percent(double ratio) {
  return Figure("%+.2f %%", 100 * (ratio - 1));
}

// The agreement table as the page on the model shows it.
std::string AgreementTable() {
  const std::map<int, JonesRow> jones = ReadJones();
  std::string table =
      "| T [K] | K | A′ | K/A′ − 1 | B | V′ | B/V′ − 1 | J [A/cm²] | J (R–D) | J/J(R–D) − 1 |\n"
      "|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n";
  for (const TemperatureLevel& level : kTemperatureLevels) {
    const JonesRow& row = jones.at(level.Temp);
    const double current = ReducedCurrent(row);
    const double voltage = ReducedVoltage(row);
    const double emission = RichardsonDushman(level.Temp);
    table += "| " + std::to_string(level.Temp) + " | " + std::to_string(level.K) + " | " +
             Figure("%.1f", current) + " | " + Percent(level.K / current) + " | " +
             Figure("%.4f", level.B) + " | " + Figure("%.5f", voltage) + " | " +
             Percent(level.B / voltage) + " | " + Figure("%.3f", level.J) + " | " +
             Figure("%.4f", emission) + " | " + Percent(level.J / emission) + " |\n";
  }
  double worst = 0;
  int worstKelvin = 0;
  for (int kelvin = kCoolestTemperature; kelvin <= kHottestTemperature; ++kelvin) {
    const double miss = std::abs(ConstantsAt(kelvin).J / RichardsonDushman(kelvin) - 1);
    if (miss > worst) {
      worst = miss;
      worstKelvin = kelvin;
    }
  }
  table += "\nBetween the levels the interpolated J stays within " +
           Figure("%.2f %%", 100 * worst) + " of Richardson–Dushman (the farthest at " +
           std::to_string(worstKelvin) + " K).\n";

  table +=
      "\n| T [K] | H [mA/W] | W [W/cm²] | J/W [mA/W] | H/(J/W) |\n"
      "|---:|---:|---:|---:|---:|\n";
  double lowest = 1e9;
  double highest = 0;
  for (const TemperatureLevel& level : kTemperatureLevels) {
    const JonesRow& row = jones.at(level.Temp);
    const double perWatt = EmissionPerWatt(level, row);
    lowest = std::min(lowest, level.H / perWatt);
    highest = std::max(highest, level.H / perWatt);
    table += "| " + std::to_string(level.Temp) + " | " + Figure("%g", level.H) + " | " +
             Figure("%g", row.radiated) + " | " + Figure("%.2f", perWatt) + " | " +
             Figure("%.3f", level.H / perWatt) + " |\n";
  }
  table += "\nH is " + Figure("%.2f", lowest) + " to " + Figure("%.2f", highest) +
           " of J/W, with J from the level and W from Jones.\n";
  return table;
}

// ln X linear in 1/T, between (hot, X_hot) and (cold, X_cold), at `kelvin`: the interpolation of
// the design at any temperature.
double InverseTemperatureForm(double hot, double xHot, double cold, double xCold, double kelvin) {
  const double fraction = (1 / kelvin - 1 / hot) / (1 / cold - 1 / hot);
  return std::exp(std::log(xHot) + (std::log(xCold) - std::log(xHot)) * fraction);
}

// ln X linear in ln T: a power of T, as radiation and resistance follow.
double PowerLawForm(double hot, double xHot, double cold, double xCold, double kelvin) {
  const double fraction = (std::log(kelvin) - std::log(hot)) / (std::log(cold) - std::log(hot));
  return std::exp(std::log(xHot) + (std::log(xCold) - std::log(xHot)) * fraction);
}

double StraightLineForm(double hot, double xHot, double cold, double xCold, double kelvin) {
  return xHot + (xCold - xHot) * (kelvin - hot) / (cold - hot);
}

// How far the interpolation of each constant strays from the other smooth forms halfway between
// two levels, and how well it rebuilds Jones's A′ and V′ of a row from the rows 100 K either
// side, as the page on the model shows it.
std::string InterpolationFigures() {
  std::string text =
      "| constant | from a power of T | from a straight line |\n"
      "|---|---:|---:|\n";
  const std::pair<const char*, double TemperatureLevel::*> kConstants[] = {
      {"B", &TemperatureLevel::B},
      {"C", &TemperatureLevel::C},
      {"H", &TemperatureLevel::H},
      {"J", &TemperatureLevel::J},
      {"Kt", &TemperatureLevel::Kt}};
  const auto row = [&](const char* name, const auto& constantOf) {
    double power = 0;
    double straight = 0;
    for (std::size_t i = 0; i + 1 < kTemperatureLevels.size(); ++i) {
      const TemperatureLevel& hot = kTemperatureLevels[i];
      const TemperatureLevel& cold = kTemperatureLevels[i + 1];
      const double middle = (hot.Temp + cold.Temp) / 2.0;
      const double args[] = {static_cast<double>(hot.Temp), constantOf(hot),
                             static_cast<double>(cold.Temp), constantOf(cold), middle};
      const double form = InverseTemperatureForm(args[0], args[1], args[2], args[3], middle);
      power = std::max(
          power, std::abs(form / PowerLawForm(args[0], args[1], args[2], args[3], middle) - 1));
      straight = std::max(
          straight,
          std::abs(form / StraightLineForm(args[0], args[1], args[2], args[3], middle) - 1));
    }
    text += std::string("| ") + name + " | " + Figure("%.3f %%", 100 * power) + " | " +
            Figure("%.3f %%", 100 * straight) + " |\n";
  };
  row("K", [](const TemperatureLevel& level) { return static_cast<double>(level.K); });
  for (const auto& [name, member] : kConstants) {
    row(name, [member](const TemperatureLevel& level) { return level.*member; });
  }

  const std::map<int, JonesRow> jones = ReadJones();
  double currentMiss = 0;
  double voltageMiss = 0;
  for (int kelvin = 2300; kelvin <= 2800; kelvin += 100) {
    const double hot = kelvin + 100;
    const double cold = kelvin - 100;
    const auto miss = [&](double (*reduced)(const JonesRow&)) {
      const double form = InverseTemperatureForm(hot, reduced(jones.at(kelvin + 100)), cold,
                                                 reduced(jones.at(kelvin - 100)), kelvin);
      return std::abs(form / reduced(jones.at(kelvin)) - 1);
    };
    currentMiss = std::max(currentMiss, miss(ReducedCurrent));
    voltageMiss = std::max(voltageMiss, miss(ReducedVoltage));
  }
  text +=
      "\nRebuilt from the rows 100 K either side (2300 to 2800 K), Jones's A′ is missed by at "
      "most " +
      Figure("%.2f %%", 100 * currentMiss) + " and V′ by " + Figure("%.2f %%", 100 * voltageMiss) +
      ".\n";
  return text;
}

TEST(ModelPage, ShowsTheFiguresThisTestComputes) {
  const std::string page = ReadModelPage();
  constexpr const char* kWriter = "tests/calculation/tungsten_table_test.cpp";
  EXPECT_EQ(PageBlock(page, "agreement", kWriter), AgreementTable())
      << "the page should show, between its agreement markers:\n"
      << AgreementTable();
  EXPECT_EQ(PageBlock(page, "interpolation", kWriter), InterpolationFigures())
      << "the page should show, between its interpolation markers:\n"
      << InterpolationFigures();
}

}  // namespace
}  // namespace dravelin
