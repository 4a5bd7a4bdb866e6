// MoonPanelClass: the plate of its kind, the caption at its baseline, Punch.
#include "controls/group_panel.h"

#include <gtest/gtest.h>

#include "control_test_support.h"

using namespace ControlTest;

namespace {
class GroupPanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetEditor();
        for (const char* piece :
             {"SkinALT.bmp", "SkinART.bmp", "SkinALB.bmp", "SkinARB.bmp", "SkinALM.bmp", "SkinARM.bmp"})
            skin.Put(piece, Solid(20, 20, Colour::PanelFill));
        for (const char* piece : {"SkinAmMT.bmp", "SkinAmMB.bmp", "SkinAm.bmp"})
            skin.Put(piece, Solid(60, 90, Colour::PanelFill));
        for (const char* mask : {"SkinAmLT.bmp", "SkinAmRT.bmp", "SkinAmLB.bmp", "SkinAmRB.bmp"})
            skin.Put(mask, Solid(20, 20, 0xFF000000));
    }
    SkinFixture skin;
};

// The rows and columns holding white caption pixels.
QRect WhiteArea(const QImage& img)
{
    QRect area;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == 0xFFFFFFFFu) area |= QRect(x, y, 1, 1);
    return area;
}
}  // namespace

TEST_F(GroupPanel, PlateAloneWithoutCaption)
{
    MoonPanelClass panel;
    panel.resize(819, 148);
    const QImage img = Render(&panel);
    EXPECT_EQ(At(img, 400, 70), Colour::PanelFill);
    EXPECT_EQ(At(img, 818, 147), Colour::PanelFill);
    EXPECT_TRUE(WhiteArea(img).isNull());
}

TEST_F(GroupPanel, CaptionStartsAtItsLeftAndSitsOnItsBaseline)
{
    MoonPanelClass panel;
    panel.resize(597, 148);
    panel.Caption = "SEQUENCE 1";  // no descenders
    panel.CapLeft = 10;
    panel.CapTop = 20;
    const QRect text = WhiteArea(Render(&panel));
    ASSERT_FALSE(text.isNull());
    EXPECT_GE(text.left(), 10);
    EXPECT_LE(text.left(), 13);
    EXPECT_LE(text.bottom(), 20);
    EXPECT_GE(text.bottom(), 18);

    panel.Textsize = 30;  // shows at the next paint
    EXPECT_GT(WhiteArea(Render(&panel)).height(), text.height());
}

TEST_F(GroupPanel, KindsOfPlate)
{
    MoonPanelClass panel;
    panel.resize(200, 400);  // taller than the two-row plate covers
    panel.Caption = "X";
    panel.CapLeft = 50;
    panel.CapTop = 300;
    panel.BackType = 1;
    EXPECT_EQ(At(Render(&panel), 100, 290), Colour::PanelFill);
    panel.BackType = 0;
    EXPECT_NE(At(Render(&panel), 100, 290), Colour::PanelFill) << "the band the two fill rows leave";
    panel.BackType = 2;
    const QImage bare = Render(&panel);
    EXPECT_EQ(qAlpha(At(bare, 100, 100)), 0) << "no plate: the window shows through";
    EXPECT_FALSE(WhiteArea(bare).isNull());
}

TEST_F(GroupPanel, PunchKeepsACaptionedPlateAside)
{
    MoonPanelClass panel;
    panel.resize(100, 60);
    panel.Caption = "SEQ";
    panel.CapLeft = 10;
    panel.CapTop = 20;
    panel.BackType = 2;
    panel.Punch(300, 100, true);
    ASSERT_EQ(panel.Gg.size(), QSize(300, 100));
    EXPECT_EQ(At(panel.Gg, 200, 80), Colour::PanelFill);
    EXPECT_FALSE(WhiteArea(panel.Gg).isNull());
    EXPECT_EQ(qAlpha(At(Render(&panel), 80, 50)), 0) << "the panel itself is unchanged";
}
