// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/sheet_pdf_date.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

namespace dravelin {

namespace {

constexpr std::string_view kDateKey = "/CreationDate (D:";

// "20261214000000Z": the PDF date form of `when` in UTC.
std::optional<std::string> PdfDate(std::time_t when) {
  std::tm utc{};
  if (gmtime_r(&when, &utc) == nullptr) {
    return std::nullopt;
  }
  char text[32] = "";
  if (std::strftime(text, sizeof text, "%Y%m%d%H%M%SZ", &utc) == 0) {
    return std::nullopt;
  }
  return std::string(text);
}

std::optional<std::size_t> NumberAt(std::string_view text, std::size_t& at) {
  while (at < text.size() && (text[at] == ' ' || text[at] == '\r' || text[at] == '\n')) {
    ++at;
  }
  std::size_t value = 0;
  const auto read = std::from_chars(text.data() + at, text.data() + text.size(), value);
  if (read.ec != std::errc() || read.ptr == text.data() + at) {
    return std::nullopt;
  }
  at = static_cast<std::size_t>(read.ptr - text.data());
  return value;
}

// In `pdf`, whose bytes after `edited` have just moved by `shift`, moves by as much every offset
// the cross-reference table gives past `edited`, and the table's own start. False when the table
// is not one section of 20-byte entries after "xref".
bool ShiftCrossReferences(std::string& pdf, std::size_t edited, std::ptrdiff_t shift) {
  const std::size_t startKey = pdf.rfind("startxref");
  if (startKey == std::string::npos) {
    return false;
  }
  std::size_t at = startKey + std::string_view("startxref").size();
  const std::size_t numberStart = at;
  const auto tableStart = NumberAt(pdf, at);
  if (!tableStart || *tableStart <= edited) {
    return false;
  }
  // Where the table is now: it was written after the edit, and has moved with it.
  const auto movedTable =
      static_cast<std::size_t>(static_cast<std::ptrdiff_t>(*tableStart) + shift);
  if (movedTable + 4 > pdf.size() || pdf.compare(movedTable, 4, "xref") != 0) {
    return false;
  }
  const std::size_t numberEnd = at;
  std::size_t entry = movedTable + 4;
  const auto first = NumberAt(pdf, entry);
  const auto count = NumberAt(pdf, entry);
  if (!first || !count || pdf.compare(entry, 1, "\n") != 0) {
    return false;
  }
  ++entry;
  constexpr std::size_t kEntrySize = 20;  // "0000000015 00000 n \n"
  if (entry + *count * kEntrySize > pdf.size()) {
    return false;
  }
  std::vector<std::size_t> offsets;
  for (std::size_t i = 0; i < *count; ++i) {
    const std::size_t place = entry + i * kEntrySize;
    std::size_t offset = 0;
    const auto read = std::from_chars(pdf.data() + place, pdf.data() + place + 10, offset);
    if (read.ec != std::errc() || read.ptr != pdf.data() + place + 10) {
      return false;
    }
    offsets.push_back(offset);
  }
  for (std::size_t i = 0; i < *count; ++i) {
    if (pdf[entry + i * kEntrySize + 17] == 'n' && offsets[i] > edited) {
      char digits[16];
      std::snprintf(digits, sizeof digits, "%010zu",
                    static_cast<std::size_t>(static_cast<std::ptrdiff_t>(offsets[i]) + shift));
      pdf.replace(entry + i * kEntrySize, 10, digits, 10);
    }
  }
  // The table itself moves with the objects before it; its entries keep their width.
  std::string movedStart = "\n";  // appends: GCC 12 misreads "literal" + string
  movedStart += std::to_string(movedTable);
  pdf.replace(numberStart, numberEnd - numberStart, movedStart);
  return true;
}

}  // namespace

std::string WithCreationDate(std::string pdf, std::time_t when) {
  const auto date = PdfDate(when);
  // The document information is written before the first stream: a date key further on could
  // only be part of a drawing or a font.
  const std::size_t key = pdf.find(kDateKey);
  const std::size_t firstStream = pdf.find("stream");
  if (!date || key == std::string::npos || key > firstStream) {
    return pdf;
  }
  const std::size_t start = key + kDateKey.size();
  const std::size_t end = pdf.find(')', start);
  if (end == std::string::npos) {
    return pdf;
  }
  std::string dated = pdf;
  dated.replace(start, end - start, *date);
  const auto shift =
      static_cast<std::ptrdiff_t>(date->size()) - static_cast<std::ptrdiff_t>(end - start);
  if (shift != 0 && !ShiftCrossReferences(dated, start, shift)) {
    return pdf;
  }
  return dated;
}

}  // namespace dravelin
