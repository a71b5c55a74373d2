// SPDX-License-Identifier: GPL-3.0-or-later
// "Drut o średnicy…" and "Katoda w pracy…" in Form1, driven with keys and clicks in the Polish
// locale: the design on a stock wire in the labels and the title, and the window of the filament
// in service that follows the design shown.

#include "calculation/operating.h"
#include "core/design_sheet.h"
#include "core/number_text.h"
#include "core/qt_locale.h"
#include "core/service.h"
#include "form1_fixture.h"
#include "modal_boxes.h"
#include "window/form_actions.h"
#include "window/form_texts.h"
#include "window/service_window.h"
#include "window/sheet_output.h"

#include <QAction>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>

#include <cmath>
#include <deque>

namespace dravelin::test_support {
namespace {

// What a modal dialog showed while an action ran.
struct Seen {
  QString kind;  // "wire" or "box"
  QString title;
  QString text;  // the box's message, or what the diameter field held at first
};

class Form1ServiceTest : public Form1Test {
 protected:
  void SetUp() override {
    form = std::make_unique<Form1>(QLocale(QStringLiteral("pl_PL")));
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }

  void activate() const {
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }

  void shortcut(FormAction which) const {
    activate();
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

  // Runs "Drut o średnicy…" by its shortcut, typing the answers into the diameter dialog one
  // after another (nothing: Cancel) and pressing OK on every message box.
  std::vector<Seen> wire(std::deque<std::optional<QString>> answers) const {
    std::vector<Seen> seen;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr || !modal->isVisible()) {
        return;
      }
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        seen.push_back({QStringLiteral("box"), box->windowTitle(), box->text()});
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
      } else if (auto* dialog = qobject_cast<QInputDialog*>(modal)) {
        auto* field = dialog->findChild<QLineEdit*>();
        seen.push_back({QStringLiteral("wire"), dialog->windowTitle(), field->text()});
        if (answers.empty() || !answers.front()) {
          QTest::keyClick(field, Qt::Key_Escape);
        } else {
          field->selectAll();
          QTest::keyClicks(field, *answers.front());
          QTest::keyClick(field, Qt::Key_Return);
        }
        if (!answers.empty()) {
          answers.pop_front();
        }
      }
    });
    watcher.start(5);
    shortcut(FormAction::StockWire);
    watcher.stop();
    return seen;
  }

  QString result(const char* name) const { return control<QLabel>(name).text(); }

  ServiceWindow* service() const { return form->findChild<ServiceWindow*>(); }

  QTableWidget& serviceTable() const {
    auto* table = service()->findChild<QTableWidget*>(QStringLiteral("ServiceTable"));
    EXPECT_NE(table, nullptr);
    return *table;
  }

  const NumberSymbols symbols = SymbolsOf(QLocale(QStringLiteral("pl_PL")));
};

// Each state the title can name, alone and together, in both languages: what the title bar
// shows fits beside its icon and three buttons in the title font, and the window's tooltip and
// description tell the rest.
TEST_F(Form1ServiceTest, TitleFitsTheTitleBarAndTheTooltipTellsTheRest) {
  const QFontMetrics titleFont(TitleMeasureFont());
  const int room = form->width() - kTitleBarControlsWidth;
  for (const Language language : {Language::Polish, Language::English}) {
    SCOPED_TRACE(LanguageCode(language));
    form->setLanguage(language);
    const QString name = Translated(language, kWindowTitle);
    const QString any = Translated(language, kAnyTemperatureTitleSuffix);
    const QString required =
        QString::fromStdString(TranslateWith(language, kRequiredEmissionText, {"100"}));
    const QString onWire = QString::fromStdString(WireTitle(0.2, symbols, language));
    struct State {
      const char* name;
      std::function<void()> reach;
      QStringList told;  // in the full title, in this order
    };
    const std::vector<State> states{
        {"a design", [&] { compute("100", "1000", "4"); }, {}},
        {"any temperature", [&] { shortcut(FormAction::AnyTemperature); }, {any}},
        {"Dopasuj at any temperature",
         [&] {
           compute("100", "1000", "4");
           shortcut(FormAction::MatchEmission);
         },
         {any, required}},
        {"and a stock wire", [&] { wire({Utf8("0,2")}); }, {any, required, onWire}},
        {"Dopasuj on the levels",
         [&] {
           shortcut(FormAction::AnyTemperature);
           compute("100", "1000", "4");
           shortcut(FormAction::MatchEmission);
         },
         {required}},
    };
    for (const State& state : states) {
      SCOPED_TRACE(state.name);
      state.reach();
      const QString title = form->windowTitle();
      EXPECT_LE(titleFont.horizontalAdvance(title), room) << title.toStdString();
      EXPECT_TRUE(title.startsWith(name)) << title.toStdString();
      const QString full = FullTitle(*form);
      EXPECT_TRUE(full.startsWith(name));
      qsizetype at = 0;
      for (const QString& part : state.told) {
        const qsizetype found = full.indexOf(part, at);
        EXPECT_GE(found, at) << part.toStdString() << " not told in " << full.toStdString();
        at = std::max(at, found);
      }
      if (state.told.isEmpty()) {
        EXPECT_EQ(full, name);
      }
      // Shortened, a screen reader is told it all.
      EXPECT_EQ(form->accessibleDescription(), title != full ? full : QString());
    }
    // The requirement stays in sight, in the results' notation, where the bar has room for it.
    EXPECT_EQ(form->windowTitle(), name + QStringLiteral(" – Ier = 100 mA"));
  }
}

