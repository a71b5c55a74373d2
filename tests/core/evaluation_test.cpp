// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/evaluation.h"

#include "number_symbols.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace dravelin {
namespace {

// Feeds three typed texts and a locale's symbols through Evaluate and compares the outcome with a
// table row, so reading, range checks, calculation and formatting are exercised in one pass. A row
// either names a refusal, and then the rest of its expectations are not looked at, or gives the
// warning and the result texts of a Design. The same symbols read the entries and write the
// results. Both suites below share the one test body.
struct EvaluationCase {
  const char* locale;
  std::array<const char*, 3> entries;  // Ie, T, U
  // The refusal, or the results' texts with the warning shown before them.
  std::optional<MessageId> refusal;
  std::optional<MessageId> warning;
  // In the order FormatResults gives them. A refusal row's {} leaves null pointers here, which the
  // test never reaches because it returns first.
  std::array<const char*, kResultCount> texts;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the struct's namespace;
// without it a failing row would be shown as raw bytes.
void PrintTo(const EvaluationCase& c, std::ostream* out) {
  *out << c.locale << " \"" << c.entries[0] << "\" \"" << c.entries[1] << "\" \"" << c.entries[2]
       << '"';
}

class EvaluateTest : public testing::TestWithParam<EvaluationCase> {};

TEST_P(EvaluateTest, GivesTheDesignOrTheMessage) {
  const EvaluationCase& c = GetParam();
  const NumberSymbols& symbols = SymbolsFor(c.locale);
  const auto evaluation = Evaluate({c.entries[0], c.entries[1], c.entries[2]}, symbols);
  if (c.refusal) {
    // ASSERT, since std::get on the other alternative would throw instead of reporting a plain
    // failure.
    ASSERT_TRUE(std::holds_alternative<MessageId>(evaluation));
    EXPECT_EQ(std::get<MessageId>(evaluation), *c.refusal);
    return;
  }
  ASSERT_TRUE(std::holds_alternative<Design>(evaluation));
  const Design& design = std::get<Design>(evaluation);
  // Compares two optionals: a warning nobody expected fails just as a missing one does.
  EXPECT_EQ(design.warning(), c.warning);
  const auto texts = FormatResults(design.results, symbols);
  for (std::size_t i = 0; i < kResultCount; ++i) {
    // EXPECT lets the loop go on, so one run shows every text that differs; the index counts from
    // zero.
    EXPECT_EQ(texts[i], c.texts[i]) << "result " << i;
  }
}

// Converts to an empty optional of either kind, so it serves for the refusal and the warning
// alike.
constexpr std::nullopt_t kNone = std::nullopt;

// The first two rows are one design: blanks and "4.0" change nothing, and only the separator
// differs in the output.
INSTANTIATE_TEST_SUITE_P(
    Designs, EvaluateTest,
    testing::Values(EvaluationCase{"C",
                                   {"100", "1000", "4"},
                                   kNone,
                                   kNone,
                                   {"3387", "2500", "6.410256", "0.2604388", "5.090924", "2.890639",
                                    "70.47991"}},
                    EvaluationCase{"pl_PL",
                                   {" 100 ", "1000", "4.0"},
                                   kNone,
                                   kNone,
                                   {"3387", "2500", "6,410256", "0,2604388", "5,090924", "2,890639",
                                    "70,47991"}},
                    // A dot reads where the locale's separator is neither a dot nor a comma.
                    EvaluationCase{"ar_EG",
                                   {"100", "1000", "4.0"},
                                   kNone,
                                   kNone,
                                   {"\u0663\u0663\u0668\u0667", "\u0662\u0665\u0660\u0660",
                                    "\u0666\u066b\u0664\u0661\u0660\u0662\u0665\u0666",
                                    "\u0660\u066b\u0662\u0666\u0660\u0664\u0663\u0668\u0668",
                                    "\u0665\u066b\u0660\u0669\u0660\u0669\u0662\u0664",
                                    "\u0662\u066b\u0668\u0669\u0660\u0666\u0663\u0669",
                                    "\u0667\u0660\u066b\u0664\u0667\u0669\u0669\u0661"}},
                    // Even 2400 K falls short: the warning, then the coolest level's design.
                    EvaluationCase{
                        "C",
                        {"20", "20000", "4"},
                        kNone,
                        MessageId::Shortfall,
                        {"8744", "2400", "2.5", "0.1457283", "4.262528", "2.511313", "13.33682"}}));

// 1e39 fits a double but not a single, whose largest value is about 3.4e38, and 1e-50 narrows to
// zero. In the last two rows each entry fits a single and is positive, so the refusal comes from
// the calculation.
INSTANTIATE_TEST_SUITE_P(
    Refusals, EvaluateTest,
    testing::Values(
        EvaluationCase{"C", {"", "", ""}, MessageId::NotANumber, kNone, {}},
        // Every text is tested before any number is: not a number outranks out of range.
        EvaluationCase{"C", {"-5", "x", "4"}, MessageId::NotANumber, kNone, {}},
        EvaluationCase{"C", {"0", "1000", "4"}, MessageId::InvalidValues, kNone, {}},
        EvaluationCase{"C", {"100", "1e39", "4"}, MessageId::InvalidValues, kNone, {}},
        EvaluationCase{"C", {"100", "1000", "1e-50"}, MessageId::InvalidValues, kNone, {}},
        // Below the double range the exponent no longer matters: still too small.
        EvaluationCase{"C", {"100", "1000", "1e-400"}, MessageId::InvalidValues, kNone, {}},
        EvaluationCase{"C", {"1e38", "1", "0.001"}, MessageId::OutOfRange, kNone, {}},
        EvaluationCase{"C", {"1e20", "1", "1"}, MessageId::OutOfRange, kNone, {}}));

}  // namespace
}  // namespace dravelin
