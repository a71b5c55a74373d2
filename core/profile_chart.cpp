// SPDX-License-Identifier: GPL-3.0-or-later
// The temperature along the filament on the balance: T(x) over one span from support to
// support, the emission density J(x) along it, and the figures shown beside them.

#include "core/design_sheet.h"

#include "calculation/any_temperature.h"
#include "calculation/heat_balance.h"
#include "calculation/temperature_model.h"
#include "core/captions.h"
#include "core/catalogue.h"
#include "core/results_text.h"
#include "core/sheet_chart.h"
#include "core/sheet_pages.h"
#include "core/sheet_svg.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace dravelin {

namespace sheet {

namespace {

constexpr std::string_view kBandColour = "#fbe7a6";
constexpr std::string_view kBandEdgeColour = "#d9b84a";
constexpr std::string_view kCooledColour = "#2e7d32";
// Enough points that the steep rise at the supports reads as a curve, not as corners.
constexpr int kHalfSpanPoints = 96;

// A caption's unit as a figure's value carries it: "[K]" written after the figure as " K", none
// for a count.
std::string WithUnit(std::string value, std::string_view bracketed) {
  if (bracketed.size() > 2 && bracketed != "[–]") {
    value += ' ';
    value += bracketed.substr(1, bracketed.size() - 2);
  }
  return value;
}

std::string Attribute(std::string_view name, std::string_view value) {
  std::string text(name);
  text += "=\"";
  text += value;
  text += '"';
  return text;
}

// A linear axis's steps from its start to its end, or to `last` where that is nearer.
std::vector<double> StepsOf(const LinearAxis& axis, double last) {
  std::vector<double> steps;
  const long long first = std::llround(axis.from / axis.step);
  for (long long step = first; step - first <= 20; ++step) {
    const double value = static_cast<double>(step) * axis.step;
    if (value > std::min(axis.to, last) * (1 + 1e-9) + 1e-12) {
      break;
    }
    steps.push_back(value);
  }
  return steps;
}

// The axis widened by a step at its top where the highest value drawn would touch the frame.
LinearAxis WithRoomAbove(LinearAxis axis, double highest) {
  if (axis.to - highest < 0.04 * (axis.to - axis.from)) {
    axis.to += axis.step;
  }
  return axis;
}

}  // namespace

void ProfileChart(SvgWriter& svg, const Design& design, const NumberSymbols& s, double x0,
                  double y0, Language language) {
  const auto translated = [language](std::string_view polish) {
    return Translate(language, polish);
  };
  const BalanceDesign& balance = *design.balance;
  const double support = balance.shape.supportKelvin;
  const double hottest = balance.shape.hottestKelvin;
  const double span = balance.spanLength;

  // The half span from the support to the middle, and its mirror from the middle to the other
  // support.
  const std::vector<ProfilePoint> half =
      SpanProfile(balance.shape, balance.d, balance.settings.material, kHalfSpanPoints);
  std::vector<ProfilePoint> profile = half;
  for (auto point = half.rbegin() + 1; point != half.rend(); ++point) {
    profile.push_back({span - point->x, point->kelvin, point->emission});
  }

  const double left = x0 + 20;
  const double right = x0 + kProfileChartWidth - 20;
  const double top = y0 + 3;
  const double bottom = y0 + 78;
  const auto x = [&](double centimetres) { return left + centimetres / span * (right - left); };

  // The temperature from the supports (or the band's foot) to the hottest point (or the band's
  // top); the emission density from zero to its top at the hottest point.
  const LinearAxis temperature = WithRoomAbove(
      FittedLinearAxis(std::min(support, static_cast<double>(kCoolestTemperature)),
                       std::max(hottest, static_cast<double>(kHottestTemperature)), top, bottom),
      hottest);
  const double densest = EmissionDensity(hottest, balance.settings.material);
  const LinearAxis emission = WithRoomAbove(FittedLinearAxis(0, densest, top, bottom), densest);

  svg.Raw("<g id=\"profile-chart\">\n");
  svg.Rect(left, top, right - left, bottom - top, "fill=\"white\"");
  // The book's levels, 2400 to 2700 K, as a band across the span.
  const double bandTop = temperature.y(kHottestTemperature);
  const double bandBottom = temperature.y(kCoolestTemperature);
  svg.Rect(left, bandTop, right - left, bandBottom - bandTop,
           "id=\"profile-level-band\" " + Attribute("fill", kBandColour));
  for (const double edge : {bandTop, bandBottom}) {
    svg.Line(left, edge, right, edge,
             std::string("stroke=\"") + std::string(kBandEdgeColour) + "\" stroke-width=\"0.2\"");
  }

  constexpr std::string_view kGrid = "stroke=\"#d8d8d8\" stroke-width=\"0.15\"";
  // Along the span: round steps from the support, the other support at the frame.
  const LinearAxis along = FittedLinearAxis(0, span, top, bottom);
  const std::vector<double> distances = StepsOf(along, span);
  const std::vector<std::string> distanceLabels =
      FormatColumn(distances, 6, TrailingZeros::Dropped, s);
  for (std::size_t i = 0; i < distances.size(); ++i) {
    const double tickX = x(distances[i]);
    svg.Line(tickX, top, tickX, bottom, kGrid);
    svg.Line(tickX, bottom, tickX, bottom + 1.2,
             "class=\"profile-x-tick\" " +
                 Attribute("data-value", FormatSignificant(distances[i], 6, MachineSymbols())) +
                 " stroke=\"black\" stroke-width=\"0.25\"");
    svg.Text(tickX, bottom + 4.3, distanceLabels[i], "text-anchor=\"middle\" font-size=\"2.9\"");
  }
  // The temperature on the left.
  for (const double kelvin : StepsOf(temperature, temperature.to)) {
    const double tickY = temperature.y(kelvin);
    svg.Line(left, tickY, right, tickY, kGrid);
    const auto whole = static_cast<std::int32_t>(std::lround(kelvin));
    svg.Line(left - 1.2, tickY, left, tickY,
             "class=\"profile-kelvin-tick\" " + Attribute("data-kelvin", std::to_string(whole)) +
                 " stroke=\"black\" stroke-width=\"0.25\"");
    svg.Text(left - 2, tickY + 1, FormatInteger(whole, s), "text-anchor=\"end\" font-size=\"2.9\"");
  }
  // The emission density on the right, its labels in one form down the axis.
  const std::vector<double> densities = StepsOf(emission, emission.to);
  constexpr int kStepDigits = 6;
  const std::vector<std::string> densityLabels =
      FormatColumn(densities, kStepDigits, TrailingZeros::Dropped, s);
  for (std::size_t i = 0; i < densities.size(); ++i) {
    const double tickY = emission.y(densities[i]);
    svg.Line(right, tickY, right + 1.2, tickY,
             "class=\"profile-emission-tick\" " +
                 Attribute("data-value",
                           FormatSignificant(densities[i], kStepDigits, MachineSymbols())) +
                 " stroke=\"black\" stroke-width=\"0.25\"");
    svg.Text(right + 2, tickY + 1, densityLabels[i],
             "text-anchor=\"start\" font-size=\"2.9\" " + Attribute("fill", kEmissionColour));
  }
  svg.Rect(left, top, right - left, bottom - top,
           "fill=\"none\" stroke=\"black\" stroke-width=\"0.3\"");
  svg.Text((left + right) / 2, bottom + 9.5,
           TranslateWith(language, DRAVELIN_TEXT("odległość od podpory x [cm]; przęsło L = %1 cm"),
                         {FormatSignificant(span, 4, s)}),
           "text-anchor=\"middle\" id=\"profile-x-caption\"");
  const double labelY = (top + bottom) / 2;
  const double kelvinLabelX = x0 + 3;
  AxisCaption(svg, kelvinLabelX, labelY, translated(DRAVELIN_TEXT("temperatura T [K]")), -90,
              kCurveColour);
  const double emissionLabelX = x0 + kProfileChartWidth - 3;
  AxisCaption(svg, emissionLabelX, labelY, translated(DRAVELIN_TEXT("gęstość emisji J [A/cm²]")),
              90, kEmissionColour);

  // The two curves: the emission under the temperature.
  std::vector<std::array<double, 2>> densityCurve;
  std::vector<std::array<double, 2>> temperatureCurve;
  for (const ProfilePoint& point : profile) {
    densityCurve.push_back({x(point.x), emission.y(point.emission)});
    temperatureCurve.push_back({x(point.x), temperature.y(point.kelvin)});
  }
  svg.Polyline(densityCurve, "id=\"profile-emission\" fill=\"none\" " +
                                 Attribute("stroke", kEmissionColour) + " stroke-width=\"0.45\"");
  svg.Polyline(temperatureCurve, "id=\"profile-temperature\" fill=\"none\" " +
                                     Attribute("stroke", kCurveColour) + " stroke-width=\"0.5\"");

  // The supports' temperature at either end, over the curve's foot.
  const double supportY = temperature.y(support) - 1.5;
  svg.Text(left + 1.5, supportY, "Ts", "id=\"profile-support-0\" font-size=\"2.9\"");
  svg.Text(right - 1.5, supportY, "Ts",
           "id=\"profile-support-1\" text-anchor=\"end\" font-size=\"2.9\"");

  // The cooled length at each end, measured from its support along the top of the chart, where
  // the cool ends leave room; only where the ends leave some span between them.
  const double cooled = balance.Lcend;
  if (cooled > 0 && 2 * cooled < span) {
    const double dimensionY = top + 5;
    const std::string stroke = Attribute("stroke", kCooledColour) + " stroke-width=\"0.25\"";
    const std::array<std::array<double, 2>, 2> ends{{{0, cooled}, {span - cooled, span}}};
    for (std::size_t i = 0; i < ends.size(); ++i) {
      const double from = x(ends[i][0]);
      const double to = x(ends[i][1]);
      const double edge = i == 0 ? to : from;
      svg.Line(edge, dimensionY - 1.2, edge, bottom,
               "id=\"profile-cooled-" + std::to_string(i) + "\" " + stroke +
                   " stroke-dasharray=\"1,0.8\"");
      svg.Line(from, dimensionY, to, dimensionY, stroke);
      svg.Line(from, dimensionY - 1.2, from, dimensionY + 1.2, stroke);
      svg.Line(to, dimensionY - 1.2, to, dimensionY + 1.2, stroke);
      svg.Text((from + to) / 2, dimensionY - 0.8, "Lc",
               "text-anchor=\"middle\" font-size=\"2.5\" " + Attribute("fill", kCooledColour));
    }
  }

  // The hottest point, mid-span: a ring with a dot, as the sheet marks the design kept.
  const double hottestX = x(span / 2);
  const double hottestY = temperature.y(hottest);
  svg.Circle(hottestX, hottestY, 2.2,
             "fill=\"none\" stroke-width=\"0.5\" " + Attribute("stroke", kKeptColour));
  svg.Circle(hottestX, hottestY, 0.8,
             "id=\"profile-hottest-point\" " + Attribute("fill", kKeptColour));
  svg.Raw("</g>\n");

  // The legend, under the axis caption: two lines of keys.
  double legendY = bottom + 16;
  double legendX = left;
  const auto key = [&](std::string_view colour, double width) {
    svg.Line(legendX, legendY - 1, legendX + 7, legendY - 1,
             Attribute("stroke", colour) + " stroke-width=\"" + Coordinate(width) + '"');
  };
  key(kCurveColour, 0.5);
  svg.Text(legendX + 9, legendY, translated(DRAVELIN_TEXT("temperatura T(x)")),
           "font-size=\"2.9\"");
  legendX += 50;
  key(kEmissionColour, 0.45);
  svg.Text(legendX + 9, legendY, translated(DRAVELIN_TEXT("gęstość emisji J(x)")),
           "font-size=\"2.9\"");
  legendX += 50;
  svg.Circle(legendX + 3.5, legendY - 1, 1.6,
             "fill=\"none\" stroke-width=\"0.4\" " + Attribute("stroke", kKeptColour));
  svg.Circle(legendX + 3.5, legendY - 1, 0.6, Attribute("fill", kKeptColour));
  svg.Text(legendX + 7, legendY,
           TranslateWith(language, DRAVELIN_TEXT("najgorętszy punkt Tm = %1 K"),
                         {FormatInteger(balance.Temp, s)}),
           "id=\"profile-hottest-legend\" font-size=\"2.9\"");
  legendY += 4.5;
  legendX = left;
  svg.Rect(legendX, legendY - 2.6, 7, 3.2, Attribute("fill", kBandColour));
  svg.Text(
      legendX + 9, legendY,
      TranslateWith(language, DRAVELIN_TEXT("poziomy z tablicy %1–%2 K"),
                    {FormatInteger(kCoolestTemperature, s), FormatInteger(kHottestTemperature, s)}),
      "font-size=\"2.9\"");
  legendX += 58;
  key(kCooledColour, 0.25);
  svg.Text(legendX + 9, legendY,
           TranslateWith(language, DRAVELIN_TEXT("długość chłodzona Lc = %1 cm od każdej podpory"),
                         {FormatSignificant(cooled, 4, s)}),
           "id=\"profile-cooled-legend\" font-size=\"2.9\"");
}

}  // namespace sheet

