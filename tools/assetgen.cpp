// SPDX-License-Identifier: GPL-3.0-or-later
// dravelin_assetgen: draws Dravelin's fixed pictures and writes them as files.
//
//   diagram.bmp               the filament diagram beside the result block, lettered in Polish
//   diagram-en.bmp            the same diagram lettered in English, for the English window
//   dravelin.ico              the lightning-bolt icon, 32 x 32 and 16 x 16
//   dravelin-icon-32.bin      the two icon images and the icon group directory,
//   dravelin-icon-16.bin      as raw resources for dravelin.rc (the images keep
//   dravelin-icon-group.bin   their ids 30001 and 30002 that way)
//
// Everything is drawn from the tables below; the output is byte-for-byte reproducible.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Indices into the standard 16-colour Windows palette.
enum Colour : std::uint8_t {
  kBlack = 0,
  kDarkYellow = 3,
  kRed = 9,
  kYellow = 11,
  kWhite = 15,
};

constexpr std::array<std::uint32_t, 16> kStandardPalette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

struct Point {
  int x;
  int y;
};

class Canvas {
 public:
  Canvas(int width, int height, Colour background)
      : width_(width), height_(height), pixels_(width * height, background) {}

  int width() const { return width_; }
  int height() const { return height_; }
  bool contains(Point p) const { return p.x >= 0 && p.y >= 0 && p.x < width_ && p.y < height_; }
  Colour at(Point p) const { return pixels_[p.y * width_ + p.x]; }

  void set(Point p, Colour colour) {
    if (!contains(p)) {
      throw std::out_of_range("pixel outside the canvas");
    }
    pixels_[p.y * width_ + p.x] = colour;
  }

  // Bresenham, so that both end points are always set exactly.
  void line(Point from, Point to, Colour colour) {
    const int dx = std::abs(to.x - from.x);
    const int dy = -std::abs(to.y - from.y);
    const int stepX = from.x < to.x ? 1 : -1;
    const int stepY = from.y < to.y ? 1 : -1;
    int error = dx + dy;
    for (Point p = from;;) {
      set(p, colour);
      if (p.x == to.x && p.y == to.y) {
        return;
      }
      const int doubledError = 2 * error;
      if (doubledError >= dy) {
        error += dy;
        p.x += stepX;
      }
      if (doubledError <= dx) {
        error += dx;
        p.y += stepY;
      }
    }
  }

  // Horizontal or vertical only; every second pixel from `from` on is set.
  void dottedLine(Point from, Point to, Colour colour) {
    const int length = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
    const int stepX = (to.x > from.x) - (to.x < from.x);
    const int stepY = (to.y > from.y) - (to.y < from.y);
    for (int i = 0; i <= length; i += 2) {
      set({from.x + i * stepX, from.y + i * stepY}, colour);
    }
  }

  void fillRect(Point topLeft, Point bottomRight, Colour colour) {
    for (int y = topLeft.y; y <= bottomRight.y; ++y) {
      for (int x = topLeft.x; x <= bottomRight.x; ++x) {
        set({x, y}, colour);
      }
    }
  }

  // The eight pixels around the centre; the centre itself stays as it is.
  void ring(Point centre, Colour colour) {
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if (dx != 0 || dy != 0) {
          set({centre.x + dx, centre.y + dy}, colour);
        }
      }
    }
  }

 private:
  int width_;
  int height_;
  std::vector<Colour> pixels_;
};

// ---------------------------------------------------------------------------------------------
// Lettering: a small sans-serif pixel type with 12 px capitals and ascenders, lowercase x-height
// 8 px (rows 4 to 11), 1 px strokes. Only the letters the diagram needs exist.

constexpr int kGlyphRows = 12;

struct Glyph {
  char32_t letter;
  std::array<std::string_view, kGlyphRows> rows;  // '#' is ink; short rows are padded blank

  int width() const {
    std::size_t widest = 0;
    for (std::string_view row : rows) {
      widest = std::max(widest, row.size());
    }
    return static_cast<int>(widest);
  }
  bool ink(int column, int row) const {
    const std::string_view r = rows[row];
    return column < static_cast<int>(r.size()) && r[column] == '#';
  }
};

