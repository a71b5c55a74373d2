// SPDX-License-Identifier: GPL-3.0-or-later
// The model's three choices in Form1 and the heat balance's dialog, driven with keys and clicks
// in the Polish locale: the exclusive choice and its shortcuts, the settings refused with their
// messages and the dialog again, the design under the settings given, the settings kept in the
// settings file through a restart (and the defaults for a file that holds something else), the
// thoriated filament's lifetime not computed, and the title.

#include "core/balance_settings.h"
#include "core/evaluation.h"
#include "core/qt_locale.h"
#include "form1_fixture.h"
#include "window/balance_dialog.h"
#include "window/controls.h"
#include "window/form_actions.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <deque>
#include <map>
#include <optional>
#include <vector>

namespace dravelin::test_support {
namespace {

// What to do in the balance's dialog: the texts to type into its fields (by name: Tsupport,
// Spans, Strands, AtTemperature), the material to choose, and whether to choose the hottest that
// lasts; then OK. Nothing in its place: Anuluj.
struct DialogAnswer {
  std::map<QString, QString> typed;
  std::optional<FilamentMaterial> material;
  bool hottestThatLasts = false;
};

// What a modal dialog showed while an action ran.
struct Seen {
  QString kind;  // "balance" or "box"
  QString title;
  QString text;                       // the box's message
  std::map<QString, QString> fields;  // the dialog's fields as offered
  FilamentMaterial material{};        // the material offered
  bool hottestThatLasts = false;      // the choice offered for the hottest point
  QString focused;                    // the dialog's field with the focus
};

const QStringList kFieldNames{QStringLiteral("Tsupport"), QStringLiteral("Spans"),
                              QStringLiteral("Strands"), QStringLiteral("AtTemperature")};

class Form1BalanceTest : public Form1Test {
 protected:
  void SetUp() override {
    // The settings file of this test alone, as it would be found at the next start.
    ASSERT_TRUE(folder_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.path());
    open();
  }

  void TearDown() override {
    form.reset();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       qEnvironmentVariable("XDG_CONFIG_HOME"));
  }

  // The window opened anew, as at a start of the program.
  void open() {
    form = std::make_unique<Form1>(QLocale(QStringLiteral("pl_PL")));
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }

  QString settingsFile() const {
    return folder_.filePath(QStringLiteral("Dravelin/dravelin.conf"));
  }

  QAction& action(FormAction which) const {
    auto* found = form->findChild<QAction*>(QString::fromUtf8(ActionRow(which).name),
                                            Qt::FindDirectChildrenOnly);
    if (found == nullptr) {
      ADD_FAILURE() << "no action " << ActionRow(which).name;
      throw std::runtime_error("no action");
    }
    return *found;
  }

  void shortcut(FormAction which) const {
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    const QKeyCombination keys = QKeySequence(QString::fromUtf8(ActionRow(which).shortcut))[0];
    press(keys.key(), keys.keyboardModifiers());
  }

  void compute(const char* ie, const char* t, const char* u) const {
    for (const auto& [field, text] : {std::pair{"TIe", ie}, {"TT", t}, {"TU", u}}) {
      control<QLineEdit>(field).clear();
      type(field, text);
    }
    QTest::mouseClick(&control("Command1"), Qt::LeftButton);
  }

  QString result(const char* name) const { return control<QLabel>(name).text(); }

  std::array<QString, kResultCount> results() const {
    std::array<QString, kResultCount> shown;
    for (const ControlRow& row : kControls) {
      if (const auto* label = std::get_if<ResultLabel>(&row.role)) {
        shown[static_cast<std::size_t>(*label)] = result(std::string(row.name).c_str());
      }
    }
    return shown;
  }

