// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/qt_locale.h"

namespace dravelin {

NumberSymbols SymbolsOf(const QLocale& locale) {
  NumberSymbols symbols;
  symbols.decimalPoint = locale.decimalPoint().toStdString();
  symbols.minusSign = locale.negativeSign().toStdString();
  symbols.plusSign = locale.positiveSign().toStdString();
  symbols.exponential = locale.exponential().toStdString();
  const QString zero = locale.zeroDigit();
  symbols.zeroDigit = zero.isEmpty() ? U'0' : zero.toUcs4().front();
  return symbols;
}

QString MessageTitle(MessageId id) {
  return QString::fromUtf8(MessageFor(id).title);
}

QString MessageText(MessageId id) {
  return QString::fromUtf8(MessageFor(id).text);
}

}  // namespace dravelin
