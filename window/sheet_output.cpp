// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/sheet_output.h"

#include "window/sheet_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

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

}  // namespace

QString SaveSheetPdf(const QByteArray& svg, const QString& path) {
  const auto entry = ModuleEntry<SaveSheetPdfEntry>(kSaveSheetPdfEntry);
  if (const auto* reason = std::get_if<QString>(&entry)) {
    return *reason;
  }
  QString reason;
  std::get<SaveSheetPdfEntry>(entry)(&svg, &path, &reason);
  return reason;
}

QString PrintSheet(const QByteArray& svg, QWidget* parent) {
  const auto entry = ModuleEntry<PrintSheetEntry>(kPrintSheetEntry);
  if (const auto* reason = std::get_if<QString>(&entry)) {
    return *reason;
  }
  std::get<PrintSheetEntry>(entry)(&svg, parent);
  return {};
}

}  // namespace dravelin
