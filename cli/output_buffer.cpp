// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/output_buffer.h"

#include <algorithm>

namespace dravelin::cli {

namespace {

// Sends gathered output to the file when the block is full, or grows the block when there is no
// file.
constexpr std::size_t kBlockSize = 64 * 1024;

}  // namespace

OutputBuffer::OutputBuffer(std::FILE* file) : file_(file), block_(kBlockSize, '\0') {}

OutputBuffer::~OutputBuffer() {
  flush();
}

void OutputBuffer::spill(std::size_t size) {
  if (file_ != nullptr) {
    flush();
  }
  if (used_ + size > block_.size()) {
    // With no file, 65,000 bytes held plus 1,000 more double the block to 131,072.
    block_.resize(std::max(2 * block_.size(), used_ + size));
  }
}

void OutputBuffer::flush() {
  if (file_ == nullptr) {
    return;
  }
  if (used_ > 0 && std::fwrite(block_.data(), 1, used_, file_) != used_) {
    failed_ = true;
  }
  if (std::fflush(file_) != 0) {
    failed_ = true;
  }
  // Cleared after a failed write too, so the block does not keep growing; failed_ stays set.
  used_ = 0;
}

}  // namespace dravelin::cli
