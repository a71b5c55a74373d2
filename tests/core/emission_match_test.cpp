// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/emission_match.h"

#include "number_symbols.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace dravelin {
namespace {

struct MatchCase {
  const char* name;
  const char* locale;
  std::array<const char*, 3> entries;
  TemperatureModel model;
  std::optional<MessageId> refusal;
};

void PrintTo(const MatchCase& c, std::ostream* out) {
  *out << c.name;
}

class MatchEmissionTest : public testing::TestWithParam<MatchCase> {};

// What the front end does with a match: the assumed emission typed into the field as the
// window writes it, then Oblicz. The design it gives has the emission first typed in.
TEST_P(MatchEmissionTest, GivesAnAssumedEmissionWhoseDesignHasTheTypedEmission) {
  const MatchCase& c = GetParam();
  const NumberSymbols& symbols = SymbolsFor(c.locale);
  const auto match = MatchEmission({c.entries[0], c.entries[1], c.entries[2]}, symbols, c.model);
  if (c.refusal) {
    ASSERT_TRUE(std::holds_alternative<MessageId>(match));
    EXPECT_EQ(std::get<MessageId>(match), *c.refusal);
    return;
  }
  ASSERT_TRUE(std::holds_alternative<EmissionMatch>(match));
  const EmissionMatch& m = std::get<EmissionMatch>(match);
  const std::string typed = FormatSingleExactly(m.assumedIe, symbols);
  const auto evaluation = Evaluate({typed, c.entries[1], c.entries[2]}, symbols, c.model);
  ASSERT_TRUE(std::holds_alternative<Design>(evaluation));
  const Design& design = std::get<Design>(evaluation);
  const double required = *ParseNumber(c.entries[0], symbols);
  EXPECT_NEAR(design.results.Ier, required, required * 1e-4);
  EXPECT_NEAR((design.results.Ier - required) / required, m.deviation, 1e-6);
  EXPECT_EQ(ClosestMatchNote(m, symbols), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, MatchEmissionTest,
    testing::Values(
        MatchCase{"BookExampleOnTheLevels",
                  "pl_PL",
                  {"100", "1000", "4"},
                  TemperatureModel::Levels,
                  std::nullopt},
        // On the balance the emission designed for is the real one: the required one itself.
        MatchCase{"BookExampleOnTheBalance",
                  "pl_PL",
                  {"100", "1000", "4"},
                  TemperatureModel::Balance,
                  std::nullopt},
        MatchCase{"GaugeOnTheBalance",
                  "en_US",
                  {"4", "20000", "3"},
                  TemperatureModel::Balance,
                  std::nullopt},
        MatchCase{"BookExampleAtAnyTemperature",
                  "pl_PL",
                  {"100", "1000", "4,0"},
                  TemperatureModel::Any,
                  std::nullopt},
        MatchCase{"LargeTube", "C", {"500", "2000", "10"}, TemperatureModel::Any, std::nullopt},
        // Oblicz's checks, in Oblicz's order, with its messages.
        MatchCase{"NotANumber",
                  "pl_PL",
                  {"100", "abc", "-4"},
                  TemperatureModel::Levels,
                  MessageId::NotANumber},
        MatchCase{"NotPositive",
                  "pl_PL",
                  {"100", "1000", "-4"},
                  TemperatureModel::Any,
                  MessageId::InvalidValues},
        // The cooled ends are longer than the filament whatever the emission.
        MatchCase{"NoSolution",
                  "C",
                  {"100", "1000", "0.5"},
                  TemperatureModel::Levels,
                  MessageId::Unsolvable},
        MatchCase{"NoSolutionAtAnyTemperature",
                  "C",
                  {"100", "1000", "0.5"},
                  TemperatureModel::Any,
                  MessageId::Unsolvable}),
    [](const auto& info) { return std::string(info.param.name); });

// Past kMatchTolerance there is no solution on either model: the nearest design is kept apart,
// as information, and the match gives it with a note that says how far off it is.
TEST(SolveWithinTolerance, BeyondOnePercentIsNoSolutionOnEitherModel) {
  struct Case {
    CathodeInputs required;
    TemperatureModel model;
    bool solved;
    bool nearest;
  };
  const NumberSymbols& c = SymbolsFor("C");
  for (const Case& k : {
           Case{{100, 1000, 4}, TemperatureModel::Levels, true, false},
           Case{{100, 1000, 4}, TemperatureModel::Any, true, false},
           // The levels jump over 185 mA: the nearest design is 4.1% short.
           Case{{185, 1000, 4}, TemperatureModel::Levels, false, true},
           // 1 mA for 100 000 h: the smallest filament that lasts gives 516 mA.
           Case{{1, 100000, 4}, TemperatureModel::Any, false, true},
           Case{{1, 100000, 4}, TemperatureModel::Levels, false, false},
           Case{{100, 1000, 1}, TemperatureModel::Any, false, false},
       }) {
    SCOPED_TRACE(testing::Message() << k.required.Ie << ' ' << k.required.T << ' ' << k.required.U
                                    << (k.model == TemperatureModel::Any ? " any" : " levels"));
    const EmissionSolutions found = SolveWithinTolerance(k.required, k.model);
    EXPECT_EQ(!found.solutions.empty(), k.solved);
    EXPECT_EQ(found.nearest.has_value(), k.nearest);
    for (const Solution& solution : found.solutions) {
      EXPECT_LE(std::abs(solution.deviation), kMatchTolerance);
    }
    const auto match = MatchEmission(k.required, k.model);
    if (!k.solved && !k.nearest) {
      EXPECT_EQ(std::get<MessageId>(match), MessageId::Unsolvable);
      continue;
    }
    const EmissionMatch& m = std::get<EmissionMatch>(match);
    if (found.nearest) {
      EXPECT_GT(std::abs(found.nearest->deviation), kMatchTolerance);
      EXPECT_EQ(m.assumedIe, found.nearest->assumedIe);
      EXPECT_TRUE(ClosestMatchNote(m, c).has_value());
    } else {
      EXPECT_EQ(m.assumedIe, found.solutions.front().assumedIe);
      EXPECT_FALSE(ClosestMatchNote(m, c).has_value());
    }
  }
}

TEST(ClosestMatchNote, TellsHowFarOffOnlyBeyondOnePercent) {
  const NumberSymbols& polish = SymbolsFor("pl_PL");
  EXPECT_EQ(ClosestMatchNote({50, 0.0099}, polish), std::nullopt);
  EXPECT_EQ(ClosestMatchNote({50, -0.01}, polish), std::nullopt);
  const auto note = ClosestMatchNote({50, -0.0234}, polish);
  ASSERT_TRUE(note.has_value());
  EXPECT_NE(note->find("o -2,3%."), std::string::npos) << *note;
  EXPECT_EQ(note->find("%1"), std::string::npos);
}

}  // namespace
}  // namespace dravelin
