// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/form_texts.h"

#include "core/design_notes.h"
#include "core/qt_locale.h"
#include "window/controls.h"
#include "window/window_font.h"

#include <QFontMetrics>
#include <QLabel>
#include <QRect>

#include <algorithm>

namespace dravelin {

namespace {

template <typename Enum>
std::size_t IndexOf(Enum value) {
  return static_cast<std::size_t>(value);
}

}  // namespace

// The smallest pixel size a result is set in to fit its label.
constexpr int kSmallestResultPixelSize = 5;

void ShowWhole(QLabel& label, const QString& text, QFont font) {
  // Measured as the label lays text out, bidirectional runs and fallback fonts included.
  const QRect room = label.contentsRect();
  const auto width = [&](const QFont& f) {
    return QFontMetrics(f)
        .boundingRect(QRect(QPoint(), QSize(QWIDGETSIZE_MAX, room.height())),
                      Qt::AlignLeft | Qt::AlignTop, text)
        .width();
  };
  while (width(font) > room.width() && font.pixelSize() > kSmallestResultPixelSize) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  label.setFont(font);
  label.setText(text);
}

std::array<QStringList, kResultCount> ResultMarks(const Design& design,
                                                  const NumberSymbols& symbols, Language language) {
  std::array<QStringList, kResultCount> marks;
  const auto mark = [&](ResultLabel label, MessageId message) {
    marks[IndexOf(label)] << MessageText(message, language) + u' ' +
                                 MessageAdvice(message, language);
  };
  if (const auto detail = ShortfallDetail(design, symbols, language)) {
    marks[IndexOf(ResultLabel::Tteor)] << QString::fromStdString(*detail);
  }
  if (const auto remark = design.remark()) {
    for (std::size_t i = 0; i < kResultCount; ++i) {
      if (MarkedWhenUnusable(static_cast<ResultLabel>(i))) {
        mark(static_cast<ResultLabel>(i), *remark);
      }
    }
  }
  for (const Advisory& advisory : AdvisoriesOf(design.results)) {
    mark(advisory.label, advisory.message);
  }
  return marks;
}

QPalette ResultPalette(const QPalette& window, bool marked, bool stale) {
  if (!marked && !stale) {
    return {};  // an empty palette: the window's, as it changes
  }
  QPalette palette = window;
  QColor text = marked ? QColor::fromString(kWarningColour)
                       : window.color(QPalette::Active, QPalette::WindowText);
  if (stale) {
    const QColor background = window.color(QPalette::Active, QPalette::Window);
    const auto fade = [](int from, int to) { return from + (to - from) * kStaleResultsFade / 100; };
    text = QColor(fade(text.red(), background.red()), fade(text.green(), background.green()),
                  fade(text.blue(), background.blue()));
  }
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::WindowText, text);
  }
  return palette;
}

// How small a caption is made, in pixels, once narrowed as far as it goes.
constexpr int kSmallestCaptionPixelSize = 8;

void ShowCaption(QLabel& label, const QString& text, const QString& polish, QFont font) {
  if (text == polish) {
    // The book's caption in its own box and font: nothing to measure, at start least of all.
    label.setFont(font);
    label.setContentsMargins(0, 0, 0, 0);
    label.setText(text);
    return;
  }
  const QSize box = label.size();
  const auto needed = [&box](const QFont& f, const QString& t) {
    return QFontMetrics(f)
        .boundingRect(QRect(0, 0, box.width(), QWIDGETSIZE_MAX), Qt::TextWordWrap, t)
        .size();
  };
  // Where the last line's baseline falls below the top of the text.
  const auto lastBaseline = [&needed](const QFont& f, const QString& t) {
    return needed(f, t).height() - needed(f, QStringLiteral("X")).height() +
           QFontMetrics(f).ascent();
  };
  const QFont windowFont = font;
  const auto fits = [&] {
    const QSize size = needed(font, text);
    return size.width() <= box.width() && size.height() <= box.height();
  };
  for (int stretch = 100 - kCaptionStretchStep; !fits() && stretch >= kNarrowestCaptionStretch;
       stretch -= kCaptionStretchStep) {
    font.setStretch(stretch);
  }
  while (!fits() && font.pixelSize() > kSmallestCaptionPixelSize) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  const int down = lastBaseline(windowFont, polish) - lastBaseline(font, text);
  label.setFont(font);
  label.setContentsMargins(0, std::max(down, 0), 0, 0);
  label.setText(text);
}

QFont TitleMeasureFont() {
  QFont font = WindowFont();
  font.setPixelSize(kTitleFontPixelSize);
  font.setBold(true);
  return font;
}

QString TitleThatFits(const QString& name, const std::vector<TitlePart>& parts, const QFont& font,
                      int room) {
  if (parts.empty()) {
    return name;  // the name stands whole, wide or not: nothing to measure, at start least of all
  }
  const QFontMetrics metrics(font);
  int highestRank = 0;
  for (const TitlePart& part : parts) {
    highestRank = std::max(highestRank, part.rank);
  }
  for (int kept = highestRank; kept >= -1; --kept) {
    QString title = name;
    bool leftOut = false;
    for (const TitlePart& part : parts) {
      if (part.rank <= kept) {
        title += part.shown;
      } else {
        leftOut = true;
      }
    }
    if (leftOut) {
      title += QStringLiteral(" …");
    }
    if (kept == -1 || metrics.horizontalAdvance(title) <= room) {
      return title;
    }
  }
  return name;  // not reached: the last round returns
}

}  // namespace dravelin
