// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/window_font.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>
#include <QtDebug>

namespace dravelin {

namespace {

// Loads the embedded font into Qt's font database once, then builds every QFont it hands out from
// the family name found there.
QString RegisterBundledFamily() {
  const int id =
      QFontDatabase::addApplicationFont(QStringLiteral(":/dravelin/LiberationSans-Regular.ttf"));
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  // A failed load gives id -1, whose family list is empty, so this check covers it.
  if (families.isEmpty()) {
    qWarning("The bundled window font could not be loaded; captions may not fit their boxes.");
    return {};
  }
  return families.front();
}

}  // namespace

QFont WindowFont() {
  // Initialised once, so a failed load is neither retried nor warned of again.
  static const QString family = RegisterBundledFamily();
  QFont font;
  if (!family.isEmpty()) {
    font.setFamilies({family});
  }
  font.setPixelSize(kWindowFontPixelSize);
  return font;
}

}  // namespace dravelin
