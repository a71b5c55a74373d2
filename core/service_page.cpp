// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet's second page, "Katoda w pracy": the filament as built, run at 85 to 115 % of its
// heating voltage: the lifetime and the emission against the voltage, the seven points as a
// table, and the filament's own figures.

#include "core/sheet_pages.h"

#include "calculation/operating.h"
#include "core/catalogue.h"
#include "core/messages.h"
#include "core/results_text.h"
#include "core/service.h"
#include "core/sheet_chart.h"
#include "core/sheet_svg.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dravelin::sheet {

namespace {

// The parts beyond the book's table: lighter and dashed.
constexpr std::string_view kBeyondCurveColour = "#8ea6d4";
constexpr std::string_view kBeyondEmissionColour = "#e4a878";
constexpr std::string_view kBeyondDash = "stroke-dasharray=\"1.6,0.9\"";

// The voltage drawn, in percent of the design's: the table's span and a little room either side.
constexpr double kLowestPercent = 84;
constexpr double kHighestPercent = 116;
// The default span of 84 to 116 takes 128 such steps, so 129 samples. Runs measures its gaps in
// this step too, so a new value moves both together.
constexpr double kPercentStep = 0.25;
// How far a typed point may widen that span and still be drawn.
constexpr double kWidestLowestPercent = 50;
constexpr double kWidestHighestPercent = 200;
// The point the user typed.
constexpr std::string_view kTypedColour = "#7a1fa2";

// The value is written as it stands, with no escaping, and no space is put before or after;
// callers add the space that parts one attribute from the next.
std::string Attribute(std::string_view name, std::string_view value) {
  std::string text(name);
  text += "=\"";
  text += value;
  text += '"';
  return text;
}

// One point of the two curves: where it stands on the x axis, in percent of the table's nominal,
// and the filament as solved there. ServiceChart stores a sample only when the point is not
// refused, so a missing percent means a refusal.
struct Sample {
  double percent = 0;
  OperatingPoint point;
};

// Runs of neighbouring points on the same side of the book's table, each ending where the next
// begins so that the curve stays whole.
// Samples of the balance are one run: they are taken between the ends of what runs, at steps of
// their own (`continuous`).
std::vector<std::vector<const Sample*>> Runs(const std::vector<Sample>& samples, bool continuous) {
  // The runs hold pointers into `samples`, so that vector must outlive them and must not grow once
  // this has been called. A run is opened only when there is a sample to put in it, which lets
  // Beyond read its front without a test.
  std::vector<std::vector<const Sample*>> runs;
  if (continuous) {
    if (!samples.empty()) {
      runs.emplace_back();
      for (const Sample& sample : samples) {
        runs.back().push_back(&sample);
      }
    }
    return runs;
  }
  for (const Sample& sample : samples) {
    // Neighbours are at most one and a half steps apart, 0.375 percent: samples at 90 and 90.25
    // join, while 90 and 90.5, with a refused point between them, do not. The slack of half a step
    // keeps rounding in the percent from splitting a curve.
    if (!runs.empty() && runs.back().back()->point.beyondTable != sample.point.beyondTable &&
        runs.back().back()->percent + kPercentStep * 1.5 > sample.percent) {
      // The first sample on the new side is stored twice, as the end of the old run and the start
      // of the new. With 2 samples beyond and then 2 within, the runs are of 3 and 2 samples, and
      // the two lines meet at the third sample.
      runs.back().push_back(&sample);
      runs.emplace_back(1, &sample);
      continue;
    }
    // After a gap the new run shares no sample with the old one, so no line is drawn across the
    // part where the filament was refused, even if the side of the table changes there as well.
    if (runs.empty() || runs.back().back()->percent + kPercentStep * 1.5 < sample.percent) {
      runs.emplace_back();
    }
    runs.back().push_back(&sample);
  }
  return runs;
}

// Whether a run lies beyond the table: its points but the one it shares with the next run.
bool Beyond(const std::vector<const Sample*>& run) {
  // Off the balance a run can change side only at its last sample, so the first ones speak for it.
  // The size is tested before run[1] is read, since a run may hold a single sample.
  return run.front()->point.beyondTable && (run.size() < 2 || run[1]->point.beyondTable);
}

}  // namespace

