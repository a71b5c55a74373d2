// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/line_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace dravelin::cli {

namespace {

// One byte more than the longest line, for the "\r" of a "\r\n" that follows one.
constexpr std::size_t kKept = LineReader::kLongestLine + 1;

// Lines are found with memchr in blocks read with fread and handed out without a copy: reading
// a byte at a time with getc cost a batch a quarter of its speed (cli_bench BatchRows).
constexpr std::size_t kBlockSize = 4 * kKept;

}  // namespace

LineReader::LineReader(std::FILE* file) : file_(file), block_(kBlockSize) {}

bool LineReader::refill() {
  // Move what is left of the current line to the front, so that a whole line always fits.
  if (begin_ > 0) {
    std::memmove(block_.data(), block_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  const std::size_t read = std::fread(block_.data() + end_, 1, block_.size() - end_, file_);
  end_ += read;
  if (read == 0 && std::ferror(file_)) {
    failed_ = true;
    error_ = errno;
  }
  return read > 0;
}

std::optional<LineReader::Line> LineReader::next() {
  std::size_t searched = begin_;  // no newline before this
  const char* newline = nullptr;
  bool atEnd = false;
  while (true) {
    newline =
        static_cast<const char*>(std::memchr(block_.data() + searched, '\n', end_ - searched));
    if (newline != nullptr || end_ - begin_ > kKept) {
      break;
    }
    searched = end_ - begin_;  // after the move to the front that refill makes
    if (!refill()) {
      if (failed_ || begin_ == end_) {
        return std::nullopt;
      }
      atEnd = true;  // the last line has no end of line
      break;
    }
  }

  if (newline == nullptr && !atEnd) {
    // Longer than any row may be: keep its start, read the rest of it and drop it.
    const std::string_view start(block_.data() + begin_, kKept);
    const std::size_t kept = begin_ + kKept;
    std::size_t from = kept;
    while (true) {
      const auto* found =
          static_cast<const char*>(std::memchr(block_.data() + from, '\n', end_ - from));
      if (found != nullptr) {
        // The start stays where it is; what follows the line stays for the next call.
        const std::size_t after = static_cast<std::size_t>(found - block_.data()) + 1;
        std::memmove(block_.data() + kept, block_.data() + after, end_ - after);
        end_ = kept + (end_ - after);
        begin_ = kept;
        return Line{start, true};
      }
      end_ = kept;  // drop what was searched
      const std::size_t read = std::fread(block_.data() + end_, 1, block_.size() - end_, file_);
      if (read == 0) {
        failed_ = std::ferror(file_) != 0;
        error_ = failed_ ? errno : 0;
        begin_ = end_;
        if (failed_) {
          return std::nullopt;
        }
        return Line{start, true};
      }
      end_ += read;
      from = kept;
    }
  }

  const std::size_t lineEnd =
      newline != nullptr ? static_cast<std::size_t>(newline - block_.data()) : end_;
  std::string_view text(block_.data() + begin_, lineEnd - begin_);
  begin_ = newline != nullptr ? lineEnd + 1 : end_;
  if (text.ends_with('\r')) {
    text.remove_suffix(1);
  }
  if (text.size() > kLongestLine) {
    return Line{text.substr(0, kKept), true};
  }
  return Line{text, false};
}

}  // namespace dravelin::cli
