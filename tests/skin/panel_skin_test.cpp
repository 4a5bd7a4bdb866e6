// Skinned plates: the thirteen pieces land on their grid, in their order, with masked corners.
#include "skin/panel_skin.h"

#include <gtest/gtest.h>

#include <QPainter>

#include "skin/skin_pictures.h"
#include "skin_fixture.h"

namespace {

// Piece colours of the stand-in skin. Tiles repeated across carry a marker in their column 0,
// tiles repeated down a marker in their row 0, so that every start of a tile can be seen.
const QColor kFill(0x20, 0x80, 0x20), kFillMark(0x10, 0x40, 0x10);
const QColor kTop(0x80, 0x20, 0x20), kTopMark(0x40, 0x10, 0x10);
const QColor kBottom(0x20, 0x20, 0x80), kBottomMark(0x10, 0x10, 0x40);
const QColor kLeft(0x80, 0x80, 0x20), kLeftMark(0x40, 0x40, 0x10);
const QColor kRight(0x20, 0x80, 0x80), kRightMark(0x10, 0x40, 0x40);
const QColor kLT(0xF0, 0x00, 0x00), kRT(0x00, 0xF0, 0x00), kLB(0x00, 0x00, 0xF0), kRB(0xF0, 0xF0, 0x00);
const QColor kUndrawn(0, 0, 0);  // a new plate's content before any piece is drawn

QImage Marked(int w, int h, const QColor& c, const QColor& mark, bool column)
{
    QImage img = Solid(w, h, c);
    QPainter(&img).fillRect(column ? QRect(0, 0, 1, h) : QRect(0, 0, w, 1), mark);
    return img;
}

void PutStandInSkin(StandInResources& res)
{
    QImage fill = Marked(60, 90, kFill, kFillMark, false);
    res.Put("SkinAm.bmp", fill);
    res.Put("SkinAmMT.bmp", Marked(60, 90, kTop, kTopMark, true));
    res.Put("SkinAmMB.bmp", Marked(60, 90, kBottom, kBottomMark, true));
    res.Put("SkinALM.bmp", Marked(20, 20, kLeft, kLeftMark, false));
    res.Put("SkinARM.bmp", Marked(20, 20, kRight, kRightMark, false));
    res.Put("SkinALT.bmp", Solid(20, 20, kLT));
    res.Put("SkinART.bmp", Solid(20, 20, kRT));
    res.Put("SkinALB.bmp", Solid(20, 20, kLB));
    res.Put("SkinARB.bmp", Solid(20, 20, kRB));
    // Corner masks of four greys: opaque, three quarters, half, transparent.
    res.Put("SkinAmLT.bmp", Solid(20, 20, QColor(0, 0, 0)));
    res.Put("SkinAmLB.bmp", Solid(20, 20, QColor(64, 64, 64)));
    res.Put("SkinAmRT.bmp", Solid(20, 20, QColor(128, 128, 128)));
    res.Put("SkinAmRB.bmp", Solid(20, 20, QColor(255, 255, 255)));
}

// Colour of a plate pixel with its alpha undone (to the nearest step of the partly
// transparent corners, whose colours lose precision in the premultiplied picture).
std::string At(const QImage& plate, int x, int y)
{
    const QRgb px = plate.convertToFormat(QImage::Format_ARGB32).pixel(x, y);
    auto snap = [](int v) { return (v + 8) / 16 * 16; };
    if (qAlpha(px) == 255) return Hex(QColor(px));
    return Hex(QColor(std::min(255, snap(qRed(px))), std::min(255, snap(qGreen(px))), std::min(255, snap(qBlue(px)))));
}

class PanelSkin : public ::testing::Test
{
protected:
    void SetUp() override { PutStandInSkin(res); }
    StandInResources res;
};
}  // namespace

TEST_F(PanelSkin, WidestSequencerPanelFollowsTheGrid)
{
    const QImage p = GraphicsMod::f_PunchSkin(819, 148);
    ASSERT_EQ(p.size(), QSize(819, 148));
    // 13 columns at 20, 80 ... 740; the right edge at 799 hides the rest.
    for (int x = 20; x <= 740; x += 60) {
        EXPECT_EQ(At(p, x, 30), Hex(kTopMark)) << x;
        EXPECT_EQ(At(p, x + 1, 30), Hex(kTop)) << x;
        EXPECT_EQ(At(p, x, 100), Hex(kBottomMark)) << x;
    }
    EXPECT_EQ(At(p, 798, 30), Hex(kTop));
    EXPECT_EQ(At(p, 799, 30), Hex(kRight));
    EXPECT_EQ(At(p, 799, 40), Hex(kRightMark));  // right edge tiles start at rows 20, 40 ...
    EXPECT_EQ(At(p, 805, 41), Hex(kRight));
    // The bottom strip starts at row 58 and covers the top strip and both fill rows.
    EXPECT_EQ(At(p, 50, 57), Hex(kTop));
    EXPECT_EQ(At(p, 50, 58), Hex(kBottom));
    EXPECT_EQ(At(p, 50, 147), Hex(kBottom));
    // Left edge tiles at 20 ... 120, the bottom corners from row 128.
    for (int y = 20; y <= 120; y += 20) EXPECT_EQ(At(p, 5, y), Hex(kLeftMark)) << y;
    EXPECT_EQ(At(p, 5, 127), Hex(kLeft));
    EXPECT_EQ(At(p, 5, 128), Hex(kLB));
    EXPECT_EQ(qAlpha(p.pixel(810, 128)), 0);  // bottom-right mask: transparent
    EXPECT_EQ(At(p, 5, 5), Hex(kLT));
    EXPECT_EQ(At(p, 810, 5), Hex(kRT));
}