// The curves are sampled first, since the axes are fitted to the samples; then come the grid, the
// frame, the curves, the marks and the legend. SVG paints in the order written, so moving a block
// also changes what covers what: the design's and the typed point's marks have to follow the
// curves.
void ServiceChart(SvgWriter& svg, const ServiceTable& table, const NumberSymbols& symbols,
                  double x0, double y0, Language language) {
  const NumberSymbols& s = symbols;
  const auto translated = [language](std::string_view polish) {
    return Translate(language, polish);
  };
  const double nominal = table.nominal;
  // A point the user typed, within what the chart can show, widens the span to take it in.
  const auto typed = std::find_if(table.rows.begin(), table.rows.end(), [](const ServiceRow& row) {
    // A typed row that is refused or lies outside 50 to 200 percent stays out of the chart and
    // does not stretch its axis. The first row that passes is the one drawn.
    return row.typed && row.point.refusal == ServiceRefusal::None &&
           row.ratio * 100 >= kWidestLowestPercent && row.ratio * 100 <= kWidestHighestPercent;
  });
  // When this is false, `typed` is the end iterator, so each later use of it stands behind this
  // flag.
  const bool typedShown = typed != table.rows.end();
  // The span only ever widens, to a whole percent at least one beyond the typed point: a ratio of
  // 0.755 gives floor(74.5) = 74, while 0.9 gives 89 and the lowest stays 84. Upwards, 1.255 gives
  // 127.
  const double lowest =
      typedShown ? std::min(kLowestPercent, std::floor(typed->ratio * 100 - 1)) : kLowestPercent;
  const double highest =
      typedShown ? std::max(kHighestPercent, std::ceil(typed->ratio * 100 + 1)) : kHighestPercent;
  std::vector<Sample> samples;
  std::vector<ServiceRefusal> refusals;
  // Keeps each reason once, in the order met, so that one refused stretch of many samples gives
  // one note. The first reason is the one shown inside an empty chart.
  const auto refused = [&refusals](ServiceRefusal refusal) {
    if (std::find(refusals.begin(), refusals.end(), refusal) == refusals.end()) {
      refusals.push_back(refusal);
    }
  };
  if (table.balance) {
    // On the balance every point is a heat balance solved, and one at a given voltage or current
    // takes a search for its hottest point, a dozen balances: the curves are sampled by the
    // hottest point instead, evenly between the span's ends, one balance each.
    const BalanceFilament& filament = *table.balance;
    // The samples are chosen by temperature, so their place on the x axis is read back from the
    // solved point: its voltage or current over the nominal.
    const auto valueOf = [&table](const OperatingPoint& point) {
      return table.quantity == HeatingQuantity::Voltage ? point.U : point.I;
    };
    const OperatingPoint low = OperateTableAt(table, nominal * lowest / 100);
    const OperatingPoint high = OperateTableAt(table, nominal * highest / 100);
    const double hottestAllowed = filament.settings.material == FilamentMaterial::Thoriated
                                      ? kHottestThoriated
                                      : kHottestOnBalance;
    // The samples start at least 1 K above the supports, even where the model's own coolest limit
    // is lower. The type is named so that the two arguments of std::max need not share one.
    const double coolestAllowed =
        std::max<double>(kCoolestOnBalance, filament.settings.supportKelvin + 1);
    // A refused end is noted even if the filament runs further in; the reason then goes under the
    // legend, beside curves that cover only part of the span.
    for (const OperatingPoint* end : {&low, &high}) {
      if (end->refusal != ServiceRefusal::None) {
        refused(end->refusal);
      }
    }
    // Nothing in the span can run if its low end is already too high, its high end still too low,
    // or there is no filament. A low end that is too low or a high end that is too high still
    // leaves a middle to draw.
    const bool someRun = low.refusal != ServiceRefusal::AboveBalance &&
                         high.refusal != ServiceRefusal::BelowBalance &&
                         low.refusal != ServiceRefusal::NoFilament &&
                         high.refusal != ServiceRefusal::NoFilament;
    if (someRun) {
      // An end that runs gives its own temperature; a refused one is replaced by the model's limit
      // on that side, so the curve starts or stops where the filament does.
      const double from = low.refusal == ServiceRefusal::None ? low.Temp : coolestAllowed;
      const double to = high.refusal == ServiceRefusal::None ? high.Temp : hottestAllowed;
      // 128 intervals make 129 points. Between 2000 K and 2640 K, for example, they lie 5 K apart,
      // and i = 64 is 2320 K.
      constexpr int kBalanceSamples = 128;
      for (int i = 0; i <= kBalanceSamples; ++i) {
        // The two ends are already solved, so they are used again as they are: this saves two
        // balances and puts the curve's ends at the span's ends rather than at a temperature
        // worked out anew.
        const OperatingPoint point =
            i == 0 && low.refusal == ServiceRefusal::None ? low
            : i == kBalanceSamples && high.refusal == ServiceRefusal::None
                ? high
                : OperateOnBalanceAt(filament, from + (to - from) * i / kBalanceSamples);
        // A refused point between the ends is left out without a note; on this path only the ends
        // give reasons.
        if (point.refusal == ServiceRefusal::None) {
          samples.push_back({valueOf(point) / nominal * 100, point});
        }
      }
    }
  } else {
    // The span's ends are whole percents and the step is a quarter, so the last sample falls on
    // `highest`; the small allowance keeps it in the loop should the step become one that sums
    // inexactly.
    for (double percent = lowest; percent <= highest + 1e-9; percent += kPercentStep) {
      const OperatingPoint point = OperateTableAt(table, nominal * percent / 100);
      if (point.refusal != ServiceRefusal::None) {
        // The refused percent leaves a hole among the samples, which Runs later finds by its
        // width.
        refused(point.refusal);
        continue;
      }
      samples.push_back({percent, point});
    }
  }
  // The design's point comes from the table and not from the samples, so its marks and its legend
  // hang on its own refusal, whatever the curves do.
  const OperatingPoint& design100 = table.designPoint;
  const bool designRuns = design100.refusal == ServiceRefusal::None;
  // Thoriated tungsten's lifetime is not computed: no lifetime axis, curve or point then, only
  // the emission and the reason.
  const bool lifetimeKnown =
      samples.empty() || std::any_of(samples.begin(), samples.end(), [](const Sample& sample) {
        // One finite lifetime is enough. With no samples at all the lifetime counts as known, so
        // an empty chart keeps both axes behind the reason it shows.
        return std::isfinite(sample.point.lifetime);
      });

  // The plot leaves 20 at each side for the tick labels and the turned captions, and is 75 high.
  // What comes below `bottom` is placed from it.
  const double left = x0 + 20;
  const double right = x0 + kServiceChartWidth - 20;
  const double top = y0 + 3;
  const double bottom = y0 + 78;
  // Maps the span linearly onto the plot: from 84 to 116, 100 percent is 16/32 of the way and
  // falls in the middle. A span widened for a typed point moves the design off the centre.
  const auto x = [&](double percent) {
    return left + (percent - lowest) / (highest - lowest) * (right - left);
  };

  // The axes, fitted to what is drawn.
  double smallest = std::numeric_limits<double>::infinity();
  double largest = 0;
  double lowestIer = 0;
  double highestIer = 0;
  bool anyIer = false;
  for (const Sample& sample : samples) {
    const double lifetime = sample.point.lifetime;
    // A logarithmic axis has no place for zero, a negative or an infinite lifetime, and a NaN
    // would spoil the limits, so none of them takes part in the fit.
    if (lifetime > 0 && std::isfinite(lifetime)) {
      smallest = std::min(smallest, lifetime);
      largest = std::max(largest, lifetime);
    }
    const double ier = sample.point.Ier;
    if (std::isfinite(ier)) {
      // Zero is taken in with the first emission and so stays in the range: 3 and 9 mA give 0 to
      // 9, while -1 and 5 mA give -1 to 5. The curve relies on this where it draws a missing
      // emission at zero.
      lowestIer = anyIer ? std::min(lowestIer, ier) : std::min(0.0, ier);
      highestIer = anyIer ? std::max(highestIer, ier) : std::max(0.0, ier);
      anyIer = true;
    }
  }
  // No usable lifetime was found, and `smallest` is still infinite. One decade from 1 to 10 gives
  // the axis finite, positive limits.
  if (!(largest > 0)) {
    smallest = 1;
    largest = 10;
  }
  const LogAxis life =
      FittedLogAxis(smallest, largest, top, bottom, {designRuns ? design100.lifetime : 0.0});
  const LinearAxis emission = FittedLinearAxis(lowestIer, highestIer, top, bottom);

  // This group holds the plot with its axes, curves and marks, and is closed after the refusal
  // text; the legend is written outside it.
  svg.Raw("<g id=\"service-chart\">\n");
  svg.Rect(left, top, right - left, bottom - top, "fill=\"white\"");
  constexpr std::string_view kGrid = "stroke=\"#d8d8d8\" stroke-width=\"0.15\"";
  // The voltage or the current every 5 % (or every 10 or 25 % over a span widened for a typed
  // point), in volts or amperes under the percent.
  const int tickStep = highest - lowest <= 40 ? 5 : highest - lowest <= 80 ? 10 : 25;
  std::vector<int> ticks;
  // Starts at the first multiple of the step inside the span: from 84 by 5, ceil(16.8) = 17 gives
  // 85, and the last tick is 115. The steps 5, 10 and 25 all divide 100, so the design's line has
  // a tick under it.
  for (int percent = static_cast<int>(std::ceil(lowest / tickStep)) * tickStep; percent <= highest;
       percent += tickStep) {
    ticks.push_back(percent);
  }
  for (const int percent : ticks) {
    const double tickX = x(percent);
    svg.Line(tickX, top, tickX, bottom, kGrid);
    // The percent in the attribute is in plain digits, whatever symbols the reader's labels use.
    svg.Line(tickX, bottom, tickX, bottom + 1.2,
             std::string("class=\"service-x-tick\" data-percent=\"") + std::to_string(percent) +
                 "\" stroke=\"black\" stroke-width=\"0.25\"");
    svg.Text(tickX, bottom + 4.3, FormatInteger(percent, s),
             "text-anchor=\"middle\" font-size=\"2.9\"");
    // The value under the percent is a share of the nominal: 85 percent of 4 V is 3.4 V.
    svg.Text(tickX, bottom + 7.8, FormatSignificant(nominal * percent / 100, 3, s),
             "text-anchor=\"middle\" font-size=\"2.5\" fill=\"#555555\"");
  }
  if (lifetimeKnown) {
    DecadeGrid(svg, life, left, right, s, "service-");
  }
  // The emission's steps on the right, their labels in one form down the axis.
  const long long firstStep = std::llround(emission.from / emission.step);
  const long long lastStep = std::llround(emission.to / emission.step);
  std::vector<double> steps;
  // At most 21 steps are written, however the limits and the step turn out.
  for (long long step = firstStep; step <= lastStep && step - firstStep <= 20; ++step) {
    steps.push_back(static_cast<double>(step) * emission.step);
  }
  constexpr int kStepDigits = 6;
  // The labels are made together, since the form of one depends on the others; stepLabels[i]
  // belongs to steps[i].
  const std::vector<std::string> stepLabels =
      FormatColumn(steps, kStepDigits, TrailingZeros::Dropped, s);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const double stepY = emission.y(steps[i]);
    svg.Line(right, stepY, right + 1.2, stepY,
             std::string("class=\"service-ier-tick\" data-value=\"") +
                 FormatSignificant(steps[i], kStepDigits, MachineSymbols()) +
                 "\" stroke=\"black\" stroke-width=\"0.25\"");
    svg.Text(right + 2, stepY + 1, stepLabels[i],
             std::string("class=\"service-ier-label\" text-anchor=\"start\" font-size=\"2.9\" "
                         "fill=\"") +
                 std::string(kEmissionColour) + '"');
  }
  // The frame is drawn again without a fill, over the grid lines that run up to it; the white
  // rectangle had to come before them.
  svg.Rect(left, top, right - left, bottom - top,
           "fill=\"none\" stroke=\"black\" stroke-width=\"0.3\"");
  svg.Text((left + right) / 2, bottom + 12.5,
           translated(table.quantity == HeatingQuantity::Current
                          ? DRAVELIN_TEXT("prąd żarzenia I/In [%], pod nim I [A]")
                          : DRAVELIN_TEXT("napięcie żarzenia U/Un [%], pod nim U [V]")),
           "text-anchor=\"middle\" id=\"service-x-caption\"");
  const double lifeLabelX = x0 + 3;
  const double labelY = (top + bottom) / 2;
  if (lifetimeKnown) {
    AxisCaption(svg, lifeLabelX, labelY, translated(DRAVELIN_TEXT("trwałość obliczona [h]")), -90,
                kCurveColour);
  }
  const double emissionLabelX = x0 + kServiceChartWidth - 3;
  AxisCaption(svg, emissionLabelX, labelY, translated(DRAVELIN_TEXT("prąd emisji Ier [mA]")), 90,
              kEmissionColour);

  // The design's voltage or current.
  svg.Line(x(100), top, x(100), bottom,
           "stroke=\"#777777\" stroke-width=\"0.25\" stroke-dasharray=\"1,1\"");

  // The two curves, the parts beyond the table lighter and dashed.
  const auto runs = Runs(samples, table.balance.has_value());
  // Draws one curve as a polyline for each run. `id` names the group and also begins the class of
  // its lines, as in "service-life-within" and "service-life-beyond", so changing it changes both.
  // Both curves use the same runs, so they turn dashed at the same percent.
  const auto curve = [&](std::string_view id, std::string_view colour,
                         std::string_view beyondColour, const auto& yOf) {
    svg.Raw("<g id=\"" + std::string(id) + "\">\n");
    for (const auto& run : runs) {
      std::vector<std::array<double, 2>> points;
      for (const Sample* sample : run) {
        points.push_back({x(sample->percent), yOf(sample->point)});
      }
      const bool beyond = Beyond(run);
      std::string attributes = "class=\"";
      attributes += id;
      attributes += beyond ? "-beyond" : "-within";
      attributes += "\" fill=\"none\" stroke=\"";
      attributes += beyond ? beyondColour : colour;
      attributes += "\" stroke-width=\"0.45\"";
      if (beyond) {
        attributes += ' ';
        attributes += kBeyondDash;
      }
      svg.Polyline(points, attributes);
    }
    svg.Raw("</g>\n");
  };
  if (lifetimeKnown) {
    curve("service-life", kCurveColour, kBeyondCurveColour,
          [&](const OperatingPoint& p) { return life.y(p.lifetime); });
  }
  // An emission that is not finite is drawn at zero, which the axis takes in, so no NaN reaches
  // the coordinates. The design's square and the typed diamond do the same.
  curve("service-emission", kEmissionColour, kBeyondEmissionColour,
        [&](const OperatingPoint& p) { return emission.y(std::isfinite(p.Ier) ? p.Ier : 0.0); });

  // The design itself: a ring with a dot on the lifetime, a square on the emission.
  if (designRuns) {
    const double designX = x(100);
    if (lifetimeKnown) {
      const double lifeY = life.y(design100.lifetime);
      svg.Circle(designX, lifeY, 2.2,
                 std::string("fill=\"none\" stroke-width=\"0.5\" stroke=\"") +
                     std::string(kKeptColour) + '"');
      svg.Circle(
          designX, lifeY, 0.8,
          std::string("id=\"service-design-point\" fill=\"") + std::string(kKeptColour) + '"');
    }
    const double emissionY = emission.y(std::isfinite(design100.Ier) ? design100.Ier : 0.0);
    svg.Rect(designX - 1.3, emissionY - 1.3, 2.6, 2.6,
             std::string("id=\"service-design-emission\" fill=\"white\" stroke-width=\"0.5\" "
                         "stroke=\"") +
                 std::string(kKeptColour) + '"');
  }
  // The point typed: a diamond on each curve.
  if (typedShown) {
    const double typedX = x(typed->ratio * 100);
    // A polyline does not close itself, so the fifth corner repeats the first to complete the
    // outline.
    const auto diamond = [&](double cy, std::string_view id) {
      const double r = 1.9;
      svg.Polyline({{typedX, cy - r},
                    {typedX + r, cy},
                    {typedX, cy + r},
                    {typedX - r, cy},
                    {typedX, cy - r}},
                   std::string("id=\"") + std::string(id) + "\" fill=\"" +
                       std::string(kTypedColour) + "\" stroke=\"" + std::string(kTypedColour) +
                       "\" stroke-width=\"0.3\"");
    };
    const OperatingPoint& at = typed->point;
    // A lifetime that is zero or not finite has no height on the logarithmic axis; the typed point
    // then has only its diamond on the emission.
    if (at.lifetime > 0 && std::isfinite(at.lifetime)) {
      diamond(life.y(at.lifetime), "service-typed-point");
    }
    diamond(emission.y(std::isfinite(at.Ier) ? at.Ier : 0.0), "service-typed-emission");
  }
  // Nothing ran, so the first reason noted stands in the middle of the empty plot. NoFilament
  // stands in where no reason was noted.
  if (samples.empty()) {
    const std::string_view why = translated(
        MessageFor(MessageForRefusal(refusals.empty() ? ServiceRefusal::NoFilament : refusals[0]))
            .text);
    double lineY = (top + bottom) / 2 - 3;
    for (const std::string& line : WrappedAtSpaces(why, 60)) {
      svg.Text((left + right) / 2, lineY, line,
               std::string("class=\"service-refusal\" text-anchor=\"middle\" fill=\"") +
                   std::string(kWarningColour) + '"');
      lineY += kRowHeight;
    }
  }
  svg.Raw("</g>\n");

  // The legend, under the axis caption.
  double legendY = bottom + 19;
  double legendX = left;
  // Draws a line sample at the legend's current place. It holds legendX and legendY by reference,
  // so they have to be moved before the call, and the text that follows uses the same two.
  const auto key = [&](std::string_view colour, std::string_view dash) {
    std::string attributes = "stroke=\"";
    attributes += colour;
    attributes += "\" stroke-width=\"0.45\"";
    if (!dash.empty()) {
      attributes += ' ';
      attributes += dash;
    }
    svg.Line(legendX, legendY - 1, legendX + 7, legendY - 1, attributes);
  };
  // Each entry moves the next one along by a fixed width: with both curves the emission starts 40
  // from the left and the design 74; without the lifetime they start at 0 and 34.
  if (lifetimeKnown) {
    key(kCurveColour, "");
    svg.Text(legendX + 9, legendY, translated(DRAVELIN_TEXT("trwałość obliczona")),
             "font-size=\"2.9\"");
    legendX += 40;
  }
  key(kEmissionColour, "");
  svg.Text(legendX + 9, legendY, translated(DRAVELIN_TEXT("prąd emisji Ier")), "font-size=\"2.9\"");
  legendX += 34;
  if (designRuns) {
    svg.Circle(legendX + 3.5, legendY - 1, 1.6,
               std::string("fill=\"none\" stroke-width=\"0.4\" stroke=\"") +
                   std::string(kKeptColour) + '"');
    svg.Circle(legendX + 3.5, legendY - 1, 0.6,
               std::string("fill=\"") + std::string(kKeptColour) + '"');
    const std::string text =
        TranslateWith(language, DRAVELIN_TEXT("projekt, %1 %: %2 K, %3 h, %4 mA"),
                      {FormatInteger(100, s), FormatSignificant(design100.Temp, 5, s),
                       FormatWhole(design100.lifetime, s), FormatSignificant(design100.Ier, 4, s)});
    svg.Text(legendX + 7, legendY, text, "id=\"service-design-legend\" font-size=\"2.9\"");
  }
  // From here each further note takes a row of its own, 4.5 lower, and moves down only if it is
  // shown, so absent notes leave no gaps.
  if (typedShown) {
    legendY += 4.5;
    legendX = left;
    const double r = 1.4;
    const double cx = legendX + 3.5;
    const double cy = legendY - 1;
    svg.Polyline({{cx, cy - r}, {cx + r, cy}, {cx, cy + r}, {cx - r, cy}, {cx, cy - r}},
                 std::string("fill=\"") + std::string(kTypedColour) + '"');
    const OperatingPoint& at = typed->point;
    const std::string value = table.quantity == HeatingQuantity::Current
                                  ? FormatSignificant(at.I, 4, s) + " A"
                                  : FormatSignificant(at.U, 4, s) + " V";
    svg.Text(legendX + 7, legendY,
             TranslateWith(language, kTypedPointLegend,
                           {value, FormatSignificant(at.Temp, 5, s), FormatWhole(at.lifetime, s),
                            FormatSignificant(at.Ier, 4, s)}),
             "id=\"service-typed-legend\" font-size=\"2.9\"");
  }
  if (!lifetimeKnown) {
    // An id may occur only once in a document, so only the first of the wrapped lines carries it;
    // the class marks them all.
    bool first = true;
    for (const std::string& line : WrappedAtSpaces(
             translated(MessageFor(MessageId::ThoriatedLifetimeNotComputed).text), 95)) {
      legendY += 4.5;
      svg.Text(left, legendY, line,
               std::string(first ? "id=\"service-lifetime-unknown\" " : "") +
                   "class=\"service-lifetime-unknown\" font-size=\"2.9\"");
      first = false;
    }
  }
  // Asked of the samples and not of the table's rows, so the note follows the curves as drawn.
  const bool anyBeyond = std::any_of(samples.begin(), samples.end(),
                                     [](const Sample& sample) { return sample.point.beyondTable; });
  if (anyBeyond) {
    legendY += 4.5;
    legendX = left;
    key(kBeyondCurveColour, kBeyondDash);
    svg.Text(legendX + 9, legendY, translated(kBeyondTableNote),
             "id=\"service-beyond-note\" font-size=\"2.9\"");
  }
  // With no samples the reason already stands inside the plot, so the notes are for a chart that
  // is drawn in part.
  if (!refusals.empty() && !samples.empty()) {
    for (const ServiceRefusal refusal : refusals) {
      legendY += 4.5;
      svg.Text(left, legendY, translated(MessageFor(MessageForRefusal(refusal)).text),
               std::string("class=\"service-refused-note\" font-size=\"2.9\" fill=\"") +
                   std::string(kWarningColour) + '"');
    }
  }
}

