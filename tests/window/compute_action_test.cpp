// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/compute_action.h"

#include "core/qt_locale.h"
#include "core/service.h"
#include "window/match_action.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace dravelin {
namespace {

// Records what the action does to the window, in order.
class FakeView final : public ComputeView {
 public:
  bool enabled = true;
  std::map<EntryField, QString> entries;
  std::map<ResultLabel, QString> labels;
  std::vector<std::string> events;

  void type(const char* ie, const char* t, const char* u) {
    entries = {{EntryField::Ie, QString::fromUtf8(ie)},
               {EntryField::T, QString::fromUtf8(t)},
               {EntryField::U, QString::fromUtf8(u)}};
  }

  bool isEnabled() const override { return enabled; }
  QString entryText(EntryField field) const override {
    const auto found = entries.find(field);
    return found == entries.end() ? QString() : found->second;
  }
  void setEntryText(EntryField field, const QString& text) override {
    entries[field] = text;
    events.push_back("entry " + std::to_string(static_cast<int>(field)) + " " + text.toStdString());
  }
  void setResultText(ResultLabel label, const QString& text) override {
    labels[label] = text;
    events.push_back("label " + std::to_string(static_cast<int>(label)) + " " + text.toStdString());
  }
  void showWarning(const QString& prompt, const QString& title) override {
    events.push_back("box " + title.toStdString() + " " + prompt.toStdString());
  }
};

std::string Box(MessageId id) {
  return "box " + MessageTitle(id).toStdString() + " " + MessageText(id).toStdString();
}

std::vector<std::string> Labels(std::vector<std::string> texts) {
  std::vector<std::string> events;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    events.push_back("label " + std::to_string(i) + " " + texts[i]);
  }
  return events;
}

const NumberSymbols kC = SymbolsOf(QLocale::c());

TEST(ComputeAction, WritesTheSevenResultsInOrder) {
  FakeView view;
  view.type("100", "1000", "4");
  RunComputeAction(view, kC);
  EXPECT_EQ(view.events,
            Labels({"3387", "2500", "6.410256", "0.2604388", "5.090924", "2.890639", "70.47991"}));
}

TEST(ComputeAction, WritesInTheUsersLocale) {
  FakeView view;
  view.type(" 100 ", "1000", "4.0");  // a dot typed in a comma locale still reads
  RunComputeAction(view, SymbolsOf(QLocale(QStringLiteral("pl_PL"))));
  EXPECT_EQ(view.events,
            Labels({"3387", "2500", "6,410256", "0,2604388", "5,090924", "2,890639", "70,47991"}));
}

TEST(ComputeAction, ShortfallBoxComesBeforeTheLabelsChange) {
  FakeView view;
  view.type("20", "20000", "4");
  RunComputeAction(view, kC);
  std::vector<std::string> expected{Box(MessageId::Shortfall)};
  for (const auto& label :
       Labels({"8744", "2400", "2.5", "0.1457283", "4.262528", "2.511313", "13.33682"})) {
    expected.push_back(label);
  }
  EXPECT_EQ(view.events, expected);
}

TEST(ComputeAction, LongLifetimesNeedNoWarning) {
  FakeView view;
  view.type("200", "20000", "4");
  RunComputeAction(view, kC);
  ASSERT_EQ(view.events.size(), kResultCount);
  EXPECT_EQ(view.labels[ResultLabel::Tteor], QStringLiteral("40578"));
}

TEST(ComputeAction, SecondClickWritesTheSameTexts) {
  FakeView view;
  view.type("100", "100", "1");
  RunComputeAction(view, kC);
  const auto first = view.events;
  view.events.clear();
  RunComputeAction(view, kC);
  EXPECT_EQ(view.events, first);
}

// The design carries the entries as the fields show them, for the sheet and the copy: typed back,
// they give the same singles.
TEST(ComputeAction, DesignKeepsTheEntriesAsTyped) {
  FakeView view;
  view.type(" 1e2 ", "1000,0", "4,00");
  const auto design = RunComputeAction(view, SymbolsOf(QLocale(QStringLiteral("pl_PL"))));
  ASSERT_TRUE(design.has_value());
  EXPECT_EQ(design->entryTexts, (std::array<std::string, kEntryCount>{" 1e2 ", "1000,0", "4,00"}));
  EXPECT_FALSE(design->requiredIer.has_value()) << "Oblicz alone requires no emission";
}

TEST(ComputeAction, DisabledWindowIgnoresTheClick) {
  FakeView view;
  view.enabled = false;
  view.type("", "", "");
  RunComputeAction(view, kC);
  EXPECT_TRUE(view.events.empty());
}

