// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet module: the design sheet's pages, each an SVG, drawn as vectors on A4 portrait pages,
// into a PDF document in memory or on a printer, and the chart of the "Katoda w pracy" window as
// a picture. Loaded by window/sheet_output.cpp when it is first needed.

#include "window/sheet_module.h"

#include <QBuffer>
#include <QByteArray>
#include <QByteArrayList>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QString>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace dravelin {

namespace {

const QPageLayout kA4Portrait(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());

// An SVG transform attribute of the forms the sheet writes: translate(x,y) and rotate(a x y).
QTransform TransformOf(const QString& attribute) {
  static const QRegularExpression kStep(QStringLiteral(R"((translate|rotate)\(([^)]*)\))"));
  QTransform transform;
  for (auto steps = kStep.globalMatch(attribute); steps.hasNext();) {
    const auto step = steps.next();
    std::vector<double> values;
    for (const QString& value :
         step.captured(2).split(QRegularExpression(QStringLiteral("[ ,]+")), Qt::SkipEmptyParts)) {
      values.push_back(value.toDouble());
    }
    values.resize(3, 0.0);
    if (step.captured(1) == QStringLiteral("translate")) {
      transform.translate(values[0], values[1]);
    } else {
      transform.translate(values[1], values[2]);
      transform.rotate(values[0]);
      transform.translate(-values[1], -values[2]);
    }
  }
  return transform;
}

// Qt SVG draws text as outlines: a PDF without words to search or copy, and a megabyte of curves
// for one page. So Qt SVG draws the sheet without its texts, and the texts are drawn here as PDF
// text, in the window's font embedded once, in the place, size and colour the SVG gives them.
// The sheet writes each text as one <text> element holding only escaped characters.
QByteArray WithoutTexts(QByteArray svg) {
  static const QRegularExpression kText(QStringLiteral("<text\\b[^>]*>[^<]*</text>"));
  return QString::fromUtf8(svg).remove(kText).toUtf8();
}

// An SVG fill colour of the forms the sheet writes (#rrggbb or a name); black where there is none.
QColor FillOf(const QString& attribute) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 4, 0)
  const QColor colour = QColor::fromString(attribute);
#else
  const QColor colour(attribute);
#endif
  return colour.isValid() ? colour : QColor(Qt::black);
}

void DrawTexts(const QByteArray& svg, QPainter& painter, const QTransform& page) {
  struct Context {
    QTransform transform;
    double fontSize = 16;  // SVG's initial value
    QString anchor = QStringLiteral("start");
    QString family;
    bool bold = false;
    QColor fill = Qt::black;
  };
  constexpr double kLayoutSize = 100;  // laid out at this size and scaled, for exact metrics
  std::vector<Context> stack{Context{}};
  QXmlStreamReader reader(svg);
  painter.save();
  while (!reader.atEnd()) {
    const auto token = reader.readNext();
    if (token == QXmlStreamReader::EndElement) {
      stack.pop_back();
      continue;
    }
    if (token != QXmlStreamReader::StartElement) {
      continue;
    }
    Context context = stack.back();
    const QXmlStreamAttributes attributes = reader.attributes();
    if (attributes.hasAttribute(QStringLiteral("transform"))) {
      context.transform =
          TransformOf(attributes.value(QStringLiteral("transform")).toString()) * context.transform;
    }
    if (attributes.hasAttribute(QStringLiteral("font-size"))) {
      context.fontSize = attributes.value(QStringLiteral("font-size")).toDouble();
    }
    if (attributes.hasAttribute(QStringLiteral("font-family"))) {
      context.family = attributes.value(QStringLiteral("font-family")).toString();
    }
    if (attributes.hasAttribute(QStringLiteral("text-anchor"))) {
      context.anchor = attributes.value(QStringLiteral("text-anchor")).toString();
    }
    if (attributes.hasAttribute(QStringLiteral("fill"))) {
      context.fill = FillOf(attributes.value(QStringLiteral("fill")).toString());
    }
    if (attributes.hasAttribute(QStringLiteral("font-weight"))) {
      context.bold = attributes.value(QStringLiteral("font-weight")) == QStringLiteral("bold");
    }
    if (reader.name() != QStringLiteral("text")) {
      stack.push_back(context);
      continue;
    }
    const QPointF at(attributes.value(QStringLiteral("x")).toDouble(),
                     attributes.value(QStringLiteral("y")).toDouble());
    const QString text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
    QFont font(context.family);
    font.setPixelSize(static_cast<int>(kLayoutSize));
    font.setBold(context.bold);
    painter.setFont(font);
    painter.setPen(context.fill);
    const double scale = context.fontSize / kLayoutSize;
    QTransform placed = context.transform * page;
    placed.translate(at.x(), at.y());
    placed.scale(scale, scale);
    painter.setTransform(placed);
    const double width = painter.fontMetrics().horizontalAdvance(text);
    const double shift = context.anchor == QStringLiteral("middle") ? -width / 2
                         : context.anchor == QStringLiteral("end")  ? -width
                                                                    : 0;
    painter.drawText(QPointF(shift, 0), text);
  }
  painter.restore();
}

