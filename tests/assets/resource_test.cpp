// SPDX-License-Identifier: GPL-3.0-or-later
// dravelin.rc, as configured into the build tree, compiled with the MinGW resource compiler: the
// program file gets exactly the icon group, its two images and the version record, nothing else.

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "asset_files.h"
#include "dravelin/version.h"

namespace dravelin_test {
namespace {

// Compiles the configured resource script to a temporary .res file, parses it and compares the
// result with the icon file and the project version. The CompiledResources fixture does this in
// SetUp() before each test, so a test body finds resources_ filled and looks entries up through
// resource(). readResFile() splits the file into records, and readVersionNode() unpacks the
// version record further into a tree of keys and values. Both work with offsets from the start of
// their buffer, because the 4-byte alignment is counted from there.
constexpr std::uint32_t kRtIcon = 3;
constexpr std::uint32_t kRtGroupIcon = 14;
constexpr std::uint32_t kRtVersion = 16;

struct ResourceId {
  std::uint32_t type;
  std::uint32_t name;
  // Orders by type, then by name. The map's iteration order, and with it the order of the expected
  // list in the first test, depends on this; the defaulted operator also supplies ==.
  auto operator<=>(const ResourceId&) const = default;
};

// Reads a type or name field of a resource header: 0xFFFF and a number, or a UTF-16 string
// (which this file must not use, so it is reported as an impossible number).
std::uint32_t readOrdinal(const Bytes& bytes, std::size_t& offset) {
  if (le16(bytes, offset) == 0xFFFF) {
    const std::uint32_t ordinal = le16(bytes, offset + 2);
    offset += 4;
    return ordinal;
  }
  while (le16(bytes, offset) != 0) {
    offset += 2;
  }
  offset += 2;
  // One more than the largest 16-bit number, so it cannot collide with a real ordinal. The offset
  // has been moved past the string's terminator, so the next field can still be read.
  return 0x10000;
}

std::size_t align4(std::size_t offset) {
  // Rounds up to a multiple of 4: 38 becomes 40, while 40 stays 40.
  return (offset + 3) / 4 * 4;
}

// A .res file is a sequence of resource headers, each followed by its data, all 32-bit aligned;
// the first entry is an empty one marking the format.
std::map<ResourceId, Bytes> readResFile(const Bytes& bytes) {
  std::map<ResourceId, Bytes> resources;
  for (std::size_t record = 0; record < bytes.size();) {
    const std::uint32_t dataSize = le32(bytes, record);
    const std::uint32_t headerSize = le32(bytes, record + 4);
    std::size_t field = record + 8;
    // Both calls advance field, so the type must be read before the name. The braces guarantee
    // this left-to-right order; a parenthesised call would not.
    const ResourceId id{readOrdinal(bytes, field), readOrdinal(bytes, field)};
    const std::size_t data = record + headerSize;
    // Checked before the copy below, which uses plain iterators and would otherwise run past the
    // end of the buffer.
    if (data + dataSize > bytes.size()) {
      throw std::out_of_range("resource data past the end of the .res file");
    }
    const bool formatMarker = dataSize == 0 && id.type == 0 && id.name == 0;
    if (!formatMarker) {
      EXPECT_EQ(resources.count(id), 0u) << "duplicate resource " << id.type << "/" << id.name;
      resources[id] = Bytes(bytes.begin() + data, bytes.begin() + data + dataSize);
    }
    // The stored data size leaves out the padding, so the next record starts at the aligned end of
    // this one.
    record = align4(data + dataSize);
  }
  return resources;
}

// One node of a VS_VERSIONINFO tree: key, value and children.
struct VersionNode {
  std::string key;
  Bytes value;
  std::vector<VersionNode> children;
};

// Stops at the first zero unit, so a terminator stored with a value does not end up in the text.
// Units outside ASCII become '?', which makes a comparison with an ASCII expectation fail.
std::string narrow(const Bytes& utf16) {
  std::string text;
  for (std::size_t i = 0; i + 1 < utf16.size(); i += 2) {
    const std::uint32_t unit = le16(utf16, i);
    if (unit == 0) {
      break;
    }
    text += unit < 0x80 ? static_cast<char>(unit) : '?';
  }
  return text;
}

// Reads a node and, by recursion, its children. A node holds three 16-bit fields (total length,
// value length, type), a zero-terminated key, the value and the children, with value and children
// aligned to 4 bytes. For the root, the 15-character key ends at 36 and its terminator at 38, so
// the value starts at 40; 52 bytes later, at 92, the first child begins.
VersionNode readVersionNode(const Bytes& bytes, std::size_t offset) {
  const std::size_t end = offset + le16(bytes, offset);
  const std::uint32_t valueLength = le16(bytes, offset + 2);
  const bool textValue = le16(bytes, offset + 4) == 1;  // length counted in UTF-16 units
  VersionNode node;
  std::size_t field = offset + 6;
  Bytes key;
  for (; le16(bytes, field) != 0; field += 2) {
    key.push_back(bytes[field]);
    key.push_back(bytes[field + 1]);
  }
  node.key = narrow(key);
  field = align4(field + 2);
  // A text value of 9 units takes 18 bytes, while a binary value's length is already in bytes.
  const std::size_t valueBytes = textValue ? 2 * valueLength : valueLength;
  node.value.assign(bytes.begin() + field, bytes.begin() + field + valueBytes);
  // A child's length does not include the padding after it, so the step to its sibling is aligned
  // again. Padding after the last child may carry field past end, which also stops the loop.
  for (field = align4(field + valueBytes); field < end;
       field = align4(field + le16(bytes, field))) {
    node.children.push_back(readVersionNode(bytes, field));
  }
  return node;
}

// The four 16-bit numbers of a version record for a version such as "1.00" or "2.1.3": each
// dotted component read as a decimal number ("00" is 0), the missing ones 0.
std::vector<std::uint32_t> VersionNumbers(std::string_view version) {
  std::vector<std::uint32_t> numbers;
  while (!version.empty()) {
    std::uint32_t number = 0;
    const auto [end, error] =
        std::from_chars(version.data(), version.data() + version.size(), number);
    EXPECT_TRUE(error == std::errc()) << version;
    numbers.push_back(number);
    // Drops the component and the dot after it. For "2.1.3" this leaves "1.3", then "3"; the last
    // component has no dot, so the minimum keeps the removal within the text. If nothing parses,
    // one character is still dropped and the loop ends.
    version.remove_prefix(std::min<std::size_t>(version.size(), end - version.data() + 1));
  }
  numbers.resize(4, 0);
  return numbers;
}

class CompiledResources : public ::testing::Test {
 protected:
  // Without the resource compiler the tests are skipped rather than failed. A failed compilation
  // is a fatal failure here, so the test body does not run on an empty map.
  void SetUp() override {
    if (std::string(DRAVELIN_WINDRES).empty()) {
      GTEST_SKIP() << "x86_64-w64-mingw32-windres not found";
    }
    // The random part keeps tests running at the same time from overwriting each other's output.
    const std::filesystem::path res =
        std::filesystem::temp_directory_path() /
        ("dravelin-" + std::to_string(std::random_device{}()) + ".res");
    std::string command = std::string("\"") + DRAVELIN_WINDRES + "\"";
    if (!std::string(DRAVELIN_RC_PREPROCESSOR).empty()) {
      command += std::string(" \"--preprocessor=") + DRAVELIN_RC_PREPROCESSOR + "\"";
    }
    command += " -O res -o \"" + res.string() + "\" \"" + DRAVELIN_WINDOWS_RESOURCES + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    resources_ = readResFile(readFile(res));
    std::filesystem::remove(res);
  }

