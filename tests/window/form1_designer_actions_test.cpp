// SPDX-License-Identifier: GPL-3.0-or-later
// Form1's actions beyond the two buttons: their shortcuts, the context menu that offers them,
// and what each does to the window, driven with keys and clicks.

#include "core/number_text.h"
#include "core/qt_locale.h"
#include "form1_fixture.h"
#include "modal_boxes.h"
#include "popup_menu.h"
#include "window/form_actions.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <memory>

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

  // The menu opened by `open`, its actions read and the menu closed again. The choice of language
  // that ends every context menu (its own test: form1_language_test.cpp) is checked and left out.
  QList<QAction*> menuOpenedBy(const std::function<void()>& open) {
    QList<QAction*> actions = test::ActionsOfMenuOpenedBy(open);
    EXPECT_GE(actions.size(), 2);
    if (actions.size() >= 2) {
      EXPECT_TRUE(actions[actions.size() - 2]->isSeparator());
      EXPECT_EQ(actions.back()->text(), QString::fromUtf8(kLanguageChoiceCaption));
      EXPECT_NE(actions.back()->menu(), nullptr);
      actions.resize(actions.size() - 2);
    }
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
    // Of the model's choice the book's levels at start; every other action is a command.
    EXPECT_EQ(a.isChecked(), row.action == FormAction::Levels);
    EXPECT_EQ(a.actionGroup() != nullptr, row.modelChoice);
    if (row.modelChoice) {
      EXPECT_EQ(a.actionGroup(), action(FormAction::Levels).actionGroup()) << "one group";
      EXPECT_TRUE(a.actionGroup()->isExclusive());
    }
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
      // Outside the fields; in a field they give its edit menu (below).
      {"Menu key on a button",
       [this] {
         control("Command1").setFocus();
         press(Qt::Key_Menu);
       }},
      {"Shift+F10 on a button",
       [this] {
         control("Command2").setFocus();
         press(Qt::Key_F10, Qt::ShiftModifier);
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    activate();
    EXPECT_EQ(menuOpenedBy(way.open), expected);
  }
}

// In a field the right button, the Menu key and Shift+F10 give one menu: the field's own edit
// menu, the designer's actions after it under their heading.
TEST_F(Form1ActionsTest, InAFieldEveryWayGivesTheEditMenuWithTheActions) {
  QList<QAction*> designer;
  for (const FormActionRow& row : kFormActions) {
    designer.push_back(&action(row.action));
  }
  for (const char* name : {"TIe", "TU"}) {
    auto& field = control<QLineEdit>(name);
    const std::vector<std::pair<const char*, std::function<void()>>> ways{
        {"Menu key", [this] { press(Qt::Key_Menu); }},
        {"Shift+F10", [this] { press(Qt::Key_F10, Qt::ShiftModifier); }},
        // As a window system sends the Menu key or the right button to the field.
        {"context menu event",
         [&field] {
           QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(2, 2),
                                   field.mapToGlobal(QPoint(2, 2)));
           QApplication::sendEvent(&field, &event);
         }},
    };
    for (const auto& [way, open] : ways) {
      SCOPED_TRACE(std::string(name) + ", " + way);
      activate();
      field.setFocus();
      type(name, "12");
      const QList<QAction*> actions = menuOpenedBy(open);
      ASSERT_GT(actions.size(), designer.size() + 1);
      EXPECT_EQ(actions.mid(actions.size() - designer.size()), designer);
      const QAction* heading = actions[actions.size() - designer.size() - 1];
      EXPECT_TRUE(heading->isSeparator());
      EXPECT_EQ(heading->text(), QString::fromUtf8(kFormActionsHeading));
      // Before them, the field's own menu as Qt makes it (undo, cut, copy, paste, select all).
      const std::unique_ptr<QMenu> own(field.createStandardContextMenu());
      const auto texts = [](const QList<QAction*>& list) {
        QStringList out;
        for (const QAction* a : list) {
          out << a->text();
        }
        return out;
      };
      EXPECT_EQ(texts(actions.mid(0, actions.size() - designer.size() - 1)), texts(own->actions()));
      EXPECT_GE(own->actions().size(), 5);
      field.clear();
    }
  }
}

