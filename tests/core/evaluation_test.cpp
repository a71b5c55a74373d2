// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/evaluation.h"

#include "core/catalogue.h"
#include "core/design_notes.h"
#include "number_symbols.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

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

// The seven results and P, field by field.
void ExpectSameResults(const CathodeResults& a, const CathodeResults& b) {
  EXPECT_EQ(a.Tteor, b.Tteor);
  EXPECT_EQ(a.Temp, b.Temp);
  EXPECT_EQ(a.I, b.I);
  EXPECT_EQ(a.d, b.d);
  EXPECT_EQ(a.Lk, b.Lk);
  EXPECT_EQ(a.Ls, b.Ls);
  EXPECT_EQ(a.Ier, b.Ier);
  EXPECT_EQ(a.P, b.P);
  EXPECT_EQ(a.levelExhausted, b.levelExhausted);
  EXPECT_EQ(a.level, b.level);
}

struct BalanceSettingsCase {
  BalanceSettings settings;
  std::optional<MessageId> refusal;
  float U = 5;  // enough for every span of the design to cover its cooled ends
};

// Every setting the balance's rule refuses, with the message of its own cause; the edges of
// each range are accepted.
TEST(BalanceEvaluation, RefusesTheSettingsTheBalanceRefusesWithTheirOwnMessage) {
  using enum FilamentMaterial;
  const std::vector<BalanceSettingsCase> cases{
      {{}, std::nullopt},
      {{299.5, 1, 1}, MessageId::BalanceSupportTooCold},
      {{std::nan(""), 1, 1}, MessageId::BalanceSupportTooCold},
      {{300, 1, 1}, std::nullopt},
      {{1800, 1, 1}, MessageId::BalanceSupportNotBelowHottest},
      {{2400, 1, 1, Tungsten, 2400}, MessageId::BalanceSupportNotBelowHottest},
      {{2399, 1, 1, Tungsten, 2400}, std::nullopt},
      {{750, 0, 1}, MessageId::BalanceSpansOutOfRange},
      {{750, kMostSpans + 1, 1}, MessageId::BalanceSpansOutOfRange},
      {{750, kMostSpans, 1}, std::nullopt, 5000},
      {{750, 1, 0}, MessageId::BalanceStrandsOutOfRange},
      {{750, 1, kMostStrands + 1}, MessageId::BalanceStrandsOutOfRange},
      {{750, 1, 1, Tungsten, 1799}, MessageId::BalanceHottestOutOfRange},
      {{750, 1, 1, Tungsten, 3201}, MessageId::BalanceHottestOutOfRange},
      {{750, 1, 1, Thoriated, 2001}, MessageId::BalanceHottestOutOfRange},
      {{750, 1, 1, Thoriated, 1800}, std::nullopt},
  };
  for (const BalanceSettingsCase& c : cases) {
    const auto evaluated =
        Evaluate(CathodeInputs{250, 1000, c.U}, TemperatureModel::Balance, c.settings);
    if (c.refusal) {
      ASSERT_TRUE(std::holds_alternative<MessageId>(evaluated)) << static_cast<int>(*c.refusal);
      EXPECT_EQ(std::get<MessageId>(evaluated), *c.refusal);
      // The one rule, in calculation: the message is its refusal's.
      EXPECT_EQ(MessageForBalanceRefusal(CheckBalanceSettings(c.settings)), *c.refusal);
    } else {
      ASSERT_TRUE(std::holds_alternative<Design>(evaluated))
          << static_cast<int>(std::get<MessageId>(evaluated));
      EXPECT_EQ(std::get<Design>(evaluated).balanceSettings, c.settings);
    }
  }
}

