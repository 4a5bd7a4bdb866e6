// The small-knob frames: composition from knob pictures, mask and background, and the frame rule.
#include "skin/knob_frames.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>

#include "skin/skin_pictures.h"
#include "skin_fixture.h"

namespace {

// Stand-in pictures that show where every pixel of a frame came from: knob pictures red in
// their top 6 rows and green (blue channel = position) below; a background whose red and
// green channels are its own column and row; a mask that keeps the left part of the knob,
// lets the background through on the right and blends half-and-half in column 30.
void PutTracingPictures(StandInResources& res)
{
    for (int k = 0; k <= 56; ++k) {
        QImage knob = Solid(51, 51, QColor(0, 200, k * 4));
        QPainter(&knob).fillRect(0, 0, 51, 6, QColor(255, 0, 0));
        res.Put("sknb" + std::to_string(k) + ".bmp", knob);
    }
    QImage back(60, 60, QImage::Format_RGB32);
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 60; ++x) back.setPixel(x, y, qRgb(x, y, 255));
    }
    res.Put("sKnobAMask.bmp", back);
    QImage mask = Solid(51, 51, Qt::black);
    QPainter m(&mask);
    m.fillRect(30, 0, 1, 51, QColor(128, 128, 128));
    m.fillRect(31, 0, 20, 51, Qt::white);
    m.end();
    res.Put("sknbMask.bmp", mask);
}
}  // namespace

TEST(KnobFrames, FramesAreComposedRaisedOverTheBackgroundThroughTheMask)
{
    StandInResources res;
    PutTracingPictures(res);
    Knob_module::LoadAllControlSupport();

    for (int k = 0; k <= 57; ++k) {
        SCOPED_TRACE(k);
        const QImage& f = GraphicsMod::KNOBimg.Get()[k];
        ASSERT_EQ(f.size(), QSize(51, 51));
        EXPECT_FALSE(f.hasAlphaChannel());
        const int blue = std::min(k, 56) * 4;  // frame 57 repeats position 56
        for (int y = 0; y < 51; ++y) {
            // Kept knob columns: the knob from its row 6 on, never its top rows; below the knob
            // picture's last row (row 45 of the frame for a 51-row picture) the background.
            const QColor expect = y < 45 ? QColor(0, 200, blue) : QColor(6, y + 6, 255);
            ASSERT_EQ(ColourAt(f, 5, y), Hex(expect)) << "row " << y;
            // Masked-out columns: background column x + 1, row y + 6.
            ASSERT_EQ(ColourAt(f, 40, y), Hex(QColor(41, y + 6, 255))) << "row " << y;
        }
        // Grey in the mask: about half knob, half background.
        const QColor half = f.pixelColor(30, 10);
        EXPECT_NEAR(half.green(), (200 + 16) / 2, 3);
        EXPECT_NEAR(half.red(), 31 / 2, 3);
    }
    EXPECT_TRUE(GraphicsMod::KNOBimg.Get()[58].isNull());
}

TEST(KnobFrames, MissingPictureStopsTheBuildKeepingEarlierFrames)
{
    {
        StandInResources res;
        PutTracingPictures(res);
        Knob_module::LoadKnob();
    }
    const QImage before = GraphicsMod::KNOBimg.Get()[3];
    StandInResources empty;  // no pictures at all
    Knob_module::LoadKnob();
    EXPECT_EQ(GraphicsMod::KNOBimg.Get()[3], before);
}

TEST(KnobFrames, GeneratedFramesTurnClockwiseThroughTheSweep)
{
    SkinPictures::ClearCache();
    Knob_module::LoadAllControlSupport();
    std::array<QImage, 59> first = GraphicsMod::KNOBimg.Get();
    Knob_module::LoadKnob();
    for (int k = 0; k <= 57; ++k) EXPECT_EQ(GraphicsMod::KNOBimg.Get()[k], first[k]) << "rebuild differs at " << k;
    EXPECT_EQ(GraphicsMod::KNOBimg.Get()[56], GraphicsMod::KNOBimg.Get()[57]);
    EXPECT_TRUE(GraphicsMod::KNOBimg.Get()[58].isNull());

    // The pointer of frame k points 35 + 5.18k degrees clockwise from straight down, from the
    // knob's centre at (25.5, 20.5): light there, dark where a frame half a turn away points.
    auto tip = [](int k) {
        const double a = (35.0 + 5.18 * k) * 3.14159265358979 / 180.0;
        return QPoint(static_cast<int>(25.5 - 9.0 * std::sin(a)), static_cast<int>(20.5 + 9.0 * std::cos(a)));
    };
    for (int k : {0, 14, 28, 42, 55}) {
        SCOPED_TRACE(k);
        const QColor lit = GraphicsMod::KNOBimg.Get()[k].pixelColor(tip(k));
        EXPECT_GT(lit.lightness(), 200);
        const QColor other = GraphicsMod::KNOBimg.Get()[(k + 28) % 56].pixelColor(tip(k));
        EXPECT_LT(other.lightness(), 130);
    }
    // Below the knob, where the value text goes, the frame shows the plain background.
    const QImage& back = SkinPictures::Get("sKnobAMask.bmp");
    for (int x = 0; x < 51; ++x) EXPECT_EQ(GraphicsMod::KNOBimg.Get()[20].pixel(x, 48), back.pixel(x + 1, 54)) << x;
}

TEST(KnobFrames, FrameRuleSpansTheRangeInSinglePrecision)
{
    struct Case {
        int value, minimum;
        float range;
        int frame;
    };
    const Case cases[] = {
        {0, 0, 127, 0},      // minimum
        {127, 0, 127, 55},   // maximum: 290 / 5.18 = 55.98
        {-5, 0, 127, 0},     // below the minimum
        {140, 0, 127, 56},   // beyond the maximum
        {64, 0, 127, 28},    // 146.1 degrees
        {30, 30, 220, 0},    // tempo minimum 30
        {250, 30, 220, 55},  // tempo maximum
        {1, 0, 1, 55},       // two-value knob
        {5, 5, 0, 0},        // no range at all
        {13, 0, 127, 5},     // 29.69 degrees: just below 6 x 5.18
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Knob_module::FrameFor(c.value, c.minimum, c.range), c.frame)
            << c.value << " in " << c.minimum << " + " << c.range;
    }
}