// clang-format off
const std::array kFont = {
    Glyph{U'D', {"######..", "#.....#.", "#......#", "#......#", "#......#", "#......#",
                 "#......#", "#......#", "#......#", "#......#", "#.....#.", "######.."}},
    Glyph{U'L', {"#", "#", "#", "#", "#", "#", "#", "#", "#", "#", "#", "#######"}},
    Glyph{U'T', {"#########", "....#", "....#", "....#", "....#", "....#",
                 "....#", "....#", "....#", "....#", "....#", "....#"}},
    Glyph{U'U', {"#......#", "#......#", "#......#", "#......#", "#......#", "#......#",
                 "#......#", "#......#", "#......#", "#......#", ".#....#.", "..####.."}},
    Glyph{U'a', {"", "", "", "", ".####.", ".....#", ".....#", ".#####",
                 "#....#", "#....#", "#...##", ".###.#"}},
    Glyph{U'e', {"", "", "", "", ".####.", "#....#", "#....#", "######",
                 "#.....", "#.....", "#....#", ".####."}},
    Glyph{U'i', {"", "", "#", "", "#", "#", "#", "#", "#", "#", "#", "#"}},
    Glyph{U'k', {"#", "#", "#", "#", "#....#", "#...#.", "#..#..", "#.#...",
                 "###...", "#..#..", "#...#.", "#....#"}},
    Glyph{U'l', {"#", "#", "#", "#", "#", "#", "#", "#", "#", "#", "#", "#"}},
    Glyph{U'm', {"", "", "", "", "#.###..###.", "##...##...#", "#....#....#", "#....#....#",
                 "#....#....#", "#....#....#", "#....#....#", "#....#....#"}},
    Glyph{U'n', {"", "", "", "", "#.###.", "##...#", "#....#", "#....#",
                 "#....#", "#....#", "#....#", "#....#"}},
    Glyph{U'r', {"", "", "", "", "#.###", "##", "#", "#", "#", "#", "#", "#"}},
    Glyph{U's', {"", "", "", "", ".####.", "#....#", "#.....", ".####.",
                 ".....#", ".....#", "#....#", ".####."}},
    Glyph{U'v', {"", "", "", "", "#.....#", "#.....#", ".#...#.", ".#...#.",
                 "..#.#..", "..#.#..", "...#...", "...#..."}},
    Glyph{U'ż', {"", "...#", "", "", "#######", ".....#.", "....#..", "...#...",
                 "..#....", ".#.....", "#......", "#######"}},
};
// clang-format on

const Glyph& glyphFor(char32_t letter) {
  for (const Glyph& glyph : kFont) {
    if (glyph.letter == letter) {
      return glyph;
    }
  }
  throw std::invalid_argument("no glyph for a letter of the diagram");
}

// How a word is set: `stretch` widens every glyph column, `weight` repeats every ink pixel that
// many times to its right (emboldening).
struct TextStyle {
  int stretch = 1;
  int weight = 0;
};

constexpr TextStyle kHeadingStyle = {.stretch = 2, .weight = 1};

int setWidth(const Glyph& glyph, TextStyle style) {
  return glyph.width() * style.stretch + style.weight;
}

bool setInk(const Glyph& glyph, TextStyle style, int column, int row) {
  for (int source = column - style.weight; source <= column; ++source) {
    if (source >= 0 && source < glyph.width() * style.stretch &&
        glyph.ink(source / style.stretch, row)) {
      return true;
    }
  }
  return false;
}

