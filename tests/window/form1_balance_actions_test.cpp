// SPDX-License-Identifier: GPL-3.0-or-later
// Form1 under the heat balance, driven with keys and clicks: its results against dravelin-calc's
// text, Dopasuj and the stock wire on the balance, the copied results, and the "Katoda w pracy"
// window's tab of the temperature along the filament.

#include "core/balance_settings.h"
#include "core/captions.h"
#include "core/design_sheet.h"
#include "core/number_text.h"
#include "core/qt_locale.h"
#include "core/results_text.h"
#include "core/service.h"
#include "form1_fixture.h"
#include "modal_boxes.h"
#include "tests/support/program_run.h"
#include "window/controls.h"
#include "window/form_actions.h"
#include "window/match_action.h"
#include "window/service_window.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QRadioButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>

#include <map>
#include <vector>

namespace dravelin::test_support {
namespace {

// The result labels' names, by ResultLabel.
constexpr std::array<const char*, kResultCount> kLabelNames{
    "LabelTteor", "LabelTemp", "LabelI", "Labeld", "LabelLk", "LabelLs", "LabelIer"};

// dravelin-calc's text for `args` in `locale`: each caption it prints with the figure after it.
std::map<QString, QString> CalculatorFigures(const QStringList& args, const char* locale) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(locale));
  const ProgramOutcome run = RunProgram(QStringLiteral(DRAVELIN_CALC_PATH), args, environment);
  EXPECT_EQ(run.status, 0) << run.err.toStdString();
  std::map<QString, QString> figures;
  for (const QString& line : run.out.split(u'\n')) {
    const qsizetype colon = line.indexOf(u':');
    if (colon > 0) {
      figures[line.left(colon + 1)] = line.mid(colon + 1).simplified().section(u' ', 0, 0);
    }
  }
  return figures;
}

// The calculator's options for `settings`, as the window's dialog takes them.
QStringList BalanceOptions(const BalanceSettings& settings, const NumberSymbols& symbols) {
  QStringList options{
      QStringLiteral("--temperature"),
      QStringLiteral("balance"),
      QStringLiteral("--supports-at"),
      QString::fromStdString(SupportTemperatureFigure(settings.supportKelvin, symbols)),
      QStringLiteral("--spans"),
      QString::number(settings.spans),
      QStringLiteral("--strands"),
      QString::number(settings.strands),
      QStringLiteral("--material"),
      QString::fromUtf8(NameOf(settings.material).data())};
  if (settings.hottestKelvin) {
    options << QStringLiteral("--at") << QString::number(*settings.hottestKelvin);
  }
  return options;
}

class Form1BalanceActionsTest : public Form1Test {
 protected:
  void SetUp() override { open(QLocale::c()); }

