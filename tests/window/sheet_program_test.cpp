// SPDX-License-Identifier: GPL-3.0-or-later
// `dravelin --sheet` as a script runs it: the PDF it writes, read back with poppler's tools, its
// messages and its exit status.

#include "core/design_sheet.h"
#include "core/evaluation.h"
#include "core/file_output.h"
#include "core/qt_locale.h"
#include "core/results_text.h"
#include "core/service.h"
#include "dravelin/version.h"
#include "tests/support/program_run.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <utility>
#include <vector>

namespace dravelin {
namespace {

using Outcome = ProgramOutcome;

using Variables = std::vector<std::pair<const char*, const char*>>;

// Runs a program to its end through RunProgram with an environment the test controls, and hands
// back its exit status, standard output and standard error. Variables are inserted last, so a test
// can override LC_ALL or put back one of the two names removed here.
Outcome RunTool(const QString& program, const QStringList& args, const char* locale = "C",
                const Variables& variables = {}) {
  // Starts from the caller's environment rather than an empty one, so that PATH still leads to sh
  // and the poppler tools.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // LC_ALL outranks LANG and the other LC_ variables, so this one setting fixes the locale
  // whatever the caller has.
  environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(locale));
  environment.remove(QStringLiteral("DISPLAY"));  // no display is needed
  // A platform chosen by whoever runs the tests would otherwise reach the program, and the runs
  // would no longer show that it manages with neither variable set.
  environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
  for (const auto& [name, value] : variables) {
    environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
  }
  return RunProgram(program, args, environment);
}

// DRAVELIN_PATH must be a string literal supplied by the build, since QStringLiteral accepts
// nothing else. The tests run the real executable, so what they see is what a script would see.
Outcome Dravelin(const QStringList& args, const char* locale = "C",
                 const Variables& variables = {}) {
  return RunTool(QStringLiteral(DRAVELIN_PATH), args, locale, variables);
}

// dravelin --sheet PATH 100 1000 4 while `cat` reads PATH, a FIFO, into `copy`. A program that
// put a file in the FIFO's place would leave cat waiting, until `timeout` ends it.
Outcome DravelinBesideAReader(const QString& fifo, const QString& copy) {
  // The reader goes to the background first, because opening a FIFO for writing blocks until
  // someone reads it. `shift 2` drops the FIFO and the copy, leaving the program and its arguments
  // in "$@". The status is saved before `wait`, which would overwrite `$?`; `wait` itself makes
  // sure the copy is complete before the test reads it.
  const QString script = QStringLiteral(
      "timeout 30 cat \"$1\" > \"$2\" & shift 2; \"$@\"; status=$?; wait; exit $status");
  // With `sh -c`, the first word after the script becomes `$0`, hence the second "sh"; `fifo` is
  // then `$1` and `copy` is `$2`. The FIFO is passed twice: once for cat, once as the program's
  // sheet path.
  return RunTool(QStringLiteral("sh"),
                 {QStringLiteral("-c"), script, QStringLiteral("sh"), fifo, copy,
                  QStringLiteral(DRAVELIN_PATH), QStringLiteral("--sheet"), fifo,
                  QStringLiteral("100"), QStringLiteral("1000"), QStringLiteral("4")});
}

Outcome DravelinCalc(const QStringList& args, const char* locale = "C",
                     const Variables& variables = {}) {
  return RunTool(QStringLiteral(DRAVELIN_CALC_PATH), args, locale, variables);
}

// `program` with its standard output on a pipe whose reader has gone, as `| head -c 10` leaves it
// once it has its bytes, and SIGPIPE at its default, as a shell starts a program; the status
// 128 + the signal's number when a signal ends it.
Outcome RunIntoAPipeNoOneReads(const QString& program, const QStringList& args) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
  environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
  process.setProcessEnvironment(environment);
  process.setChildProcessModifier([] {
    int ends[2];
    if (::pipe(ends) == 0) {
      ::close(ends[0]);
      ::dup2(ends[1], STDOUT_FILENO);
      ::close(ends[1]);
    }
    std::signal(SIGPIPE, SIG_DFL);
  });
  process.start(program, args);
  EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
  Outcome outcome;
  // A signal's number is the exit code Qt gives a process that a signal ended.
  outcome.status =
      process.exitStatus() == QProcess::NormalExit ? process.exitCode() : 128 + process.exitCode();
  outcome.err = QString::fromUtf8(process.readAllStandardError());
  return outcome;
}