// Draws `word` so that its ink fills the box exactly: the glyphs sit on the box's bottom row and
// the space left over is shared out between the letters, wider gaps first.
void drawWord(Canvas& canvas, std::u32string_view word, Point topLeft, Point bottomRight,
              TextStyle style) {
  int inkWidth = 0;
  int topRow = kGlyphRows;
  for (char32_t letter : word) {
    const Glyph& glyph = glyphFor(letter);
    inkWidth += setWidth(glyph, style);
    for (int row = 0; row < kGlyphRows; ++row) {
      if (!glyph.rows[row].empty()) {
        topRow = std::min(topRow, row);
      }
    }
  }
  const int gaps = static_cast<int>(word.size()) - 1;
  const int spare = bottomRight.x - topLeft.x + 1 - inkWidth;
  if (spare < gaps || (gaps == 0 && spare != 0) ||
      kGlyphRows - topRow != bottomRight.y - topLeft.y + 1) {
    throw std::logic_error("a word of the diagram does not fit its box");
  }
  int x = topLeft.x;
  for (int i = 0; i <= gaps; ++i) {
    const Glyph& glyph = glyphFor(word[i]);
    for (int row = topRow; row < kGlyphRows; ++row) {
      for (int column = 0; column < setWidth(glyph, style); ++column) {
        if (setInk(glyph, style, column, row)) {
          canvas.set({x + column, topLeft.y + row - topRow}, kBlack);
        }
      }
    }
    x += setWidth(glyph, style);
    if (i < gaps) {
      x += spare / gaps + (i < spare % gaps ? 1 : 0);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The diagram: the filament's temperature (axis "T") along its length (axis "L"), the minimum
// temperature "Tmin" in red, the effective length "Lsk" where the curve lies above it and the
// heating voltage "Uż" between the terminals. The English diagram names the last two as the
// English window does: "Ls" centred where "Lsk" stands, "U" midway between the terminals.

enum class Shape {
  kLine,        // straight 1 px lines through all points in turn
  kArrowhead,   // strokes from the tip (the first point) back to each of the others
  kDottedLine,  // from the first point to the second, every second pixel
  kBlock,       // filled, corners given
  kRing,        // a 3 x 3 open ring around the point
  kText,        // the word filling the box given by its corners
};

// The languages a diagram is lettered in, and the words each draws.
enum class Lettering { kPolish, kEnglish };
enum Languages : unsigned { kPolishOnly = 1, kEnglishOnly = 2, kEveryLanguage = 3 };

constexpr unsigned languageBit(Lettering lettering) {
  return lettering == Lettering::kPolish ? kPolishOnly : kEnglishOnly;
}

struct Element {
  Shape shape;
  std::vector<Point> points;
  Colour colour = kBlack;
  std::u32string_view text = {};
  TextStyle style = {};
  unsigned languages = kEveryLanguage;
};

// The temperature curve: highest in the middle, falling toward the supports.
const std::vector<Point> kArch = {
    {48, 104}, {54, 100}, {60, 96},  {66, 93},  {72, 90},  {84, 82},  {90, 79},   {96, 77},
    {102, 74}, {108, 73}, {112, 72}, {118, 72}, {120, 73}, {126, 74}, {132, 76},  {138, 78},
    {144, 81}, {150, 84}, {156, 88}, {162, 92}, {168, 95}, {174, 99}, {180, 103}, {182, 104}};

// Later elements are drawn over earlier ones: the red line stays unbroken where it crosses the
// temperature axis and the curve.
const std::vector<Element> kDiagram = {
    {Shape::kText, {{55, 11}, {190, 22}}, kBlack, U"Dravelin", kHeadingStyle},
    // Temperature axis and its arrowhead.
    {Shape::kLine, {{47, 152}, {47, 56}}},
    {Shape::kArrowhead, {{47, 56}, {44, 59}, {50, 59}}},
    {Shape::kText, {{29, 51}, {37, 62}}, kBlack, U"T"},
    // Length axis; its first stretch, 2 px thick, is the filament.
    {Shape::kLine, {{28, 122}, {222, 122}}},
    {Shape::kArrowhead, {{222, 122}, {218, 119}, {218, 125}}},
    {Shape::kBlock, {{28, 122}, {192, 123}}},
    {Shape::kText, {{216, 132}, {222, 143}}, kBlack, U"L"},
    // The supports holding the filament's ends.
    {Shape::kBlock, {{28, 120}, {47, 125}}},
    {Shape::kBlock, {{176, 120}, {192, 125}}},
    {Shape::kText, {{4, 79}, {36, 90}}, kBlack, U"Tmin"},
    {Shape::kLine, kArch},
    // Drop lines from where the curve crosses the minimum temperature down to the filament.
    {Shape::kDottedLine, {{77, 90}, {77, 120}}},
    {Shape::kDottedLine, {{152, 88}, {152, 120}}},
    {Shape::kText, {{103, 132}, {126, 143}}, kBlack, U"Lsk", {}, kPolishOnly},
    {Shape::kText, {{107, 132}, {122, 143}}, kBlack, U"Ls", {}, kEnglishOnly},
    // Heating circuit: wires from the supports ending in the two terminals of the voltage.
    {Shape::kLine, {{34, 126}, {34, 184}, {80, 184}}},
    {Shape::kLine, {{183, 126}, {183, 184}, {143, 184}}},
    {Shape::kRing, {{81, 184}}},
    {Shape::kRing, {{142, 184}}},
    {Shape::kText, {{101, 179}, {117, 190}}, kBlack, U"Uż", {}, kPolishOnly},
    {Shape::kText, {{108, 179}, {115, 190}}, kBlack, U"U", {}, kEnglishOnly},
    // The minimum temperature.
    {Shape::kLine, {{47, 86}, {218, 86}}, kRed},
};

Canvas drawDiagram(Lettering lettering) {
  Canvas canvas(240, 203, kWhite);
  for (const Element& element : kDiagram) {
    if ((element.languages & languageBit(lettering)) == 0) {
      continue;
    }
    const std::vector<Point>& p = element.points;
    switch (element.shape) {
      case Shape::kLine:
        for (std::size_t i = 1; i < p.size(); ++i) {
          canvas.line(p[i - 1], p[i], element.colour);
        }
        break;
      case Shape::kArrowhead:  // drawn outward from the tip so that both strokes mirror
        for (std::size_t i = 1; i < p.size(); ++i) {
          canvas.line(p[0], p[i], element.colour);
        }
        break;
      case Shape::kDottedLine:
        canvas.dottedLine(p[0], p[1], element.colour);
        break;
      case Shape::kBlock:
        canvas.fillRect(p[0], p[1], element.colour);
        break;
      case Shape::kRing:
        canvas.ring(p[0], element.colour);
        break;
      case Shape::kText:
        drawWord(canvas, element.text, p[0], p[1], element.style);
        break;
    }
  }
  return canvas;
}

// ---------------------------------------------------------------------------------------------
// The icon: a yellow lightning bolt from the upper right corner to the lower left one, with one
// zigzag step in the middle, a black outline and a dark yellow edge along its right-hand side.

struct Vertex {
  double x;
  double y;
};

// Corners on a 32-unit square, clockwise from the top edge's left end.
constexpr std::array<Vertex, 7> kBolt = {{
    {16.0, 0.0},   // top edge, left end
    {31.5, 0.0},   // top edge, right end (upper right corner)
    {20.5, 12.5},  // right side: into the step
    {30.0, 12.5},  // the step's outer corner
    {-1.0, 34.0},  // the tip, just beyond the lower left corner
    {9.5, 19.5},   // left side: into the step
    {2.5, 19.5},   // the step's outer corner on the left
}};

bool insideBolt(double x, double y) {
  bool inside = false;
  for (std::size_t i = 0, j = kBolt.size() - 1; i < kBolt.size(); j = i++) {
    const Vertex a = kBolt[i];
    const Vertex b = kBolt[j];
    if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y)) {
      inside = !inside;
    }
  }
  return inside;
}

struct IconImage {
  Canvas colours;
  Canvas transparent;  // kWhite where the background shows through, kBlack on the bolt
};

IconImage drawIcon(int size) {
  const double scale = 32.0 / size;
  IconImage image{Canvas(size, size, kBlack), Canvas(size, size, kWhite)};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      if (insideBolt((x + 0.5) * scale, (y + 0.5) * scale)) {
        image.transparent.set({x, y}, kBlack);
      }
    }
  }
  auto onBolt = [&](Point p) {
    return image.transparent.contains(p) && image.transparent.at(p) == kBlack;
  };
  auto onOutline = [&](Point p) {
    return onBolt(p) && !(onBolt({p.x - 1, p.y}) && onBolt({p.x + 1, p.y}) &&
                          onBolt({p.x, p.y - 1}) && onBolt({p.x, p.y + 1}));
  };
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const Point p{x, y};
      if (onBolt(p) && !onOutline(p)) {
        image.colours.set(p, onOutline({x + 1, y}) ? kDarkYellow : kYellow);
      }
    }
  }
  return image;
}

