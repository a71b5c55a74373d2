// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// dravelin's command line: `dravelin --sheet FILE [--temperature MODEL] IE T U` writes the design
// sheet without opening the window: a PDF, or SVG for FILE.svg, and "-" for the standard output.
// The model is chosen as dravelin-calc chooses it (core/command_line/model_options.h): the
// balance's settings, and --wire D for a stock wire, with the same refusals.
// `--language pl|en` words the window or the sheet in that language for this run. `--help` and
// `--version` say what they say and end. A command line with none of them opens the window, with
// the options Qt takes (-platform, -style, …) left to Qt; anything else is a usage error.

#include "calculation/heat_balance.h"
#include "calculation/temperature_model.h"
#include "core/language.h"
#include "core/number_text.h"
#include "core/quantities.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dravelin {

struct SheetCommand {
  std::string path;  // the file to write, or kStandardStreamName
  TemperatureModel model = TemperatureModel::Levels;
  BalanceSettings balance{};            // under the balance: its settings
  std::optional<double> wireDiameter{};  // a stock wire's diameter [mm], for a design on it
  std::array<std::string, kEntryCount> entries;  // Ie, T, U as typed, read in the user's locale
};

// What is wrong with the command line: a text marked for the catalogue, and what it names.
struct SheetUsageError {
  std::string_view text;  // Polish, DRAVELIN_TEXT; "%1" stands for `detail`
  std::string detail;

  // The text in `language`, `detail` put in its place.
  std::string worded(Language language) const;
};

using SheetCommandLine = std::variant<SheetCommand, SheetUsageError>;

// `args` without the program name. Nothing when they do not ask for a sheet. An argument that
// reads as a number in the locale is an entry even when it starts with '-' (it is refused later,
// as the window refuses it). The model's options are refused in `language`, as dravelin-calc
// words them.
std::optional<SheetCommandLine> ParseSheetCommand(std::span<const std::string_view> args,
                                                  const NumberSymbols& symbols,
                                                  Language language = Language::Polish);

struct WindowCommand {};   // the window, with the options Qt takes
struct HelpCommand {};     // --help
struct VersionCommand {};  // --version

using CommandLine =
    std::variant<WindowCommand, SheetCommand, HelpCommand, VersionCommand, SheetUsageError>;

// `args` without the program name and without --language (TakeLanguageOption). --help, then
// --version, win over whatever else is given; then --sheet; a command line without them opens
// the window, once every argument is found to be one of Qt's options or its value. The model's
// options are refused in `language`.
CommandLine ParseCommandLine(std::span<const std::string_view> args, const NumberSymbols& symbols,
                             Language language = Language::Polish);

// Whether `arg` is one of the options every Qt program takes, with one dash or two; `takesValue`
// is set when the next argument is its value.
bool IsQtOption(std::string_view arg, bool& takesValue);

// dravelin --help and dravelin --version, each ending in a line break.
std::string HelpText(Language language);
std::string VersionText();

// A refused command line as standard error gets it: the program's name and the problem, the
// usage, and where the help is.
std::string UsageErrorText(const SheetUsageError& error, Language language);

// The command line with `--language CODE` (or `--language=CODE`) taken out of it, and the
// language it asks for; nothing when it asks for none. Options end at "--", as the sheet's do.
struct LanguageOption {
  std::optional<Language> language;
  std::vector<std::string_view> rest;
};

// A usage error for a code that is not "pl" or "en", a missing code, or the option given twice.
std::variant<LanguageOption, SheetUsageError> TakeLanguageOption(
    std::span<const std::string_view> args);

enum class SheetFormat { Pdf, Svg };

// SVG for a name ending in .svg (in any case), as dravelin-calc writes it; a PDF for any other
// name, "-" included.
SheetFormat SheetFormatFor(std::string_view path);

}  // namespace dravelin
