// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/help_action.h"

#include "core/qt_locale.h"
#include "window/message_box.h"

namespace dravelin {

// Fetches title and text under the same MessageId, so both come in the one language passed in.
void RunHelpAction(QWidget* window, Language language) {
  ShowMessageBox(window, MessageTitle(MessageId::Help, language),
                 MessageText(MessageId::Help, language));
}

}  // namespace dravelin