  void open(const QLocale& locale) {
    form = std::make_unique<Form1>(locale);
    symbols = SymbolsOf(locale);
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

  // "Bilans cieplny…" by its shortcut, its dialog given `settings` as the designer types them;
  // a box the design shown opens again (a shortfall) is closed.
  void chooseBalance(const BalanceSettings& settings = {}) const {
    const BalanceSettingsTexts texts = TextsOf(settings, symbols);
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr || !modal->isVisible()) {
        return;
      }
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
      } else if (auto* dialog = qobject_cast<QDialog*>(modal);
                 dialog != nullptr && dialog->objectName() == QStringLiteral("BalanceDialog")) {
        const auto set = [dialog](const char* name, const std::string& text) {
          auto* field = dialog->findChild<QLineEdit*>(QString::fromLatin1(name));
          ASSERT_NE(field, nullptr) << name;
          field->setText(QString::fromStdString(text));
        };
        set("Tsupport", texts.supportKelvin);
        set("Spans", texts.spans);
        set("Strands", texts.strands);
        set("AtTemperature", texts.hottestKelvin);
        auto* material = dialog->findChild<QComboBox*>(QStringLiteral("Material"));
        ASSERT_NE(material, nullptr);
        material->setCurrentIndex(material->findData(static_cast<int>(texts.material)));
        dialog
            ->findChild<QRadioButton*>(texts.hottestKelvin.empty()
                                           ? QStringLiteral("HottestThatLasts")
                                           : QStringLiteral("HottestTyped"))
            ->setChecked(true);
        dialog->accept();
      }
    });
    watcher.start(5);
    shortcut(FormAction::Balance);
    watcher.stop();
  }

  // The levels or any temperature, by their shortcuts.
  void choose(FormAction model) const {
    CloseBoxesDuring([&] { shortcut(model); });
  }

  void compute(const QString& ie, const QString& t, const QString& u) const {
    for (const auto& [field, text] : {std::pair{"TIe", ie}, {"TT", t}, {"TU", u}}) {
      control<QLineEdit>(field).clear();
      QTest::keyClicks(&control<QLineEdit>(field), text);
    }
    QTest::mouseClick(&control("Command1"), Qt::LeftButton);
  }

  // The seven results by the caption the calculator prints before each.
  std::map<QString, QString> shownFigures() const {
    std::map<QString, QString> shown;
    for (const ResultRow& row : kResultRows) {
      shown[QString::fromUtf8(row.caption.data(), static_cast<qsizetype>(row.caption.size()))] =
          control<QLabel>(kLabelNames[static_cast<std::size_t>(row.label)]).text();
    }
    return shown;
  }

  void expectAgreement(const QStringList& calculatorArgs, const char* locale) const {
    const std::map<QString, QString> calc = CalculatorFigures(calculatorArgs, locale);
    for (const auto& [caption, figure] : shownFigures()) {
      ASSERT_TRUE(calc.contains(caption)) << caption.toStdString();
      EXPECT_EQ(figure, calc.at(caption)) << caption.toStdString();
    }
  }

  // Runs "Drut o średnicy…", typing `diameter` into its dialog and pressing OK on any box.
  void wire(const QString& diameter) const {
    QTimer watcher;
    bool typed = false;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr || !modal->isVisible()) {
        return;
      }
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
      } else if (auto* dialog = qobject_cast<QInputDialog*>(modal)) {
        auto* field = dialog->findChild<QLineEdit*>();
        if (typed) {
          QTest::keyClick(field, Qt::Key_Escape);  // refused: no second try
          return;
        }
        typed = true;
        field->selectAll();
        QTest::keyClicks(field, diameter);
        QTest::keyClick(field, Qt::Key_Return);
      }
    });
    watcher.start(5);
    shortcut(FormAction::StockWire);
    watcher.stop();
  }

  ServiceWindow* service() const { return form->findChild<ServiceWindow*>(); }

  NumberSymbols symbols;
};

struct AgreementCase {
  const char* ie;
  const char* t;
  const char* u;
  BalanceSettings settings;
};

// The balance's designs in the window are dravelin-calc's, figure for figure as it prints them:
// the defaults, warm and cold supports, spans and strands, a hottest point chosen, a lifetime the
// coolest temperature does not reach, a filament far from the book's.
const std::vector<AgreementCase> kAgreementCases{
    {"100", "1000", "4", {}},
    {"100", "1000", "4", {.spans = 3}},
    {"100", "1000", "12.6", {.supportKelvin = 1000, .spans = 3, .strands = 2}},
    {"4", "20000", "3", {}},  // an ionization gauge's filament
    {"10", "1000", "1.5", {.supportKelvin = 300}},
    {"200", "2000", "6.3", {.supportKelvin = 1200.5, .hottestKelvin = 2500}},
    {"1000", "1000", "12.6", {.strands = 4}},
    {"20", "2000", "2.5", {.hottestKelvin = 2900}},
    {"20", "2000000", "4", {}},  // a shortfall even at the coolest hottest point
    // Thoriated tungsten, whose lifetime neither computes.
    {"100", "1000", "12.6", {.spans = 3, .material = FilamentMaterial::Thoriated}},
    {"4", "20000", "3", {.material = FilamentMaterial::Thoriated, .hottestKelvin = 1900}},
};

TEST_F(Form1BalanceActionsTest, ResultsAgreeWithTheCalculatorDigitForDigit) {
  for (const AgreementCase& c : kAgreementCases) {
    SCOPED_TRACE(std::string(c.ie) + " " + c.t + " " + c.u + " on " +
                 StoredBalanceSettings(c.settings));
    chooseBalance(c.settings);
    CloseBoxesDuring([&] {
      compute(QString::fromLatin1(c.ie), QString::fromLatin1(c.t), QString::fromLatin1(c.u));
    });
    expectAgreement(BalanceOptions(c.settings, symbols) + QStringList{QString::fromLatin1(c.ie),
                                                                      QString::fromLatin1(c.t),
                                                                      QString::fromLatin1(c.u)},
                    "C");
  }
}

// In a Polish locale both read and write the decimal comma, the support temperature too.
TEST_F(Form1BalanceActionsTest, ResultsAgreeWithTheCalculatorInThePolishLocale) {
  open(QLocale(QStringLiteral("pl_PL")));
  const BalanceSettings settings{.supportKelvin = 1000.5, .spans = 2};
  chooseBalance(settings);
  compute(QStringLiteral("100"), QStringLiteral("1000"), QStringLiteral("6,3"));
  expectAgreement(
      BalanceOptions(settings, symbols) +
          QStringList{QStringLiteral("100"), QStringLiteral("1000"), QStringLiteral("6,3")},
      "pl_PL.UTF-8");
}

