// SPDX-License-Identifier: GPL-3.0-or-later
// text_window: bare_window with one line of text on it. Text means fonts: Qt's font database
// starts fontconfig, which reads and parses the system's font configuration before the first
// line can be measured. A bare window never pays for that; every window that shows a word does.
// Its start-up is the floor for a window with text.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("text_window"));
  window.setFixedSize(472, 355);
  auto* caption = new QLabel(QStringLiteral("zakładana trwałość [h]:"), &window);
  caption->move(8, 8);
  window.show();
  return QApplication::exec();
}
