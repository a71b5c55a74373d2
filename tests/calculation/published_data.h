// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The published data the models are held to, read by the tests from the copies shipped in
// doc/data, independently of the tables the build generates from them; and the user page on the
// model, which shows figures the tests compute.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace dravelin::testing_data {

inline constexpr double kPi = 3.14159265358979323846;

struct JonesRow {
  double resistivity = 0;  // ρ = πR′/4 [Ω·cm]; the printed ρ has a misprint elsewhere
  double radiated = 0;     // W [W/cm²]
};

// Jones's rows by temperature, from the copy shipped in the source tree.
inline std::map<int, JonesRow> ReadJones() {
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

inline double ReducedCurrent(const JonesRow& row) {  // A′ [A/cm^{3/2}]
  return kPi / 2 * std::sqrt(row.radiated / row.resistivity);
}

inline double ReducedVoltage(const JonesRow& row) {  // V′ [V/cm^{1/2}]
  return 2 * std::sqrt(row.radiated * row.resistivity);
}

inline double RichardsonDushman(double kelvin) {  // [A/cm²]
  return 60.2 * kelvin * kelvin * std::exp(-52400 / kelvin);
}

struct ConductivityRow {
  double kelvin = 0;
  double conductivity = 0;  // k [W/(cm·K)]
};

inline std::vector<ConductivityRow> ReadConductivity() {
  std::ifstream file(DRAVELIN_CONDUCTIVITY_TABLE);
  EXPECT_TRUE(file) << DRAVELIN_CONDUCTIVITY_TABLE;
  std::vector<ConductivityRow> rows;
  std::string line;
  std::getline(file, line);
  EXPECT_EQ(line, "T_K,k_W_per_cm_K,source");
  while (std::getline(file, line)) {
    std::istringstream fields(line);
    ConductivityRow row;
    char comma = 0;
    fields >> row.kelvin >> comma >> row.conductivity;
    EXPECT_TRUE(fields) << line;
    rows.push_back(row);
  }
  return rows;
}

inline std::string Figure(const char* format, double value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

inline std::string ReadModelPage() {
  std::ifstream file(DRAVELIN_MODEL_PAGE);
  EXPECT_TRUE(file) << DRAVELIN_MODEL_PAGE;
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The text between the page's markers <!-- NAME: written by WRITER --> and <!-- end of NAME -->.
inline std::string PageBlock(const std::string& page, const std::string& name,
                             const std::string& writer) {
  const std::string begin = "<!-- " + name + ": written by " + writer + " -->\n";
  const std::string end = "<!-- end of " + name + " -->";
  const std::size_t from = page.find(begin);
  const std::size_t to = page.find(end);
  EXPECT_NE(from, std::string::npos) << name;
  EXPECT_NE(to, std::string::npos) << name;
  if (from == std::string::npos || to == std::string::npos) {
    return {};
  }
  return page.substr(from + begin.size(), to - from - begin.size());
}

}  // namespace dravelin::testing_data
