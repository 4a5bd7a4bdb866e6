// Caption labels: caption placement, painting and clicks.
#include "controls/caption_labels.h"

#include <gtest/gtest.h>

#include "control_test_support.h"

using namespace ControlTest;

namespace {
class CaptionLabels : public ::testing::Test
{
protected:
    void SetUp() override { ResetEditor(); }
    SkinFixture skin;
};

bool HasColourIn(const QImage& img, QRect area, QRgb colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (img.pixel(x, y) == colour) return true;
    return false;
}
}  // namespace

TEST_F(CaptionLabels, NamePlateDrawsTheNameAtItsPlaceAndClicksOnRelease)
{
    LabelNClass plate;
    plate.resize(184, 25);
    plate.Bold = true;
    plate.Centered = true;  // not used: the name always starts at x 10
    EventLog log;
    Record(log, &plate, &LabelNClass::Click, "click");
    plate.setCaption("MMMM");
    EXPECT_EQ(plate.Caption(), "MMMM");
    const QImage img = Render(&plate);
    EXPECT_FALSE(HasColourIn(img, QRect(0, 0, 10, 25), 0xFF00FFFF));
    EXPECT_TRUE(HasColourIn(img, QRect(10, 3, 60, 17), 0xFF00FFFF));
    EXPECT_FALSE(HasColourIn(img, QRect(10, 20, 60, 5), 0xFF00FFFF)) << "baseline at 19";
    EXPECT_EQ(At(img, 150, 20), Colour::Lcd);
    EXPECT_TRUE(log.empty());

    Click(&plate, 5, 5, 184, 25);  // the far edge still counts as inside
    Click(&plate, 5, 5, 185, 5);
    Click(&plate, 5, 5, 5, -1);
    EXPECT_EQ(log, EventLog{"click -1"});
}

TEST_F(CaptionLabels, ValueLabelCentresByEstimate)
{
    struct Case {
        bool centred;
        std::string caption;
        int capLeft;
    } cases[] = {{true, "", 50}, {true, "127", 41}, {true, std::string(40, 'x'), -60}, {false, "127", 4}};
    for (const auto& k : cases) {
        LabelValueClass label;
        label.resize(100, 18);
        label.Centered = k.centred;
        label.Open();
        label.setCaption(k.caption);
        EXPECT_EQ(label.CapLeft(), k.capLeft) << k.caption;
    }
    // A caption from the layout is placed with 7.5 pixels a byte at open.
    LabelValueClass label;
    label.resize(100, 18);
    label.Centered = true;
    label.setCaption("abc");
    label.Open();
    EXPECT_EQ(label.CapLeft(), 38);
    label.setCaption("abc");
    EXPECT_EQ(label.CapLeft(), 41);
}

TEST_F(CaptionLabels, ValueLabelBackgrounds)
{
    LabelValueClass tiles;
    tiles.resize(119, 18);
    const QImage t = Render(&tiles);
    EXPECT_EQ(At(t, 0, 0), Colour::SkinAm);
    EXPECT_EQ(At(t, 118, 17), Colour::SkinAm);

    LabelValueClass boxed;
    boxed.resize(100, 18);
    boxed.HasBorder = true;
    boxed.BackColor = QColor(0x12, 0x34, 0x56);
    const QImage b = Render(&boxed);
    EXPECT_EQ(qAlpha(At(b, 0, 0)), 0) << "corners are left out";
    EXPECT_EQ(At(b, 0, 5), 0xFF000000u);
    EXPECT_EQ(At(b, 99, 5), 0xFF000000u);
    EXPECT_EQ(At(b, 50, 0), 0xFF000000u);
    EXPECT_EQ(At(b, 50, 17), 0xFF000000u);
    EXPECT_EQ(At(b, 90, 8), 0xFF123456u);
}

TEST_F(CaptionLabels, ValueLabelClicksLikeTheNamePlate)
{
    LabelValueClass label;
    label.Index = 2;
    label.resize(100, 18);
    EventLog log;
    Record(log, &label, &LabelValueClass::Click, "click");
    label.setCaption("x");
    Click(&label, 5, 5, 50, 9);
    Press(&label, 5, 5);
    Drag(&label, 200, 9);
    Release(&label, 200, 9);
    EXPECT_EQ(log, EventLog{"click 2"});
}

TEST_F(CaptionLabels, PlainLabelKeepsItsBaselineWhateverTheSize)
{
    LabelClass label;
    label.resize(195, 30);
    label.FontSize = 20;
    label.ForeColor = QColor(0xB9, 0xC1, 0xFD);
    label.BackColor = QColor(0x00, 0x00, 0x2F);
    label.setCaption("HHHH");
    const QImage img = Render(&label);
    EXPECT_EQ(At(img, 190, 28), 0xFF00002Fu);
    EXPECT_TRUE(HasColourIn(img, QRect(3, 0, 80, 13), 0xFFB9C1FD));
    EXPECT_FALSE(HasColourIn(img, QRect(0, 13, 195, 17), 0xFFB9C1FD));
}
