// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/sheet_output.h"

#include "core/file_output.h"
#include "core/qt_locale.h"
#include "core/sheet_svg.h"
#include "core/source_date_epoch.h"
#include "window/sheet_module.h"
#include "window/sheet_pdf_date.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>

#include <string_view>
#include <variant>

namespace dravelin {

namespace {

// The module's place relative to the program's folder, the same in the build tree as where the
// program is installed (window/CMakeLists.txt).
QString ModulePath() {
  return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath())
                             .filePath(QStringLiteral(DRAVELIN_SHEET_MODULE_FROM_PROGRAM)));
}

// One of the module's entry points, or the loader's reason why there is none. The module stays
// loaded once loaded (a QLibrary going out of scope does not unload it), so a later call finds
// it at once.
template <typename Entry>
std::variant<Entry, QString> ModuleEntry(const char* name) {
  QLibrary module(ModulePath());
  if (!module.load()) {
    return module.errorString();
  }
  if (const auto entry = reinterpret_cast<Entry>(module.resolve(name))) {
    return entry;
  }
  return module.errorString();
}

// The document's own name, as the PDF's title and the print queue show it.
QString DocumentTitle(Language language) {
  return Translated(language, sheet::kSheetTitle);
}

}  // namespace

std::variant<QByteArray, QString> SheetPdf(const QByteArrayList& pages, Language language) {
  const auto entry = ModuleEntry<SheetPdfEntry>(kSheetPdfEntry);
  if (const auto* reason = std::get_if<QString>(&entry)) {
    return *reason;
  }
  QByteArray pdf;
  QString reason;
  const QString title = DocumentTitle(language);
  std::get<SheetPdfEntry>(entry)(&pages, &title, &pdf, &reason);
  if (!reason.isEmpty()) {
    return reason;
  }
  if (const auto when = SourceDateEpoch()) {
    pdf = QByteArray::fromStdString(WithCreationDate(pdf.toStdString(), *when));
  }
  return pdf;
}

QString SaveDocument(const QByteArray& document, const QString& path,
                     std::optional<Language> wording) {
  const std::string target = QFile::encodeName(path).toStdString();
  const std::string_view bytes(document.constData(), static_cast<std::size_t>(document.size()));
  if (wording) {
    const auto problem = WriteWholeFile(target, bytes, *wording);
    return problem ? QString::fromStdString(*problem) : QString();  // UTF-8
  }
  const auto problem = WriteWholeFile(target, bytes);
  // The C library's words, in the user's language where it has them.
  return problem ? QString::fromLocal8Bit(*problem) : QString();
}

QString SaveSheetPdf(const QByteArrayList& pages, const QString& path,
                     std::optional<Language> wording) {
  const auto pdf = SheetPdf(pages, wording.value_or(Language::Polish));
  if (const auto* reason = std::get_if<QString>(&pdf)) {
    return *reason;
  }
  return SaveDocument(std::get<QByteArray>(pdf), path, wording);
}

QString PrintSheet(const QByteArrayList& pages, QWidget* parent, Language language) {
  const auto entry = ModuleEntry<PrintSheetEntry>(kPrintSheetEntry);
  if (const auto* reason = std::get_if<QString>(&entry)) {
    return *reason;
  }
  const QString title = DocumentTitle(language);
  std::get<PrintSheetEntry>(entry)(&pages, &title, parent);
  return {};
}

std::variant<QImage, QString> SvgImage(const QByteArray& svg, int width, double dpr) {
  const auto entry = ModuleEntry<SvgImageEntry>(kSvgImageEntry);
  if (const auto* reason = std::get_if<QString>(&entry)) {
    return *reason;
  }
  QImage image;
  std::get<SvgImageEntry>(entry)(&svg, width, dpr, &image);
  if (image.isNull()) {
    return QStringLiteral("invalid SVG");
  }
  return image;
}

}  // namespace dravelin