  const Bytes& resource(std::uint32_t type, std::uint32_t name) {
    // An absent resource yields an empty buffer instead of a new map entry, so callers check the
    // size before reading fields.
    static const Bytes missing;
    const auto found = resources_.find({type, name});
    return found == resources_.end() ? missing : found->second;
  }

  std::map<ResourceId, Bytes> resources_;
};

TEST_F(CompiledResources, AreExactlyTheIconGroupItsImagesAndTheVersionRecord) {
  std::vector<ResourceId> ids;
  for (const auto& [id, data] : resources_) {
    ids.push_back(id);
  }
  const std::vector<ResourceId> expected = {
      {kRtIcon, 30001}, {kRtIcon, 30002}, {kRtGroupIcon, 1}, {kRtVersion, 1}};
  EXPECT_TRUE(ids == expected);
}

TEST_F(CompiledResources, IconGroupOneNamesTheTwoImagesOfTheIconFile) {
  const Bytes& group = resource(kRtGroupIcon, 1);
  // A group entry is 14 bytes, not the 16 of an .ico entry: it ends in a 2-byte resource id where
  // the .ico has a 4-byte file offset.
  ASSERT_EQ(group.size(), 6u + 2 * 14u);
  EXPECT_EQ(le16(group, 0), 0u);
  EXPECT_EQ(le16(group, 2), 1u);
  ASSERT_EQ(le16(group, 4), 2u);

  const Bytes ico = readFile(kAssetsDir / "dravelin.ico");
  struct Expected {
    int size;
    std::uint32_t id;
  };
  for (int i = 0; const Expected image : {Expected{32, 30001}, Expected{16, 30002}}) {
    SCOPED_TRACE(image.id);
    const std::size_t entry = 6 + 14 * static_cast<std::size_t>(i++);
    EXPECT_EQ(group[entry], image.size);
    EXPECT_EQ(group[entry + 1], image.size);
    EXPECT_EQ(group[entry + 2], 16);  // colours
    EXPECT_EQ(le16(group, entry + 4), 1u);
    EXPECT_EQ(le16(group, entry + 6), 4u);
    EXPECT_EQ(le16(group, entry + 12), image.id);

    const Bytes& data = resource(kRtIcon, image.id);
    EXPECT_EQ(le32(group, entry + 8), data.size());
    // The .ico file's entry for this size locates the same image bytes.
    const std::size_t icoEntry = 6 + (image.size == 32 ? 0 : 16);
    ASSERT_EQ(ico.at(icoEntry), image.size);
    const std::size_t offset = le32(ico, icoEntry + 12);
    const Bytes fromIco(ico.begin() + offset, ico.begin() + offset + le32(ico, icoEntry + 8));
    EXPECT_TRUE(data == fromIco);
  }
}

TEST_F(CompiledResources, VersionRecordHoldsExactlyTheProductIdentity) {
  const Bytes& record = resource(kRtVersion, 1);
  ASSERT_FALSE(record.empty());
  const VersionNode root = readVersionNode(record, 0);
  EXPECT_EQ(root.key, "VS_VERSION_INFO");

  // 52 bytes are 13 fields of 32 bits. The signature is checked on its own, and the loop below
  // covers the last 11, from byte 8 to the end.
  ASSERT_EQ(root.value.size(), 52u);
  const Bytes& fixed = root.value;
  EXPECT_EQ(le32(fixed, 0), 0xFEEF04BDu);
  // Both versions are the project's, as major << 16 | minor and patch << 16 | tweak: 1.00 is
  // 0x00010000 and 0.
  const std::vector<std::uint32_t> version = VersionNumbers(dravelin::kVersion);
  // Version "2.1.3" gives 0x00020001 here and 0x00030000 in low.
  const std::uint32_t high = version[0] << 16 | version[1];
  const std::uint32_t low = version[2] << 16 | version[3];
  const std::vector<std::pair<const char*, std::uint32_t>> fixedFields = {
      {"file version, high", high},   {"file version, low", low}, {"product version, high", high},
      {"product version, low", low},  {"file flags mask", 0x3F},  {"file flags", 0},
      {"file OS: VOS__WINDOWS32", 4}, {"file type: VFT_APP", 1},  {"file subtype", 0},
      {"file date, high", 0},         {"file date, low", 0},
  };
  for (std::size_t i = 0; i < fixedFields.size(); ++i) {
    EXPECT_EQ(le32(fixed, 8 + 4 * i), fixedFields[i].second) << fixedFields[i].first;
  }

  ASSERT_EQ(root.children.size(), 2u);
  const VersionNode& stringInfo = root.children[0];
  EXPECT_EQ(stringInfo.key, "StringFileInfo");
  ASSERT_EQ(stringInfo.children.size(), 1u);
  EXPECT_EQ(stringInfo.children[0].key, "040904B0");
  std::map<std::string, std::string> strings;
  for (const VersionNode& entry : stringInfo.children[0].children) {
    strings[entry.key] = narrow(entry.value);
  }
  const std::map<std::string, std::string> expected = {
      {"ProductName", "Dravelin"},
      {"FileVersion", std::string(dravelin::kVersion)},
      {"ProductVersion", std::string(dravelin::kVersion)},
      {"InternalName", "Dravelin"},
      {"OriginalFilename", "Dravelin.exe"}};
  EXPECT_EQ(strings, expected);
  // The map merges entries with the same key, so a repeated string shows up only in this count.
  EXPECT_EQ(stringInfo.children[0].children.size(), expected.size()) << "a string repeats";

  const VersionNode& varInfo = root.children[1];
  EXPECT_EQ(varInfo.key, "VarFileInfo");
  ASSERT_EQ(varInfo.children.size(), 1u);
  EXPECT_EQ(varInfo.children[0].key, "Translation");
  ASSERT_EQ(varInfo.children[0].value.size(), 4u);
  // The language and code page must agree with the string table's key above, 040904B0.
  EXPECT_EQ(le16(varInfo.children[0].value, 0), 0x0409u);
  EXPECT_EQ(le16(varInfo.children[0].value, 2), 0x04B0u);
}

}  // namespace
}  // namespace dravelin_test
