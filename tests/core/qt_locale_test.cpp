// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/qt_locale.h"

#include "number_symbols.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

namespace dravelin {
namespace {

TEST(SymbolsOf, GivesWhatTheLocaleWrites) {
  for (const auto& [name, symbols] : TestLocales()) {
    const NumberSymbols fromQt = SymbolsOf(QLocale(QString::fromStdString(name)));
    EXPECT_EQ(fromQt.decimalPoint, symbols.decimalPoint) << name;
    EXPECT_EQ(fromQt.minusSign, symbols.minusSign) << name;
    EXPECT_EQ(fromQt.plusSign, symbols.plusSign) << name;
    EXPECT_EQ(fromQt.exponential, symbols.exponential) << name;
    EXPECT_EQ(fromQt.zeroDigit, symbols.zeroDigit) << name;
  }
}

// What QLocale itself reads, group separators refused, with inf and nan left out.
std::optional<double> QLocaleReads(const QString& text, QLocale locale) {
  locale.setNumberOptions(QLocale::RejectGroupSeparator);
  bool ok = false;
  const double value = locale.toDouble(text.trimmed(), &ok);
  return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

// The plain reading agrees with QLocale's to the bit, sign of zero included, for every kind of
// text in the locales where QLocale's reading is the engineer's: exact in a double or not, at the
// ends of the double range, malformed. Where the two part, the plain reading is the kinder one and
// the difference is spelled out below.
TEST(ParseNumber, AgreesWithQLocale) {
  constexpr const char* kTexts[] = {"0",
                                    "-0",
                                    "+0",
                                    "00012.500",
                                    "1.",
                                    ".5",
                                    "-.5",
                                    "+.5e1",
                                    "0.1",
                                    "123.456e-3",
                                    " 7 ",
                                    "\t-6.3\r",
                                    "1E5",
                                    "1e+5",
                                    "1e22",
                                    "1e23",
                                    "-1e-22",
                                    "1e-23",
                                    "9007199254740992",
                                    "9007199254740993",
                                    "123456789012345678901234567890",
                                    "0.000000000000000000000000000001",
                                    "1e-310",
                                    "4.9e-324",
                                    "3.4028235e38",
                                    "2.2250738585072011e-308",
                                    "1,5",
                                    "-0,25",
                                    "1,25e2",
                                    "1.5e",
                                    "e5",
                                    ".",
                                    "-",
                                    "+-1",
                                    "1e5.5",
                                    "1..2",
                                    "0x1p3",
                                    "1 000",
                                    "1,000",
                                    "1.000,5",
                                    "\u0661\u0662",
                                    "12\u00a0",
                                    "inf",
                                    "nan",
                                    "abc",
                                    ""};
  for (const char* name : {"C", "en_US", "pl_PL", "de_DE"}) {
    const QLocale locale{QString::fromLatin1(name)};
    const NumberSymbols symbols = SymbolsOf(locale);
    for (const char* text : kTexts) {
      const QString typed = QString::fromUtf8(text);
      std::optional<double> reference = QLocaleReads(typed, locale);
      // A dot is a decimal point in a comma locale when the text holds no comma, save before
      // exactly three digits, where it groups thousands.
      if (!reference && symbols.decimalPoint == "," && !typed.contains(u',') &&
          !HoldsThousandsDot(text, symbols)) {
        reference = QLocaleReads(QString(typed).replace(u'.', u','), locale);
      }
      const std::optional<double> plain = ParseNumber(text, symbols);
      ASSERT_EQ(plain.has_value(), reference.has_value()) << name << " \"" << text << '"';
      if (plain) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*plain), std::bit_cast<std::uint64_t>(*reference))
            << name << " \"" << text << '"';
      }
    }
  }
}

// QLocale calls a number too small for a double no number at all, and one too large a failure;
// both are numbers here, a zero and an infinity of their sign, which the range check refuses.
TEST(ParseNumber, ReadsWhatQLocaleCannotHold) {
  const NumberSymbols c = SymbolsOf(QLocale::c());
  EXPECT_EQ(ParseNumber("1e-400", c), 0.0);
  EXPECT_TRUE(std::signbit(*ParseNumber("-2e-324", c)));
  EXPECT_EQ(ParseNumber("1e400", c), HUGE_VAL);
  EXPECT_EQ(ParseNumber("-1e0000000400", c), -HUGE_VAL);
}

TEST(MessageText, IsTheTablesUtf8) {
  EXPECT_EQ(MessageText(MessageId::NotANumber), QStringLiteral("Wprowadź wartość liczbową!"));
  EXPECT_EQ(MessageTitle(MessageId::Help), QStringLiteral("Pomoc"));
}

}  // namespace
}  // namespace dravelin
