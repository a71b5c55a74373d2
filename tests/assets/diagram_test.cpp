// SPDX-License-Identifier: GPL-3.0-or-later
// The committed filament diagram, checked pixel by pixel against its drawing: file format,
// colours, visible area, lines, curve, drop lines, heating circuit and lettering.

#include <algorithm>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "asset_files.h"

namespace dravelin_test {
namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 203;
constexpr int kRedLineY = 86;
constexpr int kRedLineLeft = 47;
constexpr int kRedLineRight = 218;

struct Point {
  int x;
  int y;
};

struct Box {
  int left;
  int top;
  int right;
  int bottom;
  bool operator==(const Box&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << "x " << b.left << ".." << b.right << ", y " << b.top << ".." << b.bottom;
}

// The Polish diagram, the book's, and the English one beside it.
constexpr const char* kPolishDiagram = "diagram.bmp";
constexpr const char* kEnglishDiagram = "diagram-en.bmp";

Image imageOf(const Bytes& bytes) {
  const InfoHeader header = readInfoHeader(bytes, 14);
  return Image(bytes, le32(bytes, 10), header, header.height);
}

const Bytes& diagramFile() {
  static const Bytes bytes = readFile(kAssetsDir / kPolishDiagram);
  return bytes;
}

const Image& diagram() {
  static const Image image = imageOf(diagramFile());
  return image;
}

const Image& englishDiagram() {
  static const Image image = imageOf(readFile(kAssetsDir / kEnglishDiagram));
  return image;
}

bool inkOf(const Image& image, int x, int y) {
  return image.at(x, y) != kWhite;
}

bool ink(int x, int y) {
  return inkOf(diagram(), x, y);
}

// Every pixel of the box is ink (`wanted` true) or blank (`wanted` false); returns the first
// pixel that is not, as text, or an empty string.
std::string firstMismatch(const Box& box, bool wanted) {
  for (int y = box.top; y <= box.bottom; ++y) {
    for (int x = box.left; x <= box.right; ++x) {
      if (ink(x, y) != wanted) {
        std::ostringstream where;
        where << '(' << x << ", " << y << ')';
        return where.str();
      }
    }
  }
  return {};
}

void ExpectUncompressed4BitBitmap(const Bytes& bytes) {
  ASSERT_GE(bytes.size(), 118u);
  EXPECT_EQ(bytes[0], 'B');
  EXPECT_EQ(bytes[1], 'M');
  EXPECT_EQ(le32(bytes, 2), bytes.size());
  const std::uint32_t pixelOffset = le32(bytes, 10);
  EXPECT_EQ(pixelOffset, 14u + 40u + 16u * 4u);

  const InfoHeader header = readInfoHeader(bytes, 14);
  EXPECT_EQ(header.headerSize, 40u);
  EXPECT_EQ(header.width, kWidth);
  EXPECT_EQ(header.height, kHeight);  // positive: rows stored bottom-up
  EXPECT_EQ(header.planes, 1u);
  EXPECT_EQ(header.bitsPerPixel, 4u);
  EXPECT_EQ(header.compression, 0u);  // BI_RGB
  EXPECT_EQ(header.xPixelsPerMetre, 3780u);
  EXPECT_EQ(header.yPixelsPerMetre, 3780u);
  EXPECT_TRUE(header.coloursUsed == 0 || header.coloursUsed == 16) << header.coloursUsed;
  EXPECT_TRUE(header.palette == kStandardPalette);

  const std::size_t pixelBytes = rowBytes(kWidth, 4) * kHeight;
  EXPECT_EQ(pixelOffset + pixelBytes, bytes.size());
  EXPECT_TRUE(header.imageSize == 0 || header.imageSize == pixelBytes) << header.imageSize;
}

TEST(DiagramFile, IsAnUncompressed4BitBitmapWithTheStandardPaletteAt96Dpi) {
  for (const char* name : {kPolishDiagram, kEnglishDiagram}) {
    SCOPED_TRACE(name);
    ExpectUncompressed4BitBitmap(readFile(kAssetsDir / name));
  }
}

TEST(Diagram, IsBlackOnWhiteWithRedOnlyOnTheMinimumTemperatureLine) {
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Rgb c = diagram().at(x, y);
      const bool onRedLine = y == kRedLineY && x >= kRedLineLeft && x <= kRedLineRight;
      ASSERT_TRUE(c == kBlack || c == kWhite || c == kRed) << x << ", " << y;
      ASSERT_EQ(c == kRed, onRedLine) << x << ", " << y;
    }
  }
}