TEST(BalanceEvaluation, EachRefusalHasAMessageOfItsOwn) {
  using enum BalanceRefusal;
  EXPECT_EQ(MessageForBalanceRefusal(None), std::nullopt);
  std::vector<MessageId> messages;
  for (const BalanceRefusal refusal :
       {SupportTooCold, SupportNotBelowHottest, SpansOutOfRange, StrandsOutOfRange,
        HottestOutOfRange, NoFilament, CooledEndsTakeAll}) {
    const auto message = MessageForBalanceRefusal(refusal);
    ASSERT_TRUE(message) << static_cast<int>(refusal);
    EXPECT_EQ(std::find(messages.begin(), messages.end(), *message), messages.end());
    EXPECT_FALSE(MessageFor(*message).text.empty());
    EXPECT_FALSE(Translate(Language::English, MessageFor(*message).text) ==
                 MessageFor(*message).text);
    messages.push_back(*message);
  }
}

// The design carries the balance's own and its settings; the seven results are the balance's.
TEST(BalanceEvaluation, CarriesTheBalancesDesign) {
  const BalanceSettings settings{500, 2, 3};
  const CathodeInputs inputs{100, 1000, 4};
  const auto evaluated = Evaluate(inputs, TemperatureModel::Balance, settings);
  ASSERT_TRUE(std::holds_alternative<Design>(evaluated));
  const Design& design = std::get<Design>(evaluated);
  EXPECT_EQ(design.model, TemperatureModel::Balance);
  ASSERT_TRUE(design.balance);
  const BalanceDesign made = DesignOnBalance(inputs, settings);
  ExpectSameResults(design.results, ResultsOf(made));
  EXPECT_EQ(design.balance->dVend, made.dVend);
  EXPECT_EQ(design.balanceSettings, settings);
  EXPECT_TRUE(design.lifetimeKnown());
  EXPECT_EQ(design.warning(), std::nullopt);

  // A hottest point chosen that does not last: the shortfall is warned of, and said at that
  // temperature rather than as the coolest tried.
  const auto shortfall = Evaluate(CathodeInputs{4, 20000, 3}, TemperatureModel::Balance,
                                  BalanceSettings{.hottestKelvin = 2400});
  ASSERT_TRUE(std::holds_alternative<Design>(shortfall));
  const Design& short_ = std::get<Design>(shortfall);
  EXPECT_EQ(short_.results.Temp, 2400);
  EXPECT_LT(short_.results.Tteor, 20000);
  EXPECT_EQ(short_.warning(), MessageId::Shortfall);
  EXPECT_EQ(ShortfallDetail(short_, SymbolsFor("C"), Language::English),
            "At the chosen hottest-point temperature of 2400\u00a0K the calculated lifetime (" +
                std::to_string(short_.results.Tteor) +
                " h) is shorter than the required one "
                "(20000 h).");

  const auto thoriated = Evaluate(CathodeInputs{250, 1000, 5}, TemperatureModel::Balance,
                                  BalanceSettings{.material = FilamentMaterial::Thoriated});
  ASSERT_TRUE(std::holds_alternative<Design>(thoriated));
  EXPECT_FALSE(std::get<Design>(thoriated).lifetimeKnown());
  EXPECT_EQ(std::get<Design>(thoriated).warning(), std::nullopt);

  // Where the cooled ends take every span the design is refused with that cause.
  EXPECT_EQ(std::get<MessageId>(Evaluate(CathodeInputs{100, 1000, 0.5f}, TemperatureModel::Balance,
                                         BalanceSettings{})),
            MessageId::BalanceCooledEndsTakeAll);
}

// The levels and any temperature take no part of the balance's settings, and the table's
// overload without them never passes a balance off as either.
TEST(BalanceEvaluation, TheOtherModelsIgnoreTheSettings) {
  const BalanceSettings settings{500, 3, 2, FilamentMaterial::Thoriated, 1900};
  for (const TemperatureModel model : {TemperatureModel::Levels, TemperatureModel::Any}) {
    const Design plain = std::get<Design>(Evaluate(CathodeInputs{100, 1000, 4}, model));
    const Design set = std::get<Design>(Evaluate(CathodeInputs{100, 1000, 4}, model, settings));
    ExpectSameResults(set.results, plain.results);
    EXPECT_FALSE(set.balance);
    EXPECT_TRUE(set.lifetimeKnown());
  }
  EXPECT_TRUE(CalculateCathode(CathodeInputs{100, 1000, 4}, TemperatureModel::Balance).outOfRange);
}

}  // namespace
}  // namespace dravelin
