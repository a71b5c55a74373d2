// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/help_action.h"

#include "window/message_box.h"
#include "core/qt_locale.h"

namespace dravelin {

void RunHelpAction(QWidget* window) {
  ShowMessageBox(window, MessageTitle(MessageId::Help), MessageText(MessageId::Help));
}

}  // namespace dravelin
