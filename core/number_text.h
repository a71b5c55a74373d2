// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Numbers as the user reads and writes them: in the user's locale, never with group separators.
// The one parser and the one formatter of every front end. Plain C++ on UTF-8 text; the front end
// supplies the locale's symbols (from QLocale on the desktop, from the browser on the web).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dravelin {

// What a locale writes into a number. Texts are UTF-8; a sign may carry bidirectional marks.
struct NumberSymbols {
  std::string decimalPoint = ".";
  std::string minusSign = "-";
  std::string plusSign = "+";
  std::string exponential = "e";  // written between mantissa and exponent
  char32_t zeroDigit = U'0';      // the locale's digits run from here to zeroDigit + 9
};

// The C locale: what files and machines read and write.
const NumberSymbols& MachineSymbols();

// The numeric test and the conversion in one step: a value when the text is a number, nothing
// when it is not.
// - Blanks around the number are ignored.
// - A sign (ASCII, U+2212 or the locale's own) and an exponent (e or E, with an optional sign)
//   are allowed; digits are ASCII or the locale's own.
// - The decimal separator is the locale's. Where it is not a dot, a dot is taken as one too when
//   the text holds no locale separator: a dot is a decimal point to most engineers.
// - Group separators are not allowed. Where the decimal separator is a comma, a number that
//   holds a thousands dot (HoldsThousandsDot) is no number at all: "1.000" there is a thousand
//   to whoever wrote it, and reading it as one would give a design a thousand times off.
// - "inf", "nan", hexadecimal and empty texts are not numbers, nor is text that is not
//   well-formed UTF-8 (core/utf8.h), wherever the malformed bytes stand.
// A number beyond the double range reads as an infinity of its sign, one too small for a double
// as a zero of its sign, so that the range check refuses both.
std::optional<double> ParseNumber(std::string_view text, const NumberSymbols& symbols);

// The text without the blanks ParseNumber ignores around a number.
std::string_view TrimBlanks(std::string_view text);

// Whether `text` groups thousands with a dot as a spreadsheet writes them where the comma is the
// decimal separator ("1.000", "20.000", "-100.000", "2.500,5"): one to three ASCII digits, the
// first not a zero, then a dot and exactly three digits that no further digit follows. Never in
// a locale whose decimal separator is not a comma: there a dot is the decimal point ("1.000" in
// English) or is taken as one ("1.000" in Arabic).
bool HoldsThousandsDot(std::string_view text, const NumberSymbols& symbols);

// Whether a command-line argument is an entry rather than an option: whatever does not start with
// a minus, and a negative number, one refused later for its thousands dot ("-1.000" in German)
// included, so that both programs give it the entries' message rather than an unknown option's.
bool IsEntryArgument(std::string_view arg, const NumberSymbols& symbols);

// Rounds to the nearest single. Nothing when the double is beyond the single range, that is
// when the rounding would give an infinity.
std::optional<float> NarrowToSingle(double value);

// The two integers plain, the singles in general form with at most kSingleDigits significant
// digits.
inline constexpr int kSingleDigits = 7;
std::string FormatInteger(std::int32_t value, const NumberSymbols& symbols);
std::string FormatSingle(float value, const NumberSymbols& symbols);

// A double in general form with at most `digits` significant digits (1 to 17), trailing zeros
// dropped: for figures that are estimates rather than the book's singles.
std::string FormatSignificant(double value, int digits, const NumberSymbols& symbols);

// As FormatSignificant, with trailing zeros kept to `digits` significant digits where no
// exponent is written, so that the figures of a column show one precision: "1.000" beside
// "1.427", not "1".
std::string FormatSignificantWithZeros(double value, int digits, const NumberSymbols& symbols);

// Whether FormatSignificant and FormatSignificantWithZeros write `value` with an exponent at
// `digits` significant digits: where, once rounded, it is below 0.0001 or has more whole digits
// than that. Never for a value that is not finite.
bool WritesExponent(double value, int digits);

// Whether a figure written with an exponent keeps its trailing zeros ("5.000e-06", as
// FormatSignificantWithZeros keeps them without one) or drops them ("5e-06", as FormatSignificant
// does).
enum class TrailingZeros { Dropped, Kept };

// The figures of one column in one form, so that "5e-06" never stands above "0.0005000": each as
// FormatSignificant writes it (FormatSignificantWithZeros with `zeros` Kept), unless that puts an
// exponent on any of them; then each with an exponent, to `digits` significant digits. A value
// that is not finite takes no part in the choice and is written as FormatSignificant writes it.
std::vector<std::string> FormatColumn(const std::vector<double>& values, int digits,
                                      TrailingZeros zeros, const NumberSymbols& symbols);

// The shortest general form (at most 9 significant digits) that ParseNumber reads back in the
// same locale as exactly this single: for a figure the user is to type in.
std::string FormatSingleExactly(float value, const NumberSymbols& symbols);

}  // namespace dravelin