  // The seven texts of the design the balance makes of `inputs` with `settings`, in the
  // window's locale.
  static std::array<QString, kResultCount> BalanceResults(const CathodeInputs& inputs,
                                                          const BalanceSettings& settings) {
    const auto design = Evaluate(inputs, TemperatureModel::Balance, settings);
    EXPECT_TRUE(std::holds_alternative<Design>(design));
    std::array<QString, kResultCount> texts;
    if (const auto* made = std::get_if<Design>(&design)) {
      const auto written = FormatResults(*made, SymbolsOf(QLocale(QStringLiteral("pl_PL"))));
      for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i] = QString::fromStdString(written[i]);
      }
    }
    return texts;
  }

  // Runs "Bilans cieplny…" by its shortcut, answering the dialog each time it comes with the
  // answers in turn (Anuluj once they run out) and pressing OK on every message box.
  std::vector<Seen> balance(std::deque<std::optional<DialogAnswer>> answers) const {
    std::vector<Seen> seen;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr || !modal->isVisible()) {
        return;
      }
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        Seen shown;
        shown.kind = QStringLiteral("box");
        shown.title = box->windowTitle();
        shown.text = box->text();
        seen.push_back(shown);
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        return;
      }
      auto* dialog = qobject_cast<BalanceDialog*>(modal);
      if (dialog == nullptr) {
        return;
      }
      Seen offered;
      offered.kind = QStringLiteral("balance");
      offered.title = dialog->windowTitle();
      for (const QString& name : kFieldNames) {
        offered.fields[name] = dialog->findChild<QLineEdit*>(name)->text();
      }
      offered.material = dialog->texts().material;
      offered.hottestThatLasts =
          dialog->findChild<QRadioButton*>(QStringLiteral("HottestThatLasts"))->isChecked();
      offered.focused = QApplication::focusWidget() != nullptr
                            ? QApplication::focusWidget()->objectName()
                            : QString();
      seen.push_back(offered);
      const std::optional<DialogAnswer> answer = answers.empty() ? std::nullopt : answers.front();
      if (!answers.empty()) {
        answers.pop_front();
      }
      if (!answer) {
        QTest::keyClick(dialog, Qt::Key_Escape);
        return;
      }
      for (const auto& [name, text] : answer->typed) {
        auto* field = dialog->findChild<QLineEdit*>(name);
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
      }
      if (answer->material) {
        auto* material = dialog->findChild<QComboBox*>(QStringLiteral("Material"));
        material->setCurrentIndex(material->findData(static_cast<int>(*answer->material)));
      }
      if (answer->hottestThatLasts) {
        // On its indicator: the button's box runs wider than its caption.
        auto* choice = dialog->findChild<QRadioButton*>(QStringLiteral("HottestThatLasts"));
        QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(6, choice->height() / 2));
      }
      QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                        Qt::LeftButton);
    });
    watcher.start(5);
    shortcut(FormAction::Balance);
    watcher.stop();
    return seen;
  }

  std::vector<Seen> balance(const DialogAnswer& answer) const {
    return balance(std::deque<std::optional<DialogAnswer>>{answer});
  }

  // The models' actions checked, in the order Levels, AnyTemperature, Balance.
  std::array<bool, 3> checked() const {
    return {action(FormAction::Levels).isChecked(), action(FormAction::AnyTemperature).isChecked(),
            action(FormAction::Balance).isChecked()};
  }

 private:
  QTemporaryDir folder_;
};