// A file that cannot be opened reads as empty, so a check for "%PDF-" fails in the ordinary way.
// Two unreadable files would compare equal, so a comparison needs another check beside it.
QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each object where the cross-reference table says, and the table where startxref says: a
// reader would otherwise rebuild the table or refuse the file.
void ExpectCrossReferencesHold(const QByteArray& pdf) {
  // Latin-1 turns each byte into one character, so compressed streams pass through the pattern
  // undisturbed. The pattern is tied to the end of the file, so a "startxref" elsewhere does not
  // count. A failed ASSERT here leaves only this helper; the calling test goes on.
  const auto start = QRegularExpression(QStringLiteral("startxref\\s+(\\d+)\\s+%%EOF\\s*$"))
                         .match(QString::fromLatin1(pdf));
  ASSERT_TRUE(start.hasMatch());
  const qsizetype table = start.captured(1).toLongLong();
  // The `^` demands the keyword exactly at the offset read above. 32 bytes are ample for the
  // heading: "xref\n0 6\n" takes 9. An offset past the end gives an empty piece, which does not
  // match.
  const auto header = QRegularExpression(QStringLiteral("^xref\n0 (\\d+)\n"))
                          .match(QString::fromLatin1(pdf.mid(table, 32)));
  ASSERT_TRUE(header.hasMatch());
  const qsizetype entries = table + header.capturedLength();
  // An entry is 20 bytes long, so object 3 has its entry 60 bytes after the heading. The count
  // includes object 0, the head of the free list, which has no body: "0 6" means objects 1 to 5
  // are looked at.
  for (int object = 1; object < header.captured(1).toInt(); ++object) {
    const QByteArray entry = pdf.mid(entries + object * 20, 20);
    // Ten digits of offset, a space, five of generation and a space put the type letter at index
    // 17. Entries marked 'f' are free and point at no object.
    if (entry.at(17) == 'n') {
      const QByteArray head = QByteArray::number(object) + " 0 obj\n";
      EXPECT_EQ(pdf.mid(entry.left(10).toLongLong(), head.size()), head) << object;
    }
  }
}

// --help and --version print and end, a command line that is not Dravelin's nor Qt's is refused
// with the way to the help, and Qt's own options still reach Qt: none of these opens the window,
// which under the offscreen platform would never end (the run's time limit would end the test).
TEST(DravelinCommandLine, HelpVersionAndRefusalsEndWithoutAWindow) {
  const auto hasPolishLetter = [](const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ").contains(c); });
  };
  struct Case {
    QStringList args;
    int status;
    QString outStart;  // what standard output starts with; empty: nothing at all
    QString errLine;   // a line standard error holds; empty: nothing at all
    Language language;
  };
  const QString polishHelp = QStringLiteral("Użycie: dravelin [--language pl|en]");
  const QString englishHelp = QStringLiteral("Usage: dravelin [--language pl|en]");
  const QString version = QStringLiteral("dravelin ") + FromUtf8(kVersion) + u'\n';
  const QString hint = QStringLiteral("Pomoc: dravelin --help");
  const QString englishHint = QStringLiteral("Try 'dravelin --help' for more information.");
  const std::vector<Case> cases{
      {{QStringLiteral("--help")}, 0, polishHelp, {}, Language::Polish},
      {{QStringLiteral("--language"), QStringLiteral("en"), QStringLiteral("--help")},
       0,
       englishHelp,
       {},
       Language::English},
      {{QStringLiteral("--help"), QStringLiteral("--language=en")},
       0,
       englishHelp,
       {},
       Language::English},
      // Help wins over the rest of the command line, and writes no sheet.
      {{QStringLiteral("--sheet"), QStringLiteral("k.pdf"), QStringLiteral("--help")},
       0,
       polishHelp,
       {},
       Language::Polish},
      {{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--help")},
       0,
       polishHelp,
       {},
       Language::Polish},
      {{QStringLiteral("--version")}, 0, version, {}, Language::Polish},
      {{QStringLiteral("--bogus")},
       2,
       {},
       QStringLiteral("dravelin: nieznana opcja --bogus"),
       Language::Polish},
      {{QStringLiteral("--language"), QStringLiteral("en"), QStringLiteral("--bogus=1")},
       2,
       {},
       QStringLiteral("dravelin: unknown option --bogus"),
       Language::English},
      {{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-x")},
       2,
       {},
       QStringLiteral("dravelin: nieznana opcja -x"),
       Language::Polish},
      {{QStringLiteral("-platform")},
       2,
       {},
       QStringLiteral("dravelin: opcja -platform wymaga wartości"),
       Language::Polish},
      // Entries without --sheet are no command line for the window either.
      {{QStringLiteral("100"), QStringLiteral("1000"), QStringLiteral("4")},
       2,
       {},
       QStringLiteral("dravelin: nieoczekiwany argument 100: wartości IE T U należą do --sheet"),
       Language::Polish},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.join(u' ').toStdString());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess process;
    process.setWorkingDirectory(folder.path());
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(DRAVELIN_PATH), c.args);
    ASSERT_TRUE(process.waitForFinished(20000)) << "still running: the window opened";
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    const QString err = QString::fromUtf8(process.readAllStandardError());
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), c.status) << err.toStdString();
    if (c.outStart.isEmpty()) {
      EXPECT_TRUE(out.isEmpty()) << out.toStdString();
    } else {
      EXPECT_TRUE(out.startsWith(c.outStart)) << out.toStdString();
      EXPECT_TRUE(out.endsWith(u'\n'));
    }
    if (c.errLine.isEmpty()) {
      EXPECT_TRUE(err.isEmpty()) << err.toStdString();
    } else {
      const QStringList lines = err.split(u'\n');
      EXPECT_TRUE(lines.contains(c.errLine)) << err.toStdString();
      EXPECT_EQ(lines.value(lines.size() - 2),
                c.language == Language::English ? englishHint : hint);
    }
    if (c.language == Language::English) {
      EXPECT_FALSE(hasPolishLetter(out + err)) << (out + err).toStdString();
    }
    if (c.args.contains(QStringLiteral("--help"))) {
      for (const char* option : {"--sheet", "--temperature", "--language", "--version"}) {
        EXPECT_TRUE(out.contains(QString::fromLatin1(option))) << option;
      }
    }
    EXPECT_TRUE(QDir(folder.path()).isEmpty()) << "something was written";
  }
}

