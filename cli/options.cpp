// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/options.h"

#include "cli/service_points.h"
#include "core/catalogue.h"
#include "core/file_output.h"
#include "core/command_line/model_options.h"
#include "core/service.h"
#include "dravelin/version.h"

#include "core/results_text.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>
#include <vector>

namespace dravelin::cli {

namespace {

// "-" alone is an entry too: refused as no number rather than taken for an option.
bool IsEntry(std::string_view arg, const NumberSymbols& symbols) {
  // The lone dash is tested first, so it counts as an entry whatever IsEntryArgument makes of it.
  // The help promises the same for an assumption such as -5: it reads as a number, so it is an
  // entry even before `--`.
  return arg == "-" || IsEntryArgument(arg, symbols);
}

// Matches the exact lower-case word, so `CSV` is not found. An empty result is not an error yet:
// option() turns it into a usage error that quotes the word as typed.
std::optional<Format> FormatNamed(std::string_view name) {
  if (name == "text") {
    return Format::Text;
  }
  if (name == "csv") {
    return Format::Csv;
  }
  if (name == "json") {
    return Format::Json;
  }
  return std::nullopt;
}

// Picks which quantity the operating points are set by. As with FormatNamed, an unknown word gives
// nothing, and option() words the refusal.
std::optional<HeatingQuantity> HeatingQuantityNamed(std::string_view name) {
  if (name == "voltage") {
    return HeatingQuantity::Voltage;
  }
  if (name == "current") {
    return HeatingQuantity::Current;
  }
  return std::nullopt;
}

// The language of the last --language that names a known one, looked for before the rest is
// read, so that a usage error before it, or about it, is worded in it too; Polish by default.
Language LanguageAsked(std::span<const std::string_view> args) {
  // Only a known code replaces the language found so far. For `--language en --language xx` the
  // result is English, so the later complaint about `xx` is worded in English. The scan stops at
  // `--`, after which `--language` would be a plain entry.
  Language language = Language::Polish;
  for (std::size_t i = 0; i < args.size() && args[i] != "--"; ++i) {
    std::optional<std::string_view> code;
    // The increment steps over the value, so the code is not looked at again as an argument. A
    // final `--language` with nothing after it is passed over here; valueOf() reports it when the
    // arguments are read in earnest.
    if (args[i] == "--language" && i + 1 < args.size()) {
      code = args[++i];
    } else if (args[i].starts_with("--language=")) {
      code = args[i].substr(std::string_view("--language=").size());
    }
    if (const auto known = code ? LanguageFromCode(*code) : std::nullopt) {
      language = *known;
    }
  }
  return language;
}

// Reads the arguments one by one; the first problem ends the reading.
class ArgumentReader {
 public:
  // Neither the arguments nor the symbols are copied: the span and the reference must stay valid
  // for as long as the reader is used.
  ArgumentReader(std::span<const std::string_view> args, const NumberSymbols& symbols)
      : args_(args),
        symbols_(symbols),
        language_(LanguageAsked(args)),
        modelOptions_(symbols, language_) {}

