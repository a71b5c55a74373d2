// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of "Katoda w pracy" as the window shows it: an SVG drawn to a width by the sheet
// module, loaded by the window's loader in the test's own process.

#include "window/sheet_output.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

namespace dravelin {
namespace {

// 200 mm by 50 mm: a red left half on white.
const QByteArray kHalfRed(
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="200mm" height="50mm" viewBox="0 0 200 50">)"
    R"(<rect x="0" y="0" width="100" height="50" fill="#ff0000"/></svg>)");

TEST(SvgImage, IsDrawnToTheWidthAskedForItsProportionsKept) {
  for (const double dpr : {1.0, 2.0}) {
    SCOPED_TRACE(dpr);
    const auto drawn = SvgImage(kHalfRed, 400, dpr);
    ASSERT_TRUE(std::holds_alternative<QImage>(drawn)) << std::get<QString>(drawn).toStdString();
    const QImage& image = std::get<QImage>(drawn);
    EXPECT_EQ(image.size(), QSize(400, 100) * dpr);
    EXPECT_EQ(image.devicePixelRatio(), dpr);
    EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(image.width() - 10, 10), QColor(Qt::white)) << "on white";
  }
}

TEST(SvgImage, OfWhatIsNoSvgGivesAReason) {
  for (const QByteArray& svg : {QByteArray(), QByteArray("<svg"), QByteArray("<html/>")}) {
    const auto drawn = SvgImage(svg, 400, 1.0);
    ASSERT_TRUE(std::holds_alternative<QString>(drawn)) << svg.constData();
    EXPECT_FALSE(std::get<QString>(drawn).isEmpty());
  }
}

}  // namespace
}  // namespace dravelin
