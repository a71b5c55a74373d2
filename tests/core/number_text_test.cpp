// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/number_text.h"

#include "number_symbols.h"

#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dravelin {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// The digits of the mantissa from the first that is not zero.
int SignificantDigits(std::string_view text) {
  int digits = 0;
  for (const char c : text) {
    if (c == 'e' || c == 'E') {
      break;
    }
    digits += c >= '0' && c <= '9' && (digits > 0 || c != '0') ? 1 : 0;
  }
  return digits;
}

// %g with the given significant digits, written with the locale's decimal separator.
std::string GeneralForm(float value, int digits, const NumberSymbols& symbols) {
  std::array<char, 512> plain{};  // room for any double in %g
  std::snprintf(plain.data(), plain.size(), "%.*g", digits, static_cast<double>(value));
  std::string text(plain.data());
  if (const std::size_t point = text.find('.'); point != std::string::npos) {
    text.replace(point, 1, symbols.decimalPoint);
  }
  return text;
}

struct ParseCase {
  const char* locale;
  const char* text;  // UTF-8
  std::optional<double> expected;
};

void PrintTo(const ParseCase& c, std::ostream* out) {
  *out << c.locale << " \"" << c.text << "\"";
}

class ParseNumberTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberTest, ReadsWhatTheLocaleWrites) {
  const ParseCase& c = GetParam();
  const std::optional<double> value = ParseNumber(c.text, SymbolsFor(c.locale));
  EXPECT_EQ(value, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Accepted, ParseNumberTest,
    testing::Values(ParseCase{"C", "1.5", 1.5}, ParseCase{"C", "  2.5\t", 2.5},
                    ParseCase{"C", "+2", 2.0}, ParseCase{"C", "-3", -3.0},
                    ParseCase{"C", "1e3", 1000.0}, ParseCase{"C", "1E-2", 0.01},
                    ParseCase{"C", ".5", 0.5}, ParseCase{"en_US", "0.5", 0.5},
                    ParseCase{"en_US", "6000", 6000.0}, ParseCase{"pl_PL", "1,5", 1.5},
                    ParseCase{"pl_PL", " -0,25 ", -0.25}, ParseCase{"de_DE", "1,25e2", 125.0},
                    // A number beyond the double range is still a number: the range check
                    // refuses it later.
                    ParseCase{"C", "1e400", kInf}, ParseCase{"pl_PL", "-1e400", -kInf},
                    // Too small for a double: a zero, which the range check refuses.
                    ParseCase{"C", "1e-400", 0.0}, ParseCase{"pl_PL", "-1e-400", -0.0}));

// Where the decimal separator is a comma, a dot is one too, never a group separator.
INSTANTIATE_TEST_SUITE_P(
    DotFallback, ParseNumberTest,
    testing::Values(ParseCase{"pl_PL", "0.5", 0.5}, ParseCase{"pl_PL", "2.5", 2.5},
                    ParseCase{"pl_PL", "1.5e3", 1500.0}, ParseCase{"de_DE", "0.125", 0.125},
                    ParseCase{"de_DE", "1.00", 1.0}, ParseCase{"de_DE", "-7.5", -7.5},
                    ParseCase{"pl_PL", "1,5.3", std::nullopt},
                    ParseCase{"de_DE", "1.000,5", std::nullopt},
                    // Every locale whose separator is not a dot takes a dot too.
                    ParseCase{"ar_EG", "4.5", 4.5}, ParseCase{"sv_SE", "-2.5", -2.5},
                    ParseCase{"ar_EG", "\u0664\u066b\u0665", 4.5},
                    ParseCase{"sv_SE", "\u22122,5", -2.5},
                    // Not in a dot locale: there a comma is never a decimal separator.
                    ParseCase{"en_US", "1,5", std::nullopt}));

// Yet where the comma is the decimal separator, a dot before exactly three digits is how a
// spreadsheet groups thousands: such a text is no number rather than a thousandth of what its
// writer meant. A dot before fewer or more digits, after a zero or after more than three digits
// groups nothing and is a decimal point; in a dot locale, or one with another separator, it
// always is.
INSTANTIATE_TEST_SUITE_P(
    ThousandsDot, ParseNumberTest,
    testing::Values(ParseCase{"pl_PL", "1.000", std::nullopt},
                    ParseCase{"de_DE", "20.000", std::nullopt},
                    ParseCase{"de_DE", " 1.000 ", std::nullopt},
                    ParseCase{"pl_PL", "-100.000", std::nullopt},
                    ParseCase{"sv_SE", "\u22121.000", std::nullopt},
                    ParseCase{"fr_FR", "1.000.000", std::nullopt},
                    ParseCase{"de_DE", "1.000e3", std::nullopt}, ParseCase{"pl_PL", "0.500", 0.5},
                    ParseCase{"pl_PL", "01.000", 1.0}, ParseCase{"pl_PL", "1.0005", 1.0005},
                    ParseCase{"pl_PL", "1234.567", 1234.567}, ParseCase{"en_US", "1.000", 1.0},
                    ParseCase{"C", "20.000", 20.0}, ParseCase{"ar_EG", "1.000", 1.0}));

INSTANTIATE_TEST_SUITE_P(
    Refused, ParseNumberTest,
    testing::Values(ParseCase{"C", "", std::nullopt}, ParseCase{"C", "   ", std::nullopt},
                    ParseCase{"C", "abc", std::nullopt}, ParseCase{"C", "12a", std::nullopt},
                    ParseCase{"C", "inf", std::nullopt}, ParseCase{"C", "-inf", std::nullopt},
                    ParseCase{"en_US", "nan", std::nullopt},
                    ParseCase{"pl_PL", "inf", std::nullopt}, ParseCase{"C", "0x10", std::nullopt},
                    ParseCase{"C", "1e", std::nullopt}, ParseCase{"C", "1.2.3", std::nullopt},
                    ParseCase{"en_US", "1,000", std::nullopt},
                    ParseCase{"pl_PL", "1 000", std::nullopt},
                    ParseCase{"pl_PL", "1\u00a0000", std::nullopt},
                    ParseCase{"C", "--1", std::nullopt}));

// Bytes that are not well-formed UTF-8 decode as nothing: neither digits, signs nor blanks, even
// where a lenient decoder would find them ("\xC0\xB1" is an overlong '1', "\xC0\xA0" a blank).
INSTANTIATE_TEST_SUITE_P(
    MalformedUtf8, ParseNumberTest,
    testing::Values(
        ParseCase{"C", "\xC0\xB1\xC0\xB0\xC0\xB0", std::nullopt},
        ParseCase{"C", "\xE0\x80\xB1\xE0\x80\xB0", std::nullopt},
        ParseCase{"C", "\xF0\x80\x80\xB1", std::nullopt}, ParseCase{"C", "1\xC0\xA0", std::nullopt},
        ParseCase{"pl_PL",
                  "\xC0\xA0"
                  "1,5",
                  std::nullopt},
        ParseCase{"pl_PL",
                  "\xE0\x82\xA0"
                  "1,5",
                  std::nullopt},                           // U+00A0 overlong
        ParseCase{"ar_EG", "\xE0\x99\xA4", std::nullopt},  // U+0664 overlong
        ParseCase{"sv_SE",
                  "\xF0\x82\x88\x92"
                  "2,5",
                  std::nullopt},  // U+2212
        // Stray continuation bytes, sequences cut short, bytes that start nothing.
        ParseCase{"C", "1\x80", std::nullopt},
        ParseCase{"C",
                  "\xBF"
                  "1",
                  std::nullopt},
        ParseCase{"C",
                  "\xE2\x88"
                  "1",
                  std::nullopt},
        ParseCase{"C", "1\xF0\x9F\x98", std::nullopt}, ParseCase{"C", "1\xC1\xBF", std::nullopt},
        ParseCase{"C", "1\xF5\x80\x80\x80", std::nullopt}, ParseCase{"C", "1\xFF", std::nullopt},
        // Surrogates and values beyond U+10FFFF, as blanks around a number.
        ParseCase{"C",
                  "\xED\xA0\x80"
                  "1",
                  std::nullopt},
        ParseCase{"C", "1 \xED\xBF\xBF", std::nullopt},
        ParseCase{"C", "1\xF4\x90\x80\x80", std::nullopt},
        // The same numbers well formed are read.
        ParseCase{"pl_PL", "\u00A01,5", 1.5}, ParseCase{"ar_EG", "\u0664", 4.0},
        ParseCase{"sv_SE", "\u22122,5", -2.5}, ParseCase{"C", "1\u3000", 1.0}));

TEST(FormatSingleExactly, ShortestTextThatReadsBackToTheSameSingle) {
  for (const char* name : {"C", "pl_PL", "de_DE", "en_US"}) {
    const NumberSymbols& locale = SymbolsFor(name);
    for (const float value :
         {0.1f, 141.88937f, 3387.0f, 100.0f, 1.0e-7f, 16777217.0f, 2.5f, 7.849798f, 3e10f}) {
      const std::string text = FormatSingleExactly(value, locale);
      const std::optional<double> back = ParseNumber(text, locale);
      ASSERT_TRUE(back.has_value()) << name << " " << text;
      EXPECT_EQ(NarrowToSingle(*back), value) << name << " " << text;
      // With one digit fewer it no longer reads back, unless only an exponent could drop it
      // ("100" stays "100"): the text is as short as it can be.
      const int digits = SignificantDigits(text);
      if (digits > 1) {
        const std::string shorter = GeneralForm(value, digits - 1, locale);
        const std::optional<double> shorterBack = ParseNumber(shorter, locale);
        const auto hasExponent = [](std::string_view t) {
          return t.find_first_of("eE") != std::string_view::npos;
        };
        const bool needsExponent = hasExponent(shorter) && !hasExponent(text);
        EXPECT_TRUE(needsExponent || !(shorterBack && NarrowToSingle(*shorterBack) == value))
            << shorter;
      }
    }
  }
  const NumberSymbols& polish = SymbolsFor("pl_PL");
  EXPECT_EQ(FormatSingleExactly(0.1f, polish), "0,1");
  EXPECT_EQ(FormatSingleExactly(100.0f, polish), "100");  // not 1e+02
  EXPECT_EQ(FormatSingleExactly(16777216.0f, polish), "16777216");
}

TEST(NarrowToSingle, RoundsToNearestUntilTheRoundingWouldOverflow) {
  EXPECT_EQ(NarrowToSingle(0.1), 0.1f);
  EXPECT_EQ(NarrowToSingle(1e-50), 0.0f);
  EXPECT_EQ(NarrowToSingle(FLT_MAX), FLT_MAX);
  // Above FLT_MAX but nearer to it than to 2^128.
  EXPECT_EQ(NarrowToSingle(0x1.fffffefffp127), FLT_MAX);
  EXPECT_EQ(NarrowToSingle(-0x1.fffffefffp127), -FLT_MAX);
  // Halfway rounds to the even neighbour, which is 2^128: infinity.
  EXPECT_EQ(NarrowToSingle(0x1.ffffffp127), std::nullopt);
  EXPECT_EQ(NarrowToSingle(1e39), std::nullopt);
  EXPECT_EQ(NarrowToSingle(-1e39), std::nullopt);
  EXPECT_EQ(NarrowToSingle(kInf), std::nullopt);
}

struct FormatCase {
  const char* locale;
  float value;
  const char* expected;  // UTF-8
};

void PrintTo(const FormatCase& c, std::ostream* out) {
  *out << c.locale << " " << c.value;
}

class FormatSingleTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatSingleTest, SevenSignificantDigitsNoGroups) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(FormatSingle(c.value, SymbolsFor(c.locale)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Singles, FormatSingleTest,
                         testing::Values(FormatCase{"C", 1.923077f, "1.923077"},
                                         FormatCase{"en_US", 0.1068635f, "0.1068635"},
                                         FormatCase{"en_US", 2.5f, "2.5"},
                                         FormatCase{"C", -0.6701605f, "-0.6701605"},
                                         FormatCase{"pl_PL", 1.923077f, "1,923077"},
                                         FormatCase{"de_DE", -65.29677f, "-65,29677"},
                                         FormatCase{"en_US", 3913.801f, "3913.801"},
                                         FormatCase{"en_US", 1234567.0f, "1234567"},
                                         FormatCase{"pl_PL", 1234567.0f, "1234567"},
                                         FormatCase{"de_DE", 1234567.0f, "1234567"},
                                         FormatCase{"C", 0.0f, "0"}));

TEST(FormatInteger, PlainInEveryLocale) {
  for (const char* name : {"C", "en_US", "pl_PL", "de_DE", "fr_FR"}) {
    const NumberSymbols& locale = SymbolsFor(name);
    EXPECT_EQ(FormatInteger(40578, locale), "40578") << name;
    EXPECT_EQ(FormatInteger(2147483647, locale), "2147483647") << name;
    EXPECT_EQ(FormatInteger(2400, locale), "2400") << name;
  }
}

// What the program writes, it reads back: a user may copy a result into a field.
// A table's column shows one precision: the zeros a general form drops are written back, never
// beyond the digits asked for, and an exponent form is left as it is.
TEST(FormatSignificantWithZeros, KeepsTheZerosOfTheDigitsAsked) {
  struct Case {
    double value;
    int digits;
    const char* locale;
    std::string expected;
  };
  const Case cases[] = {
      {1.0, 4, "C", "1.000"},         {1.4271, 4, "C", "1.427"},       {3.4, 4, "pl_PL", "3,400"},
      {2500.0, 5, "pl_PL", "2500,0"}, {2416.94, 5, "C", "2416.9"},     {205.1, 4, "C", "205.1"},
      {0.0, 4, "C", "0.000"},         {0.05, 4, "C", "0.05000"},       {-2.5, 3, "C", "-2.50"},
      {2500.0, 4, "C", "2500"},       {123456.0, 4, "C", "1.235e+05"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatSignificantWithZeros(c.value, c.digits, SymbolsFor(c.locale)), c.expected)
        << c.value << " to " << c.digits;
    // What is written reads back as the general form's value.
    EXPECT_EQ(ParseNumber(FormatSignificantWithZeros(c.value, c.digits, SymbolsFor(c.locale)),
                          SymbolsFor(c.locale)),
              ParseNumber(FormatSignificant(c.value, c.digits, SymbolsFor(c.locale)),
                          SymbolsFor(c.locale)));
  }
}

// A column is written in one form: plain where every figure is plain, otherwise each with an
// exponent to the same digits, its zeros kept or dropped as the plain form keeps or drops them.
// The exponent's threshold is the rounded value's, as %g decides it.
TEST(FormatColumn, WritesEveryFigureOfAColumnInOneForm) {
  const double nan = std::nan("");
  struct Case {
    std::vector<double> values;
    int digits;
    TrailingZeros zeros;
    const char* locale;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {{0.0005, 0.00051, 2.5}, 4, TrailingZeros::Kept, "C", {"0.0005000", "0.0005100", "2.500"}},
      {{0.0005, 5e-06, 2.5}, 4, TrailingZeros::Kept, "C", {"5.000e-04", "5.000e-06", "2.500e+00"}},
      {{0.0005, 5e-06, 0.0}, 4, TrailingZeros::Dropped, "C", {"5e-04", "5e-06", "0e+00"}},
      {{7.692308e-05, 0.0001470588},
       7,
       TrailingZeros::Dropped,
       "C",
       {"7.692308e-05", "1.470588e-04"}},
      {{12346.0, 2.0}, 4, TrailingZeros::Kept, "C", {"1.235e+04", "2.000e+00"}},
      {{12346.0, 2.0}, 5, TrailingZeros::Kept, "C", {"12346", "2.0000"}},
      // 0.000099996 to four digits rounds to 0.0001000: no exponent, as %g writes it.
      {{0.000099996, 0.5}, 4, TrailingZeros::Kept, "C", {"0.0001000", "0.5000"}},
      {{0.000099994, 0.5}, 4, TrailingZeros::Kept, "C", {"9.999e-05", "5.000e-01"}},
      // What is not a number takes no part: it neither forces nor prevents the exponent.
      {{nan, 0.25}, 4, TrailingZeros::Kept, "C", {"nan", "0.2500"}},
      {{-3e-06, 0.25}, 4, TrailingZeros::Kept, "pl_PL", {"-3,000E-06", "2,500E-01"}},
      {{1e-06, 0.25},
       3,
       TrailingZeros::Kept,
       "ar_EG",
       {"\u0661\u066b\u0660\u0660\u0627\u0633\u061c-\u0660\u0666",
        "\u0662\u066b\u0665\u0660\u0627\u0633\u061c-\u0660\u0661"}},
      {{}, 4, TrailingZeros::Kept, "C", {}},
  };
  for (const Case& c : cases) {
    const NumberSymbols& symbols = SymbolsFor(c.locale);
    const std::vector<std::string> column = FormatColumn(c.values, c.digits, c.zeros, symbols);
    EXPECT_EQ(column, c.expected) << c.expected.size() << " figures to " << c.digits;
    // Each figure still reads back as the value to the digits asked.
    for (std::size_t i = 0; i < column.size() && i < c.values.size(); ++i) {
      if (std::isfinite(c.values[i])) {
        EXPECT_EQ(ParseNumber(column[i], symbols),
                  ParseNumber(FormatSignificant(c.values[i], c.digits, symbols), symbols))
            << column[i];
      }
    }
  }
}

TEST(RoundTrip, FormattedSinglesReadBackInTheirLocale) {
  for (const char* name : {"C", "en_US", "pl_PL", "de_DE", "fr_FR", "sv_SE"}) {
    const NumberSymbols& locale = SymbolsFor(name);
    for (float value : {1.923077f, -0.6701605f, 40578.0f, 3913.801f, 2.5e-9f}) {
      const std::optional<double> back = ParseNumber(FormatSingle(value, locale), locale);
      ASSERT_TRUE(back.has_value()) << name << " " << value;
      EXPECT_EQ(static_cast<float>(*back), value) << name;
    }
  }
}

}  // namespace
}  // namespace dravelin
