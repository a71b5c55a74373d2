// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A design as text for people: the model's name, and the entries and results as cells that a
// spreadsheet pastes into rows and columns. The window's Kopiuj wyniki and the web page's copy
// write this same text.

#include "calculation/temperature_model.h"
#include "core/evaluation.h"
#include "core/number_text.h"

#include <string>

namespace dravelin {

// The model in a few Polish words, with its temperatures written with `symbols`:
// "poziomy temperatury z tablicy: 2700, 2600, 2500, 2400 K" or "dowolna temperatura 2400–2700 K".
std::string ModelDescription(TemperatureModel model, const NumberSymbols& symbols);

// One row a line ("\n" after each), three cells a row separated by tabs: the caption as the
// window words it, the figure written with `symbols`, and the unit. The three entries first,
// then the model (its description in the second cell), the seven results in the window's order
// and the heating power.
std::string ResultsAsCells(const Design& design, const NumberSymbols& symbols);

}  // namespace dravelin
