// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/line_reader.h"

namespace dravelin::cli {

namespace {

// One byte more than the longest line, for the "\r" of a "\r\n" that follows one.
constexpr std::size_t kKept = LineReader::kLongestLine + 1;

// Holds the file's lock for one line, so that each byte is read without taking it again.
class FileLock {
 public:
  explicit FileLock(std::FILE* file) : file_(file) { flockfile(file_); }
  ~FileLock() { funlockfile(file_); }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  std::FILE* file_;
};

}  // namespace

LineReader::LineReader(std::FILE* file) : file_(file) {
  line_.reserve(kKept);
}

std::optional<LineReader::Line> LineReader::next() {
  line_.clear();
  bool cut = false;
  const FileLock lock(file_);
  int c = getc_unlocked(file_);
  if (c == EOF) {
    failed_ = std::ferror(file_) != 0;
    return std::nullopt;
  }
  for (; c != EOF && c != '\n'; c = getc_unlocked(file_)) {
    if (line_.size() < kKept) {
      line_.push_back(static_cast<char>(c));
    } else {
      cut = true;  // the rest of the line is read and dropped
    }
  }
  if (c == EOF && std::ferror(file_)) {
    failed_ = true;
    return std::nullopt;
  }
  if (!cut && line_.ends_with('\r')) {
    line_.pop_back();
  }
  return Line{line_, cut || line_.size() > kLongestLine};
}

}  // namespace dravelin::cli
