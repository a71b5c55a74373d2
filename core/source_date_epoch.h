// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// SOURCE_DATE_EPOCH: the time a build or a test gives the documents it makes, instead of the
// clock's, so that the same entries make the same file.

#include <ctime>
#include <optional>
#include <string_view>

namespace dravelin {

// The time `text` gives when it is a whole number of seconds since 1970-01-01 UTC (digits only);
// nothing otherwise, a malformed value being taken as unset rather than as 1970.
std::optional<std::time_t> SourceDateEpochOf(std::string_view text);

// SOURCE_DATE_EPOCH's time, when it is set and well formed.
std::optional<std::time_t> SourceDateEpoch();

}  // namespace dravelin
