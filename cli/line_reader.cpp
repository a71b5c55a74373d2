// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/line_reader.h"

#include <algorithm>
#include <cstring>

namespace dravelin::cli {

namespace {

constexpr std::size_t kBlockSize = 64 * 1024;

}  // namespace

LineReader::LineReader(std::FILE* file) : file_(file), block_(kBlockSize) {
  partial_.reserve(kLongestLine);
}

bool LineReader::refill() {
  begin_ = 0;
  end_ = std::fread(block_.data(), 1, block_.size(), file_);
  if (end_ == 0 && std::ferror(file_)) {
    failed_ = true;
  }
  return end_ > 0;
}

void LineReader::keep(std::string_view piece) {
  const std::size_t room = kLongestLine - partial_.size();
  if (piece.size() > room) {
    cut_ = cut_ || piece.find_first_not_of(" \t\r", room) != std::string_view::npos;
  }
  partial_.append(piece.substr(0, std::min(room, piece.size())));
}

std::optional<LineReader::Line> LineReader::next() {
  partial_.clear();
  cut_ = false;
  bool started = false;  // part of the line came from an earlier block
  while (true) {
    if (begin_ == end_ && !refill()) {
      if (!started || failed_) {
        return std::nullopt;
      }
      return Line{partial_, cut_};  // the last line has no end of line
    }
    const char* from = block_.data() + begin_;
    const auto* newline = static_cast<const char*>(std::memchr(from, '\n', end_ - begin_));
    if (newline == nullptr) {
      keep({from, end_ - begin_});
      begin_ = end_;
      started = true;
      continue;
    }
    const std::string_view piece(from, static_cast<std::size_t>(newline - from));
    begin_ += piece.size() + 1;
    if (!started && piece.size() <= kLongestLine) {
      return Line{piece, false};  // the common case: no copy
    }
    keep(piece);
    return Line{partial_, cut_};
  }
}

}  // namespace dravelin::cli
