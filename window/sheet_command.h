// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// dravelin's command line for scripts: `dravelin --sheet FILE [--temperature MODEL] IE T U`
// writes the design sheet without opening the window: a PDF, or SVG for FILE.svg, and "-" for
// the standard output. `--language pl|en` words the window or the sheet in that language for this
// run. Any other command line opens the window and is left to Qt.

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
  std::array<std::string, kEntryCount> entries;  // Ie, T, U as typed, read in the user's locale
};

struct SheetUsageError {
  std::string message;
};

using SheetCommandLine = std::variant<SheetCommand, SheetUsageError>;

// `args` without the program name. Nothing when they do not ask for a sheet. An argument that
// reads as a number in the locale is an entry even when it starts with '-' (it is refused later,
// as the window refuses it).
std::optional<SheetCommandLine> ParseSheetCommand(std::span<const std::string_view> args,
                                                  const NumberSymbols& symbols);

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

inline constexpr std::string_view kSheetUsage =
    "Usage: dravelin --sheet FILE.pdf|FILE.svg|- [--temperature levels|any] [--language pl|en] "
    "IE T U\n";

}  // namespace dravelin
