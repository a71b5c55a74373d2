// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet's documents: each page on its own, both pages in one, and the second page's chart
// alone; and the stamp they are dated by.

#include "core/design_sheet.h"

#include "core/catalogue.h"
#include "core/service.h"
#include "core/sheet_pages.h"
#include "core/sheet_svg.h"
#include "core/source_date_epoch.h"
#include "dravelin/version.h"

#include <cstdlib>
#include <ctime>
#include <string_view>

namespace dravelin {

namespace {

// The two titles, each translated whole, after one another as a heading's parts.
std::string ServicePageTitle(Language language) {
  std::string title(Translate(language, sheet::kSheetTitle));
  title += " — ";
  title += Translate(language, kServiceTitle);
  return title;
}

// The design as the sheet writes it: each entry as the single it was read as, in the digits and
// symbols of `symbols`, not as it was typed. Whichever program writes it, the same entries give
// the same sheet, and a Latin "4.5" typed in an Arabic-Indic locale does not share a line with
// results in the locale's digits.
Design AsWritten(const Design& design) {
  Design written = design;
  written.entryTexts = {};
  return written;
}

}  // namespace

std::vector<std::string> DesignSheetPages(const Design& design, const NumberSymbols& symbols,
                                          const SheetStamp& stamp, Language language) {
  using namespace sheet;
  SvgWriter first;
  first.Raw(DocumentStart(kPageWidth, kPageHeight, Translate(language, kSheetTitle)));
  const Design written = AsWritten(design);
  DesignPage(first, written, symbols, stamp, language);
  first.Raw("</svg>\n");
  SvgWriter second;
  second.Raw(DocumentStart(kPageWidth, kPageHeight, ServicePageTitle(language)));
  ServicePage(second, written, symbols, stamp, language);
  second.Raw("</svg>\n");
  return {first.Take(), second.Take()};
}

std::string DesignSheetSvg(const Design& design, const NumberSymbols& symbols,
                           const SheetStamp& stamp, Language language) {
  using namespace sheet;
  SvgWriter svg;
  svg.Raw(DocumentStart(kPageWidth, 2 * kPageHeight, Translate(language, kSheetTitle)));
  svg.Raw("<g id=\"page-1\">\n");
  const Design written = AsWritten(design);
  DesignPage(svg, written, symbols, stamp, language);
  svg.Raw("</g>\n<g id=\"page-2\" transform=\"translate(0," + Coordinate(kPageHeight) + ")\">\n");
  ServicePage(svg, written, symbols, stamp, language);
  svg.Raw("</g>\n</svg>\n");
  return svg.Take();
}

std::string ServiceChartSvg(const Design& design, const NumberSymbols& symbols, Language language,
                            HeatingQuantity quantity, std::optional<double> typed) {
  using namespace sheet;
  constexpr double kMargin = 4;
  constexpr double kWidth = kServiceChartWidth + 2 * kMargin;
  constexpr double kHeight = kServiceChartHeight + 2 * kMargin;
  SvgWriter svg;
  svg.Raw(DocumentStart(kWidth, kHeight, Translate(language, kServiceTitle)));
  svg.Rect(0, 0, kWidth, kHeight, "fill=\"white\"");
  ServiceTable table = ServiceTableOf(design, quantity);
  if (typed) {
    AddTypedPoint(table, *typed);
  }
  ServiceChart(svg, table, symbols, kMargin, kMargin, language);
  svg.Raw("</svg>\n");
  return svg.Take();
}

SheetStamp StampFor(std::string_view sourceDateEpoch, std::time_t now) {
  const std::tm* date = nullptr;
  if (const auto epoch = SourceDateEpochOf(sourceDateEpoch)) {
    date = std::gmtime(&*epoch);
  }
  if (date == nullptr) {
    date = std::localtime(&now);
  }
  char text[32] = "";
  if (date != nullptr) {
    std::strftime(text, sizeof text, "%Y-%m-%d", date);
  }
  return {text, std::string(kVersion)};
}

SheetStamp TodaysStamp() {
  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  return StampFor(epoch != nullptr ? std::string_view(epoch) : std::string_view(),
                  std::time(nullptr));
}

}  // namespace dravelin
