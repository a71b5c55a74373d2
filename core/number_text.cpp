// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/number_text.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace dravelin {

namespace {

QLocale WithoutGroupSeparators(QLocale locale) {
  locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator |
                          QLocale::RejectGroupSeparator);
  return locale;
}

// QLocale reads "inf" and "nan" as numbers and reports a double overflow as a failure with an
// infinite value; this sorts the three cases out.
std::optional<double> ReadInLocale(const QString& text, const QLocale& locale) {
  bool ok = false;
  const double value = locale.toDouble(text, &ok);
  if (ok) {
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
  }
  if (std::isinf(value)) {
    return value;  // well-formed, but beyond the double range
  }
  return std::nullopt;
}

bool IsDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

// The C locale reads the plain form [+-]digits[.digits][(e|E)[+-]digits] as the correctly rounded
// double, as std::from_chars does; reading it here spares the QString and QLocale work that
// dominates a batch of a few million rows. Nothing comes back where the text is not of that form
// or the value is not an ordinary double (overflow, underflow to zero): QLocale decides those,
// so the two paths can never disagree.
std::optional<double> ReadPlainCNumber(QStringView trimmed) {
  constexpr qsizetype kLongestPlain = 64;
  const qsizetype end = trimmed.size();
  if (end == 0 || end > kLongestPlain) {
    return std::nullopt;
  }
  char ascii[kLongestPlain];
  qsizetype at = 0;
  const auto next = [&]() { return at < end ? trimmed[at].unicode() : u'\0'; };
  const auto take = [&]() {
    ascii[at] = static_cast<char>(trimmed[at].unicode());
    ++at;
  };
  const auto takeSign = [&]() {
    if (next() == u'-' || next() == u'+') {
      take();
    }
  };
  int digits = 0;
  bool nonZeroDigit = false;
  const auto takeDigits = [&]() {
    for (; IsDigit(next()); ++digits) {
      nonZeroDigit |= next() != u'0';
      take();
    }
  };

  takeSign();
  takeDigits();
  if (next() == u'.') {
    take();
    takeDigits();
  }
  if (digits == 0) {
    return std::nullopt;
  }
  if (next() == u'e' || next() == u'E') {
    take();
    takeSign();
    if (!IsDigit(next())) {
      return std::nullopt;
    }
    while (IsDigit(next())) {
      take();
    }
  }
  if (at != end) {
    return std::nullopt;
  }

  // std::from_chars takes a minus sign but no plus sign.
  const char* first = ascii[0] == '+' ? ascii + 1 : ascii;
  double value = 0;
  const auto [last, error] = std::from_chars(first, ascii + end, value);
  const bool underflow = value == 0 && nonZeroDigit;
  if (error != std::errc() || last != ascii + end || !std::isfinite(value) || underflow) {
    return std::nullopt;
  }
  return value;
}

bool HasPlainCSyntax(const QLocale& locale) {
  constexpr QLocale::NumberOptions kStricterReading =
      QLocale::RejectLeadingZeroInExponent | QLocale::RejectTrailingZeroesAfterDot;
  return locale.language() == QLocale::C && !(locale.numberOptions() & kStricterReading);
}

}  // namespace

std::optional<double> ParseNumber(QStringView text, const QLocale& locale) {
  if (HasPlainCSyntax(locale)) {
    if (auto value = ReadPlainCNumber(text.trimmed())) {
      return value;
    }
  }
  return ParseNumberByQLocale(text, locale);
}

std::optional<double> ParseNumberByQLocale(QStringView text, const QLocale& locale) {
  const QString trimmed = text.trimmed().toString();
  if (trimmed.isEmpty()) {
    return std::nullopt;
  }
  const QLocale strict = WithoutGroupSeparators(locale);
  if (auto value = ReadInLocale(trimmed, strict)) {
    return value;
  }
  const QString comma = QStringLiteral(",");
  if (strict.decimalPoint() == comma && trimmed.contains(u'.') && !trimmed.contains(comma)) {
    return ReadInLocale(QString(trimmed).replace(u'.', comma), strict);
  }
  return std::nullopt;
}

std::optional<float> NarrowToSingle(double value) {
  // Halfway between FLT_MAX and the next power of two: from here on the rounding gives infinity.
  constexpr double kSingleOverflow = 0x1.ffffffp127;
  if (!(std::fabs(value) < kSingleOverflow)) {
    return std::nullopt;
  }
  if (std::fabs(value) > FLT_MAX) {
    return std::copysign(FLT_MAX, static_cast<float>(value > 0 ? 1 : -1));
  }
  return static_cast<float>(value);
}

QString FormatInteger(std::int32_t value, const QLocale& locale) {
  return WithoutGroupSeparators(locale).toString(value);
}

QString FormatSingle(float value, const QLocale& locale) {
  constexpr int kSignificantDigits = 7;
  return WithoutGroupSeparators(locale).toString(static_cast<double>(value), 'g',
                                                 kSignificantDigits);
}

QString FormatSingleExactly(float value, const QLocale& locale) {
  // Nine significant digits tell every single apart, even read through a double first. Where
  // the whole part fits in them, fewer digits than it has would turn "100" into "1e+02".
  constexpr int kDigitsForEverySingle = 9;
  const int wholeDigits =
      value == 0 ? 1 : static_cast<int>(std::floor(std::log10(std::fabs(value)))) + 1;
  const int fewestDigits =
      wholeDigits >= 1 && wholeDigits <= kDigitsForEverySingle ? wholeDigits : 1;
  const QLocale plain = WithoutGroupSeparators(locale);
  QString text;
  for (int digits = fewestDigits; digits <= kDigitsForEverySingle; ++digits) {
    text = plain.toString(static_cast<double>(value), 'g', digits);
    const std::optional<double> back = ParseNumber(text, locale);
    if (back && NarrowToSingle(*back) == value) {
      break;
    }
  }
  return text;
}

}  // namespace dravelin
