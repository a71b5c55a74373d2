// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What "Pomoc" does: shows the help text in a box over the window and nothing else. It reads no
// field and writes no result.

#include "core/language.h"

class QWidget;

namespace dravelin {

void RunHelpAction(QWidget* window, Language language = Language::Polish);

}  // namespace dravelin
