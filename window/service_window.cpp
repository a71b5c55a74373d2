// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/service_window.h"

#include "core/design_sheet.h"
#include "core/qt_locale.h"
#include "core/results_text.h"
#include "core/service.h"
#include "window/controls.h"
#include "window/sheet_output.h"

#include <QFont>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace dravelin {

namespace {

// The tab of the temperature along the filament, after the two quantities'.
constexpr int kProfileTab = 2;

// Keeps a copy of the design on show and rebuilds the title, table and figures from it whenever
// showDesign runs. A change of tab refills the table alone from that copy, and a change of
// language rewrites the fixed texts and runs showDesign again. The chart is put off while the
// window is hidden: showDesign clears chartDrawn_, drawChart sets it, and showEvent draws when a
// design is waiting. The widgets are made once, in the constructor, and later calls just change
// what they hold.
QString Text(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// What the title says of the design: its wire, or its diameter, its length and its voltage.
QString Summary(const Design& design, const NumberSymbols& symbols, Language language) {
  constexpr int kDigits = 4;
  std::string summary;
  if (design.wireDiameter) {
    summary = WireTitle(*design.wireDiameter, symbols, language);
  } else {
    summary = "d = ";
    summary += FormatSignificant(design.results.d, kDigits, symbols);
    summary += " mm";
  }
  summary += ", Lk = ";
  summary += FormatSignificant(design.results.Lk, kDigits, symbols);
  summary += " cm, U = ";
  summary += EntryFigure(design, EntryField::U, symbols);
  summary += " V";
  return QString::fromStdString(summary);
}

// The marker of a row beyond the book's table, after its ratio and before the note under the
// table.

}  // namespace

ServiceWindow::ServiceWindow(const NumberSymbols& symbols, QWidget* parent, Language language)
    : QWidget(parent, Qt::Window), symbols_(symbols), language_(language) {
  setObjectName(QStringLiteral("ServiceWindow"));
  if (parent != nullptr) {
    setFont(parent->font());
    setWindowIcon(parent->windowIcon());
  }
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);  // the window is as big as what it shows

  hint_ = new QLabel(this);
  hint_->setObjectName(QStringLiteral("ServiceHint"));
  hint_->setWordWrap(true);
  hint_->setFixedWidth(kServiceWindowChartWidth);
  layout->addWidget(hint_);

  // One column, narrow enough to leave the form's fields and results in sight beside it on a
  // screen 1024 pixels wide: the tabs, the chart, the table, the filament's own figures. The
  // temperature along the filament takes the chart's place, its figures the table's.
  content_ = new QWidget(this);
  auto* inner = new QVBoxLayout(content_);
  inner->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(content_);

  quantities_ = new QTabBar(content_);
  quantities_->setObjectName(QStringLiteral("ServiceQuantity"));
  for (std::size_t i = 0; i < kHeatingQuantityCaptions.size(); ++i) {
    quantities_->addTab(QString());
  }
  quantities_->addTab(QString());  // kProfileTab, shown under the balance only
  quantities_->setTabVisible(kProfileTab, false);
  quantities_->setDrawBase(false);
  inner->addWidget(quantities_);
  connect(quantities_, &QTabBar::currentChanged, this, [this](int tab) {
    profileShown_ = tab == kProfileTab;
    if (followingDesign_) {
      return;  // showDesign shows the rest, for the design it follows
    }
    profileChosen_ = profileShown_;
    const HeatingQuantity chosen = tab == 1 ? HeatingQuantity::Current : HeatingQuantity::Voltage;
    if (!profileShown_ && chosen != quantity_) {
      typedTexts_[static_cast<std::size_t>(quantity_)] = typedField_->text();
      quantity_ = chosen;
      typedField_->setText(typedTexts_[static_cast<std::size_t>(quantity_)]);
      typedRefusal_->hide();
      showTypedCaption();
      if (design_) {
        showTable(tableShown());
      }
    }
    showTab();
    chartDrawn_ = false;  // against the quantity the table now varies, or along the filament
    if (design_ && isVisible()) {
      drawChart();
    }
    showNames();
  });

