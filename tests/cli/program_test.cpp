// SPDX-License-Identifier: GPL-3.0-or-later
// dravelin-calc as a user runs it: arguments, locale, standard streams and exit status.

#include "calculation/cathode.h"
#include "calculation/solver.h"
#include "core/captions.h"
#include "core/catalogue.h"
#include "core/design_sheet.h"
#include "core/evaluation.h"
#include "core/file_output.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/qt_locale.h"
#include "core/service.h"
#include "dravelin/version.h"
#include "tests/support/program_run.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <cerrno>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dravelin {
namespace {

using Outcome = ProgramOutcome;

// LC_ALL decides the user's locale, as it does for the window: Qt reads it even where the C
// library has no such locale installed.
Outcome RunCalc(const QStringList& args, const char* locale = "C", const QByteArray& input = {},
                const QString& program = QStringLiteral(DRAVELIN_CALC_PATH)) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(locale));
  return RunProgram(program, args, environment, input);
}

QStringList Args(std::initializer_list<const char*> args) {
  QStringList list;
  for (const char* arg : args) {
    list << QString::fromUtf8(arg);
  }
  return list;
}

// The arguments of dravelin-calc byte for byte, also where they are not UTF-8, which QProcess's
// QString arguments cannot carry: the shell's printf writes each from octal escapes. (Arguments
// ending in a newline would lose it.)
QStringList ShellRunningCalcWith(const std::vector<const char*>& args) {
  QString script = QStringLiteral("set --");
  for (const char* arg : args) {
    script += QStringLiteral(" \"$(printf '");
    for (const char c : std::string_view(arg)) {
      script += QStringLiteral("\\%1").arg(static_cast<unsigned char>(c), 3, 8, QLatin1Char('0'));
    }
    script += QStringLiteral("')\"");
  }
  script += QStringLiteral("; exec \"$0\" \"$@\"");
  return {QStringLiteral("-c"), script, QStringLiteral(DRAVELIN_CALC_PATH)};
}

QStringList Lines(const QString& text) {
  return text.split(u'\n', Qt::SkipEmptyParts);
}

QString Line(MessageId id) {
  return MessageText(id) + u'\n';
}

// The shortfall's box text and under it, headed alike, by how much the lifetime falls short.
QString ShortfallLines(int lifetime, int required, const QString& heading = {}) {
  return heading + Line(MessageId::Shortfall) + heading +
         QStringLiteral(
             "Nawet w 2400 K trwałość obliczona (%1 h) jest krótsza od zakładanej "
             "(%2 h).\n")
             .arg(lifetime)
             .arg(required);
}

// The first Polish letter in `text` with what stands around it, or nothing.
std::optional<std::string> PolishLetterIn(const QString& text) {
  static const QRegularExpression polish(QStringLiteral(".{0,30}[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ].{0,30}"));
  const auto match = polish.match(text);
  return match.hasMatch() ? std::optional(match.captured().toStdString()) : std::nullopt;
}

// The seven rows in the window's order: caption, value, unit, with blanks between.
void ExpectDesignText(const QString& out, const std::array<const char*, kResultCount>& values,
                      Language language = Language::Polish) {
  const QStringList lines = Lines(out);
  ASSERT_EQ(lines.size(), static_cast<qsizetype>(kResultRows.size())) << out.toStdString();
  for (std::size_t i = 0; i < kResultRows.size(); ++i) {
    const ResultRow& row = kResultRows[i];
    const QString pattern =
        QStringLiteral("^%1 +%2 +%3$")
            .arg(QRegularExpression::escape(QString::fromUtf8(Translate(language, row.caption))),
                 QRegularExpression::escape(
                     QString::fromUtf8(values[static_cast<std::size_t>(row.label)])),
                 QRegularExpression::escape(QString::fromUtf8(row.unit)));
    EXPECT_TRUE(QRegularExpression(pattern).match(lines[static_cast<qsizetype>(i)]).hasMatch())
        << lines[static_cast<qsizetype>(i)].toStdString();
  }
}

TEST(DravelinCalc, DesignAsTheWindowShowsItInTheUsersLocale) {
  const Outcome c = RunCalc(Args({"100", "1000", "4"}), "C");
  EXPECT_EQ(c.status, 0);
  EXPECT_EQ(c.err, QString());
  ExpectDesignText(c.out,
                   {"3387", "2500", "6.410256", "0.2604388", "5.090924", "2.890639", "70.47991"});

  // Entries typed the Polish way, results written the Polish way.
  const Outcome polish = RunCalc(Args({"100", "1000", "4,0"}), "pl_PL.UTF-8");
  EXPECT_EQ(polish.status, 0);
  ExpectDesignText(polish.out,
                   {"3387", "2500", "6,410256", "0,2604388", "5,090924", "2,890639", "70,47991"});
}

// Wherever the locale's decimal separator is not a dot, a dot still reads as one: the design is
// the one a dot gives in the C locale.
TEST(DravelinCalc, DotReadsAsDecimalSeparatorInEveryLocale) {
  const QStringList args = Args({"--format", "csv", "100", "1000", "4.5"});
  const Outcome reference = RunCalc(args, "C");
  ASSERT_EQ(reference.status, 0);
  for (const char* locale : {"pl_PL.UTF-8", "de_DE.UTF-8", "ar_EG.UTF-8", "fa_IR.UTF-8"}) {
    const Outcome outcome = RunCalc(args, locale);
    EXPECT_EQ(outcome.status, 0) << locale << ": " << outcome.err.toStdString();
    EXPECT_EQ(outcome.out, reference.out) << locale;
  }
}

// Where the comma is the decimal separator, "1.000" is a thousand to whoever typed it: refused
// as a batch row would be, with the message that says why, and never read as one. In English it
// is one.
TEST(DravelinCalc, ThousandsDotIsRefusedAsInABatch) {
  for (const char* locale : {"de_DE.UTF-8", "pl_PL.UTF-8"}) {
    for (const auto& args :
         {Args({"1.000", "20.000", "4"}), Args({"--solve", "100", "1000", "2.500"}),
          Args({"-1.000", "1000", "4"})}) {
      const Outcome outcome = RunCalc(args, locale);
      EXPECT_EQ(outcome.status, 1) << locale << ' ' << args.join(u' ').toStdString();
      EXPECT_EQ(outcome.out.toStdString(), "") << locale;
      EXPECT_EQ(outcome.err.toStdString(), Line(MessageId::ThousandsSeparator).toStdString())
          << locale << ' ' << args.join(u' ').toStdString();
    }
  }
  const Outcome english = RunCalc(Args({"--format", "csv", "1.000", "20.000", "4"}), "en_US.UTF-8");
  const Outcome one = RunCalc(Args({"--format", "csv", "1", "20", "4"}), "C");
  EXPECT_EQ(english.status, 0);
  EXPECT_EQ(english.out, one.out);
}

TEST(DravelinCalc, ShortfallWarnsAndStillWritesTheDesign) {
  const Outcome outcome = RunCalc(Args({"20", "20000", "4"}));
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.err, ShortfallLines(8744, 20000));
  EXPECT_THAT(outcome.out.toStdString(), testing::HasSubstr("8744"));
  // In English both lines, the figures in the user's locale.
  const Outcome english = RunCalc(Args({"--language", "en", "20", "2e4", "4"}), "pl_PL");
  EXPECT_EQ(english.status, 0);
  const QStringList lines = english.err.split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 2) << english.err.toStdString();
  EXPECT_EQ(lines[0],
            QString::fromUtf8(Translate(Language::English, MessageFor(MessageId::Shortfall).text)));
  EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Even at 2400"))) << lines[1].toStdString();
  EXPECT_TRUE(lines[1].contains(QStringLiteral("(8744 h)")));
  EXPECT_TRUE(lines[1].contains(QStringLiteral("(20000 h)")));  // the entry as read
}

struct RefusalCase {
  std::vector<const char*> args;
  int status;
  std::variant<MessageId, const char*> says;  // the message, or a part of the complaint
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
  for (const char* arg : c.args) {
    *out << arg << ' ';
  }
}

class Refusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, SayWhyOnTheErrorStreamAndWriteNothing) {
  const RefusalCase& c = GetParam();
  const Outcome outcome = RunCalc(ShellRunningCalcWith(c.args), "C", {}, QStringLiteral("/bin/sh"));
  EXPECT_EQ(outcome.status, c.status);
  EXPECT_EQ(outcome.out, QString());
  if (const auto* message = std::get_if<MessageId>(&c.says)) {
    EXPECT_EQ(outcome.err, Line(*message));
  } else {
    EXPECT_THAT(outcome.err.toStdString(), testing::HasSubstr(std::get<const char*>(c.says)));
  }
}

INSTANTIATE_TEST_SUITE_P(
    DravelinCalc, Refusals,
    testing::Values(
        RefusalCase{{"abc", "1000", "4"}, 1, MessageId::NotANumber},
        // Numbers that look like options are entries, and are refused as entries.
        RefusalCase{{"-5", "1000", "4"}, 1, MessageId::InvalidValues},
        RefusalCase{{"--", "100", "-1e3", "4"}, 1, MessageId::InvalidValues},
        RefusalCase{{"1e20", "1", "1"}, 1, MessageId::OutOfRange},
        // Too small for a single, whatever the exponent: not greater than zero.
        RefusalCase{{"100", "1e-400", "4"}, 1, MessageId::InvalidValues},
        RefusalCase{{"--solve", "100", "1000", "1"}, 1, MessageId::Unsolvable},
        RefusalCase{{"100", "1000"}, 2, "--help"},
        RefusalCase{{"--bogus", "100", "1000", "4"}, 2, "--bogus"},
        // Bytes that are not UTF-8 are neither digits nor blanks, however a lenient decoder
        // reads them: overlong forms of "100", of "1000" and of a blank.
        RefusalCase{{"\xC0\xB1\xC0\xB0\xC0\xB0", "1000", "4"}, 1, MessageId::NotANumber},
        RefusalCase{{"100", "\xE0\x80\xB1\xE0\x80\xB0\xE0\x80\xB0\xE0\x80\xB0", "4"},
                    1,
                    MessageId::NotANumber},
        RefusalCase{{"100", "1000", "4\xC0\xA0"}, 1, MessageId::NotANumber},
        // A file that cannot be opened or read: the system says why.
        RefusalCase{{"--batch", "/nonexistent/rows.csv"},
                    2,
                    "dravelin-calc: nie można otworzyć /nonexistent/rows.csv: "},
        RefusalCase{{"--batch", "/"}, 2, "dravelin-calc: nie można odczytać /: "},
        // In service and on a wire the entries and the results are refused as without them;
        // what the options ask that cannot be is a usage error.
        RefusalCase{{"--operating", "voltage", "abc", "1000", "4"}, 1, MessageId::NotANumber},
        RefusalCase{{"--operating", "current", "1e20", "1", "1"}, 1, MessageId::OutOfRange},
        RefusalCase{{"--wire", "1e30", "100", "1000", "4"}, 1, MessageId::OutOfRange},
        RefusalCase{
            {"--operating", "power", "100", "1000", "4"}, 2, "'power' (voltage lub current)"},
        RefusalCase{{"--wire", "abc", "100", "1000", "4"}, 2, "--wire wymaga"},
        RefusalCase{{"--wire", "-0.2", "100", "1000", "4"}, 2, "'-0.2'"},
        RefusalCase{{"--wire", "0.2", "--solve", "100", "1000", "4"}, 2, "--solve"},
        RefusalCase{{"--operating", "voltage", "--levels", "100", "1000", "4"}, 2, "--levels"}));

