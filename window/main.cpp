// SPDX-License-Identifier: GPL-3.0-or-later
// dravelin: opens Form1 and hands over to the event loop; closing the window ends the program.

#include "dravelin/version.h"
#include "window/form1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Dravelin"));
  QApplication::setApplicationVersion(QString::fromUtf8(dravelin::kVersion));
  QApplication::setDesktopFileName(QStringLiteral("dravelin"));

  dravelin::Form1 window;  // registers the bundled font on its way
  window.show();
  return QApplication::exec();
}
