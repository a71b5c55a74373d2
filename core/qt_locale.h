// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the Qt front ends meet the shared rules: a QLocale's number symbols, and the message
// table's texts as QStrings.

#include "core/messages.h"
#include "core/number_text.h"

#include <QLocale>
#include <QString>

namespace dravelin {

NumberSymbols SymbolsOf(const QLocale& locale);

QString MessageTitle(MessageId id);
QString MessageText(MessageId id);

}  // namespace dravelin