  // Works in two stages. The loop sorts arguments into entries and options, and then the rules
  // that involve several options are checked, when their order on the command line no longer
  // matters. The checks run in a fixed order and the first that fails gives the message, so moving
  // one changes which problem a user hears about.
  std::variant<Options, UsageError> read() {
    // There is no increment in the loop header because next_ also moves inside valueOf(), when an
    // option takes the following argument as its value. Such a value is therefore never sorted as
    // an entry or an option of its own.
    for (next_ = 0; next_ < args_.size() && !error_;) {
      const std::string_view arg = args_[next_++];
      // Entries are recognised before options, which is what lets -5 through without `--`. Once
      // options have ended everything is an entry: in `-- --levels` the second argument is stored
      // as an entry and does not set the mode.
      if (optionsEnded_ || IsEntry(arg, symbols_)) {
        entries_.push_back(arg);
      } else if (arg == "--") {
        optionsEnded_ = true;
      } else {
        option(arg);
      }
    }
    // An error outranks a request for help. `--help` only sets a flag and reading goes on, so
    // `--help --format xml` still ends in the error about the format.
    if (error_) {
      return *error_;
    }
    // Returned before the checks on combinations and on the number of entries, so `--help` alone
    // is accepted although it comes with no IE T U. The options are incomplete at this point:
    // neither the entries nor the model settings have been copied into them.
    if (options_.showHelp || options_.showVersion) {
      return options_;
    }
    // Asked only after every argument has been read, so the model options can be judged together
    // whatever order they came in. Their values are taken over only when there is no refusal.
    if (auto refused = modelOptions_.refusal()) {
      return UsageError{std::move(*refused), language_};
    }
    const ModelOptions& model = modelOptions_.options();
    options_.temperature = model.model;
    options_.balance = model.balance;
    options_.wireDiameter = model.wireDiameter;
    // A given wire with `--solve` is a case of its own: it takes two entries, IE and T, because
    // the voltage is what is sought. Most of the checks below depend on this flag, and it has to
    // be worked out after wireDiameter has been copied from the model options.
    const bool solvedOnWire = options_.wireDiameter && options_.mode == Mode::Solve;
    // If both `--operating` and `--wire` stand beside `--levels`, only `--operating` is named; the
    // user meets the other on the next try.
    if (options_.mode == Mode::Levels && (options_.operating || options_.wireDiameter)) {
      return refused(DRAVELIN_TEXT("%1 nie łączy się z --levels"),
                     {options_.operating ? "--operating" : "--wire"});
    }
    // `--solve --operating voltage` is refused, but the same with `--wire 0.2` added passes, since
    // solvedOnWire is then true.
    if (options_.mode == Mode::Solve && options_.operating && !solvedOnWire) {
      return refused(DRAVELIN_TEXT("--operating nie łączy się z --solve, tylko z --wire D --solve"));
    }
    // Points mean nothing until it is known whether they are set by voltage or by current. This is
    // checked after the loop so that `--points` may come before `--operating`. The message names
    // whichever of the two options the user typed.
    if (options_.servicePoints && !options_.operating) {
      return refused(DRAVELIN_TEXT("%1 wymaga --operating voltage albo --operating current"),
                     {rangeGiven_ ? "--range" : "--points"});
    }
    // Batch rows carry three values, Ie, T and U, while solving on a wire takes only two.
    if (solvedOnWire && options_.batchPath) {
      return refused(DRAVELIN_TEXT("--wire D --solve przyjmuje dwa założenia IE T, bez --batch"));
    }
    // A sheet shows a single design, so it goes with a plain calculation or with solving on a
    // given wire. `--sheet k.svg --solve` is refused, while `--sheet k.svg --wire 0.2 --solve` is
    // accepted.
    if (options_.sheetPath &&
        (options_.batchPath || (options_.mode != Mode::Calculate && !solvedOnWire))) {
      return refused(
          DRAVELIN_TEXT("--sheet zapisuje kartę jednego projektu: podaj IE T U, bez --batch, "
                        "--levels i --solve"));
    }
    if (options_.sheetPath && HasExtension(*options_.sheetPath, ".pdf")) {
      // An SVG under a .pdf name would open nowhere; the window's program draws the PDF.
      return refused(DRAVELIN_TEXT(
          "--sheet zapisuje kartę w SVG; kartę w PDF zapisuje dravelin --sheet PLIK.pdf"));
    }
    // The assumptions come from one source only. The count checks below do not apply to a batch:
    // solving on a wire with `--batch` has been refused above, and the last check leaves batches
    // out.
    if (options_.batchPath && !entries_.empty()) {
      return refused(
          DRAVELIN_TEXT("--batch czyta założenia ze swojego pliku; nie podawaj z nim IE T U"));
    }
    // Counted apart from the usual case, whose three entries would include the voltage. `--wire
    // 0.2 --solve 10 1000 5` is refused with the count 3.
    if (solvedOnWire && entries_.size() != 2) {
      return refused(DRAVELIN_TEXT("--wire D --solve oczekuje dwóch założeń IE T, podano %1"),
                     {std::to_string(entries_.size())});
    }
    // The number needed is the size of options_.entries, but the message spells it out as a word,
    // so the two have to be changed together.
    if (!solvedOnWire && !options_.batchPath && entries_.size() != options_.entries.size()) {
      return refused(DRAVELIN_TEXT("oczekiwano trzech założeń IE T U, podano %1"),
                     {std::to_string(entries_.size())});
    }
    // The checks above keep the index in range: there are no entries for a batch, two when solving
    // on a wire, and otherwise exactly as many as the array holds. The entries are still text,
    // copied so that the options do not depend on the argument views; in the two-entry case the
    // last element keeps its initial value.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      options_.entries[i] = std::string(entries_[i]);
    }
    return options_;
  }