TEST_F(Form1ServiceTest, WireDesignIsShownAndNamedInTheTitleUntilTheNextOblicz) {
  compute("100", "1000", "4");
  const auto byBook = Texts(*form);
  const auto seen = wire({QStringLiteral("0,2")});
  ASSERT_EQ(seen.size(), 1u) << "the dialog alone: 0,2 mm lasts the 1000 h";
  EXPECT_EQ(seen[0].title, Utf8("Drut o średnicy"));
  EXPECT_EQ(seen[0].text, Utf8("0,26")) << "d = 0,2604388 mm to three figures";

  const WireDesign onWire =
      DesignOnWire(0.2, CathodeInputs{100, 1000, 4}, TemperatureModel::Levels);
  EXPECT_EQ(result("Labeld"), Utf8("0,2"));
  EXPECT_EQ(result("LabelLk"),
            QString::fromStdString(FormatSingle(static_cast<float>(onWire.filament.Lk), symbols)));
  EXPECT_EQ(result("LabelI"),
            QString::fromStdString(FormatSingle(static_cast<float>(onWire.point.I), symbols)));
  EXPECT_EQ(result("LabelIer"),
            QString::fromStdString(FormatSingle(static_cast<float>(onWire.point.Ier), symbols)));
  EXPECT_EQ(form->windowTitle(), Utf8("Obliczanie Dravelin – drut 0,2 mm"));
  EXPECT_EQ(control<QLineEdit>("TIe").text(), Utf8("100")) << "the entries stay as typed";

  // The other model keeps the wire and the title names both.
  shortcut(FormAction::AnyTemperature);
  EXPECT_EQ(FullTitle(*form), Utf8("Obliczanie Dravelin – dowolna temperatura – drut 0,2 mm"));
  EXPECT_EQ(result("Labeld"), Utf8("0,2"));
  shortcut(FormAction::AnyTemperature);

  // Oblicz designs by the book's method again.
  QTest::mouseClick(&control("Command1"), Qt::LeftButton);
  EXPECT_EQ(form->windowTitle(), Utf8("Obliczanie Dravelin"));
  EXPECT_EQ(Texts(*form), byBook);
}

