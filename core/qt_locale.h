// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the Qt front ends meet the shared rules: a QLocale's number symbols, and the message
// table's texts as QStrings.

#include "core/language.h"
#include "core/messages.h"
#include "core/number_text.h"

#include <QLocale>
#include <QString>

namespace dravelin {

NumberSymbols SymbolsOf(const QLocale& locale);

// In `language`: the table holds them in Polish, the catalogue their English.
QString MessageTitle(MessageId id, Language language = Language::Polish);
QString MessageText(MessageId id, Language language = Language::Polish);
// The message's advice, in `language`.
QString MessageAdvice(MessageId id, Language language = Language::Polish);

// `utf8` as a QString, and `polish` translated into `language` as a QString.
QString FromUtf8(std::string_view utf8);
QString Translated(Language language, std::string_view polish);

}  // namespace dravelin
