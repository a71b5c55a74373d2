// SPDX-License-Identifier: GPL-3.0-or-later
// Form1 as it opens: its 31 controls against the layout drawn up for the window, the fit of the
// captions in the bundled font, the diagram and the icon, and what screen readers are told.

#include "core/language.h"
#include "form1_fixture.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QFontInfo>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QSet>

#include <array>
#include <cstdlib>
#include <map>
#include <string>

namespace dravelin::test_support {
namespace {

// Checks a freshly opened window against a hand-written table of controls, then against what the
// user sees and hears. Each table row gives a control's name, sort, box in twips and starting
// caption. The layout test walks all the rows, converting boxes to pixels and choosing the
// property checks by sort, while the caption test measures the plain label rows alone. The diagram
// and accessibility tests look their controls up by name instead. The fixture builds a new form
// for each test, so the values typed in the last one reach no other test.
enum class Kind { Label, ResultLabel, TextField, Button, PictureBox };

// The name is the lookup key passed to control(), so it must equal the widget's object name
// exactly. The caption is UTF-8 and has to go through Utf8() before it is compared.
struct ExpectedControl {
  const char* name;
  Kind kind;
  int left, top, width, height;  // twips
  const char* caption;           // empty where the control starts empty or shows a picture
};

// The window's layout, written out here on its own so that the table in window/controls.h is
// checked against it rather than against itself.
constexpr std::array<ExpectedControl, 31> kExpected{{
    {"Label1", Kind::Label, 240, 120, 1215, 375, "zakładany prąd emisji [mA]:"},
    {"TIe", Kind::TextField, 240, 600, 1095, 285, ""},
    {"Label2", Kind::Label, 1800, 120, 975, 375, "zakładana trwałość [h]:"},
    {"TT", Kind::TextField, 1800, 600, 855, 285, ""},
    {"Label3", Kind::Label, 3120, 240, 1695, 255, "napięcie żarzenia [V]:"},
    {"TU", Kind::TextField, 3120, 600, 855, 285, ""},
    {"Label4", Kind::Label, 240, 1200, 1455, 255, "trwałość obliczona:"},
    {"LabelTteor", Kind::ResultLabel, 1680, 1200, 1095, 255, ""},
    {"Label9", Kind::Label, 2880, 1200, 255, 255, "[h]"},
    {"Label5", Kind::Label, 240, 1560, 1335, 255, "temperatura pracy:"},
    {"LabelTemp", Kind::ResultLabel, 1680, 1560, 1095, 255, ""},
    {"Label10", Kind::Label, 2880, 1560, 255, 255, "[K]"},
    {"Label7", Kind::Label, 240, 1920, 1215, 255, "średnica katody:"},
    {"Labeld", Kind::ResultLabel, 1680, 1920, 1095, 255, ""},
    {"Label11", Kind::Label, 2880, 1920, 615, 255, "[mm]"},
    {"Label6", Kind::Label, 240, 2280, 1095, 255, "prąd żarzenia:"},
    {"LabelI", Kind::ResultLabel, 1680, 2280, 1095, 255, ""},
    {"Label12", Kind::Label, 2880, 2280, 375, 255, "[A]"},
    {"Label8", Kind::Label, 240, 2760, 1215, 495, "geometryczna długość katody:"},
    {"LabelLk", Kind::ResultLabel, 1680, 2880, 1095, 375, ""},
    {"Label13", Kind::Label, 2880, 2880, 495, 255, "[cm]"},
    {"Label14", Kind::Label, 240, 3360, 1215, 495, "skuteczna długość katody:"},
    {"LabelLs", Kind::ResultLabel, 1680, 3480, 1215, 375, ""},
    {"Label15", Kind::Label, 2880, 3480, 375, 255, "[cm]"},
    {"Label16", Kind::Label, 240, 3960, 1335, 495, "prąd emisji obliczony:"},
    {"LabelIer", Kind::ResultLabel, 1680, 4080, 1095, 255, ""},
    {"Label17", Kind::Label, 2880, 4080, 375, 255, "[mA]"},
    {"Picture1", Kind::PictureBox, 3360, 1080, 3615, 3015, ""},
    {"Command1", Kind::Button, 240, 4680, 1455, 495, "&Oblicz"},
    {"Command2", Kind::Button, 1920, 4680, 1455, 495, "&Pomoc"},
    {"Label18", Kind::Label, 5280, 4680, 1575, 375, "Tarvolin 1.04.2006"},
}};

// At 96 dots per inch a pixel is 15 twips. Every measure in the table is a multiple of 15, so the
// integer division loses nothing: TIe at 240, 600 sized 1095 by 285 becomes 16, 40 sized 73 by 19.
// A new row that is not a multiple would be truncated silently.
QRect Pixels(const ExpectedControl& c) {
  return {c.left / 15, c.top / 15, c.width / 15, c.height / 15};
}

// Returns a marker text when Qt offers no accessibility interface, so the caller's comparison
// fails with a readable value instead of dereferencing null. Qt keeps ownership of the interface,
// so it is not deleted here.
QString Accessible(QWidget& widget, QAccessible::Text text) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
  return accessible == nullptr ? QStringLiteral("<not accessible>") : accessible->text(text);
}

TEST_F(Form1Test, OpensAsTheTitledFixedWindowAtItsPlace) {
  EXPECT_EQ(form->windowTitle(), Utf8("Obliczanie Dravelin"));
  EXPECT_EQ(form->size(), QSize(472, 355));
  // Equal minimum and maximum sizes leave the window manager no range to resize within.
  EXPECT_EQ(form->minimumSize(), form->maximumSize()) << "the user must not resize it";
  EXPECT_EQ(form->pos(), QPoint(132, 104));
  EXPECT_TRUE(form->isWindow());

  // The icon comes from the .ico resource through Qt's ico reader: both images must load.
  const QList<QSize> iconSizes = form->windowIcon().availableSizes();
  EXPECT_TRUE(iconSizes.contains(QSize(32, 32)) && iconSizes.contains(QSize(16, 16)))
      << "icon sizes read: " << iconSizes.size();
}

// Works in both directions: the loop proves that each table row exists in the window, and the sets
// compared after it prove that the window has nothing more.
TEST_F(Form1Test, HoldsExactlyTheLaidOutControls) {
  QSet<QString> names;
  for (const ExpectedControl& expected : kExpected) {
    SCOPED_TRACE(expected.name);
    names.insert(Utf8(expected.name));
    QWidget& widget = control(expected.name);
    EXPECT_EQ(widget.geometry(), Pixels(expected));
    EXPECT_TRUE(widget.isVisible());
    EXPECT_TRUE(widget.isEnabled());

    // StrongFocus accepts both Tab and a click. Labels and the picture must refuse focus, or they
    // would become stops in the keyboard order.
    const bool takesFocus = expected.kind == Kind::TextField || expected.kind == Kind::Button;
    EXPECT_EQ(widget.focusPolicy(), takesFocus ? Qt::StrongFocus : Qt::NoFocus);

    // Null for text fields and buttons, which is why only the label and picture cases assert it. A
    // failed ASSERT leaves the whole test, so the lines after it never use a null pointer.
    auto* label = qobject_cast<QLabel*>(&widget);
    switch (expected.kind) {
      case Kind::Label:
      case Kind::ResultLabel:
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), Utf8(expected.caption));
        EXPECT_TRUE(label->wordWrap());
        EXPECT_EQ(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
        // With plain text, characters such as "<" in a caption or result are shown as they are and
        // not read as markup.
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        break;
      case Kind::TextField: {
        auto* field = qobject_cast<QLineEdit*>(&widget);
        ASSERT_NE(field, nullptr);
        EXPECT_TRUE(field->text().isEmpty());
        EXPECT_FALSE(field->isReadOnly());
        break;
      }
      case Kind::Button: {
        auto* button = qobject_cast<QPushButton*>(&widget);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), Utf8(expected.caption));
        // With both flags off, Enter pressed in a field does not click a button through Qt's
        // default button handling.
        EXPECT_FALSE(button->isDefault());
        EXPECT_FALSE(button->autoDefault());
        break;
      }
      // The picture box is a QLabel too, but one holding a pixmap and no text. A null pixmap means
      // that no image was set or that it did not load.
      case Kind::PictureBox:
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->text().isEmpty());
        EXPECT_FALSE(label->pixmap().isNull());
        break;
    }
  }

  QSet<QString> present;
  for (QWidget* child : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    present.insert(child->objectName());
  }
  EXPECT_EQ(present, names) << "the window holds controls beyond the layout, or lacks some";
  // The set merges children that share a name, so the comparison above would miss a duplicate.
  // Counting the widgets themselves catches it.
  EXPECT_EQ(form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), names.size());
}

