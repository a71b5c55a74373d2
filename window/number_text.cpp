#include "window/number_text.h"

#include <cfloat>
#include <cmath>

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

}  // namespace

std::optional<double> ParseNumber(QStringView text, const QLocale& locale) {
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

}  // namespace dravelin
