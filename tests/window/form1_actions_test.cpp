// SPDX-License-Identifier: GPL-3.0-or-later
// Form1 at work: the keyboard, the two buttons and the boxes they show, driven as a user would
// with keys and clicks.

#include "core/qt_locale.h"
#include "form1_fixture.h"
#include "modal_boxes.h"

#include <QFontMetrics>

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace dravelin::test_support {
namespace {

const std::array<const char*, 7> kResultNames{"LabelTteor", "LabelTemp", "LabelI",  "Labeld",
                                              "LabelLk",    "LabelLs",   "LabelIer"};

// The box every message of the window uses: no icon, one OK button, modal over the window.
void ExpectPlainBox(const SeenBox& box, const QWidget* form) {
  EXPECT_EQ(box.icon, QMessageBox::NoIcon);
  EXPECT_EQ(box.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
  EXPECT_EQ(box.parent, form);
  EXPECT_TRUE(box.modal);
}

TEST_F(Form1Test, TabCyclesThroughFieldsAndButtonsBothWays) {
  EXPECT_EQ(QApplication::focusWidget(), &control("TIe")) << "typing must go into TIe at start";

  const std::array<const char*, 6> forward{"TIe", "TT", "TU", "Command1", "Command2", "TIe"};
  for (std::size_t i = 1; i < forward.size(); ++i) {
    press(Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), Utf8(forward[i]))
        << "Tab from " << forward[i - 1];
  }
  for (std::size_t i = forward.size() - 1; i > 0; --i) {
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), Utf8(forward[i - 1]))
        << "Shift+Tab from " << forward[i];
  }
}

TEST_F(Form1Test, AccessKeysPressTheButtons) {
  struct Case {
    Qt::Key key;
    const char* button;
    MessageId shown;
  };
  // The fields are empty, as at start: "Oblicz" refuses them, "Pomoc" does not read them.
  for (const Case& c : {Case{Qt::Key_O, "Command1", MessageId::NotANumber},
                        Case{Qt::Key_P, "Command2", MessageId::Help}}) {
    SCOPED_TRACE(c.button);
    auto& button = control<QPushButton>(c.button);
    // A window manager gives the focus back once a box closes; the offscreen platform does not.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    const auto boxes = CloseBoxesDuring([&] {
      press(c.key, Qt::AltModifier);
      // An access key presses the button down and clicks it a moment later.
      EXPECT_TRUE(QTest::qWaitFor([&] { return !button.isDown(); }));
    });
    ASSERT_EQ(boxes.size(), 1u) << "each press runs its action once";
    EXPECT_EQ(boxes[0].title, MessageTitle(c.shown));
    EXPECT_EQ(boxes[0].text, MessageText(c.shown));
    ExpectPlainBox(boxes[0], form.get());
  }
  EXPECT_EQ(MessageText(MessageId::NotANumber), Utf8("Wprowadź wartość liczbową!"));
}

TEST_F(Form1Test, EnterAndEscapeDoNothing) {
  type("TIe", "100");
  type("TT", "1000");
  type("TU", "4");  // enough for a calculation, were Enter to press "Oblicz"
  const auto before = Texts(*form);
  for (const char* focus : {"TIe", "TT", "TU", "Command1", "Command2"}) {
    SCOPED_TRACE(focus);
    control(focus).setFocus();
    const auto boxes = CloseBoxesDuring([&] {
      press(Qt::Key_Return);
      press(Qt::Key_Enter, Qt::KeypadModifier);
      press(Qt::Key_Escape);
    });
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(control<QPushButton>("Command1").isDown()) << "a key started a click";
    EXPECT_FALSE(control<QPushButton>("Command2").isDown()) << "a key started a click";
    EXPECT_TRUE(form->isVisible()) << "Esc must not close the window";
    EXPECT_EQ(Texts(*form), before);
  }
}

TEST_F(Form1Test, TypingShowsNothingUntilOblicz) {
  const auto boxes = CloseBoxesDuring([&] {
    type("TIe", "abc");
    type("TT", "-5");
  });
  EXPECT_TRUE(boxes.empty());
  for (const char* name : kResultNames) {
    EXPECT_TRUE(control<QLabel>(name).text().isEmpty()) << name;
  }
}

