// SPDX-License-Identifier: GPL-3.0-or-later
// Batch input from bytes to CSV. Every line becomes a row or is skipped (or, where a quoted field
// holds a line break, joins the row of its first line), in order and with its line number, read
// with the separator that a first line "sep=" or the first header or data row gives; a NUL ends the
// file; an accepted row holds usable entries; its design, written as CSV, reads back to the same
// singles. A row refused for a quote left open names a line of its own, and the rows after it
// start after that line, within the line breaks a quoted field may hold.

#include "cli/batch.h"
#include "cli/output.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace dravelin;
using namespace dravelin::cli;

void Check(bool holds) {
  if (!holds) {
    std::abort();
  }
}

bool Usable(const CathodeInputs& inputs) {
  return std::isfinite(inputs.Ie) && std::isfinite(inputs.T) && std::isfinite(inputs.U) &&
         inputs.Ie > 0 && inputs.T > 0 && inputs.U > 0;
}

bool SameEntries(const std::variant<CathodeInputs, MessageId>& row, const BatchLine& parsed) {
  if (const auto* inputs = std::get_if<CathodeInputs>(&row)) {
    const auto* expected = std::get_if<CathodeInputs>(&parsed);
    return expected && std::memcmp(inputs, expected, sizeof *inputs) == 0;
  }
  const auto* expected = std::get_if<MessageId>(&parsed);
  return expected && *expected == std::get<MessageId>(row);
}

float ReadSingle(std::string_view text) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  Check(error == std::errc() && end == text.data() + text.size());
  return value;
}