// In CSV and JSON the refusal is the row: the one a plain word gets.
TEST(DravelinCalc, MalformedUtf8IsNotANumberInTheMachineForms) {
  for (const char* format : {"csv", "json"}) {
    const Outcome outcome =
        RunCalc(ShellRunningCalcWith({"--format", format, "\xC0\xB1\xC0\xB0\xC0\xB0", "1000", "4"}),
                "C", {}, QStringLiteral("/bin/sh"));
    const Outcome word = RunCalc(Args({"--format", format, "abc", "1000", "4"}));
    EXPECT_EQ(outcome.status, 1) << format;
    EXPECT_EQ(outcome.err, QString()) << format;
    EXPECT_EQ(outcome.out, word.out) << format;
    EXPECT_THAT(outcome.out.toStdString(),
                testing::HasSubstr(MessageText(MessageId::NotANumber).toStdString()));
  }
}

// The options a help text names.
QStringList OptionsNamedIn(const QString& help) {
  static const QRegularExpression option(QStringLiteral("(?:^|[\\s,])(--?[a-z][a-z-]*)"));
  QStringList options;
  for (const auto& match : option.globalMatch(help)) {
    options << match.captured(1);
  }
  options.sort();
  options.removeDuplicates();
  return options;
}

// The help is Polish by default and English with --language en, before or after --help; both
// name the same options.
TEST(DravelinCalc, HelpAndVersion) {
  const Outcome help = RunCalc(Args({"--help"}), "en_US.UTF-8");
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.startsWith(QStringLiteral("Użycie: dravelin-calc")))
      << help.out.toStdString();
  for (const auto& args : {Args({"--language", "en", "--help"}), Args({"-h", "--language=en"})}) {
    const Outcome english = RunCalc(args);
    EXPECT_EQ(english.status, 0);
    EXPECT_TRUE(english.out.startsWith(QStringLiteral("Usage: dravelin-calc")))
        << english.out.toStdString();
    EXPECT_EQ(PolishLetterIn(english.out), std::nullopt);
    EXPECT_EQ(OptionsNamedIn(english.out), OptionsNamedIn(help.out));
  }
  EXPECT_GE(OptionsNamedIn(help.out).size(), 12) << help.out.toStdString();
  const Outcome version = RunCalc(Args({"--version"}));
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, QStringLiteral("dravelin-calc ") + QString::fromUtf8(kVersion) + u'\n');
}

std::vector<std::string> CsvRow(const QString& line) {
  std::vector<std::string> fields;
  for (const QString& field : line.split(u',')) {
    fields.push_back(field.toStdString());
  }
  return fields;
}

float Single(const std::string& text) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << text;
  return value;
}

TEST(DravelinCalc, BatchKeepsEveryRowInOrderAndGoesOnPastBadOnes) {
  const QByteArray rows =
      "Ie,T,U\n"
      "100,1000,4\n"
      "\n"
      "# a tube that does not exist\n"
      "100,1000,-4\n"
      "20,20000,4\n"
      "100 1000 4\n"
      "1e20,1,1\n";
  const Outcome outcome = RunCalc(Args({"--batch", "-", "--format", "csv"}), "pl_PL.UTF-8", rows);
  EXPECT_EQ(outcome.status, 1);  // some rows refused
  EXPECT_EQ(outcome.err, QString());
  const QStringList lines = Lines(outcome.out);
  ASSERT_EQ(lines.size(), 6);
  const std::vector<std::pair<std::string, std::optional<MessageId>>> expected{
      {"2", std::nullopt},
      {"5", MessageId::InvalidValues},
      {"6", std::nullopt},
      {"7", MessageId::MalformedRow},
      {"8", MessageId::OutOfRange}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const QString& line = lines[static_cast<qsizetype>(i + 1)];
    EXPECT_TRUE(line.startsWith(QString::fromStdString(expected[i].first + ","))) << i;
    if (expected[i].second) {
      EXPECT_TRUE(line.endsWith(u'"' + MessageText(*expected[i].second) + u'"'))
          << line.toStdString();
    } else {
      EXPECT_TRUE(line.endsWith(u',')) << line.toStdString();  // no error
    }
  }
  // Machine form whatever the user's locale: dot decimals that read back exactly.
  const std::vector<std::string> row = CsvRow(lines[1]);
  EXPECT_EQ(Single(row[10]), CalculateCathode({100, 1000, 4}).Ier);
}

TEST(DravelinCalc, BatchFromAFileInTextNamesTheLinesOfWarnings) {
  const QTemporaryDir directory;
  ASSERT_TRUE(directory.isValid());
  const QString path = directory.filePath(QStringLiteral("rows.csv"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("20,20000,4\nx,1,2\n");
  file.close();
  const Outcome outcome = RunCalc(QStringList{QStringLiteral("--batch"), path});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.err, ShortfallLines(8744, 20000, QStringLiteral("wiersz 1: ")) +
                             QStringLiteral("wiersz 2: ") + Line(MessageId::NotANumber));
  EXPECT_TRUE(outcome.out.startsWith(QStringLiteral("wiersz 1:\n")));
}

QString WriteFile(const QTemporaryDir& directory, const QString& name, const QByteArray& text) {
  const QString path = directory.filePath(name);
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  EXPECT_EQ(file.write(text), text.size());
  return path;
}

QString RefusedLine(int line, MessageId id) {
  return QStringLiteral("wiersz %1: ").arg(line) + Line(id);
}

// A quote never closed refuses its row, naming the line it opened on, and the rows after it are
// read: in text the warning names both lines.
TEST(DravelinCalc, QuoteNeverClosedIsSaidWithItsLine) {
  const QByteArray rows = "100,1000,4\n100,\"1000,4\n20,20000,4\n";
  const Outcome outcome = RunCalc(Args({"--batch", "-"}), "C", rows);
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.err.toStdString(),
            "wiersz 2: Cudzysłów otwarty w wierszu 2 nie został zamknięty!\n" +
                ShortfallLines(8744, 20000, QStringLiteral("wiersz 3: ")).toStdString());
  EXPECT_THAT(outcome.out.toStdString(), testing::HasSubstr("wiersz 3:\n"));
  const Outcome english = RunCalc(Args({"--language", "en", "--batch", "-"}), "C", rows);
  EXPECT_THAT(english.err.toStdString(),
              testing::HasSubstr("line 2: The quote opened on line 2 is not closed!\n"));
}

// One quote typed by mistake before a million rows: its row is refused, naming line 1, and every
// other row comes out, in order.
TEST(DravelinCalc, StrayQuoteBeforeAMillionRowsRefusesOnlyItsRow) {
  constexpr int kRows = 1000000;
  const QTemporaryDir directory;
  ASSERT_TRUE(directory.isValid());
  QByteArray rows = "\"";
  for (int i = 0; i < kRows; ++i) {
    rows += "100,1000,4\n";
  }
  const QString input = WriteFile(directory, QStringLiteral("rows.csv"), rows);
  const QString results = directory.filePath(QStringLiteral("results.csv"));
  const Outcome outcome =
      RunCalc({QStringLiteral("-c"), QStringLiteral(R"(exec "$0" --batch "$1" --format csv >"$2")"),
               QStringLiteral(DRAVELIN_CALC_PATH), input, results},
              "C", {}, QStringLiteral("/bin/sh"));
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.err, QString());

  QFile file(results);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readLine().startsWith("line,"));
  const QByteArray refused = file.readLine();
  EXPECT_EQ(refused.toStdString(),
            "1,,,,,,,,,,,,,\"Cudzysłów otwarty w wierszu 1 nie został zamknięty!\"\n");
  int written = 0;
  int inOrder = 0;
  int withoutError = 0;
  for (QByteArray row = file.readLine(); !row.isEmpty(); row = file.readLine()) {
    ++written;
    inOrder += row.startsWith(QByteArray::number(written + 1) + ',') ? 1 : 0;
    withoutError += row.endsWith(",\n") ? 1 : 0;
  }
  EXPECT_EQ(written, kRows - 1);
  EXPECT_EQ(inOrder, kRows - 1);
  EXPECT_EQ(withoutError, kRows - 1);
}

// Text as a spreadsheet saves "Unicode text": UTF-16 with its byte order mark.
QByteArray Utf16(const QString& text, bool littleEndian) {
  QByteArray bytes = littleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
  for (const QChar c : text) {
    const char low = static_cast<char>(c.unicode() & 0xFF);
    const char high = static_cast<char>(c.unicode() >> 8);
    bytes.append(littleEndian ? low : high).append(littleEndian ? high : low);
  }
  return bytes;
}

const QString kUnicodeText = QStringLiteral("Ie\tT\tU\r\n1,5\t1000\t4\r\n7,5\t300\t6,3\r\n");

// Nine rows in the machine form, among a blank line and a comment; three are refused.
constexpr const char* kMachineRows =
    "Ie,T,U\n"
    "100,1000,4\n"
    "7.5,300,6.3\n"
    "\n"
    "# 2.5 V\n"
    "0.3,1,1.4\n"
    "1234.567,5000,12.6\n"
    "20,20000,4\n"
    "2.5,1000,2.5\n"
    "abc,1000,4\n"
    "100,1000\n"
    "1e20,1,1\n";

// Each sheet, read in each locale, gives what kMachineRows give.
void ExpectWhatTheMachineFormGives(const QStringList& sheets,
                                   std::initializer_list<const char*> locales) {
  const QTemporaryDir directory;
  ASSERT_TRUE(directory.isValid());
  const QString machine = WriteFile(directory, QStringLiteral("tubes.csv"), kMachineRows);
  const Outcome expected =
      RunCalc(QStringList{QStringLiteral("--format=csv"), QStringLiteral("--batch"), machine});
  EXPECT_EQ(expected.status, 1);
  EXPECT_EQ(Lines(expected.out).size(), 10);  // the header and nine rows
  for (const QString& sheet : sheets) {
    for (const char* locale : locales) {
      const Outcome outcome = RunCalc(
          QStringList{QStringLiteral("--format=csv"), QStringLiteral("--batch"), sheet}, locale);
      EXPECT_EQ(outcome.status, expected.status) << sheet.toStdString() << ' ' << locale;
      EXPECT_EQ(outcome.err, expected.err) << sheet.toStdString() << ' ' << locale;
      EXPECT_EQ(outcome.out, expected.out) << sheet.toStdString() << ' ' << locale;
    }
  }
}

// A sheet saved by a Polish spreadsheet: byte order mark, semicolons, decimal commas, CRLF. Read
// in any locale, it gives what the same rows give in the machine form.
TEST(DravelinCalc, PolishSpreadsheetGivesWhatTheMachineFormGives) {
  const QTemporaryDir directory;
  ASSERT_TRUE(directory.isValid());
  const QString sheet = WriteFile(directory, QStringLiteral("lampy.csv"),
                                  "\xEF\xBB\xBFIe;T;U\r\n"
                                  "100;1000;4\r\n"
                                  "7,5;300;6,3\r\n"
                                  "\r\n"
                                  "# 2,5 V;\r\n"
                                  "0,3;1;1,4\r\n"
                                  "1234,567;5000;12,6\r\n"
                                  "20;20000;4\r\n"
                                  "2.5;1000;2.5\r\n"
                                  "abc;1000;4\r\n"
                                  "100;1000\r\n"
                                  "1e20;1;1\r\n");
  ExpectWhatTheMachineFormGives({sheet}, {"C", "pl_PL.UTF-8", "en_US.UTF-8"});
}

// The same sheet saved as "Unicode text" (UTF-16 of either byte order, tabs, CRLF, quoted
// fields, rows of tabs only), and as tab-separated UTF-8 with carriage returns alone, read in a
// Polish locale.
TEST(DravelinCalc, UnicodeTextGivesWhatTheMachineFormGives) {
  const QTemporaryDir directory;
  ASSERT_TRUE(directory.isValid());
  const QString rows = QStringLiteral(
      "\"Ie\"\t\"T\"\t\"U\"\r\n"
      "100\t1000\t4\r\n"
      "7,5\t300\t6,3\r\n"
      "\t\t\r\n"
      "# lampa \u0105\t\U0001F4A1\r\n"
      "0,3\t1\t1,4\r\n"
      "\"1234,567\"\t5000\t12,6\r\n"
      "20\t20000\t4\r\n"
      "2.5\t1000\t2.5\r\n"
      "abc\t1000\t4\r\n"
      "100\t1000\r\n"
      "1e20\t1\t1\r\n");
  QString macintosh = rows;
  macintosh.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
  ExpectWhatTheMachineFormGives(
      {WriteFile(directory, QStringLiteral("lampy-le.txt"), Utf16(rows, true)),
       WriteFile(directory, QStringLiteral("lampy-be.txt"), Utf16(rows, false)),
       WriteFile(directory, QStringLiteral("lampy.tsv"), macintosh.toUtf8())},
      {"pl_PL.UTF-8"});
}

