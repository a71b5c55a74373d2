// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/options.h"

#include "core/catalogue.h"
#include "core/messages.h"

#include "core/qt_locale.h"
#include "dravelin/version.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dravelin::cli {
namespace {

// Parses as the program would with the given locale's symbols; "C" is the default, so a test names
// a locale only where the separators matter. The result is either Options or a UsageError, and
// std::get throws on the wrong one, hence the holds_alternative checks before it.
std::variant<Options, UsageError> Parse(std::vector<std::string_view> args,
                                        const char* locale = "C") {
  return ParseOptions(args, SymbolsOf(QLocale(QString::fromLatin1(locale))));
}

// One command line that must be accepted and what it must give. An empty batchPath means that
// --batch was not given, and entries lists the texts to be compared, none for a batch.
struct AcceptedCase {
  std::vector<std::string_view> args;
  Mode mode;
  Format format;
  std::optional<std::string> batchPath;
  std::vector<const char*> entries;
};

// GoogleTest finds PrintTo by the type's namespace and shows the command line of a failing case
// with it, in place of the raw bytes of the struct.
void PrintTo(const AcceptedCase& c, std::ostream* out) {
  for (std::string_view arg : c.args) {
    *out << arg << ' ';
  }
}

class AcceptedOptions : public testing::TestWithParam<AcceptedCase> {};

TEST_P(AcceptedOptions, GiveTheModeFormatAndEntries) {
  const AcceptedCase& c = GetParam();
  const auto parsed = Parse(c.args);
  // The text after << is evaluated only when the assertion fails, so std::get<UsageError> does not
  // throw when the line was accepted.
  ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << std::get<UsageError>(parsed).message;
  const Options& options = std::get<Options>(parsed);
  EXPECT_EQ(options.mode, c.mode);
  EXPECT_EQ(options.format, c.format);
  EXPECT_EQ(options.batchPath, c.batchPath);
  // Compares as many entries as the case lists. For the batch cases that is none, so whatever the
  // entries hold there is left open.
  for (std::size_t i = 0; i < c.entries.size(); ++i) {
    EXPECT_EQ(options.entries[i], c.entries[i]) << i;
  }
}

// Options may stand before, between or after one another and the entries, with the value as
// "--format csv" or "--format=json". After "--" everything is an entry, so "--levels" there leaves
// the mode at Calculate. A leading minus does not make "-4e1" an option, as it reads as a number,
// and the lone "-" after --batch is kept as the path.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, AcceptedOptions,
    testing::Values(
        AcceptedCase{{"100", "1000", "4"}, Mode::Calculate, Format::Text, {}, {"100", "1000", "4"}},
        AcceptedCase{{"--format", "csv", "--levels", "20", "20000", "4"},
                     Mode::Levels,
                     Format::Csv,
                     {},
                     {"20", "20000", "4"}},
        AcceptedCase{{"--solve", "100", "--format=json", "1000", "4"},
                     Mode::Solve,
                     Format::Json,
                     {},
                     {"100", "1000", "4"}},
        // A negative number is an entry, to be refused as the window refuses it.
        AcceptedCase{
            {"-5", "1000", "-4e1"}, Mode::Calculate, Format::Text, {}, {"-5", "1000", "-4e1"}},
        AcceptedCase{{"--", "-x", "--levels", "4"},
                     Mode::Calculate,
                     Format::Text,
                     {},
                     {"-x", "--levels", "4"}},
        AcceptedCase{{"--batch", "-", "--format", "csv"}, Mode::Calculate, Format::Csv, "-", {}},
        AcceptedCase{{"--solve", "--batch=rows.csv"}, Mode::Solve, Format::Text, "rows.csv", {}}));

