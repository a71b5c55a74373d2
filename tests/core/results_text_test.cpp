// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/results_text.h"

#include "number_symbols.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <sstream>
#include <string>
#include <string_view>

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
                    // A negative effective length is copied as it is shown, sign and all, and the note that
    // the design cannot be used follows the figures.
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
                              "moc żarzenia:\t14,70588\t[W]\n"
                              "Uwaga: skuteczna długość katody jest ujemna: końce chłodzone są "
                              "dłuższe niż włókno, projekt nie nadaje się do użycia.\t\t\n"}));

// Arabic-Indic digits run right to left: without an isolate around each number, the dash of
// the range and the commas of the list would turn round with them ("2700–2400 K").
TEST(ModelDescription, IsolatesNumbersWhoseDigitsMayRunRightToLeft) {
  const NumberSymbols& arabic = SymbolsFor("ar_EG");
  EXPECT_EQ(ModelDescription(TemperatureModel::Any, arabic),
            "dowolna temperatura \u2066\u0662\u0664\u0660\u0660\u2069–"
            "\u2066\u0662\u0667\u0660\u0660\u2069 K");
  EXPECT_EQ(ModelDescription(TemperatureModel::Levels, arabic),
            "poziomy temperatury z tablicy: \u2066\u0662\u0667\u0660\u0660\u2069, "
            "\u2066\u0662\u0666\u0660\u0660\u2069, \u2066\u0662\u0665\u0660\u0660\u2069, "
            "\u2066\u0662\u0664\u0660\u0660\u2069 K");
  // ASCII digits keep the plain text a spreadsheet or a search finds.
  EXPECT_EQ(ModelDescription(TemperatureModel::Any, SymbolsFor("de_DE")),
            "dowolna temperatura 2400–2700 K");
}

// The rows before the model's: the entries.
std::string EntryRows(const std::string& cells) {
  return cells.substr(0, cells.find("model:"));
}

// After Dopasuj the emission field holds 131,24443. Copied as FormatSingle's seven digits it
// would read 131,2444, another single: typed back it gives another design.
TEST(ResultsAsCells, CopiesTheEntriesDigitForDigitAsTheFieldsShowThem) {
  const NumberSymbols& polish = SymbolsFor("pl_PL");
  const std::array<std::string_view, kEntryCount> typed{"\u00a0131,24443 ", "1e3", "4,00"};
  const Design fromTexts = std::get<Design>(Evaluate(typed, polish));
  EXPECT_EQ(EntryRows(ResultsAsCells(fromTexts, polish)),
            "zakładany prąd emisji:\t131,24443\t[mA]\n"
            "zakładana trwałość:\t1e3\t[h]\n"
            "napięcie żarzenia:\t4,00\t[V]\n");
  // A design not read from texts: each single, exactly.
  const Design fromSingles = std::get<Design>(Evaluate(fromTexts.inputs));
  EXPECT_EQ(EntryRows(ResultsAsCells(fromSingles, polish)),
            "zakładany prąd emisji:\t131,24443\t[mA]\n"
            "zakładana trwałość:\t1000\t[h]\n"
            "napięcie żarzenia:\t4\t[V]\n");
}