// The design of `inputs` written as CSV: the singles read back bit for bit.
void CheckCsvRow(const CathodeInputs& inputs) {
  const CathodeResults results = CalculateCathode(inputs);
  if (results.outOfRange) {
    return;
  }
  char* written = nullptr;
  std::size_t size = 0;
  std::FILE* out = open_memstream(&written, &size);
  Check(out != nullptr);
  MakeMachineWriter(Format::Csv, Mode::Calculate, out)
      ->design(1, {inputs, results, TemperatureModel::Levels, {}, {}});
  Check(std::fclose(out) == 0);
  const std::string csv(written, size);
  std::free(written);
  std::string_view text = csv;
  text.remove_prefix(text.find('\n') + 1);  // the header
  std::vector<std::string_view> fields;
  for (std::size_t comma; (comma = text.find_first_of(",\n")) != std::string_view::npos;) {
    fields.push_back(text.substr(0, comma));
    text.remove_prefix(comma + 1);
  }
  Check(fields.size() == 14);
  const float expected[] = {inputs.Ie, inputs.T,   inputs.U,   results.I,
                            results.d, results.Lk, results.Ls, results.Ier};
  const std::size_t columns[] = {1, 2, 3, 6, 7, 8, 9, 10};
  for (std::size_t i = 0; i < std::size(columns); ++i) {
    Check(std::bit_cast<std::uint32_t>(ReadSingle(fields[columns[i]])) ==
          std::bit_cast<std::uint32_t>(expected[i]));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  // Tab-separated rows follow the user's numbers: a decimal comma here.
  static const NumberSymbols kUser{.decimalPoint = ","};
  // UTF-16 is decoded before the lines are found: only the rules that hold for any text are
  // checked on it.
  const bool utf16 = text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF");

  // The lines as the reader must see them, split here independently at "\n", "\r\n" or "\r",
  // without the byte order mark that may open the file, up to the line that holds a NUL.
  std::string_view rest = text;
  if (rest.starts_with("\xEF\xBB\xBF")) {
    rest.remove_prefix(3);
  }
  std::vector<std::string_view> lines;
  std::size_t nulLine = 0;  // the number of the line that holds the first NUL, if any
  while (!rest.empty() && nulLine == 0) {
    const std::size_t end = std::min(rest.find_first_of("\r\n"), rest.size());
    lines.push_back(rest.substr(0, end));
    if (lines.back().find('\0') != std::string_view::npos) {
      nulLine = lines.size();
    }
    const bool crlf = rest.substr(end).starts_with("\r\n");
    rest.remove_prefix(std::min(rest.size(), end + (crlf ? 2 : 1)));
  }
  // The form of the file: named by "sep=" on the first line, or given by the first line that is
  // not blank or a comment.
  std::optional<RowForm> form;
  std::size_t firstLine = 1;
  if (!lines.empty()) {
    if (const auto named = SeparatorNamedBy(lines[0]); named && nulLine != 1) {
      form = RowForm::Of(*named, kUser);
      firstLine = 2;
    }
  }
  bool modelHolds = !utf16;
  // A quoted field may hold a line break, and its row then runs on over several lines. Whether a
  // line leaves a quote open depends on where each quote stands in its field ("T"U";"x leaves
  // one open with an even count), so the model of one row a line holds only where no line holds
  // a quote; rows with quotes are still held to everything below that needs no model.
  modelHolds &= std::none_of(lines.begin(), lines.end(), [](std::string_view line) {
    return line.find('"') != std::string_view::npos;
  });
  for (std::size_t i = firstLine - 1; i < lines.size() && !form; ++i) {
    if (!std::holds_alternative<SkippedLine>(ParseBatchLine(lines[i], RowForm{}))) {
      form = RowForm::Of(SeparatorOf(lines[i]), kUser);
      // The reader decides on the start it keeps of a longer line.
      modelHolds &= lines[i].size() <= LineReader::kLongestLine;
    }
  }
  const RowForm fileForm = form.value_or(RowForm{});
  if (text.empty()) {
    return 0;  // fmemopen takes no empty buffer
  }

  std::FILE* file = fmemopen(text.data(), text.size(), "r");
  Check(file != nullptr);
  BatchReader reader(file, kUser);
  LineNumber previousLine = 0;
  std::size_t accepted = 0;
  // Lines that give no row are blank, comments, the separator's line, or the header before the
  // first row.
  const auto checkNoRows = [&](LineNumber from, LineNumber to) {
    for (LineNumber number = from; number < to && modelHolds; ++number) {
      if (number == 1 && firstLine == 2) {
        continue;
      }
      Check(static_cast<std::size_t>(number) != nulLine);
      const BatchLine parsed =
          ParseBatchLine(lines[static_cast<std::size_t>(number - 1)], fileForm);
      Check(std::holds_alternative<SkippedLine>(parsed) ||
            (std::holds_alternative<HeaderLine>(parsed) && accepted == 0 && previousLine == 0));
    }
  };
  LineNumber previousQuoteLine = 0;  // of the row before, when a quote left open refused it
  while (const auto row = reader.next()) {
    Check(row->line > previousLine);
    Check(row->line > previousQuoteLine);
    const auto* refusal = std::get_if<MessageId>(&row->entries);
    if (refusal != nullptr && *refusal == MessageId::UnclosedQuote) {
      Check(row->quoteLine >= row->line);
      Check(utf16 || row->quoteLine <= static_cast<LineNumber>(lines.size()));
      Check(utf16 || lines[static_cast<std::size_t>(row->quoteLine - 1)].find('"') !=
                         std::string_view::npos);
    } else {
      Check(row->quoteLine == 0);
    }
    previousQuoteLine = row->quoteLine;
    if (modelHolds) {
      Check(row->line <= static_cast<LineNumber>(lines.size()));
      checkNoRows(previousLine + 1, row->line);
      const std::string_view line = lines[static_cast<std::size_t>(row->line - 1)];
      if (static_cast<std::size_t>(row->line) == nulLine) {
        Check(refusal != nullptr &&
              (*refusal == MessageId::NotText || *refusal == MessageId::Utf16WithoutByteOrderMark ||
               *refusal == MessageId::Utf32NotRead));
      } else {
        const BatchLine parsed = ParseBatchLine(line, fileForm);
        Check(std::holds_alternative<HeaderLine>(parsed)
                  ? refusal != nullptr && *refusal == MessageId::NotANumber
                  : SameEntries(row->entries, parsed));
      }
    }
    previousLine = row->line;
    if (const auto* inputs = std::get_if<CathodeInputs>(&row->entries)) {
      Check(Usable(*inputs));
      if (accepted++ < 4) {
        CheckCsvRow(*inputs);
      }
    }
  }
  if (modelHolds) {
    checkNoRows(previousLine + 1, static_cast<LineNumber>(lines.size()) + 1);
  }
  Check(!reader.failed());
  std::fclose(file);
  return 0;
}
