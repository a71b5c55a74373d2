// SPDX-License-Identifier: GPL-3.0-or-later
// ParseNumber on any text in the C locale and in users' locales. Wherever QLocale reads a
// finite number in the C locale, the plain reading must give it to the bit; in every locale a
// number is never NaN, is read only from well-formed UTF-8, and a single shown for typing in
// reads back as itself.

#include "core/number_text.h"
#include "core/qt_locale.h"
#include "core/utf8.h"

#include <QLocale>
#include <QString>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using dravelin::FormatSingleExactly;
using dravelin::NarrowToSingle;
using dravelin::NumberSymbols;
using dravelin::ParseNumber;
using dravelin::SymbolsOf;

void Check(bool holds) {
  if (!holds) {
    std::abort();
  }
}

// QLocale's own reading, group separators refused; nothing where it finds no finite number.
std::optional<double> QLocaleReads(const QString& text, QLocale locale) {
  locale.setNumberOptions(QLocale::RejectGroupSeparator);
  bool ok = false;
  const double value = locale.toDouble(text.trimmed(), &ok);
  return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

void CheckLocale(const std::string& text, const NumberSymbols& locale, bool roundTrip) {
  const std::optional<double> value = ParseNumber(text, locale);
  if (!value) {
    return;
  }
  Check(!std::isnan(*value));
  Check(dravelin::IsWellFormedUtf8(text));
  if (const std::optional<float> single = NarrowToSingle(*value); single && roundTrip) {
    const std::optional<double> back = ParseNumber(FormatSingleExactly(*single, locale), locale);
    Check(back && NarrowToSingle(*back) == single);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const QLocale kCLocale = QLocale::c();
  static const NumberSymbols kC = SymbolsOf(kCLocale);
  static const std::array<NumberSymbols, 4> kUsers{
      SymbolsOf(QLocale(QStringLiteral("pl_PL"))), SymbolsOf(QLocale(QStringLiteral("de_DE"))),
      SymbolsOf(QLocale(QStringLiteral("en_US"))), SymbolsOf(QLocale(QStringLiteral("ar_EG")))};

  // The bytes as they come (UTF-8 or not), and as UTF-16 code units to reach characters that
  // short UTF-8 inputs rarely spell.
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::u16string units(size / 2, u'\0');
  for (std::size_t i = 0; i < units.size(); ++i) {
    units[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
  }
  const QString wide = QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size()));
  for (const std::string& text : {bytes, wide.toStdString()}) {
    const QString typed = QString::fromStdString(text);
    if (typed.toStdString() == text) {  // valid UTF-8: QLocale sees the same text
      if (const std::optional<double> reference = QLocaleReads(typed, kCLocale)) {
        const std::optional<double> plain = ParseNumber(text, kC);
        Check(plain &&
              std::bit_cast<std::uint64_t>(*plain) == std::bit_cast<std::uint64_t>(*reference));
      }
    }
    CheckLocale(text, kC, true);
    for (std::size_t i = 0; i < kUsers.size(); ++i) {
      CheckLocale(text, kUsers[i], true);
    }
  }
  return 0;
}
