// ProgressBarStyle: a progress bar is drawn as the Fusion style draws it at every value, though
// its groove is drawn once for all the values, and again only when its size or palette changes.
#include "controls/progress_bar_style.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QProgressBar>
#include <QStyle>
#include <QStyleFactory>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// The bar as drawn on its window's background.
QImage Picture(QProgressBar& bar)
{
    QImage image(bar.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(bar.palette().color(QPalette::Window));
    bar.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The largest difference of a colour channel between the two pictures, and at how many pixels
// they differ.
std::pair<int, int> Difference(const QImage& a, const QImage& b)
{
    int largest = 0, pixels = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (p == q) continue;
            ++pixels;
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return {largest, pixels};
}

// A bar of the given width, as the transfer windows have it.
void Set(QProgressBar& bar, int width)
{
    bar.setRange(0, 128);
    bar.setTextVisible(false);
    bar.resize(width, 20);
}

TEST(ProgressBarStyleTest, ABarIsDrawnAsTheFusionStyleDrawsItAtEveryValue)
{
    ASSERT_STREQ(QApplication::style()->metaObject()->className(), "QFusionStyle");
    QProgressBar ours, plain;
    ProgressBarStyle::Install(&ours);
    ASSERT_NE(ours.style(), QApplication::style());
    Set(ours, 395);
    Set(plain, 395);
    for (int value = 0; value <= 128; ++value) {
        SCOPED_TRACE(value);
        ours.setValue(value);
        plain.setValue(value);
        const auto [largest, pixels] = Difference(Picture(ours), Picture(plain));
        // The kept groove is laid over the background where the style draws it straight onto it:
        // at most a step of rounding apart, at a pixel or two.
        EXPECT_LE(largest, 1);
        EXPECT_LE(pixels, 2);
    }
}

TEST(ProgressBarStyleTest, TheGrooveIsDrawnOnceForAllValuesAndAnewForANewSize)
{
    QProgressBar bar, plain;
    ProgressBarStyle::Install(&bar);
    const auto* style = dynamic_cast<const ProgressBarStyle*>(bar.style());
    ASSERT_TRUE(style);
    Set(bar, 395);
    for (int value = 0; value <= 128; ++value) {
        bar.setValue(value);
        Picture(bar);
    }
    EXPECT_EQ(style->GroovesDrawn(), 1);
    Set(bar, 200);
    Set(plain, 200);
    plain.setValue(128);
    EXPECT_LE(Difference(Picture(bar), Picture(plain)).first, 1);
    EXPECT_EQ(style->GroovesDrawn(), 2);
}

}  // namespace