  chart_ = new QLabel(content_);
  chart_->setObjectName(QStringLiteral("ServiceChart"));
  chart_->setAlignment(Qt::AlignCenter);
  chart_->setWordWrap(true);
  chart_->setMinimumWidth(kServiceWindowChartWidth);
  inner->addWidget(chart_);
  // Right under the chart, where the table stands on the other tabs: the window keeps its width,
  // and with it the form in sight beside it.
  profileFigures_ = new QWidget(content_);
  profileFigures_->setObjectName(QStringLiteral("ProfileFigures"));
  profileFiguresLayout_ = new QGridLayout(profileFigures_);
  profileFiguresLayout_->setContentsMargins(0, 6, 0, 0);
  profileFiguresLayout_->setHorizontalSpacing(12);
  profileFiguresLayout_->setVerticalSpacing(3);
  inner->addWidget(profileFigures_);
  profileFigures_->hide();

  servicePane_ = new QWidget(content_);
  auto* service = new QVBoxLayout(servicePane_);
  service->setContentsMargins(0, 0, 0, 0);
  inner->addWidget(servicePane_);
  inner = service;  // the rest belongs to the quantities' tabs

  // One more point, at a voltage or current the designer types: Enter adds it.
  auto* typedRow = new QWidget(servicePane_);
  auto* typedLayout = new QHBoxLayout(typedRow);
  typedLayout->setContentsMargins(0, 0, 0, 0);
  typedCaption_ = new QLabel(typedRow);
  typedField_ = new QLineEdit(typedRow);
  typedField_->setObjectName(QStringLiteral("ServiceTypedValue"));
  typedField_->setMaxLength(kEntryMaxLength);
  typedCaption_->setBuddy(typedField_);
  typedLayout->addWidget(typedCaption_);
  typedLayout->addWidget(typedField_);
  typedLayout->addStretch(1);
  inner->addWidget(typedRow);
  typedRefusal_ = new QLabel(servicePane_);
  typedRefusal_->setObjectName(QStringLiteral("ServiceTypedRefusal"));
  typedRefusal_->setWordWrap(true);
  QPalette warning = typedRefusal_->palette();
  warning.setColor(QPalette::WindowText, QColor::fromString(kWarningColour));
  typedRefusal_->setPalette(warning);
  typedRefusal_->hide();
  inner->addWidget(typedRefusal_);
  connect(typedField_, &QLineEdit::returnPressed, this, &ServiceWindow::takeTypedValue);

  table_ = new QTableWidget(static_cast<int>(kServicePercents.size()),
                            static_cast<int>(kServiceColumnCount), servicePane_);
  table_->setObjectName(QStringLiteral("ServiceTable"));
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->verticalHeader()->hide();
  table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  inner->addWidget(table_);

  beyondNote_ = new QLabel(servicePane_);
  beyondNote_->setObjectName(QStringLiteral("BeyondTableNote"));
  beyondNote_->setWordWrap(true);
  inner->addWidget(beyondNote_);
  unusableNote_ = new QLabel(servicePane_);
  unusableNote_->setObjectName(QStringLiteral("UnusableRowNote"));
  unusableNote_->setWordWrap(true);
  unusableNote_->setPalette(warning);
  inner->addWidget(unusableNote_);

  auto* figures = new QWidget(servicePane_);
  figures->setObjectName(QStringLiteral("ServiceFigures"));
  figures_ = new QGridLayout(figures);
  figures_->setContentsMargins(0, 6, 0, 0);
  figures_->setHorizontalSpacing(6);
  figures_->setVerticalSpacing(3);
  inner->addWidget(figures);

  inrushNote_ = new QLabel(servicePane_);
  inrushNote_->setObjectName(QStringLiteral("InrushNote"));
  inrushNote_->setWordWrap(true);
  inner->addWidget(inrushNote_);

  showFixedTexts();
  showDesign(std::nullopt);
}

