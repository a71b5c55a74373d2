// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/sheet_command.h"

#include "core/catalogue.h"
#include "core/command_line/model_options.h"
#include "core/file_output.h"
#include "dravelin/version.h"

#include <algorithm>
#include <array>
#include <vector>

namespace dravelin {

namespace {

// Turns the command line into a single outcome: the window, a sheet, help, the version or a usage
// error. TakeLanguageOption goes first, because ParseCommandLine expects arguments without
// --language. ParseCommandLine looks for help and version, then hands everything to
// ParseSheetCommand, and checks the arguments against Qt's options only when no sheet is asked
// for. Each parser stops at the first problem and returns a SheetUsageError, which holds an
// untranslated text and its detail. UsageErrorText words that error at the end, in the language it
// is given.
bool AsksForSheet(std::string_view arg) {
  return arg == "--sheet" || arg.starts_with("--sheet=");
}

constexpr std::string_view kUnknownOption = DRAVELIN_TEXT("nieznana opcja %1");
constexpr std::string_view kNeedsValue = DRAVELIN_TEXT("opcja %1 wymaga wartości");
constexpr std::string_view kGivenTwice = DRAVELIN_TEXT("opcję %1 podano dwa razy");
// Has no %1, so it is used with an empty detail.
constexpr std::string_view kNeedsFileName = DRAVELIN_TEXT("--sheet wymaga nazwy pliku");
constexpr std::string_view kEntryCountWrong =
    DRAVELIN_TEXT("potrzebne są trzy wartości IE T U, podano %1");
constexpr std::string_view kUnexpectedArgument =
    DRAVELIN_TEXT("nieoczekiwany argument %1: wartości IE T U należą do --sheet");
// Words already worded: UnknownLanguage's, in Polish as dravelin-calc gives them when no known
// language is asked, and the model options' refusals, in the language asked.
constexpr std::string_view kAsGiven = "%1";

// Ends in its own line break, which UsageErrorText relies on to put the help hint on a new line.
constexpr std::string_view kUsage = DRAVELIN_TEXT(
    "Użycie: dravelin [--language pl|en] [opcje Qt]\n"
    "        dravelin --sheet PLIK.pdf|PLIK.svg|- [--temperature levels|any|balance] "
    "[opcje bilansu] [--wire D] [--language pl|en] IE T U\n");
constexpr std::string_view kHelpHint = DRAVELIN_TEXT("Pomoc: dravelin --help");

constexpr std::string_view kHelp = DRAVELIN_TEXT(
    "Użycie: dravelin [--language pl|en] [opcje Qt]\n"
    "        dravelin --sheet PLIK [--temperature levels|any|balance] [opcje bilansu]\n"
    "                 [--wire D] [--language pl|en] IE T U\n"
    "        dravelin --help | --version\n"
    "\n"
    "Projektuje bezpośrednio żarzoną katodę wolframową lampy elektronowej. Bez opcji\n"
    "otwiera okno programu.\n"
    "\n"
    "  --sheet PLIK         zapisuje kartę katody dla prądu emisji IE [mA], trwałości\n"
    "                       T [h] i napięcia żarzenia U [V], nie otwierając okna: PDF,\n"
    "                       a SVG dla nazwy kończącej się na .svg; „-”: PDF na\n"
    "                       standardowe wyjście\n"
    "  --temperature MODEL  levels: poziomy 2700, 2600, 2500 i 2400 K (domyślnie);\n"
    "                       any: dowolna temperatura od 2400 do 2700 K;\n"
    "                       balance: bilans cieplny wzdłuż drutu, 1800 do 3200 K\n"
    "  opcje bilansu        z --temperature balance, jak w dravelin-calc:\n"
    "                       --supports-at TS (temperatura podpór w K, domyślnie 750),\n"
    "                       --spans N i --strands M (od 1 do 1000, domyślnie 1),\n"
    "                       --material tungsten|thoriated, --at TM (najgorętszy punkt\n"
    "                       w K zamiast najgorętszego trwałego)\n"
    "  --wire D             projektuje na drucie handlowym o średnicy D mm\n"
    "  --language KOD       pl albo en: język okna albo karty na to jedno uruchomienie\n"
    "                       (bez niej okno mówi językiem wybranym w jego menu)\n"
    "  --help               wypisuje tę pomoc\n"
    "  --version            wypisuje wersję programu\n"
    "\n"
    "Wartości czyta się jak pola okna, w liczbach ustawień regionalnych (LC_NUMERIC).\n"
    "Opcje Qt, takie jak -platform NAZWA czy -style NAZWA, trafiają do Qt.\n"
    "\n"
    "Kod wyjścia --sheet: 0 karta zapisana (niedotrzymana trwałość to tylko ostrzeżenie),\n"
    "1 wartości odrzucone, 2 błąd wywołania albo karty nie udało się zapisać.\n");

// The options every Qt program takes (QApplication, QGuiApplication and the X11 platform), which
// QApplication takes out of the command line as it starts.
struct QtOption {
  std::string_view name;  // with one dash
  // When set, ParseCommandLine steps over the following argument without looking at it.
  bool takesValue;
};
constexpr std::array kQtOptions{
    QtOption{"-platform", true},
    QtOption{"-platformpluginpath", true},
    QtOption{"-platformtheme", true},
    QtOption{"-plugin", true},
    QtOption{"-qwindowgeometry", true},
    QtOption{"-qwindowicon", true},
    QtOption{"-qwindowtitle", true},
    QtOption{"-session", true},
    QtOption{"-display", true},
    QtOption{"-geometry", true},
    QtOption{"-name", true},
    QtOption{"-style", true},
    QtOption{"-stylesheet", true},
    QtOption{"-reverse", false},
    QtOption{"-widgetcount", false},
    QtOption{"-nograb", false},
    QtOption{"-dograb", false},
    QtOption{"-sync", false},
};
// Those Qt reads only with their value after "=".
constexpr std::array<std::string_view, 5> kQtOptionsWithEquals{
    "-style=", "-stylesheet=", "-qmljsdebugger=", "-dialogs=", "-fontengine="};

bool EndsOptions(std::string_view arg) {
  return arg == "--";
}

}  // namespace

// Sorts the arguments in one pass into entries, the sheet's path and the model's options. Options
// and entries may be mixed in any order, but the entries keep theirs, since their position tells
// IE, T and U apart.
std::optional<SheetCommandLine> ParseSheetCommand(std::span<const std::string_view> args,
                                                  const NumberSymbols& symbols,
                                                  Language language) {
  if (std::none_of(args.begin(), args.end(), AsksForSheet)) {
    return std::nullopt;
  }
  SheetCommand command;
  ModelOptionReader model(symbols, language);
  std::optional<std::string> path;
  std::vector<std::string_view> entries;
  bool optionsEnded = false;
  for (std::size_t next = 0; next < args.size();) {
    const std::string_view arg = args[next++];
    // This must come before the option lookup: a number such as -5 would otherwise be refused
    // there as an unknown option.
    if (optionsEnded || IsEntryArgument(arg, symbols)) {
      entries.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    // Only the first '=' splits, so "--sheet=a=b.pdf" gives the name "--sheet" and the value
    // "a=b.pdf". Without '=', find returns npos and substr takes the whole argument as the name.
    const std::size_t equals = arg.find('=');
    const std::string_view name = arg.substr(0, equals);
    if (name != "--sheet" && !ModelOptionReader::Reads(name)) {
      return SheetUsageError{kUnknownOption, std::string(name)};
    }
    std::string_view value;
    if (equals != std::string_view::npos) {
      value = arg.substr(equals + 1);
    } else if (next < args.size()) {
      // The next argument is taken whatever it looks like, which lets "--sheet -" name the
      // standard output.
      value = args[next++];
    } else {
      return SheetUsageError{kNeedsValue, std::string(name)};
    }
    if (name == "--sheet") {
      // Tested before the empty name, so "--sheet=a.pdf --sheet=" is refused as given twice.
      if (path) {
        return SheetUsageError{kGivenTwice, "--sheet"};
      }
      // Reached by "--sheet=" or by an empty argument after --sheet.
      if (value.empty()) {
        return SheetUsageError{kNeedsFileName, {}};
      }
      path = std::string(value);
    } else if (auto refused = model.read(name, value)) {
      return SheetUsageError{kAsGiven, std::move(*refused)};
    }
  }
  // Asked once the loop has read every option, and before the entries are counted, so the model's
  // refusal is reported ahead of a wrong count.
  if (auto refused = model.refusal()) {
    return SheetUsageError{kAsGiven, std::move(*refused)};
  }
  command.model = model.options().model;
  command.balance = model.options().balance;
  command.wireDiameter = model.options().wireDiameter;
  // The copy below fills an array of exactly kEntryCount strings, so a longer list must not get
  // past this test. Two entries are refused with "2" as the detail.
  if (entries.size() != kEntryCount) {
    return SheetUsageError{kEntryCountWrong, std::to_string(entries.size())};
  }
  command.path = *path;
  std::copy(entries.begin(), entries.end(), command.entries.begin());
  return command;
}

// Arguments that are not the language option go to `rest` unchanged and in order, so the next
// parser reads them as if --language had never been there.
std::variant<LanguageOption, SheetUsageError> TakeLanguageOption(
    std::span<const std::string_view> args) {
  constexpr std::string_view kOption = "--language";
  LanguageOption taken;
  bool optionsEnded = false;
  for (std::size_t next = 0; next < args.size();) {
    const std::string_view arg = args[next++];
    // Set before the test below, so "--" itself also lands in `rest` and the next parser still
    // sees where options end.
    optionsEnded = optionsEnded || arg == "--";
    // The index is in range: an argument that starts with the option but differs from it is
    // longer. "--languages" has 's' at that place, so it is passed on.
    const bool named = arg == kOption || (arg.starts_with(kOption) && arg[kOption.size()] == '=');
    if (optionsEnded || !named) {
      taken.rest.push_back(arg);
      continue;
    }
    std::string_view code;
    if (arg.size() > kOption.size()) {
      // Skips the ten characters of the option and the '=', so the code starts at index 11.
      code = arg.substr(kOption.size() + 1);
    } else if (next < args.size()) {
      code = args[next++];
    } else {
      return SheetUsageError{kNeedsValue, std::string(kOption)};
    }
    // Comes before the code is looked up, so a second --language is refused even when it repeats
    // the first.
    if (taken.language) {
      return SheetUsageError{kGivenTwice, std::string(kOption)};
    }
    taken.language = LanguageFromCode(code);
    if (!taken.language) {
      return SheetUsageError{kAsGiven, UnknownLanguage(code, Language::Polish)};
    }
  }
  return taken;
}

std::string SheetUsageError::worded(Language language) const {
  return TranslateWith(language, text, {detail});
}

// `takesValue` is cleared on entry, so it stays false for an unknown argument and for the forms
// that carry their value after "=".
bool IsQtOption(std::string_view arg, bool& takesValue) {
  takesValue = false;
  if (arg.starts_with("--")) {
    arg.remove_prefix(1);  // Qt takes its options with two dashes too
  }
  for (const QtOption& option : kQtOptions) {
    if (arg == option.name) {
      takesValue = option.takesValue;
      return true;
    }
  }
  return std::ranges::any_of(kQtOptionsWithEquals, [arg](std::string_view start) {
    // A value must follow the '=': "-style=fusion" matches, "-style=" alone does not.
    return arg.starts_with(start) && arg.size() > start.size();
  });
}

CommandLine ParseCommandLine(std::span<const std::string_view> args, const NumberSymbols& symbols,
                             Language language) {
  // Cut at the first "--", so a --help or --version after it is not taken as a request.
  const auto options = std::span(args.begin(), std::ranges::find_if(args, EndsOptions));
  const auto given = [options](std::string_view option) {
    return std::ranges::find(options, option) != options.end();
  };
  if (given("--help") || given("-h")) {  // -h as dravelin-calc takes it
    return HelpCommand{};
  }
  if (given("--version")) {
    return VersionCommand{};
  }
  // Gets all the arguments, not just `options`, because entries may stand after "--".
  if (auto sheet = ParseSheetCommand(args, symbols, language)) {
    // Moves whichever alternative the sheet parser returned into the wider CommandLine variant.
    return std::visit([](auto&& parsed) { return CommandLine(std::move(parsed)); },
                      std::move(*sheet));
  }
  // The window: every argument must be Qt's, or the value of one of Qt's options; after "--"
  // there are none.
  bool optionsEnded = false;
  for (std::size_t next = 0; next < args.size();) {
    const std::string_view arg = args[next++];
    if (!optionsEnded && EndsOptions(arg)) {
      optionsEnded = true;
      continue;
    }
    bool takesValue = false;
    if (optionsEnded) {
      return SheetUsageError{kUnexpectedArgument, std::string(arg)};
    }
    if (!IsQtOption(arg, takesValue)) {
      // A lone "-" is reported as an unexpected argument, not as an option.
      if (arg.starts_with('-') && arg.size() > 1) {
        // Names the option without its value: "--foo=1" is reported as "--foo".
        return SheetUsageError{kUnknownOption, std::string(arg.substr(0, arg.find('=')))};
      }
      return SheetUsageError{kUnexpectedArgument, std::string(arg)};
    }
    if (takesValue) {
      // `next` already points past the option, so equality means that the option came last and has
      // no value.
      if (next == args.size()) {
        return SheetUsageError{kNeedsValue, std::string(arg)};
      }
      ++next;
    }
  }
  return WindowCommand{};
}

std::string HelpText(Language language) {
  return std::string(Translate(language, kHelp));
}

std::string VersionText() {
  std::string text = "dravelin ";  // appends: GCC 12 misreads "literal" + string
  return text.append(kVersion).append(1, '\n');
}

std::string UsageErrorText(const SheetUsageError& error, Language language) {
  std::string text = "dravelin: ";
  text.append(error.worded(language)).append(1, '\n');
  text.append(Translate(language, kUsage));
  text.append(Translate(language, kHelpHint)).append(1, '\n');
  return text;
}

// Judged by the name alone: "card.SVG" gives Svg, "card.svg.pdf" gives Pdf.
SheetFormat SheetFormatFor(std::string_view path) {
  return HasExtension(path, ".svg") ? SheetFormat::Svg : SheetFormat::Pdf;
}

}  // namespace dravelin