// On a stock wire the window's design is dravelin-calc --wire's on the balance; Dopasuj on that
// wire finds the voltage dravelin-calc --wire --solve finds.
TEST_F(Form1BalanceActionsTest, StockWireDesignsOnTheBalance) {
  const BalanceSettings settings{.spans = 2};
  chooseBalance(settings);
  compute(QStringLiteral("100"), QStringLiteral("1000"), QStringLiteral("8"));
  wire(QStringLiteral("0.2"));
  EXPECT_EQ(control<QLabel>("Labeld").text(), QStringLiteral("0.2"));
  const QStringList options = BalanceOptions(settings, symbols);
  expectAgreement(
      options + QStringList{QStringLiteral("--wire"), QStringLiteral("0.2"), QStringLiteral("100"),
                            QStringLiteral("1000"), QStringLiteral("8")},
      "C");

  EXPECT_TRUE(CloseBoxesDuring([&] { shortcut(FormAction::MatchEmission); }).empty());
  const auto solved =
      CalculatorFigures(options + QStringList{QStringLiteral("--wire"), QStringLiteral("0.2"),
                                              QStringLiteral("--solve"), QStringLiteral("100"),
                                              QStringLiteral("1000")},
                        "C");
  const Design found = std::get<Design>(
      EvaluateWireForEmission(100, 1000, 0.2, TemperatureModel::Balance, settings));
  EXPECT_EQ(control<QLineEdit>("TU").text(),
            QString::fromStdString(FormatSingleExactly(found.inputs.U, symbols)));
  EXPECT_EQ(control<QLabel>("LabelIer").text(),
            solved.at(QString::fromUtf8("prąd emisji obliczony:")));
  EXPECT_EQ(control<QLabel>("LabelLk").text(),
            solved.at(QString::fromUtf8("geometryczna długość katody:")));
}

// The balance designs for the real emission: Dopasuj says so in its tooltip and only writes the
// emission required back, also where an earlier Dopasuj under the levels left an assumed one.
TEST_F(Form1BalanceActionsTest, DopasujWritesTheRequiredEmissionBackAndSaysWhy) {
  auto& match = *form->findChild<QAction*>(QStringLiteral("MatchEmission"));
  compute(QStringLiteral("100"), QStringLiteral("1000"), QStringLiteral("4"));
  EXPECT_EQ(match.toolTip(), match.text()) << "the levels' tooltip";
  EXPECT_TRUE(CloseBoxesDuring([&] { shortcut(FormAction::MatchEmission); }).empty());
  EXPECT_EQ(control<QLineEdit>("TIe").text(), QStringLiteral("141.88937"))
      << "the levels' assumed emission";

  chooseBalance();
  EXPECT_EQ(match.toolTip(), Translated(form->language(), kMatchOnBalanceToolTip));
  EXPECT_TRUE(CloseBoxesDuring([&] { shortcut(FormAction::MatchEmission); }).empty());
  EXPECT_EQ(control<QLineEdit>("TIe").text(), QStringLiteral("100"))
      << "the requirement, not the assumed emission";
  const Design design =
      std::get<Design>(Evaluate(CathodeInputs{100, 1000, 4}, TemperatureModel::Balance));
  const auto expected = FormatResults(design.results, symbols);
  EXPECT_EQ(control<QLabel>("LabelIer").text(),
            QString::fromStdString(expected[static_cast<std::size_t>(ResultLabel::Ier)]));
  EXPECT_EQ(control<QLabel>("LabelIer").text(), QStringLiteral("100"));
  EXPECT_TRUE(control("LabelIer")
                  .toolTip()
                  .contains(QString::fromStdString(
                      TranslateWith(Language::Polish, kRequiredEmissionText, {"100"}))))
      << control("LabelIer").toolTip().toStdString();

  // Typed afresh, the emission is the requirement as typed, written back as its single.
  control<QLineEdit>("TIe").clear();
  QTest::keyClicks(&control<QLineEdit>("TIe"), QStringLiteral("1e2"));
  EXPECT_TRUE(CloseBoxesDuring([&] { shortcut(FormAction::MatchEmission); }).empty());
  EXPECT_EQ(control<QLineEdit>("TIe").text(), QStringLiteral("100"));

  // Refused entries leave the field as typed and the results as they were.
  control<QLineEdit>("TT").clear();
  QTest::keyClicks(&control<QLineEdit>("TT"), QStringLiteral("x"));
  const std::vector<SeenBox> boxes = CloseBoxesDuring([&] { shortcut(FormAction::MatchEmission); });
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_EQ(control<QLineEdit>("TIe").text(), QStringLiteral("100"));
  EXPECT_EQ(control<QLabel>("LabelIer").text(), QStringLiteral("100"));

  // Back under the levels, the tooltip is the action's own again.
  choose(FormAction::Levels);
  EXPECT_EQ(match.toolTip(), match.text());
}

