// SPDX-License-Identifier: GPL-3.0-or-later
// dravelin: opens Form1 and hands over to the event loop; closing the window ends the program.
// `dravelin --sheet FILE [--temperature MODEL] [the balance's options] [--wire D] IE T U` writes
// the design sheet instead and ends without opening the window. `--language pl|en` words either
// in that language for this run.
// `--help` and `--version` print and end; a command line that is neither these nor Qt's is
// refused with status 2.

#include "core/catalogue.h"
#include "core/evaluation.h"
#include "core/file_output.h"
#include "core/service.h"
#include "core/qt_locale.h"
#include "dravelin/version.h"
#include "window/form1.h"
#include "window/language_choice.h"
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

constexpr std::string_view kOutputNotWritten =
    DRAVELIN_TEXT("Nie udało się zapisać na standardowe wyjście: %1");

void Say(const QString& line) {
  const QByteArray text = line.toUtf8() + '\n';
  std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stderr);
}

// The sheet is drawn on the offscreen platform: no display is needed, and none is opened.
// In Polish unless the command line `asked` for a language.
int WriteSheet(const SheetCommand& command, const NumberSymbols& symbols,
               std::optional<Language> asked, char* program) {
  const Language language = asked.value_or(Language::Polish);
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
  const EntryTexts texts{e[0], e[1], e[2]};
  std::variant<Design, MessageId> evaluation = MessageId::NotANumber;
  if (!command.wireDiameter) {
    evaluation = Evaluate(texts, symbols, command.model, command.balance);
  } else if (const auto entries = ReadEntries(texts, symbols);
             const auto* inputs = std::get_if<CathodeInputs>(&entries)) {
    // As dravelin-calc --wire designs it: the lifetime and the voltage on the wire given.
    evaluation = EvaluateOnWire(*inputs, *command.wireDiameter, command.model, command.balance);
  } else {
    evaluation = std::get<MessageId>(entries);
  }
  if (const auto* refusal = std::get_if<MessageId>(&evaluation)) {
    Say(MessageText(*refusal, language));
    return kSheetRefused;
  }
  const Design& design = std::get<Design>(evaluation);
  if (const auto warning = design.warning()) {
    Say(MessageText(*warning, language));
  }
  // Both pages in one SVG document, as dravelin-calc writes it; a page each in the PDF.
  const std::variant<QByteArray, QString> document =
      SheetFormatFor(command.path) == SheetFormat::Svg
          ? std::variant<QByteArray, QString>(SheetOf(design, symbols, language))
          : SheetPdf(SheetPagesOf(design, symbols, language), language);
  QString reason;
  if (const auto* problem = std::get_if<QString>(&document)) {
    reason = *problem;
  } else {
    // The name as the command line gave it, in the system's encoding; the system's reason in the
    // C library's words: for the language asked (UTF-8), or as the user's locale words it.
    const QByteArray& bytes = std::get<QByteArray>(document);
    const std::string_view content(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (asked) {
      const auto written = WriteDocument(command.path, content, stdout, *asked);
      reason = written ? QString::fromStdString(*written) : QString();
    } else {
      const auto written = WriteDocument(command.path, content, stdout);
      reason = written ? QString::fromLocal8Bit(*written) : QString();
    }
  }
  if (!reason.isEmpty()) {
    Say(MessageText(MessageId::SheetNotSaved, language).arg(reason));
    return kUsageOrIoError;
  }
  return kSheetWritten;
}

int RefuseCommandLine(const SheetUsageError& error, Language language) {
  const std::string text = UsageErrorText(error, language);
  std::fwrite(text.data(), 1, text.size(), stderr);
  return kUsageOrIoError;
}

// --help and --version on standard output, which a reader may have closed: said, as for the sheet.
int Print(const std::string& text, Language language) {
  const std::string toStandardOutput(kStandardStreamName);
  if (const auto problem = WriteDocument(toStandardOutput, text, stdout, language)) {
    Say(QString::fromStdString(TranslateWith(language, kOutputNotWritten, {*problem})));
    return kUsageOrIoError;
  }
  return kSheetWritten;
}

}  // namespace

int main(int argc, char* argv[]) {
  // The command line is read before Qt starts: --help, --version, a refusal and the sheet need
  // no display. A plain start goes straight to the window.
  std::optional<Language> language;  // the command line's: for this run, never kept
  if (argc > 1) {
    const std::vector<std::string_view> all(argv + 1, argv + argc);
    const auto option = TakeLanguageOption(all);
    if (const auto* error = std::get_if<SheetUsageError>(&option)) {
      return RefuseCommandLine(*error, Language::Polish);
    }
    language = std::get<LanguageOption>(option).language;
    const Language words = language.value_or(Language::Polish);
    const std::vector<std::string_view>& args = std::get<LanguageOption>(option).rest;
    // Entries are read and results written in the user's locale, as the window's are.
    const NumberSymbols symbols = SymbolsOf(QLocale::system());
    const CommandLine command = ParseCommandLine(args, symbols, words);
    if (const auto* error = std::get_if<SheetUsageError>(&command)) {
      return RefuseCommandLine(*error, words);
    }
    if (std::holds_alternative<HelpCommand>(command)) {
      return Print(HelpText(words), words);
    }
    if (std::holds_alternative<VersionCommand>(command)) {
      return Print(VersionText(), words);
    }
    if (const auto* sheet = std::get_if<SheetCommand>(&command)) {
      return WriteSheet(*sheet, symbols, language, argv[0]);
    }
  }

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Dravelin"));
  QApplication::setApplicationVersion(QString::fromUtf8(kVersion));
  QApplication::setDesktopFileName(QStringLiteral("dravelin"));
  QApplication::setOrganizationName(QString::fromLatin1(kSettingsOrganization));

  Form1 window(QLocale::system(), language);  // registers the bundled font on its way
  window.show();
  return QApplication::exec();
}
