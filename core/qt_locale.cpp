// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/qt_locale.h"

#include "core/catalogue.h"

namespace dravelin {

NumberSymbols SymbolsOf(const QLocale& locale) {
  NumberSymbols symbols;
  symbols.decimalPoint = locale.decimalPoint().toStdString();
  symbols.minusSign = locale.negativeSign().toStdString();
  symbols.plusSign = locale.positiveSign().toStdString();
  symbols.exponential = locale.exponential().toStdString();
  // Qt gives the zero digit as a string, which can be a surrogate pair. Converting to UCS-4 first
  // makes the front element one whole code point, and the empty test comes first because front()
  // needs an element.
  const QString zero = locale.zeroDigit();
  symbols.zeroDigit = zero.isEmpty() ? U'0' : zero.toUcs4().front();
  return symbols;
}

QString FromUtf8(std::string_view utf8) {
  // The size is passed along because a string_view need not end in a null character.
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString Translated(Language language, std::string_view polish) {
  return FromUtf8(Translate(language, polish));
}

QString MessageTitle(MessageId id, Language language) {
  return Translated(language, MessageFor(id).title);
}

QString MessageText(MessageId id, Language language) {
  return Translated(language, MessageFor(id).text);
}

QString MessageAdvice(MessageId id, Language language) {
  const std::string_view advice = MessageFor(id).advice;
  // A message without advice gives a null QString and skips the catalogue.
  return advice.empty() ? QString() : Translated(language, advice);
}

}  // namespace dravelin