namespace {

// Right edges of the table's columns, in ServiceColumn order.
constexpr std::array<double, kServiceColumnCount> kTableColumns{30, 52, 74, 96, 121, 146, 170, 194};

// Takes the height of its title and returns that of the next section's, since the number of rows
// and notes decides how long it is. The ids of a row carry its rounded percent, as in
// "service-cell-85-0".
double VoltageTable(SvgWriter& svg, const ServiceTable& table, const NumberSymbols& s, double y,
                    Language language) {
  const auto translated = [language](std::string_view polish) {
    return Translate(language, polish);
  };
  SectionTitle(svg, kLeft, y,
               translated(DRAVELIN_TEXT("Napięcie żarzenia od 85 do 115 % projektu")));
  y += kRowHeight + 3.5;
  constexpr std::string_view kHeading = "font-size=\"2.9\" fill=\"#555555\" text-anchor=\"end\"";
  // Captions, cells and kTableColumns share one index, so a change in the order of the columns has
  // to be made in all three.
  const auto captions = ServiceColumnCaptions(table.quantity);
  for (std::size_t i = 0; i < captions.size(); ++i) {
    svg.Text(kTableColumns[i], y - 3.2, translated(captions[i].caption), kHeading);
    svg.Text(kTableColumns[i], y, captions[i].unit, kHeading);
  }
  svg.Line(kLeft, y + 1.5, kRight, y + 1.5, "stroke=\"#999999\" stroke-width=\"0.2\"");
  bool anyBeyond = false;
  bool anyUnusable = false;
  // The cells are written for the whole table at once because the form of a column depends on its
  // other rows; tableCells[r] belongs to table.rows[r].
  const auto tableCells = ServiceTableCells(table.rows, s);
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    const ServiceRow& row = table.rows[r];
    const auto& cells = tableCells[r];
    y += kRowHeight;
    // Rounded and not truncated: 1.15 * 100 is slightly under 115 in doubles and would otherwise
    // be named 114. The design's row is recognised by the same text.
    const std::string percent = std::to_string(std::lround(row.ratio * 100));
    const bool refused = row.point.refusal != ServiceRefusal::None;
    const bool design = percent == "100";
    const std::string weight = design ? " font-weight=\"bold\"" : "";
    // The ratio is written before the refusal is looked at, so a refused row still says which
    // point it is.
    svg.Text(kTableColumns[0], y, cells[0],
             std::string("text-anchor=\"end\" ") +
                 Attribute("id", "service-cell-" + percent + "-0") + weight);
    // The message runs across the columns in place of the missing figures, and the row ends here
    // with no marks.
    if (refused) {
      svg.Text(kTableColumns[0] + 6, y,
               translated(MessageFor(MessageForRefusal(row.point.refusal)).text),
               Attribute("id", "service-refusal-" + percent) +
                   " class=\"service-refusal\" font-size=\"2.6\" fill=\"" +
                   std::string(kWarningColour) + '"');
      continue;
    }
    // The marks stand side by side after the ratio: the star at 30.6 and the warning at 32.6, or
    // the warning at 30.6 when it is alone.
    double markX = kTableColumns[0] + 0.6;
    if (row.point.beyondTable) {
      anyBeyond = true;
      svg.Text(markX, y, kBeyondTableMark,
               Attribute("id", "service-beyond-" + percent) + " class=\"service-beyond-mark\"");
      markX += 2;
    }
    // A point where the cooled ends are longer than the filament runs, but gives no emission: it
    // is marked as the design itself would be, and its emission drawn in the warning's colour.
    const bool unusable = row.unusable();
    if (unusable) {
      anyUnusable = true;
      svg.Text(markX, y, kUnusableRowMark,
               Attribute("id", "service-unusable-" + percent) +
                   " class=\"service-unusable-mark\" font-weight=\"bold\" " +
                   Attribute("fill", kWarningColour));
    }
    // Starts at 1, as the ratio is already written. The enumerators double as column indices,
    // which makes Ier 6 and IerPerWatt 7, the two cells coloured in an unusable row.
    for (std::size_t i = 1; i < cells.size(); ++i) {
      const bool marked = unusable && (i == static_cast<std::size_t>(ServiceColumn::Ier) ||
                                       i == static_cast<std::size_t>(ServiceColumn::IerPerWatt));
      // Appends: GCC 12's Release build misreads a literal added to a string here.
      std::string attributes = "text-anchor=\"end\" ";
      attributes.append(Attribute(
          "id",
          std::string("service-cell-").append(percent).append(1, '-').append(std::to_string(i))));
      attributes.append(weight);
      if (marked) {
        attributes.append(1, ' ').append(Attribute("fill", kWarningColour));
      }
      svg.Text(kTableColumns[i], y, cells[i], attributes);
    }
  }
  y += kRowHeight + 1;
  if (anyBeyond) {
    svg.Text(kLeft, y, std::string("* ") += translated(kBeyondTableNote),
             "id=\"service-table-note\" font-size=\"2.9\"");
    y += kRowHeight;
  }
  if (anyUnusable) {
    std::string note(kUnusableRowMark);
    note += ' ';
    note += translated(MessageFor(kUnusableRowMessage).text);
    // Only the first wrapped line has the id, which must be unique.
    bool first = true;
    for (const std::string& line : WrappedAtSpaces(note, 115)) {
      svg.Text(kLeft, y, line,
               std::string(first ? "id=\"service-unusable-note\" " : "") +
                   "class=\"service-unusable-note\" font-size=\"2.9\" " +
                   Attribute("fill", kWarningColour));
      first = false;
      y += 4.2;
    }
    // The loop has already moved 4.2 past its last line; adding the rest makes it one full row, as
    // after the note above.
    y += kRowHeight - 4.2;
  }
  return y + 5;
}

