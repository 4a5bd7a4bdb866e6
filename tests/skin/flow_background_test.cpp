// The flow-diagram background: plates, signal lines and joints at their coordinates, at every zoom.
#include <gtest/gtest.h>

#include <QPainter>
#include <set>
#include <vector>

#include "skin/flow_graphics.h"
#include "skin/skin_pictures.h"
#include "skin_fixture.h"

namespace {

struct Rect {
    int left, top, width, height;
    bool contains(int x, int y) const { return x >= left && x < left + width && y >= top && y < top + height; }
};

// The diagram as the flow panel's layout expects it.
const Rect kPlates[] = {
    {7, 0, 334, 290},     {7, 296, 290, 156},    {7, 459, 150, 199},   {214, 464, 269, 94},   {347, 52, 70, 108},
    {354, 182, 386, 242}, {433, 0, 567, 160},    {744, 182, 256, 242}, {1004, 0, 542, 160},   {1004, 182, 90, 242},
    {1098, 182, 90, 242}, {1095, 442, 163, 216}, {1192, 182, 90, 242}, {1262, 442, 378, 216}, {1286, 182, 260, 242},
    {1550, 182, 90, 122}, {1550, 310, 90, 114},  {487, 464, 174, 94},  {713, 442, 378, 216},
};
const Rect kLines[] = {
    {368, 158, 3, 13},  {346, 169, 25, 3},   {346, 170, 3, 78},  {348, 245, 7, 3},
    {317, 290, 3, 24},  {317, 311, 38, 3},   {384, 169, 3, 12},  {384, 169, 761, 3},
    {1142, 169, 3, 12}, {1323, 169, 192, 3}, {1323, 169, 3, 12}, {1512, 169, 3, 12},
    {297, 374, 58, 3},  {384, 432, 1131, 3}, {384, 423, 3, 12},  {1512, 423, 3, 12},
};
struct Placed {
    const char* file;
    int left, top;
};
const Placed kJoints[] = {
    {"OvalE.bmp", 291, 368},         {"OvalDn.bmp", 311, 284},        {"OvalDn.bmp", 362, 154},
    {"ArrDn.bmp", 377, 182},         {"ArrRight.bmp", 354, 238},      {"ArrRight.bmp", 354, 304},
    {"ArrRight.bmp", 354, 368},      {"ArrUp.bmp", 377, 414},         {"OvalArrRight.bmp", 734, 310},
    {"OvalArrRightE.bmp", 994, 310}, {"OvalArrRight.bmp", 1088, 310}, {"OvalArrRight.bmp", 1182, 310},
    {"OvalArrRight.bmp", 1276, 310}, {"OvalArrRight.bmp", 1540, 237}, {"OvalUp.bmp", 1135, 178},
    {"ArrDn.bmp", 1320, 182},        {"OvalUp.bmp", 1505, 178},       {"OvalDn.bmp", 1505, 418},
    {"EnvBk.bmp", 767, 23},          {"EnvBk.bmp", 489, 275},         {"EnvBk.bmp", 767, 275},
};
const char* const kBack = "#00002F";
const char* const kSignal = "#E7AD58";

Rect Area(const Placed& p)
{
    const QImage& img = SkinPictures::Get(p.file);
    return {p.left, p.top, img.width(), img.height()};
}

bool UnderAJoint(int x, int y)
{
    for (const Placed& p : kJoints) {
        if (Area(p).contains(x, y)) return true;
    }
    return false;
}

bool OnALine(int x, int y)
{
    for (const Rect& r : kLines) {
        if (r.contains(x, y)) return true;
    }
    return false;
}

bool OnAPlate(int x, int y)
{
    for (const Rect& r : kPlates) {
        if (r.contains(x, y)) return true;
    }
    return false;
}

class FlowBackground : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        SkinPictures::ClearCache();
        Flow_Graf_Module::MakeFlow();
    }
    const QImage& back = Flow_Graf_Module::FlowBack.Get();
};
}  // namespace

