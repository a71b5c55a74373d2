// SPDX-License-Identifier: GPL-3.0-or-later
// What is said beside a design's results beyond the boxes: the advisories of a design no one can
// build, the result each marks, and the detail of a shortfall of the lifetime.

#include "core/design_notes.h"

#include "core/catalogue.h"
#include "core/service.h"
#include "tests/core/number_symbols.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dravelin {
namespace {

// Checks the remarks made about a finished design. AdvisoriesOf turns results into labelled
// advisories, tested first on results filled in by hand at the limits and then on designs
// evaluated through DesignFor. ShortfallDetail turns a design whose lifetime falls short into a
// sentence, and gives nothing for one that lasts.
Design DesignFor(CathodeInputs inputs, TemperatureModel model = TemperatureModel::Levels) {
  auto evaluated = Evaluate(inputs, model);
  // ASSERT cannot be used in a function that returns a value. After a failure here std::get throws
  // std::bad_variant_access, which ends the test.
  EXPECT_TRUE(std::holds_alternative<Design>(evaluated));
  return std::get<Design>(evaluated);
}

// The order is kept, so comparing the labels also checks the order in which the advisories come.
std::vector<ResultLabel> LabelsOf(const std::vector<Advisory>& advisories) {
  std::vector<ResultLabel> labels;
  for (const Advisory& advisory : advisories) {
    labels.push_back(advisory.label);
  }
  return labels;
}

TEST(Advisories, EachMarksItsResultAtItsThreshold) {
  struct Case {
    const char* what;
    float d, Lk, Ls;
    std::vector<ResultLabel> marked;
  };
  using L = ResultLabel;
  // The limits themselves are not marked: 0.01 mm, 100 cm and ends of exactly half pass. The ends
  // are Lk - Ls, so 10 - 4.99 = 5.01 is over half of 10. The single 0.01f is slightly less than
  // the double 0.01, so comparing it with the double would wrongly mark the finest wire.
  const Case cases[] = {
      {"an ordinary filament", 0.2f, 10, 8, {}},
      {"finer than drawn", 0.0099f, 10, 8, {L::d}},
      {"exactly the finest drawn", 0.01f, 10, 8, {}},
      {"longer than a metre", 0.2f, 100.5f, 90, {L::Lk}},
      {"exactly a metre", 0.2f, 100, 90, {}},
      {"ends over half", 0.2f, 10, 4.99f, {L::Ls}},
      {"ends exactly half", 0.2f, 10, 5, {}},
      {"ends take it all, Ls zero", 0.2f, 10, 0, {L::Ls}},
      {"negative Ls has its own remark", 0.2f, 10, -1, {}},
      {"all three, in the rows' order", 0.005f, 150, 10, {L::d, L::Lk, L::Ls}},
  };
  for (const Case& c : cases) {
    CathodeResults results;
    results.d = c.d;
    results.Lk = c.Lk;
    results.Ls = c.Ls;
    EXPECT_EQ(LabelsOf(AdvisoriesOf(results)), c.marked) << c.what;
  }
}

TEST(Advisories, RealDesignsThatCannotBeBuiltAreNamedWithAdvice) {
  struct Case {
    CathodeInputs inputs;
    ResultLabel label;
    MessageId message;
  };
  // Each design passes one limit only, as the loop expects exactly one advisory.
  const Case cases[] = {
      {{0.5f, 100, 30}, ResultLabel::d, MessageId::FinerThanDrawn},
      {{3000, 1000, 100}, ResultLabel::Lk, MessageId::LongerThanMetre},
      {{100, 1000, 2.5f}, ResultLabel::Ls, MessageId::CooledEndsOverHalf},
  };
  for (const Case& c : cases) {
    const Design design = DesignFor(c.inputs);
    SCOPED_TRACE(std::to_string(design.results.d) + " mm, Lk " + std::to_string(design.results.Lk) +
                 ", Ls " + std::to_string(design.results.Ls));
    const auto advisories = AdvisoriesOf(design.results);
    ASSERT_EQ(advisories.size(), 1u);
    EXPECT_EQ(advisories[0].label, c.label);
    EXPECT_EQ(advisories[0].message, c.message);
    const Message& message = MessageFor(c.message);
    EXPECT_FALSE(message.advice.empty());
    // Translate returns a text it does not hold unchanged, so a difference proves that the
    // catalogue has an English form.
    EXPECT_NE(Translate(Language::English, message.text), message.text);
    EXPECT_NE(Translate(Language::English, message.advice), message.advice);
    EXPECT_FALSE(design.warning());  // an advisory is not a box
  }
  EXPECT_TRUE(AdvisoriesOf(DesignFor({100, 1000, 4}).results).empty());
}

TEST(ShortfallDetail, SaysByHowMuchInTheLanguageWithTheEntryAsTyped) {
  auto evaluated = Evaluate({"20", "20000", "4"}, SymbolsFor("pl_PL"));
  ASSERT_TRUE(std::holds_alternative<Design>(evaluated));
  const Design& design = std::get<Design>(evaluated);
  // The detail exists only for a design that falls short even at the coolest level, so this must
  // hold before the optional is used below.
  ASSERT_TRUE(design.results.levelExhausted);
  const std::string tteor = std::to_string(design.results.Tteor);
  EXPECT_EQ(
      ShortfallDetail(design, SymbolsFor("pl_PL")),
      "Nawet w 2400 K trwałość obliczona (" + tteor + " h) jest krótsza od zakładanej (20000 h).");
  // The English text has a no-break space between 2400 and K, written as an escape because it
  // looks like an ordinary one.
  EXPECT_EQ(ShortfallDetail(design, SymbolsFor("C"), Language::English),
            "Even at 2400\u00a0K the calculated lifetime (" + tteor +
                " h) is shorter than the required one (20000 h).");
  // The lifetime required as the entry shows it, not as the single would be written again.
  Design typed = design;
  // Entry 1 is the required lifetime. "2e4" is the same 20000, so only the wording can change, and
  // inputs stay as they were.
  typed.entryTexts[1] = "2e4";
  EXPECT_NE(ShortfallDetail(typed, SymbolsFor("C"))->find("(2e4 h)"), std::string::npos);

  EXPECT_FALSE(ShortfallDetail(DesignFor({100, 1000, 4}), SymbolsFor("C")));
  // On a wire too the shortfall lies at the coolest temperature.
  for (const auto model : {TemperatureModel::Levels, TemperatureModel::Any}) {
    auto onWire = EvaluateOnWire({100, 20000, 4}, 0.2, model);
    ASSERT_TRUE(std::holds_alternative<Design>(onWire));
    const auto detail = ShortfallDetail(std::get<Design>(onWire), SymbolsFor("C"));
    ASSERT_TRUE(detail);
    // rfind with position 0 looks only at the start, so this is a test of the prefix; the 12000 h
    // calculated falls short of the 20000 h asked for under both models.
    EXPECT_EQ(detail->rfind("Nawet w 2400 K trwałość obliczona (12000 h)", 0), 0u) << *detail;
  }
}

}  // namespace
}  // namespace dravelin
