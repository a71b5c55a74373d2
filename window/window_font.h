// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window's font travels inside the program: Liberation Sans, metric-compatible with the
// classic Windows sans serif, at a pixel size at which every caption fits its box and the long
// ones wrap onto exactly two lines. Set in pixels so the layout does not move with the DPI.

#include <QFont>

namespace dravelin {

inline constexpr int kWindowFontPixelSize = 10;

// Registers the bundled font on the first call (QGuiApplication must exist) and gives it at
// the window's size. Should registration fail, the platform's default family stands in.
QFont WindowFont();

}  // namespace dravelin
