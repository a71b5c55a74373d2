// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the sheet's charts share: a lifetime axis in decades, fitted to the lifetimes shown, and
// its grid, ticks and labels; a linear axis of round steps.

#include "core/number_text.h"
#include "core/sheet_svg.h"

#include <initializer_list>
#include <string_view>

namespace dravelin::sheet {

// A logarithmic axis upward, from decade `lowest` at `bottom` to decade `highest` at `top` [mm].
struct LogAxis {
  int lowest = 0;   // decade at the bottom
  int highest = 1;  // decade at the top
  double top = 0;
  double bottom = 0;

  double millimetresPerDecade() const { return (bottom - top) / (highest - lowest); }

  // Where a value stands; values below the lowest decade, zero included, sit on it, and those
  // above the highest on that.
  double y(double value) const;
};

// The axis between `top` and `bottom` over whole decades from `smallest` to `largest` (positive
// and finite), widened by a decade where one of `marked` would come closer than 3 mm to the
// frame: a dashed line along the frame reads as the frame, and a ring on it is cut in half.
LogAxis FittedLogAxis(double smallest, double largest, double top, double bottom,
                      std::initializer_list<double> marked);

// A linear axis upward from `from` at `bottom` to `to` at `top` [mm], in steps of `step`.
struct LinearAxis {
  double from = 0;
  double to = 1;
  double step = 1;
  double top = 0;
  double bottom = 0;

  // Where a value stands; values outside the axis sit on its end.
  double y(double value) const;
};

// The axis of round steps (1, 2, 2.5 or 5 times a power of ten, about five of them) that covers
// `lowest` to `highest`; 0 to 1 in one step when they span nothing or are not finite.
LinearAxis FittedLinearAxis(double lowest, double highest, double top, double bottom);

// The decade's label, ending at `right`: plain up to a million, a power of ten beyond. The
// exponent is a text of its own, smaller and raised, placed where the base ends: a raised
// <tspan> is drawn over its base by Qt SVG, and the PDF's texts are drawn from whole <text>
// elements. Classed `classPrefix` + "decade" and + "decade-exponent".
void DecadeLabel(SvgWriter& svg, double right, double y, int exponent, const NumberSymbols& s,
                 std::string_view classPrefix);

// The decades across the chart from `left` to `right`, each with its tick (classed
// `classPrefix` + "y-tick", with its data-exponent) and, at most eight of them, its label left of
// the axis; with few decades the steps between them too.
void DecadeGrid(SvgWriter& svg, const LogAxis& axis, double left, double right,
                const NumberSymbols& s, std::string_view classPrefix);

// An axis's caption turned along it and centred at (x, y): `degrees` −90 reads upward (a left
// axis), 90 downward (a right axis); in `colour` where one is given.
void AxisCaption(SvgWriter& svg, double x, double y, std::string_view text, int degrees,
                 std::string_view colour = {});

}  // namespace dravelin::sheet
