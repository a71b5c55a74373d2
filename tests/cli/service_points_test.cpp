// SPDX-License-Identifier: GPL-3.0-or-later
// The points --operating is asked for: a list of voltages or currents read as the entries are,
// its separator giving way to the decimal comma, and a range of percentages, with the mistakes
// in either named.

#include "cli/service_points.h"
#include "cli/options.h"

#include "core/qt_locale.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace dravelin::cli {
namespace {

// Checks how command-line text becomes service points, first through the two readers alone, then
// through the whole option parser. Symbols supplies the number symbols of a locale to the readers
// directly and, through Parse, to ParseOptions. A reader returns either ServicePoints or a
// message, the parser either Options or a UsageError, so the table loops assert which one came
// back before they look inside. The refusal tables hold pieces of the English messages;
// ReadPointList and ReadPercentRange get the language as an argument, the parser gets it as an
// option from ExpectRefusedInEnglish.
const NumberSymbols& Symbols(const char* locale) {
  // A std::map keeps its nodes in place when it grows, so a reference returned for one locale
  // stays valid after another is added.
  static std::map<std::string, NumberSymbols> cache;
  // The entry is default-constructed only when the locale is new; the block below then fills it,
  // and later calls skip the QLocale lookup.
  auto [place, added] = cache.try_emplace(locale);
  if (added) {
    place->second = SymbolsOf(QLocale(QString::fromLatin1(locale)));
  }
  return place->second;
}

TEST(PointList, ReadsTheValuesInTheLocaleWithItsSeparator) {
  struct Case {
    const char* locale;
    const char* text;
    std::vector<double> values;
  };
  const Case cases[] = {
      {"C", "3.6,3.8,4.2", {3.6, 3.8, 4.2}},
      {"en_US", " 4 , 5e0 ", {4, 5}},
      {"pl_PL", "3,6;3,8;4,2", {3.6, 3.8, 4.2}},
      {"pl_PL", "3.6;4", {3.6, 4}},  // a dot is a decimal point there too
      {"de_DE", "0,5", {0.5}},       // one value: the comma is its decimal mark
      {"C", "4.2,3.6", {4.2, 3.6}},  // in the order given
  };
  for (const Case& c : cases) {
    const auto read = ReadPointList(c.text, Symbols(c.locale));
    // The message is streamed only when the assertion fails, which is just when the variant holds
    // the string, so std::get cannot throw on a good list.
    ASSERT_TRUE(std::holds_alternative<ServicePoints>(read))
        << c.locale << " " << c.text << ": " << std::get<std::string>(read);
    const ServicePoints& points = std::get<ServicePoints>(read);
    EXPECT_EQ(points.kind, ServicePoints::Kind::Values);
    // The doubles are compared exactly: "3,6" in Polish must give the very double the literal 3.6
    // gives. Order counts too, so a reader that sorted "4.2,3.6" would fail.
    EXPECT_EQ(points.values, c.values) << c.locale << " " << c.text;
  }
  // The separator depends on the decimal mark: the Polish comma is taken by the numbers, which
  // leaves ';', while the dot of the C locale leaves the comma free.
  EXPECT_EQ(PointListSeparator(Symbols("pl_PL")), ';');
  EXPECT_EQ(PointListSeparator(Symbols("C")), ',');
}

TEST(PointList, NamesWhatIsNoPositiveNumber) {
  struct Case {
    const char* locale;
    const char* text;
    const char* says;
  };
  // The separator decides which part is named. In the C locale "3,6;4" splits into "3" and "6;4",
  // and the second is no number; in Polish "3,6,4" has no ';' and is one bad part. An empty part
  // is quoted as '', and 1e400 lies beyond the largest double, about 1.8e308.
  const Case cases[] = {
      {"C", "3.6,x", "got 'x' in '3.6,x'"},
      {"C", "3.6,,4", "got '' in"},
      {"C", "", "got ''"},
      {"C", "3,6;4", "separated by ','"},
      {"pl_PL", "3,6,4", "separated by ';'"},
      {"pl_PL", "1.000;4", "got '1.000'"},  // a thousands dot
      {"C", "4,1e400", "got '1e400'"},
      {"C", "4,-1", "positive voltages or currents, got '-1'"},
      {"C", "0", "positive"},
  };
  for (const Case& c : cases) {
    const auto read = ReadPointList(c.text, Symbols(c.locale), Language::English);
    ASSERT_TRUE(std::holds_alternative<std::string>(read)) << c.text;
    EXPECT_THAT(std::get<std::string>(read), testing::StartsWith("--points")) << c.text;
    EXPECT_THAT(std::get<std::string>(read), testing::HasSubstr(c.says)) << c.text;
  }
  // A list that is one bad part is named once.
  EXPECT_EQ(std::get<std::string>(ReadPointList("3.6;4.2", Symbols("C"), Language::English)),
            "--points needs numbers separated by ',', got '3.6;4.2'");
  // The list starts with one value and the loop adds kMostServicePoints - 1 more, so with a limit
  // of 201 it holds exactly 201 and passes. One more ",1" makes the 202 that both messages below
  // name.
  std::string many = "1";
  for (std::size_t i = 1; i < kMostServicePoints; ++i) {
    many += ",1";
  }
  EXPECT_TRUE(std::holds_alternative<ServicePoints>(ReadPointList(many, Symbols("C"))));
  const auto tooMany = ReadPointList(many + ",1", Symbols("C"), Language::English);
  ASSERT_TRUE(std::holds_alternative<std::string>(tooMany));
  EXPECT_THAT(std::get<std::string>(tooMany), testing::HasSubstr("202 points, at most 201"));
  // Polish unless English is asked for, as every usage error.
  const auto polish = ReadPointList(many + ",1", Symbols("C"));
  ASSERT_TRUE(std::holds_alternative<std::string>(polish));
  EXPECT_EQ(std::get<std::string>(polish), "--points daje 202 punktów, najwyżej 201");
}

TEST(PercentRange, RunsFromToInStepsWithTheEndReachedWithinRounding) {
  struct Case {
    const char* locale;
    const char* text;
    std::size_t count;
    double first, last;
  };
  // The count is the number of whole steps between the ends plus one: 80:120:2.5 gives 40 / 2.5 +
  // 1 = 17. For 90:100:3 the points are 90, 93, 96 and 99, since 102 would pass the end. The
  // expected ends are ratios, percent divided by 100.
  const Case cases[] = {
      {"C", "80:120:2.5", 17, 0.8, 1.2},  {"pl_PL", "80:120:2,5", 17, 0.8, 1.2},
      {"C", "80:120:0.2", 201, 0.8, 1.2},  // 0.2 is not a binary fraction: 120 % still reached
      {"C", "85:115:5", 7, 0.85, 1.15},   {"C", "100:100:1", 1, 1.0, 1.0},
      {"C", "90:100:3", 4, 0.9, 0.99},  // a step past TO is not taken
  };
  for (const Case& c : cases) {
    const auto read = ReadPercentRange(c.text, Symbols(c.locale));
    ASSERT_TRUE(std::holds_alternative<ServicePoints>(read))
        << c.text << ": " << std::get<std::string>(read);
    const ServicePoints& points = std::get<ServicePoints>(read);
    EXPECT_EQ(points.kind, ServicePoints::Kind::Ratios);
    // This must stop the test on a wrong count, because front() and back() below are undefined on
    // an empty vector.
    ASSERT_EQ(points.values.size(), c.count) << c.text;
    EXPECT_DOUBLE_EQ(points.values.front(), c.first) << c.text;
    // The last point may carry the rounding of its step, so it gets an absolute tolerance, where
    // the first has to match within a few units in the last place.
    EXPECT_NEAR(points.values.back(), c.last, 1e-12) << c.text;
  }
  // The default, as a range, is the seven ratios of the default table.
  const auto standard = std::get<ServicePoints>(ReadPercentRange("85:115:5", Symbols("C")));
  // The vectors are compared exactly, so the range has to compute its ratios to the same doubles
  // as the default table, not just close to them.
  EXPECT_EQ(standard.values, DefaultServicePoints().values);
}

TEST(PercentRange, RefusesWhatIsNoRangeWithItsReason) {
  struct Case {
    const char* text;
    const char* says;
  };
  // The last three rows are about size. 1:202:1 is one point over the limit and its count is
  // given; 1:1e300:1e-300 would take about 1e600 steps, more than a double can hold, so the
  // message has no count; a step of 1e400 is itself no readable number and gets the message on the
  // form.
  const Case cases[] = {
      {"80:120", "needs FROM:TO:STEP in percent"},
      {"80:120:5:1", "needs FROM:TO:STEP"},
      {"80:x:5", "needs FROM:TO:STEP"},
      {"", "needs FROM:TO:STEP"},
      {"0:120:5", "a positive FROM, got '0'"},
      {"-10:120:5", "a positive FROM"},
      {"120:80:5", "TO not below FROM, got '120:80:5'"},
      {"80:120:0", "a positive STEP, got '0'"},
      {"80:120:-5", "a positive STEP"},
      {"1:202:1", "202 points, at most 201"},
      {"1:1e300:1e-300", "too many points"},
      {"80:120:1e400", "needs FROM:TO:STEP"},
  };
  for (const Case& c : cases) {
    const auto read = ReadPercentRange(c.text, Symbols("C"), Language::English);
    ASSERT_TRUE(std::holds_alternative<std::string>(read)) << c.text;
    EXPECT_THAT(std::get<std::string>(read), testing::StartsWith("--range")) << c.text;
    EXPECT_THAT(std::get<std::string>(read), testing::HasSubstr(c.says)) << c.text;
  }
}

// The arguments are views, and the callers here pass string literals, whose storage lasts as long
// as the program. There is no program name in front.
std::variant<Options, UsageError> Parse(std::vector<std::string_view> args,
                                        const char* locale = "C") {
  return ParseOptions(args, Symbols(locale));
}

struct RefusedCase {
  std::vector<std::string_view> args;
  const char* says;  // in the usage error's English
};

// A failed ASSERT leaves only this helper, skipping its remaining cases; the calling test goes on.
void ExpectRefusedInEnglish(std::span<const RefusedCase> cases) {
  for (const RefusedCase& c : cases) {
    // The language goes in front of the case's own arguments. Appended instead, it would follow
    // the bare --points of one case, which must stay the last argument to lack its value.
    std::vector<std::string_view> english{"--language", "en"};
    english.insert(english.end(), c.args.begin(), c.args.end());
    const auto parsed = Parse(english);
    ASSERT_TRUE(std::holds_alternative<UsageError>(parsed)) << c.says;
    EXPECT_THAT(std::get<UsageError>(parsed).message, testing::HasSubstr(c.says));
  }
}

TEST(ServicePointOptions, GoWithOperatingOnly) {
  const auto points = Parse({"--operating", "voltage", "--points", "3.6,4", "100", "1000", "4"});
  ASSERT_TRUE(std::holds_alternative<Options>(points));
  EXPECT_EQ(std::get<Options>(points).servicePoints->values, (std::vector<double>{3.6, 4}));
  // Here --range comes before --operating, and both use the "=" form. The parser therefore cannot
  // refuse --range on sight for want of --operating.
  const auto range = Parse({"--range=90:110:10", "--operating=current", "100", "1000", "4"});
  ASSERT_TRUE(std::holds_alternative<Options>(range));
  EXPECT_EQ(std::get<Options>(range).servicePoints->kind, ServicePoints::Kind::Ratios);
  // Without --points or --range the optional stays empty, which keeps "nothing asked for" distinct
  // from a list.
  EXPECT_FALSE(std::get<Options>(Parse({"--operating", "voltage", "100", "1000", "4"}))
                   .servicePoints.has_value());

  // A second --points is refused like a mix of --points and --range, rather than replacing the
  // first. The 1:500:1 case shows that the range reader's own message comes through the parser.
  const RefusedCase refused[] = {
      {{"--points", "4", "100", "1000", "4"}, "--points needs --operating"},
      {{"--range", "80:120:5", "100", "1000", "4"}, "--range needs --operating"},
      {{"--operating", "voltage", "--points", "4", "--range", "80:120:5", "100", "1000", "4"},
       "cannot be combined"},
      {{"--operating", "voltage", "--points", "4", "--points", "5", "100", "1000", "4"},
       "cannot be combined"},
      {{"--operating", "voltage", "--range", "1:500:1", "100", "1000", "4"}, "at most 201"},
      {{"--operating", "voltage", "100", "1000", "4", "--points"}, "needs a value"},
  };
  ExpectRefusedInEnglish(refused);
}

TEST(WireSolveOptions, TakeTwoEntriesAndNoBatch) {
  // With the wire's diameter given, --solve takes the first two entries only, so the voltage is
  // absent; the same two numbers with a third entry are refused below.
  const auto parsed = Parse({"--wire", "0.2", "--solve", "100", "1000"});
  ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << std::get<UsageError>(parsed).message;
  const Options& options = std::get<Options>(parsed);
  EXPECT_EQ(options.mode, Mode::Solve);
  EXPECT_EQ(options.wireDiameter, 0.2);
  EXPECT_EQ(options.entries[0], "100");
  EXPECT_EQ(options.entries[1], "1000");
  // With its points in service and its sheet, as a design on a wire has them.
  EXPECT_TRUE(std::holds_alternative<Options>(Parse(
      {"--solve", "--wire", "0.2", "--operating", "voltage", "--sheet", "-", "100", "1000"})));

  // The last case has three entries and no --wire: --solve together with --operating is accepted
  // only on a wire.
  const RefusedCase refused[] = {
      {{"--wire", "0.2", "--solve", "100", "1000", "4"}, "expects two entries IE T, got 3"},
      {{"--wire", "0.2", "--solve", "100"}, "expects two entries IE T, got 1"},
      {{"--wire", "0.2", "--solve", "--batch", "-"}, "not --batch"},
      {{"--wire", "0.2", "--levels", "100", "1000", "4"}, "--wire does not combine with --levels"},
      {{"--solve", "--operating", "voltage", "100", "1000", "4"}, "with --wire D --solve"},
  };
  ExpectRefusedInEnglish(refused);
}

}  // namespace
}  // namespace dravelin::cli
