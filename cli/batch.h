// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Batch input: one row of three fields Ie, T, U per line, as programs and spreadsheets write
// them. The first header or data row decides the separator for the whole file, and the separator
// how the numbers are written:
// - "Ie,T,U": the machine form, dot decimal (the C locale);
// - "Ie;T;U": a decimal comma (or a dot), as spreadsheets write where the comma is the decimal
//   separator;
// - tab-separated: the user's locale, as the entries are read, since such a file does not say.
// A first line "sep=;" (or "sep=," or "sep=" and a tab) names the separator instead. Any field
// may be quoted ("100","1000","4"). Blank lines, lines of separators only, lines whose first
// character other than blanks and separators is #, and a header row before the first data row
// are skipped, whatever their length.

#include "calculation/cathode.h"
#include "cli/line_reader.h"
#include "core/evaluation.h"
#include "core/messages.h"
#include "core/number_text.h"

#include <cstdio>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dravelin::cli {

struct SkippedLine {};  // blank, separators only, or a comment
struct HeaderLine {};   // the column names Ie,T,U

// What one line (without its end of line) holds: the inputs, or the message that refuses them.
using BatchLine = std::variant<SkippedLine, HeaderLine, CathodeInputs, MessageId>;

enum class FieldSeparator : char { Comma = ',', Semicolon = ';', Tab = '\t' };

// How the rows of one file are written: the separator of their fields and the symbols of their
// numbers.
struct RowForm {
  FieldSeparator separator = FieldSeparator::Comma;
  // Where their decimal separator is the comma, a dot before three digits is a thousands
  // separator (HoldsThousandsDot).
  const NumberSymbols* numbers = &MachineSymbols();

  // The form of a file of `separator`-separated rows, for a user whose numbers are `user`.
  static RowForm Of(FieldSeparator separator, const NumberSymbols& user);
};

// The separator of a file whose first header or data row is `line`: a semicolon where the row
// holds one; a tab where it holds one, unless only the commas split it into three fields; else
// a comma. Quoted text does not count.
FieldSeparator SeparatorOf(std::string_view line);

// The separator named by a line "sep=;", "sep=," or "sep=" and a tab, as a spreadsheet writes it
// first to name the separator of its file.
std::optional<FieldSeparator> SeparatorNamedBy(std::string_view line);

// The entries of a row or of the command line as ReadEntries reads them, save that a text
// refused for a thousands dot is refused with the message that says so (EntryRefusalReason): a
// reader of files and commands learns why "1.000" is refused where the comma is the decimal
// separator, where the window and the page give the book's message with that reason after it.
std::variant<CathodeInputs, MessageId> ReadEntriesNamingThousandsDots(const EntryTexts& texts,
                                                                      const NumberSymbols& numbers);

// A line longer than LineReader::kLongestLine is refused as too long unless it is skipped.
BatchLine ParseBatchLine(std::string_view line, const RowForm& form);

// The line breaks a quoted field may hold. A spreadsheet's cell holds a few; a quote opened by
// mistake would otherwise take every line after it into its field.
inline constexpr std::size_t kLineBreaksInAQuotedField = 16;

struct BatchRow {
  LineNumber line = 0;  // counting every line of the file
  std::variant<CathodeInputs, MessageId> entries;
  // Refused with MessageId::UnclosedQuote: the line its quote opened on, which the message names.
  LineNumber quoteLine = 0;
};

// Every row of a batch file, in order; a bad row is a row too, with the reason it is refused.
// A row is a record as RFC 4180 has it: a quoted field may hold up to kLineBreaksInAQuotedField
// line breaks, and the row then runs on over the lines up to the one that closes the quote,
// counted from its first; a row longer than LineReader::kLongestLine in all is refused as too
// long. A quote still open after that many line breaks, or at the end of the file, refuses its
// row (MessageId::UnclosedQuote), which ends at the quote's line: the lines after it are read
// again as rows of their own, so that one stray quote costs one row. A line that holds a NUL
// byte is refused as no text, and ends the file; a file in UTF-32 is refused at its first line.
class BatchReader {
 public:
  // `user` gives the numbers of tab-separated files; it must outlive the reader.
  BatchReader(std::FILE* file, const NumberSymbols& user);

  std::optional<BatchRow> next();
  bool failed() const { return lines_.failed(); }
  int error() const { return lines_.error(); }  // the errno of the read that failed

 private:
  // A line kept to be read again.
  struct HeldLine {
    std::string text;
    bool tooLong = false;
    bool holdsNul = false;
  };

  // The next line, from those kept to be read again first, counted in lineNumber_. Inline: a
  // batch of millions of rows takes it once a row.
  std::optional<LineReader::Line> nextLine() {
    std::optional<LineReader::Line> line = again_.empty() ? lines_.next() : lineReadAgain();
    lineNumber_ += line ? 1 : 0;
    return line;
  }
  // The first of again_, taken from it; valid until the next call.
  LineReader::Line lineReadAgain();

  // The lines that follow `first` (on line `rowLine`), up to the one that closes the quoted
  // field `first` leaves open, joined to it in record_ at line feeds; the refusal of the row
  // instead when the quote stays open. `tooLong` is set once they are more than the longest
  // line, and record_ then keeps only its start.
  std::optional<BatchRow> readRecordOn(std::string_view first, LineNumber rowLine, char separator,
                                       bool& tooLong);

  LineReader lines_;
  const NumberSymbols& user_;
  std::string record_;  // a row of more than one line
  // The lines of a record after the one its open quote opened on: read again should the quote
  // stay open. At most kLineBreaksInAQuotedField of them.
  std::vector<HeldLine> held_;
  std::deque<HeldLine> again_;  // lines to read again, before the file's next
  std::string againText_;       // the text of the line last taken from again_
  LineNumber lineNumber_ = 0;
  std::optional<RowForm> form_;  // known from "sep=" or the first header or data row on
  bool rowsBegun_ = false;       // a header is no longer a header
};

}  // namespace dravelin::cli
