// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/results_text.h"

#include "number_symbols.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

namespace dravelin {
namespace {

struct CellsCase {
  const char* locale;
  CathodeInputs inputs;
  TemperatureModel model;
  const char* text;
};

class ResultsAsCellsTest : public testing::TestWithParam<CellsCase> {};

// The whole text: a spreadsheet reads it cell by cell, so every tab and line counts.
TEST_P(ResultsAsCellsTest, WritesCaptionFigureAndUnitInThreeCellsARow) {
  const CellsCase& c = GetParam();
  const Design design = std::get<Design>(Evaluate(c.inputs, c.model));
  const std::string text = ResultsAsCells(design, SymbolsFor(c.locale));
  EXPECT_EQ(text, c.text);
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 2) << line;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Designs, ResultsAsCellsTest,
    testing::Values(CellsCase{"pl_PL",
                              {100, 1000, 4},
                              TemperatureModel::Levels,
                              "zakładany prąd emisji:\t100\t[mA]\n"
                              "zakładana trwałość:\t1000\t[h]\n"
                              "napięcie żarzenia:\t4\t[V]\n"
                              "model:\tpoziomy temperatury z tablicy: 2700, 2600, 2500, 2400 K\t\n"
                              "trwałość obliczona:\t3387\t[h]\n"
                              "temperatura pracy:\t2500\t[K]\n"
                              "średnica katody:\t0,2604388\t[mm]\n"
                              "prąd żarzenia:\t6,410256\t[A]\n"
                              "geometryczna długość katody:\t5,090924\t[cm]\n"
                              "skuteczna długość katody:\t2,890639\t[cm]\n"
                              "prąd emisji obliczony:\t70,47991\t[mA]\n"
                              "moc żarzenia:\t25,64103\t[W]\n"},
                    CellsCase{"C",
                              {100, 1000, 4},
                              TemperatureModel::Any,
                              "zakładany prąd emisji:\t100\t[mA]\n"
                              "zakładana trwałość:\t1000\t[h]\n"
                              "napięcie żarzenia:\t4\t[V]\n"
                              "model:\tdowolna temperatura 2400–2700 K\t\n"
                              "trwałość obliczona:\t1011\t[h]\n"
                              "temperatura pracy:\t2565\t[K]\n"
                              "średnica katody:\t0.1980857\t[mm]\n"
                              "prąd żarzenia:\t4.444216\t[A]\n"
                              "geometryczna długość katody:\t4.132444\t[cm]\n"
                              "skuteczna długość katody:\t2.283108\t[cm]\n"
                              "prąd emisji obliczony:\t75.43533\t[mA]\n"
                              "moc żarzenia:\t17.77686\t[W]\n"},
                    // A negative effective length is copied as it is shown, sign and all.
                    CellsCase{"sv_SE",
                              {100, 1000, 1},
                              TemperatureModel::Levels,
                              "zakładany prąd emisji:\t100\t[mA]\n"
                              "zakładana trwałość:\t1000\t[h]\n"
                              "napięcie żarzenia:\t1\t[V]\n"
                              "model:\tpoziomy temperatury z tablicy: 2700, 2600, 2500, 2400 K\t\n"
                              "trwałość obliczona:\t1361\t[h]\n"
                              "temperatura pracy:\t2600\t[K]\n"
                              "średnica katody:\t0,433162\t[mm]\n"
                              "prąd żarzenia:\t14,70588\t[A]\n"
                              "geometryczna długość katody:\t2,012784\t[cm]\n"
                              "skuteczna długość katody:\t\u22120,6701605\t[cm]\n"
                              "prąd emisji obliczony:\t\u221265,29677\t[mA]\n"
                              "moc żarzenia:\t14,70588\t[W]\n"}));

}  // namespace
}  // namespace dravelin
