// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A design as text for people: the model's name, and the entries and results as cells that a
// spreadsheet pastes into rows and columns. The window's Kopiuj wyniki and the web page's copy
// write this same text, and the design sheet writes its figures by the same rules.

#include "calculation/temperature_model.h"
#include "core/evaluation.h"
#include "core/language.h"
#include "core/number_text.h"
#include "core/quantities.h"

#include <optional>
#include <string>
#include <string_view>

namespace dravelin {

// The model in a few words of `language`, with its temperatures written with `symbols`:
// "poziomy temperatury z tablicy: 2700, 2600, 2500, 2400 K" or "dowolna temperatura 2400–2700 K".
// Where the locale's digits are not ASCII, each number is wrapped in a left-to-right isolate
// (U+2066 … U+2069): Arabic-Indic digits run right to left, and the dash or the commas between
// two of them would otherwise be turned round with them.
std::string ModelDescription(TemperatureModel model, const NumberSymbols& symbols,
                             Language language = Language::Polish);
// The design's model; on the balance with its settings: "bilans cieplny 1800–3200 K: podpory
// 750 K, przęsła 1, żyły 1, wolfram", and ", najgorętszy punkt 2600 K" after them where the
// designer chose that temperature.
std::string ModelDescription(const Design& design, const NumberSymbols& symbols,
                             Language language = Language::Polish);

// The balance's material in words of `language`.
std::string MaterialName(FilamentMaterial material, Language language = Language::Polish);

// The support temperature as the designer gave it, to the digits that read back exactly.
std::string SupportTemperatureFigure(double kelvin, const NumberSymbols& symbols);

// What stands where a figure does not exist, such as the emission per watt of a filament whose
// heating power rounds to zero.
inline constexpr std::string_view kMissingFigure = "–";

// A single written with `symbols`, or kMissingFigure when it is not a finite number.
std::string FormatFigure(float value, const NumberSymbols& symbols);

// An entry as its field shows it: the design's entry text without the blanks around it, digit
// for digit, so that it types back to the same single; for a design not read from texts, the
// single in the shortest form that reads back exactly.
std::string EntryFigure(const Design& design, EntryField field, const NumberSymbols& symbols);

// The real emission Dopasuj was asked for, as exactly as the designer gave it; kMissingFigure
// when the design holds none.
std::string RequiredEmissionFigure(const Design& design, const NumberSymbols& symbols);

// (Ier − required) / required in percent, to a tenth, as Dopasuj reports how far off a design
// is; nothing when no real emission was required or the ratio does not exist.
std::optional<float> RequiredEmissionDeviation(const Design& design);

// An entry as a spreadsheet of the locale reads it: EntryFigure with the locale's decimal mark.
// A dot the entries took for the decimal point (a Polish field takes "4.5" as well as "4,5") is
// written as the locale's mark, so that a spreadsheet that reads "4.5" as a date or a text is
// given "4,5"; the digits stay as typed.
std::string EntryCell(const Design& design, EntryField field, const NumberSymbols& symbols);

// One row a line ("\n" after each), three cells a row separated by tabs: the caption as the
// window words it, the figure written with `symbols`, and the unit. The three entries first
// (EntryCell), the real emission Dopasuj was asked for when the design holds one, then the model
// (its description in the second cell), the seven results in the window's order and the heating
// power. A design that cannot be used (Design::remark) ends with the note that says so, in the
// first cell of a row of its own, as the sheet and dravelin-calc write it.
std::string ResultsAsCells(const Design& design, const NumberSymbols& symbols,
                           Language language = Language::Polish);

}  // namespace dravelin
