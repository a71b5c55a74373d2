// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the sheet module offers its loader (window/sheet_output.cpp). The module holds the PDF
// and the printing of the sheet, and the drawing of the chart the "Katoda w pracy" window
// shows: the only parts of the program that need Qt SVG and Qt Print Support; those libraries
// are loaded with it on the first save, print or chart instead of at every start. Both sides are
// built from this one tree with one compiler and one Qt, so the entry points take Qt's types as
// they are.

#include <QtCore/qcontainerfwd.h>

class QImage;
class QString;
class QWidget;

namespace dravelin {

// Draws the sheet's `pages`, each an A4 page's SVG (core/design_sheet.h's DesignSheetPages), as
// an A4 PDF of as many pages into `pdf`, titled `title` (in the sheet's language); leaves
// `reason` empty when it is drawn, and says why not otherwise. The file is the loader's to write
// (core/file_output.h), by the rule dravelin-calc writes its sheet by.
using SheetPdfEntry = void (*)(const QByteArrayList* pages, const QString* title, QByteArray* pdf,
                               QString* reason);
inline constexpr char kSheetPdfEntry[] = "dravelin_sheet_pdf";

// Shows the print dialog over `parent` and prints the sheet's `pages` when the user accepts it,
// as a document named `title` (the print queue's name, and the file's when printed to one).
using PrintSheetEntry = void (*)(const QByteArrayList* pages, const QString* title,
                                 QWidget* parent);
inline constexpr char kPrintSheetEntry[] = "dravelin_print_sheet";

// Draws `svg` as an image `width` pixels wide (in the window's pixels, `dpr` device pixels each),
// its proportions kept, on white; a null image when the SVG cannot be read.
using SvgImageEntry = void (*)(const QByteArray* svg, int width, double dpr, QImage* image);
inline constexpr char kSvgImageEntry[] = "dravelin_svg_image";

}  // namespace dravelin
