// SPDX-License-Identifier: GPL-3.0-or-later
// "Drut o średnicy…" against a fake view: what it asks, what it refuses, and in which order it
// tells the window, with no widgets.

#include "window/wire_action.h"

#include "calculation/operating.h"
#include "core/qt_locale.h"
#include "core/results_text.h"
#include "core/service.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace dravelin {
namespace {

// Answers the diameter dialog from a script (nothing: Cancel) and records what happens, in order.
class FakeWireView final : public WireView {
 public:
  bool enabled = true;
  std::deque<std::optional<QString>> answers;
  std::map<ResultLabel, QString> labels;
  std::vector<std::string> events;

  bool isEnabled() const override { return enabled; }
  QString entryText(EntryField) const override { return {}; }
  void setEntryText(EntryField, const QString&) override { events.push_back("entry"); }
  void setResultText(ResultLabel label, const QString& text) override {
    labels[label] = text;
    events.push_back("label");
  }
  void showWarning(const QString& prompt, const QString& title) override {
    events.push_back("box " + title.toStdString() + " " + prompt.toStdString());
  }
  std::optional<QString> askWireDiameter(const QString& text) override {
    events.push_back("ask " + text.toStdString());
    if (answers.empty()) {
      return std::nullopt;
    }
    auto answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

std::string Box(MessageId id) {
  return "box " + MessageTitle(id).toStdString() + " " + MessageText(id).toStdString();
}

const NumberSymbols kPolish = SymbolsOf(QLocale(QStringLiteral("pl_PL")));

Design Shown(float ie, float t, float u, TemperatureModel model = TemperatureModel::Levels) {
  auto design = std::get<Design>(Evaluate(CathodeInputs{ie, t, u}, model));
  design.entryTexts = {"100", "1000", "4,0"};
  return design;
}

// 100 mA, 1000 h, 4 V gives d = 0.2604388 mm: offered as 0,26 (0.260 to three figures).
TEST(WireAction, OffersTheDesignsDiameterAndShowsTheDesignOnTheWire) {
  const Design shown = Shown(100, 1000, 4);
  for (const TemperatureModel model : {TemperatureModel::Levels, TemperatureModel::Any}) {
    FakeWireView view;
    view.answers = {QStringLiteral(" 0,2 ")};
    const auto design = RunStockWireAction(view, shown, kPolish, model);
    ASSERT_TRUE(design.has_value());
    ASSERT_FALSE(view.events.empty());
    EXPECT_EQ(view.events.front(), "ask 0,26");
    EXPECT_EQ(view.events.size(), 1 + kResultCount) << "no box: 0.2 mm lasts the 1000 h";
    EXPECT_EQ(design->wireDiameter, 0.2);
    EXPECT_EQ(design->model, model);
    EXPECT_EQ(design->entryTexts, shown.entryTexts) << "the entries stay as typed";
    EXPECT_FALSE(design->requiredIer.has_value());
    // The labels show the model's filament on that wire, at the design's lifetime and voltage.
    const WireDesign wire = DesignOnWire(0.2, shown.inputs, model);
    EXPECT_EQ(view.labels[ResultLabel::d], QStringLiteral("0,2"));
    EXPECT_EQ(view.labels[ResultLabel::Lk],
              QString::fromStdString(FormatSingle(static_cast<float>(wire.filament.Lk), kPolish)));
    EXPECT_EQ(view.labels[ResultLabel::Temp],
              QString::number(static_cast<int>(std::lround(wire.point.Temp))));
    EXPECT_GE(design->results.Tteor, 1000);
  }
}

// A refused diameter gives its box, then the dialog again holding what was typed; Cancel then
// leaves the labels alone.
TEST(WireAction, RefusedDiameterIsAskedForAgainUntilCancelled) {
  struct Case {
    const char* typed;
    MessageId message;
  };
  const Case cases[] = {
      {"", MessageId::NotANumber},     {"drut", MessageId::NotANumber},
      {"0", MessageId::InvalidValues}, {"-0,2", MessageId::InvalidValues},
      {"1e30", MessageId::OutOfRange},  // a filament whose length cannot be held
  };
  const Design shown = Shown(100, 1000, 4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    FakeWireView view;
    view.answers = {QString::fromUtf8(c.typed), std::nullopt};
    EXPECT_FALSE(RunStockWireAction(view, shown, kPolish).has_value());
    EXPECT_EQ(view.events, (std::vector<std::string>{"ask 0,26", Box(c.message),
                                                     std::string("ask ") + c.typed}));
  }
  // A thousands dot in the diameter is named after the book's words.
  {
    FakeWireView view;
    view.answers = {QStringLiteral("1.000"), std::nullopt};
    EXPECT_FALSE(RunStockWireAction(view, shown, kPolish).has_value());
    ASSERT_EQ(view.events.size(), 3u);
    EXPECT_EQ(view.events[1], Box(MessageId::NotANumber) + "\n" +
                                  MessageText(MessageId::ThousandsSeparator).toStdString());
  }
  // Put right the second time.
  FakeWireView view;
  view.answers = {QStringLiteral("0.2.0"), QStringLiteral("0,3")};
  const auto design = RunStockWireAction(view, shown, kPolish);
  ASSERT_TRUE(design.has_value());
  EXPECT_EQ(design->wireDiameter, 0.3);
  EXPECT_EQ(view.events[1], Box(MessageId::NotANumber));
  EXPECT_EQ(view.events[2], "ask 0.2.0");
  EXPECT_EQ(view.events.size(), 3 + kResultCount);
}

// 10 µm cannot last 1000 h even at 2400 K: the shortfall box first, as Oblicz gives it, then the
// labels.
TEST(WireAction, ShortfallBoxComesBeforeTheLabels) {
  FakeWireView view;
  view.answers = {QStringLiteral("0,01")};
  const auto design = RunStockWireAction(view, Shown(100, 1000, 4), kPolish);
  ASSERT_TRUE(design.has_value());
  ASSERT_EQ(view.events.size(), 2 + kResultCount);
  EXPECT_EQ(view.events[1], Box(MessageId::Shortfall));
  EXPECT_EQ(view.events[2], "label");
  EXPECT_EQ(view.labels[ResultLabel::Temp], QStringLiteral("2400"));
}

TEST(WireAction, DisabledWindowAsksNothing) {
  FakeWireView view;
  view.enabled = false;
  view.answers = {QStringLiteral("0,2")};
  EXPECT_FALSE(RunStockWireAction(view, Shown(100, 1000, 4), kPolish).has_value());
  EXPECT_TRUE(view.events.empty());
}

// Under the other model a design stays what it was: on its wire, or by the book's method, with
// its entries and its requirement.
TEST(WireAction, RedesignKeepsTheWireTheEntriesAndTheRequirement) {
  Design byBook = Shown(100, 1000, 4);
  byBook.requiredIer = 70.0F;
  const auto any = std::get<Design>(Redesign(byBook, TemperatureModel::Any));
  EXPECT_EQ(any.results.Temp, 2565);
  EXPECT_FALSE(any.wireDiameter.has_value());
  EXPECT_EQ(any.requiredIer, 70.0F);
  EXPECT_EQ(any.entryTexts, byBook.entryTexts);

  const Design onWire =
      std::get<Design>(EvaluateOnWire(byBook.inputs, 0.2, TemperatureModel::Levels));
  const auto wireAny = std::get<Design>(Redesign(onWire, TemperatureModel::Any));
  EXPECT_EQ(wireAny.wireDiameter, 0.2);
  EXPECT_EQ(wireAny.results.d, 0.2F);
  EXPECT_EQ(wireAny.model, TemperatureModel::Any);
  EXPECT_GT(wireAny.results.Temp, onWire.results.Temp) << "any temperature runs hotter";
}

// A wire whose voltage Dopasuj found for the emission is solved again under the other model:
// the emission it gives is still the one asked for, at the voltage that model needs, as
// EvaluateWireForEmission finds it; the emission and lifetime typed are kept, the voltage's text
// is the new single's.
TEST(WireAction, RedesignSolvesAWireForItsEmissionAgain) {
  Design solved =
      std::get<Design>(EvaluateWireForEmission(100, 1000, 0.2, TemperatureModel::Levels));
  solved.entryTexts = {"100", "1000", "6.8509054"};
  for (const TemperatureModel model : {TemperatureModel::Any, TemperatureModel::Levels}) {
    SCOPED_TRACE(static_cast<int>(model));
    const auto again = std::get<Design>(Redesign(solved, model));
    const auto direct = std::get<Design>(EvaluateWireForEmission(100, 1000, 0.2, model));
    EXPECT_EQ(again.inputs.U, direct.inputs.U);
    EXPECT_EQ(again.results.Temp, direct.results.Temp);
    EXPECT_NEAR(again.results.Ier, 100.0F, 1e-3F);
    EXPECT_EQ(again.model, model);
    EXPECT_EQ(again.wireDiameter, 0.2);
    EXPECT_EQ(again.requiredIer, 100.0F);
    EXPECT_TRUE(again.voltageFound);
    EXPECT_EQ(again.entryTexts[0], "100");
    EXPECT_EQ(again.entryTexts[1], "1000");
    EXPECT_EQ(EntryFigure(again, EntryField::U, kPolish),
              FormatSingleExactly(direct.inputs.U, kPolish));
  }
  EXPECT_NE(std::get<Design>(Redesign(solved, TemperatureModel::Any)).inputs.U, solved.inputs.U)
      << "the hotter model needs another voltage";
}

}  // namespace
}  // namespace dravelin
