// SPDX-License-Identifier: GPL-3.0-or-later
// What "Zapisz kartę katody…" writes a sheet with: the module's PDF, written by the rule every
// sheet is written by, and the system's reason when it cannot be.

#include "window/sheet_output.h"
#include "core/design_sheet.h"
#include "core/evaluation.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>

namespace dravelin {
namespace {

QByteArrayList Pages() {
  const Design design = std::get<Design>(Evaluate(CathodeInputs{100, 1000, 4}));
  QByteArrayList pages;
  for (const std::string& page :
       DesignSheetPages(design, MachineSymbols(), StampFor("1797206400", 0))) {
    pages.append(QByteArray::fromStdString(page));
  }
  return pages;
}

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class SaveSheet : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder.isValid()); }
  QString file(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
  QStringList names() const {
    return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }
  QTemporaryDir folder;
};

// The box shows the system's reason, where it used to say "Unknown error".
TEST_F(SaveSheet, GivesTheSystemsReason) {
  EXPECT_EQ(SaveSheetPdf(Pages(), QStringLiteral("/dev/full")),
            QStringLiteral("No space left on device"));
  EXPECT_EQ(SaveSheetPdf(Pages(), file("brak/karta.pdf")),
            QStringLiteral("No such file or directory"));
  EXPECT_EQ(SaveSheetPdf(Pages(), folder.path()), QStringLiteral("Is a directory"));
  EXPECT_TRUE(names().isEmpty());
}

// A save that fails half-way (the file size limit binds root too) keeps the earlier sheet.
TEST_F(SaveSheet, ThatFailsKeepsTheEarlierFile) {
  QFile earlier(file("karta.pdf"));
  ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
  earlier.write("earlier");
  earlier.close();
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  rlimit small = before;
  small.rlim_cur = 4096;  // a sheet's PDF is about 22 KB
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const QString reason = SaveSheetPdf(Pages(), file("karta.pdf"));
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_EQ(reason, QStringLiteral("File too large"));
  EXPECT_EQ(Contents(file("karta.pdf")), "earlier");
  EXPECT_EQ(names(), QStringList{QStringLiteral("karta.pdf")});

  EXPECT_EQ(SaveSheetPdf(Pages(), file("karta.pdf")), QString());
  EXPECT_TRUE(Contents(file("karta.pdf")).startsWith("%PDF-"));
  EXPECT_EQ(names(), QStringList{QStringLiteral("karta.pdf")});
}

// The window follows a link as dravelin-calc does: the link stays, its target is the new sheet.
TEST_F(SaveSheet, KeepsALinkAndReplacesItsTarget) {
  ASSERT_TRUE(QFile::link(QStringLiteral("cel.pdf"), file("link.pdf")));
  EXPECT_EQ(SaveSheetPdf(Pages(), file("link.pdf")), QString());
  EXPECT_TRUE(QFileInfo(file("link.pdf")).isSymLink());
  EXPECT_TRUE(Contents(file("cel.pdf")).startsWith("%PDF-"));
}

}  // namespace
}  // namespace dravelin