// Takes both spellings, "--sheet k.svg" and "--sheet=k.svg", the second in the middle of the
// entries.
TEST(Options, SheetTakesItsFileAndTheEntries) {
  for (const auto& args : {std::vector<std::string_view>{"--sheet", "k.svg", "100", "1000", "4"},
                           std::vector<std::string_view>{"100", "--sheet=k.svg", "1000", "4"}}) {
    const auto parsed = Parse(args);
    ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << std::get<UsageError>(parsed).message;
    const Options& options = std::get<Options>(parsed);
    EXPECT_EQ(options.sheetPath, "k.svg");
    // The second entry is "1000" in both lines: the file name was taken as the option's value and
    // did not push the entries along.
    EXPECT_EQ(options.entries[1], "1000");
  }
  // "-" is the standard output there, not an entry, as it is the standard input for --batch.
  const auto dash = Parse({"--sheet", "-", "100", "1000", "4"});
  ASSERT_TRUE(std::holds_alternative<Options>(dash)) << std::get<UsageError>(dash).message;
  EXPECT_EQ(std::get<Options>(dash).sheetPath, "-");
}

// The sheet is SVG; under a PDF's name it would open nowhere, so the user is sent to dravelin.
TEST(Options, SheetUnderAPdfNameIsRefused) {
  // Only the ending of the name counts, in any mix of cases. "dir.svg/k.Pdf" is refused although
  // its directory ends in .svg.
  for (std::string_view name : {"k.pdf", "K.PDF", "dir.svg/k.Pdf"}) {
    const auto parsed = Parse({"--sheet", name, "100", "1000", "4"});
    ASSERT_TRUE(std::holds_alternative<UsageError>(parsed)) << name;
    EXPECT_THAT(std::get<UsageError>(parsed).message, testing::HasSubstr("dravelin --sheet"));
  }
  // None of these ends in ".pdf": "pdf" has no dot, "k.pdf.svg" has the ending inside the name,
  // and "k" has no ending at all. They are accepted as they stand.
  for (std::string_view name : {"k.svg", "pdf", "k.pdf.svg", "k"}) {
    EXPECT_TRUE(std::holds_alternative<Options>(Parse({"--sheet", name, "100", "1000", "4"})))
        << name;
  }
}

TEST(Options, NegativeEntriesFollowTheLocale) {
  // Whether a word with a leading minus is an entry or an option depends on it being a number in
  // the locale. In Polish "-0,5" is one, and the entry keeps the text as typed, comma included.
  const auto polish = Parse({"-0,5", "1000", "4"}, "pl_PL");
  ASSERT_TRUE(std::holds_alternative<Options>(polish));
  EXPECT_EQ(std::get<Options>(polish).entries[0], "-0,5");
  // In C a comma is no decimal separator, so "-0,5" is an unknown option there.
  EXPECT_TRUE(std::holds_alternative<UsageError>(Parse({"-0,5", "1000", "4"}, "C")));
}

TEST(Options, HelpAndVersionNeedNoEntries) {
  // These flags must be accepted with no entries, while an empty command line is a usage error, as
  // the first of the refused cases shows.
  for (std::string_view flag : {"--help", "-h", "--version"}) {
    const auto parsed = Parse({flag});
    ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << flag;
    const Options& options = std::get<Options>(parsed);
    // Holds for either flag, so it shows that the option was understood but not which of the two
    // it set.
    EXPECT_TRUE(options.showHelp || options.showVersion) << flag;
  }
  EXPECT_NE(HelpText().find("--batch"), std::string_view::npos);
  // The version comes from project(VERSION); an empty or unsubstituted one shows here.
  EXPECT_THAT(std::string(kVersion), testing::MatchesRegex("[0-9]+\\.[0-9]+(\\.[0-9]+)*"));
  // The text is compared whole, with its one newline at the end.
  EXPECT_EQ(VersionText(), "dravelin-calc " + std::string(kVersion) + "\n");
}

// The parameter is the bare argument list, since these cases expect nothing beyond being refused.
class RefusedOptions : public testing::TestWithParam<std::vector<std::string_view>> {};

TEST_P(RefusedOptions, AreUsageErrors) {
  const auto parsed = Parse(GetParam());
  // An ASSERT, because std::get on an accepted line would throw. The wording is left open here;
  // the cases for the balance and for the wire diameter look at their messages.
  ASSERT_TRUE(std::holds_alternative<UsageError>(parsed));
  EXPECT_FALSE(std::get<UsageError>(parsed).message.empty());
}