// Measured with the font the labels really resolve to: a caption that needs more height than
// its box, or a word wider than it, would be cut off on screen.
TEST_F(Form1Test, EveryCaptionFitsItsBoxAndOnlyTheLongOnesWrap) {
  // These captions must take more than one line in their boxes; every other plain label must stay
  // on one. Result labels are skipped because they open empty.
  const QSet<QString> twoLineCaptions{Utf8("Label1"), Utf8("Label2"), Utf8("Label8"),
                                      Utf8("Label14"), Utf8("Label16")};
  for (const ExpectedControl& expected : kExpected) {
    if (expected.kind != Kind::Label) {
      continue;
    }
    SCOPED_TRACE(expected.name);
    const auto& label = control<QLabel>(expected.name);
    // QFontInfo describes the font actually used, while QFont holds only the request. A fallback
    // font would have other widths and make the measurements below meaningless. The size check
    // also needs a font sized in pixels, since pixelSize() is -1 for one sized in points.
    const QFontInfo resolved(label.font());
    EXPECT_EQ(resolved.family(), Utf8("Liberation Sans")) << "the bundled font did not load";
    EXPECT_EQ(resolved.pixelSize(), label.font().pixelSize());

    const QFontMetrics metrics(label.font());
    // The rectangle has the label's real width but ample height, so the text wraps as it does on
    // screen and the result shows the height it needs. Wrapping does not split a word, so an
    // overlong one makes the result wider than the label.
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, label.width(), 1000), Qt::TextWordWrap, label.text());
    EXPECT_LE(needed.height(), label.height());
    EXPECT_LE(needed.width(), label.width());

    // The same text and flags at a width no caption reaches, which gives the height of a single
    // line to compare with.
    const int oneLine =
        metrics.boundingRect(QRect(0, 0, 10000, 1000), Qt::TextWordWrap, label.text()).height();
    if (twoLineCaptions.contains(label.objectName())) {
      EXPECT_GT(needed.height(), oneLine) << "a long caption must wrap onto a second line";
    } else {
      EXPECT_EQ(needed.height(), oneLine) << "a short caption must stay on one line";
    }
  }
}

