// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/message_box.h"

#include <QMessageBox>

namespace dravelin {

void ShowMessageBox(QWidget* parent, const QString& title, const QString& prompt) {
  QMessageBox box(QMessageBox::NoIcon, title, prompt, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);  // the texts are shown as written, never as markup
  box.exec();
}

}  // namespace dravelin