TEST_F(FlowBackground, IsOneOpaqueDesignSizedPicture)
{
    ASSERT_EQ(back.size(), QSize(1647, 670));
    EXPECT_FALSE(back.hasAlphaChannel());
    // Margins and gutters keep the background colour.
    for (int y = 0; y < 670; y += 9) {
        EXPECT_EQ(ColourAt(back, 3, y), kBack) << y;
        EXPECT_EQ(ColourAt(back, 1643, y), kBack) << y;
    }
    for (int x = 0; x < 1647; x += 9) EXPECT_EQ(ColourAt(back, x, 664), kBack) << x;
}

TEST_F(FlowBackground, PlatesStandAtTheirCoordinatesWithRoundedCorners)
{
    const QImage& plateFace = SkinPictures::Get("SkinAm.bmp");
    const QImage& leftEdge = SkinPictures::Get("SkinALM.bmp");
    const QImage& rightEdge = SkinPictures::Get("SkinARM.bmp");
    const QImage& topStrip = SkinPictures::Get("SkinAmMT.bmp");
    for (const Rect& r : kPlates) {
        SCOPED_TRACE(testing::Message() << r.left << "," << r.top);
        const int right = r.left + r.width - 1, bottom = r.top + r.height - 1, mid = r.top + 30;
        // The outermost corner pixels are masked away; the background shows.
        EXPECT_EQ(ColourAt(back, r.left, r.top), kBack);
        EXPECT_EQ(ColourAt(back, right, r.top), kBack);
        EXPECT_EQ(ColourAt(back, r.left, bottom), kBack);
        EXPECT_EQ(ColourAt(back, right, bottom), kBack);
        // Edges in the pieces' colours exactly on the plate's outline.
        EXPECT_EQ(back.pixel(r.left, mid), leftEdge.pixel(0, 5));
        EXPECT_EQ(back.pixel(r.left + 1, mid), leftEdge.pixel(1, 5));
        EXPECT_EQ(back.pixel(right, mid), rightEdge.pixel(19, 5));
        for (int x = r.left + 25; x < r.left + r.width - 25; x += 13) {
            if (UnderAJoint(x, r.top) || OnALine(x, r.top)) continue;
            ASSERT_EQ(back.pixel(x, r.top + 1), topStrip.pixel(10, 1)) << x;
            ASSERT_EQ(back.pixel(x, r.top + 10), topStrip.pixel(10, 10)) << x;
        }
        if (!UnderAJoint(r.left - 1, mid) && !OnALine(r.left - 1, mid) && !OnAPlate(r.left - 1, mid)) {
            EXPECT_EQ(ColourAt(back, r.left - 1, mid), kBack);
        }
        EXPECT_EQ(back.pixel(r.left + 25, r.top + 40), plateFace.pixel(30, 40));
    }
}

TEST_F(FlowBackground, SignalLinesAreSolidThreePixelBars)
{
    for (const Rect& l : kLines) {
        SCOPED_TRACE(testing::Message() << l.left << "," << l.top);
        int shown = 0;
        for (int y = l.top; y < l.top + l.height; ++y) {
            for (int x = l.left; x < l.left + l.width; ++x) {
                if (UnderAJoint(x, y)) continue;  // joints are drawn over the line ends
                ASSERT_EQ(ColourAt(back, x, y), kSignal) << x << "," << y;
                ++shown;
            }
        }
        EXPECT_GT(shown, 0);
        // Beside a line (outside any joint, line or plate) the background shows: no outline, no smoothing.
        const bool horizontal = l.width > l.height;
        const int bx = horizontal ? l.left + l.width / 2 : l.left - 1;
        const int by = horizontal ? l.top - 1 : l.top + l.height / 2;
        if (!OnALine(bx, by) && !UnderAJoint(bx, by) && !OnAPlate(bx, by)) {
            EXPECT_EQ(ColourAt(back, bx, by), kBack);
        }
    }
    // The feedback return and the delay loop are separate paths on the same rows.
    for (int x = 1145; x <= 1322; x += 11) EXPECT_EQ(ColourAt(back, x, 170), kBack) << x;
}

