// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every page of the design sheet is written with: the SVG writer and its few shapes, the
// page's measures in millimetres, its frame and heading, and the text helpers. Each text is one
// plain <text> element holding only escaped characters: the window's PDF draws them as PDF text
// from whole elements.

#include "core/catalogue.h"
#include "core/design_sheet.h"
#include "core/number_text.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace dravelin::sheet {

// A page is laid out in millimetres: its viewBox is the A4 sheet itself.
inline constexpr double kPageWidth = 210;
inline constexpr double kPageHeight = 297;
inline constexpr double kLeft = 15;    // left margin
inline constexpr double kRight = 195;  // right margin
inline constexpr double kRowHeight = 5.2;
inline constexpr double kTextSize = 3.4;   // about 9.6 pt
inline constexpr double kSmallSize = 2.9;  // axes, legends, column headings
// The window's font first; where it is not installed, the viewer's nearest sans serif of the same
// metrics, then any.
inline constexpr std::string_view kFontFamilies = "'Liberation Sans', Arial, Helvetica, sans-serif";
inline constexpr std::string_view kWarningColour = "#b00000";
inline constexpr std::string_view kKeptColour = "#c00000";
inline constexpr std::string_view kCurveColour = "#1f4e9c";
inline constexpr std::string_view kEmissionColour = "#c05a00";
inline constexpr std::string_view kSheetTitle = DRAVELIN_TEXT("Karta katody wolframowej");

// A coordinate in hundredths of a millimetre, written without the C library's locale: a Qt
// program runs with the user's LC_NUMERIC, which may well write a decimal comma.
std::string Coordinate(double value);

// A caption without the colon it ends with in the window.
std::string WithoutColon(std::string_view caption);

// An integer held in a double (a rounded lifetime), as the window writes integers; a dash when
// it is not a number at all.
std::string FormatWhole(double value, const NumberSymbols& symbols);

// About how wide a number is when drawn: digits and signs are near 0.56 em in Liberation Sans
// and its fallbacks; bidirectional marks take no room.
double NumberWidth(std::string_view text, double fontSize);

// A text cut at spaces into lines of at most `width` characters (UTF-8 code points); a word
// longer than that stands on a line of its own.
std::vector<std::string> WrappedAtSpaces(std::string_view text, std::size_t width);

// The SVG being written, with the few shapes the sheet uses. Attributes that vary from shape to
// shape are passed through as written ("fill=\"red\""), the texts are escaped here.
class SvgWriter {
 public:
  void Text(double x, double y, std::string_view text, std::string_view attributes = {});
  void Line(double x1, double y1, double x2, double y2, std::string_view attributes);
  void Rect(double x, double y, double width, double height, std::string_view attributes);
  void Circle(double cx, double cy, double r, std::string_view attributes);
  void Polyline(const std::vector<std::array<double, 2>>& points, std::string_view attributes);
  void Raw(std::string_view markup) { out_ += markup; }
  std::string Take() { return std::move(out_); }

 private:
  void AppendAttributes(std::string_view attributes);
  std::string out_;
};

// A text in the sheet's section-title style.
void SectionTitle(SvgWriter& svg, double x, double y, std::string_view title);

// An arrowhead at (x, y) pointing along (dx, dy), a unit direction.
void Arrowhead(SvgWriter& svg, double x, double y, double dx, double dy, double size);

// The opening of a complete SVG document `width` by `height` mm, in the sheet's font, with its
// title; the document ends with "</svg>\n".
std::string DocumentStart(double width, double height, std::string_view title);

// A page's white ground and heading: its title, the stock wire when the design is on one, the
// version and the date, over a rule. The heading's ids start with `idPrefix`; the wire is named
// in `language`, as the title is given in it. Gives where the page's content starts.
double PageHeading(SvgWriter& svg, std::string_view title, const Design& design,
                   const NumberSymbols& symbols, const SheetStamp& stamp, std::string_view idPrefix,
                   Language language);

}  // namespace dravelin::sheet
