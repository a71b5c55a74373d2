// SPDX-License-Identifier: GPL-3.0-or-later
#include "modal_boxes.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

namespace dravelin::test_support {

namespace {

// Polls with a timer for a visible modal message box while a test action runs, records what it
// shows, then closes it so that the action can return. The timer works because a box run modally
// spins its own event loop inside the action. The record is taken before the click, since the
// label's visibility and height are only meaningful while the box is up.
QString AccessibleText(QObject* object, QAccessible::Text kind) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
  return accessible == nullptr ? QString() : accessible->text(kind);
}

SeenBox Describe(QMessageBox& box) {
  SeenBox seen;
  seen.title = box.windowTitle();
  seen.text = box.text();
  seen.icon = box.icon();
  for (QAbstractButton* button : box.buttons()) {
    seen.buttons.push_back(box.standardButton(button));
  }
  seen.parent = box.parentWidget();
  seen.modal = box.isModal();
  seen.accessibleName = AccessibleText(&box, QAccessible::Name);
  // qt_msgbox_label is the object name Qt gives the message label. If no such label is found, the
  // accessible text stays empty and both flags stay false.
  if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
    seen.accessibleText = AccessibleText(label, QAccessible::Name);
    seen.textWraps = label->wordWrap();
    seen.textWhollyShown =
        label->isVisible() && label->height() >= label->heightForWidth(label->width());
  }
  return seen;
}

}  // namespace

std::vector<SeenBox> CloseBoxesDuring(const std::function<void()>& action,
                                      const std::function<void()>& whileOpen) {
  std::vector<SeenBox> seen;
  QTimer watcher;
  QObject::connect(&watcher, &QTimer::timeout, [&seen, &whileOpen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) {
      return;
    }
    seen.push_back(Describe(*box));
    if (whileOpen) {
      whileOpen();
    }
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    if (ok != nullptr) {
      QTest::mouseClick(ok, Qt::LeftButton);
    }
    if (box->isVisible()) {
      box->reject();  // a box without OK must not hang the test; the record shows the fault
    }
  });
  // Must start before the action, which may not return until its box is closed.
  watcher.start(5);
  action();
  watcher.stop();
  return seen;
}

}  // namespace dravelin::test_support
