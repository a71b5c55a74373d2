// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Output gathered in memory and written in large blocks: a batch of millions of rows costs one
// write per block, not one per row.

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace dravelin::cli {

class OutputBuffer {
 public:
  // With no file, everything is kept (for the tests).
  explicit OutputBuffer(std::FILE* file);
  ~OutputBuffer();
  OutputBuffer(const OutputBuffer&) = delete;
  OutputBuffer& operator=(const OutputBuffer&) = delete;

  void append(std::string_view text) {
    makeRoom(text.size());
    std::memcpy(block_.data() + used_, text.data(), text.size());
    used_ += text.size();
  }
  void append(char c) {
    makeRoom(1);
    block_[used_++] = c;
  }

  // Locale-free; a single with the shortest digits that read back to the same value.
  template <typename Number>
  void appendNumber(Number value) {
    constexpr std::size_t kLongestNumber = 32;  // "-1.1754944e-38", "-9223372036854775808"
    makeRoom(kLongestNumber);
    char* at = block_.data() + used_;
    used_ += static_cast<std::size_t>(std::to_chars(at, at + kLongestNumber, value).ptr - at);
  }

  void flush();
  bool failed() const { return failed_; }
  // What has not been written yet; with no file, all that was appended.
  std::string_view text() const { return {block_.data(), used_}; }

 private:
  void makeRoom(std::size_t size) {
    if (used_ + size > block_.size()) {
      spill(size);
    }
  }
  void spill(std::size_t size);

  std::FILE* file_;
  std::string block_;  // its whole size is usable; used_ says how much is filled
  std::size_t used_ = 0;
  bool failed_ = false;
};

}  // namespace dravelin::cli
