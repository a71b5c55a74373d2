// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/output.h"

namespace dravelin::cli {

// Picks the writer by format and hands each only what it uses: `mode` never reaches text, nor
// `batch`, `err`, `symbols` and `language` CSV or JSON.
std::unique_ptr<RowWriter> MakeRowWriter(Format format, Mode mode, bool batch, std::FILE* out,
                                         std::FILE* err, const NumberSymbols& symbols,
                                         RowContent content, Language language) {
  if (format == Format::Text) {
    return MakeTextWriter(batch, out, err, symbols, content, language);
  }
  return MakeMachineWriter(format, mode, out, content);
}

}  // namespace dravelin::cli
