// SPDX-License-Identifier: GPL-3.0-or-later
// Form1's actions beyond the two buttons: their shortcuts, the context menu that offers them,
// and what each does to the window, driven with keys and clicks.

#include "core/number_text.h"
#include "core/qt_locale.h"
#include "form1_fixture.h"
#include "modal_boxes.h"
#include "window/form_actions.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>

namespace dravelin::test_support {
namespace {

class Form1ActionsTest : public Form1Test {
 protected:
  QAction& action(FormAction which) const {
    auto* found = form->findChild<QAction*>(QString::fromUtf8(ActionRow(which).name),
                                            Qt::FindDirectChildrenOnly);
    if (found == nullptr) {
      ADD_FAILURE() << "no action " << ActionRow(which).name;
      throw std::runtime_error("no action");
    }
    return *found;
  }

  // A window manager gives the focus back once a box closes; the offscreen platform does not.
  void activate() const {
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }

  void shortcut(FormAction which) const {
    activate();
    const QKeySequence keys(QString::fromUtf8(ActionRow(which).shortcut));
    const QKeyCombination combination = keys[0];
    press(combination.key(), combination.keyboardModifiers());
  }

  void enter(const char* ie, const char* t, const char* u) const {
    for (const auto& [field, text] : {std::pair{"TIe", ie}, {"TT", t}, {"TU", u}}) {
      control<QLineEdit>(field).clear();
      type(field, text);
    }
  }

  QString result(const char* name) const { return control<QLabel>(name).text(); }

  // The figure in a label or a field.
  double number(const char* name) const {
    const QString text = Texts(*form).at(Utf8(name));
    const auto value = ParseNumber(text.toStdString(), MachineSymbols());
    EXPECT_TRUE(value.has_value()) << name << ": " << text.toStdString();
    return value.value_or(std::nan(""));
  }

  // The menu opened by `open`, its actions read and the menu closed again.
  QList<QAction*> menuOpenedBy(const std::function<void()>& open) {
    open();
    QMenu* menu = nullptr;
    EXPECT_TRUE(QTest::qWaitFor([&] {
      menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      return menu != nullptr && menu->isVisible();
    }));
    if (menu == nullptr) {
      return {};
    }
    const QList<QAction*> actions = menu->actions();
    menu->close();
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
    return actions;
  }
};

TEST_F(Form1ActionsTest, ActionsFollowTheTableAndWaitForResults) {
  for (const FormActionRow& row : kFormActions) {
    SCOPED_TRACE(row.name);
    QAction& a = action(row.action);
    EXPECT_EQ(a.text(), QString::fromUtf8(row.caption));
    EXPECT_EQ(a.shortcut(), QKeySequence(QString::fromUtf8(row.shortcut)));
    EXPECT_EQ(a.shortcutContext(), Qt::WindowShortcut);
    EXPECT_EQ(a.isCheckable(), row.checkable);
    EXPECT_FALSE(a.isChecked()) << "every switch is off at start";
    EXPECT_EQ(a.isEnabled(), !row.needsResults);
  }
  // Refused entries give no results to act on.
  enter("100", "x", "4");
  CloseBoxesDuring([&] { QTest::mouseClick(&control("Command1"), Qt::LeftButton); });
  EXPECT_FALSE(action(FormAction::CopyResults).isEnabled());

  enter("100", "1000", "4");
  QTest::mouseClick(&control("Command1"), Qt::LeftButton);
  for (const FormActionRow& row : kFormActions) {
    EXPECT_TRUE(action(row.action).isEnabled()) << row.name;
  }
  // A later refusal leaves the results, and what acts on them, as they were.
  enter("100", "x", "4");
  CloseBoxesDuring([&] { QTest::mouseClick(&control("Command1"), Qt::LeftButton); });
  EXPECT_TRUE(action(FormAction::SaveSheet).isEnabled());
}

TEST_F(Form1ActionsTest, ContextMenuOpensFromMouseAndKeyboard) {
  QList<QAction*> expected;
  for (const FormActionRow& row : kFormActions) {
    expected.push_back(&action(row.action));
  }
  struct Way {
    const char* name;
    std::function<void()> open;
  };
  const auto rightClick = [this](const char* name) {
    return [this, name] {
      QWidget& target = control(name);
      // A right click sends the press and the context menu event, as a window system does.
      QTest::mouseClick(&target, Qt::RightButton);
      QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                              target.mapToGlobal(QPoint(5, 5)));
      QApplication::sendEvent(&target, &event);
    };
  };
  const std::vector<Way> ways{
      {"right click on a caption", rightClick("Label4")},
      {"right click on a result", rightClick("LabelTemp")},
      {"right click on the diagram", rightClick("Picture1")},
      {"right click on a button", rightClick("Command2")},
      {"Menu key", [this] { press(Qt::Key_Menu); }},
      {"Shift+F10", [this] { press(Qt::Key_F10, Qt::ShiftModifier); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    activate();
    EXPECT_EQ(menuOpenedBy(way.open), expected);
  }
}

// 100 mA of real emission, 1000 h, 4 V: a design exists on the levels (2500 K) and at any
// temperature.
TEST_F(Form1ActionsTest, MatchWritesTheAssumedEmissionThatGivesTheTypedOne) {
  for (const bool any : {false, true}) {
    SCOPED_TRACE(any ? "any temperature" : "levels");
    action(FormAction::AnyTemperature).setChecked(any);
    enter("100", "1000", "4");
    const auto boxes = CloseBoxesDuring([&] { shortcut(FormAction::MatchEmission); });
    EXPECT_TRUE(boxes.empty());
    const double assumed = number("TIe");
    EXPECT_GT(assumed, 100.0) << "the cathode gives less than it is assumed to";
    EXPECT_NEAR(number("LabelIer"), 100.0, 100.0 * 1e-4);
    // What stands in the field gives the results shown, as Oblicz computes them.
    const auto shown = Texts(*form);
    QTest::mouseClick(&control("Command1"), Qt::LeftButton);
    EXPECT_EQ(Texts(*form), shown);
    EXPECT_TRUE(action(FormAction::CopyResults).isEnabled());
  }
}

TEST_F(Form1ActionsTest, MatchWithoutASolutionChangesNothing) {
  // Below about 1.5 V the cooled ends are longer than the filament at every temperature.
  enter("100", "1000", "1");
  const auto before = Texts(*form);
  const auto boxes = CloseBoxesDuring([&] { shortcut(FormAction::MatchEmission); });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, MessageText(MessageId::Unsolvable));
  EXPECT_EQ(Texts(*form), before);
  EXPECT_FALSE(action(FormAction::CopyResults).isEnabled());

  enter("100", "", "4");  // the entry checks are Oblicz's
  const auto refused = CloseBoxesDuring([&] { shortcut(FormAction::MatchEmission); });
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].text, MessageText(MessageId::NotANumber));
}