struct RefusalCase {
  const char* ie;
  const char* t;
  const char* u;
  MessageId message;
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
  *out << '"' << c.ie << "\" \"" << c.t << "\" \"" << c.u << '"';
}

class RefusedEntries : public testing::TestWithParam<RefusalCase> {};

// One box, and the results of the earlier calculation stay as they were.
TEST_P(RefusedEntries, OneWarningAndNoLabelTouched) {
  const RefusalCase& c = GetParam();
  FakeView view;
  view.type("100", "1000", "4");
  RunComputeAction(view, kC);
  const auto earlier = view.labels;
  view.events.clear();

  view.type(c.ie, c.t, c.u);
  RunComputeAction(view, kC);
  EXPECT_EQ(view.events, std::vector{Box(c.message)});
  EXPECT_EQ(view.labels, earlier);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, RefusedEntries,
    testing::Values(RefusalCase{"", "", "", MessageId::NotANumber},
                    RefusalCase{"100", "abc", "4", MessageId::NotANumber},
                    // The numeric test runs first, over all three fields.
                    RefusalCase{"-5", "x", "4", MessageId::NotANumber},
                    RefusalCase{"-5", "1000", "", MessageId::NotANumber},
                    RefusalCase{"100", "1000", "inf", MessageId::NotANumber},
                    RefusalCase{"0", "1000", "4", MessageId::InvalidValues},
                    RefusalCase{"100", "-1000", "4", MessageId::InvalidValues},
                    RefusalCase{"100", "1000", "-0", MessageId::InvalidValues},
                    // Beyond the single range, and too small to be anything but zero.
                    RefusalCase{"1e39", "1000", "4", MessageId::InvalidValues},
                    RefusalCase{"100", "1e400", "4", MessageId::InvalidValues},
                    RefusalCase{"100", "1000", "1e-50", MessageId::InvalidValues},
                    RefusalCase{"100", "1000", "1e-320", MessageId::InvalidValues},
                    RefusalCase{"100", "1e-400", "4", MessageId::InvalidValues},
                    // Figures that the types cannot hold.
                    RefusalCase{"1e38", "1", "0.001", MessageId::OutOfRange},
                    RefusalCase{"1e20", "1", "1", MessageId::OutOfRange}));

// Where the comma is the decimal mark, "1.000" is no number, and the box says why after the
// book's words, for Oblicz and Dopasuj alike; in the C locale it is one, and any other text that
// is no number gets the book's words alone.
TEST(ComputeAction, ThousandsDotIsNamedAfterTheBooksWords) {
  const NumberSymbols polish = SymbolsOf(QLocale(QStringLiteral("pl_PL")));
  const std::string named = "box " + MessageTitle(MessageId::NotANumber).toStdString() + " " +
                            MessageText(MessageId::NotANumber).toStdString() + "\n" +
                            MessageText(MessageId::ThousandsSeparator).toStdString();
  for (const auto run :
       {+[](FakeView&view, const NumberSymbols&symbols) { RunComputeAction(view, symbols); },
        +[](FakeView&view, const NumberSymbols&symbols) {
          RunMatchEmissionAction(view, symbols, TemperatureModel::Levels);
        }}) {
    FakeView view;
    view.type("100", "1.000", "4");
    run(view, polish);
    EXPECT_EQ(view.events, std::vector{named});
    view.events.clear();
    view.type("100", "1.000", "x");  // no number twice over: the reason still named
    run(view, polish);
    EXPECT_EQ(view.events, std::vector{named});
    view.events.clear();
    view.type("100", "abc", "4");
    run(view, polish);
    EXPECT_EQ(view.events, std::vector{Box(MessageId::NotANumber)});
  }
  FakeView view;
  view.type("100", "1.000", "4");
  EXPECT_TRUE(RunComputeAction(view, kC).has_value()) << "a thousandth of an hour in C";
}

// "Dopasuj prąd emisji": what stands in TIe afterwards is the assumed emission whose calculated
// emission is the one typed, and the results shown are the ones it gives.
struct MatchCase {
  const char* ie;
  const char* t;
  const char* u;
  TemperatureModel model;
  const char* offBy;  // the figure in the box when no design comes within 1%, or nullptr
};

void PrintTo(const MatchCase& c, std::ostream* out) {
  *out << c.ie << ' ' << c.t << ' ' << c.u
       << (c.model == TemperatureModel::Any ? " any" : " levels");
}

