// SPDX-License-Identifier: GPL-3.0-or-later
// The committed assets must be exactly what dravelin_assetgen draws today, so that a change to
// the drawing cannot be forgotten in assets/ (or an asset be edited by hand).

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "asset_files.h"

namespace dravelin_test {
namespace {

TEST(GeneratedAssets, CommittedFilesMatchTheGeneratorOutputByteForByte) {
  const std::filesystem::path outDir =
      std::filesystem::temp_directory_path() /
      ("dravelin-assetgen-" + std::to_string(std::random_device{}()));
  const std::string command =
      std::string("\"") + DRAVELIN_ASSETGEN + "\" \"" + outDir.string() + "\"";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  for (const char* name :
       {"diagram.bmp", "diagram-en.bmp", "dravelin.ico", "dravelin-icon-32.bin",
        "dravelin-icon-16.bin", "dravelin-icon-group.bin", "dravelin-32.png", "dravelin-16.png"}) {
    SCOPED_TRACE(name);
    const Bytes generated = readFile(outDir / name);
    EXPECT_FALSE(generated.empty());
    EXPECT_TRUE(generated == readFile(kAssetsDir / name))
        << "assets/" << name << " is stale: build the regenerate_assets target";
  }
  std::filesystem::remove_all(outDir);
}

}  // namespace
}  // namespace dravelin_test