void ServiceWindow::showFixedTexts() {
  hint_->setText(Translated(language_, kServiceNoDesignHint));
  for (std::size_t i = 0; i < kHeatingQuantityCaptions.size(); ++i) {
    quantities_->setTabText(static_cast<int>(i),
                            Translated(language_, kHeatingQuantityCaptions[i]));
  }
  quantities_->setTabText(kProfileTab, Translated(language_, kProfileTitle));
  beyondNote_->setText(Text(kBeyondTableMark) + u' ' + Translated(language_, kBeyondTableNote));
  unusableNote_->setText(Text(kUnusableRowMark) + u' ' +
                         MessageText(kUnusableRowMessage, language_) + u' ' +
                         MessageAdvice(kUnusableRowMessage, language_));
  showTypedCaption();
  inrushNote_->setText(Translated(language_, kInrushNote));
  showNames();
}

void ServiceWindow::showTypedCaption() {
  const auto index = static_cast<std::size_t>(quantity_);
  typedCaption_->setText(Translated(language_, kServiceTypedCaptions[index]));
  typedField_->setAccessibleName(typedCaption_->text());
}

ServiceTable ServiceWindow::tableShown() const {
  ServiceTable table = ServiceTableOf(*design_, quantity_);
  if (const auto value = typedValues_[static_cast<std::size_t>(quantity_)]) {
    AddTypedPoint(table, *value);
  }
  return table;
}

void ServiceWindow::takeTypedValue() {
  const QByteArray utf8 = typedField_->text().toUtf8();
  const std::string_view text(utf8.constData(), static_cast<std::size_t>(utf8.size()));
  auto& value = typedValues_[static_cast<std::size_t>(quantity_)];
  if (TrimBlanks(text).empty()) {
    value.reset();  // an empty field takes the point away
    typedRefusal_->hide();
  } else {
    const auto read = ReadServiceValue(text, symbols_);
    if (const auto* refusal = std::get_if<MessageId>(&read)) {
      // Said beside the field, the point shown before kept, and the text left to be put right.
      typedRefusal_->setText(
          QString::fromStdString(RefusalText(*refusal, {&text, 1}, symbols_, language_)));
      typedRefusal_->show();
      return;
    }
    typedRefusal_->hide();
    value = std::get<double>(read);
  }
  if (design_) {
    showTable(tableShown());
    chartDrawn_ = false;
    if (isVisible()) {
      drawChart();
    }
  }
}

void ServiceWindow::showNames() {
  const auto index = static_cast<std::size_t>(quantity_);
  chart_->setAccessibleName(profileShown_ ? Translated(language_, kProfileTitle)
                                          : Translated(language_, kServiceChartNames[index]));
  table_->setAccessibleName(Translated(language_, kServiceTableNames[index]));
  quantities_->setAccessibleName(Translated(language_, kServiceQuantityName));
}

void ServiceWindow::setLanguage(Language language) {
  language_ = language;
  showFixedTexts();
  // With no design stored this renews just the title; the hidden table keeps its old wording until
  // the next design refills it.
  showDesign(design_);  // the title, the table, the figures and the chart
}

void ServiceWindow::showDesign(const std::optional<Design>& design) {
  design_ = design;
  hint_->setVisible(!design_);
  content_->setVisible(design_.has_value());
  QString title = Translated(language_, kServiceTitle);
  if (design_) {
    title += Text(kTitleSeparator) + Summary(*design_, symbols_, language_);
  }
  setWindowTitle(title);
  // The temperature along the filament is the balance's alone; the tab leaves with it, back to
  // the quantity the table varied.
  // Chosen once, it is chosen again for the next design on the balance.
  const bool onBalance = design_ && design_->balance.has_value();
  followingDesign_ = true;
  if (!onBalance && profileShown_) {
    quantities_->setCurrentIndex(static_cast<int>(quantity_));
  }
  quantities_->setTabVisible(kProfileTab, onBalance);
  if (onBalance && profileChosen_ && !profileShown_) {
    quantities_->setCurrentIndex(kProfileTab);
  }
  followingDesign_ = false;
  showNames();
  if (!design_) {
    return;
  }
  // The filament's own figures are the same whichever quantity the table varies.
  const ServiceTable table = tableShown();
  showTable(table);
  showFigures(table);
  showProfileFigures();
  showTab();
  chartDrawn_ = false;
  if (isVisible()) {
    drawChart();
  }
}