class MatchedEmission : public testing::TestWithParam<MatchCase> {};

TEST_P(MatchedEmission, AssumedEmissionInTheFieldGivesTheTypedOne) {
  const MatchCase& c = GetParam();
  FakeView view;
  view.type(c.ie, c.t, c.u);
  const auto design = RunMatchEmissionAction(view, kC, c.model);
  ASSERT_TRUE(design.has_value());
  EXPECT_EQ(design->model, c.model);

  const float required = std::stof(c.ie);
  const auto assumed = ParseNumber(view.entries[EntryField::Ie].toStdString(), kC);
  ASSERT_TRUE(assumed.has_value());
  EXPECT_EQ(static_cast<float>(*assumed), design->inputs.Ie) << "the field reads back exactly";
  const double deviation = (design->results.Ier - required) / required;
  if (c.offBy == nullptr) {
    EXPECT_LT(std::abs(deviation), 1e-4);
  }

  // The same as typing that figure and pressing "Oblicz", after the box when there is one.
  FakeView typed;
  typed.entries = view.entries;
  ASSERT_EQ(RunComputeAction(typed, kC, c.model).has_value(), true);
  std::vector<std::string> expected{"entry 0 " + view.entries[EntryField::Ie].toStdString()};
  if (c.offBy != nullptr) {
    expected.push_back(
        Box(MessageId::ClosestMatch).replace(Box(MessageId::ClosestMatch).find("%1"), 2, c.offBy));
  }
  expected.insert(expected.end(), typed.events.begin(), typed.events.end());
  EXPECT_EQ(view.events, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Designs, MatchedEmission,
    testing::Values(MatchCase{"100", "1000", "4", TemperatureModel::Levels, nullptr},
                    MatchCase{"100", "1000", "4", TemperatureModel::Any, nullptr},
                    MatchCase{"1000", "100", "12", TemperatureModel::Levels, nullptr},
                    MatchCase{"10", "100", "2", TemperatureModel::Any, nullptr},
                    // The level changes under the match: the nearest design is 3.35% short.
                    MatchCase{"10", "200", "3", TemperatureModel::Levels, "-3.3"},
                    // The smallest filament that lasts 100 000 h gives 516 mA: no solution, and
                    // the nearest design is shown with how far off it is.
                    MatchCase{"1", "100000", "4", TemperatureModel::Any, "51483"}));

TEST(MatchEmissionAction, RefusalsChangeNothing) {
  struct Case {
    const char* ie;
    const char* t;
    const char* u;
    MessageId message;
  };
  for (const TemperatureModel model : {TemperatureModel::Levels, TemperatureModel::Any}) {
    for (const Case& c : {Case{"100", "", "4", MessageId::NotANumber},
                          Case{"100", "1000", "-4", MessageId::InvalidValues},
                          // The cooled ends outgrow the filament at every temperature.
                          Case{"100", "1000", "1", MessageId::Unsolvable}}) {
      SCOPED_TRACE(MessageText(c.message).toStdString());
      FakeView view;
      view.type(c.ie, c.t, c.u);
      const auto typed = view.entries;
      EXPECT_FALSE(RunMatchEmissionAction(view, kC, model).has_value());
      EXPECT_EQ(view.events, std::vector{Box(c.message)});
      EXPECT_EQ(view.entries, typed);
    }
  }
}

// The design Dopasuj shows carries the emission it was asked for. Given a requirement (the one
// an earlier Dopasuj remembered), that is matched instead of the field's figure, which then, as
// it is the assumed emission for that requirement, stays as it is.
TEST(MatchEmissionAction, MatchesTheRequirementGivenInsteadOfTheField) {
  FakeView view;
  view.type("20", "2000", "2.5");
  const auto first = RunMatchEmissionAction(view, kC, TemperatureModel::Levels);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->requiredIer, 20.0f);
  const QString written = view.entries[EntryField::Ie];
  EXPECT_EQ(written, QStringLiteral("42.54709"));
  EXPECT_EQ(first->entryTexts[0], written.toStdString());

  view.events.clear();
  const auto again =
      RunMatchEmissionAction(view, kC, TemperatureModel::Levels, QStringLiteral("20"));
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(view.entries[EntryField::Ie], written);
  EXPECT_EQ(again->requiredIer, 20.0f);
  EXPECT_EQ(again->results.Ier, first->results.Ier);

  // Without it, the figure in the field is the one required: twice the emission.
  const auto doubled = RunMatchEmissionAction(view, kC, TemperatureModel::Levels);
  ASSERT_TRUE(doubled.has_value());
  EXPECT_EQ(doubled->requiredIer, 42.54709f);
  EXPECT_NEAR(doubled->results.Ier, 42.54709, 42.5 * 1e-4);

  // A requirement that is not a number is refused as a typed one would be.
  view.events.clear();
  EXPECT_FALSE(RunMatchEmissionAction(view, kC, TemperatureModel::Levels, QStringLiteral("x")));
  EXPECT_EQ(view.events, std::vector{Box(MessageId::NotANumber)});
}