 private:
  // Handles one option, along with its value if it takes one. Problems are not returned but left
  // in error_, which stops the loop in read(). Where an option such as `--format` or `--batch` is
  // repeated, the last value replaces the earlier one; `--points` and `--range` are stricter.
  void option(std::string_view arg) {
    // "--name=value" or "--name value" for the options that take a value.
    const std::size_t equals = arg.starts_with("--") ? arg.find('=') : std::string_view::npos;
    // Only the first equals sign splits, so `--batch=a=b.csv` gives the name `--batch` and the
    // value `a=b.csv`. Without one, npos makes substr return the whole argument. An argument with
    // a single dash is not split at all: `-h=1` stays whole and ends as an unknown option.
    const std::string_view name = arg.substr(0, equals);
    // An empty value differs from a missing one. `--batch=` yields an empty string, which
    // valueOf() hands back as it is, whereas `--batch` yields nothing and makes valueOf() take the
    // next argument.
    const std::optional<std::string_view> attached =
        equals == std::string_view::npos ? std::nullopt : std::optional(arg.substr(equals + 1));

    if (name == "--format") {
      if (const auto value = valueOf(name, attached)) {
        if (const auto format = FormatNamed(*value)) {
          options_.format = *format;
        } else {
          fail(DRAVELIN_TEXT("nieznany format '%1' (text, csv lub json)"), {*value});
        }
      }
      return;
    }
    // The model reader itself says which names it handles, so its options are not listed here. Its
    // refusal arrives as finished text and is wrapped directly, without passing through refused().
    if (ModelOptionReader::Reads(name)) {
      if (const auto value = valueOf(name, attached)) {
        if (auto refused = modelOptions_.read(name, *value)) {
          error_ = UsageError{std::move(*refused), language_};
        }
      }
      return;
    }
    if (name == "--operating") {
      if (const auto value = valueOf(name, attached)) {
        if (const auto quantity = HeatingQuantityNamed(*value)) {
          options_.operating = *quantity;
        } else {
          fail(DRAVELIN_TEXT("nieznana wielkość żarzenia '%1' (voltage lub current)"), {*value});
        }
      }
      return;
    }
    if (name == "--points" || name == "--range") {
      if (const auto value = valueOf(name, attached)) {
        // Both options fill the same field, so a second use of either is refused, including the
        // same option twice. Otherwise the later list would silently replace the first, and
        // rangeGiven_ could name the wrong option.
        if (options_.servicePoints) {
          fail(DRAVELIN_TEXT("--points i --range nie łączą się ze sobą i każdą podaje się raz"));
          return;
        }
        // Both readers return either the points or a finished message in the language of the usage
        // errors, so one branch below serves them both.
        auto points = name == "--points" ? ReadPointList(*value, symbols_, language_)
                                         : ReadPercentRange(*value, symbols_, language_);
        if (auto* error = std::get_if<std::string>(&points)) {
          error_ = UsageError{std::move(*error), language_};
        } else {
          options_.servicePoints = std::get<ServicePoints>(std::move(points));
          rangeGiven_ = name == "--range";
        }
      }
      return;
    }
    if (name == "--language") {
      if (const auto value = valueOf(name, attached)) {
        // This sets the language of the results, which is kept apart from language_, the one for
        // usage errors. An unknown code is reported in language_, that is, in the last known
        // language asked for, or in Polish.
        if (const auto language = LanguageFromCode(*value)) {
          options_.language = *language;
        } else {
          error_ = UsageError{UnknownLanguage(*value, language_), language_};
        }
      }
      return;
    }
    if (name == "--batch") {
      if (const auto value = valueOf(name, attached)) {
        // Only the name is kept; nothing is opened while options are read. In `--batch -` the dash
        // arrives here as the value, though on its own it would count as an entry.
        options_.batchPath = std::string(*value);
      }
      return;
    }
    if (name == "--sheet") {
      if (const auto value = valueOf(name, attached)) {
        options_.sheetPath = std::string(*value);
      }
      return;
    }
    // Every option that takes a value has returned by now, so an attached value is out of place:
    // `--levels=1` is refused, and the message shows the name without the `=1`.
    if (attached) {
      fail(DRAVELIN_TEXT("opcja %1 nie przyjmuje wartości"), {name});
    } else if (name == "--help" || name == "-h") {
      options_.showHelp = true;
    } else if (name == "--version") {
      options_.showVersion = true;
    } else if (name == "--levels") {
      chooseMode(Mode::Levels, name);
    } else if (name == "--solve") {
      chooseMode(Mode::Solve, name);
    } else {
      fail(DRAVELIN_TEXT("nieznana opcja %1"), {name});
    }
  }