// Qt's options are left to Qt, with one dash or two: a platform that does not exist is Qt's to
// refuse, not Dravelin's.
TEST(DravelinCommandLine, QtOptionsReachQt) {
  for (const QStringList& args :
       {QStringList{QStringLiteral("-platform"), QStringLiteral("dravelin-none")},
        QStringList{QStringLiteral("-style"), QStringLiteral("fusion"),
                    QStringLiteral("--platform"), QStringLiteral("dravelin-none")},
        QStringList{QStringLiteral("-reverse"), QStringLiteral("--language"), QStringLiteral("en"),
                    QStringLiteral("-platform"), QStringLiteral("dravelin-none")}}) {
    SCOPED_TRACE(args.join(u' ').toStdString());
    const Outcome run = Dravelin(args);
    EXPECT_NE(run.status, 0);
    EXPECT_TRUE(run.err.contains(QStringLiteral("dravelin-none"))) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(QStringLiteral("dravelin --help"))) << run.err.toStdString();
  }
}

// The same entries give the same SVG, byte for byte, from dravelin and from dravelin-calc: each
// entry as the single it was read as, in the locale's form, however it was typed. Where the
// locale has digits of its own, no line of the sheet mixes them with ASCII digits.
TEST(BothPrograms, WriteTheSameSvgForTheSameEntries) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const auto u = [](const char* text) { return QString::fromUtf8(text); };
  struct Case {
    const char* locale;
    QStringList args;  // before the entries: the model and the language
    QStringList entries;
  };
  const std::vector<Case> cases{
      {"C", {}, {u("100"), u("1000"), u("4")}},
      {"C", {}, {u("1e2"), u(" 1000 "), u("4.0")}},
      {"pl_PL.UTF-8", {}, {u("100"), u("1000"), u("4,0")}},
      {"pl_PL.UTF-8", {u("--temperature"), u("any")}, {u("0.12345678"), u("1000"), u("4.5")}},
      {"de_DE.UTF-8", {u("--language"), u("en")}, {u("1E2"), u("1000"), u("04")}},
      {"ar_EG.UTF-8", {}, {u("100"), u("1000"), u("4")}},
      {"ar_EG.UTF-8", {}, {u("١٠٠"), u("١٠٠٠"), u("٤٫٥")}},
      {"ar_EG.UTF-8", {u("--temperature"), u("any")}, {u("0.2"), u("1000"), u("6.3")}},
      {"ar_EG.UTF-8", {u("--language"), u("en")}, {u("20"), u("20000"), u("4")}},  // shortfall
      // The balance with its settings, and stock wires under each model, as both take them.
      {"C", {u("--temperature"), u("balance")}, {u("100"), u("1000"), u("4")}},
      {"pl_PL.UTF-8",
       {u("--temperature=balance"), u("--supports-at"), u("1000,5"), u("--spans=3"), u("--strands"),
        u("2"), u("--at"), u("2600")},
       {u("100"), u("1000"), u("12,6")}},
      {"C",
       {u("--temperature"), u("balance"), u("--material"), u("thoriated"), u("--language"),
        u("en")},
       {u("4"), u("20000"), u("3")}},
      {"C", {u("--wire"), u("0.2")}, {u("100"), u("1000"), u("4")}},
      {"pl_PL.UTF-8",
       {u("--temperature"), u("any"), u("--wire=0,25")},
       {u("100"), u("1000"), u("4")}},
      {"C",
       {u("--temperature"), u("balance"), u("--wire"), u("0.2"), u("--spans"), u("2")},
       {u("100"), u("1000"), u("8")}},
  };
  const Variables date{{"SOURCE_DATE_EPOCH", "1797206400"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.locale) + " " + c.entries.join(u' ').toStdString());
    const QString window = folder.filePath(QStringLiteral("dravelin.svg"));
    const QString calc = folder.filePath(QStringLiteral("dravelin-calc.svg"));
    const Outcome drawn = Dravelin(
        QStringList{QStringLiteral("--sheet"), window} + c.args + c.entries, c.locale, date);
    const Outcome written = DravelinCalc(
        QStringList{QStringLiteral("--sheet"), calc} + c.args + c.entries, c.locale, date);
    ASSERT_EQ(drawn.status, 0) << drawn.err.toStdString();
    ASSERT_EQ(written.status, 0) << written.err.toStdString();
    const QByteArray svg = Contents(window);
    EXPECT_TRUE(svg.startsWith("<?xml")) << svg.left(40).toStdString();
    EXPECT_TRUE(svg == Contents(calc)) << "the two programs' sheets differ";
    if (QByteArray(c.locale).startsWith("ar_")) {
      // Each text element is a line of the sheet.
      const QRegularExpression element(QStringLiteral("<text[^>]*>(.*?)</text>"),
                                       QRegularExpression::DotMatchesEverythingOption);
      const QRegularExpression ascii(QStringLiteral("[0-9]"));
      const QRegularExpression arabicIndic(QStringLiteral("[\\x{0660}-\\x{0669}]"));
      int lines = 0;
      for (const auto& match : element.globalMatch(QString::fromUtf8(svg))) {
        const QString line =
            match.captured(1).remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        ++lines;
        EXPECT_FALSE(line.contains(ascii) && line.contains(arabicIndic)) << line.toStdString();
      }
      EXPECT_GT(lines, 0);
    }
  }
}

