// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How Form1 sets its texts in the boxes the control table draws: a result shown whole, a
// caption fitted to its box and level with its value, the colours and the reasons of a marked
// result, and a title that fits the title bar. No state: Form1 says what to show, these say how.

#include "core/evaluation.h"
#include "core/language.h"
#include "core/number_text.h"
#include "core/quantities.h"

#include <QFont>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class QLabel;

namespace dravelin {

// A result is shown whole, on its one line: one wider than its label (a tiny figure in a locale
// that writes "×10^", as sv_SE and fa_IR do) is set a pixel smaller at a time until it fits.
// Every other result keeps `font`, the window's.
void ShowWhole(QLabel& label, const QString& text, QFont font);

// A caption in `text`, the window's own words for it being `polish`, in the label's box. The
// boxes are drawn for the Polish captions: a translation too long for its box is narrowed, as a
// condensed face would set it, a few percent at a time, and only then set a pixel smaller at a
// time, until it fits; one that takes fewer lines than the Polish caption is set down until its
// last line stands where the Polish caption's last line does, level with the value beside it. A
// Polish caption is shown as it always was.
void ShowCaption(QLabel& label, const QString& text, const QString& polish, QFont font);

// What each result is marked for, in ResultLabel order, each reason as one sentence or two: a
// lifetime short of the one required, with by how much; the effective length and the emission a
// negative Ls makes meaningless, why and what to do; a design no one can build (the advisories),
// why and what to do. A result marked for nothing has none.
std::array<QStringList, kResultCount> ResultMarks(const Design& design,
                                                  const NumberSymbols& symbols, Language language);

// A result's colours: the window's, or the warning colour of a marked figure; either faded
// towards the background while the results no longer follow the fields.
QPalette ResultPalette(const QPalette& window, bool marked, bool stale);

// A part of the title after the program's name: in full, as the window's tooltip tells it, and
// as the title bar shows it. Where the bar has no room for all, the parts of the highest rank
// are left out first.
struct TitlePart {
  QString full;
  QString shown;
  int rank;
};

// What a title bar draws beside the title, at its narrowest: the icon and three buttons.
inline constexpr int kTitleBarControlsWidth = 96;

// The font a title is measured in. The title bar's own font is the window manager's, which Qt
// does not see (its "title font" is a guess that changes with the fonts a machine has), so the
// title is measured in the window's bundled font, bold at the size title bars commonly take: the
// same design has the same title on every machine.
inline constexpr int kTitleFontPixelSize = 14;
QFont TitleMeasureFont();

// The name and as many parts as fit `room` in `font`, in their order, with an ellipsis where
// any was left out; the name alone, with it, when nothing else fits.
QString TitleThatFits(const QString& name, const std::vector<TitlePart>& parts, const QFont& font,
                      int room);

}  // namespace dravelin
