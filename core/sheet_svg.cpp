// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sheet_svg.h"

#include "core/results_text.h"
#include "core/service.h"
#include "core/utf8.h"
#include "core/xml_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace dravelin::sheet {

// Writes SVG markup as text and holds the text helpers that the drawing relies on. The SvgWriter
// shapes append to one string in call order, which is also the painting order, and numbers reach
// the markup through Coordinate. DocumentStart gives the opening of a document as a separate
// string, while PageHeading, SectionTitle and Arrowhead draw through a writer. The width and
// wrapping helpers work on UTF-8 code points and estimate or count without measuring a font.
std::string Coordinate(double value) {
  // Rounding once, before the split into whole and fraction, carries correctly: 1.996 becomes 200
  // and is written "2". A value such as -0.004 becomes 0 and gets no minus sign.
  long long hundredths = std::llround(value * 100);
  std::string text;
  // The sign is written apart because -50 / 100 is 0 and would lose it; -0.5 comes out as "-0.5".
  if (hundredths < 0) {
    text += '-';
    hundredths = -hundredths;
  }
  text += std::to_string(hundredths / 100);
  const int fraction = static_cast<int>(hundredths % 100);
  if (fraction != 0) {
    text += '.';
    // The tens digit is written even when zero, so 3.05 gives "3.05", while a trailing zero is
    // dropped and 3.40 gives "3.4".
    text += static_cast<char>('0' + fraction / 10);
    if (fraction % 10 != 0) {
      text += static_cast<char>('0' + fraction % 10);
    }
  }
  return text;
}

std::string WithoutColon(std::string_view caption) {
  if (!caption.empty() && caption.back() == ':') {
    caption.remove_suffix(1);
  }
  return std::string(caption);
}

std::string FormatWhole(double value, const NumberSymbols& symbols) {
  // Casting a double outside this range to a 32-bit integer is undefined, so larger values go to
  // FormatFigure. NaN fails both comparisons and goes there too.
  if (value >= std::numeric_limits<std::int32_t>::min() &&
      value <= std::numeric_limits<std::int32_t>::max()) {
    return FormatInteger(static_cast<std::int32_t>(value), symbols);
  }
  return FormatFigure(static_cast<float>(value), symbols);
}

// Counts code points other than direction marks and multiplies by a common figure width: "1000" at
// size 2.9 gives 4 * 0.56 * 2.9 = 6.496.
double NumberWidth(std::string_view text, double fontSize) {
  constexpr double kFigureWidth = 0.56;  // em
  double characters = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::optional<Utf8CodePoint> c = DecodeUtf8At(text, i);
    const char32_t value = c ? c->value : U'?';
    const bool mark = value == U'\u061C' || value == U'\u200E' || value == U'\u200F' ||
                      (value >= U'\u202A' && value <= U'\u202E') ||
                      (value >= U'\u2066' && value <= U'\u2069');
    characters += mark ? 0 : 1;
    // A byte that does not decode counts as one character and is stepped over singly, so the loop
    // always advances.
    i += c ? c->length : 1;
  }
  return characters * kFigureWidth * fontSize;
}

