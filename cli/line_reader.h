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
  // The longest line kept whole, without its end of line. Far beyond any row of three numbers,
  // yet what a line may cost in memory.
  static constexpr std::size_t kLongestLine = 64 * 1024;

  struct Line {
    std::string_view text;  // without "\n" or "\r\n"; valid until the next call
    // The line went on beyond kLongestLine; text holds only its start (kLongestLine + 1 bytes).
    bool tooLong = false;
  };

  explicit LineReader(std::FILE* file);

  // Nothing at the end of the file or when reading fails.
  std::optional<Line> next();
  bool failed() const { return failed_; }
  int error() const { return error_; }  // the errno of the read that failed

 private:
  // Reads on after what is held; false at the end of the file or on an error.
  bool refill();

  std::FILE* file_;
  std::vector<char> block_;  // fixed size: the longest line kept, its "\r\n", and more
  std::size_t begin_ = 0;    // the next line starts here
  std::size_t end_ = 0;      // what has been read ends here
  bool failed_ = false;
  int error_ = 0;
};

}  // namespace dravelin::cli
