// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The design sheet as a file: written whole or not at all.

#include "core/design_sheet.h"

#include <optional>
#include <string>
#include <string_view>

namespace dravelin::cli {

// Writes `content` to `path` through a new file beside it that replaces `path` only once it is
// complete, so that a failure leaves no half-written sheet and any earlier file as it was. A
// path that is not a regular file (a terminal, /dev/stdout, a pipe) is written directly.
// Gives the system's reason when it fails ("Permission denied", "Is a directory", "No space
// left on device").
std::optional<std::string> WriteWholeFile(const std::string& path, std::string_view content);

}  // namespace dravelin::cli