// An endless file of zeros is no text: said at once, and the run ends.
TEST(DravelinCalc, BatchOfZerosEnds) {
  const Outcome outcome = RunCalc(Args({"--batch", "/dev/zero"}));
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.err, RefusedLine(1, MessageId::NotText));
  EXPECT_EQ(outcome.out, QString());
}

struct BatchInputCase {
  const char* name;
  QByteArray input;
  int status;
  QString err;
  int designs;  // how many designs the text holds
  const char* locale = "C";
};

void PrintTo(const BatchInputCase& c, std::ostream* out) {
  *out << c.name;
}

class BatchInputs : public testing::TestWithParam<BatchInputCase> {};

TEST_P(BatchInputs, FromStandardInput) {
  const BatchInputCase& c = GetParam();
  const Outcome outcome = RunCalc(Args({"--batch", "-"}), c.locale, c.input);
  EXPECT_EQ(outcome.status, c.status);
  EXPECT_EQ(outcome.err, c.err);
  EXPECT_EQ(outcome.out.count(QStringLiteral("wiersz ")), c.designs);
  EXPECT_EQ(outcome.out.count(QStringLiteral("prąd emisji obliczony")), c.designs);
}

QByteArray PaddedRow(qsizetype length) {
  QByteArray row = "100,1000,4.";
  return row.leftJustified(length, '0');
}

INSTANTIATE_TEST_SUITE_P(
    DravelinCalc, BatchInputs,
    testing::Values(
        BatchInputCase{
            "ByteOrderMarkBeforeTheHeader", "\xEF\xBB\xBFIe,T,U\n100,1000,4\n", 0, {}, 1},
        BatchInputCase{"RowOfMoreThanAKilobyte", PaddedRow(1025) + '\n', 0, {}, 1},
        BatchInputCase{"RowOfTheLongestLength", PaddedRow(65536) + "\r\n", 0, {}, 1},
        // Refused on its own, and the rows after it are read.
        BatchInputCase{"RowLongerThanTheLongest", PaddedRow(70 * 1024) + "\n100,1000,4\n", 1,
                       QStringLiteral("wiersz 1: ") + Line(MessageId::RowTooLong), 1},
        // Said once, however far the line goes.
        BatchInputCase{"LineWithNoEndBeyondTheLongest", QByteArray(1000000, 'a'), 1,
                       RefusedLine(1, MessageId::RowTooLong), 0},
        BatchInputCase{
            "BlankLineAndCommentBeyondTheLongest",
            QByteArray(70 * 1024, ' ') + '\n' + QByteArray(70 * 1024, ' ') + "# note\n100,1000,4\n",
            0,
            {},
            1},
        // No text: said once, with its line, and the rest is not read.
        BatchInputCase{"NulByte", QByteArray("100,1000,4\n1\0\n100,1000,4\n", 25), 1,
                       RefusedLine(2, MessageId::NotText), 1},
        BatchInputCase{"Utf16WithoutByteOrderMark", Utf16(kUnicodeText, true).sliced(2), 1,
                       RefusedLine(1, MessageId::Utf16WithoutByteOrderMark), 0, "pl_PL.UTF-8"},
        BatchInputCase{"CarriageReturnLineEnds", "Ie;T;U\r1,5;1000;4\r100;1000;4\r", 0, {}, 2},
        BatchInputCase{"Utf16LittleEndian", Utf16(kUnicodeText, true), 0, {}, 2, "pl_PL.UTF-8"},
        BatchInputCase{"Utf16BigEndian", Utf16(kUnicodeText, false), 0, {}, 2, "pl_PL.UTF-8"},
        BatchInputCase{"TabsInAPolishLocale",
                       "Ie\tT\tU\n1,5\t1000\t4\n1.5\t1000\t4\n",
                       0,
                       {},
                       2,
                       "pl_PL.UTF-8"},
        BatchInputCase{"TabsInAnEnglishLocale", "1,5\t1000\t4\n1.000\t1000\t4\n", 1,
                       RefusedLine(1, MessageId::NotANumber), 1, "en_US.UTF-8"},
        BatchInputCase{"QuotedFields", "\"Ie\",\"T\",\"U\"\n\"100\",\"1000\",\"4\"\n\"Ie\";\"T\"\n",
                       1, RefusedLine(3, MessageId::MalformedRow), 1},
        BatchInputCase{"SeparatorLine", "sep=;\r\nIe;T;U\r\n1,5;1000;4\r\n;;\r\n", 0, {}, 1},
        BatchInputCase{"ThousandsDot", "1.000;20.000;4\n1,5;1000;4\n", 1,
                       RefusedLine(1, MessageId::ThousandsSeparator), 1},
        // One record over two lines: refused once, under its first line.
        BatchInputCase{"LineBreakInAQuotedField", "\"10\n0\",1000,4\n100,1000,4\n", 1,
                       RefusedLine(1, MessageId::NotANumber), 1},
        BatchInputCase{"Utf32LittleEndian",
                       QByteArray("\xFF\xFE\0\0"
                                  "1\0\0\0\n\0\0\0",
                                  12),
                       1, RefusedLine(1, MessageId::Utf32NotRead), 0},
        BatchInputCase{"Utf32BigEndian",
                       QByteArray("\0\0\xFE\xFF"
                                  "\0\0\0"
                                  "1\0\0\0\n",
                                  12),
                       1, RefusedLine(1, MessageId::Utf32NotRead), 0},
        BatchInputCase{"ThousandsDotInAPolishTabFile", "1,5\t1000\t4\n2.500\t1000\t4\n", 1,
                       RefusedLine(2, MessageId::ThousandsSeparator), 1, "pl_PL.UTF-8"}),
    [](const auto& info) { return std::string(info.param.name); });

// Whatever is written, on a full disk the program says what it could not write and the system's
// reason, and fails.
TEST(DravelinCalc, OutputThatCannotBeWrittenIsAnError) {
  QByteArray rows;
  for (int i = 0; i < 1000; ++i) {
    rows += "100,1000,4\n";
  }
  // In the language in use: Polish, or English when asked.
  const QStringList english = Args({"--language", "en"});
  const QByteArray polishReason =
      ": " + QByteArray::fromStdString(SystemReason(ENOSPC, Language::Polish)) + "\n";
  const QByteArray englishReason =
      ": " + QByteArray::fromStdString(SystemReason(ENOSPC, Language::English)) + "\n";
  const std::vector<std::pair<QStringList, QByteArray>> cases{
      {Args({"--batch", "-", "--format", "csv"}),
       "dravelin-calc: nie można zapisać wyników" + polishReason},
      {Args({"--batch", "-"}), "dravelin-calc: nie można zapisać wyników" + polishReason},
      {Args({"100", "1000", "4"}), "dravelin-calc: nie można zapisać wyników" + polishReason},
      {Args({"--help"}), "dravelin-calc: nie można zapisać pomocy" + polishReason},
      {Args({"--version"}), "dravelin-calc: nie można zapisać wersji" + polishReason},
      {english + Args({"--batch", "-", "--format", "csv"}),
       "dravelin-calc: cannot write the results" + englishReason},
      {english + Args({"100", "1000", "4"}),
       "dravelin-calc: cannot write the results" + englishReason},
      {english + Args({"--help"}), "dravelin-calc: cannot write the help" + englishReason},
      {english + Args({"--version"}), "dravelin-calc: cannot write the version" + englishReason}};
  for (const auto& [args, complaint] : cases) {
    QProcess process;
    process.setStandardOutputFile(QStringLiteral("/dev/full"));
    process.start(QStringLiteral(DRAVELIN_CALC_PATH), args);
    process.write(rows);
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 2) << args.join(u' ').toStdString();
    EXPECT_EQ(process.readAllStandardError(), complaint) << args.join(u' ').toStdString();
  }
}

// The sheet's date comes from SOURCE_DATE_EPOCH while the test runs: 2026-12-14.
class SheetFile : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(directory.isValid());
    qputenv("SOURCE_DATE_EPOCH", "1797206400");
  }
  void TearDown() override { qunsetenv("SOURCE_DATE_EPOCH"); }

  QString path(const char* name) const { return directory.filePath(QString::fromUtf8(name)); }
  QStringList files() const {
    return QDir(directory.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }

  QTemporaryDir directory;
};

TEST_F(SheetFile, HoldsTheSheetOfTheDesignPrintedBesideIt) {
  for (const auto& [name, model] :
       {std::pair{"levels", TemperatureModel::Levels}, std::pair{"any", TemperatureModel::Any}}) {
    const QString sheet = path("katoda.svg");
    const QStringList args = QStringList{QStringLiteral("--temperature"), QString::fromUtf8(name)} +
                             Args({"100", "1000", "4,0"});
    const Outcome outcome =
        RunCalc(QStringList{QStringLiteral("--sheet"), sheet} + args, "pl_PL.UTF-8");
    EXPECT_EQ(outcome.status, 0) << outcome.err.toStdString();
    EXPECT_EQ(outcome.err, QString());
    EXPECT_EQ(outcome.out, RunCalc(args, "pl_PL.UTF-8").out);
    QFile file(sheet);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const Design design = std::get<Design>(Evaluate(CathodeInputs{100, 1000, 4}, model));
    const std::string expected = DesignSheetSvg(design, SymbolsOf(QLocale(QStringLiteral("pl_PL"))),
                                                {"2026-12-14", std::string(kVersion)});
    EXPECT_EQ(file.readAll().toStdString(), expected) << name;
    EXPECT_EQ(files(), QStringList{QStringLiteral("katoda.svg")});
  }
}

TEST_F(SheetFile, ReplacesAnEarlierSheet) {
  const QString sheet = path("katoda.svg");
  QFile earlier(sheet);
  ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
  earlier.write("an earlier sheet, longer than none");
  earlier.close();
  const Outcome outcome =
      RunCalc(QStringList{QStringLiteral("--sheet=") + sheet} + Args({"20", "20000", "4"}));
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.err, ShortfallLines(8744, 20000));
  QFile file(sheet);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().startsWith("<?xml"));
  EXPECT_EQ(files(), QStringList{QStringLiteral("katoda.svg")});
}

TEST_F(SheetFile, IsNotWrittenForRefusedEntries) {
  const Outcome outcome = RunCalc(QStringList{QStringLiteral("--sheet"), path("katoda.svg")} +
                                  Args({"100", "-1000", "4"}));
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.err, Line(MessageId::InvalidValues));
  EXPECT_EQ(files(), QStringList());
}