  // An attached value wins; otherwise the next argument is consumed whatever it looks like, so
  // `--batch --levels` reads a file named `--levels` and sets no mode. With neither, the error is
  // already recorded when nothing is returned, so callers just skip their work.
  std::optional<std::string_view> valueOf(std::string_view name,
                                          std::optional<std::string_view> attached) {
    if (attached) {
      return attached;
    }
    if (next_ < args_.size()) {
      return args_[next_++];
    }
    fail(DRAVELIN_TEXT("opcja %1 wymaga wartości"), {name});
    return std::nullopt;
  }

  // Repeating the same mode is harmless; only two different ones clash. For `--levels --solve` the
  // message names `--solve`, the one that came second. The mode is still assigned after a failure,
  // but it goes unused because read() then returns the error.
  void chooseMode(Mode mode, std::string_view name) {
    if (options_.mode != Mode::Calculate && options_.mode != mode) {
      fail(DRAVELIN_TEXT("--levels i --solve nie łączą się ze sobą, podano %1"), {name});
    }
    options_.mode = mode;
  }

  // `pattern` in the language asked for, its "%1" … filled with `args`.
  UsageError refused(std::string_view pattern,
                     std::initializer_list<std::string_view> args = {}) const {
    // The language travels with the message so that UsageErrorText() can word its closing hint in
    // the same one.
    return UsageError{TranslateWith(language_, pattern, args), language_};
  }

  // Recording the error is enough to stop: read() tests error_ before taking another argument, so
  // a later problem cannot overwrite the first.
  void fail(std::string_view pattern, std::initializer_list<std::string_view> args = {}) {
    error_ = refused(pattern, args);
  }

