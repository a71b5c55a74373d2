// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The design sheet on paper and in a PDF file: the sheet's SVG (core/design_sheet.h) drawn as
// vectors on one A4 portrait page. The only part of the program that needs Qt SVG and Qt Print
// Support.

#include <QByteArray>
#include <QString>

class QWidget;

namespace dravelin {

// Writes the page to `path` through a temporary file that replaces it only once the whole
// document is written, so that a failure leaves no half-written file behind. Gives an empty
// text when the file is written, the system's reason otherwise.
QString SaveSheetPdf(const QByteArray& svg, const QString& path);

// Shows the print dialog over `parent` and prints the page when the user accepts it.
void PrintSheet(const QByteArray& svg, QWidget* parent);

}  // namespace dravelin