// Each test gets its own new folder, so the checks on which files exist see only what that test's
// runs wrote.
class SheetProgram : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"pdfinfo", "pdftotext", "pdffonts"}) {
      if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
        // Returns from SetUp and keeps the test body from running. The whole fixture is skipped
        // when one tool is missing, including tests that do not call the tools.
        GTEST_SKIP() << tool << " (poppler-utils) is not installed";
      }
    }
    ASSERT_TRUE(folder.isValid());
  }
  // Only builds a path; nothing is created, so it also serves for files that must not exist.
  QString file(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

  QTemporaryDir folder;
};

TEST_F(SheetProgram, WritesTwoA4PagesHoldingTheDesignAndTheFilamentInService) {
  struct Case {
    const char* model;
    const char* locale;
    QStringList args;
    QStringList texts;         // each must appear in the first page's text
    QStringList serviceTexts;  // and in the second's
  };
  // The same three entries under both temperature models, where "any" gives 2565 K. The second
  // case also types the voltage as "4,0" under a Polish locale, so the decimal comma has to be
  // read for the run to succeed.
  const std::vector<Case> cases{
      {"levels",
       "C",
       {QStringLiteral("100"), QStringLiteral("1000"), QStringLiteral("4")},
       {QStringLiteral("3387"), QStringLiteral("2500"), QStringLiteral("6.410256"),
        QStringLiteral("0.2604388"), QStringLiteral("5.090924"), QStringLiteral("2.890639"),
        QStringLiteral("70.47991")},
       {QStringLiteral("2374.3"), QStringLiteral("0.05246"), QStringLiteral("11.89")}},
      {"any",
       "pl_PL.UTF-8",
       {QStringLiteral("100"), QStringLiteral("1000"), QStringLiteral("4,0")},
       {QStringLiteral("2565")},
       {QStringLiteral("U/Un"), QStringLiteral("R20")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    const QString pdf = file("karta.pdf");
    // Both cases use one name; without this, a second run that wrote nothing would be judged on
    // the first one's PDF.
    QFile::remove(pdf);
    const Outcome run =
        Dravelin(QStringList{QStringLiteral("--sheet"), pdf, QStringLiteral("--temperature"),
                             QString::fromLatin1(c.model)} +
                     c.args,
                 c.locale);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());

    const Outcome info = RunTool(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_EQ(info.status, 0) << info.err.toStdString();
    EXPECT_TRUE(info.out.contains(QRegularExpression(QStringLiteral("Pages: +2\n"))))
        << info.out.toStdString();
    // A4 is 210 by 297 mm, which is 595.28 by 841.89 points; the pattern also takes the rounded
    // 595 and 842.
    EXPECT_TRUE(info.out.contains(QRegularExpression(
        QStringLiteral("Page size: +595(\\.\\d+)? x (841\\.89|842) pts \\(A4\\)"))))
        << info.out.toStdString();

    // The texts are PDF text in an embedded font subset; drawn as outlines, as Qt SVG draws
    // them, the same page weighs over a megabyte.
    EXPECT_LT(QFileInfo(pdf).size(), 200 * 1024);
    const Outcome fonts = RunTool(QStringLiteral("pdffonts"), {pdf});
    // The pattern is not anchored at the front, because an embedded subset carries a tag and a
    // plus sign before the font's name.
    EXPECT_TRUE(
        fonts.out.contains(QRegularExpression(QStringLiteral("LiberationSans +CID TrueType"))))
        << fonts.out.toStdString();

    // The same number as first and last page limits pdftotext to one page, and "-" sends the text
    // to standard output, where the outcome holds it.
    const auto pageText = [&pdf](const char* page) {
      const QString number = QString::fromLatin1(page);
      return RunTool(
          QStringLiteral("pdftotext"),
          {QStringLiteral("-f"), number, QStringLiteral("-l"), number, pdf, QStringLiteral("-")});
    };
    const Outcome text = pageText("1");
    ASSERT_EQ(text.status, 0);
    EXPECT_TRUE(text.out.contains(QStringLiteral("Karta katody wolframowej")))
        << text.out.toStdString();
    // The second page's heading must be missing here, or text that had all landed on one page
    // would pass both sets of checks.
    EXPECT_FALSE(text.out.contains(QStringLiteral("Katoda w pracy")));
    for (const QString& expected : c.texts) {
      EXPECT_TRUE(text.out.contains(expected)) << expected.toStdString();
    }
    const Outcome service = pageText("2");
    ASSERT_EQ(service.status, 0);
    EXPECT_TRUE(service.out.contains(QStringLiteral("Katoda w pracy")))
        << service.out.toStdString();
    for (const QString& expected : c.serviceTexts) {
      EXPECT_TRUE(service.out.contains(expected)) << expected.toStdString();
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("karta.pdf")})
        << "a temporary file was left";
  }
}

// 20 mA for 20000 h at 4 V draws the shortfall message, yet the exit status stays 0 and the sheet
// is written, so a script must read standard error to notice.
TEST_F(SheetProgram, ShortfallIsAWarningOnly) {
  const Outcome run = Dravelin({QStringLiteral("--sheet"), file("k.pdf"), QStringLiteral("20"),
                                QStringLiteral("20000"), QStringLiteral("4")});
  EXPECT_EQ(run.status, 0);
  // Qt may say something about the environment first.
  EXPECT_TRUE(run.err.endsWith(MessageText(MessageId::Shortfall) + u'\n')) << run.err.toStdString();
  EXPECT_TRUE(QFileInfo::exists(file("k.pdf")));
}

TEST_F(SheetProgram, RefusalsAndUsageErrorsWriteNothing) {
  struct Case {
    QStringList args;
    int status;
    QString message;  // the start of the line standard error ends with
  };
  const QString pdf = file("k.pdf");
  const std::vector<Case> cases{
      {{QStringLiteral("--sheet"), pdf, QStringLiteral("x"), QStringLiteral("1000"),
        QStringLiteral("4")},
       1,
       MessageText(MessageId::NotANumber)},
      {{QStringLiteral("--sheet"), pdf, QStringLiteral("-100"), QStringLiteral("1000"),
        QStringLiteral("4")},
       1,
       MessageText(MessageId::InvalidValues)},
      {{QStringLiteral("--sheet"), pdf, QStringLiteral("1e20"), QStringLiteral("1"),
        QStringLiteral("1")},
       1,
       MessageText(MessageId::OutOfRange)},
      {{QStringLiteral("--sheet"), folder.path(), QStringLiteral("100"), QStringLiteral("1000"),
        QStringLiteral("4")},
       2,
       MessageText(MessageId::SheetNotSaved).section(u'%', 0, 0)},
      {{QStringLiteral("--sheet"), pdf, QStringLiteral("100"), QStringLiteral("1000")},
       2,
       QStringLiteral("Pomoc: dravelin --help")},
      {{QStringLiteral("--sheet"), pdf, QStringLiteral("--temperature"), QStringLiteral("hot"),
        QStringLiteral("100"), QStringLiteral("1000"), QStringLiteral("4")},
       2,
       QStringLiteral("Pomoc: dravelin --help")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.join(u' ').toStdString());
    const Outcome run = Dravelin(c.args);
    EXPECT_EQ(run.status, c.status);
    const QString lastLine = run.err.section(u'\n', -2, -2);
    EXPECT_TRUE(lastLine.startsWith(c.message)) << run.err.toStdString();
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
  }
}

// The model's options are refused as dravelin-calc refuses them, word for word and with its
// status, before any entry is read; in the language asked for, wherever it stands.
TEST_F(SheetProgram, ModelOptionsAreRefusedAsTheCalculatorRefusesThem) {
  const auto u = [](const char* text) { return QString::fromUtf8(text); };
  const std::vector<QStringList> refused{
      {u("--temperature"), u("warm")},
      {u("--spans"), u("2")},  // without the balance
      {u("--temperature"), u("balance"), u("--spans"), u("0")},
      {u("--temperature"), u("balance"), u("--strands=2.5")},
      {u("--temperature"), u("balance"), u("--strands"), u("1001")},
      {u("--temperature"), u("balance"), u("--at"), u("3300")},
      {u("--temperature"), u("balance"), u("--material"), u("thoriated"), u("--at"), u("2400")},
      {u("--temperature"), u("balance"), u("--supports-at"), u("1900")},
      {u("--temperature"), u("balance"), u("--supports-at"), u("2500"), u("--at"), u("2400")},
      {u("--temperature"), u("balance"), u("--supports-at"), u("200")},
      {u("--temperature"), u("balance"), u("--supports-at"), u("hot")},
      {u("--temperature"), u("balance"), u("--material"), u("gold")},
      {u("--temperature"), u("balance"), u("--spans"), u("two")},
      {u("--wire"), u("x")},
      {u("--wire"), u("-0.2")},
      {u("--wire"), u("0")},
      {u("--language"), u("en"), u("--temperature"), u("balance"), u("--spans"), u("0")},
  };
  const QString pdf = file("k.pdf");
  const QStringList entries{u("100"), u("1000"), u("4")};
  for (const char* locale : {"C", "pl_PL.UTF-8"}) {
    for (const QStringList& options : refused) {
      SCOPED_TRACE(std::string(locale) + " " + options.join(u' ').toStdString());
      const Outcome window = Dravelin(QStringList{u("--sheet"), pdf} + options + entries, locale);
      const Outcome calc = DravelinCalc(options + entries, locale);
      EXPECT_EQ(window.status, 2);
      EXPECT_EQ(calc.status, 2);
      // "dravelin: why" and "dravelin-calc: why", each on the first line of its own.
      const QString why = calc.err.section(u'\n', 0, 0).section(QStringLiteral(": "), 1);
      EXPECT_FALSE(why.isEmpty()) << calc.err.toStdString();
      EXPECT_TRUE(window.err.contains(u("dravelin: ") + why + u'\n')) << window.err.toStdString();
      EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    }
  }
}

// Under every model the PDF holds every page of the design's sheet, each A4, and the balance's
// model line names its settings.
TEST_F(SheetProgram, PdfHoldsEveryPageOfTheSheetUnderEveryModel) {
  const auto u = [](const char* text) { return QString::fromUtf8(text); };
  struct Case {
    QStringList options;
    TemperatureModel model;
    BalanceSettings balance;
    std::optional<double> wire;
  };
  const std::vector<Case> cases{
      {{}, TemperatureModel::Levels, {}, {}},
      {{u("--temperature"), u("balance")}, TemperatureModel::Balance, {}, {}},
      {{u("--temperature"), u("balance"), u("--spans"), u("3"), u("--supports-at"), u("1000")},
       TemperatureModel::Balance,
       {.supportKelvin = 1000, .spans = 3},
       {}},
      {{u("--temperature"), u("balance"), u("--wire"), u("0.2")},
       TemperatureModel::Balance,
       {},
       0.2},
  };
  const CathodeInputs inputs{100, 1000, 4};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options.join(u' ').toStdString());
    const QString pdf = file("karta.pdf");
    const Outcome run = Dravelin(QStringList{u("--sheet"), pdf} + c.options +
                                 QStringList{u("100"), u("1000"), u("4")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const auto design = c.wire ? EvaluateOnWire(inputs, *c.wire, c.model, c.balance)
                               : Evaluate(inputs, c.model, c.balance);
    ASSERT_TRUE(std::holds_alternative<Design>(design));
    const std::size_t pages =
        DesignSheetPages(std::get<Design>(design), SymbolsOf(QLocale::c()), TodaysStamp()).size();
    const Outcome info = RunTool(u("pdfinfo"), {pdf});
    ASSERT_EQ(info.status, 0) << info.err.toStdString();
    EXPECT_TRUE(info.out.contains(
        QRegularExpression(QStringLiteral("Pages: +%1\n").arg(static_cast<int>(pages)))))
        << info.out.toStdString() << " against " << pages;
    EXPECT_TRUE(info.out.contains(QRegularExpression(
        QStringLiteral("Page size: +595(\\.\\d+)? x (841\\.89|842) pts \\(A4\\)"))));
    const Outcome text = RunTool(u("pdftotext"), {pdf, u("-")});
    ASSERT_EQ(text.status, 0);
    const QString model =
        QString::fromStdString(ModelDescription(std::get<Design>(design), SymbolsOf(QLocale::c())));
    // The settings, or the levels, that the model line names after its colon.
    EXPECT_TRUE(text.out.simplified().contains(model.section(QStringLiteral(": "), -1)))
        << model.toStdString() << "\n"
        << text.out.toStdString();
  }
}

// --language words the message, and the system's reason in it, in that language whatever the
// user's locale; a code Dravelin does not speak is a usage error, and nothing is written.
TEST_F(SheetProgram, LanguageOptionWordsTheMessageWhole) {
  for (const char* locale : {"C", "pl_PL.UTF-8", "en_US.UTF-8"}) {
    for (const Language language : {Language::English, Language::Polish}) {
      const QString code = FromUtf8(LanguageCode(language));
      SCOPED_TRACE(std::string(locale) + " " + code.toStdString());
      const Outcome run = Dravelin({QStringLiteral("--language"), code, QStringLiteral("--sheet"),
                                    QStringLiteral("/dev/full"), QStringLiteral("100"),
                                    QStringLiteral("1000"), QStringLiteral("4")},
                                   locale);
      EXPECT_EQ(run.status, 2);
      EXPECT_EQ(run.err.section(u'\n', -2, -2),
                MessageText(MessageId::SheetNotSaved, language)
                    .arg(QString::fromStdString(SystemReason(ENOSPC, language))));
    }
  }
  const QString pdf = file("k.pdf");
  for (const QStringList& args :
       {QStringList{QStringLiteral("--language"), QStringLiteral("de")},
        QStringList{QStringLiteral("--language=xx"), QStringLiteral("--sheet"), pdf,
                    QStringLiteral("100"), QStringLiteral("1000"), QStringLiteral("4")},
        QStringList{QStringLiteral("--sheet"), pdf, QStringLiteral("100"), QStringLiteral("1000"),
                    QStringLiteral("4"), QStringLiteral("--language")}}) {
    SCOPED_TRACE(args.join(u' ').toStdString());
    const Outcome run = Dravelin(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("dravelin: "))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("dravelin --sheet")));
    EXPECT_TRUE(run.err.endsWith(QStringLiteral("Pomoc: dravelin --help\n")));
    EXPECT_FALSE(run.err.contains(QStringLiteral("unknown"))) << "Polish throughout";
    EXPECT_FALSE(QFileInfo::exists(pdf));
  }
}

