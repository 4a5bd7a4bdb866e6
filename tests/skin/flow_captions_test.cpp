// Section titles and control captions: drawn at their design positions, scaled with the zoom.
#include "skin/flow_captions.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <optional>

#include "skin/flow_graphics.h"
#include "skin/system_font.h"
#include "skin_fixture.h"

namespace {
using Flow_Graf_Module::FlowText;

// Bounding box of the text pixels (anything not black) of a picture within a search area.
std::optional<QRect> Ink(const QImage& img, const QRect& area)
{
    std::optional<QRect> box;
    const QRect a = area.intersected(img.rect());
    for (int y = a.top(); y <= a.bottom(); ++y) {
        for (int x = a.left(); x <= a.right(); ++x) {
            if (qGray(img.pixel(x, y)) < 60) continue;
            const QRect px(x, y, 1, 1);
            box = box ? box->united(px) : px;
        }
    }
    return box;
}

QImage Render(void (*punch)(QPainter&, float), float scale)
{
    QImage img(1700, 700, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter g(&img);
    punch(g, scale);
    return img;
}

const FlowText& Find(std::span<const FlowText> table, const std::string& text, int nth = 0)
{
    for (const FlowText& t : table) {
        if (t.text == text && nth-- == 0) return t;
    }
    throw std::runtime_error("no " + text);
}
}  // namespace

TEST(FlowCaptions, TablesHoldEveryTitleAndCaption)
{
    EXPECT_EQ(Flow_Graf_Module::ControlCaptions().size(), 124u);
    EXPECT_EQ(Find(Flow_Graf_Module::ControlCaptions(), " Pole Select").x, 407);
    EXPECT_EQ(Find(Flow_Graf_Module::ControlCaptions(), "Fine Tune", 1).x, 90);  // row 2 stands 3 pixels left
    int amounts = 0;
    for (const FlowText& t : Flow_Graf_Module::ControlCaptions()) amounts += std::string(t.text) == "Amount";
    EXPECT_EQ(amounts, 17);
    // Every title lies inside the 1647 x 670 design space; the amplifier's stands inside its plate.
    for (const FlowText& t : Flow_Graf_Module::SectionTitles()) {
        EXPECT_LT(t.x, 1647) << t.text;
        EXPECT_LT(t.y, 670) << t.text;
    }
    const FlowText& amp = Find(Flow_Graf_Module::SectionTitles(), "AMP");
    EXPECT_GT(amp.x, 744 + 8);
    EXPECT_LT(amp.x, 744 + 30);
    EXPECT_EQ(amp.y, 202);
}

TEST(FlowCaptions, TitlesStartAtTheirPointWithTheBaselineOnIt)
{
    const QImage img = Render(Flow_Graf_Module::Punch_Labels, 1.0f);
    for (const FlowText& t : Flow_Graf_Module::SectionTitles()) {
        SCOPED_TRACE(t.text);
        // Titles are capitals and digits: ink from the point rightwards, up to the baseline, not below it.
        const auto box = Ink(img, QRect(t.x - 6, t.y - 16, 60, 24));
        ASSERT_TRUE(box);
        EXPECT_NEAR(box->left(), t.x, 2);
        EXPECT_NEAR(box->bottom(), t.y - 1, 1);
        EXPECT_NEAR(box->height(), 9, 3);  // 12-pixel bold capitals
    }
}

// Every text drawn alone at its design point, in its font and size, is found in what the routine drew.
TEST(FlowCaptions, CaptionsAndNumbersLieOnTheirDesignPointsAtEveryZoom)
{
    for (float scale : {1.0f, 0.5f, 0.75f}) {
        SCOPED_TRACE(scale);
        const QImage drawn = Render(Flow_Graf_Module::Punch_Caps, scale);
        auto check = [&](const FlowText& t, double size, bool bold, bool scaledSize) {
            SCOPED_TRACE(t.text);
            // Drawn alone into a small picture shifted by whole pixels, so the glyphs rasterise alike.
            const double x = t.x * double(scale), y = t.y * double(scale);
            const int ox = int(x) - 8, oy = int(y) - 20;
            QImage alone(160, 30, QImage::Format_RGB32);
            alone.fill(Qt::black);
            QPainter g(&alone);
            SystemFont::Use(g, scaledSize ? size * scale : size, bold);
            g.setPen(Qt::white);
            g.drawText(QPointF(x - ox, y - oy), QString::fromUtf8(t.text));
            g.end();
            int ink = 0, missing = 0;
            for (int py = 0; py < alone.height(); ++py) {
                for (int px = 0; px < alone.width(); ++px) {
                    if (qGray(alone.pixel(px, py)) < 128) continue;
                    ++ink;
                    missing += qGray(drawn.pixel(px + ox, py + oy)) < 128;
                }
            }
            EXPECT_GT(ink, 0);
            EXPECT_EQ(missing, 0);
        };
        for (const FlowText& t : Flow_Graf_Module::ControlCaptions()) check(t, 11, false, true);
        // Oscillator numbers: bold at a fixed 12 whatever the zoom.
        const FlowText numbers[] = {{"1", 16, 42}, {"2", 16, 106}, {"3", 16, 170}, {"4", 16, 234}};
        for (const FlowText& t : numbers) check(t, 12, true, false);
    }
}

TEST(FlowCaptions, PainterIsLeftWithBoldWhiteTwelve)
{
    QImage img(100, 100, QImage::Format_RGB32);
    QPainter g(&img);
    Flow_Graf_Module::Punch_Labels(g, 0.5f);
    EXPECT_FALSE(g.font().bold());
    EXPECT_EQ(g.pen().color(), QColor(Qt::white));
    Flow_Graf_Module::Punch_Caps(g, 0.5f);
    EXPECT_TRUE(g.font().bold());
    EXPECT_EQ(g.pen().color(), QColor(Qt::white));
    EXPECT_NEAR(g.font().pointSizeF() * img.logicalDpiY() / 72.0, 12.0, 0.01);
}
