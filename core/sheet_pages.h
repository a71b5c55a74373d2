// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The sheet's pages, each drawn into an SVG being written, in the page's own millimetres from its
// top left corner; core/design_sheet.cpp makes documents of them.

#include "core/design_sheet.h"
#include "core/service.h"
#include "core/sheet_svg.h"

namespace dravelin::sheet {

// The first page: the design.
void DesignPage(SvgWriter& svg, const Design& design, const NumberSymbols& symbols,
                const SheetStamp& stamp, Language language);

// The second page: the filament in service.
void ServicePage(SvgWriter& svg, const Design& design, const NumberSymbols& symbols,
                 const SheetStamp& stamp, Language language);

// On the balance, the page between those two: the temperature along the filament.
void ProfilePage(SvgWriter& svg, const Design& design, const NumberSymbols& symbols,
                 const SheetStamp& stamp, Language language);

// Which design a page after the first is about, on one line: its entries, d and Lk.
std::string DesignSummary(const Design& design, const NumberSymbols& symbols, Language language);

// The second page's chart with its axes' captions and legend, its top left corner at (x, y),
// kServiceChartWidth by kServiceChartHeight mm: against the heating voltage or the heating
// current, as `table` varies it.
inline constexpr double kServiceChartWidth = 180;
inline constexpr double kServiceChartHeight = 112;
void ServiceChart(SvgWriter& svg, const ServiceTable& table, const NumberSymbols& symbols, double x,
                  double y, Language language);

// The temperature along one span of a balance design (Design::balance set), its top left corner
// at (x, y), kProfileChartWidth by kProfileChartHeight mm, with its axes' captions and legend.
inline constexpr double kProfileChartWidth = 180;
inline constexpr double kProfileChartHeight = 104;
void ProfileChart(SvgWriter& svg, const Design& design, const NumberSymbols& symbols, double x,
                  double y, Language language);

}  // namespace dravelin::sheet