// The first three have no, two and four entries, where three are needed. Then come unknown options
// and values, options at the end with their value missing, a flag given a value, two modes at
// once, and a batch file together with entries. Values are matched by case, so "Voltage" is no
// "voltage". "-inf" is refused while "-5" is an entry, so a leading minus is accepted only before
// a finite number.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, RefusedOptions,
    testing::Values(
        std::vector<std::string_view>{}, std::vector<std::string_view>{"100", "1000"},
        std::vector<std::string_view>{"100", "1000", "4", "5"},
        std::vector<std::string_view>{"--bogus", "100", "1000", "4"},
        std::vector<std::string_view>{"--format", "xml", "100", "1000", "4"},
        std::vector<std::string_view>{"100", "1000", "4", "--format"},
        std::vector<std::string_view>{"--levels=yes", "100", "1000", "4"},
        std::vector<std::string_view>{"--levels", "--solve", "100", "1000", "4"},
        std::vector<std::string_view>{"--batch", "rows.csv", "100", "1000", "4"},
        // The sheet is of one design, as the window computes it.
        std::vector<std::string_view>{"--sheet", "k.svg", "--batch", "rows.csv"},
        std::vector<std::string_view>{"--solve", "--sheet=k.svg", "100", "1000", "4"},
        std::vector<std::string_view>{"100", "1000", "4", "--sheet"},
        std::vector<std::string_view>{"-inf", "1000", "4"},
        std::vector<std::string_view>{"--temperature", "hot", "100", "1000", "4"},
        std::vector<std::string_view>{"100", "1000", "4", "--temperature"},
        std::vector<std::string_view>{"--operating", "power", "100", "1000", "4"},
        std::vector<std::string_view>{"--operating", "Voltage", "100", "1000", "4"},
        std::vector<std::string_view>{"--operating=", "100", "1000", "4"},
        std::vector<std::string_view>{"100", "1000", "4", "--operating"},
        // Without a value the first entry would be taken for the diameter.
        std::vector<std::string_view>{"--wire", "100", "1000", "4"},
        std::vector<std::string_view>{"100", "1000", "4", "--wire"},
        // The designs on a wire and in service are the calculated ones.
        std::vector<std::string_view>{"--wire", "0.2", "--solve", "100", "1000", "4"},
        std::vector<std::string_view>{"--levels", "--wire=0.2", "100", "1000", "4"},
        std::vector<std::string_view>{"--operating", "voltage", "--solve", "--batch", "-"},
        std::vector<std::string_view>{"--operating", "current", "--levels", "100", "1000", "4"}));

// A diameter that is no positive number is a usage error that names it; the rule is the
// entries': the locale's separator or a dot, never a thousands dot.
TEST(Options, WireDiameterThatIsNoPositiveNumberIsNamed) {
  // Each pair fails for its own reason. "0e-400" is zero however it is written, and "-1e999" is
  // beyond a double; "0,2" has the wrong separator for C, and "0,2," has one too many. "1.000" is
  // refused in Polish, where the dot followed by three digits could group thousands, but is 1.0 in
  // C, as an accepted case further down has it.
  const std::vector<std::pair<std::string_view, const char*>> refused{
      {"abc", "C"},    {"0", "C"},      {"-0.2", "C"},    {"inf", "C"},
      {"-1e999", "C"}, {"0,2", "C"},    {"", "C"},        {"1.000", "pl_PL"},
      {"0x1", "C"},    {"0e-400", "C"}, {"0,2,", "pl_PL"}};
  for (const auto& [diameter, locale] : refused) {
    const auto parsed = Parse({"--wire", diameter, "100", "1000", "4"}, locale);
    ASSERT_TRUE(std::holds_alternative<UsageError>(parsed)) << diameter << ' ' << locale;
    const std::string& message = std::get<UsageError>(parsed).message;
    // The option's name opens the message, so the user sees which of the arguments is meant.
    EXPECT_THAT(message, testing::StartsWith("--wire")) << diameter;
    // The value is expected between single quotes exactly as it was typed. An empty one must show
    // as '' and not vanish from the message.
    std::string quoted(1, '\'');
    quoted.append(diameter).push_back('\'');
    EXPECT_THAT(message, testing::HasSubstr(quoted)) << diameter;
  }
}