TEST(Diagram, DrawingFillsExactlyTheVisibleArea) {
  // The picture box shows 241 x 201 pixels; the drawing keeps inside x 4..222, y 11..190 and
  // reaches each of those edges.
  Box inked{kWidth, kHeight, -1, -1};
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (ink(x, y)) {
        inked = {std::min(inked.left, x), std::min(inked.top, y), std::max(inked.right, x),
                 std::max(inked.bottom, y)};
      }
    }
  }
  EXPECT_EQ(inked, (Box{4, 11, 222, 190}));
}

TEST(Diagram, LinesBlocksAndWiresAreSolidAndEndWhereDrawn) {
  struct Area {
    const char* what;
    Box box;
  };
  const std::vector<Area> solid = {
      {"temperature axis", {47, 56, 47, 152}},       {"length axis", {28, 122, 222, 122}},
      {"filament, second row", {28, 123, 192, 123}}, {"left support", {28, 120, 47, 125}},
      {"right support", {176, 120, 192, 125}},       {"left wire", {34, 126, 34, 184}},
      {"right wire", {183, 126, 183, 184}},          {"left bottom wire", {34, 184, 80, 184}},
      {"right bottom wire", {143, 184, 183, 184}},
  };
  const std::vector<Area> blank = {
      {"above the temperature arrow tip", {47, 55, 47, 55}},
      {"below the temperature axis", {47, 153, 47, 153}},
      {"above the filament (2 px thick)", {48, 121, 175, 121}},
      {"below the filament (2 px thick)", {48, 124, 175, 124}},
      {"below the length axis past the filament", {193, 123, 216, 123}},
      {"left of the filament", {27, 119, 27, 126}},
      {"above the left support", {28, 119, 46, 119}},
      {"below the left support, left of its wire", {28, 126, 33, 126}},
      {"below the left support, right of its wire", {35, 126, 46, 126}},
      {"above the right support", {176, 119, 192, 119}},
      {"below the right support, left of its wire", {176, 126, 182, 126}},
      {"below the right support, right of its wire", {184, 126, 192, 126}},
      {"right of the right support, above the axis", {193, 119, 193, 121}},
      {"right of the right support, below the axis", {193, 124, 193, 126}},
      {"left of the left wire", {33, 126, 33, 185}},
      {"inside the left wire's corner", {35, 127, 35, 183}},
      {"under the left bottom wire", {34, 185, 79, 185}},
      {"inside the right wire's corner", {182, 127, 182, 183}},
      {"right of the right wire", {184, 126, 184, 185}},
      {"under the right bottom wire", {144, 185, 183, 185}},
  };
  for (const Area& area : solid) {
    EXPECT_EQ(firstMismatch(area.box, true), "") << area.what << " has a gap";
  }
  for (const Area& area : blank) {
    EXPECT_EQ(firstMismatch(area.box, false), "") << "ink " << area.what;
  }
}

TEST(Diagram, ArrowheadsRunFromTheTipsBackToTheirEnds) {
  // Temperature axis: 45 degree strokes from the tip (47, 56) to (44, 59) and (50, 59).
  for (int step = 0; step <= 3; ++step) {
    EXPECT_TRUE(ink(47 - step, 56 + step)) << "left stroke, step " << step;
    EXPECT_TRUE(ink(47 + step, 56 + step)) << "right stroke, step " << step;
  }
  EXPECT_FALSE(ink(43, 60));
  EXPECT_FALSE(ink(51, 60));

  // Length axis: from the tip (222, 122) back to (218, 119) and (218, 125), one pixel a column,
  // closing in on the axis toward the tip, the two strokes mirroring each other.
  auto strokeDistance = [](int x, int direction) {
    std::vector<int> inked;
    for (int distance = 1; distance <= 3; ++distance) {
      if (ink(x, 122 + direction * distance)) {
        inked.push_back(distance);
      }
    }
    return inked.size() == 1 ? inked[0] : -1;
  };
  int previousDistance = 3;
  for (int x = 218; x <= 221; ++x) {
    const int above = strokeDistance(x, -1);
    EXPECT_EQ(strokeDistance(x, +1), above) << "column " << x;
    EXPECT_GE(above, 1) << "column " << x;
    EXPECT_LE(above, previousDistance) << "column " << x;
    previousDistance = above;
  }
  EXPECT_TRUE(ink(218, 119));
  EXPECT_TRUE(ink(218, 125));
  EXPECT_EQ(firstMismatch({217, 118, 217, 121}, false), "");
  EXPECT_EQ(firstMismatch({217, 123, 217, 126}, false), "");
}

