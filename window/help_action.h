// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What "Pomoc" does: shows the help text in a box over the window and nothing else. It reads no
// field and writes no result.

class QWidget;

namespace dravelin {

void RunHelpAction(QWidget* window);

}  // namespace dravelin