// A Polish field takes a dot for the decimal point as well; a Polish spreadsheet takes "4.5" for
// a date or a text. The entry is copied with the locale's mark, its digits as typed.
TEST(ResultsAsCells, CopiesTheEntriesWithTheLocalesDecimalMark) {
  struct Case {
    const char* locale;
    std::array<std::string_view, kEntryCount> typed;
    const char* rows;
  };
  const Case cases[] = {
      {"pl_PL", {"141.88937", "1.5e3", " 4.5 "},
       "zakładany prąd emisji:\t141,88937\t[mA]\n"
       "zakładana trwałość:\t1,5e3\t[h]\n"
       "napięcie żarzenia:\t4,5\t[V]\n"},
      // Commas typed, or no mark at all: nothing to change.
      {"de_DE", {"100", "1000,0", "4,5"},
       "zakładany prąd emisji:\t100\t[mA]\n"
       "zakładana trwałość:\t1000,0\t[h]\n"
       "napięcie żarzenia:\t4,5\t[V]\n"},
      // Where the dot is the locale's own mark it stays.
      {"C", {"100.0", "1000", "4.5"},
       "zakładany prąd emisji:\t100.0\t[mA]\n"
       "zakładana trwałość:\t1000\t[h]\n"
       "napięcie żarzenia:\t4.5\t[V]\n"},
      // The Arabic decimal separator, not a comma.
      {"ar_EG", {"100", "1000", "4.5"},
       "zakładany prąd emisji:\t100\t[mA]\n"
       "zakładana trwałość:\t1000\t[h]\n"
       "napięcie żarzenia:\t4\u066b5\t[V]\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    const NumberSymbols& symbols = SymbolsFor(c.locale);
    const Design design = std::get<Design>(Evaluate(c.typed, symbols));
    EXPECT_EQ(EntryRows(ResultsAsCells(design, symbols)), c.rows);
    // What is copied reads back to the very singles the design was made from.
    for (std::size_t i = 0; i < kEntryCount; ++i) {
      const auto field = static_cast<EntryField>(i);
      const auto back = ParseNumber(EntryCell(design, field, symbols), symbols);
      ASSERT_TRUE(back.has_value());
      const std::array<float, kEntryCount> singles{design.inputs.Ie, design.inputs.T,
                                                   design.inputs.U};
      EXPECT_EQ(static_cast<float>(*back), singles[i]);
    }
  }
}

// The note is in the language of the rest, and only an unusable design has it.
TEST(ResultsAsCells, EndsAnUnusableDesignWithItsNoteInTheLanguageInUse) {
  const NumberSymbols& polish = SymbolsFor("pl_PL");
  const Design unusable = std::get<Design>(Evaluate(CathodeInputs{100, 1000, 1}));
  ASSERT_TRUE(unusable.remark().has_value());
  const std::string english = ResultsAsCells(unusable, polish, Language::English);
  EXPECT_TRUE(english.ends_with(
      "Note: the effective length is negative: the cooled ends are longer than the filament, and "
      "the design cannot be used.\t\t\n"))
      << english;
  const Design usable = std::get<Design>(Evaluate(CathodeInputs{100, 1000, 4}));
  EXPECT_TRUE(ResultsAsCells(usable, polish, Language::English).ends_with("[W]\n"));
}

// While the emission field holds what Dopasuj wrote, the real emission asked for is copied in a
// row of its own after the entries; the other rows stay as they are.
TEST(ResultsAsCells, CopiesTheRealEmissionAskedForAfterTheEntries) {
  const NumberSymbols& polish = SymbolsFor("pl_PL");
  Design design = std::get<Design>(Evaluate(CathodeInputs{42.54709f, 2000, 2.5f}));
  const std::string without = ResultsAsCells(design, polish);
  design.requiredIer = 20;
  const std::string with = ResultsAsCells(design, polish);
  const std::size_t model = without.find("model:");
  ASSERT_NE(model, std::string::npos);
  std::string expected = without;
  expected.insert(model, "żądana emisja rzeczywista:\t20\t[mA]\n");
  EXPECT_EQ(with, expected);
  // As exactly as it was asked for, and a dash for a figure that is not one.
  design.requiredIer = 20.000002f;
  EXPECT_NE(ResultsAsCells(design, polish).find("\t20,000002\t"), std::string::npos);
  design.requiredIer = std::numeric_limits<float>::quiet_NaN();
  EXPECT_NE(ResultsAsCells(design, polish).find("żądana emisja rzeczywista:\t–\t[mA]\n"),
            std::string::npos);
}

}  // namespace
}  // namespace dravelin
