// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the sheet module offers its loader (window/sheet_output.cpp). The module holds the PDF
// and the printing of the sheet, the only parts of the program that need Qt SVG and Qt Print
// Support; those libraries are loaded with it on the first save or print instead of at every
// start. Both sides are built from this one tree with one
// compiler and one Qt, so the entry points take Qt's types as they are.

class QByteArray;
class QString;
class QWidget;

namespace dravelin {

// Writes the sheet's `svg` as a one-page A4 PDF to `path`; leaves `reason` empty when the file
// is written, and sets it to the system's reason otherwise.
using SaveSheetPdfEntry = void (*)(const QByteArray* svg, const QString* path, QString* reason);
inline constexpr char kSaveSheetPdfEntry[] = "dravelin_save_sheet_pdf";

// Shows the print dialog over `parent` and prints the sheet when the user accepts it.
using PrintSheetEntry = void (*)(const QByteArray* svg, QWidget* parent);
inline constexpr char kPrintSheetEntry[] = "dravelin_print_sheet";

}  // namespace dravelin
