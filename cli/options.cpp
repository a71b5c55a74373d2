// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/options.h"

#include "cli/service_points.h"
#include "core/file_output.h"
#include "core/service.h"
#include "dravelin/version.h"

#include <vector>

namespace dravelin::cli {

namespace {

// "-" alone is an entry too: refused as no number rather than taken for an option.
bool IsEntry(std::string_view arg, const NumberSymbols& symbols) {
  return arg == "-" || IsEntryArgument(arg, symbols);
}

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

std::optional<HeatingQuantity> HeatingQuantityNamed(std::string_view name) {
  if (name == "voltage") {
    return HeatingQuantity::Voltage;
  }
  if (name == "current") {
    return HeatingQuantity::Current;
  }
  return std::nullopt;
}

// The wire's diameter as the entries are read, or why it is no usable diameter.
std::variant<double, UsageError> WireDiameterOf(std::string_view text,
                                                const NumberSymbols& symbols) {
  std::string quoted(1, '\'');
  quoted.append(text).append(1, '\'');
  if (HoldsThousandsDot(text, symbols)) {
    return UsageError{"--wire takes no thousands separator, got " + quoted};
  }
  const auto diameter = ReadWireDiameter(text, symbols);
  if (const auto* refusal = std::get_if<MessageId>(&diameter)) {
    return UsageError{*refusal == MessageId::NotANumber
                          ? "--wire needs the wire's diameter in mm as a number, got " + quoted
                          : "--wire needs a positive diameter in mm, got " + quoted};
  }
  return std::get<double>(diameter);
}

// Reads the arguments one by one; the first problem ends the reading.
class ArgumentReader {
 public:
  ArgumentReader(std::span<const std::string_view> args, const NumberSymbols& symbols)
      : args_(args), symbols_(symbols) {}

  std::variant<Options, UsageError> read() {
    for (next_ = 0; next_ < args_.size() && !error_;) {
      const std::string_view arg = args_[next_++];
      if (optionsEnded_ || IsEntry(arg, symbols_)) {
        entries_.push_back(arg);
      } else if (arg == "--") {
        optionsEnded_ = true;
      } else {
        option(arg);
      }
    }
    if (error_) {
      return *error_;
    }
    if (options_.showHelp || options_.showVersion) {
      return options_;
    }
    const bool solvedOnWire = options_.wireDiameter && options_.mode == Mode::Solve;
    if (options_.mode == Mode::Levels && (options_.operating || options_.wireDiameter)) {
      return UsageError{std::string(options_.operating ? "--operating" : "--wire") +
                        " does not combine with --levels"};
    }
    if (options_.mode == Mode::Solve && options_.operating && !solvedOnWire) {
      return UsageError{"--operating does not combine with --solve, but with --wire D --solve"};
    }
    if (options_.servicePoints && !options_.operating) {
      return UsageError{std::string(rangeGiven_ ? "--range" : "--points") +
                        " needs --operating voltage or --operating current"};
    }
    if (solvedOnWire && options_.batchPath) {
      return UsageError{"--wire D --solve takes the two entries IE T, not --batch"};
    }
    if (options_.sheetPath &&
        (options_.batchPath || (options_.mode != Mode::Calculate && !solvedOnWire))) {
      return UsageError{
          "--sheet writes the sheet of one design: give IE T U, without --batch, "
          "--levels or --solve"};
    }
    if (options_.sheetPath && HasExtension(*options_.sheetPath, ".pdf")) {
      // An SVG under a .pdf name would open nowhere; the window's program draws the PDF.
      return UsageError{
          "--sheet writes the sheet in SVG; a PDF sheet comes from dravelin --sheet FILE.pdf"};
    }
    if (options_.batchPath && !entries_.empty()) {
      return UsageError{"--batch reads the entries from its file; give no IE T U with it"};
    }
    if (solvedOnWire && entries_.size() != 2) {
      return UsageError{"--wire D --solve expects two entries IE T, got " +
                        std::to_string(entries_.size())};
    }
    if (!solvedOnWire && !options_.batchPath && entries_.size() != options_.entries.size()) {
      return UsageError{"expected three entries IE T U, got " + std::to_string(entries_.size())};
    }
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      options_.entries[i] = std::string(entries_[i]);
    }
    return options_;
  }