// A sheet that cannot be written: the system's reason, status 2, and nothing left behind.
TEST_F(SheetFile, ThatCannotBeWrittenGivesTheSystemsReasonAndLeavesNothing) {
  ASSERT_TRUE(QDir(directory.path()).mkdir(QStringLiteral("folder")));
  struct Case {
    QString path;
    int error;
    Language language;
  };
  const std::vector<Case> cases{
      {path("folder"), EISDIR, Language::Polish},
      {path("missing/katoda.svg"), ENOENT, Language::Polish},
      {QStringLiteral("/dev/full"), ENOSPC, Language::Polish},
      {path("folder"), EISDIR, Language::English},
      {path("missing/katoda.svg"), ENOENT, Language::English},
  };
  for (const Case& c : cases) {
    const Outcome outcome = RunCalc(QStringList{QStringLiteral("--language"),
                                                QString::fromUtf8(LanguageCode(c.language)),
                                                QStringLiteral("--sheet"), c.path} +
                                    Args({"100", "1000", "4"}));
    EXPECT_EQ(outcome.status, 2) << c.path.toStdString();
    const QString failed = c.language == Language::Polish ? QStringLiteral("nie można zapisać ")
                                                          : QStringLiteral("cannot write ");
    EXPECT_EQ(outcome.err, QStringLiteral("dravelin-calc: ") + failed + c.path +
                               QStringLiteral(": ") +
                               QString::fromStdString(SystemReason(c.error, c.language)) + u'\n');
    EXPECT_FALSE(outcome.out.isEmpty()) << "the results are printed all the same";
    EXPECT_EQ(files(), QStringList{QStringLiteral("folder")}) << c.path.toStdString();
    EXPECT_EQ(
        QDir(path("folder")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList());
  }
}

TEST_F(SheetFile, InAFolderWithoutWritePermissionGivesTheSystemsReason) {
  if (geteuid() == 0) {
    GTEST_SKIP() << "the superuser writes through any permission";
  }
  QFile earlier(path("katoda.svg"));
  ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
  earlier.write("earlier");
  earlier.close();
  ASSERT_TRUE(QFile::setPermissions(directory.path(), QFile::ReadOwner | QFile::ExeOwner));
  const Outcome outcome = RunCalc(QStringList{QStringLiteral("--sheet"), path("katoda.svg")} +
                                  Args({"100", "1000", "4"}));
  QFile::setPermissions(directory.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(outcome.status, 2);
  EXPECT_THAT(outcome.err.toStdString(), testing::HasSubstr(": Permission denied\n"));
  ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
  EXPECT_EQ(earlier.readAll(), "earlier");
  EXPECT_EQ(files(), QStringList{QStringLiteral("katoda.svg")});
}

// A symbolic link keeps leading where it led, and a FIFO is written through, not replaced.
TEST_F(SheetFile, ALinkOrAFifoStaysWhatItIs) {
  ASSERT_TRUE(QDir(directory.path()).mkdir(QStringLiteral("karty")));
  QFile old(path("karty/katoda.svg"));
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("old");
  old.close();
  ASSERT_TRUE(QFile::link(QStringLiteral("karty/katoda.svg"), path("link.svg")));
  const Outcome linked = RunCalc(QStringList{QStringLiteral("--sheet"), path("link.svg")} +
                                 Args({"100", "1000", "4"}));
  EXPECT_EQ(linked.status, 0) << linked.err.toStdString();
  EXPECT_EQ(QFileInfo(path("link.svg")).symLinkTarget(), path("karty/katoda.svg"));
  QFile target(path("karty/katoda.svg"));
  ASSERT_TRUE(target.open(QIODevice::ReadOnly));
  EXPECT_TRUE(target.readAll().startsWith("<?xml"));

  const QString fifo = path("fifo");
  ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
  // cat reads the FIFO; were it replaced by a file, cat would wait until timeout ends it.
  const QString script = QStringLiteral(
      "timeout 30 cat \"$1\" > \"$2\" & shift 2; \"$@\" > /dev/null; status=$?; wait; "
      "exit $status");
  const Outcome piped =
      RunCalc({QStringLiteral("-c"), script, QStringLiteral("sh"), fifo, path("copy.svg"),
               QStringLiteral(DRAVELIN_CALC_PATH), QStringLiteral("--sheet"), fifo,
               QStringLiteral("100"), QStringLiteral("1000"), QStringLiteral("4")},
              "C", {}, QStringLiteral("/bin/sh"));
  EXPECT_EQ(piped.status, 0) << piped.err.toStdString();
  struct stat status {};
  ASSERT_EQ(lstat(fifo.toLocal8Bit().constData(), &status), 0);
  EXPECT_TRUE(S_ISFIFO(status.st_mode));
  QFile copy(path("copy.svg"));
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
  EXPECT_TRUE(copy.readAll().endsWith("</svg>\n"));
}

// "-" puts the sheet on standard output, as "--batch -" reads standard input; the results then
// go to standard error, so that the output is the sheet alone.
TEST_F(SheetFile, DashWritesTheSheetToStandardOutput) {
  const Outcome outcome = RunCalc(Args({"--sheet", "-", "100", "1000", "4"}), "pl_PL.UTF-8");
  EXPECT_EQ(outcome.status, 0) << outcome.err.toStdString();
  const Design design = std::get<Design>(Evaluate(CathodeInputs{100, 1000, 4}));
  EXPECT_EQ(outcome.out.toStdString(),
            DesignSheetSvg(design, SymbolsOf(QLocale(QStringLiteral("pl_PL"))),
                           {"2026-12-14", std::string(kVersion)}));
  EXPECT_EQ(outcome.err, RunCalc(Args({"100", "1000", "4"}), "pl_PL.UTF-8").out);
  EXPECT_EQ(files(), QStringList());

  // An output that cannot take it says so, with the status of a sheet not written.
  QProcess full;
  full.setStandardOutputFile(QStringLiteral("/dev/full"));
  full.start(QStringLiteral(DRAVELIN_CALC_PATH), Args({"--sheet", "-", "100", "1000", "4"}));
  ASSERT_TRUE(full.waitForFinished(60000));
  EXPECT_EQ(full.exitCode(), 2);
  EXPECT_TRUE(full.readAllStandardError().endsWith(
      "dravelin-calc: nie można zapisać karty na wyjście standardowe: " +
      SystemReason(ENOSPC, Language::Polish) + '\n'));
}

// The sheet is SVG; a .pdf name is refused before anything is written, pointing to dravelin.
TEST_F(SheetFile, UnderAPdfNameIsRefused) {
  const Outcome outcome = RunCalc(QStringList{QStringLiteral("--sheet"), path("katoda.PDF")} +
                                  Args({"100", "1000", "4"}));
  EXPECT_EQ(outcome.status, 2);
  EXPECT_THAT(outcome.err.toStdString(),
              testing::HasSubstr("kartę w PDF zapisuje dravelin --sheet PLIK.pdf"));
  EXPECT_TRUE(outcome.out.isEmpty());
  const Outcome english = RunCalc(QStringList{QStringLiteral("--sheet"), path("katoda.PDF"),
                                              QStringLiteral("--language"), QStringLiteral("en")} +
                                  Args({"100", "1000", "4"}));
  EXPECT_EQ(english.status, 2);
  EXPECT_THAT(english.err.toStdString(),
              testing::HasSubstr("a PDF sheet comes from dravelin --sheet FILE.pdf"));
  EXPECT_EQ(files(), QStringList());
}

TEST(DravelinCalc, LevelsShowEachLevelTried) {
  const Outcome outcome = RunCalc(Args({"--levels", "--format", "csv", "20", "20000", "4"}));
  EXPECT_EQ(outcome.status, 0);
  const QStringList lines = Lines(outcome.out);
  ASSERT_EQ(lines.size(), 5);
  const std::vector<std::pair<std::string, std::string>> lifetimeAndKept{
      {"31", "0"}, {"185", "0"}, {"1158", "0"}, {"8744", "1"}};
  for (std::size_t i = 0; i < lifetimeAndKept.size(); ++i) {
    const std::vector<std::string> row = CsvRow(lines[static_cast<qsizetype>(i + 1)]);
    EXPECT_EQ(row[4], std::to_string(i + 1));
    EXPECT_EQ(row[9], lifetimeAndKept[i].first);
    EXPECT_EQ(row[10], lifetimeAndKept[i].second);
  }
  // In text, the same walk with the kept level marked, and the shortfall warned of.
  const Outcome text = RunCalc(Args({"--levels", "20", "20000", "4"}));
  EXPECT_EQ(text.err, ShortfallLines(8744, 20000));
  const QStringList rows = Lines(text.out);
  ASSERT_EQ(rows.size(), 5);
  EXPECT_TRUE(rows[4].startsWith(u'4'));
  EXPECT_TRUE(rows[4].endsWith(QStringLiteral("przyjęty")));
}

TEST(DravelinCalc, SolveGivesTheAssumedEmissionToTypeIn) {
  const Outcome csv = RunCalc(Args({"--solve", "--format", "csv", "100", "1000", "4"}));
  EXPECT_EQ(csv.status, 0);
  const QStringList lines = Lines(csv.out);
  ASSERT_EQ(lines.size(), 2);
  EXPECT_TRUE(lines[0].endsWith(QStringLiteral(",error,deviation")));
  const std::vector<std::string> row = CsvRow(lines[1]);
  const float assumed = Single(row[1]);
  const CathodeResults design = CalculateCathode({assumed, 1000, 4});
  EXPECT_EQ(Single(row[10]), design.Ier);
  double deviation = 0;
  std::from_chars(row[14].data(), row[14].data() + row[14].size(), deviation);
  EXPECT_EQ(deviation, (static_cast<double>(design.Ier) - 100) / 100);

  // The text is meant to be typed into the window: read back as the window reads it, it is
  // the same single.
  const Outcome text = RunCalc(Args({"--solve", "100", "1000", "4"}), "pl_PL.UTF-8");
  EXPECT_EQ(text.status, 0);
  const QString caption = QString::fromUtf8(kEntryCaptions[0].caption);
  const QString first = Lines(text.out).value(0);
  ASSERT_TRUE(first.startsWith(caption)) << first.toStdString();
  const NumberSymbols polish = SymbolsOf(QLocale(QStringLiteral("pl_PL")));
  const std::string typedIe = QStringView(first).sliced(caption.size()).toUtf8().toStdString();
  const auto typed = ReadEntries({typedIe, "1000", "4"}, polish);
  ASSERT_TRUE(std::holds_alternative<CathodeInputs>(typed)) << first.toStdString();
  EXPECT_EQ(std::get<CathodeInputs>(typed).Ie, assumed);
}

TEST(DravelinCalc, SolveWritesOneRowPerSolution) {
  const Outcome outcome = RunCalc(Args({"--solve", "--format", "json", "2900", "1000", "4"}));
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(Lines(outcome.out).size(),
            static_cast<qsizetype>(SolveForEmission({2900, 1000, 4}).size()));
  EXPECT_GE(Lines(outcome.out).size(), 2);
}

// Past 1% there is no solution, on either model: refused with exit status 1, the nearest design
// shown after the refusal as information, how far off it is said under it in text, and the
// refusal in its row's error field in CSV.
TEST(DravelinCalc, SolveBeyondOnePercentIsRefusedWithTheNearestDesign) {
  struct Case {
    std::vector<const char*> entries;
    const char* offBy;
  };
  for (const Case& c : {Case{{"--temperature", "any", "1", "100000", "4"}, "51483%."},
                        Case{{"185", "1000", "4"}, "-4,1%."}}) {
    QStringList args{QStringLiteral("--solve")};
    for (const char* entry : c.entries) {
      args << QString::fromUtf8(entry);
    }
    SCOPED_TRACE(c.offBy);
    const Outcome text = RunCalc(args, "pl_PL.UTF-8");
    EXPECT_EQ(text.status, 1);
    EXPECT_EQ(text.err, Line(MessageId::Unsolvable));
    const QStringList lines = Lines(text.out);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.front().startsWith(QString::fromUtf8(kEntryCaptions[0].caption)));
    EXPECT_TRUE(lines.back().endsWith(QString::fromUtf8(c.offBy))) << lines.back().toStdString();

    args << QStringLiteral("--format") << QStringLiteral("csv");
    const Outcome csv = RunCalc(args);
    EXPECT_EQ(csv.status, 1);
    EXPECT_EQ(csv.err, QString());
    const QStringList rows = Lines(csv.out);
    ASSERT_EQ(rows.size(), 2);
    const std::vector<std::string> row = CsvRow(rows[1]);
    const std::vector<std::string> header = CsvRow(rows[0]);
    const auto field = [&](std::string_view name) {
      return row.at(static_cast<std::size_t>(std::ranges::find(header, name) - header.begin()));
    };
    EXPECT_EQ(field("error"), '"' + std::string(MessageFor(MessageId::Unsolvable).text) + '"');
    EXPECT_FALSE(field("Ier").empty());
    double deviation = 0;
    const std::string deviationText = field("deviation");
    std::from_chars(deviationText.data(), deviationText.data() + deviationText.size(), deviation);
    EXPECT_GT(std::abs(deviation), 0.01);
  }
}

// The worked example at any temperature: 2565 K instead of 2500 K, and the heating power it
// takes, in every form; the levels stay the default, byte for byte.
TEST(DravelinCalc, AnyTemperatureKeepsTheHottestKelvinThatLasts) {
  const Outcome text = RunCalc(Args({"--temperature", "any", "100", "1000", "4"}));
  EXPECT_EQ(text.status, 0);
  EXPECT_EQ(text.err, QString());
  const QStringList lines = Lines(text.out);
  ASSERT_EQ(lines.size(), static_cast<qsizetype>(kResultRows.size() + 1)) << text.out.toStdString();
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^temperatura pracy: +2565 +\\[K\\]$"))
                  .match(lines[1])
                  .hasMatch());
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^moc żarzenia: +17\\.77686 +\\[W\\]$"))
                  .match(lines[4])
                  .hasMatch())
      << lines[4].toStdString();

  const Outcome csv = RunCalc(Args({"--temperature=any", "--format", "csv", "100", "1000", "4"}));
  EXPECT_EQ(csv.status, 0);
  EXPECT_EQ(Lines(csv.out),
            QStringList({QStringLiteral("line,Ie,T,U,Tteor,Temp,I,P,d,Lk,Ls,Ier,level,"
                                        "levelExhausted,error"),
                         QStringLiteral("1,100,1000,4,1011,2565,4.444216,17.776863,0.19808573,"
                                        "4.1324444,2.2831078,75.43533,3,0,")}));

  for (const char* format : {"text", "csv", "json"}) {
    const Outcome byDefault = RunCalc(Args({"--format", format, "100", "1000", "4"}));
    const Outcome levels =
        RunCalc(Args({"--temperature", "levels", "--format", format, "100", "1000", "4"}));
    EXPECT_EQ(levels.out, byDefault.out) << format;
    EXPECT_FALSE(byDefault.out.contains(QStringLiteral("P"))) << format;
  }
}