// A page fills the paper, its proportions kept: its SVG is drawn to the size of an A4 page.
// `shapes` holds the page's shapes, `svg` the whole page, whose texts are drawn over them.
void DrawPage(const QByteArray& svg, QSvgRenderer& shapes, QPainter& painter,
              const QPagedPaintDevice& paper) {
  const QRectF area(0, 0, paper.width(), paper.height());
  const QRectF box = shapes.viewBoxF();
  QSizeF size = box.size();
  size.scale(area.size(), Qt::KeepAspectRatio);
  shapes.render(&painter, QRectF(area.topLeft(), size));
  QTransform toPage;
  toPage.scale(size.width() / box.width(), size.height() / box.height());
  toPage.translate(-box.x(), -box.y());
  DrawTexts(svg, painter, toPage);
}

// The pages' shapes, or nothing when one of them is not valid SVG.
std::optional<std::vector<std::unique_ptr<QSvgRenderer>>> ShapesOf(const QByteArrayList& pages) {
  std::vector<std::unique_ptr<QSvgRenderer>> shapes;
  for (const QByteArray& page : pages) {
    shapes.push_back(std::make_unique<QSvgRenderer>(WithoutTexts(page)));
    if (!shapes.back()->isValid()) {
      return std::nullopt;
    }
  }
  return shapes;
}

// Each page on a sheet of paper of its own, in order.
bool Draw(const QByteArrayList& pages, std::vector<std::unique_ptr<QSvgRenderer>>& shapes,
          QPagedPaintDevice& paper) {
  QPainter painter;
  if (!painter.begin(&paper)) {
    return false;
  }
  for (qsizetype i = 0; i < pages.size(); ++i) {
    if (i != 0 && !paper.newPage()) {
      painter.end();
      return false;
    }
    DrawPage(pages[i], *shapes[static_cast<std::size_t>(i)], painter, paper);
  }
  return painter.end();
}

QString SheetPdf(const QByteArrayList& pages, const QString& title, QByteArray& pdf) {
  auto shapes = ShapesOf(pages);
  if (!shapes || pages.isEmpty()) {
    return QStringLiteral("invalid SVG");
  }
  QBuffer buffer(&pdf);
  buffer.open(QIODevice::WriteOnly);
  bool drawn = false;
  {
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("Dravelin"));
    writer.setTitle(title);
    writer.setPageLayout(kA4Portrait);
    drawn = Draw(pages, *shapes, writer);
  }
  if (!drawn) {
    return QStringLiteral("the PDF could not be drawn");
  }
  return {};
}

void PrintSheet(const QByteArrayList& pages, const QString& title, QWidget* parent) {
  auto shapes = ShapesOf(pages);
  QPrinter printer(QPrinter::HighResolution);
  printer.setFullPage(true);  // the page's own corner, not the printable area's
  printer.setPageLayout(kA4Portrait);
  printer.setDocName(title);
  QPrintDialog dialog(&printer, parent);
  dialog.setOption(QAbstractPrintDialog::PrintToFile);
  if (dialog.exec() == QDialog::Accepted && shapes && !pages.isEmpty()) {
    Draw(pages, *shapes, printer);
  }
}

}  // namespace

}  // namespace dravelin

extern "C" Q_DECL_EXPORT void dravelin_sheet_pdf(const QByteArrayList* pages, const QString* title,
                                                 QByteArray* pdf, QString* reason) {
  *reason = dravelin::SheetPdf(*pages, *title, *pdf);
}

extern "C" Q_DECL_EXPORT void dravelin_print_sheet(const QByteArrayList* pages,
                                                   const QString* title, QWidget* parent) {
  dravelin::PrintSheet(*pages, *title, parent);
}

// The loader finds the entries by these names and calls them through these types.
static_assert(std::is_same_v<decltype(&dravelin_sheet_pdf), dravelin::SheetPdfEntry>);
static_assert(std::is_same_v<decltype(&dravelin_print_sheet), dravelin::PrintSheetEntry>);

// The chart of the "Katoda w pracy" window: drawn as a picture on the screen, texts and all, by
// Qt SVG in the window's font.
namespace dravelin {
namespace {

QImage SvgImage(const QByteArray& svg, int width, double dpr) {
  QSvgRenderer chart(svg);
  const QSizeF box = chart.viewBoxF().size();
  if (!chart.isValid() || width <= 0 || box.isEmpty()) {
    return {};
  }
  const QSizeF logical(width, width * box.height() / box.width());
  const QSize pixels = (logical * dpr).toSize();
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  chart.render(&painter, QRectF(QPointF(), QSizeF(pixels)));
  painter.end();
  image.setDevicePixelRatio(dpr);
  return image;
}

}  // namespace
}  // namespace dravelin

extern "C" Q_DECL_EXPORT void dravelin_svg_image(const QByteArray* svg, int width, double dpr,
                                                 QImage* image) {
  *image = dravelin::SvgImage(*svg, width, dpr);
}

static_assert(std::is_same_v<decltype(&dravelin_svg_image), dravelin::SvgImageEntry>);
