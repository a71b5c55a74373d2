// SPDX-License-Identifier: GPL-3.0-or-later
// Reading Dravelin's asset files in the tests: little-endian fields and 4 bpp bitmaps.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace dravelin_test {

using Bytes = std::vector<std::uint8_t>;

// Loads an asset whole into memory and decodes it by absolute byte offsets. readInfoHeader takes
// the fields and palette through the little-endian readers, and Image then unpacks the pixel rows
// into one palette index a pixel. Image copies what it needs, so the bytes may go once it is
// built. Reads past the end of the data throw instead of giving made-up values.
inline const std::filesystem::path kAssetsDir = DRAVELIN_ASSETS_DIR;

inline Bytes readFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    throw std::runtime_error("cannot open " + path.string());
  }
  return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Widened to 32 bits so that le32 can shift the upper half into place; the bytes 34 12 give
// 0x1234.
inline std::uint32_t le16(const Bytes& bytes, std::size_t offset) {
  if (offset + 2 > bytes.size()) {
    throw std::out_of_range("read past the end of the file");
  }
  return bytes[offset] | bytes[offset + 1] << 8;
}

inline std::uint32_t le32(const Bytes& bytes, std::size_t offset) {
  return le16(bytes, offset) | le16(bytes, offset + 2) << 16;
}

struct Rgb {
  int red;
  int green;
  int blue;
  bool operator==(const Rgb&) const = default;
};

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kDarkYellow{128, 128, 0};

// The standard 16-colour Windows palette in its usual order.
constexpr std::array<Rgb, 16> kStandardPalette = {{{0, 0, 0},
                                                   {128, 0, 0},
                                                   {0, 128, 0},
                                                   {128, 128, 0},
                                                   {0, 0, 128},
                                                   {128, 0, 128},
                                                   {0, 128, 128},
                                                   {192, 192, 192},
                                                   {128, 128, 128},
                                                   {255, 0, 0},
                                                   {0, 255, 0},
                                                   {255, 255, 0},
                                                   {0, 0, 255},
                                                   {255, 0, 255},
                                                   {0, 255, 255},
                                                   {255, 255, 255}}};

// A BITMAPINFOHEADER with its 16-entry palette, as found in .bmp files and icon images.
struct InfoHeader {
  std::uint32_t headerSize;
  std::int32_t width;
  std::int32_t height;
  std::uint32_t planes;
  std::uint32_t bitsPerPixel;
  std::uint32_t compression;
  std::uint32_t imageSize;
  std::uint32_t xPixelsPerMetre;
  std::uint32_t yPixelsPerMetre;
  std::uint32_t coloursUsed;
  std::array<Rgb, 16> palette;
};

inline InfoHeader readInfoHeader(const Bytes& bytes, std::size_t offset) {
  InfoHeader h{};
  h.headerSize = le32(bytes, offset);
  // The cast brings back the sign: a stored 0xFFFFFFFF is -1.
  h.width = static_cast<std::int32_t>(le32(bytes, offset + 4));
  h.height = static_cast<std::int32_t>(le32(bytes, offset + 8));
  h.planes = le16(bytes, offset + 12);
  h.bitsPerPixel = le16(bytes, offset + 14);
  h.compression = le32(bytes, offset + 16);
  h.imageSize = le32(bytes, offset + 20);
  h.xPixelsPerMetre = le32(bytes, offset + 24);
  h.yPixelsPerMetre = le32(bytes, offset + 28);
  h.coloursUsed = le32(bytes, offset + 32);
  for (std::size_t i = 0; i < h.palette.size(); ++i) {
    // The palette is taken to follow a 40-byte header, whatever headerSize says, and all 16
    // entries are read even when coloursUsed is lower.
    const std::size_t entry = offset + 40 + 4 * i;  // blue, green, red, reserved
    h.palette[i] = {bytes.at(entry + 2), bytes.at(entry + 1), bytes.at(entry)};
  }
  return h;
}

// Rows are padded to whole 32-bit words, so the division has to come before the multiplication: 5
// pixels of 4 bits are 20 bits, (20 + 31) / 32 = 1 word, 4 bytes.
inline std::size_t rowBytes(int width, int bitsPerPixel) {
  return static_cast<std::size_t>((width * bitsPerPixel + 31) / 32 * 4);
}

// Pixels of a bottom-up 4 bpp bitmap, addressed from the top left corner.
class Image {
 public:
  // The height is passed apart from the header because an icon image's header counts its mask rows
  // too.
  Image(const Bytes& bytes, std::size_t pixelOffset, const InfoHeader& header, int height)
      : width_(header.width), height_(height), palette_(header.palette) {
    const std::size_t stride = rowBytes(width_, 4);
    // Checked once for all rows, since the loop below indexes the bytes unchecked.
    if (pixelOffset + stride * height_ > bytes.size()) {
      throw std::out_of_range("pixel rows run past the end of the file");
    }
    indices_.resize(static_cast<std::size_t>(width_ * height_));
    for (int y = 0; y < height_; ++y) {
      // The top row is stored last: with 203 rows, y = 0 reads stored row 202.
      const std::size_t row = pixelOffset + stride * (height_ - 1 - y);
      for (int x = 0; x < width_; ++x) {
        const std::uint8_t pair = bytes[row + x / 2];
        // The high nibble is the left pixel of the pair: 0x1F gives 1, then 15.
        indices_[y * width_ + x] = x % 2 == 0 ? pair >> 4 : pair & 0x0F;
      }
    }
  }

  int width() const { return width_; }
  int height() const { return height_; }
  // The index is flat, so x must stay below width_: (width_, 0) is the same entry as (0, 1).
  int index(int x, int y) const { return indices_.at(y * width_ + x); }
  // A nibble is at most 15, so it always falls within the 16 colours.
  Rgb at(int x, int y) const { return palette_[index(x, y)]; }

 private:
  int width_;
  int height_;
  std::array<Rgb, 16> palette_;
  std::vector<std::uint8_t> indices_;
};

}  // namespace dravelin_test
