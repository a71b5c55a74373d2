// SPDX-License-Identifier: GPL-3.0-or-later
// balance_switch_bench [RUNS]: how long the window takes to switch from the book's levels to the
// heat balance and show the design on it, as the designer does it: "Bilans cieplny…" (Ctrl+B),
// OK in its dialog, the seven results shown. Timed from OK to the results shown, and from the
// action to the results shown (the dialog's own opening included), with Katoda w pracy closed,
// and open on its table or on the temperature along the filament, whose chart is drawn again. The
// design alone (Evaluate on the balance) is timed beside them. Each figure is the median over RUNS
// switches, with the slowest; the goal is 50 ms from OK.

#include "core/evaluation.h"
#include "window/form1.h"
#include "window/service_window.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <variant>
#include <vector>

namespace {

using dravelin::Form1;

constexpr double kGoalMs = 50;

struct Figures {
  std::vector<double> fromOk;
  std::vector<double> fromAction;
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double Slowest(const std::vector<double>& values) {
  return *std::max_element(values.begin(), values.end());
}

// One switch to the balance: the dialog accepted as soon as it shows, then back to the levels.
void SwitchOnce(Form1& form, Figures& figures) {
  QAction* balance = form.findChild<QAction*>(QStringLiteral("Balance"));
  QAction* levels = form.findChild<QAction*>(QStringLiteral("Levels"));
  QElapsedTimer clock;
  qint64 accepted = -1;
  QTimer watcher;
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog != nullptr && dialog->isVisible() && accepted < 0) {
      accepted = clock.nsecsElapsed();
      dialog->accept();
    }
  });
  watcher.start(0);
  clock.start();
  balance->trigger();  // returns once the design on the balance is shown
  const qint64 shown = clock.nsecsElapsed();
  watcher.stop();
  figures.fromOk.push_back(static_cast<double>(shown - accepted) / 1e6);
  figures.fromAction.push_back(static_cast<double>(shown) / 1e6);
  levels->trigger();
  QApplication::processEvents();
}

void Print(const char* what, const std::vector<double>& values) {
  std::printf("%-56s %9.2f %9.2f\n", what, Median(values), Slowest(values));
}

}  // namespace

int main(int argc, char* argv[]) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
  // The settings the dialog keeps go to a folder of the bench's own, never to the user's.
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
  QApplication app(argc, argv);

  Form1 form(QLocale::c());
  form.show();
  QApplication::processEvents();
  const std::array<std::pair<const char*, const char*>, 3> entries{
      {{"TIe", "100"}, {"TT", "1000"}, {"TU", "4"}}};
  for (const auto& [name, text] : entries) {
    form.findChild<QLineEdit*>(QString::fromLatin1(name))->setText(QString::fromLatin1(text));
  }
  form.findChild<QPushButton*>(QStringLiteral("Command1"))->click();

  Figures closed;
  SwitchOnce(form, closed);  // the first switch reads the settings file once
  closed = {};
  for (int i = 0; i < runs; ++i) {
    SwitchOnce(form, closed);
  }

  // Katoda w pracy open, on the table against the voltage, then on the temperature along the
  // filament: the switch draws the chart that tab shows.
  form.findChild<QAction*>(QStringLiteral("Operating"))->trigger();
  QApplication::processEvents();
  Figures onTable;
  for (int i = 0; i < runs; ++i) {
    SwitchOnce(form, onTable);
  }
  Figures onProfile;
  SwitchOnce(form, onProfile);
  auto* service = form.findChild<dravelin::ServiceWindow*>();
  service->findChild<QTabBar*>(QStringLiteral("ServiceQuantity"))->setCurrentIndex(2);
  QApplication::processEvents();
  onProfile = {};
  for (int i = 0; i < runs; ++i) {
    SwitchOnce(form, onProfile);
  }

  std::vector<double> design;
  for (int i = 0; i < runs; ++i) {
    QElapsedTimer clock;
    clock.start();
    const auto evaluation = dravelin::Evaluate(dravelin::CathodeInputs{100, 1000, 4},
                                               dravelin::TemperatureModel::Balance);
    design.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    if (!std::holds_alternative<dravelin::Design>(evaluation)) {
      std::fprintf(stderr, "the balance refused 100 mA, 1000 h, 4 V\n");
      return 1;
    }
  }

  std::printf("%d switches from the levels to the heat balance, 100 mA / 1000 h / 4 V\n", runs);
  std::printf("%-56s %9s %9s\n", "", "median ms", "max ms");
  Print("OK to results shown", closed.fromOk);
  Print("Ctrl+B to results shown (the dialog's opening too)", closed.fromAction);
  Print("OK to results shown, Katoda w pracy on its table", onTable.fromOk);
  Print("OK to results shown, Katoda w pracy along the filament", onProfile.fromOk);
  Print("the design alone (Evaluate on the balance)", design);
  const double worst =
      std::max({Median(closed.fromOk), Median(onTable.fromOk), Median(onProfile.fromOk)});
  std::printf("median from OK: %.2f ms at the most (goal < %.0f ms): %s\n", worst, kGoalMs,
              worst < kGoalMs ? "met" : "MISSED");
  return 0;
}
