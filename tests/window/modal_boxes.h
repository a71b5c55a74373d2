// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs an action that may open modal message boxes, and closes each box as it comes up,
// pressing its OK button, after noting what it showed.

#include <QList>
#include <QMessageBox>
#include <QString>
#include <functional>
#include <vector>

namespace dravelin::test_support {

struct SeenBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QList<QMessageBox::StandardButton> buttons;
  QWidget* parent = nullptr;
  bool modal = false;
  QString accessibleName;        // what a screen reader announces for the box
  QString accessibleText;        // ... and for the message in it
  bool textWraps = false;        // the message label wraps at the box's width
  bool textWhollyShown = false;  // the label is tall enough for all its wrapped lines
};

// The boxes in the order they opened. A box left open by the action would hang the test, so
// each one is closed within the event loop that shows it; whileOpen runs just before, to look
// at the window behind the box.
std::vector<SeenBox> CloseBoxesDuring(const std::function<void()>& action,
                                      const std::function<void()>& whileOpen = {});

}  // namespace dravelin::test_support