// Under a wire, Dopasuj finds the voltage at which the wire gives the emission typed, and says
// so in its tooltip; the next Oblicz designs by the book's method, and Dopasuj matches again.
TEST_F(Form1ServiceTest, DopasujUnderAWireSolvesTheWireForTheEmission) {
  auto& match = *form->findChild<QAction*>(QStringLiteral("MatchEmission"));
  compute("100", "1000", "4");
  EXPECT_EQ(match.toolTip(), match.text());
  ASSERT_EQ(wire({Utf8("0,2")}).size(), 1u);
  EXPECT_TRUE(match.toolTip().startsWith(Utf8("Na drucie 0,2 mm: szuka napięcia żarzenia")))
      << match.toolTip().toStdString();
  EXPECT_TRUE(CloseBoxesDuring([&] { shortcut(FormAction::MatchEmission); }).empty());
  EXPECT_EQ(control<QLineEdit>("TIe").text(), Utf8("100")) << "the emission typed is the real one";
  const QString voltage = control<QLineEdit>("TU").text();
  EXPECT_NE(voltage, Utf8("4"));
  const double ier = *ParseNumber(result("LabelIer").toStdString(), symbols);
  EXPECT_NEAR(ier, 100.0, 100.0 * 1e-5);
  EXPECT_EQ(result("Labeld"), Utf8("0,2"));
  EXPECT_TRUE(FullTitle(*form).contains(Utf8("drut 0,2 mm")));
  EXPECT_TRUE(control("LabelIer").toolTip().contains(Utf8("żądana emisja rzeczywista: 100 mA")));
  // Oblicz on what the fields now hold: the book's design for that voltage, off the wire.
  QTest::mouseClick(&control("Command1"), Qt::LeftButton);
  EXPECT_EQ(match.toolTip(), match.text());
  EXPECT_NE(result("Labeld"), Utf8("0,2"));
}

// A wire solved for the emission stays solved for it under the other model: the voltage field
// takes the voltage that model needs and the emission is still the one typed, as dravelin-calc
// --wire 0.2 --solve gives it under either model.
TEST_F(Form1ServiceTest, ModelSwitchSolvesTheWireForTheEmissionAgain) {
  compute("100", "1000", "4");
  ASSERT_EQ(wire({Utf8("0,2")}).size(), 1u);
  EXPECT_TRUE(CloseBoxesDuring([&] { shortcut(FormAction::MatchEmission); }).empty());
  const QString levelsVoltage = control<QLineEdit>("TU").text();
  const QString stale = Translated(Language::Polish, kStaleResultsText);
  for (const TemperatureModel model : {TemperatureModel::Any, TemperatureModel::Levels}) {
    SCOPED_TRACE(static_cast<int>(model));
    EXPECT_TRUE(CloseBoxesDuring([&] { shortcut(FormAction::AnyTemperature); }).empty());
    const Design found = std::get<Design>(EvaluateWireForEmission(100, 1000, 0.2, model));
    EXPECT_EQ(control<QLineEdit>("TU").text(),
              QString::fromStdString(FormatSingleExactly(found.inputs.U, symbols)));
    EXPECT_NEAR(*ParseNumber(result("LabelIer").toStdString(), symbols), 100.0, 1e-3);
    EXPECT_EQ(result("Labeld"), Utf8("0,2"));
    EXPECT_EQ(control<QLineEdit>("TIe").text(), Utf8("100"));
    EXPECT_FALSE(control("LabelTemp").toolTip().startsWith(stale))
        << "the field written is no edit";
  }
  EXPECT_EQ(control<QLineEdit>("TU").text(), levelsVoltage) << "the levels' voltage again";
}

// The design on a stock wire is made from the design shown, not from the fields: results dimmed
// by an edit stay dimmed on the wire, until Oblicz.
TEST_F(Form1ServiceTest, StockWireLeavesEditedResultsDimmed) {
  const QString stale = Translated(Language::Polish, kStaleResultsText);
  compute("100", "1000", "4");
  type("TIe", "5");
  ASSERT_TRUE(control("LabelTemp").toolTip().startsWith(stale));
  ASSERT_EQ(wire({Utf8("0,2")}).size(), 1u);
  EXPECT_EQ(result("Labeld"), Utf8("0,2"));
  EXPECT_TRUE(control("LabelTemp").toolTip().startsWith(stale));
  QTest::mouseClick(&control("Command1"), Qt::LeftButton);
  EXPECT_FALSE(control("LabelTemp").toolTip().startsWith(stale));
}

