// SPDX-License-Identifier: GPL-3.0-or-later
// Batch input from bytes to CSV. Every line becomes a row or is skipped, in order and with its
// line number, read with the separator its first header or data row gives; an accepted row holds
// usable entries; its design, written as CSV, reads back to the same singles.

#include "cli/batch.h"
#include "cli/output.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
  MakeMachineWriter(Format::Csv, Mode::Calculate, out)->design(1, {inputs, results});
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

  // The lines as the reader must see them, split here independently, without the byte order
  // mark that may open the file.
  std::vector<std::string_view> lines;
  for (std::string_view rest = text; !rest.empty();) {
    const std::size_t end = rest.find('\n');
    lines.push_back(rest.substr(0, end));
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  }
  if (!lines.empty() && lines[0].starts_with("\xEF\xBB\xBF")) {
    lines[0].remove_prefix(3);
  }
  // The separator of the file: the first line that is not blank or a comment decides.
  FieldSeparator separator = FieldSeparator::Comma;
  for (std::string_view line : lines) {
    if (!std::holds_alternative<SkippedLine>(ParseBatchLine(line, FieldSeparator::Comma))) {
      separator = SeparatorOf(line);
      break;
    }
  }
  if (text.empty()) {
    return 0;  // fmemopen takes no empty buffer
  }

  std::FILE* file = fmemopen(text.data(), text.size(), "r");
  Check(file != nullptr);
  BatchReader reader(file);
  LineNumber previousLine = 0;
  std::size_t accepted = 0;
  // Lines that give no row are blank, comments, or the header before the first row.
  const auto checkNoRows = [&](LineNumber from, LineNumber to) {
    for (LineNumber number = from; number < to; ++number) {
      const BatchLine parsed =
          ParseBatchLine(lines[static_cast<std::size_t>(number - 1)], separator);
      Check(std::holds_alternative<SkippedLine>(parsed) ||
            (std::holds_alternative<HeaderLine>(parsed) && accepted == 0 && previousLine == 0));
    }
  };
  while (const auto row = reader.next()) {
    Check(row->line > previousLine && row->line <= static_cast<LineNumber>(lines.size()));
    checkNoRows(previousLine + 1, row->line);
    previousLine = row->line;
    const std::string_view line = lines[static_cast<std::size_t>(row->line - 1)];
    if (line.size() <= LineReader::kLongestLine) {
      const BatchLine parsed = ParseBatchLine(line, separator);
      const auto* refusal = std::get_if<MessageId>(&row->entries);
      Check(std::holds_alternative<HeaderLine>(parsed)
                ? refusal != nullptr && *refusal == MessageId::NotANumber
                : SameEntries(row->entries, parsed));
    }
    if (const auto* inputs = std::get_if<CathodeInputs>(&row->entries)) {
      Check(Usable(*inputs));
      if (accepted++ < 4) {
        CheckCsvRow(*inputs);
      }
    }
  }
  checkNoRows(previousLine + 1, static_cast<LineNumber>(lines.size()) + 1);
  Check(!reader.failed());
  std::fclose(file);
  return 0;
}
