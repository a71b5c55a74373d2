// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/number_text.h"

#include "core/utf8.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace dravelin {

namespace {

// The plain C form of a number to a double, and a double to the plain C form with `digits`
// significant digits. std::from_chars and std::to_chars do both exactly; a standard library
// without their floating-point forms (the one the web edition is compiled with) gets the same
// results from strtod and "%.*g", which are exact as well in the C locale that library is
// always in.
#if defined(__cpp_lib_to_chars)
std::from_chars_result ReadPlain(const char* first, const char* last, double& value) {
  return std::from_chars(first, last, value);
}
std::to_chars_result WritePlainGeneral(char* first, char* last, double value, int digits) {
  return std::to_chars(first, last, value, std::chars_format::general, digits);
}
std::to_chars_result WritePlainScientific(char* first, char* last, double value, int digits) {
  return std::to_chars(first, last, value, std::chars_format::scientific, digits - 1);
}
#else
// `first` to `last` holds only digits, at most one point, signs and an 'e': nothing strtod
// would read differently. Out of range is what from_chars calls it: a result too large for a
// double or too small to be told from zero.
std::from_chars_result ReadPlain(const char* first, const char* last, double& value) {
  const std::string text(first, last);
  char* end = nullptr;
  errno = 0;
  const double read = std::strtod(text.c_str(), &end);
  const char* ptr = first + (end - text.c_str());
  if (errno == ERANGE && (read == 0 || std::isinf(read))) {
    return {ptr, std::errc::result_out_of_range};
  }
  value = read;
  return {ptr, std::errc()};
}
std::to_chars_result WritePlainGeneral(char* first, char* last, double value, int digits) {
  const int length =
      std::snprintf(first, static_cast<std::size_t>(last - first), "%.*g", digits, value);
  if (length < 0 || length >= last - first) {
    return {last, std::errc::value_too_large};
  }
  return {first + length, std::errc()};
}
std::to_chars_result WritePlainScientific(char* first, char* last, double value, int digits) {
  const int length =
      std::snprintf(first, static_cast<std::size_t>(last - first), "%.*e", digits - 1, value);
  if (length < 0 || length >= last - first) {
    return {last, std::errc::value_too_large};
  }
  return {first + length, std::errc()};
}
#endif

// Blanks as Unicode counts them: ASCII white space, the no-break spaces and the other spaces.
bool IsBlank(char32_t c) {
  return (c >= U'\t' && c <= U'\r') || c == U' ' || c == U'\u0085' || c == U'\u00A0' ||
         c == U'\u1680' || (c >= U'\u2000' && c <= U'\u200A') || c == U'\u2028' || c == U'\u2029' ||
         c == U'\u202F' || c == U'\u205F' || c == U'\u3000';
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
  std::size_t first = 0;
  while (first < text.size()) {
    const std::optional<Utf8CodePoint> c = DecodeUtf8At(text, first);
    if (!c || !IsBlank(c->value)) {
      break;
    }
    first += c->length;
  }
  text.remove_prefix(first);
  // Blanks at the end: step back over continuation bytes to each code point's start.
  std::size_t end = text.size();
  while (end > 0) {
    std::size_t start = end - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
      --start;
    }
    const std::optional<Utf8CodePoint> c = DecodeUtf8At(text, start);
    if (!c || start + c->length != end || !IsBlank(c->value)) {
      break;
    }
    end = start;
  }
  return text.substr(0, end);
}

namespace {

// Reads a number left to right, copying it into the plain form that std::from_chars reads.
class NumberScanner {
 public:
  NumberScanner(std::string_view text, const NumberSymbols& symbols)
      : text_(text), symbols_(symbols) {}

  std::optional<double> read() {
    const bool negative = readSign();
    if (negative) {
      plain_.push_back('-');
    }
    const std::size_t wholeDigits = readDigits();
    if (readDecimalSeparator()) {
      plain_.push_back('.');
    }
    const std::size_t mantissaDigits = wholeDigits + readDigits();
    if (mantissaDigits == 0) {
      return std::nullopt;
    }
    if (readExponentMark()) {
      plain_.push_back('e');
      if (readSign()) {
        plain_.push_back('-');
      }
      if (readDigits() == 0) {
        return std::nullopt;
      }
    }
    if (at_ != text_.size()) {
      return std::nullopt;
    }

    double value = 0;
    const char* first = plain_.data();
    const char* last = first + plain_.size();
    const auto [end, error] = ReadPlain(first, last, value);
    if (end != last) {
      return std::nullopt;
    }
    if (error == std::errc::result_out_of_range) {
      // Beyond the double range either way: an infinity when large, a zero when small.
      const double magnitude = OutOfRangeIsLarge() ? std::numeric_limits<double>::infinity() : 0.0;
      return negative ? -magnitude : magnitude;
    }
    return error == std::errc() ? std::optional(value) : std::nullopt;
  }

 private:
  bool startsWith(std::string_view token) const {
    return !token.empty() && text_.substr(at_).starts_with(token);
  }

  bool take(std::string_view token) {
    if (!startsWith(token)) {
      return false;
    }
    at_ += token.size();
    return true;
  }