// The buttons, the results and the diagram say how to reach the menu and what it offers.
TEST_F(Form1ActionsTest, ButtonsResultsAndDiagramNameTheMenuAndItsShortcuts) {
  enter("100", "1000", "4");
  QTest::mouseClick(&control("Command1"), Qt::LeftButton);
  for (const char* name : {"Command1", "Command2", "Picture1", "LabelTteor", "LabelTemp", "LabelI",
                           "Labeld", "LabelLk", "LabelLs", "LabelIer"}) {
    SCOPED_TRACE(name);
    const QString tip = control(name).toolTip();
    EXPECT_TRUE(tip.contains(Utf8("Prawy przycisk myszy, klawisz Menu lub Shift+F10:")))
        << tip.toStdString();
    qsizetype at = 0;
    for (const FormActionRow& row : kFormActions) {
      QString caption = QString::fromUtf8(row.caption);
      caption.remove(u'…');
      const QString line = caption + QStringLiteral(" (") + QString::fromUtf8(row.shortcut) + u')';
      const qsizetype found = tip.indexOf(line);
      EXPECT_GE(found, at) << "missing or out of the table's order: " << line.toStdString();
      at = std::max(found, at);
    }
    // The menu ends with the choice of language, and so does the hint.
    EXPECT_TRUE(tip.endsWith(Utf8("\nJęzyk / Language"))) << tip.toStdString();
  }
  // The fields and the captions keep their own.
  EXPECT_TRUE(control("TIe").toolTip().isEmpty());
  EXPECT_TRUE(control("Label1").toolTip().isEmpty());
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

// A Polish window takes a dot for the decimal point too; the copy writes the entries with the
// comma a Polish spreadsheet reads, and an unusable design with the note that says so.
TEST_F(Form1ActionsTest, CopyResultsWritesTheLocalesMarkAndTheUnusableNote) {
  form = std::make_unique<Form1>(QLocale(QLocale::Polish, QLocale::Poland));
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  const QString note = MessageText(MessageId::NegativeEffectiveLength);
  struct Case {
    const char* ie;
    const char* t;
    const char* u;
    const char* voltageRow;
    bool unusable;
  };
  for (const Case& c : {Case{"100", "1000", "4.5", "napięcie żarzenia:\t4,5\t[V]\n", false},
                        Case{"100.0", "1000", "1.0", "napięcie żarzenia:\t1,0\t[V]\n", true}}) {
    SCOPED_TRACE(c.u);
    QGuiApplication::clipboard()->clear();
    enter(c.ie, c.t, c.u);
    CloseBoxesDuring([&] { QTest::mouseClick(&control("Command1"), Qt::LeftButton); });
    shortcut(FormAction::CopyResults);
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copied.contains(Utf8(c.voltageRow))) << copied.toStdString();
    EXPECT_TRUE(copied.startsWith(Utf8("zakładany prąd emisji:\t") +
                                  QString::fromUtf8(c.ie).replace(u'.', u',')))
        << copied.toStdString();
    EXPECT_EQ(copied.endsWith(note + QStringLiteral("\t\t\n")), c.unusable) << copied.toStdString();
  }
}

// The window's box for "1.000" typed where the comma is the decimal mark: the book's words, then
// the reason dravelin-calc gives, in the language in use.
TEST_F(Form1ActionsTest, ThousandsDotIsRefusedWithItsReason) {
  form = std::make_unique<Form1>(QLocale(QLocale::Polish, QLocale::Poland));
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  for (const Language language : {Language::Polish, Language::English}) {
    form->setLanguage(language);
    enter("100", "1.000", "4");
    const auto boxes =
        CloseBoxesDuring([&] { QTest::mouseClick(&control("Command1"), Qt::LeftButton); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, MessageTitle(MessageId::NotANumber, language));
    EXPECT_EQ(boxes[0].text, MessageText(MessageId::NotANumber, language) + u'\n' +
                                 MessageText(MessageId::ThousandsSeparator, language));
  }
  form->setLanguage(Language::Polish);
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

QString AccessibleDescription(QWidget& widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
  return accessible == nullptr ? QString() : accessible->text(QAccessible::Description);
}

// Pixels in the label's text drawn in a strong red.
int RedPixels(QWidget& label) {
  const QImage image = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
  int red = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      red += pixel.red() > 120 && pixel.green() < 70 && pixel.blue() < 70 ? 1 : 0;
    }
  }
  return red;
}