// ---------------------------------------------------------------------------------------------
// File formats, all little-endian.

void put16(Bytes& out, std::uint32_t value) {
  out.push_back(value & 0xFF);
  out.push_back((value >> 8) & 0xFF);
}

void put32(Bytes& out, std::uint32_t value) {
  put16(out, value & 0xFFFF);
  put16(out, value >> 16);
}

int rowBytes(int width, int bitsPerPixel) {
  return (width * bitsPerPixel + 31) / 32 * 4;
}

// BITMAPINFOHEADER and the palette, for an uncompressed 4 bpp bitmap.
void putInfoHeader(Bytes& out, int width, int height, std::uint32_t imageSize,
                   std::uint32_t pixelsPerMetre) {
  put32(out, 40);
  put32(out, width);
  put32(out, height);
  put16(out, 1);  // planes
  put16(out, 4);  // bits per pixel
  put32(out, 0);  // BI_RGB
  put32(out, imageSize);
  put32(out, pixelsPerMetre);
  put32(out, pixelsPerMetre);
  put32(out, 0);  // colours used: all 16
  put32(out, 0);  // important colours: all
  for (std::uint32_t rgb : kStandardPalette) {
    put32(out, rgb);  // stored as blue, green, red, 0
  }
}

// Rows bottom-up, two pixels a byte with the left one in the high nibble.
void put4BitRows(Bytes& out, const Canvas& canvas) {
  for (int y = canvas.height() - 1; y >= 0; --y) {
    Bytes row(rowBytes(canvas.width(), 4), 0);
    for (int x = 0; x < canvas.width(); ++x) {
      row[x / 2] |= canvas.at({x, y}) << (x % 2 == 0 ? 4 : 0);
    }
    out.insert(out.end(), row.begin(), row.end());
  }
}

