// ProgressBar: the fill follows the value across the range, a new value is drawn with the window's
// next paint and only when the fill moves, and the frame is drawn once for all values.
#include "controls/progress_bar.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPaintEvent>
#include <QPalette>
#include <QRegion>
#include <cstdlib>

#include "support/test_env.h"

namespace {

class Paints : public QObject
{
public:
    explicit Paints(QWidget* w) { w->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) ++count;
        return false;
    }
};

// How many columns of the bar's middle row have the highlight colour.
int FilledColumns(ProgressBar& bar)
{
    const QImage image = bar.grab().toImage();
    const QRgb fill = bar.palette().color(QPalette::Active, QPalette::Highlight).rgb();
    int n = 0;
    for (int x = 0; x < image.width(); ++x) n += image.pixel(x, image.height() / 2) == fill;
    return n;
}

TEST(ProgressBarTest, TheFillFollowsTheValueAcrossTheRange)
{
    ProgressBar bar;
    bar.resize(395, 20);
    bar.setRange(0, 128);
    struct Case {
        int value, columns;
    } cases[] = {{0, 0}, {1, 391 / 128}, {64, 391 / 2}, {128, 391}, {500, 391}, {-3, 0}};
    for (const Case& c : cases) {
        bar.setValue(c.value);
        EXPECT_EQ(bar.value(), std::clamp(c.value, 0, 128)) << c.value;
        EXPECT_EQ(bar.FillWidth(), c.columns) << c.value;
        EXPECT_EQ(FilledColumns(bar), c.columns) << c.value;
    }
    // A new range keeps the value within it.
    bar.setValue(100);
    bar.setMaximum(50);
    EXPECT_EQ(bar.value(), 50);
    EXPECT_EQ(bar.FillWidth(), 391);
}

TEST(ProgressBarTest, ANewValueIsDrawnLaterOnceAndOnlyWhenTheFillMoves)
{
    ProgressBar bar;
    bar.resize(100, 20);
    bar.setRange(0, 1000);
    bar.show();
    ASSERT_TRUE(WaitUntil([&] { return bar.isVisible(); }));
    QCoreApplication::processEvents();
    Paints paints(&bar);
    // Not drawn inside the call (a bar told of every message of a bank would draw each time).
    bar.setValue(500);
    EXPECT_EQ(paints.count, 0);
    bar.setValue(600);
    ASSERT_TRUE(WaitUntil([&] { return paints.count > 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(paints.count, 1);
    // A step that moves the fill by less than a pixel asks for nothing.
    bar.setValue(601);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(paints.count, 1);
}

// A new value repaints only the strip its fill moved over, forwards and backwards: the bar as it
// was with that strip drawn anew is, pixel for pixel, the bar drawn whole at the new value.
TEST(ProgressBarTest, ANewValueRepaintsTheStripTheFillMovedOverAndThatShowsTheWholeBar)
{
    ProgressBar bar;
    bar.resize(395, 20);
    bar.setRange(0, 128);
    bar.show();
    ASSERT_TRUE(WaitUntil([&] { return bar.isVisible(); }));
    QCoreApplication::processEvents();
    QRegion asked;
    struct Watch : QObject {
        QRegion* asked;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint) *asked += static_cast<QPaintEvent*>(e)->region();
            return false;
        }
    } watch;
    watch.asked = &asked;
    bar.installEventFilter(&watch);
    const auto whole = [&] {
        QImage image(bar.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::magenta);  // what lies beneath: the same for every drawing
        bar.render(&image);
        return image;
    };
    struct Move {
        int from, to;
    } moves[] = {{0, 1}, {1, 40}, {40, 128}, {128, 64}, {64, 0}, {10, 90}};
    for (const Move& m : moves) {
        bar.setValue(m.from);
        QCoreApplication::processEvents();
        QImage shown = whole();
        asked = QRegion();
        const int before = bar.FillWidth();
        bar.setValue(m.to);
        ASSERT_TRUE(WaitUntil([&] { return !asked.isEmpty(); })) << m.from << " -> " << m.to;
        const int after = bar.FillWidth();
        // The strip between the two ends of the fill, the bar's inner height: nothing more.
        EXPECT_EQ(asked.boundingRect(), QRect(2 + std::min(before, after), 2, std::abs(after - before), 16))
            << m.from << " -> " << m.to;
        bar.render(&shown, asked.boundingRect().topLeft(), asked);
        EXPECT_TRUE(shown == whole()) << m.from << " -> " << m.to;
    }
}

// A bar that fills its own background draws what a bar filled by autoFillBackground draws, at
// every value and for any part repainted, opaque over whatever lies beneath; a background colour
// that is not opaque is left to autoFillBackground.
TEST(ProgressBarTest, FillsItsOwnBackgroundAsAutoFillDoes)
{
    for (const QColor background : {QColor(0x30, 0x30, 0x38), QColor(0x30, 0x30, 0x38, 0x60)}) {
        ProgressBar own, filled;
        for (ProgressBar* bar : {&own, &filled}) {
            bar->resize(395, 20);
            bar->setRange(0, 128);
            QPalette colours = bar->palette();
            colours.setColor(QPalette::Window, background);
            bar->setPalette(colours);
        }
        filled.setAutoFillBackground(true);
        own.FillOwnBackground();
        EXPECT_EQ(own.testAttribute(Qt::WA_OpaquePaintEvent), background.alpha() == 255);
        const auto drawn = [](ProgressBar& bar, const QRegion& part) {
            QImage image(bar.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::magenta);  // what lies beneath
            bar.render(&image, part.boundingRect().topLeft(), part);
            return image;
        };
        for (const int value : {0, 1, 64, 128}) {
            own.setValue(value);
            filled.setValue(value);
            for (const QRegion& part : {QRegion(own.rect()), QRegion(0, 0, 395, 3), QRegion(100, 2, 7, 16)})
                EXPECT_TRUE(drawn(own, part) == drawn(filled, part))
                    << value << ", " << (background.alpha() == 255 ? "opaque" : "translucent");
        }
    }
}

TEST(ProgressBarTest, TheFrameIsDrawnOnceForAllValuesAndAnewForANewSize)
{
    ProgressBar bar;
    bar.resize(200, 20);
    bar.setRange(0, 128);
    for (int v = 0; v <= 128; v += 16) {
        bar.setValue(v);
        bar.grab();
    }
    EXPECT_EQ(bar.FramesDrawn(), 1);
    bar.resize(300, 20);
    bar.grab();
    EXPECT_EQ(bar.FramesDrawn(), 2);
    QPalette p = bar.palette();
    p.setColor(QPalette::Base, Qt::yellow);
    bar.setPalette(p);
    bar.grab();
    EXPECT_EQ(bar.FramesDrawn(), 3);
}

}  // namespace
