// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The command line of dravelin-calc: what to compute, from which entries, in which form.

#include "calculation/heat_balance.h"
#include "calculation/operating.h"
#include "calculation/temperature_model.h"
#include "core/language.h"
#include "core/number_text.h"
#include "core/service.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace dravelin::cli {

enum class Mode {
  Calculate,  // the design, as the window shows it
  Levels,     // every temperature level tried, up to the one kept
  Solve,      // the assumed emission that gives the required calculated emission; on a stock
              // wire (--wire) the heating voltage that does, from the two entries IE and T
};

enum class Format { Text, Csv, Json };

struct Options {
  Mode mode = Mode::Calculate;
  Format format = Format::Text;
  TemperatureModel temperature = TemperatureModel::Levels;
  // Under --temperature balance: the supports, spans, strands, material and hottest point.
  BalanceSettings balance{};
  // Each design is followed by its filament at 85 to 115 % of its heating voltage or current.
  std::optional<HeatingQuantity> operating{};
  // With --operating, the points asked for (--points, --range) instead of the seven.
  std::optional<ServicePoints> servicePoints{};
  // The designs are made on a stock wire of this diameter [mm] rather than sized by the book.
  std::optional<double> wireDiameter{};
  // Rows "Ie,T,U" come from this file ("-": standard input) instead of the three entries.
  std::optional<std::string> batchPath;
  // The design sheet (SVG) of the one design is written to this file as well.
  std::optional<std::string> sheetPath;
  // What the text, the warnings and the sheet are worded in; Polish whatever the locale, which
  // sets only how numbers are written. CSV and JSON are the same in every language.
  Language language = Language::Polish;
  // Ie, T, U as typed, read later in the user's locale; U empty on a wire solved for emission.
  std::array<std::string, 3> entries;
  bool showHelp = false;
  bool showVersion = false;
};

struct UsageError {
  std::string message;
  // The language asked for by --language, wherever it stands on the command line; Polish
  // without it. The message is worded in it.
  Language language = Language::Polish;
};

// `args` without the program name. An argument that reads as a number in the locale is an entry
// even when it starts with '-' (a negative entry is refused later, as the window refuses it).
std::variant<Options, UsageError> ParseOptions(std::span<const std::string_view> args,
                                               const NumberSymbols& symbols);

std::string HelpText(Language language = Language::Polish);
std::string VersionText();

// What the standard error gets for `error`: the program's name and the message, then where to
// read more, in the error's language.
std::string UsageErrorText(const UsageError& error);

}  // namespace dravelin::cli
