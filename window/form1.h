// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Form1, the program's one window: three entry fields, seven result labels, the diagram and the
// two buttons, laid out from the control table in window/controls.h. "Oblicz" runs the compute
// action and "Pomoc" the help action; nothing else in the window has an action.

#include "window/compute_action.h"
#include "window/controls.h"

#include <QLocale>
#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace dravelin {

class Form1 final : public QWidget {
  Q_OBJECT

 public:
  // The locale reads the entries and writes the results; the user's own unless a test says.
  explicit Form1(const QLocale& locale = QLocale::system());

 private:
  class View;  // the window as the compute action sees it

  QWidget* createControl(const ControlRow& row);
  void connectButton(QPushButton* button, ButtonAction action);

  NumberSymbols symbols_;  // the locale's, read once
  std::array<QLineEdit*, 3> fields_{};           // by EntryField
  std::array<QLabel*, 3> fieldCaptions_{};       // by EntryField
  std::array<QLabel*, kResultCount> results_{};  // by ResultLabel
};

}  // namespace dravelin