// 100 mA, 1000 h, 4 V: the hottest two levels fall short, 2500 K lasts 3387 h.
TEST_F(Form1Test, ObliczWritesTheSevenResultsAndKeepsThemAfterABadEntry) {
  type("TIe", "100");
  type("TT", "1000");
  type("TU", "4");
  auto boxes = CloseBoxesDuring([&] { QTest::mouseClick(&control("Command1"), Qt::LeftButton); });
  EXPECT_TRUE(boxes.empty());

  const std::map<QString, QString> expected{
      {Utf8("LabelTteor"), Utf8("3387")},   {Utf8("LabelTemp"), Utf8("2500")},
      {Utf8("LabelI"), Utf8("6.410256")},   {Utf8("Labeld"), Utf8("0.2604388")},
      {Utf8("LabelLk"), Utf8("5.090924")},  {Utf8("LabelLs"), Utf8("2.890639")},
      {Utf8("LabelIer"), Utf8("70.47991")},
  };
  for (const auto& [name, text] : expected) {
    EXPECT_EQ(control<QLabel>(name.toUtf8().constData()).text(), text) << name.toStdString();
  }
  EXPECT_EQ(control<QLineEdit>("TT").text(), Utf8("1000")) << "the action never edits a field";

  const auto withResults = Texts(*form);
  type("TT", "x");
  boxes = CloseBoxesDuring([&] { QTest::mouseClick(&control("Command1"), Qt::LeftButton); });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, MessageText(MessageId::NotANumber));
  auto afterRefusal = Texts(*form);
  afterRefusal[Utf8("TT")] = withResults.at(Utf8("TT"));
  EXPECT_EQ(afterRefusal, withResults) << "a refused entry leaves the results on screen";
}

// 20 mA, 20000 h, 4 V: even 2400 K falls short. The warning comes first, and the results
// appear only once it is closed.
TEST_F(Form1Test, ShortfallWarningComesBeforeTheResults) {
  type("TIe", "20");
  type("TT", "20000");
  type("TU", "4");
  QString lifetimeWhileWarning = Utf8("<box never opened>");
  const auto boxes =
      CloseBoxesDuring([&] { QTest::mouseClick(&control("Command1"), Qt::LeftButton); },
                       [&] { lifetimeWhileWarning = control<QLabel>("LabelTteor").text(); });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, Utf8("ASZYBKA!"));
  EXPECT_EQ(boxes[0].text, MessageText(MessageId::Shortfall));
  ExpectPlainBox(boxes[0], form.get());
  EXPECT_TRUE(lifetimeWhileWarning.isEmpty());
  EXPECT_EQ(control<QLabel>("LabelTteor").text(), Utf8("8744"));
  EXPECT_EQ(control<QLabel>("LabelTemp").text(), Utf8("2400"));
}

TEST_F(Form1Test, HelpShowsItsWholeTextAndChangesNothing) {
  type("TIe", "100");
  type("TT", "1000");
  type("TU", "4");
  QTest::mouseClick(&control("Command1"), Qt::LeftButton);
  type("TU", "V");  // letters in a field: help must not warn about them
  const auto before = Texts(*form);

  for (int click = 1; click <= 2; ++click) {
    SCOPED_TRACE(click);
    const auto boxes =
        CloseBoxesDuring([&] { QTest::mouseClick(&control("Command2"), Qt::LeftButton); });
    ASSERT_EQ(boxes.size(), 1u);
    const SeenBox& help = boxes[0];
    EXPECT_EQ(help.title, Utf8("Pomoc"));
    EXPECT_EQ(help.text, MessageText(MessageId::Help));
    ExpectPlainBox(help, form.get());
    EXPECT_TRUE(help.textWraps);
    EXPECT_TRUE(help.textWhollyShown) << "the help text is cut off";
    EXPECT_EQ(help.accessibleText, help.text) << "screen readers must hear the whole text";
    EXPECT_TRUE(help.accessibleName.contains(help.title)) << help.accessibleName.toStdString();
    EXPECT_EQ(Texts(*form), before);
  }
}

TEST_F(Form1Test, ClosingAsksNothing) {
  type("TIe", "100");
  type("TT", "1000");
  type("TU", "4");
  QTest::mouseClick(&control("Command1"), Qt::LeftButton);
  bool closed = false;
  const auto boxes = CloseBoxesDuring([&] { closed = form->close(); });
  EXPECT_TRUE(boxes.empty());
  EXPECT_TRUE(closed);
}