  // True for a minus, false for a plus or no sign.
  bool readSign() {
    if (take(symbols_.minusSign) || take("-") || take("\u2212")) {
      return true;
    }
    if (!take(symbols_.plusSign)) {
      take("+");
    }
    return false;
  }

  std::size_t readDigits() {
    std::size_t count = 0;
    while (at_ < text_.size()) {
      const std::optional<Utf8CodePoint> c = DecodeUtf8At(text_, at_);
      if (!c) {
        break;
      }
      char32_t digit = 10;
      if (c->value >= U'0' && c->value <= U'9') {
        digit = c->value - U'0';
      } else if (c->value >= symbols_.zeroDigit && c->value <= symbols_.zeroDigit + 9) {
        digit = c->value - symbols_.zeroDigit;
      }
      if (digit > 9) {
        break;
      }
      plain_.push_back(static_cast<char>('0' + digit));
      at_ += c->length;
      ++count;
    }
    return count;
  }

  bool readDecimalSeparator() {
    if (take(symbols_.decimalPoint)) {
      return true;
    }
    const bool dotIsFree =
        symbols_.decimalPoint != "." && text_.find(symbols_.decimalPoint) == std::string_view::npos;
    return dotIsFree && take(".");
  }

  bool readExponentMark() { return take("e") || take("E") || take(symbols_.exponential); }

