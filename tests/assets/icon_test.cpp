// SPDX-License-Identifier: GPL-3.0-or-later
// The committed application icon: a classic two-image .ico with 16-colour images and
// transparency masks, showing an outlined yellow lightning bolt.

#include <vector>

#include <gtest/gtest.h>

#include "asset_files.h"

namespace dravelin_test {
namespace {

// Checks the committed icon in two passes, first its directory and bitmap headers, then the
// drawing itself. Both tests take the file's bytes from iconFile(), which reads them on first use.
// readIconImage() decodes one image into an IconImage, whose colours come from the palette bitmap
// and whose transparent flags come from the mask stored behind it. opaque() reports positions
// outside the image as not opaque, so the drawing test can ask about the neighbours of border
// pixels without a range check.
struct IconImage {
  InfoHeader header;
  Image colours;
  std::vector<bool> transparent;  // from the AND mask, row by row from the top

  int size() const { return colours.width(); }
  bool opaque(int x, int y) const {
    return x >= 0 && y >= 0 && x < size() && y < size() && !transparent[y * size() + x];
  }
};

// The header, 16 palette entries of 4 bytes, the colour rows and the mask rows follow one another,
// so each offset builds on the one before. The size is taken from the width, because an icon
// header's height counts colour and mask rows together.
IconImage readIconImage(const Bytes& bytes, std::size_t offset) {
  const InfoHeader header = readInfoHeader(bytes, offset);
  const int size = header.width;
  const std::size_t colourOffset = offset + header.headerSize + 16 * 4;
  IconImage image{header, Image(bytes, colourOffset, header, size), {}};
  const std::size_t maskOffset = colourOffset + rowBytes(size, 4) * size;
  for (int y = 0; y < size; ++y) {
    // Mask rows are stored bottom first: at size 32, y = 0 reads stored row 31. The leftmost pixel
    // is the highest bit, so x = 10 tests bit 0x20 of byte 1.
    const std::size_t row = maskOffset + rowBytes(size, 1) * (size - 1 - y);
    for (int x = 0; x < size; ++x) {
      image.transparent.push_back((bytes.at(row + x / 8) & (0x80 >> (x % 8))) != 0);
    }
  }
  return image;
}

const Bytes& iconFile() {
  static const Bytes bytes = readFile(kAssetsDir / "dravelin.ico");
  return bytes;
}

TEST(IconFile, HoldsA32And16PixelImageWith16ColoursAndAMask) {
  const Bytes& bytes = iconFile();
  ASSERT_GE(bytes.size(), 6u + 2 * 16u);
  EXPECT_EQ(le16(bytes, 0), 0u);
  EXPECT_EQ(le16(bytes, 2), 1u);  // icon
  ASSERT_EQ(le16(bytes, 4), 2u);

  // The images must follow the directory and each other without gaps: the first starts at 6 + 2 *
  // 16 = 38, the second at 38 plus the first one's length.
  std::size_t expectedOffset = 6 + 2 * 16;
  for (const int size : {32, 16}) {
    SCOPED_TRACE(size);
    const std::size_t entry = 6 + (size == 32 ? 0 : 16);
    EXPECT_EQ(bytes[entry], size);
    EXPECT_EQ(bytes[entry + 1], size);
    EXPECT_EQ(bytes[entry + 2], 16);  // colours
    EXPECT_EQ(le16(bytes, entry + 4), 1u);
    EXPECT_EQ(le16(bytes, entry + 6), 4u);
    const std::uint32_t length = le32(bytes, entry + 8);
    const std::uint32_t offset = le32(bytes, entry + 12);
    EXPECT_EQ(offset, expectedOffset);
    expectedOffset += length;

    const InfoHeader header = readInfoHeader(bytes, offset);
    EXPECT_EQ(header.headerSize, 40u);
    EXPECT_EQ(header.width, size);
    EXPECT_EQ(header.height, 2 * size);  // colour rows, then the mask rows
    EXPECT_EQ(header.planes, 1u);
    EXPECT_EQ(header.bitsPerPixel, 4u);
    EXPECT_EQ(header.compression, 0u);
    EXPECT_TRUE(header.palette == kStandardPalette);
    EXPECT_EQ(length, 40 + 16 * 4 + (rowBytes(size, 4) + rowBytes(size, 1)) * size);
  }
  EXPECT_EQ(expectedOffset, bytes.size());
}

TEST(IconFile, ShowsAnOutlinedYellowBoltFromUpperRightToLowerLeft) {
  const Bytes& bytes = iconFile();
  // The two directory entries start at bytes 6 and 22; the field 12 bytes into an entry holds its
  // image's offset.
  for (const std::size_t entry : {6u, 22u}) {
    const IconImage icon = readIconImage(bytes, le32(bytes, entry + 12));
    const int n = icon.size();
    SCOPED_TRACE(n);

    int black = 0;
    int yellow = 0;
    int darkYellow = 0;
    for (int y = 0; y < n; ++y) {
      for (int x = 0; x < n; ++x) {
        const Rgb c = icon.colours.at(x, y);
        if (!icon.opaque(x, y)) {
          ASSERT_EQ(c, kBlack) << "transparent pixel " << x << ", " << y << " must be black";
          continue;
        }
        black += c == kBlack;
        yellow += c == kYellow;
        darkYellow += c == kDarkYellow;
        ASSERT_TRUE(c == kBlack || c == kYellow || c == kDarkYellow) << x << ", " << y;
        // A bolt pixel on the image border also counts as an edge, since its outer neighbour is
        // not opaque. Diagonal neighbours are not considered.
        const bool onEdge = !icon.opaque(x - 1, y) || !icon.opaque(x + 1, y) ||
                            !icon.opaque(x, y - 1) || !icon.opaque(x, y + 1);
        EXPECT_EQ(c == kBlack, onEdge) << "outline at " << x << ", " << y;
        // Along the right-hand side the yellow meets the outline through the dark edge.
        if (c == kYellow) {
          EXPECT_NE(icon.colours.at(x + 1, y), kBlack) << "no dark edge at " << x << ", " << y;
        }
        if (c == kDarkYellow) {
          EXPECT_EQ(icon.colours.at(x + 1, y), kBlack)
              << "dark yellow inside at " << x << ", " << y;
        }
      }
    }
    EXPECT_GT(black, 0);
    EXPECT_GT(yellow, 0);
    EXPECT_GT(darkYellow, 0);

    // Corners: the bolt touches the upper right and lower left ones only.
    EXPECT_FALSE(icon.opaque(0, 0));
    EXPECT_FALSE(icon.opaque(n - 1, n - 1));
    auto rowHasBolt = [&](int y, int from, int to) {
      for (int x = from; x < to; ++x) {
        if (icon.opaque(x, y)) {
          return true;
        }
      }
      return false;
    };
    EXPECT_TRUE(rowHasBolt(0, n / 2, n) && !rowHasBolt(0, 0, n / 2)) << "top row";
    EXPECT_TRUE(rowHasBolt(n - 1, 0, n / 2) && !rowHasBolt(n - 1, n / 2, n)) << "bottom row";

    // Going down, the bolt's right side moves steadily left except at the one zigzag step,
    // where it juts out to the right.
    int steps = 0;
    // Starting one past the last column keeps the top row from counting as a step.
    int previousRight = n;
    for (int y = 0; y < n; ++y) {
      int right = -1;
      for (int x = 0; x < n; ++x) {
        right = icon.opaque(x, y) ? x : right;
      }
      ASSERT_GE(right, 0) << "row " << y << " is empty";
      if (right > previousRight) {
        ++steps;
        // For n = 32 the step has to fall in rows 9 to 23.
        EXPECT_GT(y, n / 4) << "the step is in the middle";
        EXPECT_LT(y, 3 * n / 4) << "the step is in the middle";
      }
      previousRight = right;
    }
    EXPECT_EQ(steps, 1);
  }
}

}  // namespace
}  // namespace dravelin_test
