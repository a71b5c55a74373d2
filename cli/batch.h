// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Batch input: one row "Ie,T,U" per line, in the machine form (dot decimal, read in the C
// locale), or "Ie;T;U" with decimal commas as spreadsheets write it where the comma is the
// decimal separator. The first header or data row decides which for the whole file. Blank lines
// and lines starting with # are skipped, and so is a header row "Ie,T,U" (or "Ie;T;U") before
// the first row, and a UTF-8 byte order mark at the start of the file.

#include "calculation/cathode.h"
#include "cli/line_reader.h"
#include "core/messages.h"

#include <cstdio>
#include <optional>
#include <string_view>
#include <variant>

namespace dravelin::cli {

struct SkippedLine {};  // blank or a comment
struct HeaderLine {};   // the column names Ie,T,U

// What one line (without its end of line) holds: the inputs, or the message that refuses them.
using BatchLine = std::variant<SkippedLine, HeaderLine, CathodeInputs, MessageId>;

enum class FieldSeparator : char { Comma = ',', Semicolon = ';' };

// The separator of a file whose first header or data row is `line`.
FieldSeparator SeparatorOf(std::string_view line);

// A line longer than LineReader::kLongestLine is refused as too long unless it is a comment.
BatchLine ParseBatchLine(std::string_view line, FieldSeparator separator);

struct BatchRow {
  LineNumber line = 0;  // counting every line of the file
  std::variant<CathodeInputs, MessageId> entries;
};

// Every row of a batch file, in order; a bad row is a row too, with the reason it is refused.
class BatchReader {
 public:
  explicit BatchReader(std::FILE* file) : lines_(file) {}

  std::optional<BatchRow> next();
  bool failed() const { return lines_.failed(); }
  int error() const { return lines_.error(); }  // the errno of the read that failed

 private:
  LineReader lines_;
  LineNumber lineNumber_ = 0;
  std::optional<FieldSeparator> separator_;  // known from the first header or data row on
};

}  // namespace dravelin::cli
