// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The design sheet: A4 portrait pages in the language asked for (Polish unless English is), that
// the designer keeps with the tube: the design, on the heat balance the temperature along the
// filament ("Temperatura wzdłuż włókna"), and the filament in service ("Katoda w pracy"). Written
// here once as SVG text; the window saves and prints it, dravelin-calc writes it and the web page
// shows it, all from these functions.

#include "calculation/operating.h"
#include "core/catalogue.h"
#include "core/evaluation.h"
#include "core/language.h"
#include "core/number_text.h"

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dravelin {

struct SheetStamp {
  std::string date;     // as the sheet prints it, e.g. "2026-12-14"
  std::string version;  // Dravelin's version
};

// Today's date in the local time zone, or the date of SOURCE_DATE_EPOCH (seconds since 1970,
// UTC) when that is set, so that a build or a test can make the sheet reproducible; and this
// Dravelin's version.
SheetStamp TodaysStamp();

// The stamp of TodaysStamp for a given clock: the UTC date of `sourceDateEpoch` when that is a
// whole number of seconds since 1970 (digits only), otherwise the local date of `now`. A
// malformed value is taken as unset rather than as 1970.
SheetStamp StampFor(std::string_view sourceDateEpoch, std::time_t now);

// The sheet's pages of an evaluated design, each a complete A4 SVG document (UTF-8): the design
// first and the filament in service last; on the balance the temperature along the filament
// between them (three pages, two otherwise). Numbers are written with `symbols`, as the window
// writes them; the entries too, each as the single it was read as, not as it was typed, so that
// every program writes the same sheet for the same entries and each line is in one digit system.
std::vector<std::string> DesignSheetPages(const Design& design, const NumberSymbols& symbols,
                                          const SheetStamp& stamp,
                                          Language language = Language::Polish);

// All the pages in one SVG document, each under the one before (210 by 297·n mm), each in a
// group of its own (ids "page-1", "page-2", …): what dravelin-calc writes.
std::string DesignSheetSvg(const Design& design, const NumberSymbols& symbols,
                           const SheetStamp& stamp, Language language = Language::Polish);

// The second page's chart alone, a complete SVG document of its own size in mm: the lifetime and
// the emission against 85 to 115 % of the heating voltage, or of the heating current, with the
// design's point marked.
// With `typed`, the filament at that voltage [V] or current [A] too, marked with a diamond and
// named in the legend, the span widened to take it in (within 50 to 200 %).
std::string ServiceChartSvg(const Design& design, const NumberSymbols& symbols,
                            Language language = Language::Polish,
                            HeatingQuantity quantity = HeatingQuantity::Voltage,
                            std::optional<double> typed = std::nullopt);

// The temperature along the filament, on the balance only.
inline constexpr std::string_view kProfileTitle = DRAVELIN_TEXT("Temperatura wzdłuż włókna");

// The temperature T(x) along one span of a balance design, from support to support, in K, a
// complete SVG document of its own size in mm: the book's levels (2400–2700 K) as a band, the
// hottest point marked, the cooled length measured from each support, and the emission density
// J(x) on a second axis on the right. Empty for a design on another model.
std::string ProfileChartSvg(const Design& design, const NumberSymbols& symbols,
                            Language language = Language::Polish);

// The figures shown beside that chart, in `language` and written with `symbols`, each value with
// its unit: Ts, N, M, the voltage lost per end, the cooled length per end, and the share of the
// heating power conducted into the supports. None for a design on another model.
struct ProfileFigure {
  std::string label;  // as the window words a result's caption, with its colon
  std::string value;
};
std::vector<ProfileFigure> ProfileFigures(const Design& design, const NumberSymbols& symbols,
                                          Language language = Language::Polish);

}  // namespace dravelin
