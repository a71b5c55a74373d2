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

QByteArray SheetOf(const Design& design, const NumberSymbols& symbols) {
  return QByteArray::fromStdString(DesignSheetSvg(design, symbols, TodaysStamp()));
}

QByteArrayList SheetPagesOf(const Design& design, const NumberSymbols& symbols) {
  QByteArrayList pages;
  for (const std::string& page : DesignSheetPages(design, symbols, TodaysStamp())) {
    pages.append(QByteArray::fromStdString(page));
  }
  return pages;
}

void RunCopyResultsAction(const Design& design, const NumberSymbols& symbols) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(ResultsAsCells(design, symbols)));
}

void RunSaveSheetAction(QWidget* window, const Design& design, const NumberSymbols& symbols) {
  // The documents folder, or home where there is none; never where the dialog last was, which
  // may be a place that cannot take the file.
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!QDir(folder).exists()) {
    folder = QDir::homePath();
  }
  QFileDialog dialog(window, QString::fromUtf8(ActionRow(FormAction::SaveSheet).caption),
                     QDir(folder).filePath(QStringLiteral("karta-katody.pdf")),
                     QStringLiteral("PDF (*.pdf)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QStringLiteral("pdf"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return;
  }
  const QString reason =
      SaveSheetPdf(SheetPagesOf(design, symbols), dialog.selectedFiles().front());
  if (!reason.isEmpty()) {
    ShowMessageBox(window, MessageTitle(MessageId::SheetNotSaved),
                   MessageText(MessageId::SheetNotSaved).arg(reason));
  }
}

void RunPrintSheetAction(QWidget* window, const Design& design, const NumberSymbols& symbols) {
  const QString reason = PrintSheet(SheetPagesOf(design, symbols), window);
  if (!reason.isEmpty()) {
    ShowMessageBox(window, MessageTitle(MessageId::SheetNotPrinted),
                   MessageText(MessageId::SheetNotPrinted).arg(reason));
  }
}

}  // namespace dravelin