TEST(DravelinCalc, AnyTemperatureWithLevelsSolveAndBatch) {
  // The book's levels tried, then the kept temperature as the last line.
  const Outcome levels = RunCalc(Args({"--levels", "--temperature", "any", "100", "1000", "4"}));
  EXPECT_EQ(levels.status, 0);
  const QStringList rows = Lines(levels.out);
  ASSERT_EQ(rows.size(), 5);
  EXPECT_EQ(levels.out.count(QStringLiteral("przyjęty")), 1);
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^ +2565 +17\\.77686 .* 1011 +przyjęty$"))
                  .match(rows[4])
                  .hasMatch())
      << rows[4].toStdString();

  // The assumed emission whose design at any temperature gives 100 mA.
  const Outcome solved =
      RunCalc(Args({"--solve", "--temperature", "any", "--format", "csv", "100", "1000", "4"}));
  EXPECT_EQ(solved.status, 0);
  const QStringList solvedLines = Lines(solved.out);
  ASSERT_EQ(solvedLines.size(), 2);
  const std::vector<std::string> row = CsvRow(solvedLines[1]);
  const CathodeResults design = CalculateCathode({Single(row[1]), 1000, 4}, TemperatureModel::Any);
  EXPECT_EQ(row[5], std::to_string(design.Temp));
  EXPECT_EQ(Single(row[7]), design.P);
  EXPECT_EQ(Single(row[11]), 100.0f);

  // A batch gives what each row gives on its own.
  const Outcome batch = RunCalc(Args({"--batch", "-", "--temperature", "any", "--format", "csv"}),
                                "C", "100,1000,4\n500,2000,10\n");
  EXPECT_EQ(batch.status, 0);
  const QStringList batchLines = Lines(batch.out);
  ASSERT_EQ(batchLines.size(), 3);
  EXPECT_EQ(CsvRow(batchLines[1])[5], "2565");
  EXPECT_EQ(CsvRow(batchLines[2])[5], "2552");
  EXPECT_EQ(CsvRow(batchLines[2])[0], "2");
}

// Text for a person says when the cooled ends are longer than the filament; CSV keeps its rows.
TEST(DravelinCalc, NegativeEffectiveLengthIsSaidUnderTheText) {
  for (const char* model : {"levels", "any"}) {
    const Outcome text = RunCalc(Args({"--temperature", model, "100", "1000", "1.2"}));
    EXPECT_EQ(text.status, 0);
    EXPECT_TRUE(text.out.endsWith(Line(MessageId::NegativeEffectiveLength))) << model;
    const Outcome csv =
        RunCalc(Args({"--temperature", model, "--format", "csv", "100", "1000", "1.2"}));
    EXPECT_EQ(Lines(csv.out).size(), 2);
    EXPECT_FALSE(csv.out.contains(MessageText(MessageId::NegativeEffectiveLength)));
  }
  const Outcome usable = RunCalc(Args({"100", "1000", "4"}));
  EXPECT_FALSE(usable.out.contains(MessageText(MessageId::NegativeEffectiveLength)));
}

// RFC 4180 fields of one record that holds no line break: a message in its error field holds
// commas.
std::vector<std::string> CsvRecord(const QString& line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  const std::string text = line.toStdString();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (quoted && text[i] == '"' && i + 1 < text.size() && text[i + 1] == '"') {
      fields.back() += '"';
      ++i;
    } else if (text[i] == '"') {
      quoted = !quoted;
    } else if (text[i] == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += text[i];
    }
  }
  return fields;
}

double Double(const std::string& text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << text;
  return value;
}

const QString kServiceHeader = QStringLiteral(
    "line,ratio,U,I,P,Temp,Tteor,Ls,Ier,outside,R20,Iinrush,mass,mg200,Ie,T,designU,designTteor,"
    "designTemp,designI,d,Lk,designLs,designIer,level,levelExhausted,error");
constexpr std::array<const char*, 7> kRatios{"0.85", "0.9", "0.95", "1", "1.05", "1.1", "1.15"};

// Where the designs carry their heating power (at any temperature, on a wire), the points' rows
// carry the design's too.
QString ServiceHeader(bool power = false) {
  return power ? QString(kServiceHeader)
                     .replace(QStringLiteral(",designI,"), QStringLiteral(",designI,designP,"))
               : kServiceHeader;
}

std::size_t ServiceColumns(bool power = false) {
  return static_cast<std::size_t>(ServiceHeader(power).count(u',') + 1);
}

// The field of a point's row under the column `name` of ServiceHeader(power).
const std::string& ServiceField(const std::vector<std::string>& row, const QString& name,
                                bool power = false) {
  const auto column = ServiceHeader(power).split(u',').indexOf(name);
  EXPECT_GE(column, 0) << name.toStdString();
  return row.at(static_cast<std::size_t>(column));
}

// The seven text rows of the service table: after its title and the two lines of captions.
QStringList ServiceTextRows(const QString& out) {
  const QStringList lines = out.split(u'\n');
  const qsizetype title = lines.indexOf(QString::fromUtf8(kServiceTitle));
  EXPECT_GE(title, 0) << out.toStdString();
  return title < 0 ? QStringList() : lines.mid(title + 3, 7);
}

// The design as without --operating, then its seven points at the percentages of the heating
// voltage or current, in every form alike: what text marks as beyond the book's table is what
// CSV flags, and that is where the temperature lies outside 2400-2700 K.
TEST(DravelinCalc, OperatingFollowsTheDesignWithItsSevenPoints) {
  for (const char* quantity : {"voltage", "current"}) {
    for (const char* model : {"levels", "any"}) {
      SCOPED_TRACE(std::string(quantity) + " " + model);
      const Outcome plain = RunCalc(Args({"--temperature", model, "100", "1000", "4"}));
      const Outcome text =
          RunCalc(Args({"--operating", quantity, "--temperature", model, "100", "1000", "4"}));
      EXPECT_EQ(text.status, 0);
      EXPECT_EQ(text.err, QString());
      EXPECT_TRUE(text.out.startsWith(plain.out + u'\n' + QString::fromUtf8(kServiceTitle) + u'\n'))
          << text.out.toStdString();
      EXPECT_TRUE(text.out.endsWith(QString::fromUtf8(kInrushNote) + u'\n'));

      const Outcome csv = RunCalc(Args({"--operating", quantity, "--temperature", model, "--format",
                                        "csv", "100", "1000", "4"}));
      EXPECT_EQ(csv.status, 0);
      const QStringList rows = Lines(csv.out);
      ASSERT_EQ(rows.size(), 8);
      const bool power = std::string_view(model) == "any";
      EXPECT_EQ(rows[0], ServiceHeader(power));
      const Design design =
          std::get<Design>(Evaluate(CathodeInputs{100, 1000, 4}, *TemperatureModelNamed(model)));
      const bool byVoltage = std::string_view(quantity) == "voltage";
      const double nominal = byVoltage ? 4.0 : static_cast<double>(design.results.I);

      const QStringList textRows = ServiceTextRows(text.out);
      ASSERT_EQ(textRows.size(), 7);
      bool anyOutside = false;
      for (std::size_t i = 0; i < kRatios.size(); ++i) {
        const std::vector<std::string> row = CsvRecord(rows[static_cast<qsizetype>(i + 1)]);
        ASSERT_EQ(row.size(), ServiceColumns(power));
        EXPECT_EQ(row[0], "1");
        EXPECT_EQ(row[1], kRatios[i]);
        const double varied = Double(row[byVoltage ? 2 : 3]);
        EXPECT_NEAR(varied, nominal * kServicePercents[i] / 100, nominal * 1e-6) << i;
        EXPECT_NEAR(Double(row[4]), Double(row[2]) * Double(row[3]), Double(row[4]) * 1e-12);
        const double kelvin = Double(row[5]);
        const bool outside = kelvin < 2400 || kelvin > 2700;
        EXPECT_EQ(row[9], outside ? "1" : "0") << kelvin;
        anyOutside |= outside;
        EXPECT_EQ(row.back(), "");
        // The design beside each of its points.
        EXPECT_EQ(ServiceField(row, QStringLiteral("designTemp"), power),
                  std::to_string(design.results.Temp));
        EXPECT_EQ(Single(ServiceField(row, QStringLiteral("Lk"), power)), design.results.Lk);
        EXPECT_EQ(ServiceField(row, QStringLiteral("levelExhausted"), power), "0");
        if (power) {
          EXPECT_EQ(Single(ServiceField(row, QStringLiteral("designP"), power)), design.results.P);
        }
        const QString& textRow = textRows[static_cast<qsizetype>(i)];
        EXPECT_TRUE(textRow.startsWith(QString::number(kServicePercents[i]) + u' '))
            << textRow.toStdString();
        EXPECT_EQ(textRow.endsWith(QStringLiteral(" *")), outside) << textRow.toStdString();
      }
      // The temperatures rise with the voltage or current, through the design's own.
      EXPECT_NEAR(Double(CsvRecord(rows[4])[5]), design.results.Temp, 0.5);
      EXPECT_LT(Double(CsvRecord(rows[1])[5]), Double(CsvRecord(rows[7])[5]));
      EXPECT_EQ(text.out.contains(QString::fromUtf8(kBeyondTableNote)), anyOutside);

      // JSON Lines: the same rows, a field per column.
      const Outcome json = RunCalc(Args({"--operating", quantity, "--temperature", model,
                                         "--format", "json", "100", "1000", "4"}));
      EXPECT_EQ(json.status, 0);
      const QStringList objects = Lines(json.out);
      ASSERT_EQ(objects.size(), 7);
      for (qsizetype i = 0; i < objects.size(); ++i) {
        const QJsonObject object = QJsonDocument::fromJson(objects[i].toUtf8()).object();
        const std::vector<std::string> row = CsvRecord(rows[i + 1]);
        EXPECT_EQ(object.value(QStringLiteral("Temp")).toDouble(), Double(row[5]));
        EXPECT_EQ(object.value(QStringLiteral("Iinrush")).toDouble(), Double(row[11]));
        EXPECT_EQ(object.value(QStringLiteral("outside")).toBool(), row[9] == "1");
      }
    }
  }
  // The ratio column says what is varied.
  const Outcome byCurrent = RunCalc(Args({"--operating", "current", "100", "1000", "4"}));
  EXPECT_TRUE(byCurrent.out.contains(QStringLiteral("\nI/In ")));
  EXPECT_FALSE(byCurrent.out.contains(QStringLiteral("U/Un")));
}

