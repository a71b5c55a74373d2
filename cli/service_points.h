// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The points --operating shows beside its default: a list of voltages or currents (--points), or
// a range of percentages of the design's (--range). Numbers are read as the entries are, with the
// user's locale.

#include "core/number_text.h"
#include "core/service.h"

#include <string>
#include <string_view>
#include <variant>

namespace dravelin::cli {

// What separates the values of --points: a comma, or a semicolon where the comma is the
// decimal separator.
char PointListSeparator(const NumberSymbols& symbols);

// "3.6,3.8,4.2" (or "3,6;3,8;4,2"): the values themselves, in the order given; at most
// kMostServicePoints. Otherwise the usage error's text.
std::variant<ServicePoints, std::string> ReadPointList(std::string_view text,
                                                       const NumberSymbols& symbols);

// "80:120:2.5": from FROM to TO percent, TO included where a whole number of steps reaches it,
// in steps of STEP; FROM and STEP positive, TO not below FROM, at most kMostServicePoints points.
// Otherwise the usage error's text.
std::variant<ServicePoints, std::string> ReadPercentRange(std::string_view text,
                                                          const NumberSymbols& symbols);

}  // namespace dravelin::cli