// Kopiuj wyniki names the model with every setting of the balance, the hottest point chosen
// among them, and the figures shown.
TEST_F(Form1BalanceActionsTest, CopiedResultsCarryTheModelAndItsSettings) {
  const BalanceSettings settings{
      .supportKelvin = 1000, .spans = 3, .strands = 2, .hottestKelvin = 2600};
  chooseBalance(settings);
  CloseBoxesDuring(  // at 2600 K the lifetime falls short: a warning only
      [&] { compute(QStringLiteral("100"), QStringLiteral("1000"), QStringLiteral("12.6")); });
  QGuiApplication::clipboard()->clear();
  shortcut(FormAction::CopyResults);
  const QString copied = QGuiApplication::clipboard()->text();
  const QString model = QString::fromUtf8(
      "bilans cieplny 1800–3200 K: podpory 1000 K, przęsła 3, "
      "żyły 2, wolfram, najgorętszy punkt 2600 K");
  EXPECT_TRUE(copied.contains(u'\t' + model + u'\t')) << copied.toStdString();
  EXPECT_TRUE(copied.contains(QStringLiteral("\t2600\t[K]\n"))) << "the hottest point as Temp";
  EXPECT_TRUE(copied.contains(u'\t' + control<QLabel>("Labeld").text() + u'\t'));

  // A thoriated filament's lifetime is copied as the dash the label shows.
  chooseBalance({.material = FilamentMaterial::Thoriated});
  shortcut(FormAction::CopyResults);
  const QString thoriated = QGuiApplication::clipboard()->text();
  EXPECT_TRUE(thoriated.contains(QString::fromUtf8("trwałość obliczona:\t–\t[h]\n")))
      << thoriated.toStdString();
  EXPECT_EQ(control<QLabel>("LabelTteor").text(), QString::fromUtf8("–"));

  // Under the levels the same entries copy the levels' model.
  choose(FormAction::Levels);
  shortcut(FormAction::CopyResults);
  EXPECT_FALSE(QGuiApplication::clipboard()->text().contains(QString::fromUtf8("bilans")));
}

QStringList LabelTexts(const QWidget& holder) {
  QStringList texts;
  for (const QLabel* label : holder.findChildren<QLabel*>()) {
    texts << label->text();
  }
  return texts;
}

