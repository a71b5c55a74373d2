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
    testing::Values(std::vector<std::string_view>{}, std::vector<std::string_view>{"100", "1000"},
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
                    std::vector<std::string_view>{"100", "1000", "4", "--temperature"}));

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