TEST_F(Form1ActionsTest, AnyTemperatureChangesTheDesignAndTheTitleAndBack) {
  enter("100", "1000", "4");
  QTest::mouseClick(&control("Command1"), Qt::LeftButton);
  const auto levels = Texts(*form);
  EXPECT_EQ(result("LabelTemp"), Utf8("2500"));

  shortcut(FormAction::AnyTemperature);
  EXPECT_TRUE(action(FormAction::AnyTemperature).isChecked());
  EXPECT_EQ(form->windowTitle(), Utf8("Obliczanie Dravelin – dowolna temperatura"));
  EXPECT_EQ(result("LabelTemp"), Utf8("2565")) << "the results shown follow the model";
  EXPECT_GE(number("LabelTteor"), 1000.0);
  QTest::mouseClick(&control("Command1"), Qt::LeftButton);
  EXPECT_EQ(result("LabelTemp"), Utf8("2565"));

  shortcut(FormAction::AnyTemperature);
  EXPECT_FALSE(action(FormAction::AnyTemperature).isChecked());
  EXPECT_EQ(form->windowTitle(), Utf8("Obliczanie Dravelin"));
  EXPECT_EQ(Texts(*form), levels) << "off, the window is the levels' again";
}

TEST_F(Form1ActionsTest, CopyResultsPutsCaptionsNumbersAndUnitsOnTheClipboard) {
  QGuiApplication::clipboard()->clear();
  enter("100", "1000", "4");
  QTest::mouseClick(&control("Command1"), Qt::LeftButton);
  enter("5", "5", "5");  // what is copied is the design shown, not what was typed since
  shortcut(FormAction::CopyResults);
  const QString copied = QGuiApplication::clipboard()->text();
  for (const char* text : {"100", "1000", "4", "3387", "2500", "6.410256", "0.2604388", "5.090924",
                           "2.890639", "70.47991", "trwałość obliczona", "[mA]"}) {
    EXPECT_TRUE(copied.contains(Utf8(text))) << text << " not in:\n" << copied.toStdString();
  }
  EXPECT_TRUE(copied.contains(u'\t')) << "cells are separated by tabs";
}

// The file dialog is answered as a user would; the place cannot take a file even for root.
TEST_F(Form1ActionsTest, SheetThatCannotBeWrittenGivesTheReasonAndLeavesNothing) {
  QStandardPaths::setTestModeEnabled(true);  // the file dialog's settings go elsewhere
  enter("100", "1000", "4");
  QTest::mouseClick(&control("Command1"), Qt::LeftButton);
  const QString target = QStringLiteral("/sys/fs/dravelin-karta.pdf");
  bool answered = false;
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) {
      return;
    }
    answered = true;
    dialog->selectFile(target);
    static_cast<QDialog*>(dialog)->accept();  // as the Save button does
  });
  answer.start(10);
  const auto boxes = CloseBoxesDuring([&] { shortcut(FormAction::SaveSheet); });
  answer.stop();
  EXPECT_TRUE(answered) << "no file dialog";
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, MessageTitle(MessageId::SheetNotSaved));
  EXPECT_TRUE(boxes[0].text.startsWith(MessageText(MessageId::SheetNotSaved).section(u'%', 0, 0)));
  EXPECT_GT(boxes[0].text.size(), MessageText(MessageId::SheetNotSaved).size())
      << "the reason is missing: " << boxes[0].text.toStdString();
  EXPECT_FALSE(QFileInfo::exists(target));
  EXPECT_TRUE(QDir(QStringLiteral("/sys/fs")).entryList({QStringLiteral("*.pdf*")}).isEmpty());
}

}  // namespace
}  // namespace dravelin::test_support
