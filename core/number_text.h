// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Numbers as the user reads and writes them: in the user's locale, never with group separators.
// The one parser and the one formatter of the program; the window and dravelin-calc share them.

#include <QLocale>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace dravelin {

// The numeric test and the conversion in one step: a value when the text is a number, nothing
// when it is not. Blanks around the number are ignored; a sign and an exponent are allowed;
// group separators are not (a dot is a decimal point to most engineers, whatever the locale).
// Where the locale's decimal separator is a comma, a dot is taken as one too when the text does
// not read in the locale. "inf", "nan", hexadecimal and empty texts are not numbers. A number
// too large for a double reads as an infinity of its sign, so that the range check refuses it.
std::optional<double> ParseNumber(QStringView text, const QLocale& locale);

// ParseNumber without its shortcut for the plain numbers of the C locale: the same answer, always
// through QLocale. The fuzz target and the tests hold the shortcut to it.
std::optional<double> ParseNumberByQLocale(QStringView text, const QLocale& locale);

// Rounds to the nearest single. Nothing when the double is beyond the single range, that is
// when the rounding would give an infinity.
std::optional<float> NarrowToSingle(double value);

// The two integers plain, the singles in general form with at most 7 significant digits.
QString FormatInteger(std::int32_t value, const QLocale& locale);
QString FormatSingle(float value, const QLocale& locale);

// The shortest general form (at most 9 significant digits) that ParseNumber reads back in the
// same locale as exactly this single: for a figure the user is to type in.
QString FormatSingleExactly(float value, const QLocale& locale);

}  // namespace dravelin