void ServiceWindow::showTable(const ServiceTable& table) {
  QStringList captions;
  for (const ServiceColumnCaption& column : ServiceColumnCaptions(quantity_)) {
    captions << Translated(language_, column.caption) + u'\n' + Translated(language_, column.unit);
  }
  table_->setHorizontalHeaderLabels(captions);
  table_->clearSpans();
  table_->setRowCount(static_cast<int>(table.rows.size()));
  bool anyBeyond = false;
  bool anyUnusable = false;
  const QColor warningColour = QColor::fromString(kWarningColour);
  const QString unusableWhy = MessageText(kUnusableRowMessage, language_) + u' ' +
                              MessageAdvice(kUnusableRowMessage, language_);
  // Each column in one form, so that "9.282e-05" never stands above "0.0001000".
  const auto tableCells = ServiceTableCells(table.rows, symbols_);
  for (int r = 0; r < table_->rowCount(); ++r) {
    const ServiceRow& row = table.rows[static_cast<std::size_t>(r)];
    const bool refused = row.point.refusal != ServiceRefusal::None;
    const bool beyond = !refused && row.point.beyondTable;
    const bool unusable = row.unusable();
    const bool nominal = row.ratio == 1.0 && !row.typed;  // the design's own point
    anyBeyond = anyBeyond || beyond;
    anyUnusable = anyUnusable || unusable;
    const auto& cells = tableCells[static_cast<std::size_t>(r)];
    for (int c = 0; c < table_->columnCount(); ++c) {
      QString text = QString::fromStdString(cells[static_cast<std::size_t>(c)]);
      if (c == 0) {
        for (const auto& [marked, mark] :
             {std::pair{row.typed, kTypedRowMark}, std::pair{beyond, kBeyondTableMark},
              std::pair{unusable, kUnusableRowMark}}) {
          if (marked) {
            text += u' ';
            text += Text(mark);
          }
        }
      }
      if (refused && c == 1) {
        text = MessageText(MessageForRefusal(row.point.refusal), language_);
      } else if (refused && c > 1) {
        text.clear();
      }
      auto* item = new QTableWidgetItem(text);
      item->setTextAlignment(Qt::AlignVCenter |
                             (refused && c == 1 ? Qt::AlignLeft : Qt::AlignRight));
      QFont font = table_->font();
      font.setItalic(beyond);
      font.setBold(nominal);
      item->setFont(font);
      QStringList about;
      if (row.typed) {
        about << Translated(language_, kTypedPointName);
      }
      if (unusable) {
        // The figures stay, in the warning colour, as the form's unusable results do.
        item->setForeground(warningColour);
        about << unusableWhy;
      } else if (beyond || refused) {
        item->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
      }
      if (!about.isEmpty()) {
        item->setToolTip(about.join(QStringLiteral("\n")));
      }
      table_->setItem(r, c, item);
    }
    if (refused) {
      table_->setSpan(r, 1, 1, table_->columnCount() - 1);
    }
  }
  unusableNote_->setVisible(anyUnusable);
  beyondNote_->setVisible(anyBeyond);
  table_->resizeColumnsToContents();
  table_->resizeRowsToContents();
  // Every row and column in sight, no scrolling.
  int width = 2 * table_->frameWidth();
  for (int c = 0; c < table_->columnCount(); ++c) {
    width += table_->columnWidth(c);
  }
  // The header's own height is known only once it is shown; its size hint before.
  int height = 2 * table_->frameWidth() + table_->horizontalHeader()->sizeHint().height();
  for (int r = 0; r < table_->rowCount(); ++r) {
    height += table_->rowHeight(r);
  }
  table_->setFixedSize(std::max(width, kServiceWindowChartWidth), height);
  if (width < kServiceWindowChartWidth) {
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  } else {
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  }
}

