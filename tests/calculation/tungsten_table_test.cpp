// SPDX-License-Identifier: GPL-3.0-or-later
// The level table against the published characteristics of tungsten: K and B are the reduced
// current and voltage of a long filament from H. A. Jones's 1926 table, J is Richardson–Dushman
// emission. The figures also stand in the user page on the model, which must show what this
// test computes.

#include "calculation/any_temperature.h"
#include "calculation/cathode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace dravelin {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct JonesRow {
  double resistivity = 0;  // ρ = πR′/4 [Ω·cm]; the printed ρ has a misprint elsewhere
  double radiated = 0;     // W [W/cm²]
};

// Jones's rows by temperature, from the copy shipped in the source tree.
std::map<int, JonesRow> ReadJones() {
  std::ifstream file(DRAVELIN_TUNGSTEN_TABLE);
  EXPECT_TRUE(file) << DRAVELIN_TUNGSTEN_TABLE;
  std::map<int, JonesRow> rows;
  std::string line;
  std::getline(file, line);
  EXPECT_EQ(line, "T_K,R1_uohm,W1_W_per_cm,rho_uohm_cm,W_W_per_cm2");
  while (std::getline(file, line)) {
    std::istringstream fields(line);
    double T = 0, R1 = 0, W1 = 0, rho = 0, W = 0;
    char comma = 0;
    fields >> T >> comma >> R1 >> comma >> W1 >> comma >> rho >> comma >> W;
    EXPECT_TRUE(fields) << line;
    rows[static_cast<int>(T)] = {kPi * R1 / 4 * 1e-6, W};
  }
  return rows;
}

double ReducedCurrent(const JonesRow& row) {  // A′ [A/cm^{3/2}]
  return kPi / 2 * std::sqrt(row.radiated / row.resistivity);
}

double ReducedVoltage(const JonesRow& row) {  // V′ [V/cm^{1/2}]
  return 2 * std::sqrt(row.radiated * row.resistivity);
}

double RichardsonDushman(double kelvin) {  // [A/cm²]
  return 60.2 * kelvin * kelvin * std::exp(-52400 / kelvin);
}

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

TEST(TungstenTable, InterpolatedEmissionFollowsRichardsonDushman) {
  for (int kelvin = kCoolestTemperature; kelvin <= kHottestTemperature; ++kelvin) {
    EXPECT_NEAR(ConstantsAt(kelvin).J / RichardsonDushman(kelvin), 1, 0.016) << kelvin;
  }
}

std::string Figure(const char* format, double value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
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
  return table;
}

TEST(ModelPage, ShowsTheAgreementThisTestComputes) {
  std::ifstream file(DRAVELIN_MODEL_PAGE);
  ASSERT_TRUE(file) << DRAVELIN_MODEL_PAGE;
  std::stringstream text;
  text << file.rdbuf();
  const std::string page = text.str();
  const std::string begin =
      "<!-- agreement: written by tests/calculation/tungsten_table_test.cpp -->\n";
  const std::string end = "<!-- end of agreement -->";
  const std::size_t from = page.find(begin);
  const std::size_t to = page.find(end);
  ASSERT_NE(from, std::string::npos);
  ASSERT_NE(to, std::string::npos);
  const std::string shown = page.substr(from + begin.size(), to - from - begin.size());
  EXPECT_EQ(shown, AgreementTable()) << "the page should show, between its markers:\n"
                                     << AgreementTable();
}

}  // namespace
}  // namespace dravelin
