// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A freshly opened Form1, shown and active, reading and writing numbers in the C locale so that
// the expected texts do not depend on the machine's.

#include "window/form1.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include <map>
#include <memory>
#include <stdexcept>

namespace dravelin::test_support {

inline QString Utf8(const char* text) {
  return QString::fromUtf8(text);
}

// Every text in the window, by control name: what "nothing else changed" is checked against.
inline std::map<QString, QString> Texts(const QWidget& form) {
  std::map<QString, QString> texts;
  for (QWidget* child : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (auto* label = qobject_cast<QLabel*>(child)) {
      texts[child->objectName()] = label->text();
    } else if (auto* field = qobject_cast<QLineEdit*>(child)) {
      texts[child->objectName()] = field->text();
    }
  }
  return texts;
}

// The window's title in full: the title bar's, or where the bar has no room for all of it, the
// window's tooltip, which then tells it.
inline QString FullTitle(const QWidget& form) {
  return form.toolTip().isEmpty() ? form.windowTitle() : form.toolTip();
}

class Form1Test : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<Form1>(QLocale::c());
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }

  // A control by its name; the test fails when the window lacks it.
  template <typename Widget = QWidget>
  Widget& control(const char* name) const {
    auto* found = form->findChild<Widget*>(Utf8(name), Qt::FindDirectChildrenOnly);
    if (found == nullptr) {
      ADD_FAILURE() << "no control " << name;
      throw std::runtime_error(name);
    }
    return *found;
  }

  void type(const char* field, const char* text) const {
    QTest::keyClicks(&control<QLineEdit>(field), Utf8(text));
  }

  // Presses a key where the keyboard focus is, as the user would.
  void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused != nullptr ? focused : form.get(), key, modifiers);
  }

  std::unique_ptr<Form1> form;
};

}  // namespace dravelin::test_support
