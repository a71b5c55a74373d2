// SPDX-License-Identifier: GPL-3.0-or-later
// The window in English and in Polish: every text in the language chosen, the choice in the
// context menu applied at once and kept for the next start, the command line's choice for its run
// only, Qt's own texts following, and the numbers following the locale whatever the language.

#include "form1_fixture.h"
#include "modal_boxes.h"
#include "popup_menu.h"

#include "core/catalogue.h"
#include "core/file_output.h"
#include "core/qt_locale.h"
#include "window/form_actions.h"
#include "window/language_choice.h"
#include "window/service_window.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QMenu>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTimer>
#include <QTranslator>

#include <set>

namespace dravelin {
namespace {

using test_support::CloseBoxesDuring;
using test_support::Texts;
using test_support::Utf8;

const QString kPolishLetters = Utf8("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");

bool HasPolishLetter(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return kPolishLetters.contains(c); });
}

// Every text a user reads in the window: captions, buttons, title, tooltips, the actions.
QStringList TextsOf(const Form1& form) {
  QStringList texts{form.windowTitle()};
  for (const QWidget* child : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (const auto* label = qobject_cast<const QLabel*>(child)) {
      texts << label->text();
    } else if (const auto* button = qobject_cast<const QPushButton*>(child)) {
      texts << button->text();
    }
    texts << child->toolTip() << child->accessibleDescription();
  }
  for (const QAction* action : form.actions()) {
    texts << action->text();
  }
  return texts;
}

// The access key of each button: the letter after its "&".
std::vector<QChar> AccessKeys(const Form1& form) {
  std::vector<QChar> keys;
  for (const QPushButton* button : form.findChildren<QPushButton*>()) {
    const QString text = button->text();
    const qsizetype amp = text.indexOf(u'&');
    if (amp >= 0 && amp + 1 < text.size()) {
      keys.push_back(text[amp + 1].toLower());
    }
  }
  return keys;
}

QAction& LanguageAction(const Form1& form, Language language) {
  auto* action =
      form.findChild<QAction*>(QStringLiteral("Language_") + FromUtf8(LanguageCode(language)));
  if (action == nullptr) {
    ADD_FAILURE() << "no choice of " << LanguageCode(language);
    throw std::runtime_error("no language action");
  }
  return *action;
}

class Form1LanguageTest : public test_support::Form1Test {
 protected:
  void SetUp() override {
    SaveLanguage(Language::Polish);  // what an earlier test chose is not this one's start
    Form1Test::SetUp();
  }
  void TearDown() override { SaveLanguage(Language::Polish); }

  void compute(const char* ie, const char* t, const char* u) const {
    for (const auto& [field, text] : {std::pair{"TIe", ie}, {"TT", t}, {"TU", u}}) {
      control<QLineEdit>(field).clear();
      type(field, text);
    }
    QTest::mouseClick(&control("Command1"), Qt::LeftButton);
  }

  // The context menu as the right button on a result opens it; closed again.
  QList<QAction*> contextMenu() const {
    QWidget& target = control("LabelTemp");
    return test::ActionsOfMenuOpenedBy([&] {
      QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                              target.mapToGlobal(QPoint(5, 5)));
      QApplication::sendEvent(&target, &event);
    });
  }
};

