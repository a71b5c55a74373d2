// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The fields of one CSV record as dravelin-calc writes them, for the tests that read its output.

#include <string>
#include <string_view>
#include <vector>

namespace dravelin {

// RFC 4180 fields of one record that holds no line break.
inline std::vector<std::string> CsvFields(std::string_view line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
      fields.back() += '"';
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

}  // namespace dravelin