TEST_F(Form1ServiceTest, RefusedDiameterGivesItsMessageAndTheDialogAgain) {
  struct Case {
    const char* typed;
    MessageId message;
  };
  compute("100", "1000", "4");
  const auto byBook = Texts(*form);
  for (const Case& c : {Case{"abc", MessageId::NotANumber}, Case{"0", MessageId::InvalidValues},
                        Case{"1e30", MessageId::OutOfRange}}) {
    SCOPED_TRACE(c.typed);
    const auto seen = wire({Utf8(c.typed), std::nullopt});
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[1].kind, QStringLiteral("box"));
    EXPECT_EQ(seen[1].title, MessageTitle(c.message));
    EXPECT_EQ(seen[1].text, MessageText(c.message));
    EXPECT_EQ(seen[2].kind, QStringLiteral("wire"));
    EXPECT_EQ(seen[2].text, Utf8(c.typed)) << "offered again to be put right";
    EXPECT_EQ(Texts(*form), byBook) << "cancelled: nothing changed";
    EXPECT_EQ(form->windowTitle(), Utf8("Obliczanie Dravelin"));
  }
  // 10 µm falls short of the lifetime: the shortfall box, as Oblicz gives it, then the design.
  const auto seen = wire({QStringLiteral("0,01")});
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].text, MessageText(MessageId::Shortfall));
  EXPECT_EQ(result("Labeld"), Utf8("0,01"));
  EXPECT_EQ(form->windowTitle(), Utf8("Obliczanie Dravelin – drut 0,01 mm"));
}

// The pixels of a picture that are not white.
int Inked(const QImage& picture) {
  const QImage image = picture.convertToFormat(QImage::Format_RGB32);
  int inked = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      inked += image.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
    }
  }
  return inked;
}

// The temperature cell of a row, as a number.
double Kelvin(const QTableWidget& table, int row, const NumberSymbols& symbols) {
  const auto value = ParseNumber(table.item(row, 4)->text().toStdString(), symbols);
  return value.value_or(std::nan(""));
}

TEST_F(Form1ServiceTest, ServiceWindowOpensBesideTheFormAndFollowsTheDesignShown) {
  auto& operating = *form->findChild<QAction*>(QStringLiteral("Operating"));
  EXPECT_FALSE(operating.isEnabled()) << "nothing to show before Oblicz";
  compute("100", "1000", "4");
  shortcut(FormAction::ServiceView);
  ServiceWindow* window = service();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  EXPECT_FALSE(window->isModal());
  EXPECT_TRUE(window->isWindow());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(window->windowTitle(), Utf8("Katoda w pracy – d = 0,2604 mm, Lk = 5,091 cm, U = 4 V"));

  QTableWidget& table = serviceTable();
  ASSERT_EQ(table.rowCount(), 7);
  for (int row = 0; row < 7; ++row) {
    EXPECT_EQ(table.item(row, 0)->text().section(u' ', 0, 0),
              QString::number(kServicePercents[static_cast<std::size_t>(row)]));
  }
  EXPECT_EQ(table.item(3, 1)->text(), Utf8("4,000")) << "100 % is the design's own voltage";
  EXPECT_DOUBLE_EQ(Kelvin(table, 3, symbols), 2500.0);
  EXPECT_EQ(table.horizontalHeaderItem(0)->text(), Utf8("U/Un\n[%]"));
  auto* chart = window->findChild<QLabel*>(QStringLiteral("ServiceChart"));
  ASSERT_NE(chart, nullptr);
  const QImage first = chart->pixmap().toImage();
  EXPECT_GT(Inked(first), first.width() * 4) << "an empty chart";

  // The form stays in use beside it: a new Oblicz, typed into the form, shows in the window.
  activate();
  compute("100", "50", "4");  // 2700 K: 105 % and more are beyond the book's table
  EXPECT_TRUE(window->windowTitle().startsWith(Utf8("Katoda w pracy – d = 0,1069 mm, Lk = ")))
      << window->windowTitle().toStdString();
  EXPECT_DOUBLE_EQ(Kelvin(table, 3, symbols), 2700.0);
  EXPECT_NE(chart->pixmap().toImage(), first) << "the chart follows too";

  // A second Ctrl+K raises the same window; closed and opened again, it is still that one.
  shortcut(FormAction::ServiceView);
  window->close();
  shortcut(FormAction::ServiceView);
  EXPECT_TRUE(QTest::qWaitForWindowActive(window)) << "raised over the form";
  EXPECT_EQ(form->findChildren<ServiceWindow*>().size(), 1);

  // The form's shortcuts work from this window too: Ctrl+T switches the form's model.
  QTest::keyClick(window, Qt::Key_T, Qt::ControlModifier);
  EXPECT_TRUE(form->windowTitle().contains(Utf8("dowolna temperatura")))
      << form->windowTitle().toStdString();
  QTest::keyClick(window, Qt::Key_T, Qt::ControlModifier);
  EXPECT_FALSE(form->windowTitle().contains(Utf8("dowolna temperatura")));

  // A wire design follows too, by name.
  EXPECT_EQ(wire({QStringLiteral("0,2")}).size(), 1u);
  EXPECT_TRUE(window->windowTitle().startsWith(Utf8("Katoda w pracy – drut 0,2 mm, Lk = ")))
      << window->windowTitle().toStdString();
}

