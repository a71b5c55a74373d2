// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the actions on a computed design do: "Kopiuj wyniki", "Zapisz kartę katody…" and
// "Drukuj kartę…". Each works on the design whose results the window shows.

#include "core/evaluation.h"
#include "core/language.h"
#include "core/number_text.h"

#include <QByteArray>
#include <QByteArrayList>

class QWidget;

namespace dravelin {

// The design sheet of `design`, dated today, as SVG text: both pages in one document.
QByteArray SheetOf(const Design& design, const NumberSymbols& symbols,
                   Language language = Language::Polish);

// The same sheet's pages, each an A4 page's SVG, for the PDF and the printer.
QByteArrayList SheetPagesOf(const Design& design, const NumberSymbols& symbols,
                            Language language = Language::Polish);

// The entries and results on the clipboard, as cells a spreadsheet pastes.
void RunCopyResultsAction(const Design& design, const NumberSymbols& symbols,
                          Language language = Language::Polish);

// Asks for a PDF file over `window` and writes the sheet there; a box tells why when it cannot
// be written. The dialog, the sheet and the box in `language`, the system's reason too.
void RunSaveSheetAction(QWidget* window, const Design& design, const NumberSymbols& symbols,
                        Language language = Language::Polish);

// The print dialog over `window`, and the sheet printed when the user accepts it.
void RunPrintSheetAction(QWidget* window, const Design& design, const NumberSymbols& symbols,
                         Language language = Language::Polish);

}  // namespace dravelin
