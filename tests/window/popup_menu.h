// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A context menu as a test reads it: opened, its actions taken, and closed again.

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QList>
#include <QMenu>
#include <QTest>

#include <functional>

namespace dravelin::test {

// The actions of the popup menu that `open` brings up, after it is closed again; none (and a
// failure) when no menu came.
inline QList<QAction*> ActionsOfMenuOpenedBy(const std::function<void()>& open) {
  open();
  QMenu* menu = nullptr;
  EXPECT_TRUE(QTest::qWaitFor([&] {
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    return menu != nullptr && menu->isVisible();
  }));
  if (menu == nullptr) {
    return {};
  }
  QList<QAction*> actions = menu->actions();
  menu->close();
  EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
  return actions;
}

}  // namespace dravelin::test