// Points beyond 2400–2700 K are marked in the row and explained under the table; a point the
// model refuses shows why. 100 mA, 50 h, 4 V runs at 2700 K: by the current, 115 % would pass
// 2900 K.
TEST_F(Form1ServiceTest, ServiceTableMarksPointsBeyondTheBooksTableAndRefusedOnes) {
  compute("100", "50", "4");
  shortcut(FormAction::ServiceView);
  ASSERT_NE(service(), nullptr);
  QTableWidget& table = serviceTable();
  auto* note = service()->findChild<QLabel*>(QStringLiteral("BeyondTableNote"));
  ASSERT_NE(note, nullptr);
  auto* tabs = service()->findChild<QTabBar*>(QStringLiteral("ServiceQuantity"));
  ASSERT_NE(tabs, nullptr);

  for (const int tab : {0, 1}) {
    SCOPED_TRACE(tab == 0 ? "by voltage" : "by current");
    tabs->setCurrentIndex(tab);
    int beyond = 0;
    for (int row = 0; row < table.rowCount(); ++row) {
      SCOPED_TRACE(row);
      const double kelvin = Kelvin(table, row, symbols);
      if (std::isnan(kelvin)) {
        EXPECT_EQ(tab, 1);
        EXPECT_EQ(row, 6);
        EXPECT_EQ(table.item(row, 1)->text(), MessageText(MessageId::ServiceTooHot));
        EXPECT_EQ(table.columnSpan(row, 1), 7);
        continue;
      }
      const bool outside = kelvin < 2400 || kelvin > 2700;
      beyond += outside ? 1 : 0;
      EXPECT_EQ(table.item(row, 0)->text().endsWith(u'*'), outside);
      EXPECT_EQ(table.item(row, 4)->font().italic(), outside);
    }
    EXPECT_GT(beyond, 0);
    EXPECT_TRUE(note->isVisibleTo(service()));
    EXPECT_TRUE(note->text().contains(QString::fromUtf8(kBeyondTableNote)));
  }
  EXPECT_EQ(table.horizontalHeaderItem(0)->text(), Utf8("I/In\n[%]"));

  // At any temperature 100 mA, 1000 h, 4 V runs at 2565 K, and by the voltage all seven points
  // lie within the book's table: nothing is marked, and there is no note.
  tabs->setCurrentIndex(0);
  shortcut(FormAction::AnyTemperature);
  activate();
  compute("100", "1000", "4");
  EXPECT_EQ(Kelvin(table, 3, symbols), 2565.0);
  EXPECT_EQ(result("LabelTemp"), Utf8("2565"));
  for (int row = 0; row < table.rowCount(); ++row) {
    const double kelvin = Kelvin(table, row, symbols);
    EXPECT_TRUE(kelvin >= 2400 && kelvin <= 2700) << row << ": " << kelvin;
    EXPECT_FALSE(table.item(row, 0)->text().endsWith(u'*'));
  }
  EXPECT_FALSE(note->isVisibleTo(service()));
}

