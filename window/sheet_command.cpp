// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/sheet_command.h"

#include "core/file_output.h"

#include <algorithm>
#include <vector>

namespace dravelin {

namespace {

// Sorts a command line into a sheet request, a usage error or nothing, going through the arguments
// once from left to right. TakeLanguageOption has to run first and pass its rest on to
// ParseSheetCommand, which knows just --sheet and --temperature and refuses other options. Both
// end their options at "--". SheetFormatFor then settles the format from the path alone.
bool AsksForSheet(std::string_view arg) {
  return arg == "--sheet" || arg.starts_with("--sheet=");
}

}  // namespace

std::optional<SheetCommandLine> ParseSheetCommand(std::span<const std::string_view> args,
                                                  const NumberSymbols& symbols) {
  if (std::none_of(args.begin(), args.end(), AsksForSheet)) {
    return std::nullopt;
  }
  SheetCommand command;
  std::optional<std::string> path;
  std::vector<std::string_view> entries;
  bool optionsEnded = false;
  for (std::size_t next = 0; next < args.size();) {
    const std::string_view arg = args[next++];
    // Tested before the options, so that "-5" counts as an entry and not as an unknown option.
    if (optionsEnded || IsEntryArgument(arg, symbols)) {
      entries.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    const std::size_t equals = arg.find('=');
    // "--sheet=a.pdf" splits into "--sheet" and "a.pdf". Without an equals sign, substr takes the
    // whole argument as the name.
    const std::string_view name = arg.substr(0, equals);
    if (name != "--sheet" && name != "--temperature") {
      return SheetUsageError{"unknown option " + std::string(name)};
    }
    std::string_view value;
    if (equals != std::string_view::npos) {
      value = arg.substr(equals + 1);
    } else if (next < args.size()) {
      // The next argument is taken whatever it looks like, so "--sheet -" works.
      value = args[next++];
    } else {
      return SheetUsageError{"option " + std::string(name) + " needs a value"};
    }
    if (name == "--sheet") {
      if (path) {
        return SheetUsageError{"--sheet given twice"};
      }
      if (value.empty()) {
        return SheetUsageError{"--sheet needs a file name"};
      }
      path = std::string(value);
    } else if (const auto model = TemperatureModelNamed(value)) {
      // Unlike --sheet, this option may be repeated; the last model given holds.
      command.model = *model;
    } else {
      return SheetUsageError{"unknown temperature model '" + std::string(value) +
                             "' (levels or any)"};
    }
  }
  if (entries.size() != kEntryCount) {
    return SheetUsageError{"expected three entries IE T U, got " + std::to_string(entries.size())};
  }
  command.path = *path;
  // The count was checked above, so the copy fills the array exactly; one entry more would run
  // past its end.
  std::copy(entries.begin(), entries.end(), command.entries.begin());
  return command;
}

std::variant<LanguageOption, SheetUsageError> TakeLanguageOption(
    std::span<const std::string_view> args) {
  constexpr std::string_view kOption = "--language";
  LanguageOption taken;
  bool optionsEnded = false;
  for (std::size_t next = 0; next < args.size();) {
    const std::string_view arg = args[next++];
    optionsEnded = optionsEnded || arg == "--";
    // The index is within bounds: an argument equal to the option is caught by the first test, so
    // one that merely starts with it is longer. "--languages" does not match and goes into the
    // rest.
    const bool named = arg == kOption || (arg.starts_with(kOption) && arg[kOption.size()] == '=');
    if (optionsEnded || !named) {
      // "--" itself is kept too, so that ParseSheetCommand sees where the options end.
      taken.rest.push_back(arg);
      continue;
    }
    std::string_view code;
    if (arg.size() > kOption.size()) {
      // The option has 10 characters, so "--language=en" is cut from position 11, which gives
      // "en".
      code = arg.substr(kOption.size() + 1);
    } else if (next < args.size()) {
      code = args[next++];
    } else {
      return SheetUsageError{"option --language needs a value"};
    }
    if (taken.language) {
      return SheetUsageError{"--language given twice"};
    }
    taken.language = LanguageFromCode(code);
    if (!taken.language) {
      return SheetUsageError{UnknownLanguage(code)};
    }
  }
  return taken;
}

SheetFormat SheetFormatFor(std::string_view path) {
  return HasExtension(path, ".svg") ? SheetFormat::Svg : SheetFormat::Pdf;
}

}  // namespace dravelin
