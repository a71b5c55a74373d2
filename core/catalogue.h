// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every text Dravelin shows is written in Polish where it is used and marked with DRAVELIN_TEXT,
// so that lupdate finds it (translations/CMakeLists.txt names the macro to lupdate as one of its
// own). The English forms are kept in translations/dravelin_en.ts, Qt Linguist's catalogue,
// which the build turns into a table that every front end reads through Translate: the window,
// dravelin-calc and the page alike, with no Qt in core.

#include "core/language.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

// Marks a Polish text for the catalogue and leaves it as it is. lupdate reads it inside namespace
// dravelin (or a class), whose name becomes its context; the context does not change the lookup.
#define DRAVELIN_TEXT(text) text

namespace dravelin {

// `polish` in `language`: itself in Polish, and in English the catalogue's form of it. A text the
// catalogue lacks stays Polish (the catalogue's tests see that none does).
std::string_view Translate(Language language, std::string_view polish);

// `pattern` with "%1" … "%9" replaced by the arguments, as Qt's QString::arg numbers them, so
// that a translation may put the figures in another order.
std::string Substitute(std::string_view pattern, std::initializer_list<std::string_view> args);

// Translate, then Substitute.
std::string TranslateWith(Language language, std::string_view polish,
                          std::initializer_list<std::string_view> args);

struct CatalogueEntry {
  std::string_view polish;   // as marked in the code
  std::string_view english;  // empty while the catalogue has no English form of it
};

// The English catalogue as built from translations/dravelin_en.ts, sorted by the Polish text.
std::span<const CatalogueEntry> EnglishCatalogue();

}  // namespace dravelin
