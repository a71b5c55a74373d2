// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one message box of the program: modal over its window, one OK button, no icon. Both the
// warnings of "Oblicz" and the help box go through it.

#include <QString>

class QWidget;

namespace dravelin {

// Returns once the user has closed the box, however it was closed.
void ShowMessageBox(QWidget* parent, const QString& title, const QString& prompt);

}  // namespace dravelin