// Each choice of the model designs again from the entries shown, whatever was typed since, and
// its action alone is checked; the any temperature's shortcut pressed again goes back to the
// levels, the levels' pressed again keep them, and the balance's Anuluj keeps the model it found.
TEST_F(Form1BalanceTest, EachModelDesignsAgainFromTheEntriesShown) {
  compute("100", "1000", "4");
  const auto levels = results();
  EXPECT_EQ(result("LabelTemp"), Utf8("2500"));
  control<QLineEdit>("TIe").setText(QStringLiteral("5"));  // not what the results follow
  const auto byBalance = BalanceResults({100, 1000, 4}, {});
  ASSERT_NE(byBalance, levels) << "the balance is another model";

  struct Step {
    const char* what;
    std::function<void()> choose;
    std::array<bool, 3> checked;
    std::optional<std::array<QString, kResultCount>> results;  // nothing: not the levels'
    const char* title;
  };
  const Step steps[] = {
      {"balance",
       [&] { EXPECT_EQ(balance(DialogAnswer{}).size(), 1u); },
       {false, false, true},
       byBalance,
       "Obliczanie Dravelin – bilans cieplny"},
      {"any temperature",
       [&] { shortcut(FormAction::AnyTemperature); },
       {false, true, false},
       std::nullopt,
       "Obliczanie Dravelin – dowolna temperatura"},
      {"any temperature again",
       [&] { shortcut(FormAction::AnyTemperature); },
       {true, false, false},
       levels,
       "Obliczanie Dravelin"},
      {"levels again",
       [&] { shortcut(FormAction::Levels); },
       {true, false, false},
       levels,
       "Obliczanie Dravelin"},
      {"balance by the menu's action",
       [&] { EXPECT_EQ(balance(DialogAnswer{}).size(), 1u); },
       {false, false, true},
       byBalance,
       "Obliczanie Dravelin – bilans cieplny"},
      {"balance cancelled",
       [&] { EXPECT_EQ(balance({std::nullopt}).size(), 1u); },
       {false, false, true},
       byBalance,
       "Obliczanie Dravelin – bilans cieplny"},
      {"levels",
       [&] { shortcut(FormAction::Levels); },
       {true, false, false},
       levels,
       "Obliczanie Dravelin"},
      {"balance cancelled from the levels",
       [&] { EXPECT_EQ(balance({std::nullopt}).size(), 1u); },
       {true, false, false},
       levels,
       "Obliczanie Dravelin"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.choose();
    EXPECT_EQ(checked(), step.checked);
    if (step.results) {
      EXPECT_EQ(results(), *step.results);
    } else {
      EXPECT_EQ(result("LabelTemp"), Utf8("2565"));
    }
    EXPECT_EQ(form->windowTitle(), Utf8(step.title));
    EXPECT_EQ(control<QLineEdit>("TIe").text(), Utf8("5")) << "the fields are left as they are";
  }
  EXPECT_TRUE(action(FormAction::Levels).actionGroup()->isExclusive());
}

// A value the balance's rule refuses gives its message, in the box the window's refusals come
// in, and the dialog again with every text as typed and the refused field focused; Anuluj then
// leaves the window as it was.
TEST_F(Form1BalanceTest, RefusedSettingsGiveTheirMessageAndTheDialogAgain) {
  struct Case {
    const char* what;
    DialogAnswer answer;
    MessageId message;
    const char* focused;
  };
  const auto typed = [](std::initializer_list<std::pair<const char*, const char*>> texts) {
    DialogAnswer answer;
    for (const auto& [name, text] : texts) {
      answer.typed[Utf8(name)] = Utf8(text);
    }
    return answer;
  };
  DialogAnswer thoriatedTooHot = typed({{"AtTemperature", "2500"}});
  thoriatedTooHot.material = FilamentMaterial::Thoriated;
  const Case cases[] = {
      {"supports below 300 K", typed({{"Tsupport", "200"}}), MessageId::BalanceSupportTooCold,
       "Tsupport"},
      {"supports no number", typed({{"Tsupport", "cieplo"}}), MessageId::BalanceSupportTooCold,
       "Tsupport"},
      {"supports as hot as the hottest point",
       typed({{"Tsupport", "2400"}, {"AtTemperature", "2400"}}),
       MessageId::BalanceSupportNotBelowHottest, "Tsupport"},
      {"supports above 1800 K, the hottest that lasts", typed({{"Tsupport", "1900"}}),
       MessageId::BalanceSupportNotBelowHottest, "Tsupport"},
      {"no spans", typed({{"Spans", "0"}}), MessageId::BalanceSpansOutOfRange, "Spans"},
      {"half a span", typed({{"Spans", "1,5"}}), MessageId::BalanceSpansOutOfRange, "Spans"},
      {"too many spans", typed({{"Spans", "1001"}}), MessageId::BalanceSpansOutOfRange, "Spans"},
      {"strands no number", typed({{"Strands", "x"}}), MessageId::BalanceStrandsOutOfRange,
       "Strands"},
      {"too many strands", typed({{"Strands", "1001"}}), MessageId::BalanceStrandsOutOfRange,
       "Strands"},
      {"hottest point above the tables", typed({{"AtTemperature", "3300"}}),
       MessageId::BalanceHottestOutOfRange, "AtTemperature"},
      {"hottest point not a whole kelvin", typed({{"AtTemperature", "2400,5"}}),
       MessageId::BalanceHottestOutOfRange, "AtTemperature"},
      {"thoriated above 2000 K", thoriatedTooHot, MessageId::BalanceHottestOutOfRange,
       "AtTemperature"},
  };
  compute("100", "1000", "4");
  const auto byBook = Texts(*form);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto seen = balance({c.answer, std::nullopt});
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].kind, QStringLiteral("balance"));
    EXPECT_EQ(seen[0].title, Utf8("Bilans cieplny"));
    EXPECT_EQ(seen[1].kind, QStringLiteral("box"));
    EXPECT_EQ(seen[1].title, MessageTitle(c.message));
    EXPECT_EQ(seen[1].text, MessageText(c.message));
    EXPECT_EQ(seen[2].kind, QStringLiteral("balance"));
    for (const auto& [name, text] : c.answer.typed) {
      EXPECT_EQ(seen[2].fields.at(name), text) << "offered again to be put right";
    }
    EXPECT_EQ(seen[2].material, c.answer.material.value_or(FilamentMaterial::Tungsten));
    EXPECT_EQ(seen[2].focused, Utf8(c.focused));
    EXPECT_EQ(Texts(*form), byBook) << "cancelled: nothing changed";
    EXPECT_EQ(form->windowTitle(), Utf8("Obliczanie Dravelin"));
    EXPECT_EQ(checked(), (std::array{true, false, false}));
  }
  // A dot before three digits is no thousands separator here: the box says so on a line of its
  // own, as it does for the entries.
  const auto seen = balance({typed({{"Tsupport", "1.000"}}), std::nullopt});
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_TRUE(seen[1].text.startsWith(MessageText(MessageId::BalanceSupportTooCold) + u'\n'))
      << seen[1].text.toStdString();
  EXPECT_EQ(QFile::exists(settingsFile()), false) << "refused settings are not kept";
}