// Under the balance Katoda w pracy has a third tab, the temperature along the filament, its
// chart in the chart's place and the balance's figures beside it; the table of the filament in
// service comes from the balance. Under the other models there is no such tab, and a design of
// another model shown while it is chosen goes back to the table.
TEST_F(Form1BalanceActionsTest,
       ServiceWindowShowsTheTemperatureAlongTheFilamentUnderTheBalanceOnly) {
  compute(QStringLiteral("100"), QStringLiteral("1000"), QStringLiteral("4"));
  shortcut(FormAction::ServiceView);
  ServiceWindow* window = service();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  auto* tabs = window->findChild<QTabBar*>(QStringLiteral("ServiceQuantity"));
  auto* chart = window->findChild<QLabel*>(QStringLiteral("ServiceChart"));
  auto* table = window->findChild<QTableWidget*>(QStringLiteral("ServiceTable"));
  auto* figures = window->findChild<QWidget*>(QStringLiteral("ProfileFigures"));
  ASSERT_NE(tabs, nullptr);
  ASSERT_NE(chart, nullptr);
  ASSERT_NE(table, nullptr);
  ASSERT_NE(figures, nullptr);
  ASSERT_EQ(tabs->count(), 3);
  EXPECT_FALSE(tabs->isTabVisible(2)) << "no profile under the levels";

  const BalanceSettings settings{.spans = 3};
  chooseBalance(settings);
  const Design design =
      std::get<Design>(Evaluate(CathodeInputs{100, 1000, 4}, TemperatureModel::Balance, settings));
  EXPECT_TRUE(tabs->isTabVisible(2));
  EXPECT_EQ(tabs->tabText(2), Translated(Language::Polish, kProfileTitle));
  // The table's own point is the balance's hottest point at the design's voltage.
  ASSERT_EQ(table->rowCount(), 7);
  EXPECT_EQ(*ParseNumber(table->item(3, 4)->text().toStdString(), symbols),
            static_cast<double>(design.results.Temp));
  const QImage serviceChart = chart->pixmap().toImage();

  tabs->setCurrentIndex(2);
  EXPECT_FALSE(table->isVisible());
  EXPECT_TRUE(figures->isVisible());
  EXPECT_TRUE(chart->isVisible());
  EXPECT_EQ(chart->accessibleName(), Translated(Language::Polish, kProfileTitle));
  const QImage profileChart = chart->pixmap().toImage();
  EXPECT_FALSE(profileChart.isNull());
  EXPECT_NE(profileChart, serviceChart) << "the chart along the filament, not the service one";
  const QStringList shown = LabelTexts(*figures);
  const auto expected = ProfileFigures(design, symbols);
  ASSERT_FALSE(expected.empty());
  for (const ProfileFigure& figure : expected) {
    EXPECT_TRUE(shown.contains(QString::fromStdString(figure.label))) << figure.label;
    EXPECT_TRUE(shown.contains(QString::fromStdString(figure.value))) << figure.value;
  }

  // Another setting: the chart and the figures follow, still on the profile tab.
  chooseBalance({.spans = 1});
  EXPECT_EQ(tabs->currentIndex(), 2);
  EXPECT_NE(chart->pixmap().toImage(), profileChart);

  // In English, the tab and the figures are worded in it.
  form->setLanguage(Language::English);
  EXPECT_EQ(tabs->tabText(2), Translated(Language::English, kProfileTitle));
  const Design single =
      std::get<Design>(Evaluate(CathodeInputs{100, 1000, 4}, TemperatureModel::Balance));
  EXPECT_TRUE(LabelTexts(*figures).contains(
      QString::fromStdString(ProfileFigures(single, symbols, Language::English).front().label)));
  form->setLanguage(Language::Polish);

  // Under any temperature the tab goes, and the table is back, against the voltage.
  choose(FormAction::AnyTemperature);
  EXPECT_FALSE(tabs->isTabVisible(2));
  EXPECT_EQ(tabs->currentIndex(), 0);
  EXPECT_TRUE(table->isVisible());
  EXPECT_FALSE(figures->isVisible());
  EXPECT_EQ(chart->accessibleName(), Translated(Language::Polish, kServiceChartNames[0]));
}

// The window alone: the tab follows the design given, whatever showed it.
TEST(ServiceWindowProfile, TabFollowsTheDesignsModel) {
  const NumberSymbols symbols = SymbolsOf(QLocale::c());
  ServiceWindow window(symbols, nullptr);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  auto* tabs = window.findChild<QTabBar*>(QStringLiteral("ServiceQuantity"));
  ASSERT_NE(tabs, nullptr);
  const CathodeInputs inputs{100, 1000, 4};
  auto* table = window.findChild<QTableWidget*>(QStringLiteral("ServiceTable"));
  ASSERT_NE(table, nullptr);
  const auto show = [&](TemperatureModel model) {
    window.showDesign(std::get<Design>(Evaluate(inputs, model)));
  };
  show(TemperatureModel::Balance);
  EXPECT_TRUE(tabs->isTabVisible(2));
  EXPECT_EQ(tabs->currentIndex(), 0) << "the table first";
  tabs->setCurrentIndex(2);
  EXPECT_FALSE(table->isVisible());
  // A design of another model has no such tab: the table against the voltage again.
  for (const TemperatureModel other : {TemperatureModel::Levels, TemperatureModel::Any}) {
    SCOPED_TRACE(static_cast<int>(other));
    show(other);
    EXPECT_FALSE(tabs->isTabVisible(2));
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_TRUE(table->isVisible());
    // The tab the designer chose comes back with the next design on the balance.
    show(TemperatureModel::Balance);
    EXPECT_EQ(tabs->currentIndex(), 2);
    EXPECT_FALSE(table->isVisible());
  }
  // A quantity chosen on the balance stays chosen through another model.
  tabs->setCurrentIndex(1);
  show(TemperatureModel::Levels);
  show(TemperatureModel::Balance);
  EXPECT_EQ(tabs->currentIndex(), 1);
  EXPECT_TRUE(table->isVisible());
  window.showDesign(std::nullopt);
  EXPECT_FALSE(tabs->isTabVisible(2));
}

}  // namespace
}  // namespace dravelin::test_support