// Each column of the table in one number form, by either quantity: the filament of a fraction
// of a milliampere runs at currents and powers about 1e-4, which row by row were written
// "9.282e-05" above "0,0001000".
TEST_F(Form1ServiceTest, ServiceTableWritesEachColumnInOneForm) {
  compute("0,0002", "5", "1");
  shortcut(FormAction::ServiceView);
  ASSERT_NE(service(), nullptr);
  QTableWidget& table = serviceTable();
  auto* tabs = service()->findChild<QTabBar*>(QStringLiteral("ServiceQuantity"));
  ASSERT_NE(tabs, nullptr);
  for (const int tab : {0, 1}) {
    SCOPED_TRACE(tab == 0 ? "by voltage" : "by current");
    tabs->setCurrentIndex(tab);
    ASSERT_EQ(table.rowCount(), 7);
    // A point refused in service (below 2250 K at 85 % of the current) has its message alone.
    std::vector<int> running;
    for (int row = 0; row < table.rowCount(); ++row) {
      if (table.columnSpan(row, 1) == 1) {
        running.push_back(row);
      }
    }
    ASSERT_GE(running.size(), 6U);
    const auto exponent = [&](int row, int column) {
      return table.item(row, column)->text().contains(u'e', Qt::CaseInsensitive);
    };
    for (int column = 1; column < table.columnCount(); ++column) {
      SCOPED_TRACE(column);
      for (const int row : running) {
        EXPECT_EQ(exponent(row, column), exponent(running.front(), column))
            << table.item(row, column)->text().toStdString() << " below "
            << table.item(running.front(), column)->text().toStdString();
      }
    }
    // The heating current is the column that mixed both forms.
    EXPECT_TRUE(exponent(running.front(), 2));
  }
}

// The chart is the one of the quantity the tab varies, the current's against the current; the
// chart, the table and the tabs are named to screen readers by it, in the language in use.
TEST_F(Form1ServiceTest, ServiceChartFollowsTheTabAndChartAndTableAreNamed) {
  compute("100", "1000", "4");
  shortcut(FormAction::ServiceView);
  ASSERT_NE(service(), nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(service()));
  auto* chart = service()->findChild<QLabel*>(QStringLiteral("ServiceChart"));
  auto* tabs = service()->findChild<QTabBar*>(QStringLiteral("ServiceQuantity"));
  ASSERT_NE(chart, nullptr);
  ASSERT_NE(tabs, nullptr);
  const Design design = std::get<Design>(Evaluate(CathodeInputs{100, 1000, 4}));
  for (const Language language : {Language::Polish, Language::English}) {
    form->setLanguage(language);
    for (const HeatingQuantity quantity : {HeatingQuantity::Current, HeatingQuantity::Voltage}) {
      SCOPED_TRACE(std::string(LanguageCode(language)) +
                   (quantity == HeatingQuantity::Voltage ? " voltage" : " current"));
      tabs->setCurrentIndex(static_cast<int>(quantity));
      const auto expected =
          SvgImage(QByteArray::fromStdString(ServiceChartSvg(design, symbols, language, quantity)),
                   kServiceWindowChartWidth, chart->devicePixelRatioF());
      ASSERT_TRUE(std::holds_alternative<QImage>(expected));
      EXPECT_EQ(chart->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                std::get<QImage>(expected).convertToFormat(QImage::Format_ARGB32));
      const auto index = static_cast<std::size_t>(quantity);
      EXPECT_EQ(chart->accessibleName(), Translated(language, kServiceChartNames[index]));
      EXPECT_EQ(serviceTable().accessibleName(), Translated(language, kServiceTableNames[index]));
      EXPECT_FALSE(tabs->accessibleName().isEmpty());
    }
  }
  form->setLanguage(Language::Polish);
  // The two charts differ: the current's is not the voltage's drawn again.
  tabs->setCurrentIndex(1);
  const QImage byCurrent = chart->pixmap().toImage();
  tabs->setCurrentIndex(0);
  EXPECT_NE(chart->pixmap().toImage(), byCurrent);
}