// The PDF is drawn by a module that the program loads beside it; a program installed without it
// (a packager's slip) says so and writes nothing, rather than crash or end as if it had written.
TEST_F(SheetProgram, WithoutItsModuleSaysWhyAndWritesNothing) {
  // Copying the executable alone leaves the module behind. RunTool is called directly because
  // Dravelin() is tied to the installed DRAVELIN_PATH.
  const QString program = file("dravelin");
  ASSERT_TRUE(QFile::copy(QStringLiteral(DRAVELIN_PATH), program));
  const QString pdf = file("k.pdf");
  const Outcome run = RunTool(program, {QStringLiteral("--sheet"), pdf, QStringLiteral("100"),
                                        QStringLiteral("1000"), QStringLiteral("4")});
  EXPECT_EQ(run.status, 2);
  const QString lastLine = run.err.section(u'\n', -2, -2);
  EXPECT_TRUE(lastLine.startsWith(MessageText(MessageId::SheetNotSaved).section(u'%', 0, 0)))
      << run.err.toStdString();
  // The message has to name the module, so that the reader knows what to install.
  EXPECT_TRUE(lastLine.contains(QStringLiteral("dravelin-sheet"))) << run.err.toStdString();
  EXPECT_FALSE(QFileInfo::exists(pdf));
}