std::vector<ProfileFigure> ProfileFigures(const Design& design, const NumberSymbols& symbols,
                                          Language language) {
  if (design.model != TemperatureModel::Balance || !design.balance) {
    return {};
  }
  const BalanceDesign& balance = *design.balance;
  const BalanceSettings& settings = balance.settings;
  const auto figure = [language](const FigureCaption& row, std::string value) {
    return ProfileFigure{std::string(Translate(language, row.caption)),
                         sheet::WithUnit(std::move(value), row.unit)};
  };
  const double share = 100 * balance.conducted / balance.P;
  return {
      figure(kSupportTemperatureRow, SupportTemperatureFigure(settings.supportKelvin, symbols)),
      figure(kSpansRow, FormatInteger(settings.spans, symbols)),
      figure(kStrandsRow, FormatInteger(settings.strands, symbols)),
      figure(kEndVoltageRow, FormatSignificant(balance.dVend, 4, symbols)),
      figure(kCooledEndRow, FormatSignificant(balance.Lcend, 4, symbols)),
      figure(kConductedShareRow, std::isfinite(share) ? FormatSignificant(share, 3, symbols)
                                                      : std::string(kMissingFigure)),
  };
}

std::string ProfileChartSvg(const Design& design, const NumberSymbols& symbols, Language language) {
  if (design.model != TemperatureModel::Balance || !design.balance) {
    return {};
  }
  using namespace sheet;
  constexpr double kMargin = 4;
  constexpr double kWidth = kProfileChartWidth + 2 * kMargin;
  constexpr double kHeight = kProfileChartHeight + 2 * kMargin;
  SvgWriter svg;
  svg.Raw(DocumentStart(kWidth, kHeight, Translate(language, kProfileTitle)));
  svg.Rect(0, 0, kWidth, kHeight, "fill=\"white\"");
  ProfileChart(svg, design, symbols, kMargin, kMargin, language);
  svg.Raw("</svg>\n");
  return svg.Take();
}

}  // namespace dravelin