// OK designs again under the settings given, from the entries shown; the title names the
// model and the settings that are not the defaults, and the dialog offers them next time.
TEST_F(Form1BalanceTest, OkDesignsUnderTheSettingsGiven) {
  compute("100", "1000", "4");
  DialogAnswer answer;
  answer.typed = {{QStringLiteral("Tsupport"), QStringLiteral("1000")},
                  {QStringLiteral("Spans"), QStringLiteral("3")}};
  const auto first = balance(answer);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].fields.at(QStringLiteral("Tsupport")), Utf8("750")) << "the defaults";
  EXPECT_EQ(first[0].fields.at(QStringLiteral("Spans")), Utf8("1"));
  EXPECT_EQ(first[0].fields.at(QStringLiteral("Strands")), Utf8("1"));
  EXPECT_TRUE(first[0].hottestThatLasts);
  EXPECT_EQ(first[0].material, FilamentMaterial::Tungsten);
  EXPECT_EQ(results(), BalanceResults({100, 1000, 4}, {.supportKelvin = 1000, .spans = 3}));
  EXPECT_NE(results(), BalanceResults({100, 1000, 4}, {})) << "the settings count";
  EXPECT_EQ(FullTitle(*form), Utf8("Obliczanie Dravelin – bilans cieplny – podpory 1000 K, "
                                   "przęsła 3"));

  // Oblicz designs under them too; the hottest point typed, in the locale's numbers.
  compute("20", "20000", "4");
  EXPECT_EQ(results(), BalanceResults({20, 20000, 4}, {.supportKelvin = 1000, .spans = 3}));
  DialogAnswer hotter;
  hotter.typed = {{QStringLiteral("AtTemperature"), QStringLiteral("2400")},
                  {QStringLiteral("Strands"), QStringLiteral("2")}};
  const auto second = balance(hotter);
  ASSERT_FALSE(second.empty());
  EXPECT_EQ(second[0].fields.at(QStringLiteral("Tsupport")), Utf8("1000")) << "those in use";
  EXPECT_EQ(second[0].fields.at(QStringLiteral("Spans")), Utf8("3"));
  const BalanceSettings given{
      .supportKelvin = 1000, .spans = 3, .strands = 2, .hottestKelvin = 2400};
  EXPECT_EQ(results(), BalanceResults({20, 20000, 4}, given));
  EXPECT_EQ(result("LabelTemp"), Utf8("2400"));
  EXPECT_EQ(FullTitle(*form),
            Utf8("Obliczanie Dravelin – bilans cieplny – podpory 1000 K, przęsła 3, żyły 2, "
                 "najgorętszy punkt 2400 K"));
  // The title bar shows what fits; the tooltip tells it all.
  EXPECT_TRUE(form->windowTitle().startsWith(Utf8("Obliczanie Dravelin – bilans cieplny")));

  // The hottest that lasts again: the typed temperature is left in its field but not used.
  compute("100", "1000", "4");
  DialogAnswer lasting;
  lasting.hottestThatLasts = true;
  const auto lastingSeen = balance(lasting);
  ASSERT_EQ(lastingSeen.size(), 1u) << lastingSeen.back().text.toStdString();
  EXPECT_EQ(results(),
            BalanceResults({100, 1000, 4}, {.supportKelvin = 1000, .spans = 3, .strands = 2}));
}

