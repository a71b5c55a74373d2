// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sheet_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace dravelin::sheet {

// Fits axes to value ranges and draws the logarithmic one as SVG. The fitting functions choose an
// axis's ends, y() then turns a value into a height on the page, and DecadeGrid places its lines,
// ticks and labels by that height. Heights grow downward in SVG, so y() subtracts from `bottom`.
// It also divides by the distance between the ends, so they must differ; the fitting functions see
// to that.
double LogAxis::y(double value) const {
  const double decade = value > 0 ? std::log10(value) : lowest;
  const double clamped =
      std::clamp(decade, static_cast<double>(lowest), static_cast<double>(highest));
  return bottom - (clamped - lowest) / (highest - lowest) * (bottom - top);
}

double LinearAxis::y(double value) const {
  const double clamped = std::clamp(value, from, to);
  return bottom - (clamped - from) / (to - from) * (bottom - top);
}

LinearAxis FittedLinearAxis(double lowest, double highest, double top, double bottom) {
  LinearAxis axis;
  axis.top = top;
  axis.bottom = bottom;
  const double span = highest - lowest;
  // Negated so that a NaN span, which fails every comparison, also leaves the default 0 to 1.
  if (!(span > 0) || !std::isfinite(span)) {
    return axis;
  }
  const double rough = span / 5;
  const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
  // Stands when `rough` exceeds 5 times the magnitude: 3 to 47 gives 8.8, hence steps of 10 from 0
  // to 50. For 0 to 11, 2.2 gives steps of 2.5 up to 12.5.
  double step = 10 * magnitude;
  for (const double factor : {1.0, 2.0, 2.5, 5.0}) {
    if (factor * magnitude >= rough) {
      step = factor * magnitude;
      break;
    }
  }
  const double from = std::floor(lowest / step) * step;
  const double to = std::ceil(highest / step) * step;
  if (step > 0 && std::isfinite(from) && std::isfinite(to) && to > from) {
    axis.from = from;
    axis.to = to;
    axis.step = step;
  }
  return axis;
}

LogAxis FittedLogAxis(double smallest, double largest, double top, double bottom,
                      std::initializer_list<double> marked) {
  LogAxis axis;
  axis.top = top;
  axis.bottom = bottom;
  axis.lowest = static_cast<int>(std::floor(std::log10(smallest)));
  axis.highest = static_cast<int>(std::ceil(std::log10(largest)));
  // Equal powers of ten, such as 100 and 100, give 2 at both ends; the extra decade keeps later
  // divisions from being by zero.
  if (axis.highest <= axis.lowest) {
    axis.highest = axis.lowest + 1;
  }
  // A decade more at that end; a whole decade is clear enough however many there are.
  constexpr double kClearance = 3;  // mm
  // Widening shrinks every decade, so a value that was clear may no longer be; passes repeat until
  // one changes nothing.
  for (bool widened = true; widened;) {
    widened = false;
    for (const double value : marked) {
      // The logarithm of zero or infinity is infinite, and no number of added decades would reach
      // it.
      if (!(value > 0) || !std::isfinite(value)) {
        continue;
      }
      const double decade = std::log10(value);
      // Capped at one decade: once decades are under 3 mm, each widening would otherwise raise the
      // clearance demanded and the loop might not end.
      const double clearance = std::min(kClearance / axis.millimetresPerDecade(), 1.0);
      if (decade - axis.lowest < clearance) {
        --axis.lowest;
        widened = true;
      }
      if (axis.highest - decade < clearance) {
        ++axis.highest;
        widened = true;
      }
    }
  }
  return axis;
}

void DecadeLabel(SvgWriter& svg, double right, double y, int exponent, const NumberSymbols& s,
                 std::string_view classPrefix) {
  std::string base = "class=\"";
  base += classPrefix;
  base += "decade\" text-anchor=\"end\" font-size=\"2.9\"";
  if (exponent >= 0 && exponent <= 6) {
    std::int32_t value = 1;
    for (int i = 0; i < exponent; ++i) {
      value *= 10;
    }
    svg.Text(right, y, FormatInteger(value, s), base);
    return;
  }
  constexpr double kExponentSize = 2.2;
  constexpr double kGap = 0.2;
  const std::string power = FormatInteger(exponent, s);
  // Set from the right: the exponent's estimated width fixes where it starts, and the base ends
  // 0.2 mm before that.
  const double exponentLeft = right - NumberWidth(power, kExponentSize);
  svg.Text(exponentLeft - kGap, y, FormatInteger(10, s), base);
  std::string raised = "class=\"";
  raised += classPrefix;
  raised += "decade-exponent\" text-anchor=\"start\" font-size=\"";
  raised += Coordinate(kExponentSize);
  raised += '"';
  svg.Text(exponentLeft, y - 1.3, power, raised);
}

void DecadeGrid(SvgWriter& svg, const LogAxis& axis, double left, double right,
                const NumberSymbols& s, std::string_view classPrefix) {
  constexpr std::string_view kGrid = "stroke=\"#d8d8d8\" stroke-width=\"0.15\"";
  const int decades = axis.highest - axis.lowest;
  // Decades divided by eight, rounded up: 20 decades give a label every 3.
  const int labelEvery = (decades + 7) / 8;
  for (int exponent = axis.lowest; exponent <= axis.highest; ++exponent) {
    const double decadeY = axis.y(std::pow(10.0, exponent));
    svg.Line(left, decadeY, right, decadeY, "stroke=\"#b8b8b8\" stroke-width=\"0.2\"");
    std::string tick = "class=\"";
    tick += classPrefix;
    tick += "y-tick\" data-exponent=\"";
    tick += std::to_string(exponent);
    tick += "\" stroke=\"black\" stroke-width=\"0.25\"";
    svg.Line(left - 1.2, decadeY, left, decadeY, tick);
    if ((exponent - axis.lowest) % labelEvery == 0) {
      DecadeLabel(svg, left - 2, decadeY + 1, exponent, s, classPrefix);
    }
    // Stops below the top decade, whose steps y() would clamp onto the top line.
    if (decades <= 4 && exponent < axis.highest) {
      for (int step = 2; step <= 9; ++step) {
        const double stepY = axis.y(step * std::pow(10.0, exponent));
        svg.Line(left, stepY, right, stepY, kGrid);
        svg.Line(left - 0.7, stepY, left, stepY, "stroke=\"black\" stroke-width=\"0.2\"");
      }
    }
  }
}

void AxisCaption(SvgWriter& svg, double x, double y, std::string_view text, int degrees,
                 std::string_view colour) {
  std::string attributes = "text-anchor=\"middle\" ";
  if (!colour.empty()) {
    attributes.append("fill=\"").append(colour).append("\" ");
  }
  // Turned about its own anchor; without a centre, SVG would rotate it about the origin and carry
  // it away.
  attributes.append("transform=\"rotate(")
      .append(std::to_string(degrees))
      .append(" ")
      .append(Coordinate(x))
      .append(" ")
      .append(Coordinate(y))
      .append(")\"");
  svg.Text(x, y, text, attributes);
}

}  // namespace dravelin::sheet