// Rows bottom-up, a set bit where the pixel is transparent.
void putMaskRows(Bytes& out, const Canvas& transparent) {
  for (int y = transparent.height() - 1; y >= 0; --y) {
    Bytes row(rowBytes(transparent.width(), 1), 0);
    for (int x = 0; x < transparent.width(); ++x) {
      if (transparent.at({x, y}) == kWhite) {
        row[x / 8] |= 0x80 >> (x % 8);
      }
    }
    out.insert(out.end(), row.begin(), row.end());
  }
}

Bytes bmpFile(const Canvas& canvas) {
  constexpr std::uint32_t kPixelsPerMetreAt96Dpi = 3780;
  constexpr std::uint32_t kPixelOffset = 14 + 40 + 16 * 4;
  const std::uint32_t imageSize = rowBytes(canvas.width(), 4) * canvas.height();
  Bytes out = {'B', 'M'};
  put32(out, kPixelOffset + imageSize);
  put32(out, 0);  // reserved
  put32(out, kPixelOffset);
  putInfoHeader(out, canvas.width(), canvas.height(), imageSize, kPixelsPerMetreAt96Dpi);
  put4BitRows(out, canvas);
  return out;
}

// One icon image as it is stored in an .ico file and as an RT_ICON resource: the header gives
// twice the height, for the colour rows followed by the transparency mask.
Bytes iconImageBytes(const IconImage& image) {
  const int size = image.colours.width();
  const std::uint32_t imageSize = (rowBytes(size, 4) + rowBytes(size, 1)) * size;
  Bytes out;
  putInfoHeader(out, size, 2 * size, imageSize, 0);
  put4BitRows(out, image.colours);
  putMaskRows(out, image.transparent);
  return out;
}

// The directory entry shared by .ico files (ICONDIRENTRY, ending in the image's file offset) and
// icon group resources (GRPICONDIRENTRY, ending in the image's resource id).
void putIconEntry(Bytes& out, const Bytes& image, int size) {
  out.push_back(size);
  out.push_back(size);
  out.push_back(16);  // colours
  out.push_back(0);
  put16(out, 1);  // planes
  put16(out, 4);  // bits per pixel
  put32(out, image.size());
}

void putIconDirectory(Bytes& out, std::size_t count) {
  put16(out, 0);
  put16(out, 1);  // icon, not cursor
  put16(out, count);
}

struct IconSet {
  int size;
  std::uint16_t resourceId;
  Bytes image;
};

