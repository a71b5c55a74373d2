// SPDX-License-Identifier: GPL-3.0-or-later
// dravelin-calc: the Dravelin calculation from the command line. See --help.

#include "cli/options.h"
#include "cli/run.h"
#include "core/qt_locale.h"

#include <QLocale>
#include <csignal>
#include <cstdio>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
  using namespace dravelin::cli;
  // A reader that leaves early (`| head`) is a write that fails with EPIPE, reported as every
  // failed write is, rather than an end by SIGPIPE with no word said.
  std::signal(SIGPIPE, SIG_IGN);
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  // Entries and text results follow the user's locale, as the window's do.
  const dravelin::NumberSymbols symbols = dravelin::SymbolsOf(QLocale::system());

  const auto parsed = ParseOptions(args, symbols);
  if (const auto* error = std::get_if<UsageError>(&parsed)) {
    std::fputs(UsageErrorText(*error).c_str(), stderr);
    return kUsageOrIoError;
  }
  const Options& options = std::get<Options>(parsed);
  // Set before anything is read or written; a terminal, too, gets its results in blocks.
  static char input[kStreamBufferSize];
  static char output[kStreamBufferSize];
  std::setvbuf(stdin, input, _IOFBF, sizeof input);
  std::setvbuf(stdout, output, _IOFBF, sizeof output);
  return Run(options, symbols, stdin, stdout, stderr);
}