 private:
  void option(std::string_view arg) {
    // "--name=value" or "--name value" for the options that take a value.
    const std::size_t equals = arg.starts_with("--") ? arg.find('=') : std::string_view::npos;
    const std::string_view name = arg.substr(0, equals);
    const std::optional<std::string_view> attached =
        equals == std::string_view::npos ? std::nullopt : std::optional(arg.substr(equals + 1));

    if (name == "--format") {
      if (const auto value = valueOf(name, attached)) {
        if (const auto format = FormatNamed(*value)) {
          options_.format = *format;
        } else {
          fail("unknown format '" + std::string(*value) + "' (text, csv or json)");
        }
      }
      return;
    }
    if (name == "--temperature") {
      if (const auto value = valueOf(name, attached)) {
        if (const auto model = TemperatureModelNamed(*value)) {
          options_.temperature = *model;
        } else {
          fail("unknown temperature model '" + std::string(*value) + "' (levels or any)");
        }
      }
      return;
    }
    if (name == "--operating") {
      if (const auto value = valueOf(name, attached)) {
        if (const auto quantity = HeatingQuantityNamed(*value)) {
          options_.operating = *quantity;
        } else {
          fail("unknown heating quantity '" + std::string(*value) + "' (voltage or current)");
        }
      }
      return;
    }
    if (name == "--points" || name == "--range") {
      if (const auto value = valueOf(name, attached)) {
        if (options_.servicePoints) {
          fail("--points and --range cannot be combined, nor either given twice");
          return;
        }
        auto points = name == "--points" ? ReadPointList(*value, symbols_)
                                         : ReadPercentRange(*value, symbols_);
        if (auto* error = std::get_if<std::string>(&points)) {
          fail(std::move(*error));
        } else {
          options_.servicePoints = std::get<ServicePoints>(std::move(points));
          rangeGiven_ = name == "--range";
        }
      }
      return;
    }
    if (name == "--language") {
      if (const auto value = valueOf(name, attached)) {
        if (const auto language = LanguageFromCode(*value)) {
          options_.language = *language;
        } else {
          fail(UnknownLanguage(*value));
        }
      }
      return;
    }
    if (name == "--wire") {
      if (const auto value = valueOf(name, attached)) {
        auto diameter = WireDiameterOf(*value, symbols_);
        if (auto* error = std::get_if<UsageError>(&diameter)) {
          error_ = std::move(*error);
        } else {
          options_.wireDiameter = std::get<double>(diameter);
        }
      }
      return;
    }
    if (name == "--batch") {
      if (const auto value = valueOf(name, attached)) {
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
    if (attached) {
      fail("option " + std::string(name) + " takes no value");
    } else if (name == "--help" || name == "-h") {
      options_.showHelp = true;
    } else if (name == "--version") {
      options_.showVersion = true;
    } else if (name == "--levels") {
      chooseMode(Mode::Levels, name);
    } else if (name == "--solve") {
      chooseMode(Mode::Solve, name);
    } else {
      fail("unknown option " + std::string(name));
    }
  }

  std::optional<std::string_view> valueOf(std::string_view name,
                                          std::optional<std::string_view> attached) {
    if (attached) {
      return attached;
    }
    if (next_ < args_.size()) {
      return args_[next_++];
    }
    fail("option " + std::string(name) + " needs a value");
    return std::nullopt;
  }

  void chooseMode(Mode mode, std::string_view name) {
    if (options_.mode != Mode::Calculate && options_.mode != mode) {
      fail("--levels and --solve cannot be combined, got " + std::string(name));
    }
    options_.mode = mode;
  }

  void fail(std::string message) { error_ = UsageError{std::move(message)}; }

  std::span<const std::string_view> args_;
  const NumberSymbols& symbols_;
  std::size_t next_ = 0;
  bool optionsEnded_ = false;
  std::vector<std::string_view> entries_;
  Options options_;
  std::optional<UsageError> error_;
  bool rangeGiven_ = false;  // the points came from --range rather than --points
};

}  // namespace

std::variant<Options, UsageError> ParseOptions(std::span<const std::string_view> args,
                                               const NumberSymbols& symbols) {
  return ArgumentReader(args, symbols).read();
}

std::string_view HelpText() {
  return R"(Usage: dravelin-calc [OPTION]... IE T U
       dravelin-calc [OPTION]... --batch FILE
       dravelin-calc [OPTION]... --wire D --solve IE T

Designs a directly heated tungsten filament cathode as the Dravelin window does,
from the required emission current IE [mA], the required lifetime T [h] and the
heating voltage U [V]. IE, T and U are read like the window's entry fields, in
the user's locale (LC_ALL, LC_NUMERIC, LANG): its decimal separator, and where
that is not a dot, a dot too when the number holds no locale separator. Group
separators are not allowed: where the decimal separator is the comma, a dot
before three digits ("1.000", "20.000") is refused as a thousands separator, as
in a batch file, rather than read as a decimal point; elsewhere "1.000" is one.

Options:
  --levels         show each temperature level tried, up to the one kept:
                   temperature, heating power, current, diameter, lifetime
  --solve          find the assumed emission current that makes the calculated
                   emission current equal IE at lifetime T and voltage U; one
                   design per solution, the hottest level first, each with its
                   relative deviation (Ier - IE) / IE; none within 1% is no
                   solution: refused, with the nearest design as information.
                   With --wire D: two entries IE T; the heating voltage at
                   which the wire gives the real emission IE for the lifetime
                   T, at the hottest temperature allowed that lasts, and the
                   length; a wire that lasts at none is refused with the
                   lifetime it reaches. Not with --batch
  --batch FILE     read rows "Ie,T,U" from FILE ("-": standard input), one per
                   line, dot decimal; or "Ie;T;U" with a decimal comma (or a
                   dot); or tab-separated, with numbers read as IE T U are. The
                   first row decides, or a first line "sep=;" (",", a tab).
                   Fields may be quoted, and a row runs on over the line
                   breaks a quoted field holds; UTF-8, or UTF-16 with a byte
                   order mark (not UTF-32); lines end in LF, CRLF or CR.
                   Blank lines, rows of
                   separators only, lines starting with # and a first row
                   "Ie,T,U" are skipped. A row may hold up to 65536 bytes.
                   Where the comma is the decimal separator, a dot before three
                   digits ("1.000") is refused as a thousands separator. A
                   refused row is reported with its line number and the run
                   goes on; a NUL byte ends the file as no text
  --sheet FILE     also write the design sheet to FILE: two A4 pages, one under
                   the other, in one SVG, in the language of --language: the
                   results, the levels tried, the lifetime against the
                   temperature and the filament; then the filament at 85 to
                   115 % of its heating voltage. The results are printed as
                   without it. A regular FILE is
                   replaced only once the sheet is complete, a symbolic link
                   keeps leading to it, a pipe or a device is written in place.
                   "-": the sheet on standard output, the results on standard
                   error. A name ending in .pdf is refused: the PDF comes from
                   dravelin --sheet FILE.pdf
  --operating QUANTITY
                   voltage or current: after each design, its filament at 85,
                   90, 95, 100, 105, 110 and 115 % of the heating voltage U, or
                   of the design's heating current I: U, I, P, the temperature,
                   the lifetime, Ier and Ier/P, the temperature continuous;
                   a point beyond the book's table (2400-2700 K) is marked *,
                   its constants continued; one outside 2250-2900 K is refused
                   with its message in its row, which refuses nothing else.
                   Then the filament's cold resistance R20, its hot resistance,
                   its switch-on current U/R20 (the filament alone, cold), its
                   mass and its wire's weight per 200 mm. A point whose cooled
                   ends are longer than the filament is marked !
  --points LIST    with --operating: at these voltages [V] or currents [A]
                   instead, read as IE T U are, separated by ',' (by ';' where
                   the decimal separator is the comma), at most 201
  --range FROM:TO:STEP
                   with --operating: from FROM to TO percent in steps of STEP,
                   at most 201 points (default 85:115:5)
  --wire D         design on a stock wire of D mm (read as IE T U are) instead
                   of sizing the wire: the hottest temperature allowed whose
                   lifetime reaches T, or the coolest with the shortfall
                   warning, and the length that takes U; IE is only compared
                   with Ier. The results, headed by the wire, add the heating
                   power P; the sheet then tries the levels on the wire. Not
                   with --levels. A diameter, or a figure of its design, that a
                   single cannot hold (about 1e39 mm, 1e-27 mm) is refused as
                   results out of range
  --temperature MODEL
                   levels (default): the hottest of 2700, 2600, 2500 and 2400 K
                   that reaches the lifetime, as the window does
                   any: the hottest whole kelvin from 2400 to 2700 K that
                   reaches it, the constants interpolated between the levels;
                   the results add the heating power P
  --format FORMAT  text (default): captions in the language of --language,
                   numbers in the user's locale
                   csv: a header row, then one row per result (RFC 4180)
                   json: JSON Lines, one object per result, keys as in csv
  --language CODE  pl (default, whatever the locale) or en: the language of the
                   text, its warnings and the sheet; numbers keep following
                   the locale, csv and json stay the same in either
  -h, --help       show this help and exit
      --version    show the version and exit
  --               end of the options; an entry such as -5 that reads as a
                   number is taken as an entry even before it

csv and json columns, numbers with the shortest digits that read back exactly:
  line,Ie,T,U,Tteor,Temp,I,d,Lk,Ls,Ier,level,levelExhausted,error
  --solve: the same with Ie holding the assumed emission, then deviation
  --levels: line,Ie,T,U,level,Temp,P,I,d,Tteor,kept,error  (d in mm)
  --temperature any, --wire: P [W] after I; with --levels the design kept
  comes last
  --wire D --solve: as --solve, U the voltage found, Ie the emission
  --operating, a row per point (seven by default) instead of the design's:
  line,ratio,U,I,P,Temp,Tteor,Ls,Ier,outside,R20,Iinrush,mass,mg200,error
    doubles: ratio a fraction (0.85 to 1.15 by default), Temp in K with its
    fraction, Tteor in h, Ls in cm, Ier in mA, outside 1 beyond 2400-2700 K,
    R20 in ohms, Iinrush in A, mass in g, mg200 in mg; a point refused has
    only line, ratio, R20, mass, mg200 and error
line is the input line (1 for IE T U); a refused row has only line and error.

Exit status: 0 results written (a lifetime shortfall is a warning only),
1 entries or a row refused, results out of range or no solution (a point
refused in service by --operating refuses nothing),
2 usage error, or the input, the output or the sheet failed.
)";
}

std::string VersionText() {
  return "dravelin-calc " + std::string(kVersion) + "\n";
}

}  // namespace dravelin::cli
