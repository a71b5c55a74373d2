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

namespace {

// The pages in order, each drawn into the SVG being written: the design, on the balance the
// temperature along the filament, and the filament in service; with each one's title.
struct PageDrawer {
  std::string title;
  void (*draw)(sheet::SvgWriter&, const Design&, const NumberSymbols&, const SheetStamp&, Language);
};

std::vector<PageDrawer> PagesOf(const Design& design, Language language) {
  using namespace sheet;
  std::vector<PageDrawer> pages;
  pages.push_back({std::string(Translate(language, kSheetTitle)), DesignPage});
  if (design.model == TemperatureModel::Balance && design.balance) {
    std::string title(Translate(language, kSheetTitle));
    title += " — ";
    title += Translate(language, kProfileTitle);
    pages.push_back({std::move(title), ProfilePage});
  }
  pages.push_back({ServicePageTitle(language), ServicePage});
  return pages;
}

}  // namespace

std::vector<std::string> DesignSheetPages(const Design& design, const NumberSymbols& symbols,
                                          const SheetStamp& stamp, Language language) {
  using namespace sheet;
  const Design written = AsWritten(design);
  std::vector<std::string> documents;
  for (const PageDrawer& page : PagesOf(written, language)) {
    SvgWriter svg;
    svg.Raw(DocumentStart(kPageWidth, kPageHeight, page.title));
    page.draw(svg, written, symbols, stamp, language);
    svg.Raw("</svg>\n");
    documents.push_back(svg.Take());
  }
  return documents;
}

std::string DesignSheetSvg(const Design& design, const NumberSymbols& symbols,
                           const SheetStamp& stamp, Language language) {
  using namespace sheet;
  const Design written = AsWritten(design);
  const std::vector<PageDrawer> pages = PagesOf(written, language);
  SvgWriter svg;
  svg.Raw(DocumentStart(kPageWidth, kPageHeight * static_cast<double>(pages.size()),
                        Translate(language, kSheetTitle)));
  for (std::size_t i = 0; i < pages.size(); ++i) {
    std::string group = "<g id=\"page-";
    group += std::to_string(i + 1);
    group += '"';
    if (i > 0) {
      group += " transform=\"translate(0,";
      group += Coordinate(kPageHeight * static_cast<double>(i));
      group += ")\"";
    }
    group += ">\n";
    svg.Raw(group);
    pages[i].draw(svg, written, symbols, stamp, language);
    svg.Raw("</g>\n");
  }
  svg.Raw("</svg>\n");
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
    // `epoch` ends with this if, but gmtime returns a pointer to the C library's own storage, so
    // `date` stays usable below. The text "86400" gives 1970-01-02 in every time zone.
    date = std::gmtime(&*epoch);
  }
  // Also reached when gmtime cannot represent the given second and returns null.
  if (date == nullptr) {
    date = std::localtime(&now);
  }
  // Stays empty, and so does the stamp's date, when neither conversion gives one.
  char text[32] = "";
  if (date != nullptr) {
    std::strftime(text, sizeof text, "%Y-%m-%d", date);
  }
  return {text, std::string(kVersion)};
}

SheetStamp TodaysStamp() {
  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  // A string_view must not be built from a null pointer, so an unset variable is passed on as an
  // empty view.
  return StampFor(epoch != nullptr ? std::string_view(epoch) : std::string_view(),
                  std::time(nullptr));
}

}  // namespace dravelin