// Every result is shown whole, on the one line of its label, in each locale the tests cover. A
// tiny design writes figures with exponents ("−3,501006×10^−07" in sv_SE, Persian digits in
// fa_IR) that are wider than a label in the window's font: they are set smaller rather than cut
// or wrapped. An ordinary design keeps the window's font in every label.
TEST(Form1Results, EveryResultIsShownWholeOnItsLine) {
  struct Design {
    const char* entries[3];
    bool ordinary;
  };
  const Design kDesigns[] = {{{"1e-6", "1", "1"}, false}, {{"100", "1000", "4"}, true}};
  for (const char* locale : {"C", "en_US", "pl_PL", "de_DE", "fr_FR", "sv_SE", "ar_EG", "fa_IR"}) {
    for (const Design& design : kDesigns) {
      SCOPED_TRACE(std::string(locale) + " " + design.entries[0]);
      Form1 form{QLocale(Utf8(locale))};
      form.show();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
      const std::array<const char*, 3> fields{"TIe", "TT", "TU"};
      for (std::size_t i = 0; i < fields.size(); ++i) {
        QTest::keyClicks(form.findChild<QLineEdit*>(Utf8(fields[i])), Utf8(design.entries[i]));
      }
      CloseBoxesDuring([&] {
        QTest::mouseClick(form.findChild<QPushButton*>(Utf8("Command1")), Qt::LeftButton);
      });
      bool anySmaller = false;
      for (const char* name : kResultNames) {
        SCOPED_TRACE(name);
        const auto* label = form.findChild<QLabel*>(Utf8(name));
        ASSERT_NE(label, nullptr);
        ASSERT_FALSE(label->text().isEmpty());
        const QFontMetrics metrics(label->font());
        const QRect room = label->contentsRect();
        constexpr int kFlags = Qt::AlignLeft | Qt::AlignTop;
        const QRect needed = metrics.boundingRect(room, kFlags | Qt::TextWordWrap, label->text());
        const QRect oneLine = metrics.boundingRect(QRect(0, 0, 10000, 1000), kFlags, label->text());
        EXPECT_LE(needed.width(), room.width()) << label->text().toStdString();
        EXPECT_EQ(needed.height(), oneLine.height()) << "wrapped: " << label->text().toStdString();
        EXPECT_LE(label->heightForWidth(room.width()), room.height());
        if (design.ordinary) {
          EXPECT_EQ(label->font(), form.font()) << "an ordinary result keeps the window's font";
        }
        anySmaller = anySmaller || label->font().pixelSize() < form.font().pixelSize();
      }
      if (std::string_view(locale) == "sv_SE" || std::string_view(locale) == "fa_IR") {
        EXPECT_EQ(anySmaller, !design.ordinary) << "×10^ results are wider than their labels";
      }
    }
  }
}

// Where the comma is the decimal separator, "1.000" is a thousand to whoever typed it: the
// window refuses it with the book's box, which says why, rather than design for 1 mA, and still
// takes a dot before fewer digits as the decimal point.
TEST(Form1Entries, ThousandsDotIsNoNumberWhereTheCommaIsTheDecimalSeparator) {
  struct Typed {
    std::array<const char*, 3> entries;
    bool refused;
  };
  const Typed kTyped[] = {{{"1.000", "20", "4"}, true},
                          {{"100", "20.000", "4"}, true},
                          {{"100", "1000", "2.500"}, true},
                          {{"100", "1000", "2.5"}, false}};
  for (const char* locale : {"de_DE", "pl_PL"}) {
    for (const Typed& typed : kTyped) {
      SCOPED_TRACE(std::string(locale) + " " + typed.entries[0] + " " + typed.entries[1] + " " +
                   typed.entries[2]);
      Form1 form{QLocale(Utf8(locale))};
      form.show();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
      const std::array<const char*, 3> fields{"TIe", "TT", "TU"};
      for (std::size_t i = 0; i < fields.size(); ++i) {
        QTest::keyClicks(form.findChild<QLineEdit*>(Utf8(fields[i])), Utf8(typed.entries[i]));
      }
      const auto boxes = CloseBoxesDuring([&] {
        QTest::mouseClick(form.findChild<QPushButton*>(Utf8("Command1")), Qt::LeftButton);
      });
      const QString ier = form.findChild<QLabel*>(Utf8("LabelIer"))->text();
      if (typed.refused) {
        ASSERT_EQ(boxes.size(), 1u);
        // The book's words, then why: the reason dravelin-calc gives.
        EXPECT_EQ(boxes[0].title, MessageTitle(MessageId::NotANumber));
        EXPECT_EQ(boxes[0].text, MessageText(MessageId::NotANumber) + u'\n' +
                                     MessageText(MessageId::ThousandsSeparator));
        EXPECT_TRUE(ier.isEmpty()) << ier.toStdString();
      } else {
        EXPECT_TRUE(boxes.empty());
        EXPECT_FALSE(ier.isEmpty());
      }
    }
  }
}

}  // namespace
}  // namespace dravelin::test_support