// The points the temperature curve is drawn through, in order.
const std::vector<Point> kArchPoints = {
    {48, 104}, {54, 100}, {60, 96},  {66, 93},  {72, 90},  {84, 82},  {90, 79},   {96, 77},
    {102, 74}, {108, 73}, {112, 72}, {118, 72}, {120, 73}, {126, 74}, {132, 76},  {138, 78},
    {144, 81}, {150, 84}, {156, 88}, {162, 92}, {168, 95}, {174, 99}, {180, 103}, {182, 104}};

struct DropLine {
  int x;
  int fromY;
  int toY;
};
const std::vector<DropLine> kDropLines = {{77, 90, 120}, {152, 88, 120}};

bool onDropLine(int x, int y) {
  return std::any_of(kDropLines.begin(), kDropLines.end(), [&](const DropLine& d) {
    return d.x == x && y >= d.fromY && y <= d.toY && (y - d.fromY) % 2 == 0;
  });
}

TEST(Diagram, TemperatureCurveIsAnUnbrokenLineThroughItsPoints) {
  // Every segment between neighbouring points is no steeper than 45 degrees, so the curve has
  // exactly one pixel in each column. Where it crosses the red line its pixel is red.
  for (std::size_t i = 1; i < kArchPoints.size(); ++i) {
    const Point from = kArchPoints[i - 1];
    const Point to = kArchPoints[i];
    int previousY = from.y;
    for (int x = from.x; x <= to.x; ++x) {
      std::vector<int> curveRows;
      for (int y = 60; y <= 110; ++y) {
        if (ink(x, y) && y != kRedLineY && !onDropLine(x, y)) {
          curveRows.push_back(y);
        }
      }
      ASSERT_LE(curveRows.size(), 1u) << "column " << x;
      const int y = curveRows.empty() ? kRedLineY : curveRows[0];
      EXPECT_GE(y, std::min(from.y, to.y)) << "column " << x;
      EXPECT_LE(y, std::max(from.y, to.y)) << "column " << x;
      EXPECT_LE(std::abs(y - previousY), 1) << "column " << x;
      previousY = y;
    }
    EXPECT_TRUE(ink(from.x, from.y)) << from.x << ", " << from.y;
    EXPECT_EQ(previousY, to.y) << "segment ending at " << to.x;
  }
  for (int x = 112; x <= 118; ++x) {
    EXPECT_TRUE(ink(x, 72)) << "flat top, column " << x;
  }
  // The curve stops at (182, 104), above the right support.
  EXPECT_FALSE(ink(183, 104));
  EXPECT_FALSE(ink(183, 105));
}

TEST(Diagram, DropLinesAreDottedFromTheCrossingsDownToTheFilament) {
  for (const DropLine& line : kDropLines) {
    for (int y = line.fromY - 1; y <= line.toY + 1; ++y) {
      EXPECT_EQ(ink(line.x, y), onDropLine(line.x, y)) << line.x << ", " << y;
    }
  }
}

TEST(Diagram, HeatingCircuitEndsInTwoOpenRings) {
  struct Ring {
    Point centre;
    int wireSide;  // the bottom wire joins from this side (-1 left, +1 right)
  };
  for (const Ring ring : {Ring{{81, 184}, -1}, Ring{{142, 184}, +1}}) {
    SCOPED_TRACE(ring.centre.x);
    for (int dy = -2; dy <= 2; ++dy) {
      for (int dx = -2; dx <= 2; ++dx) {
        const bool onRing = std::max(std::abs(dx), std::abs(dy)) == 1;
        const bool wire = dy == 0 && dx == 2 * ring.wireSide;
        EXPECT_EQ(ink(ring.centre.x + dx, ring.centre.y + dy), onRing || wire) << dx << ", " << dy;
      }
    }
  }
  // The circuit is open between the rings, where the voltage "Uż" is written.
  EXPECT_EQ(firstMismatch({84, 184, 100, 184}, false), "");
  EXPECT_EQ(firstMismatch({118, 184, 139, 184}, false), "");
}

