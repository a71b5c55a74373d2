// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/evaluation.h"

#include "core/catalogue.h"
#include "number_symbols.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

namespace dravelin {
namespace {

struct EvaluationCase {
  const char* locale;
  std::array<const char*, 3> entries;  // Ie, T, U
  // The refusal, or the results' texts with the warning shown before them.
  std::optional<MessageId> refusal;
  std::optional<MessageId> warning;
  std::array<const char*, kResultCount> texts;
};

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
    ASSERT_TRUE(std::holds_alternative<MessageId>(evaluation));
    EXPECT_EQ(std::get<MessageId>(evaluation), *c.refusal);
    return;
  }
  ASSERT_TRUE(std::holds_alternative<Design>(evaluation));
  const Design& design = std::get<Design>(evaluation);
  EXPECT_EQ(design.warning(), c.warning);
  const auto texts = FormatResults(design.results, symbols);
  for (std::size_t i = 0; i < kResultCount; ++i) {
    EXPECT_EQ(texts[i], c.texts[i]) << "result " << i;
  }
}

constexpr std::nullopt_t kNone = std::nullopt;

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

// Entries refused as no number, and the reason named after the message where there is one: a
// dot before three digits only where the comma is the decimal point, named even beside an entry
// that is no number for another reason.
struct RefusalReasonCase {
  const char* locale;
  std::array<std::string_view, 3> entries;
  MessageId refusal;
  std::optional<MessageId> reason;
};

TEST(EntryRefusalReason, NamesAThousandsDotWhereTheCommaIsTheDecimalPoint) {
  for (const RefusalReasonCase& c : {
           RefusalReasonCase{"pl_PL",
                             {"1.000", "1000", "4"},
                             MessageId::NotANumber,
                             MessageId::ThousandsSeparator},
           RefusalReasonCase{"pl_PL",
                             {"100", "1000", "2.500,5"},
                             MessageId::NotANumber,
                             MessageId::ThousandsSeparator},
           RefusalReasonCase{"pl_PL",
                             {"abc", "20.000", "4"},
                             MessageId::NotANumber,
                             MessageId::ThousandsSeparator},
           RefusalReasonCase{"de_DE",
                             {"-100.000", "1", "1"},
                             MessageId::NotANumber,
                             MessageId::ThousandsSeparator},
           RefusalReasonCase{"pl_PL", {"abc", "1000", "4"}, MessageId::NotANumber, kNone},
           RefusalReasonCase{"pl_PL", {"12.34.56", "1000", "4"}, MessageId::NotANumber, kNone},
           RefusalReasonCase{"pl_PL", {"0", "1000", "4"}, MessageId::InvalidValues, kNone},
       }) {
    SCOPED_TRACE(testing::Message()
                 << c.locale << ' ' << c.entries[0] << ' ' << c.entries[1] << ' ' << c.entries[2]);
    const NumberSymbols& symbols = SymbolsFor(c.locale);
    EXPECT_EQ(std::get<MessageId>(ReadEntries(c.entries, symbols)), c.refusal);
    EXPECT_EQ(EntryRefusalReason(c.entries, symbols), c.reason);
    std::string box(MessageFor(c.refusal).text);
    if (c.reason) {
      box.append("\n").append(MessageFor(*c.reason).text);
    }
    EXPECT_EQ(RefusalText(c.refusal, c.entries, symbols, Language::Polish), box);
  }
  // Where the dot is the decimal point it is one, before three digits too.
  for (const char* locale : {"C", "en_US"}) {
    const std::array<std::string_view, 3> entries{"1.000", "1000", "4"};
    EXPECT_TRUE(std::holds_alternative<CathodeInputs>(ReadEntries(entries, SymbolsFor(locale))));
    EXPECT_EQ(EntryRefusalReason(entries, SymbolsFor(locale)), kNone) << locale;
  }
  // One text, as the wire's diameter is read.
  const std::string_view diameter = "1.000";
  EXPECT_EQ(EntryRefusalReason({&diameter, 1}, SymbolsFor("pl_PL")), MessageId::ThousandsSeparator);
}

TEST(RefusalText, IsWordedInTheLanguageInUse) {
  const std::array<std::string_view, 3> entries{"1.000", "1000", "4"};
  EXPECT_EQ(RefusalText(MessageId::NotANumber, entries, SymbolsFor("pl_PL"), Language::English),
            std::string(Translate(Language::English, MessageFor(MessageId::NotANumber).text)) +
                "\n" +
                std::string(
                    Translate(Language::English, MessageFor(MessageId::ThousandsSeparator).text)));
  EXPECT_NE(RefusalText(MessageId::NotANumber, entries, SymbolsFor("pl_PL"), Language::English),
            RefusalText(MessageId::NotANumber, entries, SymbolsFor("pl_PL"), Language::Polish));
}

}  // namespace
}  // namespace dravelin
