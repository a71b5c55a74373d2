// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The design sheet on paper and in a PDF file: the sheet's SVG (core/design_sheet.h) drawn as
// vectors on one A4 portrait page. The drawing lives in the sheet module (window/sheet_module.h),
// loaded here on first use, so that a plain start of the window does not load what only a sheet
// needs.

#include <QByteArray>
#include <QString>

class QWidget;

namespace dravelin {

// Writes the page to `path` through a temporary file that replaces it only once the whole
// document is written, so that a failure leaves no half-written file behind. Gives an empty
// text when the file is written, the system's reason otherwise (the module's loader's, when the
// module cannot be loaded).
QString SaveSheetPdf(const QByteArray& svg, const QString& path);

// Shows the print dialog over `parent` and prints the page when the user accepts it. Gives an
// empty text, or the loader's reason when the module cannot be loaded.
QString PrintSheet(const QByteArray& svg, QWidget* parent);

}  // namespace dravelin
