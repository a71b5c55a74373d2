// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Lines of a text file, one at a time, in constant memory however long the file or a line is.
// The file is UTF-8, or UTF-16 of either byte order when it opens with a byte order mark; lines
// come out in UTF-8 either way. A line ends at a line feed, a carriage return and a line feed, or
// a carriage return alone. A NUL byte ends the reading: a file that holds one is no text. A file
// that opens with the byte order mark of UTF-32 is not read at all.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

namespace dravelin::cli {

// Lines are counted from 1, in a file of any length.
using LineNumber = std::int64_t;

class LineReader {
 public:
  // The longest line kept whole, in UTF-8 and without its end of line. Far beyond any row of
  // three numbers, yet what a line may cost in memory.
  static constexpr std::size_t kLongestLine = 64 * 1024;

  struct Line {
    // Without its end of line; valid until the next call. A line that went on beyond
    // kLongestLine holds only the start of what follows its padding, at most kLongestLine + 1
    // bytes, and nothing when it held only padding.
    std::string_view text;
    bool tooLong = false;
    // The line holds a NUL byte, and is the last one read. Its text then runs from its start to
    // its end of line, NUL bytes included, or holds its first kLongestLine + 1 bytes.
    bool holdsNul = false;
  };

  // `padding` lists the bytes that may pad a line (blanks, and separators of nothing); a line
  // too long to be kept is shown from its first byte that is not one of them.
  LineReader(std::FILE* file, std::string_view padding);

  // Nothing at the end of the file, after a line that holds a NUL, or when reading fails.
  std::optional<Line> next();
  bool failed() const { return failed_; }
  int error() const { return error_; }  // the errno of the read that failed
  // The file opens with the byte order mark of UTF-32 (of either byte order), and gives no line.
  bool utf32() const { return utf32_; }

 private:
  enum class Encoding { Utf8, Utf16LittleEndian, Utf16BigEndian };

  void startReading();
  // Reads on after what is held, decoded to UTF-8; false at the end of the file or on an error.
  bool refill();
  void findMarks();
  // Up to `room` bytes of UTF-8 into `to` (room > 6); 0 at the end of the file or on an error.
  std::size_t readText(char* to, std::size_t room);
  std::size_t readUtf16(char* to, std::size_t room);
  Line endLine(std::size_t lineEnd, bool tooLong);
  Line nulLine(std::size_t nul);
  std::optional<Line> tooLongLine();

  std::FILE* file_;
  std::array<bool, 256> padding_{};
  std::vector<char> block_;  // fixed size: the longest line kept, its end of line, and more
  std::size_t begin_ = 0;    // the next line starts here
  std::size_t end_ = 0;      // what has been read ends here
  // The first carriage return and the first NUL from begin_ on, or end_ where there is none.
  std::size_t carriageReturn_ = 0;
  std::size_t nul_ = 0;
  bool started_ = false;
  bool afterCarriageReturn_ = false;  // a line feed that comes next ends no line of its own
  bool stopped_ = false;              // a NUL was read, or reading failed
  bool failed_ = false;
  int error_ = 0;
  bool utf32_ = false;
  Encoding encoding_ = Encoding::Utf8;
  std::vector<char> raw_;    // UTF-16 as read, not yet decoded
  std::size_t rawHeld_ = 0;  // how much of raw_ that is
  bool rawEnded_ = false;    // the file has nothing more to read
};

}  // namespace dravelin::cli