  // Whether a number from_chars found out of range is too large (rather than too small): its
  // decimal exponent, counted from the first significant digit, is positive.
  bool OutOfRangeIsLarge() const {
    std::string_view plain(plain_);
    if (plain.starts_with('-')) {
      plain.remove_prefix(1);
    }
    const std::size_t mark = plain.find('e');
    const std::string_view mantissa = plain.substr(0, mark);
    long long exponent = 0;
    if (mark != std::string_view::npos) {
      std::string_view digits = plain.substr(mark + 1);
      const bool negative = digits.starts_with('-');
      digits.remove_prefix(negative ? 1 : 0);
      constexpr long long kSaturated = 1'000'000'000;
      for (const char c : digits) {
        exponent = std::min(kSaturated, exponent * 10 + (c - '0'));
      }
      exponent = negative ? -exponent : exponent;
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t firstSignificant = mantissa.find_first_not_of("0.");
    if (firstSignificant == std::string_view::npos) {
      return false;  // all zeros: never out of range, but never large either
    }
    const long long wholeDigits =
        static_cast<long long>(point) - static_cast<long long>(std::min(firstSignificant, point));
    const long long leadingFractionZeros =
        firstSignificant > point ? static_cast<long long>(firstSignificant - point - 1) : 0;
    return (wholeDigits > 0 ? wholeDigits : -leadingFractionZeros) + exponent > 0;
  }

  std::string_view text_;
  const NumberSymbols& symbols_;
  std::size_t at_ = 0;
  std::string plain_;
};

// The plain C form of a number ("-1.5e-07") in the locale's symbols.
std::string InLocale(std::string_view plain, const NumberSymbols& symbols) {
  std::string text;
  text.reserve(plain.size() + 8);
  for (const char c : plain) {
    if (c >= '0' && c <= '9') {
      AppendUtf8(text, symbols.zeroDigit + static_cast<char32_t>(c - '0'));
    } else if (c == '-') {
      text += symbols.minusSign;
    } else if (c == '+') {
      text += symbols.plusSign;
    } else if (c == '.') {
      text += symbols.decimalPoint;
    } else if (c == 'e') {
      text += symbols.exponential;
    } else {
      text.push_back(c);
    }
  }
  return text;
}

// %g with `digits` significant digits: trailing zeros dropped, an exponent of at least two
// digits where the number is very large or small.
std::string GeneralForm(double value, int digits, const NumberSymbols& symbols) {
  std::array<char, 64> plain{};
  const auto result = WritePlainGeneral(plain.data(), plain.data() + plain.size(), value, digits);
  const auto length = static_cast<std::size_t>(result.ptr - plain.data());
  return InLocale(std::string_view(plain.data(), length), symbols);
}

bool IsAsciiDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

const NumberSymbols& MachineSymbols() {
  static const NumberSymbols kMachine;
  return kMachine;
}

std::optional<double> ParseNumber(std::string_view text, const NumberSymbols& symbols) {
  if (!IsWellFormedUtf8(text)) {
    return std::nullopt;  // malformed bytes are nothing, neither digits nor blanks
  }
  if (HoldsThousandsDot(text, symbols)) {
    return std::nullopt;
  }
  return NumberScanner(TrimBlanks(text), symbols).read();
}

bool IsEntryArgument(std::string_view arg, const NumberSymbols& symbols) {
  return !arg.starts_with('-') || ParseNumber(arg, symbols).has_value() ||
         HoldsThousandsDot(arg, symbols);
}

bool HoldsThousandsDot(std::string_view text, const NumberSymbols& symbols) {
  if (symbols.decimalPoint != ",") {
    return false;
  }
  for (std::size_t dot = text.find('.'); dot != std::string_view::npos;
       dot = text.find('.', dot + 1)) {
    std::size_t lead = dot;
    while (lead > 0 && IsAsciiDigit(text[lead - 1])) {
      --lead;
    }
    const std::size_t after = dot + 4;
    if (dot - lead >= 1 && dot - lead <= 3 && text[lead] != '0' && after <= text.size() &&
        std::all_of(text.begin() + dot + 1, text.begin() + after, IsAsciiDigit) &&
        (after == text.size() || !IsAsciiDigit(text[after]))) {
      return true;
    }
  }
  return false;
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

std::string FormatInteger(std::int32_t value, const NumberSymbols& symbols) {
  std::array<char, 16> plain{};
  const auto result = std::to_chars(plain.data(), plain.data() + plain.size(), value);
  const auto length = static_cast<std::size_t>(result.ptr - plain.data());
  return InLocale(std::string_view(plain.data(), length), symbols);
}

std::string FormatSingle(float value, const NumberSymbols& symbols) {
  return GeneralForm(static_cast<double>(value), kSingleDigits, symbols);
}

std::string FormatSignificant(double value, int digits, const NumberSymbols& symbols) {
  return GeneralForm(value, std::clamp(digits, 1, 17), symbols);
}

std::string FormatSignificantWithZeros(double value, int digits, const NumberSymbols& symbols) {
  digits = std::clamp(digits, 1, 17);
  std::array<char, 64> buffer{};
  const auto result =
      WritePlainGeneral(buffer.data(), buffer.data() + buffer.size(), value, digits);
  std::string plain(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
  if (!std::isfinite(value) || plain.find('e') != std::string::npos) {
    return InLocale(plain, symbols);
  }
  // The significant digits written: from the first that is not a leading zero.
  int written = 0;
  bool started = false;
  for (const char c : plain) {
    if (IsAsciiDigit(c) && (started || c != '0')) {
      started = true;
      ++written;
    }
  }
  if (written < digits) {
    if (plain.find('.') == std::string::npos) {
      plain += '.';
    }
    // A zero has no significant digit of its own: "0.000" to four, as the other figures.
    plain.append(static_cast<std::size_t>(digits - std::max(written, value == 0 ? 1 : 0)), '0');
  }
  return InLocale(plain, symbols);
}

bool WritesExponent(double value, int digits) {
  if (!std::isfinite(value)) {
    return false;
  }
  std::array<char, 64> buffer{};
  const auto result = WritePlainGeneral(buffer.data(), buffer.data() + buffer.size(), value,
                                        std::clamp(digits, 1, 17));
  return std::string_view(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()))
             .find('e') != std::string_view::npos;
}

namespace {

// `value` with an exponent to `digits` significant digits, as %g writes one (at least two digits
// after its sign), its trailing zeros kept or dropped.
std::string WithExponent(double value, int digits, TrailingZeros zeros) {
  std::array<char, 64> buffer{};
  const auto result =
      WritePlainScientific(buffer.data(), buffer.data() + buffer.size(), value, digits);
  std::string plain(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
  if (zeros == TrailingZeros::Dropped) {
    const std::size_t e = plain.find('e');
    std::size_t end = e;
    while (end > 0 && plain[end - 1] == '0') {
      --end;
    }
    if (end > 0 && plain[end - 1] == '.') {
      --end;
    }
    plain.erase(end, e - end);
  }
  return plain;
}

}  // namespace

std::vector<std::string> FormatColumn(const std::vector<double>& values, int digits,
                                      TrailingZeros zeros, const NumberSymbols& symbols) {
  digits = std::clamp(digits, 1, 17);
  const bool exponent = std::any_of(values.begin(), values.end(), [digits](double value) {
    return WritesExponent(value, digits);
  });
  std::vector<std::string> texts;
  texts.reserve(values.size());
  for (const double value : values) {
    if (!std::isfinite(value)) {
      texts.push_back(FormatSignificant(value, digits, symbols));
    } else if (exponent) {
      texts.push_back(InLocale(WithExponent(value, digits, zeros), symbols));
    } else {
      texts.push_back(zeros == TrailingZeros::Kept
                          ? FormatSignificantWithZeros(value, digits, symbols)
                          : FormatSignificant(value, digits, symbols));
    }
  }
  return texts;
}

std::string FormatSingleExactly(float value, const NumberSymbols& symbols) {
  // Nine significant digits tell every single apart, even read through a double first. Where
  // the whole part fits in them, fewer digits than it has would turn "100" into "1e+02".
  constexpr int kDigitsForEverySingle = 9;
  const int wholeDigits =
      value == 0 ? 1 : static_cast<int>(std::floor(std::log10(std::fabs(value)))) + 1;
  const int fewestDigits =
      wholeDigits >= 1 && wholeDigits <= kDigitsForEverySingle ? wholeDigits : 1;
  std::string text;
  for (int digits = fewestDigits; digits <= kDigitsForEverySingle; ++digits) {
    text = GeneralForm(static_cast<double>(value), digits, symbols);
    const std::optional<double> back = ParseNumber(text, symbols);
    if (back && NarrowToSingle(*back) == value) {
      break;
    }
  }
  return text;
}

}  // namespace dravelin