// Where the last line of a caption's text has its baseline, in the window, as the label lays
// the text out in its contents.
int LastBaseline(const QLabel& label) {
  const QFontMetrics metrics(label.font());
  const QRect room = label.contentsRect();
  const int height =
      metrics.boundingRect(QRect(0, 0, room.width(), 1000), Qt::TextWordWrap, label.text())
          .height();
  const int oneLine =
      metrics.boundingRect(QRect(0, 0, room.width(), 1000), Qt::TextWordWrap, QStringLiteral("X"))
          .height();
  return label.y() + room.top() + height - oneLine + metrics.ascent();
}

// The boxes are drawn for the Polish captions. In English every caption fits its box too, and
// its last line stands where the Polish caption's does: "geometric length:", one line in a box
// of two, level with its value as "długość katody:" is, not a line above it.
TEST_F(Form1Test, EnglishCaptionsFitAndStandWhereThePolishOnesDo) {
  std::map<std::string, int> polishBaseline;
  for (const Language language : {Language::Polish, Language::English}) {
    form->setLanguage(language);
    for (const ExpectedControl& expected : kExpected) {
      if (expected.kind != Kind::Label) {
        continue;
      }
      SCOPED_TRACE(std::string(LanguageCode(language)) + " " + expected.name);
      const auto& label = control<QLabel>(expected.name);
      const QRect room = label.contentsRect();
      const QRect needed =
          QFontMetrics(label.font())
              .boundingRect(QRect(0, 0, room.width(), 1000), Qt::TextWordWrap, label.text());
      EXPECT_LE(needed.width(), room.width()) << label.text().toStdString();
      EXPECT_LE(needed.height(), room.height()) << label.text().toStdString();
      EXPECT_GE(label.font().pixelSize(), 8) << "too small to read";
      if (language == Language::Polish) {
        polishBaseline[expected.name] = LastBaseline(label);
        EXPECT_EQ(room, label.rect()) << "the Polish captions stand as drawn";
      } else {
        EXPECT_EQ(LastBaseline(label), polishBaseline[expected.name]) << label.text().toStdString();
      }
    }
  }
  // The three captions beside a value set lower than their box: each value's baseline lies
  // within the caption's last line, in English as in Polish.
  for (const auto& [caption, value] :
       {std::pair{"Label8", "LabelLk"}, std::pair{"Label14", "LabelLs"},
        std::pair{"Label16", "LabelIer"}}) {
    SCOPED_TRACE(caption);
    const auto& label = control<QLabel>(caption);
    const auto& figure = control<QLabel>(value);
    const int valueBaseline = figure.y() + QFontMetrics(figure.font()).ascent();
    EXPECT_LE(std::abs(LastBaseline(label) - valueBaseline),
              QFontMetrics(label.font()).height() / 2)
        << label.text().toStdString();
  }
  form->setLanguage(Language::Polish);
}

