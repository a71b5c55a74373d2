// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Lines of a file, one at a time, in constant memory however long the file or a line is.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dravelin::cli {

// Lines are counted from 1, in a file of any length.
using LineNumber = std::int64_t;

class LineReader {
 public:
  // Longer lines are cut here; no batch row needs more.
  static constexpr std::size_t kLongestLine = 1024;

  struct Line {
    std::string_view text;  // without the end of line; valid until the next call
    // The line went on beyond kLongestLine, and more than blanks was cut off there.
    bool tooLong = false;
  };

  explicit LineReader(std::FILE* file);

  // Nothing at the end of the file or when reading fails.
  std::optional<Line> next();
  bool failed() const { return failed_; }

 private:
  bool refill();
  // Keeps up to kLongestLine bytes of a line that does not fit in what was read so far, and
  // notes whether anything but blanks is lost beyond them.
  void keep(std::string_view piece);

  std::FILE* file_;
  std::vector<char> block_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  std::string partial_;
  bool cut_ = false;
  bool failed_ = false;
};

}  // namespace dravelin::cli
