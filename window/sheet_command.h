// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// dravelin's command line for scripts: `dravelin --sheet FILE.pdf [--temperature MODEL] IE T U`
// writes the design sheet without opening the window. Any other command line opens the window
// and is left to Qt.

#include "calculation/temperature_model.h"
#include "core/number_text.h"
#include "core/quantities.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace dravelin {

struct SheetCommand {
  std::string path;  // the PDF to write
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

inline constexpr std::string_view kSheetUsage =
    "Usage: dravelin --sheet FILE.pdf [--temperature levels|any] IE T U\n";

}  // namespace dravelin
