// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/sheet_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

namespace dravelin::cli {

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// Writes and closes `file`; errno's reason when any of it fails.
std::optional<std::string> WriteAndClose(std::FILE* file, std::string_view content) {
  errno = 0;
  const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size() &&
                       std::fflush(file) == 0;
  int error = errno;
  if (std::fclose(file) != 0 && error == 0) {
    error = errno;
  }
  if (written && error == 0) {
    return std::nullopt;
  }
  return std::strerror(error != 0 ? error : EIO);
}

}  // namespace

std::optional<std::string> WriteWholeFile(const std::string& path, std::string_view content) {
  namespace fs = std::filesystem;
  std::error_code ignored;
  const fs::file_status status = fs::status(path, ignored);
  if (fs::is_directory(status)) {
    return std::strerror(EISDIR);
  }
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    std::FILE* device = std::fopen(path.c_str(), "wb");
    if (device == nullptr) {
      return std::strerror(errno);
    }
    return WriteAndClose(device, content);
  }
  if (fs::exists(status)) {
    // A file the user may not write is not replaced behind its back.
    const std::unique_ptr<std::FILE, FileCloser> existing(std::fopen(path.c_str(), "r+b"));
    if (!existing) {
      return std::strerror(errno);
    }
  }
  // The new file in the same directory, so that the rename replaces the old one in one step.
  const fs::path target(path);
  std::string temporary;
  std::FILE* file = nullptr;
  for (int attempt = 0; file == nullptr && attempt < 100; ++attempt) {
    // Appends, not "." + string: GCC 12 at -O3 misreads that as an overlapping copy.
    std::string name = ".";
    name += target.filename().string();
    name += ".part";
    name += std::to_string(attempt);
    temporary = (target.parent_path() / name).string();
    file = std::fopen(temporary.c_str(), "wbx");  // never an existing file
    if (file == nullptr && errno != EEXIST) {
      return std::strerror(errno);
    }
  }
  if (file == nullptr) {
    return std::strerror(EEXIST);
  }
  if (auto problem = WriteAndClose(file, content)) {
    std::remove(temporary.c_str());
    return problem;
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    std::remove(temporary.c_str());
    return std::strerror(error);
  }
  return std::nullopt;
}

}  // namespace dravelin::cli