  std::span<const std::string_view> args_;
  const NumberSymbols& symbols_;
  // Must stay declared before modelOptions_. Members are initialised in the order of declaration,
  // and the model reader is constructed with this value.
  Language language_;  // of the usage errors
  // Index of the first argument not yet consumed, advanced by both read() and valueOf().
  std::size_t next_ = 0;
  bool optionsEnded_ = false;
  // Views of the caller's arguments in the order given; read() copies them into options_ only
  // after their number has been checked.
  std::vector<std::string_view> entries_;
  Options options_;
  std::optional<UsageError> error_;
  // --temperature, the balance's settings and --wire, read as dravelin --sheet reads them.
  ModelOptionReader modelOptions_;
  bool rangeGiven_ = false;  // the points came from --range rather than --points
};

// The help in five parts, each a text of the catalogue: how to call the program and what it
// reads; its options; the heat balance's; the columns of the machine forms; the exit statuses.
constexpr std::string_view kHelpUsage = DRAVELIN_TEXT(
    "Użycie: dravelin-calc [OPCJA]... IE T U\n"
    "        dravelin-calc [OPCJA]... --batch PLIK\n"
    "        dravelin-calc [OPCJA]... --wire D --solve IE T\n"
    "\n"
    "Oblicza katodę wolframową żarzoną bezpośrednio, tak jak okno programu Dravelin,\n"
    "z wymaganego prądu emisji IE [mA], wymaganej trwałości T [h] i napięcia\n"
    "żarzenia U [V]. IE, T i U są czytane jak pola okna, w ustawieniach regionalnych\n"
    "użytkownika (LC_ALL, LC_NUMERIC, LANG): z ich separatorem dziesiętnym, a gdzie\n"
    "nie jest nim kropka, także z kropką, jeśli liczba nie zawiera separatora\n"
    "regionalnego. Separatory grup są niedozwolone: gdzie separatorem dziesiętnym\n"
    "jest przecinek, kropka przed trzema cyframi (\"1.000\", \"20.000\") jest odrzucana\n"
    "jako separator tysięcy, jak w pliku wsadowym, zamiast czytać ją jako przecinek\n"
    "dziesiętny; gdzie indziej \"1.000\" to jeden.\n");
// The limits quoted in this text, such as 201 points or 65536 bytes for a row, are plain words
// with no link to the code that enforces them, so a change on one side has to be carried to the
// other by hand.
constexpr std::string_view kHelpOptions = DRAVELIN_TEXT(
    "Opcje:\n"
    "  --levels         pokaż każdy sprawdzony poziom temperatury, aż do przyjętego:\n"
    "                   temperaturę, moc żarzenia, prąd, średnicę, trwałość\n"
    "  --solve          znajdź zakładany prąd emisji, przy którym prąd emisji\n"
    "                   obliczony równa się IE przy trwałości T i napięciu U; jeden\n"
    "                   projekt na rozwiązanie, od najgorętszego poziomu, każdy z\n"
    "                   odchyłką względną (Ier - IE) / IE; brak rozwiązania w\n"
    "                   granicach 1% jest odrzucany, a najbliższy projekt podany\n"
    "                   jako informacja. Z --wire D: dwa założenia IE T; napięcie\n"
    "                   żarzenia, przy którym drut daje rzeczywisty prąd emisji IE\n"
    "                   przy trwałości T, w najgorętszej dozwolonej temperaturze,\n"
    "                   która ją osiąga, i długość; drut, który nie osiąga jej w\n"
    "                   żadnej, jest odrzucany z trwałością, jaką osiąga. Nie z\n"
    "                   --batch\n"
    "  --batch PLIK     czytaj wiersze \"Ie,T,U\" z PLIKU (\"-\": wejście standardowe),\n"
    "                   po jednym w linii, z kropką dziesiętną; albo \"Ie;T;U\" z\n"
    "                   przecinkiem dziesiętnym (lub kropką); albo rozdzielone\n"
    "                   tabulatorami, z liczbami czytanymi jak IE T U. Decyduje\n"
    "                   pierwszy wiersz albo pierwsza linia \"sep=;\" (\",\", tabulator).\n"
    "                   Pola mogą być w cudzysłowie, a wiersz biegnie dalej przez\n"
    "                   podziały linii w polu w cudzysłowie, najwyżej 16: cudzysłów\n"
    "                   otwarty dłużej albo do końca pliku odrzuca swój wiersz, który\n"
    "                   kończy się na linii cudzysłowu. UTF-8 albo UTF-16 ze\n"
    "                   znacznikiem kolejności bajtów (nie UTF-32); linie kończą się\n"
    "                   LF, CRLF lub CR. Puste linie, wiersze z samych separatorów,\n"
    "                   linie zaczynające się od # i pierwszy wiersz \"Ie,T,U\" są\n"
    "                   pomijane. Wiersz może mieć do 65536 bajtów. Gdzie\n"
    "                   separatorem dziesiętnym jest przecinek, kropka przed trzema\n"
    "                   cyframi (\"1.000\") jest odrzucana jako separator tysięcy.\n"
    "                   Odrzucony wiersz jest zgłaszany z numerem linii, a praca\n"
    "                   trwa dalej; bajt NUL kończy plik jako nie-tekst\n"
    "  --sheet PLIK     zapisz też kartę katody do PLIKU: dwie strony A4, jedna pod\n"
    "                   drugą, w jednym SVG, w języku z --language: wyniki,\n"
    "                   sprawdzone poziomy, trwałość w funkcji temperatury i włókno;\n"
    "                   potem włókno przy 85 do 115 % napięcia żarzenia. Wyniki są\n"
    "                   wypisywane jak bez niej. Zwykły PLIK jest zastępowany\n"
    "                   dopiero po zapisaniu całej karty, dowiązanie symboliczne\n"
    "                   nadal do niej prowadzi, potok lub urządzenie są zapisywane\n"
    "                   na miejscu. \"-\": karta na wyjściu standardowym, wyniki na\n"
    "                   standardowym wyjściu błędów. Nazwa zakończona na .pdf jest\n"
    "                   odrzucana: PDF zapisuje dravelin --sheet PLIK.pdf\n"
    "  --operating WIELKOŚĆ\n"
    "                   voltage lub current: po każdym projekcie jego włókno przy\n"
    "                   85, 90, 95, 100, 105, 110 i 115 % napięcia żarzenia U albo\n"
    "                   prądu żarzenia projektu I: U, I, P, temperatura, trwałość,\n"
    "                   Ier i Ier/P, temperatura ciągła; punkt poza tabelą z\n"
    "                   książki (2400-2700 K) jest oznaczony *, z jej stałymi\n"
    "                   przedłużonymi; punkt poza 2250-2900 K jest odrzucany z\n"
    "                   komunikatem w swoim wierszu, co niczego innego nie odrzuca.\n"
    "                   Potem opór włókna na zimno R20, jego opór na gorąco, prąd\n"
    "                   włączenia U/R20 (samo włókno, zimne), jego masa i masa\n"
    "                   drutu na 200 mm. Punkt, którego końce chłodzone są dłuższe\n"
    "                   niż włókno, jest oznaczony !\n"
    "  --points LISTA   z --operating: zamiast tego przy tych napięciach [V] albo\n"
    "                   prądach [A], czytanych jak IE T U, rozdzielonych ',' (';'\n"
    "                   gdzie separatorem dziesiętnym jest przecinek), najwyżej 201\n"
    "  --range OD:DO:KROK\n"
    "                   z --operating: od OD do DO procent co KROK, najwyżej 201\n"
    "                   punktów (domyślnie 85:115:5)\n"
    "  --wire D         projektuj na drucie handlowym o średnicy D mm (czytanej jak\n"
    "                   IE T U) zamiast dobierać drut: najgorętsza dozwolona\n"
    "                   temperatura, której trwałość osiąga T, albo najchłodniejsza\n"
    "                   z ostrzeżeniem o niedoborze, i długość, która przyjmuje U;\n"
    "                   IE jest tylko porównywany z Ier. Wyniki, poprzedzone\n"
    "                   drutem, zawierają też moc żarzenia P; karta sprawdza wtedy\n"
    "                   poziomy na tym drucie. Nie z --levels. Średnica albo wynik\n"
    "                   jej projektu, którego nie da się przechować jako liczby\n"
    "                   pojedynczej precyzji (około 1e39 mm, 1e-27 mm), jest\n"
    "                   odrzucany jako wyniki poza zakresem\n"
    "  --temperature MODEL\n"
    "                   levels (domyślnie): najgorętsza z 2700, 2600, 2500 i 2400 K,\n"
    "                   która osiąga trwałość, jak w oknie\n"
    "                   any: najgorętszy pełny kelwin od 2400 do 2700 K, który ją\n"
    "                   osiąga, ze stałymi interpolowanymi między poziomami; wyniki\n"
    "                   zawierają też moc żarzenia P\n"
    "  --format FORMAT  text (domyślnie): opisy w języku z --language, liczby w\n"
    "                   ustawieniach regionalnych użytkownika\n"
    "                   csv: wiersz nagłówka, potem wiersz na wynik (RFC 4180)\n"
    "                   json: JSON Lines, obiekt na wynik, klucze jak w csv\n"
    "  --language KOD   pl (domyślnie, niezależnie od ustawień regionalnych) lub en:\n"
    "                   język tekstu, jego ostrzeżeń, karty, tej pomocy oraz błędów\n"
    "                   wywołania i plików; liczby nadal idą za ustawieniami\n"
    "                   regionalnymi, csv i json są takie same w obu\n"
    "  -h, --help       pokaż tę pomoc i zakończ\n"
    "      --version    pokaż wersję i zakończ\n"
    "  --               koniec opcji; założenie takie jak -5, które czyta się jako\n"
    "                   liczbę, jest założeniem nawet przed nim\n");
// The settings described here reach the program through modelOptions_, not through names compared
// in option(). A new one needs both the model reader and this text.
constexpr std::string_view kHelpBalance = DRAVELIN_TEXT(
    "Bilans cieplny:\n"
    "  --temperature balance\n"
    "                   najgorętszy pełny kelwin od 1800 do 3200 K, który osiąga\n"
    "                   trwałość, z ustalonego bilansu cieplnego wzdłuż drutu\n"
    "                   (rezystywność i moc promieniowana Jonesa, przewodność\n"
    "                   cieplna wolframu), przy którym emisja rzeczywista Ier\n"
    "                   równa się IE. Temp to najgorętszy punkt, w połowie\n"
    "                   przęsła. Po siedmiu wynikach: moc żarzenia P, temperatura\n"
    "                   podpór Ts, przęsła N, żyły M, materiał, spadek napięcia\n"
    "                   na jednym końcu dVend i długość chłodzona jednego końca\n"
    "                   Lcend\n"
    "  --supports-at TS temperatura podpór w K, czytana jak IE T U: co najmniej\n"
    "                   300 i niższa od najgorętszego punktu, a bez --at od 1800\n"
    "                   (domyślnie 750)\n"
    "  --spans N        przęsła szeregowo, każde między dwiema podporami (N - 1\n"
    "                   podpór pośrednich), liczba całkowita od 1 do 1000\n"
    "                   (domyślnie 1): Lk = N razy przęsło, U = N razy jego\n"
    "                   napięcie\n"
    "  --strands M      żyły równolegle, liczba całkowita od 1 do 1000\n"
    "                   (domyślnie 1): I to prąd wszystkich żył, Lk długość jednej\n"
    "  --material MATERIAŁ\n"
    "                   tungsten (domyślnie) albo thoriated: wolfram torowany,\n"
    "                   projektowany w 2000 K albo w temperaturze z --at od 1800\n"
    "                   do 2000 K; jego trwałości się nie oblicza, bo wyznacza ją\n"
    "                   zapas toru: \"–\" w tekście, puste w csv, null w json\n"
    "  --at TM          projektuj przy tej temperaturze najgorętszego punktu,\n"
    "                   pełnym kelwinie od 1800 do 3200 K (thoriated od 1800 do\n"
    "                   2000 K), zamiast najgorętszej, która osiąga trwałość; ta\n"
    "                   jest podana\n"
    "Te pięć opcji wymaga --temperature balance; wartość spoza zakresu jest błędem\n"
    "wywołania. Łączą się z --levels (sprawdzone temperatury od zgrubnych do\n"
    "dokładnych, z trwałością i tym, czy wystarcza, przyjęta ostatnia), --solve\n"
    "(bez --wire zakładany prąd emisji to IE), --wire D (średnica dana: temperatura\n"
    "z trwałości, długość z U; z --solve napięcie, przy którym Ier równa się IE),\n"
    "--batch, --operating (najgorętszy punkt z bilansu; punkt poza 1800-3200 K,\n"
    "dla thoriated 1800-2000 K, jest odrzucany, nigdy ekstrapolowany), --sheet i\n"
    "--language. Projekt, którego bilans nie daje (żadne d i L nie dają U i IE,\n"
    "gdy końce chłodzone zajmują całe przęsło), jest odrzucany z przyczyną.\n"
    "Kolumny csv i json:\n"
    "  line,Ie,T,U,Tteor,Temp,I,d,Lk,Ls,Ier,P,Tsupport,spans,strands,material,\n"
    "  dVend,Lcend,levelExhausted,error\n"
    "    d w mm, Lk w cm na żyłę, I prąd wszystkich żył w A, dVend w V, Lcend w\n"
    "    cm; --solve: potem deviation; --levels: line,Ie,T,U,Temp,Tteor,lasts,\n"
    "    kept,error; --operating: kolumny punktu, potem te, z designU, designTteor,\n"
    "    designTemp, designI, designLs, designIer i designP\n");
// The column names are typed out here separately from the code that writes csv and json. Scripts
// depend on them, so a renamed or moved column has to be changed here as well.
constexpr std::string_view kHelpColumns = DRAVELIN_TEXT(
    "Kolumny csv i json, liczby z najkrótszymi cyframi, które czytają się dokładnie:\n"
    "  line,Ie,T,U,Tteor,Temp,I,d,Lk,Ls,Ier,level,levelExhausted,error\n"
    "  --solve: to samo, Ie to zakładany prąd emisji, potem deviation\n"
    "  --levels: line,Ie,T,U,level,Temp,P,I,d,Tteor,kept,error  (d w mm)\n"
    "  --temperature any, --wire: P [W] po I; z --levels przyjęty projekt jest\n"
    "  ostatni\n"
    "  --wire D --solve: jak --solve, U to znalezione napięcie, Ie emisja\n"
    "  --operating, wiersz na punkt (domyślnie siedem) zamiast wiersza projektu,\n"
    "  projekt w każdym:\n"
    "  line,ratio,U,I,P,Temp,Tteor,Ls,Ier,outside,R20,Iinrush,mass,mg200,\n"
    "  Ie,T,designU,designTteor,designTemp,designI,d,Lk,designLs,designIer,\n"
    "  level,levelExhausted,error\n"
    "    liczby podwójnej precyzji punktu: ratio jako ułamek (domyślnie 0.85 do 1.15), Temp\n"
    "    w K z częścią ułamkową, Tteor w h, Ls w cm, Ier w mA, outside 1 poza\n"
    "    2400-2700 K, R20 w omach, Iinrush w A, mass w g, mg200 w mg; potem\n"
    "    wiersz projektu, z jego U, Tteor, Temp, I (i P), Ls i Ier nazwanymi\n"
    "    design...; odrzucony punkt ma tylko line, ratio, R20, mass, mg200,\n"
    "    kolumny projektu i error\n"
    "line to linia wejścia (1 dla IE T U); odrzucony wiersz ma tylko line i error.\n");
// A usage error found by ParseOptions() ends with status 2, which main shares with failures of
// input and output; status 1 is kept for assumptions or rows that were refused.
constexpr std::string_view kHelpExitStatus = DRAVELIN_TEXT(
    "Kod wyjścia: 0 wyniki zapisane (niedobór trwałości jest tylko ostrzeżeniem),\n"
    "1 odrzucone założenia lub wiersz, wyniki poza zakresem albo brak rozwiązania\n"
    "(punkt odrzucony w pracy przez --operating niczego nie odrzuca),\n"
    "2 błąd wywołania albo niepowodzenie wejścia, wyjścia lub karty.\n");

}  // namespace