// Fills each line greedily. With width 10, "one two three" gives "one two", since adding "three"
// would make 7 + 1 + 5 = 13, and then "three".
std::vector<std::string> WrappedAtSpaces(std::string_view text, std::size_t width) {
  const auto length = [](std::string_view part) {
    return static_cast<std::size_t>(std::count_if(part.begin(), part.end(), [](char c) {
      // Bytes of the form 10xxxxxx continue a UTF-8 character, so leaving them out counts code
      // points.
      return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
  };
  // Starting with one empty line keeps back() valid and makes an empty text yield one empty line.
  std::vector<std::string> lines(1);
  while (!text.empty()) {
    const std::size_t space = text.find(' ');
    const std::string_view word = text.substr(0, space);
    // Without a space the whole rest is taken; npos + 1 would wrap to 0, remove nothing and loop
    // forever.
    text.remove_prefix(space == std::string_view::npos ? text.size() : space + 1);
    // The test for an empty line keeps an overlong first word from leaving a blank line above it.
    if (!lines.back().empty() && length(lines.back()) + 1 + length(word) > width) {
      lines.emplace_back();
    }
    if (!lines.back().empty()) {
      lines.back() += ' ';
    }
    lines.back() += word;
  }
  return lines;
}

void SvgWriter::Text(double x, double y, std::string_view text, std::string_view attributes) {
  out_ += "<text x=\"" + Coordinate(x) + "\" y=\"" + Coordinate(y) + '"';
  AppendAttributes(attributes);
  out_ += '>';
  out_ += XmlEscaped(text);
  out_ += "</text>\n";
}

void SvgWriter::Line(double x1, double y1, double x2, double y2, std::string_view attributes) {
  out_ += "<line x1=\"" + Coordinate(x1) + "\" y1=\"" + Coordinate(y1) + "\" x2=\"" +
          Coordinate(x2) + "\" y2=\"" + Coordinate(y2) + '"';
  AppendAttributes(attributes);
  out_ += "/>\n";
}

void SvgWriter::Rect(double x, double y, double width, double height, std::string_view attributes) {
  out_ += "<rect x=\"" + Coordinate(x) + "\" y=\"" + Coordinate(y) + "\" width=\"" +
          Coordinate(width) + "\" height=\"" + Coordinate(height) + '"';
  AppendAttributes(attributes);
  out_ += "/>\n";
}

void SvgWriter::Circle(double cx, double cy, double r, std::string_view attributes) {
  out_ += "<circle cx=\"" + Coordinate(cx) + "\" cy=\"" + Coordinate(cy) + "\" r=\"" +
          Coordinate(r) + '"';
  AppendAttributes(attributes);
  out_ += "/>\n";
}

void SvgWriter::Polyline(const std::vector<std::array<double, 2>>& points,
                         std::string_view attributes) {
  out_ += "<polyline points=\"";
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i != 0) {
      out_ += ' ';
    }
    out_ += Coordinate(points[i][0]);
    out_ += ',';
    out_ += Coordinate(points[i][1]);
  }
  out_ += '"';
  AppendAttributes(attributes);
  out_ += "/>\n";
}

// Supplies the separating space, so callers pass attributes without a leading one.
void SvgWriter::AppendAttributes(std::string_view attributes) {
  if (!attributes.empty()) {
    out_ += ' ';
    out_ += attributes;
  }
}

void SectionTitle(SvgWriter& svg, double x, double y, std::string_view title) {
  svg.Text(x, y, title, "font-size=\"4.2\" font-weight=\"bold\"");
}

// The base corners lie off the back point along (-dy, dx), the perpendicular, by 0.45 of the size
// each way. At (10, 5), pointing along (1, 0) with size 2, they are (8, 5.9) and (8, 4.1).
void Arrowhead(SvgWriter& svg, double x, double y, double dx, double dy, double size) {
  const double backX = x - dx * size;
  const double backY = y - dy * size;
  const double sideX = -dy * size * 0.45;
  const double sideY = dx * size * 0.45;
  svg.Raw("<path d=\"M" + Coordinate(x) + ',' + Coordinate(y) + " L" + Coordinate(backX + sideX) +
          ',' + Coordinate(backY + sideY) + " L" + Coordinate(backX - sideX) + ',' +
          Coordinate(backY - sideY) + " Z\"/>\n");
}

std::string DocumentStart(double width, double height, std::string_view title) {
  std::string start =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\" width=\"";
  start += Coordinate(width);
  start += "mm\" height=\"";
  start += Coordinate(height);
  // The viewBox repeats the size in millimetres, so one user unit is one millimetre.
  start += "mm\" viewBox=\"0 0 ";
  start += Coordinate(width);
  start += ' ';
  start += Coordinate(height);
  start += "\" font-family=\"";
  start += kFontFamilies;
  start += "\" font-size=\"";
  start += Coordinate(kTextSize);
  start += "\">\n<title>";
  start += XmlEscaped(title);
  start += "</title>\n";
  return start;
}

double PageHeading(SvgWriter& svg, std::string_view title, const Design& design,
                   const NumberSymbols& symbols, const SheetStamp& stamp, std::string_view idPrefix,
                   Language language) {
  // Must match the font size written into the title's attributes below, as the wire's position is
  // worked out from it.
  constexpr double kTitleSize = 7;
  const auto id = [idPrefix](std::string_view name) {
    // The leading space lets the id be joined straight onto the attributes before it.
    std::string attribute = " id=\"";
    attribute += idPrefix;
    attribute += name;
    attribute += '"';
    return attribute;
  };
  // Drawn first because later shapes paint over earlier ones; after the texts it would hide them.
  svg.Rect(0, 0, kPageWidth, kPageHeight, "fill=\"white\"");
  svg.Text(kLeft, 20, title, "font-size=\"7\" font-weight=\"bold\"");
  if (design.wireDiameter) {
    // After the title, which is about as wide as its figures would be in bold.
    const double x = kLeft + NumberWidth(title, kTitleSize) + 4;
    svg.Text(x, 20, WireTitle(*design.wireDiameter, symbols, language),
             std::string("font-size=\"4.2\"") + id("wire"));
  }
  svg.Text(kRight, 15, "Dravelin " + stamp.version,
           std::string("text-anchor=\"end\"") + id("version"));
  svg.Text(kRight, 20.5, stamp.date, std::string("text-anchor=\"end\"") + id("date"));
  svg.Line(kLeft, 24, kRight, 24, "stroke=\"black\" stroke-width=\"0.4\"");
  return 33;
}

}  // namespace dravelin::sheet