// The settings given are kept in the settings file next to the language, and the window opened
// anew offers them and designs under them; a file that holds anything else gives the defaults,
// and the language beside it is still read.
TEST_F(Form1BalanceTest, SettingsSurviveARestartAndACorruptFileGivesTheDefaults) {
  DialogAnswer answer;
  answer.typed = {{QStringLiteral("Tsupport"), QStringLiteral("1000,5")},
                  {QStringLiteral("Spans"), QStringLiteral("3")},
                  {QStringLiteral("Strands"), QStringLiteral("4")},
                  {QStringLiteral("AtTemperature"), QStringLiteral("1900")}};
  answer.material = FilamentMaterial::Thoriated;
  ASSERT_EQ(balance(answer).size(), 1u);
  ASSERT_TRUE(QFile::exists(settingsFile()));

  open();  // as at the next start
  EXPECT_EQ(checked(), (std::array{true, false, false})) << "the levels at every start";
  EXPECT_EQ(form->windowTitle(), Utf8("Obliczanie Dravelin"));
  compute("100", "1000", "4");
  const auto kept = balance(DialogAnswer{});
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].fields.at(QStringLiteral("Tsupport")), Utf8("1000,5"));
  EXPECT_EQ(kept[0].fields.at(QStringLiteral("Spans")), Utf8("3"));
  EXPECT_EQ(kept[0].fields.at(QStringLiteral("Strands")), Utf8("4"));
  EXPECT_EQ(kept[0].fields.at(QStringLiteral("AtTemperature")), Utf8("1900"));
  EXPECT_FALSE(kept[0].hottestThatLasts);
  EXPECT_EQ(kept[0].material, FilamentMaterial::Thoriated);
  const BalanceSettings given{1000.5, 3, 4, FilamentMaterial::Thoriated, 1900};
  EXPECT_EQ(results(), BalanceResults({100, 1000, 4}, given));

  // Written by hand or by another version: each gives the defaults, never a refusal.
  const char* corrupt[] = {
      "balance=garbage",
      "balance=1000;3",                                // too few fields
      "balance=200;1;1;tungsten;",                     // supports the rule refuses
      "balance=1000;3;1;gold;",                        // no such material
      "balance=1000;3;1;tungsten;abc",                 // a hottest point that is no number
      "balance=1000, 3, 1",                            // a list, not a line
      "balance=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x3)",  // a number, not a line
      "balance=\xff\xfe;;;;",                          // not UTF-8
  };
  for (const char* line : corrupt) {
    SCOPED_TRACE(line);
    form.reset();
    QFile file(settingsFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray("[General]\nlanguage=en\n") + line + '\n');
    file.close();
    open();
    EXPECT_EQ(form->language(), Language::English);
    compute("100", "1000", "4");
    const auto seen = balance(DialogAnswer{});
    ASSERT_EQ(seen.size(), 1u) << "no box";
    EXPECT_EQ(seen[0].fields.at(QStringLiteral("Tsupport")), Utf8("750"));
    EXPECT_EQ(seen[0].fields.at(QStringLiteral("Spans")), Utf8("1"));
    EXPECT_EQ(seen[0].fields.at(QStringLiteral("Strands")), Utf8("1"));
    EXPECT_TRUE(seen[0].hottestThatLasts);
    EXPECT_EQ(seen[0].material, FilamentMaterial::Tungsten);
    EXPECT_EQ(results(), BalanceResults({100, 1000, 4}, {}));
    EXPECT_EQ(form->windowTitle(), Utf8("Dravelin filament design – heat balance"));
  }
}

// Settings that cannot be kept for the next start hold for this run all the same, and the box
// says so once, with where and why: here the settings folder would have to be made under a
// regular file.
TEST_F(Form1BalanceTest, SettingsThatCannotBeKeptAreSaidOnce) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString blocker = folder.filePath(QStringLiteral("plik"));
  QFile file(blocker);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  const QString configuration = blocker + QStringLiteral("/config");
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configuration);
  compute("100", "1000", "4");
  DialogAnswer answer;
  answer.typed = {{QStringLiteral("Spans"), QStringLiteral("3")}};
  const auto first = balance(answer);
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[1].kind, QStringLiteral("box"));
  EXPECT_EQ(first[1].title, MessageTitle(MessageId::BalanceSettingsNotKept));
  EXPECT_TRUE(first[1].text.startsWith(
      MessageText(MessageId::BalanceSettingsNotKept).arg(configuration + QStringLiteral("/"))))
      << first[1].text.toStdString();
  EXPECT_EQ(results(), BalanceResults({100, 1000, 4}, {.spans = 3})) << "in use all the same";
  DialogAnswer again;
  again.typed = {{QStringLiteral("Spans"), QStringLiteral("2")}};
  EXPECT_EQ(balance(again).size(), 1u) << "not said again";
  EXPECT_EQ(results(), BalanceResults({100, 1000, 4}, {.spans = 2}));
}