TEST(MatchEmissionAction, DisabledWindowIgnoresIt) {
  FakeView view;
  view.enabled = false;
  view.type("100", "1000", "4");
  EXPECT_FALSE(RunMatchEmissionAction(view, kC, TemperatureModel::Levels).has_value());
  EXPECT_TRUE(view.events.empty());
}

// Dopasuj on a stock wire: the emission typed is the one the wire must really give; the voltage
// found goes into TU before the results, typed back exactly, and TIe is left as typed.
TEST(MatchEmissionOnWire, WritesTheVoltageThatGivesTheEmissionOnTheWire) {
  const NumberSymbols polish = SymbolsOf(QLocale(QStringLiteral("pl_PL")));
  for (const TemperatureModel model : {TemperatureModel::Levels, TemperatureModel::Any}) {
    SCOPED_TRACE(model == TemperatureModel::Any ? "any" : "levels");
    FakeView view;
    view.type("100", "1000", "4");
    const auto design = RunMatchEmissionOnWireAction(view, 0.2, polish, model);
    ASSERT_TRUE(design.has_value());
    EXPECT_EQ(design->wireDiameter, 0.2);
    EXPECT_EQ(design->requiredIer, 100.0f);
    EXPECT_NEAR(design->results.Ier, 100.0, 100.0 * 1e-5);
    EXPECT_GE(design->results.Tteor, 1000);
    ASSERT_FALSE(view.events.empty());
    EXPECT_TRUE(view.events.front().starts_with("entry 2 ")) << view.events.front();
    EXPECT_EQ(view.events.size(), 1 + kResultCount);
    EXPECT_EQ(view.entries[EntryField::Ie], QStringLiteral("100"));
    const auto typedBack = ParseNumber(view.entries[EntryField::U].toStdString(), polish);
    ASSERT_TRUE(typedBack.has_value());
    EXPECT_EQ(static_cast<float>(*typedBack), design->inputs.U);
    // The same wire at that voltage, as Drut o średnicy would give it, is the design shown.
    const auto onWire = EvaluateOnWire(design->inputs, 0.2, model);
    ASSERT_TRUE(std::holds_alternative<Design>(onWire));
    EXPECT_EQ(std::get<Design>(onWire).results.Ier, design->results.Ier);
  }
}

// A wire too thin to last is refused with the lifetime it reaches; entries that are no number as
// Oblicz refuses them, a thousands dot named. Nothing in the window changes.
TEST(MatchEmissionOnWire, RefusalsSayWhyAndChangeNothing) {
  const NumberSymbols polish = SymbolsOf(QLocale(QStringLiteral("pl_PL")));
  {
    FakeView view;
    view.type("100", "1000", "4");
    EXPECT_FALSE(
        RunMatchEmissionOnWireAction(view, 0.005, polish, TemperatureModel::Levels).has_value());
    ASSERT_EQ(view.events.size(), 1u);
    const auto solved = EvaluateWireForEmission(100.0f, 1000.0f, 0.005, TemperatureModel::Levels);
    ASSERT_TRUE(std::holds_alternative<WireRefusal>(solved));
    const WireRefusal& refusal = std::get<WireRefusal>(solved);
    EXPECT_EQ(refusal.message, MessageId::WireTooThin);
    EXPECT_EQ(view.events[0], "box " + MessageTitle(refusal.message).toStdString() + " " +
                                  WireRefusalText(refusal, polish));
    EXPECT_NE(view.events[0].find(" h)"), std::string::npos) << "the lifetime it reaches";
    EXPECT_EQ(view.entries[EntryField::U], QStringLiteral("4"));
  }
  FakeView view;
  view.type("100", "1.000", "4");
  EXPECT_FALSE(
      RunMatchEmissionOnWireAction(view, 0.2, polish, TemperatureModel::Levels).has_value());
  EXPECT_EQ(view.events,
            std::vector<std::string>{Box(MessageId::NotANumber) + "\n" +
                                     MessageText(MessageId::ThousandsSeparator).toStdString()});
}

}  // namespace
}  // namespace dravelin