// A voltage or current typed in the window adds its point to the table, in its place and marked,
// and to the chart; one that is no number is refused beside the field, the point shown before
// kept; an empty field takes the point away. Each tab keeps its own.
TEST_F(Form1ServiceTest, TypedPointJoinsTheTableAndTheChart) {
  compute("100", "1000", "4");
  shortcut(FormAction::ServiceView);
  ASSERT_NE(service(), nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(service()));
  auto* field = service()->findChild<QLineEdit*>(QStringLiteral("ServiceTypedValue"));
  auto* refusal = service()->findChild<QLabel*>(QStringLiteral("ServiceTypedRefusal"));
  auto* chart = service()->findChild<QLabel*>(QStringLiteral("ServiceChart"));
  auto* tabs = service()->findChild<QTabBar*>(QStringLiteral("ServiceQuantity"));
  ASSERT_TRUE(field != nullptr && refusal != nullptr && chart != nullptr && tabs != nullptr);
  QTableWidget& table = serviceTable();
  const Design design = std::get<Design>(Evaluate(CathodeInputs{100, 1000, 4}));
  const auto typeIn = [&](const char* text) {
    field->setFocus();
    field->clear();
    QTest::keyClicks(field, Utf8(text));
    QTest::keyClick(field, Qt::Key_Return);
  };
  const auto chartOf = [&](std::optional<double> typed, HeatingQuantity quantity) {
    const auto image = SvgImage(QByteArray::fromStdString(ServiceChartSvg(
                                    design, symbols, Language::Polish, quantity, typed)),
                                kServiceWindowChartWidth, chart->devicePixelRatioF());
    return std::get<QImage>(image).convertToFormat(QImage::Format_ARGB32);
  };
  const auto shown = [&] {
    return chart->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
  };

  typeIn("3,6");
  ASSERT_EQ(table.rowCount(), 8);
  // 90 % is 3,6 V: the point typed after the table's own, marked; the design's row stays bold.
  EXPECT_EQ(table.item(1, 0)->text(), Utf8("90"));
  EXPECT_EQ(table.item(2, 0)->text(), Utf8("90 ◆"));
  EXPECT_EQ(table.item(2, 1)->text(), Utf8("3,600"));
  EXPECT_EQ(table.item(2, 5)->text(), table.item(1, 5)->text()) << "the same point";
  EXPECT_TRUE(table.item(4, 1)->font().bold());
  EXPECT_FALSE(table.item(2, 1)->font().bold());
  EXPECT_EQ(table.item(2, 1)->toolTip(), Utf8("punkt wpisany"));
  EXPECT_EQ(shown(), chartOf(3.6, HeatingQuantity::Voltage));

  typeIn("3,1");  // 77.5 %: first, beyond the book's table too, the chart widened to it
  EXPECT_EQ(table.item(0, 0)->text(), Utf8("77,5 ◆ *"));
  EXPECT_EQ(table.rowCount(), 8);
  EXPECT_EQ(shown(), chartOf(3.1, HeatingQuantity::Voltage));

  typeIn("1.000");
  EXPECT_TRUE(refusal->isVisible());
  EXPECT_EQ(refusal->text(), MessageText(MessageId::NotANumber) + u'\n' +
                                 MessageText(MessageId::ThousandsSeparator));
  EXPECT_EQ(table.item(0, 0)->text(), Utf8("77,5 ◆ *")) << "the point shown before stays";
  typeIn("-2");
  EXPECT_EQ(refusal->text(), MessageText(MessageId::InvalidValues));

  // The other tab has a field of its own, for amperes.
  tabs->setCurrentIndex(1);
  EXPECT_TRUE(field->text().isEmpty());
  EXPECT_FALSE(refusal->isVisible());
  EXPECT_EQ(table.rowCount(), 7);
  typeIn("7");
  EXPECT_EQ(table.rowCount(), 8);
  EXPECT_EQ(shown(), chartOf(7.0, HeatingQuantity::Current));
  tabs->setCurrentIndex(0);
  EXPECT_EQ(field->text(), Utf8("-2"));
  EXPECT_EQ(shown(), chartOf(3.1, HeatingQuantity::Voltage));

  // A new design keeps the voltage typed; an empty field takes the point away.
  activate();
  compute("100", "1000", "4");
  EXPECT_EQ(table.rowCount(), 8);
  typeIn("");
  EXPECT_EQ(table.rowCount(), 7);
  EXPECT_EQ(shown(), chartOf(std::nullopt, HeatingQuantity::Voltage));
}