// Each column of the text table in one number form: where one figure of a column needs an
// exponent, every figure of it has one. The filaments of a fraction of a milliampere carry
// currents and powers about 1e-4, where the row-by-row form put "9.282e-05" above "0.0001000";
// the ordinary design has no exponent anywhere.
TEST(DravelinCalc, OperatingTextWritesEachColumnInOneForm) {
  struct Case {
    std::vector<const char*> entries;
    bool anyExponent;
  };
  for (const Case& c : {Case{{"0.0002", "1000", "1"}, true}, Case{{"0.0001", "1000", "1"}, true},
                        Case{{"100", "1000", "4"}, false}}) {
    SCOPED_TRACE(c.entries[0]);
    QStringList args{QStringLiteral("--operating"), QStringLiteral("voltage")};
    for (const char* entry : c.entries) {
      args << QString::fromUtf8(entry);
    }
    const Outcome text = RunCalc(args);
    EXPECT_EQ(text.status, 0) << text.err.toStdString();
    const QStringList rows = ServiceTextRows(text.out);
    ASSERT_EQ(rows.size(), 7);
    std::vector<QStringList> cells;
    for (const QString& row : rows) {
      cells.push_back(row.split(u' ', Qt::SkipEmptyParts));
      ASSERT_GE(cells.back().size(), 8) << row.toStdString();
    }
    bool anyExponent = false;
    for (qsizetype column = 1; column < 8; ++column) {
      SCOPED_TRACE(column);
      const auto withExponent = [&](const QStringList& row) { return row[column].contains(u'e'); };
      const bool first = withExponent(cells.front());
      anyExponent = anyExponent || first;
      for (std::size_t r = 0; r < cells.size(); ++r) {
        EXPECT_EQ(withExponent(cells[r]), first) << rows[static_cast<qsizetype>(r)].toStdString();
      }
    }
    EXPECT_EQ(anyExponent, c.anyExponent) << text.out.toStdString();
  }
}

// Text in the user's locale, as the rest of the text; the machine forms stay in the C locale.
TEST(DravelinCalc, OperatingTextInTheUsersLocale) {
  const Outcome polish =
      RunCalc(Args({"--operating", "voltage", "100", "1000", "4"}), "pl_PL.UTF-8");
  EXPECT_EQ(polish.status, 0);
  const QStringList rows = ServiceTextRows(polish.out);
  ASSERT_EQ(rows.size(), 7);
  EXPECT_TRUE(rows[0].startsWith(QStringLiteral("85 "))) << rows[0].toStdString();
  EXPECT_TRUE(rows[0].contains(QStringLiteral(" 3,400 "))) << rows[0].toStdString();
  const QStringList args = Args({"--operating", "voltage", "--format", "csv", "100", "1000", "4"});
  EXPECT_EQ(RunCalc(args, "pl_PL.UTF-8").out, RunCalc(args, "C").out);
}

// Outside 2250-2900 K a point is refused with its message in its row; the design and the other
// points are written, and the exit status is the design's. At 85 % of its current the filament
// of 20 mA for 20000 h runs below 2250 K (and that design falls short, which is still said);
// at 115 % that of 100 mA for 10 h above 2900 K.
TEST(DravelinCalc, OperatingRefusesPointsOutsideTheModelInTheirRows) {
  struct Case {
    std::vector<const char*> entries;
    std::size_t refusedRow;
    MessageId message;
    QString err;
  };
  for (const Case& c :
       {Case{{"20", "20000", "4"}, 0, MessageId::ServiceTooCold, ShortfallLines(8744, 20000)},
        Case{{"100", "10", "4"}, 6, MessageId::ServiceTooHot, QString()}}) {
    const QString message = MessageText(c.message);
    QStringList args = Args({"--operating", "current"});
    for (const char* entry : c.entries) {
      args << QString::fromLatin1(entry);
    }
    const Outcome text = RunCalc(args);
    EXPECT_EQ(text.status, 0);
    EXPECT_EQ(text.err, c.err);
    const QStringList rows = ServiceTextRows(text.out);
    ASSERT_EQ(rows.size(), 7);
    for (qsizetype i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].endsWith(message), static_cast<std::size_t>(i) == c.refusedRow)
          << rows[i].toStdString();
    }

    const Outcome csv =
        RunCalc(QStringList{QStringLiteral("--format"), QStringLiteral("csv")} + args);
    EXPECT_EQ(csv.status, 0);
    const QStringList lines = Lines(csv.out);
    ASSERT_EQ(lines.size(), 8);
    const std::vector<std::string> refused =
        CsvRecord(lines[static_cast<qsizetype>(c.refusedRow + 1)]);
    ASSERT_EQ(refused.size(), ServiceColumns());
    EXPECT_EQ(refused[1], kRatios[c.refusedRow]);
    for (const std::size_t empty : {2, 3, 4, 5, 6, 7, 8, 9, 11}) {
      EXPECT_EQ(refused[empty], "") << empty;
    }
    EXPECT_GT(Double(refused[10]), 0);  // R20 is the filament's, whatever it runs at
    EXPECT_EQ(refused.back(), message.toStdString());
    EXPECT_EQ(CsvRecord(lines[4]).back(), "");
    // The design's shortfall, which text warns of, is in every row of its points, refused or not.
    const std::string shortfall = c.err.isEmpty() ? "0" : "1";
    for (qsizetype i = 1; i < lines.size(); ++i) {
      const std::vector<std::string> row = CsvRecord(lines[i]);
      EXPECT_EQ(ServiceField(row, QStringLiteral("levelExhausted")), shortfall) << i;
      EXPECT_EQ(ServiceField(row, QStringLiteral("designTteor")),
                std::to_string(CalculateCathode({std::stof(c.entries[0]), std::stof(c.entries[1]),
                                                 std::stof(c.entries[2])})
                                   .Tteor));
    }
    const Outcome json =
        RunCalc(QStringList{QStringLiteral("--format"), QStringLiteral("json")} + args);
    for (const QString& object : Lines(json.out)) {
      EXPECT_EQ(QJsonDocument::fromJson(object.toUtf8())
                    .object()
                    .value(QStringLiteral("levelExhausted"))
                    .toBool(),
                !c.err.isEmpty())
          << object.toStdString();
    }
  }
}

// On a stock wire: the wire heads the results, which add the heating power; the design is the
// one the core makes on that wire, in every form, and a shortfall warns as it does anywhere.
TEST(DravelinCalc, WireDesignsOnTheStockWire) {
  const Design design =
      std::get<Design>(EvaluateOnWire(CathodeInputs{100, 1000, 4}, 0.2, TemperatureModel::Levels));
  const Outcome text = RunCalc(Args({"--wire", "0.2", "100", "1000", "4"}));
  EXPECT_EQ(text.status, 0);
  EXPECT_EQ(text.err, QString());
  const QStringList lines = Lines(text.out);
  ASSERT_EQ(lines.size(), static_cast<qsizetype>(kResultRows.size() + 2)) << text.out.toStdString();
  EXPECT_EQ(lines[0], QStringLiteral("drut 0.2 mm"));
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^średnica katody: +0\\.2 +\\[mm\\]$"))
                  .match(lines[3])
                  .hasMatch())
      << lines[3].toStdString();
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^moc żarzenia: +%1 +\\[W\\]$")
                                     .arg(QRegularExpression::escape(QString::fromStdString(
                                         FormatSingle(design.results.P, MachineSymbols())))))
                  .match(lines[5])
                  .hasMatch())
      << lines[5].toStdString();
  const Outcome polish = RunCalc(Args({"--wire", "0,2", "100", "1000", "4"}), "pl_PL.UTF-8");
  EXPECT_TRUE(polish.out.startsWith(QStringLiteral("drut 0,2 mm\n"))) << polish.out.toStdString();

  const Outcome csv = RunCalc(Args({"--format", "csv", "--wire=0.2", "100", "1000", "4"}));
  EXPECT_EQ(csv.status, 0);
  const QStringList rows = Lines(csv.out);
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[0], QStringLiteral("line,Ie,T,U,Tteor,Temp,I,P,d,Lk,Ls,Ier,level,"
                                    "levelExhausted,error"));
  const std::vector<std::string> row = CsvRow(rows[1]);
  EXPECT_EQ(row[4], std::to_string(design.results.Tteor));
  EXPECT_EQ(Single(row[6]), design.results.I);
  EXPECT_EQ(Single(row[7]), design.results.P);
  EXPECT_EQ(row[8], "0.2");
  EXPECT_EQ(Single(row[9]), design.results.Lk);
  EXPECT_EQ(Single(row[11]), design.results.Ier);
  const Outcome json = RunCalc(Args({"--format", "json", "--wire", "0.2", "100", "1000", "4"}));
  const QJsonObject object = QJsonDocument::fromJson(json.out.toUtf8()).object();
  EXPECT_EQ(static_cast<float>(object.value(QStringLiteral("P")).toDouble()), design.results.P);

  // A thin wire does not last 20000 h even at 2400 K.
  const Outcome shortfall = RunCalc(Args({"--wire", "0.05", "100", "20000", "4"}));
  EXPECT_EQ(shortfall.status, 0);
  EXPECT_EQ(shortfall.err, ShortfallLines(3000, 20000));
  const Outcome shortfallCsv =
      RunCalc(Args({"--format", "csv", "--wire", "0.05", "100", "20000", "4"}));
  EXPECT_EQ(CsvRow(Lines(shortfallCsv.out)[1])[13], "1");
}

// --operating with --wire: the points in service of the design on the wire.
TEST(DravelinCalc, OperatingOnAWire) {
  const Design design =
      std::get<Design>(EvaluateOnWire(CathodeInputs{100, 1000, 4}, 0.2, TemperatureModel::Levels));
  const ServiceTable table = ServiceTableOf(design, HeatingQuantity::Current);
  const Outcome csv = RunCalc(
      Args({"--wire", "0.2", "--operating", "current", "--format", "csv", "100", "1000", "4"}));
  EXPECT_EQ(csv.status, 0);
  const QStringList rows = Lines(csv.out);
  ASSERT_EQ(rows.size(), 8);
  // The design on the wire carries its heating power, beside each point too.
  EXPECT_EQ(rows[0], ServiceHeader(true));
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    const std::vector<std::string> row = CsvRecord(rows[static_cast<qsizetype>(i + 1)]);
    EXPECT_EQ(Double(row[3]), table.rows[i].point.I);
    EXPECT_EQ(Double(row[5]), table.rows[i].point.Temp);
    EXPECT_EQ(Double(row[10]), table.figures.R20);
  }
  const Outcome text =
      RunCalc(Args({"--wire", "0.2", "--operating", "current", "100", "1000", "4"}));
  EXPECT_TRUE(
      text.out.startsWith(RunCalc(Args({"--wire", "0.2", "100", "1000", "4"})).out + u'\n'));
  EXPECT_EQ(ServiceTextRows(text.out).size(), 7);
}

