// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Katoda w pracy": a window beside Form1, not modal, that shows the filament of the design Form1
// shows as built and in service: the chart of life and emission against the heating voltage
// (drawn by the sheet module, loaded when the window first opens), the seven points at 85 to
// 115 % of the heating voltage or of the heating current, and the filament's own figures. Under
// the heat balance a third tab shows the temperature along one span with the balance's figures
// under it. It follows every design Form1 shows; with none, it says how to get one.

#include "calculation/operating.h"
#include "core/catalogue.h"
#include "core/evaluation.h"
#include "core/language.h"
#include "core/number_text.h"
#include "core/service.h"

#include <QString>
#include <QWidget>
#include <array>
#include <optional>
#include <string_view>

class QGridLayout;
class QLabel;
class QLineEdit;
class QTabBar;
class QTableWidget;

namespace dravelin {

// What the window says while there is no design to show.
inline constexpr std::string_view kServiceNoDesignHint =
    DRAVELIN_TEXT("Brak obliczonej katody: wpisz dane w oknie obliczeń i naciśnij Oblicz.");
// What screen readers call the tabs that choose the quantity varied.
inline constexpr std::string_view kServiceQuantityName = DRAVELIN_TEXT("Zmieniana wielkość");
// The chart's width in the window's pixels.
inline constexpr int kServiceWindowChartWidth = 540;

class ServiceWindow final : public QWidget {
  Q_OBJECT

 public:
  // A window of its own over `parent`, which holds it, its texts in `language`.
  ServiceWindow(const NumberSymbols& symbols, QWidget* parent,
                Language language = Language::Polish);

  // Every text, the chart's too, in `language` at once.
  void setLanguage(Language language);

  // The design to show, or nothing when the results were cleared.
  void showDesign(const std::optional<Design>& design);

  // At first to the right of `window` when the screen has room there.
  void placeBeside(const QWidget& window);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void showTable(const ServiceTable& table);
  void showFigures(const ServiceTable& table);
  // The balance's figures beside the temperature along the filament.
  void showProfileFigures();
  // What the tab chosen shows: the filament in service, or the temperature along it.
  void showTab();
  void drawChart();
  // The texts that do not follow the design.
  void showFixedTexts();
  // What screen readers call the chart, the table and the tabs, by the quantity varied.
  void showNames();
  void showTypedCaption();
  // The table of the quantity varied, with the point typed for it.
  ServiceTable tableShown() const;
  // The field's text read as one more point (Enter), or refused beside it; empty, no point.
  void takeTypedValue();

  NumberSymbols symbols_;
  Language language_;
  std::optional<Design> design_;
  HeatingQuantity quantity_ = HeatingQuantity::Voltage;
  bool profileShown_ = false;  // the tab of the temperature along the filament is shown
  // The designer chose that tab last: it comes back with the next design on the balance, after
  // designs of other models, which have no such tab, went back to the quantity varied.
  bool profileChosen_ = false;
  bool followingDesign_ = false;  // the window itself changes the tab, for the design it follows
  bool chartDrawn_ = false;       // the chart is drawn while the window is shown, and once only
  // The point typed for each quantity, kept for the next design, and what its field held.
  std::array<std::optional<double>, 2> typedValues_{};
  std::array<QString, 2> typedTexts_{};

  QLabel* hint_ = nullptr;
  QWidget* content_ = nullptr;
  QLabel* chart_ = nullptr;
  QTabBar* quantities_ = nullptr;   // the quantity varied, and under the balance the profile
  QWidget* servicePane_ = nullptr;  // what the quantities' tabs show under the chart
  QWidget* profileFigures_ = nullptr;
  QGridLayout* profileFiguresLayout_ = nullptr;
  QTableWidget* table_ = nullptr;
  QLabel* beyondNote_ = nullptr;
  QLabel* unusableNote_ = nullptr;
  QLabel* typedCaption_ = nullptr;
  QLineEdit* typedField_ = nullptr;
  QLabel* typedRefusal_ = nullptr;
  QLabel* inrushNote_ = nullptr;
  QGridLayout* figures_ = nullptr;
};

}  // namespace dravelin