// Values end at 122 and units begin at 124, so both line up whatever their length. The ids are
// numbered by position, so reordering the figures renames them. Returns the height below the note.
double Figures(SvgWriter& svg, const ServiceTable& table, const NumberSymbols& s, double y,
               Language language) {
  const auto translated = [language](std::string_view polish) {
    return Translate(language, polish);
  };
  SectionTitle(svg, kLeft, y, translated(DRAVELIN_TEXT("Katoda")));
  const auto figures = ServiceFigures(table, s);
  for (std::size_t i = 0; i < figures.size(); ++i) {
    y += kRowHeight;
    svg.Text(kLeft, y, translated(figures[i].caption));
    svg.Text(122, y, figures[i].value,
             std::string("text-anchor=\"end\" ") +
                 Attribute("id", "service-figure-" + std::to_string(i)));
    svg.Text(124, y, figures[i].unit);
  }
  y += 2;
  for (const std::string& line : WrappedAtSpaces(translated(kInrushNote), 100)) {
    y += 4.2;
    svg.Text(kLeft, y, line, "class=\"service-inrush-note\" font-size=\"2.9\"");
  }
  return y + 6;
}

}  // namespace

// The five values fill %1 to %5 in the order listed, so a translation may move the places but this
// list must keep its order. The entries come through EntryFigure, d and Lk from the results.
std::string DesignSummary(const Design& design, const NumberSymbols& s, Language language) {
  return TranslateWith(
      language, DRAVELIN_TEXT("Projekt: Ie = %1 mA, T = %2 h, U = %3 V; d = %4 mm, Lk = %5 cm"),
      {EntryFigure(design, EntryField::Ie, s), EntryFigure(design, EntryField::T, s),
       EntryFigure(design, EntryField::U, s), FormatFigure(design.results.d, s),
       FormatFigure(design.results.Lk, s)});
}

// Lays the page out from top to bottom, each part starting at the height the one before leaves in
// `y`.
void ServicePage(SvgWriter& svg, const Design& design, const NumberSymbols& symbols,
                 const SheetStamp& stamp, Language language) {
  const NumberSymbols& s = symbols;
  double y =
      PageHeading(svg, Translate(language, kServiceTitle), design, s, stamp, "service-", language);
  // Which design this is, as the first page gives it.
  svg.Text(kLeft, y - 2, DesignSummary(design, s, language), "id=\"service-design\"");
  y += 6;
  SectionTitle(svg, kLeft, y,
               Translate(language, DRAVELIN_TEXT("Trwałość i prąd emisji a napięcie żarzenia")));
  // One table feeds the chart, the rows and the figures, so the three cannot disagree. It has the
  // default points and none typed.
  const ServiceTable table = ServiceTableOf(design, HeatingQuantity::Voltage);
  ServiceChart(svg, table, s, kLeft, y + 2, language);
  // ServiceChart returns no height, so a fixed one is set aside for it, its legend included.
  y += 2 + kServiceChartHeight + 6;
  y = VoltageTable(svg, table, s, y, language);
  Figures(svg, table, s, y, language);
}

}  // namespace dravelin::sheet
