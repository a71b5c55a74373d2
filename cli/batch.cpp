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

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsHeader(std::string_view line) {
  constexpr std::array<std::string_view, 3> kNames{"ie", "t", "u"};
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    const std::size_t comma = line.find(',');
    const bool lastName = i + 1 == kNames.size();
    if ((comma == std::string_view::npos) != lastName ||
        !std::ranges::equal(Trimmed(line.substr(0, comma)), kNames[i], {}, Lower)) {
      return false;
    }
    line.remove_prefix(lastName ? line.size() : comma + 1);
  }
  return true;
}

// The three fields of a line split at its two commas; nothing unless there are exactly three.
std::optional<EntryTexts> ThreeFields(std::string_view line) {
  EntryTexts fields;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::size_t comma = line.find(',');
    const bool last = i + 1 == fields.size();
    if ((comma == std::string_view::npos) != last) {
      return std::nullopt;  // too few fields, or a fourth
    }
    fields[i] = line.substr(0, comma);
    line.remove_prefix(last ? line.size() : comma + 1);
  }
  return fields;
}

}  // namespace

BatchLine ParseBatchLine(std::string_view line) {
  const std::size_t first = line.find_first_not_of(kBlanks);
  if (first == std::string_view::npos || line[first] == '#') {
    return SkippedLine{};
  }
  if (Lower(line[first]) == 'i' && IsHeader(Trimmed(line))) {
    return HeaderLine{};
  }
  if (line.size() > LineReader::kLongestLine) {
    return MessageId::MalformedRow;
  }
  const auto fields = ThreeFields(line);
  if (!fields) {
    return MessageId::MalformedRow;
  }
  auto entries = ReadEntries(*fields, MachineSymbols());
  if (const auto* refusal = std::get_if<MessageId>(&entries)) {
    return *refusal;
  }
  return std::get<CathodeInputs>(entries);
}

std::optional<BatchRow> BatchReader::next() {
  while (const auto line = lines_.next()) {
    ++lineNumber_;
    BatchLine parsed = ParseBatchLine(line->text);
    if (line->tooLong && !IsComment(line->text)) {
      parsed = MessageId::MalformedRow;  // what was cut off could have been anything
    }
    if (std::holds_alternative<SkippedLine>(parsed)) {
      continue;
    }
    const bool firstRow = !rowSeen_;
    rowSeen_ = true;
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
