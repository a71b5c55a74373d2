// SPDX-License-Identifier: GPL-3.0-or-later
// dravelin: opens Form1 and hands over to the event loop; closing the window ends the program.
// `dravelin --sheet FILE [--temperature MODEL] IE T U` writes the design sheet instead and ends
// without opening the window.

#include "core/evaluation.h"
#include "core/file_output.h"
#include "core/qt_locale.h"
#include "dravelin/version.h"
#include "window/form1.h"
#include "window/sheet_actions.h"
#include "window/sheet_command.h"
#include "window/sheet_output.h"
#include "window/window_font.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHashSeed>
#include <cstdio>
#include <string_view>
#include <variant>
#include <vector>

namespace {

using namespace dravelin;

// As dravelin-calc's: 1 for what the entries decide, 2 for what the command line or the system
// does.
constexpr int kSheetWritten = 0;    // a lifetime shortfall is a warning only
constexpr int kSheetRefused = 1;    // entries refused
constexpr int kUsageOrIoError = 2;  // a usage error, or the sheet cannot be written

void Say(const QString& line) {
  const QByteArray text = line.toUtf8() + '\n';
  std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stderr);
}

// The sheet is drawn on the offscreen platform: no display is needed, and none is opened.
int WriteSheet(const SheetCommand& command, const NumberSymbols& symbols, char* program) {
  // The same entries and date give the same file: Qt's PDF writer emits the fonts in the order of
  // a hash, and a process that writes one file from three numbers and ends gains nothing from a
  // random hash seed. Set before Qt makes any hash.
  QHashSeed::setDeterministicGlobalSeed();
  int argc = 3;
  char platformOption[] = "-platform";
  char platform[] = "offscreen";
  char* argv[] = {program, platformOption, platform, nullptr};
  QGuiApplication app(argc, argv);
  WindowFont();  // the sheet is set in the window's font

  const auto& e = command.entries;
  const auto evaluation = Evaluate({e[0], e[1], e[2]}, symbols, command.model);
  if (const auto* refusal = std::get_if<MessageId>(&evaluation)) {
    Say(MessageText(*refusal));
    return kSheetRefused;
  }
  const Design& design = std::get<Design>(evaluation);
  if (const auto warning = design.warning()) {
    Say(MessageText(*warning));
  }
  // Both pages in one SVG document, as dravelin-calc writes it; a page each in the PDF.
  const std::variant<QByteArray, QString> document =
      SheetFormatFor(command.path) == SheetFormat::Svg
          ? std::variant<QByteArray, QString>(SheetOf(design, symbols))
          : SheetPdf(SheetPagesOf(design, symbols));
  QString reason;
  if (const auto* problem = std::get_if<QString>(&document)) {
    reason = *problem;
  } else {
    // The name as the command line gave it, in the system's encoding; the system's reason in the
    // C library's words.
    const QByteArray& bytes = std::get<QByteArray>(document);
    const auto written = WriteDocument(
        command.path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
        stdout);
    reason = written ? QString::fromLocal8Bit(*written) : QString();
  }
  if (!reason.isEmpty()) {
    Say(MessageText(MessageId::SheetNotSaved).arg(reason));
    return kUsageOrIoError;
  }
  return kSheetWritten;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Only a command line with arguments can ask for the sheet; a plain start goes straight to the
  // window.
  if (argc > 1) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    // Entries are read and results written in the user's locale, as the window's are.
    const NumberSymbols symbols = SymbolsOf(QLocale::system());
    if (const auto sheet = ParseSheetCommand(args, symbols)) {
      if (const auto* error = std::get_if<SheetUsageError>(&*sheet)) {
        std::string text = "dravelin: ";  // appends: GCC 12 misreads "literal" + string
        text.append(error->message).append(1, '\n').append(kSheetUsage);
        std::fputs(text.c_str(), stderr);
        return kUsageOrIoError;
      }
      return WriteSheet(std::get<SheetCommand>(*sheet), symbols, argv[0]);
    }
  }

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Dravelin"));
  QApplication::setApplicationVersion(QString::fromUtf8(kVersion));
  QApplication::setDesktopFileName(QStringLiteral("dravelin"));

  Form1 window;  // registers the bundled font on its way
  window.show();
  return QApplication::exec();
}