// Each row of a batch gives its seven points under its own line number, as it gives them alone;
// a refused row is refused as without --operating.
TEST(DravelinCalc, OperatingInABatch) {
  const QByteArray rows = "Ie,T,U\n100,1000,4\n20,20000,4\nx,1,2\n";
  const Outcome batch =
      RunCalc(Args({"--batch", "-", "--operating", "voltage", "--format", "csv"}), "C", rows);
  EXPECT_EQ(batch.status, 1);
  EXPECT_EQ(batch.err, QString());
  const QStringList lines = Lines(batch.out);
  ASSERT_EQ(lines.size(), 1 + 7 + 7 + 1);
  EXPECT_EQ(lines[0], kServiceHeader);
  for (const auto& [line, entries] :
       {std::pair{2, Args({"100", "1000", "4"})}, std::pair{3, Args({"20", "20000", "4"})}}) {
    const QStringList alone =
        Lines(RunCalc(Args({"--operating", "voltage", "--format", "csv"}) + entries).out);
    ASSERT_EQ(alone.size(), 8);
    for (qsizetype i = 1; i < alone.size(); ++i) {
      QString expected = alone[i];
      expected.replace(0, 1, QString::number(line));
      EXPECT_EQ(lines[(line - 2) * 7 + i], expected);
    }
  }
  EXPECT_EQ(lines.back(), QStringLiteral("4") + QString(kServiceHeader.count(u','), u',') + u'"' +
                              MessageText(MessageId::NotANumber) + u'"')
      << lines.back().toStdString();

  const Outcome text =
      RunCalc(Args({"--batch", "-", "--wire", "0.2", "--operating", "voltage"}), "C", rows);
  EXPECT_EQ(text.status, 1);
  // The wire does not last 20000 h even at 2400 K.
  EXPECT_EQ(text.err, ShortfallLines(12000, 20000, QStringLiteral("wiersz 3: ")) +
                          QStringLiteral("wiersz 4: ") + Line(MessageId::NotANumber));
  EXPECT_TRUE(text.out.startsWith(QStringLiteral("wiersz 2:\ndrut 0.2 mm\n")));
  EXPECT_TRUE(text.out.contains(QStringLiteral("\n\nwiersz 3:\ndrut 0.2 mm\n")));
  EXPECT_EQ(text.out.count(QString::fromUtf8(kServiceTitle)), 2);
}

// ---------------------------------------------------------------------------------------------
// --language: the words of the text, the warnings and the sheet; never the numbers, the machine
// forms or the exit statuses.

struct LanguageCase {
  const char* name;
  std::vector<const char*> args;
  const char* input = "";  // standard input, for --batch -
};

void PrintTo(const LanguageCase& c, std::ostream* out) {
  *out << c.name;
}

class InEnglish : public testing::TestWithParam<LanguageCase> {
 protected:
  static QStringList With(const char* language, const std::vector<const char*>& args) {
    QStringList list{QStringLiteral("--language"), QString::fromLatin1(language)};
    for (const char* arg : args) {
      list << QString::fromUtf8(arg);
    }
    return list;
  }
  static Outcome Run(const char* language, const std::vector<const char*>& args) {
    return RunCalc(With(language, args), "C", QByteArray(GetParam().input));
  }
};

// The catalogue's Polish texts whose English differs, each pattern by the longest of its words
// between the figures' places: one of them in English output is a text left untranslated, also
// where it has no Polish letter ("wiersz 2:").
std::vector<QString> UntranslatedForms() {
  static const QRegularExpression place(QStringLiteral("%[1-9]"));
  std::vector<QString> forms;
  for (const CatalogueEntry& entry : EnglishCatalogue()) {
    if (entry.english == entry.polish) {
      continue;
    }
    QString longest;
    for (const QString& part : QString::fromUtf8(entry.polish).split(place)) {
      if (part.size() > longest.size()) {
        longest = part;
      }
    }
    if (longest.trimmed().size() >= 4) {
      forms.push_back(longest);
    }
  }
  return forms;
}

TEST_P(InEnglish, WordsTheTextAndItsWarningsInEnglish) {
  const Outcome english = Run("en", GetParam().args);
  const Outcome polish = Run("pl", GetParam().args);
  EXPECT_EQ(english.status, polish.status);
  const QString said = english.out + english.err;
  ASSERT_FALSE(said.isEmpty());
  EXPECT_EQ(PolishLetterIn(said), std::nullopt) << said.toStdString();
  for (const QString& form : UntranslatedForms()) {
    EXPECT_FALSE(said.contains(form)) << form.toStdString() << " in\n" << said.toStdString();
  }
  // Something was said in words, and in other words than in Polish.
  EXPECT_NE(said, polish.out + polish.err);
  // The same lines, the same figures.
  EXPECT_EQ(english.out.count(u'\n'), polish.out.count(u'\n'));
  EXPECT_EQ(english.err.count(u'\n'), polish.err.count(u'\n'));
}

TEST_P(InEnglish, WritesTheMachineFormsAsInPolish) {
  for (const char* format : {"csv", "json"}) {
    std::vector<const char*> args = GetParam().args;
    args.insert(args.begin(), {"--format", format});
    const Outcome english = Run("en", args);
    const Outcome polish = Run("pl", args);
    EXPECT_EQ(english.status, polish.status) << format;
    EXPECT_EQ(english.out.toUtf8(), polish.out.toUtf8()) << format;
    EXPECT_EQ(english.err.toUtf8(), polish.err.toUtf8()) << format;
    EXPECT_FALSE(english.out.isEmpty()) << format;
  }
}

INSTANTIATE_TEST_SUITE_P(
    DravelinCalc, InEnglish,
    testing::Values(LanguageCase{"Design", {"100", "1000", "4"}},
                    LanguageCase{"Levels", {"--levels", "100", "1000", "4"}},
                    LanguageCase{"ShortfallOverLevelsAtAnyTemperature",
                                 {"--levels", "--temperature", "any", "20", "20000", "4"}},
                    LanguageCase{"NegativeEffectiveLength", {"1000", "1000", "0.5"}},
                    LanguageCase{"StockWire", {"--wire", "0.25", "100", "1000", "4"}},
                    LanguageCase{"Solve", {"--solve", "100", "1000", "4"}},
                    LanguageCase{"SolveRefusedWithTheNearest", {"--solve", "100", "1000", "1"}},
                    LanguageCase{"OperatingVoltage",
                                 {"--operating", "voltage", "100", "1000", "4"}},
                    LanguageCase{"OperatingCurrentWithShortfall",
                                 {"--operating", "current", "20", "20000", "4"}},
                    // Points refused in service, with their messages in their rows.
                    LanguageCase{"OperatingRefusesPoints",
                                 {"--operating", "voltage", "--wire", "0.05", "100", "1000", "4"}},
                    LanguageCase{"Refused", {"abc", "1000", "4"}},
                    LanguageCase{"BatchWithRefusedRows",
                                 {"--batch", "-"},
                                 "Ie,T,U\n100,1000,4\n1,2\nx,1,1\n20,20000,4\n"},
                    LanguageCase{"BatchWithAQuoteNeverClosed",
                                 {"--batch", "-"},
                                 "100,1000,4\n\"20,20000,4\n100,1000,4\n"}),
    [](const testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

// The sheet follows --language too: the results beside it stay those of the text.
TEST(DravelinCalc, SheetInEnglish) {
  for (const auto& args : {Args({"100", "1000", "4"}), Args({"--wire", "0.25", "20", "20000", "4"}),
                           Args({"--temperature", "any", "1000", "1000", "0.5"})}) {
    const QStringList english =
        QStringList{QStringLiteral("--language"), QStringLiteral("en")} + args;
    const Outcome sheet =
        RunCalc(QStringList{QStringLiteral("--sheet"), QStringLiteral("-")} + english);
    EXPECT_EQ(sheet.status, 0);
    EXPECT_TRUE(sheet.out.startsWith(QStringLiteral("<?xml")));
    EXPECT_EQ(PolishLetterIn(sheet.out), std::nullopt);
    // The results on the error stream, after the warning they come with.
    const Outcome text = RunCalc(english);
    EXPECT_EQ(sheet.err, text.err + text.out);
    // The Polish sheet of the same design differs in its words only, not in its ids.
    const Outcome polish =
        RunCalc(QStringList{QStringLiteral("--sheet"), QStringLiteral("-")} + args);
    static const QRegularExpression id(QStringLiteral(" id=\"[^\"]*\""));
    QStringList englishIds;
    QStringList polishIds;
    for (const auto& match : id.globalMatch(sheet.out)) {
      englishIds << match.captured();
    }
    for (const auto& match : id.globalMatch(polish.out)) {
      polishIds << match.captured();
    }
    EXPECT_FALSE(englishIds.isEmpty());
    EXPECT_EQ(englishIds, polishIds);
  }
}

// Polish unless English is asked for, whatever the locale says; the numbers follow the locale
// whatever the language.
TEST(DravelinCalc, LanguageIsPolishByDefaultAndNumbersFollowTheLocale) {
  const QStringList design = Args({"100", "1000", "4"});
  for (const char* locale : {"C", "en_US.UTF-8", "en_GB.UTF-8", "pl_PL.UTF-8"}) {
    const Outcome byDefault = RunCalc(design, locale);
    EXPECT_EQ(byDefault.out, RunCalc(Args({"--language", "pl", "100", "1000", "4"}), locale).out)
        << locale;
    EXPECT_TRUE(byDefault.out.startsWith(QString::fromUtf8(kResultRows[0].caption))) << locale;
  }
  const Outcome english = RunCalc(Args({"--language", "en", "100", "1000", "4"}), "pl_PL.UTF-8");
  EXPECT_EQ(english.status, 0);
  ExpectDesignText(english.out,
                   {"3387", "2500", "6,410256", "0,2604388", "5,090924", "2,890639", "70,47991"},
                   Language::English);
  const Outcome dots = RunCalc(Args({"--language=en", "100", "1000", "4"}), "C");
  ExpectDesignText(dots.out,
                   {"3387", "2500", "6.410256", "0.2604388", "5.090924", "2.890639", "70.47991"},
                   Language::English);
  // The code is read as the user types it, case aside.
  EXPECT_EQ(RunCalc(Args({"--language", "EN", "100", "1000", "4"})).out, dots.out);
}

// Usage errors and file errors are worded in the language in use, Polish by default, English
// with --language en wherever it stands, after the option refused too; the system's reason
// in the same language where the system words it so.
TEST(DravelinCalc, UsageAndFileErrorsFollowTheLanguage) {
  struct Case {
    QStringList args;
    std::string polish;
    std::string english;
  };
  const std::vector<Case> cases{
      {Args({"--bogus", "100", "1000", "4"}),
       "dravelin-calc: nieznana opcja --bogus\nWięcej informacji: 'dravelin-calc --help'.\n",
       "dravelin-calc: unknown option --bogus\nTry 'dravelin-calc --help' for more information.\n"},
      {Args({"100", "1000"}), "oczekiwano trzech założeń IE T U, podano 2\n",
       "expected three entries IE T U, got 2\n"},
      {Args({"--format", "xml", "100", "1000", "4"}), "nieznany format 'xml' (text, csv lub json)",
       "unknown format 'xml' (text, csv or json)"},
      {Args({"--levels", "--solve", "100", "1000", "4"}),
       "--levels i --solve nie łączą się ze sobą, podano --solve",
       "--levels and --solve cannot be combined, got --solve"},
      {Args({"--batch", "/nonexistent/rows.csv"}),
       "dravelin-calc: nie można otworzyć /nonexistent/rows.csv: " +
           SystemReason(ENOENT, Language::Polish) + '\n',
       "dravelin-calc: cannot open /nonexistent/rows.csv: " +
           SystemReason(ENOENT, Language::English) + '\n'},
      {Args({"--batch", "/"}),
       "dravelin-calc: nie można odczytać /: " + SystemReason(EISDIR, Language::Polish) + '\n',
       "dravelin-calc: cannot read /: " + SystemReason(EISDIR, Language::English) + '\n'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.join(u' ').toStdString());
    const Outcome polish = RunCalc(c.args);
    EXPECT_EQ(polish.status, 2);
    EXPECT_THAT(polish.err.toStdString(), testing::HasSubstr(c.polish));
    for (const QStringList& english :
         {Args({"--language", "en"}) + c.args, c.args + Args({"--language=en"})}) {
      const Outcome outcome = RunCalc(english);
      EXPECT_EQ(outcome.status, 2);
      EXPECT_THAT(outcome.err.toStdString(), testing::HasSubstr(c.english));
      EXPECT_EQ(PolishLetterIn(outcome.err), std::nullopt);
    }
  }
}

// Refused in Polish, or in English where an English --language stands beside it.
TEST(DravelinCalc, UnknownLanguageIsAUsageError) {
  for (const auto& args :
       {Args({"--language", "de", "100", "1000", "4"}), Args({"--language=", "100", "1000", "4"}),
        Args({"--language", "english", "100", "1000", "4"}),
        Args({"--language", "pl_PL", "100", "1000", "4"})}) {
    const Outcome outcome = RunCalc(args);
    EXPECT_EQ(outcome.status, 2) << args.join(u' ').toStdString();
    EXPECT_EQ(outcome.out, QString());
    EXPECT_THAT(outcome.err.toStdString(), testing::HasSubstr("(pl lub en)"));
    EXPECT_THAT(outcome.err.toStdString(), testing::HasSubstr("--help"));
  }
  for (const auto& args : {Args({"--language", "en", "--language", "xx", "100", "1000", "4"}),
                           Args({"--language", "xx", "--language", "en", "100", "1000", "4"})}) {
    const Outcome outcome = RunCalc(args);
    EXPECT_EQ(outcome.status, 2) << args.join(u' ').toStdString();
    EXPECT_THAT(outcome.err.toStdString(),
                testing::HasSubstr("unknown language 'xx' (pl or en)\nTry 'dravelin-calc --help'"));
  }
  // Without its code the option is refused as every option that takes a value.
  const Outcome bare = RunCalc(Args({"100", "1000", "4", "--language"}));
  EXPECT_EQ(bare.status, 2);
  EXPECT_THAT(bare.err.toStdString(), testing::HasSubstr("--language"));
}

// --wire D --solve IE T: the voltage found, fed back as the third entry on the same wire, gives
// the emission asked for; text, csv and json show the same design.
TEST(DravelinCalc, WireSolvedForEmissionFindsTheVoltage) {
  for (const char* model : {"levels", "any"}) {
    SCOPED_TRACE(model);
    const Outcome csv = RunCalc(Args(
        {"--temperature", model, "--wire", "0.2", "--solve", "--format", "csv", "100", "1000"}));
    EXPECT_EQ(csv.status, 0);
    EXPECT_EQ(csv.err, QString());
    const QStringList lines = Lines(csv.out);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0],
              QStringLiteral("line,Ie,T,U,Tteor,Temp,I,P,d,Lk,Ls,Ier,level,levelExhausted,error,"
                             "deviation"));
    const std::vector<std::string> row = CsvRow(lines[1]);
    ASSERT_EQ(row.size(), 16u);
    EXPECT_EQ(row[1], "100");
    EXPECT_EQ(row[8], "0.2");
    EXPECT_EQ(row[13], "0");  // lasts
    const float U = Single(row[3]);
    EXPECT_NEAR(Single(row[11]), 100, 100 * 5e-7);
    EXPECT_NEAR(Double(row[15]), 0, 5e-7);

    // Through the design on the wire at that voltage, as the user would check it.
    const Outcome again = RunCalc(Args({"--temperature", model, "--wire", "0.2", "--format", "csv",
                                        "100", "1000", row[3].c_str()}));
    const std::vector<std::string> checked = CsvRow(Lines(again.out)[1]);
    EXPECT_EQ(Single(checked[3]), U);
    EXPECT_EQ(checked[11], row[11]);  // the same Ier, to the last bit
    EXPECT_EQ(checked[9], row[9]);    // and the same length

    const Outcome text =
        RunCalc(Args({"--temperature", model, "--wire", "0.2", "--solve", "100", "1000"}));
    EXPECT_EQ(text.status, 0);
    const QStringList textLines = Lines(text.out);
    ASSERT_GE(textLines.size(), 3);
    EXPECT_EQ(textLines[0], QStringLiteral("drut 0.2 mm"));
    EXPECT_TRUE(textLines[1].startsWith(QStringLiteral("napięcie żarzenia [V]:")));
    EXPECT_TRUE(textLines[1].endsWith(QString::fromStdString(row[3])))
        << textLines[1].toStdString();
    EXPECT_TRUE(text.out.contains(QStringLiteral("żądana emisja rzeczywista:")));

    const Outcome json = RunCalc(Args(
        {"--temperature", model, "--wire", "0.2", "--solve", "--format", "json", "100", "1000"}));
    const QJsonObject object = QJsonDocument::fromJson(json.out.toUtf8()).object();
    EXPECT_EQ(static_cast<float>(object.value(QStringLiteral("U")).toDouble()), U);
    EXPECT_TRUE(object.contains(QStringLiteral("deviation")));
  }
}

