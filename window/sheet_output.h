// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The design sheet on paper and in a PDF file: the sheet's pages (core/design_sheet.h), each an
// SVG drawn as vectors on an A4 portrait page. The drawing lives in the sheet module
// (window/sheet_module.h), loaded here on first use, so that a plain start of the window does not
// load what only a sheet needs.

#include <QByteArray>
#include <QByteArrayList>
#include <QImage>
#include <QString>

#include <optional>
#include <variant>

#include "core/language.h"

class QWidget;

namespace dravelin {

// The pages as one PDF document, a page each, dated by SOURCE_DATE_EPOCH when that is set (so
// that the same entries give the same bytes), titled in `language`; or the module's loader's
// reason why there is none.
std::variant<QByteArray, QString> SheetPdf(const QByteArrayList& pages,
                                           Language language = Language::Polish);

// Writes the pages' PDF to `path` by the rule every sheet is written by (core/file_output.h): a
// regular file replaced only once the whole document is written, a link's target replaced, a
// pipe or a device written in place. Gives an empty text when the file is written, the system's
// reason otherwise (the module's loader's, when the module cannot be loaded). With `wording`, the
// system's reason is worded in that language (core/file_output.h's SystemReason), so that the
// box it goes into reads in one language; without, in the C library's words for the user's
// locale. The document's title is in `wording`'s language, Polish without.
QString SaveSheetPdf(const QByteArrayList& pages, const QString& path,
                     std::optional<Language> wording = std::nullopt);

// Writes `document` to `path` by that same rule; an empty text, or the system's reason.
QString SaveDocument(const QByteArray& document, const QString& path,
                     std::optional<Language> wording = std::nullopt);

// Shows the print dialog over `parent` and prints the pages when the user accepts it, the
// document named in `language`. Gives an empty text, or the loader's reason when the module
// cannot be loaded.
QString PrintSheet(const QByteArrayList& pages, QWidget* parent,
                   Language language = Language::Polish);

// `svg` drawn as an image `width` window pixels wide, its proportions kept, at the device pixel
// ratio `dpr`, by the same module; or the loader's reason, or the module's, why there is none.
std::variant<QImage, QString> SvgImage(const QByteArray& svg, int width, double dpr);

}  // namespace dravelin