// Thoriated tungsten's lifetime is set by its thorium, which the balance does not compute: the
// lifetime shows "–", and its tooltip and description say why; the six other results stay, and
// Temp and Ier say what they are under the balance.
TEST_F(Form1BalanceTest, ThoriatedLifetimeIsADashWithItsReason) {
  const QString why = MessageText(MessageId::ThoriatedLifetimeNotComputed);
  const QString emission = Translated(Language::Polish, kBalanceEmissionNote);
  compute("100", "1000", "4");
  QLabel& tteor = control<QLabel>("LabelTteor");
  QLabel& ier = control<QLabel>("LabelIer");
  EXPECT_FALSE(ier.accessibleDescription().contains(emission)) << "not on the levels";

  DialogAnswer thoriated;
  thoriated.material = FilamentMaterial::Thoriated;
  ASSERT_EQ(balance(thoriated).size(), 1u);
  EXPECT_EQ(tteor.text(), Utf8("–"));
  EXPECT_TRUE(tteor.toolTip().contains(why)) << tteor.toolTip().toStdString();
  EXPECT_TRUE(tteor.accessibleDescription().contains(why));
  EXPECT_EQ(result("LabelTemp"), Utf8("2000")) << "its design temperature";
  const auto expected = BalanceResults({100, 1000, 4}, {.material = FilamentMaterial::Thoriated});
  EXPECT_EQ(results(), expected);
  EXPECT_TRUE(ier.accessibleDescription().contains(emission));
  EXPECT_TRUE(ier.toolTip().contains(emission));
  EXPECT_EQ(FullTitle(*form), Utf8("Obliczanie Dravelin – bilans cieplny – wolfram torowany"));

  // Pure tungsten again: a lifetime, and nothing said of thorium.
  DialogAnswer pure;
  pure.material = FilamentMaterial::Tungsten;
  ASSERT_EQ(balance(pure).size(), 1u);
  EXPECT_NE(tteor.text(), Utf8("–"));
  EXPECT_FALSE(tteor.toolTip().contains(why));
  EXPECT_FALSE(tteor.accessibleDescription().contains(why));
  EXPECT_TRUE(ier.accessibleDescription().contains(emission));

  // In English the reason is English.
  DialogAnswer again;
  again.material = FilamentMaterial::Thoriated;
  ASSERT_EQ(balance(again).size(), 1u);
  form->setLanguage(Language::English);
  EXPECT_TRUE(tteor.toolTip().contains(
      MessageText(MessageId::ThoriatedLifetimeNotComputed, Language::English)));
  EXPECT_EQ(FullTitle(*form), Utf8("Dravelin filament design – heat balance – thoriated tungsten"));
}

// The dialog in English: its title, its captions and its Cancel, as the page's dialog says them.
TEST_F(Form1BalanceTest, DialogSpeaksTheWindowsLanguage) {
  form->setLanguage(Language::English);
  QStringList captions;
  QString title;
  QString cancel;
  QTimer watcher;
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<BalanceDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) {
      return;
    }
    title = dialog->windowTitle();
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
      captions << label->text();
    }
    for (const QRadioButton* choice : dialog->findChildren<QRadioButton*>()) {
      captions << choice->text();
    }
    cancel = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text();
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  watcher.start(5);
  shortcut(FormAction::Balance);
  watcher.stop();
  EXPECT_EQ(title, Utf8("Heat balance"));
  EXPECT_EQ(cancel, Utf8("Cancel"));
  for (const char* caption :
       {"Support temperature Ts [K]:", "Number of spans N:", "Number of parallel strands M:",
        "Material:", "hottest that lasts", "Hottest-point temperature [K]:"}) {
    EXPECT_TRUE(captions.contains(Utf8(caption))) << caption;
  }
}

}  // namespace
}  // namespace dravelin::test_support
