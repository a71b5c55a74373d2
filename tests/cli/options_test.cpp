// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/options.h"

#include "core/qt_locale.h"
#include "dravelin/version.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dravelin::cli {
namespace {

std::variant<Options, UsageError> Parse(std::vector<std::string_view> args,
                                        const char* locale = "C") {
  return ParseOptions(args, SymbolsOf(QLocale(QString::fromLatin1(locale))));
}

struct AcceptedCase {
  std::vector<std::string_view> args;
  Mode mode;
  Format format;
  std::optional<std::string> batchPath;
  std::vector<const char*> entries;
};

void PrintTo(const AcceptedCase& c, std::ostream* out) {
  for (std::string_view arg : c.args) {
    *out << arg << ' ';
  }
}

class AcceptedOptions : public testing::TestWithParam<AcceptedCase> {};

TEST_P(AcceptedOptions, GiveTheModeFormatAndEntries) {
  const AcceptedCase& c = GetParam();
  const auto parsed = Parse(c.args);
  ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << std::get<UsageError>(parsed).message;
  const Options& options = std::get<Options>(parsed);
  EXPECT_EQ(options.mode, c.mode);
  EXPECT_EQ(options.format, c.format);
  EXPECT_EQ(options.batchPath, c.batchPath);
  for (std::size_t i = 0; i < c.entries.size(); ++i) {
    EXPECT_EQ(options.entries[i], c.entries[i]) << i;
  }
}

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

TEST(Options, SheetTakesItsFileAndTheEntries) {
  for (const auto& args : {std::vector<std::string_view>{"--sheet", "k.svg", "100", "1000", "4"},
                           std::vector<std::string_view>{"100", "--sheet=k.svg", "1000", "4"}}) {
    const auto parsed = Parse(args);
    ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << std::get<UsageError>(parsed).message;
    const Options& options = std::get<Options>(parsed);
    EXPECT_EQ(options.sheetPath, "k.svg");
    EXPECT_EQ(options.entries[1], "1000");
  }
  // "-" is the standard output there, not an entry, as it is the standard input for --batch.
  const auto dash = Parse({"--sheet", "-", "100", "1000", "4"});
  ASSERT_TRUE(std::holds_alternative<Options>(dash)) << std::get<UsageError>(dash).message;
  EXPECT_EQ(std::get<Options>(dash).sheetPath, "-");
}

// The sheet is SVG; under a PDF's name it would open nowhere, so the user is sent to dravelin.
TEST(Options, SheetUnderAPdfNameIsRefused) {
  for (std::string_view name : {"k.pdf", "K.PDF", "dir.svg/k.Pdf"}) {
    const auto parsed = Parse({"--sheet", name, "100", "1000", "4"});
    ASSERT_TRUE(std::holds_alternative<UsageError>(parsed)) << name;
    EXPECT_THAT(std::get<UsageError>(parsed).message, testing::HasSubstr("dravelin --sheet"));
  }
  for (std::string_view name : {"k.svg", "pdf", "k.pdf.svg", "k"}) {
    EXPECT_TRUE(std::holds_alternative<Options>(Parse({"--sheet", name, "100", "1000", "4"})))
        << name;
  }
}

TEST(Options, NegativeEntriesFollowTheLocale) {
  const auto polish = Parse({"-0,5", "1000", "4"}, "pl_PL");
  ASSERT_TRUE(std::holds_alternative<Options>(polish));
  EXPECT_EQ(std::get<Options>(polish).entries[0], "-0,5");
  // In C a comma is no decimal separator, so "-0,5" is an unknown option there.
  EXPECT_TRUE(std::holds_alternative<UsageError>(Parse({"-0,5", "1000", "4"}, "C")));
}

TEST(Options, HelpAndVersionNeedNoEntries) {
  for (std::string_view flag : {"--help", "-h", "--version"}) {
    const auto parsed = Parse({flag});
    ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << flag;
    const Options& options = std::get<Options>(parsed);
    EXPECT_TRUE(options.showHelp || options.showVersion) << flag;
  }
  EXPECT_NE(HelpText().find("--batch"), std::string_view::npos);
  // The version comes from project(VERSION); an empty or unsubstituted one shows here.
  EXPECT_THAT(std::string(kVersion), testing::MatchesRegex("[0-9]+\\.[0-9]+(\\.[0-9]+)*"));
  EXPECT_EQ(VersionText(), "dravelin-calc " + std::string(kVersion) + "\n");
}

class RefusedOptions : public testing::TestWithParam<std::vector<std::string_view>> {};

TEST_P(RefusedOptions, AreUsageErrors) {
  const auto parsed = Parse(GetParam());
  ASSERT_TRUE(std::holds_alternative<UsageError>(parsed));
  EXPECT_FALSE(std::get<UsageError>(parsed).message.empty());
}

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
  const std::vector<std::pair<std::string_view, const char*>> refused{
      {"abc", "C"},    {"0", "C"},      {"-0.2", "C"},    {"inf", "C"},
      {"-1e999", "C"}, {"0,2", "C"},    {"", "C"},        {"1.000", "pl_PL"},
      {"0x1", "C"},    {"0e-400", "C"}, {"0,2,", "pl_PL"}};
  for (const auto& [diameter, locale] : refused) {
    const auto parsed = Parse({"--wire", diameter, "100", "1000", "4"}, locale);
    ASSERT_TRUE(std::holds_alternative<UsageError>(parsed)) << diameter << ' ' << locale;
    const std::string& message = std::get<UsageError>(parsed).message;
    EXPECT_THAT(message, testing::StartsWith("--wire")) << diameter;
    std::string quoted(1, '\'');
    quoted.append(diameter).push_back('\'');
    EXPECT_THAT(message, testing::HasSubstr(quoted)) << diameter;
  }
}

struct ServiceCase {
  std::vector<std::string_view> args;
  const char* locale;
  std::optional<HeatingQuantity> operating;
  std::optional<double> wireDiameter;
};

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
  EXPECT_EQ(options.wireDiameter, c.wireDiameter);
  EXPECT_EQ(options.mode, Mode::Calculate);
}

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
  const auto model = [](std::vector<std::string_view> args) {
    const auto parsed = Parse(args);
    EXPECT_TRUE(std::holds_alternative<Options>(parsed));
    return std::get<Options>(parsed).temperature;
  };
  EXPECT_EQ(model({"100", "1000", "4"}), TemperatureModel::Levels);
  EXPECT_EQ(model({"--temperature", "any", "100", "1000", "4"}), TemperatureModel::Any);
  EXPECT_EQ(model({"--solve", "--temperature=any", "--batch", "-"}), TemperatureModel::Any);
  EXPECT_EQ(model({"--temperature=any", "--temperature", "levels", "100", "1000", "4"}),
            TemperatureModel::Levels);
}

}  // namespace
}  // namespace dravelin::cli
