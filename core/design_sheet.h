// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The design sheet: one A4 portrait page, in Polish like the window, that the designer keeps with
// the tube. Written here once as SVG text; the window saves and prints it, dravelin-calc writes it
// and the web page shows it, all from this one function.

#include "core/evaluation.h"
#include "core/number_text.h"

#include <ctime>
#include <string>
#include <string_view>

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

// The sheet of an evaluated design, as a complete SVG document (UTF-8). Numbers are written with
// `symbols`, as the window writes them.
std::string DesignSheetSvg(const Design& design, const NumberSymbols& symbols,
                           const SheetStamp& stamp);

}  // namespace dravelin