// A command line read in a locale. An empty operating or wireDiameter means that the option was
// not given, which differs from a value of zero.
struct ServiceCase {
  std::vector<std::string_view> args;
  const char* locale;
  std::optional<HeatingQuantity> operating;
  std::optional<double> wireDiameter;
};

// The locale is printed first, as the same arguments can be right in one and wrong in another.
void PrintTo(const ServiceCase& c, std::ostream* out) {
  *out << c.locale << ": ";
  for (std::string_view arg : c.args) {
    *out << arg << ' ';
  }
}

class ServiceOptions : public testing::TestWithParam<ServiceCase> {};

TEST_P(ServiceOptions, GiveTheHeatingQuantityAndTheWire) {
  const ServiceCase& c = GetParam();
  const auto parsed = Parse(c.args, c.locale);
  ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << std::get<UsageError>(parsed).message;
  const Options& options = std::get<Options>(parsed);
  EXPECT_EQ(options.operating, c.operating);
  // Compared exactly: "0.2", "2e-1" and the literal 0.2 all round to the same double, so the
  // option has to be read with full precision.
  EXPECT_EQ(options.wireDiameter, c.wireDiameter);
  // A wire or service conditions must not change the mode by themselves; they go with the
  // calculated designs, and with --levels or --solve these options are refused above.
  EXPECT_EQ(options.mode, Mode::Calculate);
}

// Covers each option alone, the two together, and both in company with a batch, a sheet or another
// temperature model. "0,25" and "0.25" give the same diameter in Polish: a dot is taken as a
// decimal point there unless it could separate thousands. Of two --operating options the second
// wins, without an error.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, ServiceOptions,
    testing::Values(
        ServiceCase{{"100", "1000", "4"}, "C", std::nullopt, std::nullopt},
        ServiceCase{{"--operating", "voltage", "100", "1000", "4"},
                    "C",
                    HeatingQuantity::Voltage,
                    std::nullopt},
        ServiceCase{{"100", "--operating=current", "1000", "4"},
                    "C",
                    HeatingQuantity::Current,
                    std::nullopt},
        // The last one asked counts, as for --temperature.
        ServiceCase{{"--operating", "voltage", "--operating", "current", "--batch", "-"},
                    "C",
                    HeatingQuantity::Current,
                    std::nullopt},
        ServiceCase{{"--wire", "0.2", "100", "1000", "4"}, "C", std::nullopt, 0.2},
        ServiceCase{{"--wire=2e-1", "--operating", "voltage", "--format", "csv", "--batch", "-"},
                    "C",
                    HeatingQuantity::Voltage,
                    0.2},
        // In the user's locale, a dot too, as the entries are read.
        ServiceCase{{"--wire", "0,25", "100", "1000", "4"}, "pl_PL", std::nullopt, 0.25},
        ServiceCase{{"--wire", "0.25", "100", "1000", "4"}, "pl_PL", std::nullopt, 0.25},
        ServiceCase{{"--wire", "1.000", "100", "1000", "4"}, "C", std::nullopt, 1.0},
        ServiceCase{{"--temperature", "any", "--wire", "0.125", "--", "100", "1000", "4"},
                    "C",
                    std::nullopt,
                    0.125},
        // The sheet of a design in service is the design's.
        ServiceCase{{"--operating", "current", "--sheet", "k.svg", "100", "1000", "4"},
                    "C",
                    HeatingQuantity::Current,
                    std::nullopt},
        // A stock wire's sheet tries the levels on the wire.
        ServiceCase{
            {"--wire", "0.2", "--sheet", "k.svg", "100", "1000", "4"}, "C", std::nullopt, 0.2}));