// The reader keeps its position and findings as it goes, so a fresh one is made for each call. No
// file is touched here: the result is either options that passed the checks on combinations, a
// request for help or version, or one usage error.
std::variant<Options, UsageError> ParseOptions(std::span<const std::string_view> args,
                                               const NumberSymbols& symbols) {
  return ArgumentReader(args, symbols).read();
}

std::string HelpText(Language language) {
  std::string text;
  for (const std::string_view part :
       {kHelpUsage, kHelpOptions, kHelpBalance, kHelpColumns, kHelpExitStatus}) {
    // Each part already ends with a newline, so the extra one leaves a blank line between parts.
    // The test keeps the help from opening with a blank line.
    if (!text.empty()) {
      text += '\n';
    }
    text += Translate(language, part);
  }
  return text;
}

// Builds two complete lines, the message after the program's name and a hint to `--help`, both in
// the language stored with the error. Each ends with its own newline, because main prints the text
// with fputs, which adds none.
std::string UsageErrorText(const UsageError& error) {
  std::string text = "dravelin-calc: ";
  text.append(error.message).append(1, '\n');
  text.append(
      Translate(error.language, DRAVELIN_TEXT("Więcej informacji: 'dravelin-calc --help'.")));
  return text.append(1, '\n');
}

// Takes no language: the program's name and version number read the same in either.
std::string VersionText() {
  return "dravelin-calc " + std::string(kVersion) + "\n";
}

}  // namespace dravelin::cli