// A FIFO and a device are written through, never replaced by a file; a full device says why,
// with dravelin-calc's exit status for a sheet that could not be written.
TEST_F(SheetProgram, PipesAndDevicesAreWrittenInPlace) {
  const QString fifo = file("fifo");
  ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
  const Outcome piped = DravelinBesideAReader(fifo, file("copy.pdf"));
  EXPECT_EQ(piped.status, 0) << piped.err.toStdString();
  // The `struct` is needed because the function `stat` has the same name. lstat does not follow
  // links, so it describes what stands at the path itself, even if that had become a link.
  struct stat status {};
  ASSERT_EQ(lstat(fifo.toLocal8Bit().constData(), &status), 0);
  EXPECT_TRUE(S_ISFIFO(status.st_mode)) << "the FIFO was replaced";
  EXPECT_TRUE(Contents(file("copy.pdf")).startsWith("%PDF-"));
  // The header check alone would pass on a PDF cut short; pdfinfo has to read the rest of what
  // came through the pipe.
  const Outcome info = RunTool(QStringLiteral("pdfinfo"), {file("copy.pdf")});
  EXPECT_EQ(info.status, 0) << info.err.toStdString();

  const Outcome full =
      Dravelin({QStringLiteral("--sheet"), QStringLiteral("/dev/full"), QStringLiteral("100"),
                QStringLiteral("1000"), QStringLiteral("4")});
  EXPECT_EQ(full.status, 2);
  EXPECT_EQ(full.err.section(u'\n', -2, -2),
            MessageText(MessageId::SheetNotSaved).arg(QStringLiteral("No space left on device")));
  // A user with rights over /dev, such as root, could have the device replaced by a regular file;
  // it must still be a character device after the failed save.
  ASSERT_EQ(stat("/dev/full", &status), 0);
  EXPECT_TRUE(S_ISCHR(status.st_mode));
}

