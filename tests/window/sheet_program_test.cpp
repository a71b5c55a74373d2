// SPDX-License-Identifier: GPL-3.0-or-later
// `dravelin --sheet` as a script runs it: the PDF it writes, read back with poppler's tools, its
// messages and its exit status.

#include "core/qt_locale.h"
#include "tests/support/program_run.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace dravelin {
namespace {

using Outcome = ProgramOutcome;

Outcome RunTool(const QString& program, const QStringList& args, const char* locale = "C") {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(locale));
  environment.remove(QStringLiteral("DISPLAY"));  // no display is needed
  environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
  return RunProgram(program, args, environment);
}

Outcome Dravelin(const QStringList& args, const char* locale = "C") {
  return RunTool(QStringLiteral(DRAVELIN_PATH), args, locale);
}

class SheetProgram : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"pdfinfo", "pdftotext", "pdffonts"}) {
      if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
        GTEST_SKIP() << tool << " (poppler-utils) is not installed";
      }
    }
    ASSERT_TRUE(folder.isValid());
  }
  QString file(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

  QTemporaryDir folder;
};

TEST_F(SheetProgram, WritesOneA4PageHoldingTheResults) {
  struct Case {
    const char* model;
    const char* locale;
    QStringList args;
    QStringList texts;  // each must appear in the page's text
  };
  const std::vector<Case> cases{
      {"levels",
       "C",
       {QStringLiteral("100"), QStringLiteral("1000"), QStringLiteral("4")},
       {QStringLiteral("3387"), QStringLiteral("2500"), QStringLiteral("6.410256"),
        QStringLiteral("0.2604388"), QStringLiteral("5.090924"), QStringLiteral("2.890639"),
        QStringLiteral("70.47991")}},
      {"any",
       "pl_PL.UTF-8",
       {QStringLiteral("100"), QStringLiteral("1000"), QStringLiteral("4,0")},
       {QStringLiteral("2565")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    const QString pdf = file("karta.pdf");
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
    EXPECT_TRUE(info.out.contains(QRegularExpression(QStringLiteral("Pages: +1\n"))))
        << info.out.toStdString();
    EXPECT_TRUE(info.out.contains(QRegularExpression(
        QStringLiteral("Page size: +595(\\.\\d+)? x (841\\.89|842) pts \\(A4\\)"))))
        << info.out.toStdString();

    // The texts are PDF text in an embedded font subset; drawn as outlines, as Qt SVG draws
    // them, the same page weighs over a megabyte.
    EXPECT_LT(QFileInfo(pdf).size(), 200 * 1024);
    const Outcome fonts = RunTool(QStringLiteral("pdffonts"), {pdf});
    EXPECT_TRUE(
        fonts.out.contains(QRegularExpression(QStringLiteral("LiberationSans +CID TrueType"))))
        << fonts.out.toStdString();

    const Outcome text = RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_EQ(text.status, 0);
    EXPECT_TRUE(text.out.contains(QStringLiteral("Karta katody wolframowej")))
        << text.out.toStdString();
    for (const QString& expected : c.texts) {
      EXPECT_TRUE(text.out.contains(expected)) << expected.toStdString();
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("karta.pdf")})
        << "a temporary file was left";
  }
}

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
       1,
       MessageText(MessageId::SheetNotSaved).section(u'%', 0, 0)},
      {{QStringLiteral("--sheet"), pdf, QStringLiteral("100"), QStringLiteral("1000")},
       2,
       QStringLiteral("Usage: dravelin --sheet")},
      {{QStringLiteral("--sheet"), pdf, QStringLiteral("--temperature"), QStringLiteral("hot"),
        QStringLiteral("100"), QStringLiteral("1000"), QStringLiteral("4")},
       2,
       QStringLiteral("Usage: dravelin --sheet")},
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

// The PDF is drawn by a module that the program loads beside it; a program installed without it
// (a packager's slip) says so and writes nothing, rather than crash or end as if it had written.
TEST_F(SheetProgram, WithoutItsModuleSaysWhyAndWritesNothing) {
  const QString program = file("dravelin");
  ASSERT_TRUE(QFile::copy(QStringLiteral(DRAVELIN_PATH), program));
  const QString pdf = file("k.pdf");
  const Outcome run = RunTool(program, {QStringLiteral("--sheet"), pdf, QStringLiteral("100"),
                                        QStringLiteral("1000"), QStringLiteral("4")});
  EXPECT_EQ(run.status, 1);
  const QString lastLine = run.err.section(u'\n', -2, -2);
  EXPECT_TRUE(lastLine.startsWith(MessageText(MessageId::SheetNotSaved).section(u'%', 0, 0)))
      << run.err.toStdString();
  EXPECT_TRUE(lastLine.contains(QStringLiteral("dravelin-sheet"))) << run.err.toStdString();
  EXPECT_FALSE(QFileInfo::exists(pdf));
}

}  // namespace
}  // namespace dravelin
