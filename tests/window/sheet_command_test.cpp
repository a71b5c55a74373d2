// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/sheet_command.h"

#include "core/catalogue.h"
#include "core/messages.h"

#include <gtest/gtest.h>

#include <vector>

namespace dravelin {
namespace {

// Checks how command-line arguments turn into a sheet command, a usage error or nothing, how the
// language option is split off, and how the file name picks the format. Parsing results have two
// layers: an empty optional means the line does not ask for a sheet, otherwise a variant holds the
// command or the error. The tests therefore check the optional before looking into the variant.
// Number symbols default to the machine's, and a test passes others to try a locale.
std::optional<SheetCommandLine> Parse(std::vector<std::string_view> args,
                                      const NumberSymbols& symbols = MachineSymbols()) {
  return ParseSheetCommand(args, symbols);
}

// Without --sheet the result is empty rather than an error, even when a number such as 100 is
// present.
TEST(SheetCommand, OtherCommandLinesOpenTheWindow) {
  EXPECT_FALSE(Parse({}));
  EXPECT_FALSE(Parse({"-platform", "offscreen"}));
  EXPECT_FALSE(Parse({"-style=fusion", "100"}));
}

TEST(SheetCommand, ReadsFileModelAndEntriesInAnyOrder) {
  struct Case {
    std::vector<std::string_view> args;
    TemperatureModel model;
  };
  for (const Case& c : {
           Case{{"--sheet", "a.pdf", "100", "1000", "4"}, TemperatureModel::Levels},
           Case{{"100", "--sheet=a.pdf", "1000", "--temperature", "any", "4"},
                TemperatureModel::Any},
           Case{{"--temperature=levels", "100", "1000", "4", "--sheet", "a.pdf"},
                TemperatureModel::Levels},
       }) {
    const auto parsed = Parse(c.args);
    ASSERT_TRUE(parsed);
    const auto* command = std::get_if<SheetCommand>(&*parsed);
    ASSERT_NE(command, nullptr) << std::get<SheetUsageError>(*parsed).worded(Language::English);
    EXPECT_EQ(command->path, "a.pdf");
    EXPECT_EQ(command->model, c.model);
    EXPECT_EQ(command->entries, (std::array<std::string, 3>{"100", "1000", "4"}));
  }
}

// The balance's settings and a stock wire are read as dravelin-calc reads them, numbers in the
// user's locale, options anywhere among the entries.
TEST(SheetCommand, ReadsTheBalancesSettingsAndAWire) {
  const NumberSymbols polish{.decimalPoint = ","};
  const auto parsed = Parse({"--sheet", "a.pdf", "--spans=3", "100", "--temperature", "balance",
                             "--supports-at", "1000,5", "1000", "--strands", "2", "--material",
                             "thoriated", "--at=1900", "--wire", "0,2", "4"},
                            polish);
  ASSERT_TRUE(parsed);
  const auto* command = std::get_if<SheetCommand>(&*parsed);
  ASSERT_NE(command, nullptr) << std::get<SheetUsageError>(*parsed).worded(Language::Polish);
  EXPECT_EQ(command->model, TemperatureModel::Balance);
  EXPECT_EQ(command->balance.supportKelvin, 1000.5);
  EXPECT_EQ(command->balance.spans, 3);
  EXPECT_EQ(command->balance.strands, 2);
  EXPECT_EQ(command->balance.material, FilamentMaterial::Thoriated);
  EXPECT_EQ(command->balance.hottestKelvin, 1900);
  EXPECT_EQ(command->wireDiameter, 0.2);
  EXPECT_EQ(command->entries, (std::array<std::string, 3>{"100", "1000", "4"}));

  // Without them: the defaults, and no wire.
  const auto plain = Parse({"--sheet", "a.pdf", "100", "1000", "4"});
  ASSERT_TRUE(plain && std::holds_alternative<SheetCommand>(*plain));
  EXPECT_EQ(std::get<SheetCommand>(*plain).balance, BalanceSettings{});
  EXPECT_FALSE(std::get<SheetCommand>(*plain).wireDiameter);
}

// A refusal of the model's options is worded in the language the command line asks for.
TEST(SheetCommand, RefusesTheModelsOptionsInTheLanguageAsked) {
  const std::vector<std::string_view> args{
      "--sheet", "a.pdf", "--temperature", "balance", "--spans", "0", "100", "1000", "4"};
  for (const Language language : {Language::Polish, Language::English}) {
    const auto parsed = ParseSheetCommand(args, MachineSymbols(), language);
    ASSERT_TRUE(parsed);
    const auto* error = std::get_if<SheetUsageError>(&*parsed);
    ASSERT_NE(error, nullptr);
    std::string expected = "--spans '0': ";
    expected += Translate(language, MessageFor(MessageId::BalanceSpansOutOfRange).text);
    EXPECT_EQ(error->worded(language), expected);
  }
}

// A negative number is an entry, refused later as the window refuses it; so is anything after
// "--". Entries are read in the user's locale.
TEST(SheetCommand, NumbersStartingWithAMinusAreEntries) {
  const NumberSymbols polish{.decimalPoint = ","};  // built, not assigned: GCC 12 misreads that
  const auto parsed = Parse({"--sheet", "a.pdf", "-5", "1000", "--", "-x"}, polish);
  ASSERT_TRUE(parsed);
  const auto* command = std::get_if<SheetCommand>(&*parsed);
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->entries, (std::array<std::string, 3>{"-5", "1000", "-x"}));
  const auto comma = Parse({"--sheet", "a.pdf", "-2,5", "1", "1"}, polish);
  ASSERT_TRUE(comma);
  EXPECT_TRUE(std::holds_alternative<SheetCommand>(*comma));
  // Refused later for its thousands dot, with the entries' message, as dravelin-calc does.
  const auto thousands = Parse({"--sheet", "a.pdf", "-1.000", "1", "1"}, polish);
  ASSERT_TRUE(thousands);
  EXPECT_TRUE(std::holds_alternative<SheetCommand>(*thousands));
}

// Each line contains --sheet, so a mistake must give an error, not the empty result that would
// open the window. The cases cover a missing or empty file name, two or four entries instead of
// three, a repeated --sheet, an unknown model, a missing value and an unknown option.
TEST(SheetCommand, UsageErrors) {
  for (const auto& args : std::vector<std::vector<std::string_view>>{
           {"--sheet"},
           {"--sheet", "a.pdf", "100", "1000"},
           {"--sheet", "a.pdf", "100", "1000", "4", "5"},
           {"--sheet=", "100", "1000", "4"},
           {"--sheet", "a.pdf", "--sheet", "b.pdf", "100", "1000", "4"},
           {"--sheet", "a.pdf", "--temperature", "warm", "100", "1000", "4"},
           {"--sheet", "a.pdf", "--temperature"},
           {"--sheet", "a.pdf", "--format", "csv", "100", "1000", "4"},
       }) {
    const auto parsed = Parse(args);
    ASSERT_TRUE(parsed);
    EXPECT_TRUE(std::holds_alternative<SheetUsageError>(*parsed)) << args.size();
  }
}

// --language is taken out wherever it stands, so that the sheet's and Qt's parsers never see it.
TEST(LanguageOption, TakenOutOfTheCommandLine) {
  struct Case {
    std::vector<std::string_view> args;
    std::optional<Language> language;
    std::vector<std::string_view> rest;
  };
  // The language code matches in either case, as EN shows. After -- the option is left in place,
  // with the -- itself, and --languages is not taken for --language. Whatever remains keeps its
  // order.
  for (const Case& c : std::vector<Case>{
           {{}, std::nullopt, {}},
           {{"--language", "en"}, Language::English, {}},
           {{"--language=pl", "-platform", "xcb"}, Language::Polish, {"-platform", "xcb"}},
           {{"--sheet", "a.pdf", "--language", "EN", "100", "1000", "4"},
            Language::English,
            {"--sheet", "a.pdf", "100", "1000", "4"}},
           {{"--sheet", "a.pdf", "--", "--language", "en"},
            std::nullopt,
            {"--sheet", "a.pdf", "--", "--language", "en"}},
           {{"--languages", "en"}, std::nullopt, {"--languages", "en"}},
       }) {
    const auto taken = TakeLanguageOption(c.args);
    ASSERT_TRUE(std::holds_alternative<LanguageOption>(taken)) << c.args.size();
    EXPECT_EQ(std::get<LanguageOption>(taken).language, c.language) << c.args.size();
    EXPECT_EQ(std::get<LanguageOption>(taken).rest, c.rest) << c.args.size();
  }
}

// Only a known code is accepted, so the name polski fails as de does. Giving the option twice is
// an error even when both codes are valid: neither wins.
TEST(LanguageOption, RefusesWhatIsNotALanguage) {
  for (const auto& args : std::vector<std::vector<std::string_view>>{
           {"--language", "de"},
           {"--language=polski"},
           {"--language="},
           {"--language"},
           {"--language", "en", "--language", "pl"},
       }) {
    const auto taken = TakeLanguageOption(args);
    EXPECT_TRUE(std::holds_alternative<SheetUsageError>(taken)) << args.size();
  }
}

// --help and --version win wherever they stand before "--"; otherwise --sheet asks for the sheet,
// and anything else must be Qt's for the window to open.
TEST(CommandLine, TellsWhatItAsksFor) {
  enum Asked { kWindow, kSheet, kHelp, kVersion, kRefused };
  struct Case {
    std::vector<std::string_view> args;
    Asked asked;
  };
  for (const Case& c : std::vector<Case>{
           {{}, kWindow},
           {{"-platform", "offscreen", "-style", "fusion", "-reverse"}, kWindow},
           {{"--platform", "xcb", "--display", ":1", "-style=fusion", "-qmljsdebugger=port:1"},
            kWindow},
           {{"-geometry", "640x480", "-qwindowtitle", "--help-me"}, kWindow},  // values, any
           {{"--help"}, kHelp},
           {{"-platform", "offscreen", "--version"}, kVersion},
           {{"--sheet", "a.pdf", "100", "--help"}, kHelp},
           {{"--version", "--help"}, kHelp},
           {{"--sheet", "a.pdf", "100", "1000", "4"}, kSheet},
           {{"--sheet", "a.pdf", "--", "100", "1000", "--help"},
            kSheet},  // an entry, refused later
           {{"--bogus"}, kRefused},
           {{"-h"}, kHelp},  // as dravelin-calc takes it
           {{"-hx"}, kRefused},
           {{"-platform"}, kRefused},  // its value is missing
           {{"-style="}, kRefused},    // so is this one
           {{"-platform", "xcb", "-x"}, kRefused},
           {{"100", "1000", "4"}, kRefused},  // entries, without --sheet
           {{"--"}, kWindow},
           {{"--", "--help"}, kRefused},
           {{"--", "-platform", "xcb"}, kRefused},
           {{"--sheet", "a.pdf", "--bogus", "100", "1000", "4"}, kRefused},
       }) {
    const CommandLine parsed = ParseCommandLine(c.args, MachineSymbols());
    std::string seen;
    for (std::string_view arg : c.args) {
      seen.append(arg).append(1, ' ');
    }
    EXPECT_EQ(static_cast<int>(parsed.index()),
              static_cast<int>(std::array{kWindow, kSheet, kHelp, kVersion, kRefused}[c.asked]))
        << seen;
  }
}

// A refusal names what is wrong, in the language asked, and ends with the way to the help.
TEST(CommandLine, RefusalNamesTheOptionAndTheHelp) {
  const CommandLine parsed =
      ParseCommandLine(std::vector<std::string_view>{"--bogus=5"}, MachineSymbols());
  const auto* error = std::get_if<SheetUsageError>(&parsed);
  ASSERT_NE(error, nullptr);
  EXPECT_TRUE(
      UsageErrorText(*error, Language::English).starts_with("dravelin: unknown option --bogus\n"));
  EXPECT_TRUE(
      UsageErrorText(*error, Language::Polish).starts_with("dravelin: nieznana opcja --bogus\n"));
  for (const Language language : {Language::Polish, Language::English}) {
    const std::string text = UsageErrorText(*error, language);
    const std::string lastLine = text.substr(text.rfind('\n', text.size() - 2) + 1);
    EXPECT_NE(lastLine.find("dravelin --help"), std::string::npos) << text;
  }
  EXPECT_NE(HelpText(Language::Polish), HelpText(Language::English));
}

// SVG where the name says so, as dravelin-calc writes it; a PDF for anything else.
TEST(SheetCommand, FormatFollowsTheName) {
  for (std::string_view name : {"k.svg", "K.SVG", "dir/karta.Svg", ".svg"}) {
    EXPECT_EQ(SheetFormatFor(name), SheetFormat::Svg) << name;
  }
  // Only a final .svg counts: svg has no dot, k.svgz runs on past it, and in dir.svg/k it belongs
  // to the folder.
  for (std::string_view name : {"k.pdf", "k", "-", "k.svg.pdf", "svg", "k.svgz", "dir.svg/k"}) {
    EXPECT_EQ(SheetFormatFor(name), SheetFormat::Pdf) << name;
  }
  // A lone dash is taken as the file name, not as an option, and reaches the path unchanged.
  const auto dash = Parse({"--sheet", "-", "100", "1000", "4"});
  ASSERT_TRUE(dash);
  ASSERT_TRUE(std::holds_alternative<SheetCommand>(*dash));
  EXPECT_EQ(std::get<SheetCommand>(*dash).path, "-");
}

}  // namespace
}  // namespace dravelin