// A reader that leaves early is a sheet or results that could not be written, as the system words
// it, for both programs and both forms: not a silent end by SIGPIPE.
TEST_F(SheetProgram, AReaderThatLeavesEarlyIsABrokenPipe) {
  const QStringList entries{QStringLiteral("100"), QStringLiteral("1000"), QStringLiteral("4")};
  const QString brokenPipe = QString::fromLocal8Bit(std::strerror(EPIPE));
  struct Case {
    QString program;
    QStringList args;
    QString lastLine;
  };
  const QString sheetNotSaved = MessageText(MessageId::SheetNotSaved).arg(brokenPipe);
  const std::vector<Case> cases{
      {QStringLiteral(DRAVELIN_PATH),
       {QStringLiteral("--sheet"), QStringLiteral("-")},
       sheetNotSaved},
      {QStringLiteral(DRAVELIN_PATH),
       {QStringLiteral("--language"), QStringLiteral("en"), QStringLiteral("--sheet"),
        QStringLiteral("-")},
       MessageText(MessageId::SheetNotSaved, Language::English)
           .arg(QString::fromStdString(SystemReason(EPIPE, Language::English)))},
      {QStringLiteral(DRAVELIN_CALC_PATH),
       {QStringLiteral("--language"), QStringLiteral("en"), QStringLiteral("--sheet"),
        QStringLiteral("-")},
       QStringLiteral("dravelin-calc: cannot write the sheet to standard output: ") +
           QString::fromStdString(SystemReason(EPIPE, Language::English))},
      // The results alone, without a sheet, meet the same pipe.
      {QStringLiteral(DRAVELIN_CALC_PATH),
       {QStringLiteral("--language"), QStringLiteral("en")},
       QStringLiteral("dravelin-calc: cannot write the results: ") +
           QString::fromStdString(SystemReason(EPIPE, Language::English))},
      {QStringLiteral(DRAVELIN_CALC_PATH),
       {},
       QStringLiteral("dravelin-calc: nie można zapisać wyników: ") + brokenPipe},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.program + u' ' + c.args.join(u' ')).toStdString());
    const Outcome run = RunIntoAPipeNoOneReads(c.program, c.args + entries);
    EXPECT_EQ(run.status, 2) << run.err.toStdString();
    EXPECT_EQ(run.err.section(u'\n', -2, -2).toStdString(), c.lastLine.toStdString());
  }
}