TEST_F(FlowBackground, JointsAreDrawnWholeOverTheLines)
{
    for (const Placed& j : kJoints) {
        SCOPED_TRACE(testing::Message() << j.file << " at " << j.left << "," << j.top);
        const QImage& pic = SkinPictures::Get(j.file);
        ASSERT_FALSE(pic.isNull());
        for (int y = 0; y < pic.height(); ++y) {
            for (int x = 0; x < pic.width(); ++x) {
                ASSERT_EQ(back.pixel(j.left + x, j.top + y), pic.pixel(x, y)) << x << "," << y;
            }
        }
    }
}

// The joints carry the plate edge and gutter they straddle: along their border they show what
// the diagram has there without them (but where an arrow head meets the edge), instead of a
// rectangle of their own.
TEST_F(FlowBackground, JointsBlendIntoTheirSurroundings)
{
    std::set<std::string> joints;
    for (const Placed& j : kJoints) joints.insert(j.file);
    QImage bare;
    {
        StandInResources res;
        res.CopyGeneratedExcept(joints);
        Flow_Graf_Module::MakeFlow();  // a missing picture is left out, the rest is drawn
        bare = Flow_Graf_Module::FlowBack.Get();
    }
    Flow_Graf_Module::MakeFlow();
    Flow_Graf_Module::FlowBack.Get();  // made with every picture again: back shows it
    ASSERT_EQ(bare.size(), back.size());
    for (const Placed& j : kJoints) {
        if (std::string(j.file) == "EnvBk.bmp") continue;
        SCOPED_TRACE(testing::Message() << j.file << " at " << j.left << "," << j.top);
        const Rect a = Area(j);
        int differ = 0, looked = 0;
        for (int y = a.top; y < a.top + a.height; ++y) {
            for (int x = a.left; x < a.left + a.width; ++x) {
                const bool border = y == a.top || x == a.left || y == a.top + a.height - 1 || x == a.left + a.width - 1;
                if (!border) continue;
                ++looked;
                differ += back.pixel(x, y) != bare.pixel(x, y);
            }
        }
        EXPECT_LT(differ * 2, looked) << differ << " of " << looked << " border pixels stand out";
        // And inside, the joint does show something of its own.
        EXPECT_NE(back.copy(a.left, a.top, a.width, a.height), bare.copy(a.left, a.top, a.width, a.height));
    }
}

TEST_F(FlowBackground, ZoomScalesThePictureUniformlyFromTheCorner)
{
    for (float scale : {1.0f, 0.9f, 0.75f, 0.5f, 0.25f, 823.0f / 1647.0f}) {
        SCOPED_TRACE(scale);
        QImage canvas(1700, 700, QImage::Format_RGB32);
        canvas.fill(Qt::red);
        {
            QPainter g(&canvas);
            Flow_Graf_Module::PaintFlowBack(g, scale);
            Flow_Graf_Module::PaintFlowBack(g, scale);  // second paint at the same zoom reuses the scaled picture
        }
        const int w = static_cast<int>(std::lround(1647 * static_cast<double>(scale)));
        const int h = static_cast<int>(std::lround(670 * static_cast<double>(scale)));
        EXPECT_EQ(ColourAt(canvas, w - 1, h - 1), kBack);
        EXPECT_EQ(ColourAt(canvas, w, 10), "#FF0000");
        EXPECT_EQ(ColourAt(canvas, 10, h), "#FF0000");
        // Large areas keep their colour: the bottom margin, a plate's middle, the long delay return line.
        auto at = [&](double x, double y) { return canvas.pixelColor(int(x * scale), int(y * scale)); };
        EXPECT_EQ(Hex(at(900, 666)), kBack);
        EXPECT_EQ(Hex(at(902, 560)), "#1E376D");
        const QColor line = at(900, 433.5);
        EXPECT_NEAR(line.red(), 0xE7, scale < 0.5f ? 120 : 30);
    }
}