// 100 mA, 1000 h, 1.5 V: the cooled ends are longer than the filament, on the levels and at any
// temperature. The figures stay, in the warning colour, described by why and what to do; the
// next usable design takes the mark away.
TEST_F(Form1ActionsTest, UnusableDesignIsMarkedUntilAUsableOneIsShown) {
  const QColor warning = QColor::fromString(kWarningColour);
  const QString why = MessageText(MessageId::NegativeEffectiveLength);
  const QString advice = Utf8("Należy zwiększyć napięcie żarzenia.");
  const std::array<const char*, 7> names{"LabelTteor", "LabelTemp", "LabelI",  "Labeld",
                                         "LabelLk",    "LabelLs",   "LabelIer"};
  const auto marked = [](const char* name) {
    return std::string_view(name) == "LabelLs" || std::string_view(name) == "LabelIer";
  };
  for (const bool any : {false, true}) {
    SCOPED_TRACE(any ? "any temperature" : "levels");
    action(FormAction::AnyTemperature).setChecked(any);
    enter("100", "1000", "1.5");
    QTest::mouseClick(&control("Command1"), Qt::LeftButton);
    EXPECT_LT(number("LabelLs"), 0.0);
    EXPECT_LT(number("LabelIer"), 0.0);
    for (const char* name : names) {
      SCOPED_TRACE(name);
      auto& label = control<QLabel>(name);
      const QString description = AccessibleDescription(label);
      if (marked(name)) {
        EXPECT_EQ(label.palette().color(QPalette::WindowText), warning);
        EXPECT_GT(RedPixels(label), 0) << "the figure is not drawn in red";
        EXPECT_TRUE(description.contains(why)) << description.toStdString();
        EXPECT_TRUE(description.endsWith(why + u' ' + advice)) << description.toStdString();
        EXPECT_TRUE(label.toolTip().startsWith(why + u' ' + advice))
            << label.toolTip().toStdString();
      } else {
        EXPECT_NE(label.palette().color(QPalette::WindowText), warning);
        EXPECT_FALSE(description.contains(why));
      }
    }
    enter("100", "1000", "4");
    QTest::mouseClick(&control("Command1"), Qt::LeftButton);
    for (const char* name : {"LabelLs", "LabelIer"}) {
      SCOPED_TRACE(name);
      auto& label = control<QLabel>(name);
      EXPECT_NE(label.palette().color(QPalette::WindowText), warning);
      EXPECT_EQ(RedPixels(label), 0);
      EXPECT_FALSE(AccessibleDescription(label).contains(why));
      EXPECT_FALSE(label.toolTip().contains(why));
    }
  }
}

const std::array<const char*, 7> kResultNames{"LabelTteor", "LabelTemp", "LabelI",  "Labeld",
                                              "LabelLk",    "LabelLs",   "LabelIer"};

// What a design no one would build, or one short of its lifetime, marks: the result it is about,
// in the warning colour as a negative Ls is, with why (and what to do) in its tooltip and
// description; no other result. None of them is a box beyond the book's shortfall box.
TEST_F(Form1ActionsTest, ShortfallAndAdvisoriesMarkTheResultTheyAreAbout) {
  const QColor warning = QColor::fromString(kWarningColour);
  struct Case {
    const char* name;
    std::array<const char*, 3> entries;
    std::vector<std::pair<const char*, QString>> marked;  // label, the reason it gives
    std::size_t boxes;
  };
  const auto said = [](MessageId id) { return MessageText(id) + u' ' + MessageAdvice(id); };
  const std::vector<Case> cases{
      {"shortfall",
       {"20", "20000", "4"},
       {{"LabelTteor",
         Utf8("Nawet w 2400 K trwałość obliczona (8744 h) jest krótsza od zakładanej (20000 h).")}},
       1},
      {"finer than drawn", {"1", "100", "12"}, {{"Labeld", said(MessageId::FinerThanDrawn)}}, 0},
      {"longer than a metre",
       {"100", "1000", "250"},
       {{"LabelLk", said(MessageId::LongerThanMetre)}},
       0},
      {"cooled ends over half",
       {"100", "1000", "2"},
       {{"LabelLs", said(MessageId::CooledEndsOverHalf)}},
       0},
      {"an ordinary design", {"100", "1000", "4"}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enter(c.entries[0], c.entries[1], c.entries[2]);
    const auto boxes =
        CloseBoxesDuring([&] { QTest::mouseClick(&control("Command1"), Qt::LeftButton); });
    EXPECT_EQ(boxes.size(), c.boxes);
    for (const char* name : kResultNames) {
      SCOPED_TRACE(name);
      auto& label = control<QLabel>(name);
      const auto found = std::ranges::find_if(
          c.marked, [name](const auto& mark) { return std::string_view(mark.first) == name; });
      if (found == c.marked.end()) {
        EXPECT_NE(label.palette().color(QPalette::WindowText), warning);
        EXPECT_TRUE(label.toolTip().startsWith(Utf8("Prawy przycisk myszy")))
            << label.toolTip().toStdString();
        continue;
      }
      EXPECT_EQ(label.palette().color(QPalette::WindowText), warning);
      EXPECT_GT(RedPixels(label), 0);
      EXPECT_TRUE(label.toolTip().startsWith(found->second)) << label.toolTip().toStdString();
      EXPECT_TRUE(AccessibleDescription(label).contains(found->second))
          << AccessibleDescription(label).toStdString();
    }
  }
}

// The darkest pixel of a label's text: how strongly its figure stands out.
int DarkestLightness(QWidget& label) {
  const QImage image = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
  int darkest = 255;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      darkest = std::min(darkest, image.pixelColor(x, y).lightness());
    }
  }
  return darkest;
}