// Number of 8-connected groups of ink pixels in the box: one a letter, plus one a dot.
int inkGroups(const Image& image, const Box& box) {
  const auto ink = [&image](int x, int y) { return inkOf(image, x, y); };
  std::set<std::pair<int, int>> seen;
  int groups = 0;
  for (int y = box.top; y <= box.bottom; ++y) {
    for (int x = box.left; x <= box.right; ++x) {
      if (!ink(x, y) || seen.count({x, y}) > 0) {
        continue;
      }
      ++groups;
      std::vector<std::pair<int, int>> pending = {{x, y}};
      seen.insert({x, y});
      while (!pending.empty()) {
        const auto [px, py] = pending.back();
        pending.pop_back();
        for (int ny = py - 1; ny <= py + 1; ++ny) {
          for (int nx = px - 1; nx <= px + 1; ++nx) {
            if (nx >= box.left && nx <= box.right && ny >= box.top && ny <= box.bottom &&
                ink(nx, ny) && seen.insert({nx, ny}).second) {
              pending.push_back({nx, ny});
            }
          }
        }
      }
    }
  }
  return groups;
}

struct Word {
  const char* text;
  Box box;
  int groups;  // letters, plus the dots of i and ż
};

// The words both diagrams draw, and those each draws in its own language.
const std::vector<Word> kCommonWords = {
    {"Dravelin", {55, 11, 190, 22}, 9},
    {"T", {29, 51, 37, 62}, 1},
    {"L", {216, 132, 222, 143}, 1},
    {"Tmin", {4, 79, 36, 90}, 5},
};
const std::vector<Word> kPolishWords = {
    {"Lsk", {103, 132, 126, 143}, 3},
    {"Uż", {101, 179, 117, 190}, 3},
};
const std::vector<Word> kEnglishWords = {
    {"Ls", {107, 132, 122, 143}, 2},  // centred where "Lsk" stands
    {"U", {108, 179, 115, 190}, 1},   // midway between the terminals
};

TEST(Diagram, EachWordFillsItsBoxWithSeparateLetters) {
  struct Lettering {
    const char* name;
    const Image& image;
    const std::vector<Word>& own;
  };
  for (const Lettering& lettering : {Lettering{kPolishDiagram, diagram(), kPolishWords},
                                     Lettering{kEnglishDiagram, englishDiagram(), kEnglishWords}}) {
    std::vector<Word> words = kCommonWords;
    words.insert(words.end(), lettering.own.begin(), lettering.own.end());
    for (const Word& word : words) {
      SCOPED_TRACE(std::string(lettering.name) + " " + word.text);
      EXPECT_EQ(word.box.bottom - word.box.top + 1, 12) << "capitals are 12 px high";
      // Nothing else is drawn within 2 px of a word, so the ink found there is the word's.
      Box inked{kWidth, kHeight, -1, -1};
      for (int y = word.box.top - 2; y <= word.box.bottom + 2; ++y) {
        for (int x = word.box.left - 2; x <= word.box.right + 2; ++x) {
          if (inkOf(lettering.image, x, y)) {
            inked = {std::min(inked.left, x), std::min(inked.top, y), std::max(inked.right, x),
                     std::max(inked.bottom, y)};
          }
        }
      }
      EXPECT_EQ(inked, word.box);
      EXPECT_EQ(inkGroups(lettering.image, word.box), word.groups);
    }
  }
}

// The English diagram is the Polish one, pixel for pixel, but for the effective length and the
// heating voltage, named as the English window names them: whatever the Polish diagram is held
// to above, the English one is too.
TEST(EnglishDiagram, DiffersFromThePolishOnlyInItsTwoWords) {
  std::vector<Box> lettered;
  for (const std::vector<Word>* words : {&kPolishWords, &kEnglishWords}) {
    for (const Word& word : *words) {
      lettered.push_back(word.box);
    }
  }
  const auto inAWord = [&lettered](int x, int y) {
    return std::any_of(lettered.begin(), lettered.end(), [x, y](const Box& b) {
      return x >= b.left && x <= b.right && y >= b.top && y <= b.bottom;
    });
  };
  int differing = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (inAWord(x, y)) {
        differing += englishDiagram().at(x, y) == diagram().at(x, y) ? 0 : 1;
        EXPECT_TRUE(englishDiagram().at(x, y) == kBlack || englishDiagram().at(x, y) == kWhite)
            << x << ", " << y;
      } else {
        ASSERT_TRUE(englishDiagram().at(x, y) == diagram().at(x, y)) << x << ", " << y;
      }
    }
  }
  EXPECT_GT(differing, 0) << "the English diagram is lettered as the Polish one";
}

}  // namespace
}  // namespace dravelin_test