// A symbolic link keeps leading where it led; the file there is the new sheet.
TEST_F(SheetProgram, ALinkLeadsToTheNewSheet) {
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("karty")));
  QFile old(file("karty/k.pdf"));
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("old");
  old.close();
  // The link's target is relative and is resolved from the link's own folder, whereas
  // symLinkTarget() below gives it back as an absolute path.
  ASSERT_TRUE(QFile::link(QStringLiteral("karty/k.pdf"), file("link.pdf")));
  const Outcome run = Dravelin({QStringLiteral("--sheet"), file("link.pdf"), QStringLiteral("100"),
                                QStringLiteral("1000"), QStringLiteral("4")});
  EXPECT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_EQ(QFileInfo(file("link.pdf")).symLinkTarget(), file("karty/k.pdf"));
  EXPECT_TRUE(Contents(file("karty/k.pdf")).startsWith("%PDF-"));
  // Hidden files are listed too, so a temporary file with a leading dot left beside the target
  // would show.
  EXPECT_EQ(QDir(file("karty")).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("k.pdf")});
}

// The name decides the form: SVG for .svg, as dravelin-calc writes it; "-" is standard output.
TEST_F(SheetProgram, SvgForASvgNameAndThePdfOnStandardOutputForADash) {
  const Variables date{{"SOURCE_DATE_EPOCH", "1797206400"}};
  // The expected drawing is made in the test's own process. The run names no temperature model, so
  // equality also holds the program to Levels when none is given.
  const Design design =
      std::get<Design>(Evaluate({"100", "1000", "4"}, MachineSymbols(), TemperatureModel::Levels));
  // The symbols and the stamp must match the run's "C" locale and SOURCE_DATE_EPOCH, or the texts
  // would differ in separators or date.
  const std::string expected =
      DesignSheetSvg(design, SymbolsOf(QLocale::c()), StampFor("1797206400", 0));
  // The second name shows that the ending counts in capitals as well.
  for (const char* name : {"karta.svg", "KARTA.SVG"}) {
    const Outcome run = Dravelin({QStringLiteral("--sheet"), file(name), QStringLiteral("100"),
                                  QStringLiteral("1000"), QStringLiteral("4")},
                                 "C", date);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(Contents(file(name)).toStdString(), expected) << name;
  }
  const Outcome out = Dravelin({QStringLiteral("--sheet"), QStringLiteral("-"),
                                QStringLiteral("100"), QStringLiteral("1000"), QStringLiteral("4")},
                               "C", date);
  EXPECT_EQ(out.status, 0) << out.err.toStdString();
  // Checking both ends shows that nothing else was printed before or after the PDF, which would
  // spoil it for the program reading the pipe.
  EXPECT_TRUE(out.out.startsWith(QStringLiteral("%PDF-1.4\n")));
  EXPECT_TRUE(out.out.endsWith(QStringLiteral("%%EOF\n")));
  EXPECT_FALSE(QFileInfo::exists(file("-")));
}

// With SOURCE_DATE_EPOCH the PDF is the same file, byte for byte, in any time zone, dated then.
TEST_F(SheetProgram, SameEntriesAndDateGiveTheSameBytes) {
  std::vector<QByteArray> pdfs;
  // UTC twice shows that a plain repeat changes nothing. Warsaw lies east of UTC and St John's
  // west by an offset that includes a half hour, so a local time slipping into the file would
  // change its bytes.
  for (const char* zone : {"UTC", "UTC", "Europe/Warsaw", "America/St_Johns"}) {
    const QString pdf = file("karta.pdf");
    const Outcome run = Dravelin({QStringLiteral("--sheet"), pdf, QStringLiteral("100"),
                                  QStringLiteral("1000"), QStringLiteral("4")},
                                 "C", {{"SOURCE_DATE_EPOCH", "1797206400"}, {"TZ", zone}});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    // Read at once, because the next run writes to the same path. The path stays the same so that
    // the date's zone is the only thing varied.
    pdfs.push_back(Contents(pdf));
  }
  for (const QByteArray& pdf : pdfs) {
    EXPECT_EQ(pdf, pdfs.front()) << "differs";
  }
  // One file stands for all four once they are equal. This also fails on empty content, so four
  // unreadable files cannot pass as equal.
  ExpectCrossReferencesHold(pdfs.front());
  // 1797206400 is midnight UTC on 14 December 2026. pdfinfo prints dates in its own zone, so TZ is
  // fixed here. The file it reads is the one left by the last run, in St John's time.
  const Outcome info =
      RunTool(QStringLiteral("pdfinfo"), {file("karta.pdf")}, "C", {{"TZ", "UTC"}});
  // pdfinfo reports damage, such as a broken cross-reference table, on standard error, even where
  // it can still print the details.
  EXPECT_TRUE(info.err.isEmpty()) << info.err.toStdString();
  EXPECT_TRUE(info.out.contains(
      QRegularExpression(QStringLiteral("CreationDate: +Mon Dec 14 00:00:00 2026 UTC\n"))))
      << info.out.toStdString();
}

}  // namespace
}  // namespace dravelin