// The sheet the save action writes, as text; empty where poppler's pdftotext is missing.
QString SavedSheetText(const std::function<void()>& save, const QString& path) {
  QStandardPaths::setTestModeEnabled(true);  // the file dialog's settings go elsewhere
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog != nullptr && dialog->isVisible()) {
      // The name typed into its field: selectFile of a file not yet there takes the folder
      // and keeps the name the dialog offered.
      dialog->setDirectory(QFileInfo(path).absolutePath());
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      ASSERT_NE(name, nullptr);
      name->setText(QFileInfo(path).fileName());
      static_cast<QDialog*>(dialog)->accept();
    }
  });
  answer.start(10);
  EXPECT_TRUE(CloseBoxesDuring(save).empty()) << "the sheet was not saved";
  answer.stop();
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (pdftotext.isEmpty()) {
    return {};
  }
  QProcess process;
  process.start(pdftotext, {path, QStringLiteral("-")});
  EXPECT_TRUE(process.waitForFinished());
  return QString::fromUtf8(process.readAllStandardOutput());
}

// An edit after a design is shown dims its seven results, which keep their figures and say why;
// the actions on the design go on acting on the design shown, its entries and all.
TEST_F(Form1ActionsTest, EditedEntriesDimTheResultsThatStayTheDesignActedOn) {
  const QString stale = Translated(Language::Polish, kStaleResultsText);
  enter("100", "1000", "4");
  QTest::mouseClick(&control("Command1"), Qt::LeftButton);
  const auto shown = Texts(*form);
  std::map<std::string, int> darkest;
  for (const char* name : kResultNames) {
    darkest[name] = DarkestLightness(control(name));
    EXPECT_FALSE(control(name).toolTip().contains(stale));
  }
  control("TU").setFocus();
  press(Qt::Key_End);
  type("TU", ".123456");
  EXPECT_EQ(Texts(*form).at(Utf8("TU")), Utf8("4.123456"));
  for (const char* name : kResultNames) {
    SCOPED_TRACE(name);
    auto& label = control<QLabel>(name);
    EXPECT_EQ(label.text(), shown.at(Utf8(name))) << "the figures stay";
    EXPECT_GT(DarkestLightness(label), darkest[name] + 60) << "the figure is not dimmed";
    EXPECT_TRUE(label.toolTip().startsWith(stale)) << label.toolTip().toStdString();
    EXPECT_TRUE(AccessibleDescription(label).contains(stale));
  }
  // Copied, saved and printed: the design shown, with the entries that gave it.
  QGuiApplication::clipboard()->clear();
  shortcut(FormAction::CopyResults);
  const QString copied = QGuiApplication::clipboard()->text();
  EXPECT_TRUE(copied.contains(Utf8("napięcie żarzenia:\t4\t[V]\n"))) << copied.toStdString();
  EXPECT_FALSE(copied.contains(Utf8("123456")));
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString sheet = SavedSheetText([&] { shortcut(FormAction::SaveSheet); },
                                       folder.filePath(QStringLiteral("k.pdf")));
  if (!sheet.isEmpty()) {
    EXPECT_TRUE(sheet.contains(Utf8("napięcie żarzenia [V]:"))) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(Utf8("U = 4 V"))) << sheet.toStdString();
    EXPECT_FALSE(sheet.contains(Utf8("123456"))) << "the sheet holds the edited entry";
    EXPECT_TRUE(sheet.contains(shown.at(Utf8("Labeld"))));
  }
  // Still dimmed, after all that.
  EXPECT_TRUE(control("LabelTemp").toolTip().startsWith(stale));
}

