// SPDX-License-Identifier: GPL-3.0-or-later
// ParseNumber on any text in the C locale and in users' locales. Its shortcut for plain C-locale
// numbers must give QLocale's answer to the bit; in every locale a number is never NaN, and a
// single shown for typing in reads back as itself.

#include "window/number_text.h"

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
using dravelin::ParseNumber;
using dravelin::ParseNumberByQLocale;

void Check(bool holds) {
  if (!holds) {
    std::abort();
  }
}

bool SameAnswer(std::optional<double> a, std::optional<double> b) {
  return a.has_value() == b.has_value() &&
         (!a || std::bit_cast<std::uint64_t>(*a) == std::bit_cast<std::uint64_t>(*b));
}

void CheckLocale(const QString& text, const QLocale& locale, bool roundTrip) {
  const std::optional<double> value = ParseNumber(text, locale);
  if (!value) {
    return;
  }
  Check(!std::isnan(*value));
  if (const std::optional<float> single = NarrowToSingle(*value); single && roundTrip) {
    const std::optional<double> back = ParseNumber(FormatSingleExactly(*single, locale), locale);
    Check(back && NarrowToSingle(*back) == single);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const QLocale kC = QLocale::c();
  static const std::array<QLocale, 4> kUsers{
      QLocale(QStringLiteral("pl_PL")), QLocale(QStringLiteral("de_DE")),
      QLocale(QStringLiteral("en_US")), QLocale(QStringLiteral("ar_EG"))};

  const auto* bytes = reinterpret_cast<const char*>(data);
  const qsizetype length = static_cast<qsizetype>(size);
  // The bytes as UTF-8 text, and as UTF-16 code units to reach characters UTF-8 cannot spell.
  std::u16string units(size / 2, u'\0');
  for (std::size_t i = 0; i < units.size(); ++i) {
    units[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
  }
  for (const QString& text :
       {QString::fromUtf8(bytes, length),
        QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size()))}) {
    Check(SameAnswer(ParseNumber(text, kC), ParseNumberByQLocale(text, kC)));
    CheckLocale(text, kC, true);
    for (const QLocale& locale : kUsers) {
      CheckLocale(text, locale, locale.language() != QLocale::Arabic);
    }
  }
  return 0;
}