TEST(Options, TemperatureModelLevelsUnlessAnyIsAsked) {
  // Returns the model a command line gives. A refused line is recorded by the EXPECT and then ends
  // the test, as std::get throws.
  const auto model = [](std::vector<std::string_view> args) {
    const auto parsed = Parse(args);
    EXPECT_TRUE(std::holds_alternative<Options>(parsed));
    return std::get<Options>(parsed).temperature;
  };
  // Without --temperature the model is Levels, so a plain command line keeps to the levels.
  EXPECT_EQ(model({"100", "1000", "4"}), TemperatureModel::Levels);
  EXPECT_EQ(model({"--temperature", "any", "100", "1000", "4"}), TemperatureModel::Any);
  EXPECT_EQ(model({"--solve", "--temperature=any", "--batch", "-"}), TemperatureModel::Any);
  // The last --temperature counts, even when the two are spelled differently, so an "any" given
  // first can be taken back.
  EXPECT_EQ(model({"--temperature=any", "--temperature", "levels", "100", "1000", "4"}),
            TemperatureModel::Levels);
  EXPECT_EQ(model({"--temperature", "balance", "100", "1000", "4"}), TemperatureModel::Balance);
}

// A command line for the balance model and the settings it must give. The settings are written in
// the order support temperature, spans, strands, material and hottest point, the last one empty
// when --at is not given.
struct BalanceCase {
  std::vector<std::string_view> args;
  const char* locale;
  // Compared as a whole, so an option that changes a setting besides its own fails the case. An
  // empty {} stands for the defaults.
  BalanceSettings settings;
};

void PrintTo(const BalanceCase& c, std::ostream* out) {
  *out << c.locale << ": ";
  for (std::string_view arg : c.args) {
    *out << arg << ' ';
  }
}

class BalanceOptions : public testing::TestWithParam<BalanceCase> {};

TEST_P(BalanceOptions, GiveTheSettings) {
  const BalanceCase& c = GetParam();
  const auto parsed = Parse(c.args, c.locale);
  ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << std::get<UsageError>(parsed).message;
  const Options& options = std::get<Options>(parsed);
  // Each of these lines asks for the balance, and the options that tune it must not replace that
  // model wherever they stand.
  EXPECT_EQ(options.temperature, TemperatureModel::Balance);
  EXPECT_EQ(options.balance, c.settings);
}

// The options may come before --temperature, as in the second case. Where one is left out the
// default stays: supports at 750, one span, one strand, tungsten, no hottest point. Supports at
// 3199.5 pass only because --at 3200 lies above them. With the balance, --solve goes together with
// --wire and then takes two entries, where the calculated design on levels takes three and refuses
// that pair.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, BalanceOptions,
    testing::Values(
        BalanceCase{{"--temperature", "balance", "100", "1000", "4"}, "C", {}},
        BalanceCase{{"--supports-at", "500", "--spans=3", "--strands", "2", "--temperature",
                     "balance", "100", "1000", "4"},
                    "C",
                    {500, 3, 2, FilamentMaterial::Tungsten, std::nullopt}},
        // The support temperature is read as the entries are: the locale's comma, or a dot.
        BalanceCase{{"--temperature=balance", "--supports-at", "750,5", "100", "1000", "4"},
                    "pl_PL",
                    {750.5, 1, 1, FilamentMaterial::Tungsten, std::nullopt}},
        BalanceCase{{"--temperature=balance", "--supports-at", "750.5", "100", "1000", "4"},
                    "pl_PL",
                    {750.5, 1, 1, FilamentMaterial::Tungsten, std::nullopt}},
        BalanceCase{{"--temperature=balance", "--material", "thoriated", "--at", "1900", "250",
                     "1000", "5"},
                    "C",
                    {750, 1, 1, FilamentMaterial::Thoriated, 1900}},
        // The edges of each range are inside it; "1e3" is a whole thousand.
        BalanceCase{{"--temperature=balance", "--spans", "1e3", "--strands", "1000", "--at", "3200",
                     "--supports-at", "3199.5", "--batch", "-"},
                    "C",
                    {3199.5, 1000, 1000, FilamentMaterial::Tungsten, 3200}},
        BalanceCase{{"--temperature=balance", "--supports-at", "300", "--at", "1800", "--solve",
                     "--wire", "0.2", "100", "1000"},
                    "C",
                    {300, 1, 1, FilamentMaterial::Tungsten, 1800}}));

// A refused command line with one of two expectations. With a message set, the text is named, a
// colon and that message; otherwise it is ownPattern with ownArgs put in, and named is left empty.
struct BalanceRefusal {
  std::vector<std::string_view> args;
  const char* locale;
  // The options and values named, "--spans '0'", before the message; none where the message
  // is the program's own.
  std::string named;
  std::optional<MessageId> message;
  // Or the program's own pattern, its "%1"… filled with these.
  std::string_view ownPattern = {};
  // In the order of the marks: the first replaces "%1", the second "%2".
  std::vector<std::string_view> ownArgs = {};
};