// The sheet the window saves writes each entry as the single it was read as, in the locale's
// digits: in an Arabic-Indic locale the entries typed in Latin digits give the same sheet as the
// same entries typed in the locale's, whose lines do not mix the two digit systems.
TEST_F(Form1ActionsTest, SavedSheetWritesTheEntriesInTheLocalesDigits) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
    GTEST_SKIP() << "poppler's pdftotext reads the sheet";
  }
  if (QFontDatabase::families(QFontDatabase::Arabic).isEmpty()) {
    GTEST_SKIP() << "no font installed draws Arabic-Indic digits (Debian: fonts-dejavu-core)";
  }
  form = std::make_unique<Form1>(QLocale(QStringLiteral("ar_EG")));
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  std::vector<QString> sheets;
  for (const auto& entries :
       {std::array{"100", "1000", "4.5"},
        std::array{"\u0661\u0660\u0660", "\u0661\u0660\u0660\u0660", "\u0664\u066b\u0665"}}) {
    // Set, not typed: the test's keys are ASCII.
    for (const auto& [field, text] :
         {std::pair{"TIe", entries[0]}, {"TT", entries[1]}, {"TU", entries[2]}}) {
      control<QLineEdit>(field).setText(QString::fromUtf8(text));
    }
    QTest::mouseClick(&control("Command1"), Qt::LeftButton);
    const QString path = folder.filePath(QStringLiteral("k%1.pdf").arg(sheets.size()));
    sheets.push_back(SavedSheetText([&] { action(FormAction::SaveSheet).trigger(); }, path));
    ASSERT_FALSE(sheets.back().isEmpty());
  }
  EXPECT_EQ(sheets[0].toStdString(), sheets[1].toStdString());
  EXPECT_TRUE(sheets[0].contains(QString::fromUtf8("\u0664\u066b\u0665")))
      << sheets[0].toStdString();
  for (const QString& line : sheets[0].split(u'\n')) {
    const bool latin = std::ranges::any_of(line, [](QChar c) { return c >= u'0' && c <= u'9'; });
    const bool arabic =
        std::ranges::any_of(line, [](QChar c) { return c >= u'\u0660' && c <= u'\u0669'; });
    EXPECT_FALSE(latin && arabic) << line.toStdString();
  }
}

// The next design from the fields or under the other model brightens them again; a refusal, which
// leaves the design shown, and the design on a stock wire, made from it, do not.
TEST_F(Form1ActionsTest, DimmedResultsStayUntilADesignIsShownFromTheEntriesOrTheModel) {
  const QString stale = Translated(Language::Polish, kStaleResultsText);
  const auto dimmed = [&] { return control("LabelTemp").toolTip().startsWith(stale); };
  struct Way {
    const char* name;
    std::function<void()> run;
    bool brightens;
  };
  const std::vector<Way> ways{
      {"Oblicz", [&] { QTest::mouseClick(&control("Command1"), Qt::LeftButton); }, true},
      {"Dopasuj", [&] { shortcut(FormAction::MatchEmission); }, true},
      {"model switch", [&] { shortcut(FormAction::AnyTemperature); }, true},
      {"refused Oblicz",
       [&] {
         control<QLineEdit>("TT").clear();
         type("TT", "x");
         QTest::mouseClick(&control("Command1"), Qt::LeftButton);
       },
       false},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    action(FormAction::AnyTemperature).setChecked(false);
    enter("100", "1000", "4");
    QTest::mouseClick(&control("Command1"), Qt::LeftButton);
    ASSERT_FALSE(dimmed());
    type("TIe", "5");
    ASSERT_TRUE(dimmed());
    CloseBoxesDuring(way.run);
    EXPECT_EQ(dimmed(), !way.brightens);
    EXPECT_EQ(control("LabelIer").toolTip().startsWith(stale), !way.brightens);
  }
  // Before any design there is nothing to dim.
  form = std::make_unique<Form1>(QLocale::c());
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  type("TIe", "5");
  EXPECT_FALSE(dimmed());
}