// A point that runs with a negative effective length, its emission negative too, keeps its
// figures in the warning colour with the unusable mark, and the note says why under the table.
TEST_F(Form1ServiceTest, UnusableServiceRowsAreMarkedAndExplained) {
  auto* note = [&] {
    compute("100", "1000", "1,55");
    shortcut(FormAction::ServiceView);
    return service()->findChild<QLabel*>(QStringLiteral("UnusableRowNote"));
  }();
  ASSERT_NE(note, nullptr);
  QTableWidget& table = serviceTable();
  const QString why = MessageText(MessageId::ServiceRowUnusable);
  int unusable = 0;
  for (int row = 0; row < table.rowCount(); ++row) {
    SCOPED_TRACE(row);
    const auto ier = ParseNumber(table.item(row, 6)->text().toStdString(), symbols);
    if (!ier) {
      continue;  // a refused row
    }
    const bool negative = *ier < 0;
    unusable += negative ? 1 : 0;
    EXPECT_EQ(table.item(row, 0)->text().endsWith(u'!'), negative);
    EXPECT_EQ(table.item(row, 6)->foreground().color() == QColor::fromString(kWarningColour),
              negative);
    EXPECT_EQ(table.item(row, 6)->toolTip().contains(why), negative);
  }
  EXPECT_GE(unusable, 3) << "85, 90 and 95 % run with a negative Ier";
  EXPECT_TRUE(note->isVisibleTo(service()));
  EXPECT_TRUE(note->text().startsWith(Utf8("! ") + why)) << note->text().toStdString();
  activate();
  compute("100", "1000", "4");
  EXPECT_FALSE(note->isVisibleTo(service()));
}

TEST_F(Form1ServiceTest, ServiceWindowShowsTheFilamentsFiguresAndTheInrushNote) {
  compute("100", "1000", "4");
  shortcut(FormAction::ServiceView);
  ASSERT_NE(service(), nullptr);
  auto* figures = service()->findChild<QWidget*>(QStringLiteral("ServiceFigures"));
  ASSERT_NE(figures, nullptr);
  QStringList texts;
  for (const QLabel* label : figures->findChildren<QLabel*>()) {
    texts << label->text();
  }
  const ServiceTable table = ServiceTableOf(std::get<Design>(Evaluate(CathodeInputs{100, 1000, 4})),
                                            HeatingQuantity::Voltage);
  for (const ServiceFigure& figure : ServiceFigures(table, symbols)) {
    EXPECT_TRUE(texts.contains(
        QString::fromUtf8(figure.caption.data(), static_cast<qsizetype>(figure.caption.size()))));
    EXPECT_TRUE(texts.contains(QString::fromStdString(figure.value))) << figure.value;
  }
  auto* inrush = service()->findChild<QLabel*>(QStringLiteral("InrushNote"));
  ASSERT_NE(inrush, nullptr);
  EXPECT_TRUE(inrush->text().contains(QString::fromUtf8(kInrushNote)));
}

TEST_F(Form1ServiceTest, ContextMenuOffersBothActions) {
  compute("100", "1000", "4");
  QTest::mouseClick(&control("LabelTemp"), Qt::RightButton);
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                          control("LabelTemp").mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(&control("LabelTemp"), &event);
  QMenu* menu = nullptr;
  ASSERT_TRUE(QTest::qWaitFor([&] {
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    return menu != nullptr && menu->isVisible();
  }));
  QStringList captions;
  for (const QAction* a : menu->actions()) {
    if (a->isEnabled()) {
      captions << a->text();
    }
  }
  menu->close();
  EXPECT_TRUE(captions.contains(Utf8("Katoda w pracy…")));
  EXPECT_TRUE(captions.contains(Utf8("Drut o średnicy…")));
}

// With no design (the results cleared), the window says how to get one and shows nothing else;
// the next design fills it again.
TEST(ServiceWindow, WithoutADesignGivesTheHintAlone) {
  const NumberSymbols symbols = SymbolsOf(QLocale::c());
  ServiceWindow window(symbols, nullptr);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  auto* hint = window.findChild<QLabel*>(QStringLiteral("ServiceHint"));
  auto* table = window.findChild<QTableWidget*>(QStringLiteral("ServiceTable"));
  ASSERT_NE(hint, nullptr);
  ASSERT_NE(table, nullptr);
  window.showDesign(std::get<Design>(Evaluate(CathodeInputs{100, 1000, 4})));
  EXPECT_FALSE(hint->isVisible());
  EXPECT_TRUE(table->isVisible());
  window.showDesign(std::nullopt);
  EXPECT_TRUE(hint->isVisible());
  EXPECT_EQ(hint->text(), QString::fromUtf8(kServiceNoDesignHint));
  EXPECT_FALSE(table->isVisible());
  EXPECT_EQ(window.windowTitle(), Utf8("Katoda w pracy"));
}

}  // namespace
}  // namespace dravelin::test_support