void PrintTo(const BalanceRefusal& c, std::ostream* out) {
  *out << c.locale << ": ";
  for (std::string_view arg : c.args) {
    *out << arg << ' ';
  }
}

class BalanceRefusals : public testing::TestWithParam<BalanceRefusal> {};

// Each bad value is a usage error that names its option and the value given, then says the
// range, in the language asked for.
TEST_P(BalanceRefusals, NameTheOptionTheValueAndTheRange) {
  // Runs each case in both languages, which also checks that the pattern has a translation with
  // the same marks in it.
  const BalanceRefusal& c = GetParam();
  for (const Language language : {Language::Polish, Language::English}) {
    // A copy, because the parameter is const and shared by both rounds of the loop.
    std::vector<std::string_view> args = c.args;
    // Put in front of the other arguments, so the language is known before the bad value is met.
    args.insert(args.begin(), {"--language", language == Language::English ? "en" : "pl"});
    const auto parsed = Parse(args, c.locale);
    ASSERT_TRUE(std::holds_alternative<UsageError>(parsed)) << c.named;
    const UsageError& error = std::get<UsageError>(parsed);
    // The error carries the language with it, so that whoever prints it can go on in the same one.
    EXPECT_EQ(error.language, language);
    std::string expected;
    if (c.message) {
      // Gives, for instance, "--spans '0': " followed by the translated range. The option and the
      // value stay as typed, and only the message is translated.
      expected = c.named + ": " + std::string(Translate(language, MessageFor(*c.message).text));
    } else {
      // The patterns in the cases are the Polish texts, and Translate turns them into the language
      // of this round.
      expected = std::string(Translate(language, c.ownPattern));
      for (std::size_t i = 0; i < c.ownArgs.size(); ++i) {
        std::string mark = "%";  // appended: GCC 12 warns of an overlap in "%" + a string
        mark += std::to_string(i + 1);
        // With "--spans" and "three" the pattern "%1 wymaga liczby całkowitej, podano '%2'"
        // becomes "--spans wymaga liczby całkowitej, podano 'three'". If a translation lacked the
        // mark, find would give npos and replace would throw, failing the test.
        expected.replace(expected.find(mark), mark.size(), c.ownArgs[i]);
      }
    }
    // The full text is compared, so the named options, their order and the punctuation all count.
    EXPECT_EQ(error.message, expected);
  }
}