// A figure in the warning colour is dimmed too, and keeps its reason after the dimming's.
TEST_F(Form1ActionsTest, UnusableFiguresDimWithTheirMarkAndReason) {
  enter("100", "1000", "1.5");
  QTest::mouseClick(&control("Command1"), Qt::LeftButton);
  auto& ls = control<QLabel>("LabelLs");
  const QColor marked = ls.palette().color(QPalette::WindowText);
  type("TU", "0");
  const QColor faded = ls.palette().color(QPalette::WindowText);
  EXPECT_GT(faded.red(), faded.green()) << "still red";
  EXPECT_GT(faded.lightness(), marked.lightness());
  const QString tip = ls.toolTip();
  const QString stale = Translated(Language::Polish, kStaleResultsText);
  const QString why = MessageText(MessageId::NegativeEffectiveLength);
  EXPECT_TRUE(tip.startsWith(stale)) << tip.toStdString();
  EXPECT_GT(tip.indexOf(why), tip.indexOf(stale)) << tip.toStdString();
}

// 20 mA of real emission, 2000 h, 2.5 V: Dopasuj writes 42.54709 into the field. While the fields
// hold what it wrote, the window shows what was required and a further Dopasuj matches that
// again; an edit of any field forgets it.
TEST_F(Form1ActionsTest, DopasujRemembersTheRequirementWhileTheFieldsHoldWhatItWrote) {
  const QString required = Utf8("żądana emisja rzeczywista: 20 mA");
  const auto match = [this] {
    EXPECT_TRUE(CloseBoxesDuring([&] { shortcut(FormAction::MatchEmission); }).empty());
  };
  enter("20", "2000", "2.5");
  match();
  const QString written = control<QLineEdit>("TIe").text();
  EXPECT_EQ(written, Utf8("42.54709"));
  EXPECT_NEAR(number("LabelIer"), 20.0, 20.0 * 1e-4);
  EXPECT_EQ(FullTitle(*form), Utf8("Obliczanie Dravelin – ") + required);
  EXPECT_TRUE(control("LabelIer").toolTip().startsWith(required));
  EXPECT_TRUE(AccessibleDescription(control("LabelIer")).endsWith(required));

  // Again, to be sure: nothing changes. Nor does Oblicz, which computes for the same requirement.
  const auto shown = Texts(*form);
  match();
  EXPECT_EQ(Texts(*form), shown);
  QTest::mouseClick(&control("Command1"), Qt::LeftButton);
  EXPECT_EQ(Texts(*form), shown);
  EXPECT_TRUE(control("LabelIer").toolTip().startsWith(required));

  // The other model keeps the requirement and matches it; back on the levels, the same field.
  shortcut(FormAction::AnyTemperature);
  EXPECT_EQ(FullTitle(*form), Utf8("Obliczanie Dravelin – dowolna temperatura – ") + required);
  EXPECT_TRUE(control("LabelIer").toolTip().startsWith(required)) << "the design shown is for it";
  match();
  EXPECT_NEAR(number("LabelIer"), 20.0, 20.0 * 1e-4);
  shortcut(FormAction::AnyTemperature);
  match();
  EXPECT_EQ(Texts(*form), shown);

  // An edit, even back to the same figure, makes the field's figure the one required.
  enter(written.toUtf8().constData(), "2000", "2.5");
  EXPECT_EQ(form->windowTitle(), Utf8("Obliczanie Dravelin"));
  match();
  EXPECT_NEAR(number("LabelIer"), 42.54709, 42.5 * 1e-4);
  EXPECT_EQ(FullTitle(*form), Utf8("Obliczanie Dravelin – żądana emisja rzeczywista: 42.54709 mA"));
  // Oblicz after an edit requires nothing.
  enter("20", "2000", "2.5");
  QTest::mouseClick(&control("Command1"), Qt::LeftButton);
  EXPECT_FALSE(control("LabelIer").toolTip().contains(Utf8("żądana")));
  EXPECT_EQ(form->windowTitle(), Utf8("Obliczanie Dravelin"));
}

}  // namespace
}  // namespace dravelin::test_support