// The diagram stands pixel for pixel from the box's top-left corner; the bitmap's last two rows
// fall below the box and are cut off.
TEST_F(Form1Test, PictureShowsTheDiagramUnscaledFromItsTopLeft) {
  // QImage equality also depends on the format, so both images are converted to RGB32 before they
  // are compared.
  const QImage diagram =
      QImage(QStringLiteral(":/dravelin/diagram.bmp")).convertToFormat(QImage::Format_RGB32);
  // A resource that fails to load gives a null image of size 0 by 0 and stops the test here.
  ASSERT_EQ(diagram.size(), QSize(240, 203));
  auto& picture = control<QLabel>("Picture1");
  EXPECT_FALSE(picture.hasScaledContents());
  const QImage shown = picture.grab().toImage().convertToFormat(QImage::Format_RGB32);
  // The box is 3615 by 3015 twips, thus 241 by 201 pixels. A grab is measured in device pixels, so
  // this holds only at a display scale of 1.
  ASSERT_EQ(shown.size(), QSize(241, 201));
  // The common area is 240 by 201: the box is one column wider than the bitmap, and the bitmap two
  // rows taller than the box. Both copies leave out what the other lacks.
  EXPECT_EQ(shown.copy(0, 0, 240, 201), diagram.copy(0, 0, 240, 201));
}

TEST_F(Form1Test, ScreenReadersHearCaptionsValuesAndButtons) {
  const std::array<std::pair<const char*, const char*>, 3> fieldCaptions{{
      {"TIe", "zakładany prąd emisji [mA]:"},
      {"TT", "zakładana trwałość [h]:"},
      {"TU", "napięcie żarzenia [V]:"},
  }};
  for (const auto& [field, caption] : fieldCaptions) {
    EXPECT_EQ(Accessible(control(field), QAccessible::Name), Utf8(caption)) << field;
  }
  EXPECT_EQ(Accessible(control("Command1"), QAccessible::Name), Utf8("Oblicz"));
  EXPECT_EQ(Accessible(control("Command2"), QAccessible::Name), Utf8("Pomoc"));
  // The diagram is named and described, not left to be read as an unnamed image.
  EXPECT_EQ(Accessible(control("Picture1"), QAccessible::Name), Utf8("Schemat katody"));
  EXPECT_TRUE(Accessible(control("Picture1"), QAccessible::Description).contains(Utf8("Tmin")));

  type("TIe", "100");
  type("TT", "1000");
  type("TU", "4");
  QTest::mouseClick(&control("Command1"), Qt::LeftButton);

  const std::array<std::pair<const char*, const char*>, 7> resultRows{{
      {"LabelTteor", "trwałość obliczona: [h]"},
      {"LabelTemp", "temperatura pracy: [K]"},
      {"Labeld", "średnica katody: [mm]"},
      {"LabelI", "prąd żarzenia: [A]"},
      {"LabelLk", "geometryczna długość katody: [cm]"},
      {"LabelLs", "skuteczna długość katody: [cm]"},
      {"LabelIer", "prąd emisji obliczony: [mA]"},
  }};
  for (const auto& [name, description] : resultRows) {
    SCOPED_TRACE(name);
    auto& label = control<QLabel>(name);
    EXPECT_FALSE(label.text().isEmpty());
    EXPECT_EQ(Accessible(label, QAccessible::Name), label.text());
    EXPECT_EQ(Accessible(label, QAccessible::Description), Utf8(description));
  }
}

}  // namespace
}  // namespace dravelin::test_support