// The numbers lie just outside their ranges: 0 and 1001 spans, supports at 299.9, a hottest point
// of 1799 or 3201. A number that is not whole, such as 2.5, gets the range message, while "three"
// is no number and gets the program's own. 4294967297 is 2^32 + 1 and would turn into a valid 1 if
// cut to 32 bits. Supports as hot as the hottest point are refused too, and that message names
// both options when --at is given.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, BalanceRefusals,
    testing::Values(
        BalanceRefusal{{"--temperature=balance", "--spans", "0", "100", "1000", "4"},
                       "C",
                       "--spans '0'",
                       MessageId::BalanceSpansOutOfRange},
        BalanceRefusal{{"--temperature=balance", "--spans", "1001", "100", "1000", "4"},
                       "C",
                       "--spans '1001'",
                       MessageId::BalanceSpansOutOfRange},
        BalanceRefusal{{"--temperature=balance", "--spans", "2.5", "100", "1000", "4"},
                       "C",
                       "--spans '2.5'",
                       MessageId::BalanceSpansOutOfRange},
        // Beyond what an int holds is out of the range, not wrapped into it.
        BalanceRefusal{{"--temperature=balance", "--spans", "4294967297", "100", "1000", "4"},
                       "C",
                       "--spans '4294967297'",
                       MessageId::BalanceSpansOutOfRange},
        BalanceRefusal{{"--temperature=balance", "--strands", "-1", "100", "1000", "4"},
                       "C",
                       "--strands '-1'",
                       MessageId::BalanceStrandsOutOfRange},
        BalanceRefusal{{"--temperature=balance", "--strands=0", "100", "1000", "4"},
                       "C",
                       "--strands '0'",
                       MessageId::BalanceStrandsOutOfRange},
        BalanceRefusal{{"--temperature=balance", "--supports-at", "299.9", "100", "1000", "4"},
                       "C",
                       "--supports-at '299.9'",
                       MessageId::BalanceSupportTooCold},
        BalanceRefusal{{"--temperature=balance", "--supports-at", "-750", "100", "1000", "4"},
                       "C",
                       "--supports-at '-750'",
                       MessageId::BalanceSupportTooCold},
        // Without --at the supports must be cooler than the coolest hottest point.
        BalanceRefusal{{"--temperature=balance", "--supports-at", "1800", "100", "1000", "4"},
                       "C",
                       "--supports-at '1800'",
                       MessageId::BalanceSupportNotBelowHottest},
        BalanceRefusal{
            {"--temperature=balance", "--supports-at", "2000", "--at", "2000", "100", "1000", "4"},
            "C",
            "--supports-at '2000', --at '2000'",
            MessageId::BalanceSupportNotBelowHottest},
        BalanceRefusal{{"--temperature=balance", "--at", "1799", "100", "1000", "4"},
                       "C",
                       "--at '1799'",
                       MessageId::BalanceHottestOutOfRange},
        BalanceRefusal{{"--temperature=balance", "--at", "3201", "100", "1000", "4"},
                       "C",
                       "--at '3201'",
                       MessageId::BalanceHottestOutOfRange},
        BalanceRefusal{{"--temperature=balance", "--at", "2500.5", "100", "1000", "4"},
                       "C",
                       "--at '2500.5'",
                       MessageId::BalanceHottestOutOfRange},
        // Thoriated tungsten's emission holds up to 2000 K only, whatever order the options.
        BalanceRefusal{{"--at", "2001", "--temperature=balance", "--material", "thoriated", "250",
                        "1000", "5"},
                       "C",
                       "--at '2001'",
                       MessageId::BalanceHottestOutOfRange},
        BalanceRefusal{{"--temperature=balance", "--material", "Thoriated", "100", "1000", "4"},
                       "C",
                       "",
                       std::nullopt,
                       "nieznany materiał '%1' (tungsten lub thoriated)",
                       {"Thoriated"}},
        BalanceRefusal{{"--temperature=balance", "--spans", "three", "100", "1000", "4"},
                       "C",
                       "",
                       std::nullopt,
                       "%1 wymaga liczby całkowitej, podano '%2'",
                       {"--spans", "three"}},
        BalanceRefusal{{"--temperature=balance", "--supports-at", "1.000", "100", "1000", "4"},
                       "pl_PL",
                       "",
                       std::nullopt,
                       "%1 nie przyjmuje separatora tysięcy, podano '%2'",
                       {"--supports-at", "1.000"}},
        BalanceRefusal{{"--temperature=balance", "--supports-at", "cold", "100", "1000", "4"},
                       "C",
                       "",
                       std::nullopt,
                       "--supports-at wymaga temperatury podpór w K jako liczby, podano '%1'",
                       {"cold"}},
        // The five options belong to the balance, wherever --temperature stands.
        BalanceRefusal{{"--spans", "3", "100", "1000", "4"},
                       "C",
                       "",
                       std::nullopt,
                       "%1 wymaga --temperature balance",
                       {"--spans"}},
        BalanceRefusal{{"--temperature", "any", "--material", "tungsten", "100", "1000", "4"},
                       "C",
                       "",
                       std::nullopt,
                       "%1 wymaga --temperature balance",
                       {"--material"}},
        BalanceRefusal{
            {"--at", "2500", "--temperature=balance", "--temperature=levels", "100", "1000", "4"},
            "C",
            "",
            std::nullopt,
            "%1 wymaga --temperature balance",
            {"--at"}},
        BalanceRefusal{{"--temperature", "heat", "100", "1000", "4"},
                       "C",
                       "",
                       std::nullopt,
                       "nieznany model temperatury '%1' (levels, any lub balance)",
                       {"heat"}}));

}  // namespace
}  // namespace dravelin::cli