TEST_F(PanelSkin, CornersTakeTheirTransparencyFromTheMaskAndNothingElseDoes)
{
    const QImage p = GraphicsMod::f_PunchSkin(597, 148);
    for (int y = 0; y < p.height(); ++y) {
        for (int x = 0; x < p.width(); ++x) {
            const bool left = x < 20, right = x >= 577, top = y < 20, bottom = y >= 128;
            int alpha = 255;
            if (left && bottom) alpha = 191;
            if (right && top) alpha = 127;
            if (right && bottom) alpha = 0;
            ASSERT_NEAR(qAlpha(p.pixel(x, y)), alpha, 1) << x << "," << y;
        }
    }
    // The last column starts at 560 and shows up to 576, the right edge from 577.
    EXPECT_EQ(At(p, 560, 30), Hex(kTopMark));
    EXPECT_EQ(At(p, 576, 30), Hex(kTop));
    EXPECT_EQ(At(p, 577, 41), Hex(kRight));
}

TEST_F(PanelSkin, PlateSizesAtTheEdgesOfTheGrid)
{
    struct Probe {
        int x, y;
        QColor colour;
    };
    struct Case {
        const char* what;
        int w, h;
        bool three;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        {"lowest flow plate: only 4 rows of the top strip show",
         70,
         94,
         false,
         {{20, 2, kTopMark}, {30, 3, kTop}, {30, 4, kBottom}, {49, 50, kBottom}, {50, 50, kRight}}},
        {"narrow and low: corners only, the later ones on top",
         30,
         30,
         false,
         {{5, 5, kLT}, {5, 15, kLB}, {15, 5, kRT}}},
        {"two fill rows leave a band above the bottom strip",
         100,
         400,
         false,
         {{30, 90, kFillMark},
          {30, 180, kFillMark},
          {30, 269, kFill},
          {30, 270, kUndrawn},
          {30, 309, kUndrawn},
          {30, 310, kBottom},
          {20, 310, kBottomMark}}},
        {"three fill rows close it",
         100,
         400,
         true,
         {{30, 269, kFill}, {30, 270, kFillMark}, {30, 309, kFill}, {30, 310, kBottom}}},
        {"combo editor panel",
         828,
         362,
         true,
         {{30, 100, kFill}, {30, 200, kFill}, {30, 271, kFill}, {30, 272, kBottom}, {827, 101, kRight}}},
        {"exact multiple: the last column hides under the right edge",
         100,
         148,
         false,
         {{79, 30, kTop}, {80, 30, kRight}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QImage p = c.three ? GraphicsMod::f_PunchSkinB(c.w, c.h) : GraphicsMod::f_PunchSkin(c.w, c.h);
        ASSERT_EQ(p.size(), QSize(c.w, c.h));
        for (const Probe& pr : c.probes) EXPECT_EQ(At(p, pr.x, pr.y), Hex(pr.colour)) << pr.x << "," << pr.y;
    }
    const QImage tiny = GraphicsMod::f_PunchSkin(30, 30);
    EXPECT_EQ(qAlpha(tiny.pixel(15, 15)), 0);  // the bottom-right mask, drawn last, wins
    EXPECT_NEAR(qAlpha(tiny.pixel(15, 5)), 127, 1);
    EXPECT_TRUE(GraphicsMod::f_PunchSkin(0, 50).isNull());
}

TEST_F(PanelSkin, EveryCallGivesItsOwnPicture)
{
    QImage a = GraphicsMod::f_PunchSkin(200, 100);
    const QImage b = GraphicsMod::f_PunchSkin(200, 100);
    EXPECT_EQ(a, b);
    a.fill(Qt::white);
    EXPECT_EQ(At(b, 100, 5), Hex(kTop));
    EXPECT_EQ(At(GraphicsMod::f_PunchSkin(200, 100), 100, 5), Hex(kTop));
}

TEST(PanelSkinLook, GeneratedPlateIsRoundedOpaqueAndPlateColouredInside)
{
    SkinPictures::ClearCache();
    const QImage p = GraphicsMod::f_PunchSkin(334, 290);
    EXPECT_EQ(qAlpha(p.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(p.pixel(333, 289)), 0);
    EXPECT_EQ(qAlpha(p.pixel(20, 0)), 255);
    EXPECT_EQ(At(p, 167, 145), "#1E376D");
    // Lit bevel at the top and left, shaded at the bottom and right.
    EXPECT_GT(p.pixelColor(167, 1).lightness(), p.pixelColor(167, 288).lightness());
    EXPECT_GT(p.pixelColor(1, 145).lightness(), p.pixelColor(332, 145).lightness());
}

// Finished plates are kept for reuse, but never outlive the pieces they were made of.
TEST(PanelSkinCache, NewPiecesGiveNewPlates)
{
    QImage first;
    {
        StandInResources res;
        PutStandInSkin(res);
        first = GraphicsMod::f_PunchSkin(300, 120);
        for (int w = 301; w < 320; ++w) GraphicsMod::f_PunchSkin(w, 120);  // more sizes than are kept
        EXPECT_EQ(GraphicsMod::f_PunchSkin(300, 120), first);
    }
    StandInResources other;
    PutStandInSkin(other);
    other.Put("SkinAmMT.bmp", Solid(60, 90, Qt::white));
    EXPECT_EQ(At(GraphicsMod::f_PunchSkin(300, 120), 100, 5), "#FFFFFF");
    EXPECT_EQ(At(first, 100, 5), Hex(kTop));
}
