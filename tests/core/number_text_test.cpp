// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace dravelin {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// The digits of the mantissa from the first that is not zero.
int SignificantDigits(const QString& text) {
  int digits = 0;
  for (const QChar c : text) {
    if (c == u'e' || c == u'E') {
      break;
    }
    digits += c.isDigit() && (digits > 0 || c != u'0') ? 1 : 0;
  }
  return digits;
}

QLocale WithoutGroupSeparatorsForTest(QLocale locale) {
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale;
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
  const std::optional<double> value =
      ParseNumber(QString::fromUtf8(c.text), QLocale(QString::fromLatin1(c.locale)));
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
                    ParseCase{"C", "1e400", kInf}, ParseCase{"pl_PL", "-1e400", -kInf}));

// Where the decimal separator is a comma, a dot is one too, never a group separator.
INSTANTIATE_TEST_SUITE_P(
    DotFallback, ParseNumberTest,
    testing::Values(ParseCase{"pl_PL", "0.5", 0.5}, ParseCase{"pl_PL", "1.000", 1.0},
                    ParseCase{"pl_PL", "1.5e3", 1500.0}, ParseCase{"de_DE", "0.125", 0.125},
                    ParseCase{"de_DE", "1.000", 1.0}, ParseCase{"de_DE", "-7.5", -7.5},
                    ParseCase{"pl_PL", "1,5.3", std::nullopt},
                    ParseCase{"de_DE", "1.000,5", std::nullopt},
                    // Not in a dot locale: there a comma is never a decimal separator.
                    ParseCase{"en_US", "1,5", std::nullopt}));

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

// In the C locale plain numbers are read without QLocale; the answer must be QLocale's to the bit,
// sign of zero included, for every kind of text: exact in a double or not, huge, tiny, malformed.
TEST(ParseNumber, CLocaleShortcutGivesQLocalesAnswer) {
  constexpr const char* kTexts[] = {
      // Plain, and exact in a double or not.
      "0", "-0", "+0", "00012.500", "1.", ".5", "-.5", "+.5e1", "0.1", "123.456e-3", " 7 ",
      "\t-6.3\r", "1E5", "1e+5", "1e22", "1e23", "-1e-22", "1e-23", "9007199254740992",
      "9007199254740993", "123456789012345678901234567890", "0.000000000000000000000000000001",
      // At and beyond the ends of the double range.
      "1e-310", "4.9e-324", "2e-324", "1e-400", "0e99999", "1e400", "-1e400", "1e0000000005",
      "3.4028235e38", "2.2250738585072011e-308",
      // Not numbers, or not plain ones.
      "1.5e", "e5", ".", "-", "+-1", "1e5.5", "1..2", "0x1p3", "1 000", "١٢", "12\u00a0"};
  const QLocale c = QLocale::c();
  for (const char* text : kTexts) {
    const QString typed = QString::fromUtf8(text);
    const std::optional<double> shortcut = ParseNumber(typed, c);
    const std::optional<double> reference = ParseNumberByQLocale(typed, c);
    ASSERT_EQ(shortcut.has_value(), reference.has_value()) << text;
    if (shortcut) {
      EXPECT_EQ(std::bit_cast<std::uint64_t>(*shortcut), std::bit_cast<std::uint64_t>(*reference))
          << text;
    }
  }
}

TEST(FormatSingleExactly, ShortestTextThatReadsBackToTheSameSingle) {
  for (const char* name : {"C", "pl_PL", "de_DE", "en_US"}) {
    const QLocale locale{QString::fromLatin1(name)};
    for (const float value :
         {0.1f, 141.88937f, 3387.0f, 100.0f, 1.0e-7f, 16777217.0f, 2.5f, 7.849798f, 3e10f}) {
      const QString text = FormatSingleExactly(value, locale);
      const std::optional<double> back = ParseNumber(text, locale);
      ASSERT_TRUE(back.has_value()) << name << " " << text.toStdString();
      EXPECT_EQ(NarrowToSingle(*back), value) << name << " " << text.toStdString();
      // With one digit fewer it no longer reads back, unless only an exponent could drop it
      // ("100" stays "100"): the text is as short as it can be.
      const int digits = SignificantDigits(text);
      if (digits > 1) {
        const QString shorter = WithoutGroupSeparatorsForTest(locale).toString(
            static_cast<double>(value), 'g', digits - 1);
        const std::optional<double> shorterBack = ParseNumber(shorter, locale);
        const bool needsExponent = shorter.contains(u'e', Qt::CaseInsensitive) &&
                                   !text.contains(u'e', Qt::CaseInsensitive);
        EXPECT_TRUE(needsExponent || !(shorterBack && NarrowToSingle(*shorterBack) == value))
            << shorter.toStdString();
      }
    }
  }
  const QLocale polish(QStringLiteral("pl_PL"));
  EXPECT_EQ(FormatSingleExactly(0.1f, polish), QStringLiteral("0,1"));
  EXPECT_EQ(FormatSingleExactly(100.0f, polish), QStringLiteral("100"));  // not 1e+02
  EXPECT_EQ(FormatSingleExactly(16777216.0f, polish), QStringLiteral("16777216"));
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
  EXPECT_EQ(FormatSingle(c.value, QLocale(QString::fromLatin1(c.locale))),
            QString::fromUtf8(c.expected));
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
    const QLocale locale{QString::fromLatin1(name)};
    EXPECT_EQ(FormatInteger(40578, locale), QStringLiteral("40578")) << name;
    EXPECT_EQ(FormatInteger(2147483647, locale), QStringLiteral("2147483647")) << name;
    EXPECT_EQ(FormatInteger(2400, locale), QStringLiteral("2400")) << name;
  }
}

// What the program writes, it reads back: a user may copy a result into a field.
TEST(RoundTrip, FormattedSinglesReadBackInTheirLocale) {
  for (const char* name : {"C", "en_US", "pl_PL", "de_DE", "fr_FR", "sv_SE"}) {
    const QLocale locale{QString::fromLatin1(name)};
    for (float value : {1.923077f, -0.6701605f, 40578.0f, 3913.801f, 2.5f}) {
      const std::optional<double> back = ParseNumber(FormatSingle(value, locale), locale);
      ASSERT_TRUE(back.has_value()) << name << " " << value;
      EXPECT_EQ(static_cast<float>(*back), value) << name;
    }
  }
}

}  // namespace
}  // namespace dravelin
