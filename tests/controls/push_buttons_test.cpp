// Push buttons and the arrow button: looks, pressed looks and the release tests.
#include "controls/push_buttons.h"

#include <gtest/gtest.h>

#include "control_test_support.h"
#include "controls/arrow_button.h"

using namespace ControlTest;

namespace {
class PushButtons : public ::testing::Test
{
protected:
    void SetUp() override { ResetEditor(); }
    SkinFixture skin;
};

void Face(ButtonClass& b)
{
    b.RC = 50;
    b.GC = 100;
    b.BC = 150;
}
}  // namespace

TEST_F(PushButtons, RaisedLookShadesRowsAndClampsEdgeColours)
{
    ButtonClass b;
    Face(b);
    b.resize(60, 30);  // taller than the 21 shaded rows
    const QImage img = Render(&b);
    struct Case {
        int x, y;
        QRgb colour;
    } cases[] = {
        {3, 0, qRgb(146, 196, 246)},  // top edge: face + 96
        {0, 5, qRgb(146, 196, 246)},  // left edge: face + 96
        {3, 1, qRgb(114, 164, 214)},  // inner top: face + 64
        {5, 5, qRgb(70, 120, 170)},   // row 5: face + 20
        {5, 10, qRgb(85, 135, 185)},  // row 10, the brightest: face + 35
        {5, 11, qRgb(79, 129, 179)},  // row 11: face + 29
        {5, 20, qRgb(52, 102, 152)},  // row 20: face + 2
        {5, 28, qRgb(0, 36, 86)},     // face - 64 with red brought up to 0
        {58, 5, qRgb(0, 36, 86)},    {5, 29, 0xFF272727}, {59, 5, 0xFF272727},
    };
    for (const auto& k : cases) EXPECT_EQ(At(img, k.x, k.y), k.colour | 0xFF000000u) << k.x << "," << k.y;
    EXPECT_EQ(qAlpha(At(img, 5, 24)), 0) << "rows below row 20 stay unshaded";
}

TEST_F(PushButtons, SunkenWhileHeldAndClickOnlyOnAReleaseInside)
{
    ButtonClass b;
    Face(b);
    b.Index = 3;
    b.resize(60, 17);
    EventLog log;
    Record(log, &b, &ButtonClass::Click, "click");
    Press(&b, 10, 5);
    EXPECT_TRUE(b.mDown);
    const QImage down = Render(&b);
    EXPECT_EQ(At(down, 5, 5), qRgb(62, 112, 162) | 0xFF000000u);
    EXPECT_EQ(At(down, 0, 5), qRgb(0, 4, 54) | 0xFF000000u) << "face - 96, clamped";
    EXPECT_EQ(At(down, 5, 16), qRgb(146, 196, 246) | 0xFF000000u);
    EXPECT_EQ(qAlpha(At(down, 0, 0)), 0) << "corners are not painted";
    Drag(&b, 100, 5);
    Release(&b, 100, 5);
    EXPECT_FALSE(b.mDown);
    EXPECT_EQ(At(Render(&b), 5, 10), qRgb(85, 135, 185) | 0xFF000000u);
    Click(&b, 5, 5, 60, 17);  // the far edge counts as inside
    Click(&b, 5, 5, 0, 0);
    EXPECT_EQ(log, (EventLog{"click 3", "click 3"}));
}

TEST_F(PushButtons, CaptionIsCentredAndChangesWithoutEvents)
{
    ButtonClass b;
    Face(b);
    b.resize(80, 17);
    EventLog log;
    Record(log, &b, &ButtonClass::Click, "click");
    b.setCaption("HH");
    EXPECT_EQ(b.bCaption, "HH");
    const QImage img = Render(&b);
    int left = 80, right = -1;
    for (int x = 0; x < 80; ++x)
        for (int y = 2; y < 13; ++y)
            if (img.pixel(x, y) == 0xFFFFFFFFu) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_GE(right, left);
    EXPECT_LE(std::abs((left + right) - 79), 3) << "centred: " << left << ".." << right;
    EXPECT_TRUE(log.empty());
}

TEST_F(PushButtons, PictureButtonFlipsOnCompleteClicksOnly)
{
    ButtonArr b;
    b.resize(28, 14);
    EventLog log;
    Record(log, &b, &ButtonArr::ChangeValue, "change");
    b.SetValue(1);
    EXPECT_EQ(At(Render(&b), 5, 5), Colour::BarrLeft);
    Press(&b, 5, 5);
    EXPECT_EQ(At(Render(&b), 5, 5), Colour::BarrLeftDn);
    Release(&b, 40, 5);
    EXPECT_EQ(b.Value, 1);
    EXPECT_EQ(At(Render(&b), 5, 5), Colour::BarrLeft);
    Click(&b, 5, 5, 28, 14);
    EXPECT_EQ(b.Value, 0);
    EXPECT_EQ(At(Render(&b), 5, 5), Colour::BarrRight);
    Press(&b, 5, 5);
    EXPECT_EQ(At(Render(&b), 5, 5), Colour::BarrRightDn);
    Release(&b, 5, 5);
    b.SetValue(2);
    EXPECT_EQ(qAlpha(At(Render(&b), 5, 5)), 0) << "no picture for other values";
    Click(&b, 5, 5, 5, 5);
    EXPECT_EQ(log, (EventLog{"change -1 0", "change -1 1", "change -1 0"}));
}

TEST_F(PushButtons, ArrowButtonActsOnlyOnAReleaseStrictlyInside)
{
    ArrowButton a;
    a.Facing = 1;
    a.resize(34, 140);
    EventLog log;
    Record(log, &a, &ArrowButton::Action, "action");
    QImage img = Render(&a);
    EXPECT_EQ(At(img, 1, 5), 0xFF383838u);
    EXPECT_EQ(At(img, 0, 5), 0xFF6A6A6Au);
    EXPECT_EQ(At(img, 33, 139), 0xFF6A6A6Au);
    EXPECT_EQ(At(img, 4, 60), Colour::ArrowR);
    EXPECT_EQ(At(img, 2, 60), 0xFF383838u);
    Press(&a, 10, 10);
    img = Render(&a);
    EXPECT_EQ(At(img, 1, 5), 0xFF494949u);
    EXPECT_EQ(At(img, 0, 5), 0xFF888888u);
    EXPECT_EQ(At(img, 4, 60), Colour::ArrowR);
    Release(&a, 10, 10);
    EXPECT_EQ(At(Render(&a), 1, 5), 0xFF383838u);
    for (QPoint p : {QPoint(0, 10), QPoint(10, 0), QPoint(34, 10), QPoint(10, 140)}) Click(&a, 10, 10, p.x(), p.y());
    EXPECT_EQ(log, EventLog{"action -1"});

    a.Facing = 0;
    EXPECT_EQ(At(Render(&a), 4, 60), Colour::ArrowL);
    a.Facing = 2;
    EXPECT_EQ(At(Render(&a), 4, 60), 0xFF383838u);
}