Bytes icoFile(const std::vector<IconSet>& icons) {
  Bytes out;
  putIconDirectory(out, icons.size());
  std::uint32_t offset = 6 + 16 * icons.size();
  for (const IconSet& icon : icons) {
    putIconEntry(out, icon.image, icon.size);
    put32(out, offset);
    offset += icon.image.size();
  }
  for (const IconSet& icon : icons) {
    out.insert(out.end(), icon.image.begin(), icon.image.end());
  }
  return out;
}

Bytes iconGroupResource(const std::vector<IconSet>& icons) {
  Bytes out;
  putIconDirectory(out, icons.size());
  for (const IconSet& icon : icons) {
    putIconEntry(out, icon.image, icon.size);
    put16(out, icon.resourceId);
  }
  return out;
}

void writeFile(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  if (!file.flush()) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

// ---------------------------------------------------------------------------------------------
// PNG renderings of the icon for the desktop's icon theme: 8-bit RGBA, the image data in stored
// (uncompressed) deflate blocks, which every PNG reader takes and which needs no zlib.

void putBigEndian32(Bytes& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) {
    out.push_back(static_cast<std::uint8_t>(value >> shift));
  }
}

std::uint32_t crc32(const std::uint8_t* data, std::size_t size) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int bit = 0; bit < 8; ++bit) {
      crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
  }
  return ~crc;
}

void putChunk(Bytes& out, const char (&type)[5], const Bytes& data) {
  putBigEndian32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t typeStart = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  putBigEndian32(out, crc32(out.data() + typeStart, out.size() - typeStart));
}

Bytes storedZlibStream(const Bytes& raw) {
  Bytes out{0x78, 0x01};
  constexpr std::size_t kMaxBlock = 65535;
  std::size_t offset = 0;
  do {
    const std::size_t length = std::min(kMaxBlock, raw.size() - offset);
    const bool last = offset + length == raw.size();
    out.push_back(last ? 1 : 0);
    put16(out, static_cast<std::uint32_t>(length));
    put16(out, static_cast<std::uint32_t>(~length & 0xFFFF));
    out.insert(out.end(), raw.begin() + offset, raw.begin() + offset + length);
    offset += length;
  } while (offset < raw.size());
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (std::uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  putBigEndian32(out, (b << 16) | a);
  return out;
}

Bytes pngFile(const IconImage& image) {
  const int size = image.colours.width();
  Bytes header;
  putBigEndian32(header, static_cast<std::uint32_t>(size));
  putBigEndian32(header, static_cast<std::uint32_t>(size));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits per channel, RGBA, no interlace

  Bytes raw;
  for (int y = 0; y < size; ++y) {
    raw.push_back(0);  // filter: none
    for (int x = 0; x < size; ++x) {
      const std::uint32_t rgb = kStandardPalette[image.colours.at({x, y})];
      const bool opaque = image.transparent.at({x, y}) == kBlack;
      raw.insert(raw.end(),
                 {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                  static_cast<std::uint8_t>(rgb), static_cast<std::uint8_t>(opaque ? 255 : 0)});
    }
  }
  Bytes out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  putChunk(out, "IHDR", header);
  putChunk(out, "IDAT", storedZlibStream(raw));
  putChunk(out, "IEND", {});
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: dravelin_assetgen OUTPUT_DIRECTORY\n";
    return 2;
  }
  try {
    const std::filesystem::path directory = argv[1];
    std::filesystem::create_directories(directory);

    writeFile(directory / "diagram.bmp", bmpFile(drawDiagram(Lettering::kPolish)));
    writeFile(directory / "diagram-en.bmp", bmpFile(drawDiagram(Lettering::kEnglish)));

    const std::vector<IconSet> icons = {{32, 30001, iconImageBytes(drawIcon(32))},
                                        {16, 30002, iconImageBytes(drawIcon(16))}};
    writeFile(directory / "dravelin.ico", icoFile(icons));
    writeFile(directory / "dravelin-icon-32.bin", icons[0].image);
    writeFile(directory / "dravelin-icon-16.bin", icons[1].image);
    writeFile(directory / "dravelin-icon-group.bin", iconGroupResource(icons));
    writeFile(directory / "dravelin-32.png", pngFile(drawIcon(32)));
    writeFile(directory / "dravelin-16.png", pngFile(drawIcon(16)));
  } catch (const std::exception& error) {
    std::cerr << "dravelin_assetgen: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