void ServiceWindow::showFigures(const ServiceTable& table) {
  // takeAt gives up the layout item but leaves its label a child of the holder, so both are
  // deleted; otherwise old labels would stay on screen under the new ones.
  while (QLayoutItem* item = figures_->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  QWidget* holder = figures_->parentWidget();
  // Two columns of caption, figure and unit, filled downwards, a gap between them.
  constexpr int kRows = static_cast<int>(kServiceFigureCount + 1) / 2;
  int i = 0;
  for (const ServiceFigure& figure : ServiceFigures(table, symbols_)) {
    // With 9 figures kRows is 5: figure 6, counted from 0, lands in row 1 and column 4. Columns 0
    // to 2 hold the first group, 3 is the gap and 4 to 6 hold the second.
    const int row = i % kRows;
    const int column = i / kRows * 4;
    auto* value = new QLabel(QString::fromStdString(figure.value), holder);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    figures_->addWidget(new QLabel(Translated(language_, figure.caption), holder), row, column);
    figures_->addWidget(value, row, column + 1);
    figures_->addWidget(new QLabel(Translated(language_, figure.unit), holder), row, column + 2);
    ++i;
  }
  // The gap is at least 12 pixels wide and takes up the spare width, which keeps each caption
  // close to its value.
  figures_->setColumnMinimumWidth(3, 12);
  figures_->setColumnStretch(3, 1);
}

void ServiceWindow::showTab() {
  servicePane_->setVisible(!profileShown_);
  profileFigures_->setVisible(profileShown_);
}

void ServiceWindow::showProfileFigures() {
  while (QLayoutItem* item = profileFiguresLayout_->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  // One caption and figure a row, the figures in a column of their own.
  int row = 0;
  for (const ProfileFigure& figure : ProfileFigures(*design_, symbols_, language_)) {
    auto* value = new QLabel(QString::fromStdString(figure.value), profileFigures_);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    profileFiguresLayout_->addWidget(
        new QLabel(QString::fromStdString(figure.label), profileFigures_), row, 0);
    profileFiguresLayout_->addWidget(value, row, 1);
    ++row;
  }
  profileFiguresLayout_->setColumnStretch(2, 1);
}

void ServiceWindow::drawChart() {
  chartDrawn_ = true;
  const std::string svg = profileShown_
                              ? ProfileChartSvg(*design_, symbols_, language_)
                              : ServiceChartSvg(*design_, symbols_, language_, quantity_,
                                                typedValues_[static_cast<std::size_t>(quantity_)]);
  const auto image =
      SvgImage(QByteArray::fromStdString(svg), kServiceWindowChartWidth, devicePixelRatioF());
  if (const auto* reason = std::get_if<QString>(&image)) {
    chart_->setPixmap({});
    chart_->setText(*reason);  // the loader's words: the chart's module is missing or broken
    return;
  }
  chart_->setPixmap(QPixmap::fromImage(std::get<QImage>(image)));
}

void ServiceWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (design_ && !chartDrawn_) {
    drawChart();
  }
}

void ServiceWindow::placeBeside(const QWidget& window) {
  // Brings the window to the size of its content first, since the position below is worked out
  // from that size.
  adjustSize();
  const QScreen* screen = window.screen();
  if (screen == nullptr) {
    return;
  }
  // To the right of the form, moved left and up as far as it must to stay on the screen, so that
  // it covers as little of the form as the screen allows.
  const QRect room = screen->availableGeometry();
  const QRect form = window.frameGeometry();
  const QSize size = frameGeometry().size();
  // The right edge of a QRect is its last pixel, hence the + 1. On a screen from 0 to 1023, with
  // the form ending at 499 and this window 560 wide, x is the smaller of 500 and 464, so 464. The
  // outer max lets the left edge win when the window is wider than the screen.
  const int x = std::max(room.left(), std::min(form.right() + 1, room.right() + 1 - size.width()));
  const int y = std::max(room.top(), std::min(form.top(), room.bottom() + 1 - size.height()));
  move(x, y);
}

}  // namespace dravelin
