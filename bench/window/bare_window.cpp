// SPDX-License-Identifier: GPL-3.0-or-later
// bare_window: the smallest Qt Widgets program that opens a window of Form1's size. Its start-up
// time and memory are the floor that dravelin is measured against.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("bare_window"));
  window.setFixedSize(472, 355);
  window.show();
  return QApplication::exec();
}