// Everything the English window shows is English, before and after a design, under the model of
// any temperature, and in the "Katoda w pracy" window; its buttons' access keys differ.
TEST_F(Form1LanguageTest, EnglishHoldsNoPolishLetter) {
  form->setLanguage(Language::English);
  compute("100", "1000", "4");
  LanguageAction(*form, Language::English).trigger();  // the menu's way, to the same language
  for (QAction* action : form->actions()) {
    if (action->objectName() == QStringLiteral("AnyTemperature")) {
      action->trigger();
    } else if (action->objectName() == QStringLiteral("Operating")) {
      action->trigger();
    }
  }
  QStringList texts = TextsOf(*form);
  EXPECT_TRUE(form->windowTitle().startsWith(Translated(Language::English, kWindowTitle)));
  EXPECT_TRUE(
      form->windowTitle().contains(Translated(Language::English, kAnyTemperatureTitleSuffix)));
  for (const QAction* action : contextMenu()) {
    texts << action->text() << action->toolTip();
  }
  const auto* service = form->findChild<ServiceWindow*>();
  ASSERT_NE(service, nullptr);
  texts << service->windowTitle();
  for (const QLabel* label : service->findChildren<QLabel*>()) {
    texts << label->text();
  }
  const auto* table = service->findChild<QTableWidget*>();
  ASSERT_NE(table, nullptr);
  for (int c = 0; c < table->columnCount(); ++c) {
    texts << table->horizontalHeaderItem(c)->text();
  }
  for (const QString& text : texts) {
    // The choice of language alone is captioned in both, so that it is found from either, in
    // the menu and in the hint that lists the menu.
    EXPECT_FALSE(HasPolishLetter(QString(text).remove(FromUtf8(kLanguageChoiceCaption))))
        << text.toStdString();
  }
  const std::vector<QChar> keys = AccessKeys(*form);
  EXPECT_EQ(keys.size(), 2u);
  EXPECT_EQ(std::set<QChar>(keys.begin(), keys.end()).size(), keys.size());
}

// The menu's choice changes every text at once, is kept, and the next window starts in it;
// choosing Polish again gives back the window exactly as it was.
TEST_F(Form1LanguageTest, MenuChoiceRetranslatesAtOnceAndIsKept) {
  compute("100", "1000", "4");
  const auto polish = Texts(*form);
  const QString polishTitle = form->windowTitle();
  const QString polishTip = control("Command1").toolTip();

  // The choice ends the context menu, each language in its own name, the one in use checked.
  const QList<QAction*> menu = contextMenu();
  ASSERT_FALSE(menu.isEmpty());
  ASSERT_NE(menu.back()->menu(), nullptr);
  EXPECT_EQ(menu.back()->text(), FromUtf8(kLanguageChoiceCaption));
  QStringList names;
  for (const QAction* choice : menu.back()->menu()->actions()) {
    names << choice->text();
    EXPECT_TRUE(choice->isCheckable());
    EXPECT_EQ(choice->isChecked(), choice->text() == QStringLiteral("Polski"));
  }
  EXPECT_EQ(names, (QStringList{QStringLiteral("Polski"), QStringLiteral("English")}));

  LanguageAction(*form, Language::English).trigger();
  EXPECT_EQ(form->language(), Language::English);
  EXPECT_EQ(SavedLanguage(), Language::English);
  EXPECT_TRUE(LanguageAction(*form, Language::English).isChecked());
  EXPECT_FALSE(LanguageAction(*form, Language::Polish).isChecked());
  EXPECT_EQ(control<QPushButton>("Command1").text(), Translated(Language::English, "&Oblicz"));
  EXPECT_EQ(control<QLabel>("Label1").text(),
            Translated(Language::English, CaptionOf(EntryField::Ie)));
  EXPECT_EQ(form->windowTitle(), Translated(Language::English, kWindowTitle));
  EXPECT_EQ(control("Command1").toolTip(),
            QString::fromStdString(ContextMenuHint(Language::English)));
  EXPECT_EQ(Texts(*form).at(QStringLiteral("LabelTemp")), polish.at(QStringLiteral("LabelTemp")))
      << "the results stay";
  const auto boxes =
      CloseBoxesDuring([&] { QTest::mouseClick(&control("Command2"), Qt::LeftButton); });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, MessageText(MessageId::Help, Language::English));

  {
    Form1 next(QLocale::c());
    EXPECT_EQ(next.language(), Language::English);
    EXPECT_EQ(next.windowTitle(), Translated(Language::English, kWindowTitle));
  }

  LanguageAction(*form, Language::Polish).trigger();
  EXPECT_EQ(SavedLanguage(), Language::Polish);
  EXPECT_EQ(Texts(*form), polish);
  EXPECT_EQ(form->windowTitle(), polishTitle);
  EXPECT_EQ(control("Command1").toolTip(), polishTip);
}

