// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch.h"

#include "core/evaluation.h"

#include <algorithm>
#include <array>

namespace dravelin::cli {

namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool IsComment(std::string_view line) {
  return Trimmed(line).starts_with('#');
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsHeader(std::string_view line, char separator) {
  constexpr std::array<std::string_view, 3> kNames{"ie", "t", "u"};
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    const std::size_t comma = line.find(separator);
    const bool lastName = i + 1 == kNames.size();
    if ((comma == std::string_view::npos) != lastName ||
        !std::ranges::equal(Trimmed(line.substr(0, comma)), kNames[i], {}, Lower)) {
      return false;
    }
    line.remove_prefix(lastName ? line.size() : comma + 1);
  }
  return true;
}

// The three fields of a line split at its two separators; nothing unless there are exactly
// three.
std::optional<EntryTexts> ThreeFields(std::string_view line, char separator) {
  EntryTexts fields;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::size_t comma = line.find(separator);
    const bool last = i + 1 == fields.size();
    if ((comma == std::string_view::npos) != last) {
      return std::nullopt;  // too few fields, or a fourth
    }
    fields[i] = line.substr(0, comma);
    line.remove_prefix(last ? line.size() : comma + 1);
  }
  return fields;
}

// Where the semicolon separates the fields, the comma is the decimal separator; a dot is taken
// as one too, as in the user's entries in such a locale.
const NumberSymbols& DecimalCommaSymbols() {
  static const NumberSymbols symbols{.decimalPoint = ","};
  return symbols;
}

}  // namespace

FieldSeparator SeparatorOf(std::string_view line) {
  return line.find(';') == std::string_view::npos ? FieldSeparator::Comma
                                                  : FieldSeparator::Semicolon;
}

BatchLine ParseBatchLine(std::string_view line, FieldSeparator separator) {
  const std::size_t first = line.find_first_not_of(kBlanks);
  if (first != std::string_view::npos && line[first] == '#') {
    return SkippedLine{};
  }
  if (line.size() > LineReader::kLongestLine) {
    return MessageId::RowTooLong;
  }
  if (first == std::string_view::npos) {
    return SkippedLine{};
  }
  const char split = static_cast<char>(separator);
  if (Lower(line[first]) == 'i' && IsHeader(Trimmed(line), split)) {
    return HeaderLine{};
  }
  const auto fields = ThreeFields(line, split);
  if (!fields) {
    return MessageId::MalformedRow;
  }
  auto entries = ReadEntries(
      *fields, separator == FieldSeparator::Semicolon ? DecimalCommaSymbols() : MachineSymbols());
  if (const auto* refusal = std::get_if<MessageId>(&entries)) {
    return *refusal;
  }
  return std::get<CathodeInputs>(entries);
}

std::optional<BatchRow> BatchReader::next() {
  while (const auto line = lines_.next()) {
    ++lineNumber_;
    std::string_view text = line->text;
    if (lineNumber_ == 1 && text.starts_with(kByteOrderMark)) {
      text.remove_prefix(kByteOrderMark.size());
    }
    const FieldSeparator separator = separator_.value_or(SeparatorOf(text));
    BatchLine parsed = ParseBatchLine(text, separator);
    if (line->tooLong && !IsComment(text)) {
      parsed = MessageId::RowTooLong;  // only its start was kept
    }
    if (std::holds_alternative<SkippedLine>(parsed)) {
      continue;
    }
    const bool firstRow = !separator_;
    separator_ = separator;
    if (std::holds_alternative<HeaderLine>(parsed)) {
      if (firstRow) {
        continue;
      }
      parsed = MessageId::NotANumber;  // the column names again, amid the rows
    }
    if (const auto* inputs = std::get_if<CathodeInputs>(&parsed)) {
      return BatchRow{lineNumber_, *inputs};
    }
    return BatchRow{lineNumber_, std::get<MessageId>(parsed)};
  }
  return std::nullopt;
}

}  // namespace dravelin::cli
