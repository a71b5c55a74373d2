// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/sheet_actions.h"

#include "core/design_sheet.h"
#include "core/qt_locale.h"
#include "core/results_text.h"

#include "window/form_actions.h"
#include "window/message_box.h"
#include "window/sheet_output.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QStandardPaths>

namespace dravelin {

namespace {

// The name the save dialog offers first.
constexpr std::string_view kSheetFileName = DRAVELIN_TEXT("karta-katody.pdf");

}  // namespace

QByteArray SheetOf(const Design& design, const NumberSymbols& symbols, Language language) {
  return QByteArray::fromStdString(DesignSheetSvg(design, symbols, TodaysStamp(), language));
}

QByteArrayList SheetPagesOf(const Design& design, const NumberSymbols& symbols, Language language) {
  QByteArrayList pages;
  // The stamp is taken once, before the first page, so the pages of one sheet cannot bear
  // different dates.
  for (const std::string& page : DesignSheetPages(design, symbols, TodaysStamp(), language)) {
    pages.append(QByteArray::fromStdString(page));
  }
  return pages;
}

void RunCopyResultsAction(const Design& design, const NumberSymbols& symbols, Language language) {
  // Replaces whatever the clipboard held.
  QGuiApplication::clipboard()->setText(
      QString::fromStdString(ResultsAsCells(design, symbols, language)));
}

void RunSaveSheetAction(QWidget* window, const Design& design, const NumberSymbols& symbols,
                        Language language) {
  // The documents folder, or home where there is none; never where the dialog last was, which
  // may be a place that cannot take the file.
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // Qt may name a documents folder that has not been created, so its existence is checked here.
  if (!QDir(folder).exists()) {
    folder = QDir::homePath();
  }
  QFileDialog dialog(window, Translated(language, ActionRow(FormAction::SaveSheet).caption),
                     QDir(folder).filePath(Translated(language, kSheetFileName)),
                     QStringLiteral("PDF (*.pdf)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // Accepts a name that does not exist yet, as a new sheet's name usually does not.
  dialog.setFileMode(QFileDialog::AnyFile);
  // A name typed without an extension gets one: "karta" becomes "karta.pdf".
  dialog.setDefaultSuffix(QStringLiteral("pdf"));
  // Cancelling ends here without a message, and before any page has been made.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return;
  }
  const QString reason = SaveSheetPdf(SheetPagesOf(design, symbols, language),
                                      dialog.selectedFiles().front(), language);
  // An empty reason means the file was written. Otherwise the reason is put into the message's
  // placeholder.
  if (!reason.isEmpty()) {
    ShowMessageBox(window, MessageTitle(MessageId::SheetNotSaved, language),
                   MessageText(MessageId::SheetNotSaved, language).arg(reason));
  }
}

void RunPrintSheetAction(QWidget* window, const Design& design, const NumberSymbols& symbols,
                         Language language) {
  // The pages are made before the call, so they are ready by the time a print dialog opens. As
  // with saving, an empty reason brings up no box.
  const QString reason = PrintSheet(SheetPagesOf(design, symbols, language), window, language);
  if (!reason.isEmpty()) {
    ShowMessageBox(window, MessageTitle(MessageId::SheetNotPrinted, language),
                   MessageText(MessageId::SheetNotPrinted, language).arg(reason));
  }
}

}  // namespace dravelin
