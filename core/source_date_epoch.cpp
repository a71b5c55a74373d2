// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/source_date_epoch.h"

#include <charconv>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace dravelin {

// Reads a time in seconds from text or from the environment, giving nothing unless the whole text
// is a number that fits.
std::optional<std::time_t> SourceDateEpochOf(std::string_view text) {
  long long seconds = 0;
  const char* end = text.data() + text.size();
  const auto read = std::from_chars(text.data(), end, seconds);
  // Digits only: from_chars takes a leading minus too.
  if (text.starts_with('-') || read.ec != std::errc() || read.ptr != end ||
      seconds > std::numeric_limits<std::time_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::time_t>(seconds);
}

std::optional<std::time_t> SourceDateEpoch() {
  const char* text = std::getenv("SOURCE_DATE_EPOCH");
  return text != nullptr ? SourceDateEpochOf(text) : std::nullopt;
}

}  // namespace dravelin