TEST(DravelinCalc, WireTooThinForTheLifetimeIsRefusedWithWhatItLasts) {
  const Outcome text = RunCalc(Args({"--wire", "0.2", "--solve", "100", "20000"}));
  EXPECT_EQ(text.status, 1);
  EXPECT_EQ(text.out, QString());
  EXPECT_EQ(text.err, QStringLiteral("Drut jest zbyt cienki: nawet w 2400 K jego trwałość "
                                     "obliczona (12000 h) jest krótsza od zakładanej!\n"));
  const Outcome english =
      RunCalc(Args({"--language", "en", "--wire", "0.2", "--solve", "100", "20000"}));
  EXPECT_EQ(english.status, 1);
  EXPECT_TRUE(english.err.startsWith(QStringLiteral("The wire is too thin")))
      << english.err.toStdString();
  EXPECT_TRUE(english.err.contains(QStringLiteral("(12000 h)")));
  const Outcome csv =
      RunCalc(Args({"--format", "csv", "--wire", "0.2", "--solve", "100", "20000"}));
  EXPECT_EQ(csv.status, 1);
  EXPECT_TRUE(Lines(csv.out).last().contains(QStringLiteral("(12000 h)")));
}

// The points asked for, read in the user's locale: a list of the values themselves, or a range
// of percentages.
TEST(DravelinCalc, OperatingAtThePointsAskedFor) {
  const Outcome polish = RunCalc(Args({"--operating", "voltage", "--points", "3,6;3,8;4,2",
                                       "--format", "csv", "100", "1000", "4"}),
                                 "pl_PL");
  EXPECT_EQ(polish.status, 0);
  const QStringList lines = Lines(polish.out);
  ASSERT_EQ(lines.size(), 4);
  const std::array<double, 3> volts{3.6, 3.8, 4.2};
  for (std::size_t i = 0; i < volts.size(); ++i) {
    const std::vector<std::string> row = CsvRecord(lines[static_cast<qsizetype>(i) + 1]);
    EXPECT_EQ(Double(row[2]), volts[i]);
    EXPECT_DOUBLE_EQ(Double(row[1]), volts[i] / 4);
  }

  const Outcome range =
      RunCalc(Args({"--operating", "current", "--range", "80:120:2.5", "100", "1000", "4"}));
  EXPECT_EQ(range.status, 0);
  const QStringList all = range.out.split(u'\n');
  const qsizetype title = all.indexOf(QString::fromUtf8(kServiceTitle));
  ASSERT_GE(title, 0);
  const QStringList rows = all.mid(title + 3, 17);
  EXPECT_TRUE(rows.first().startsWith(QStringLiteral("80 ")));
  EXPECT_TRUE(rows[1].startsWith(QStringLiteral("82.5 ")));
  EXPECT_TRUE(rows.last().startsWith(QStringLiteral("120 ")));
  EXPECT_FALSE(all[title + 3 + 17].startsWith(QStringLiteral("1"))) << "17 rows, no more";

  const Outcome refused = RunCalc(Args(
      {"--language", "en", "--operating", "voltage", "--range", "120:80:5", "100", "1000", "4"}));
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.out, QString());
  EXPECT_TRUE(refused.err.contains(QStringLiteral("--range needs TO not below FROM")));
}

// Designs no one can build: a note under the results, no warning and no other exit status.
TEST(DravelinCalc, AdvisoriesAreNotedUnderTheText) {
  struct Case {
    std::initializer_list<const char*> entries;
    MessageId note;
  };
  for (const Case& c : {Case{{"0.5", "100", "30"}, MessageId::FinerThanDrawn},
                        Case{{"3000", "1000", "100"}, MessageId::LongerThanMetre},
                        Case{{"100", "1000", "2.5"}, MessageId::CooledEndsOverHalf}}) {
    const Outcome text = RunCalc(Args(c.entries));
    EXPECT_EQ(text.status, 0);
    EXPECT_EQ(text.err, QString());
    EXPECT_TRUE(text.out.endsWith(Line(c.note))) << text.out.toStdString();
  }
  const Outcome english = RunCalc(Args({"--language", "en", "0.5", "100", "30"}));
  EXPECT_TRUE(english.out.endsWith(QStringLiteral(
      "Note: the filament diameter is below 0.01 mm: tungsten wire is not drawn that fine.\n")));
  const Outcome ordinary = RunCalc(Args({"100", "1000", "4"}));
  EXPECT_FALSE(ordinary.out.contains(QStringLiteral("Uwaga")));
}

// Points whose cooled ends outgrow the filament run but cannot be used: marked, and noted once;
// below them, a current whose voltage would not cover the cooled ends says so.
TEST(DravelinCalc, OperatingMarksUnusablePointsAndNamesCooledEndsTakingAll) {
  const Outcome text = RunCalc(Args({"--operating", "current", "100", "1000", "1.5"}));
  EXPECT_EQ(text.status, 0);
  const QStringList rows = ServiceTextRows(text.out);
  ASSERT_EQ(rows.size(), 7);
  for (qsizetype i = 0; i < rows.size(); ++i) {
    // Ier, the seventh column, is negative up to 100 % of the current here.
    EXPECT_EQ(rows[i].endsWith(u'!'), i <= 3) << rows[i].toStdString();
  }
  EXPECT_EQ(text.out.count(QStringLiteral("! ") + MessageText(MessageId::ServiceRowUnusable)), 1);

  const Outcome starved = RunCalc(Args({"--operating", "current", "100", "1000", "0.05"}));
  const QStringList starvedRows = ServiceTextRows(starved.out);
  ASSERT_EQ(starvedRows.size(), 7);
  EXPECT_TRUE(starvedRows[0].endsWith(MessageText(MessageId::ServiceCooledEndsTakeAll)));
  EXPECT_FALSE(starved.out.contains(MessageText(MessageId::NoFilament)));
}

// One rule for a wire's size: a positive diameter, or a figure of its design, beyond what a single
// holds, too large or too small, is refused as results out of range; what is no positive number
// is a usage error.
TEST(DravelinCalc, WireSizesBeyondTheSinglesAreRefusedAlike) {
  for (const char* size : {"1e400", "1e39", "1e-27", "1e-40", "1e-300", "1e-400"}) {
    for (const char* format : {"text", "csv"}) {
      const Outcome outcome =
          RunCalc(Args({"--format", format, "--wire", size, "100", "1000", "4"}));
      EXPECT_EQ(outcome.status, 1) << size;
      EXPECT_TRUE((format[0] == 't' ? outcome.err : outcome.out)
                      .contains(MessageText(MessageId::OutOfRange)))
          << size << ' ' << format;
    }
  }
  const Outcome fine = RunCalc(Args({"--wire", "1e-20", "100", "1000", "4"}));
  EXPECT_EQ(fine.status, 0);
  for (const char* size : {"0", "-1e400", "abc"}) {
    EXPECT_EQ(RunCalc(Args({"--wire", size, "100", "1000", "4"})).status, 2) << size;
  }
}

}  // namespace
}  // namespace dravelin