// The command line's language wins over the kept one for its run, and is not kept.
TEST_F(Form1LanguageTest, CommandLineLanguageWinsAndIsNotKept) {
  for (const Language kept : {Language::Polish, Language::English}) {
    for (const Language asked : {Language::Polish, Language::English}) {
      SaveLanguage(kept);
      Form1 window(QLocale::c(), asked);
      EXPECT_EQ(window.language(), asked);
      EXPECT_EQ(window.windowTitle(), Translated(asked, kWindowTitle));
      EXPECT_EQ(SavedLanguage(), kept);
    }
  }
}

// The language chooses the words, the locale the numbers: Polish symbols under English texts.
TEST_F(Form1LanguageTest, NumbersFollowTheLocaleNotTheLanguage) {
  form = std::make_unique<Form1>(QLocale(QLocale::Polish, QLocale::Poland), Language::English);
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  const auto boxes = CloseBoxesDuring([&] { compute("100", "1000", "0,5"); });
  for (const auto& box : boxes) {
    EXPECT_NE(box.text, MessageText(MessageId::NotANumber, Language::English));
    EXPECT_NE(box.text, MessageText(MessageId::InvalidValues, Language::English));
  }
  const QString diameter = control<QLabel>("Labeld").text();
  EXPECT_TRUE(diameter.contains(u',')) << diameter.toStdString();
  EXPECT_FALSE(diameter.contains(u'.')) << diameter.toStdString();
}

// Qt's own texts follow: a field's edit menu in Polish with Qt's Polish catalogue, in Qt's
// English without it.
TEST_F(Form1LanguageTest, QtsOwnTextsFollowTheLanguage) {
  QTranslator catalogue;
  if (!catalogue.load(QStringLiteral("qtbase_pl"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    GTEST_SKIP() << "Qt's Polish catalogue is not installed (qt6-translations-l10n)";
  }
  const QString polishUndo = catalogue.translate("QLineEdit", "&Undo");
  ASSERT_FALSE(polishUndo.isEmpty());
  const auto undo = [this] {
    const std::unique_ptr<QMenu> menu(control<QLineEdit>("TIe").createStandardContextMenu());
    return menu->actions().value(0)->text().section(u'\t', 0, 0);
  };
  EXPECT_EQ(undo(), polishUndo);
  form->setLanguage(Language::English);
  EXPECT_EQ(undo(), QStringLiteral("&Undo"));
  form->setLanguage(Language::Polish);
  EXPECT_EQ(undo(), polishUndo);
}

// A sheet that cannot be saved says so in one language, the system's reason included: the place
// cannot take a file even for root.
TEST_F(Form1LanguageTest, SaveFailureReadsInOneLanguage) {
  compute("100", "1000", "4");
  QStandardPaths::setTestModeEnabled(true);  // the file dialog's settings go elsewhere
  const QString target = QStringLiteral("/sys/fs/dravelin-karta.pdf");
  for (const Language language : {Language::English, Language::Polish}) {
    form->setLanguage(language);
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (dialog != nullptr && dialog->isVisible()) {
        EXPECT_EQ(dialog->windowTitle(),
                  Translated(language, ActionRow(FormAction::SaveSheet).caption));
        dialog->selectFile(target);
        static_cast<QDialog*>(dialog)->accept();
      }
    });
    answer.start(10);
    const auto boxes = CloseBoxesDuring([&] {
      form->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
      press(Qt::Key_S, Qt::ControlModifier);
    });
    answer.stop();
    ASSERT_EQ(boxes.size(), 1u);
    // The reason as the system words it in that language for the same place.
    const auto reason = WriteWholeFile(target.toStdString(), "sheet", language);
    ASSERT_TRUE(reason.has_value());
    EXPECT_EQ(boxes[0].title, MessageTitle(MessageId::SheetNotSaved, language));
    EXPECT_EQ(boxes[0].text,
              MessageText(MessageId::SheetNotSaved, language).arg(QString::fromStdString(*reason)));
    if (language == Language::English) {
      EXPECT_FALSE(HasPolishLetter(boxes[0].text)) << boxes[0].text.toStdString();
    }
  }
}

}  // namespace
}  // namespace dravelin
