// The on-screen piano: the key under a point, and the key events of presses, drags and releases.
#include "keyboard/grand_piano.h"

#include <gtest/gtest.h>

#include "controls/control_test_support.h"
#include "skin/skin_pictures.h"

namespace {

using namespace ControlTest;

class PianoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SkinPictures::ClearCache();
        piano.resize(744, 94);
        piano.Open();
        Record(log, &piano, &GrandPiano_Class::Key_ON, "on");
        Record(log, &piano, &GrandPiano_Class::Key_OFF, "off");
    }
    GrandPiano_Class piano;
    EventLog log;
};

TEST_F(PianoTest, KeyUnderAPoint)
{
    const struct {
        int x, y, key;
    } cases[] = {
        {0, 0, 0},     {0, 93, 0},   {10, 0, 1},    {10, 63, 0},  // C sharp takes the pixel left of its edge, in its
                                                                  // band only
        {18, 62, 1},   {21, 0, 1},   {18, 63, 2},   {21, 90, 2},   {22, 0, 2},   {104, 62, 10}, {114, 0, 10},
        {104, 63, 9},  {107, 63, 9}, {108, 63, 11}, {114, 63, 11}, {125, 0, 11}, {126, 0, 12},  {126 * 5 + 65, 10, 66},
        {743, 63, 71}, {743, 0, 70},  // the last column at 744 pixels
        {-1, 10, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(piano.PianoZone(c.x, c.y), c.key) << c.x << "," << c.y;
}

TEST_F(PianoTest, DraggingAcrossKeysPressesEachAndTheReleaseEndsThemAll)
{
    piano.DragMe = true;
    Press(&piano, 2, 10);  // C, in the black-key band
    EXPECT_TRUE(piano.IsPressed(0));
    for (int x = 3; x <= 24; ++x) Drag(&piano, x, 10);  // through C sharp onto D
    Drag(&piano, 24, 80);                               // straight down: nothing
    EXPECT_EQ(log, (EventLog{"on 0", "on 1", "on 2"}));
    Release(&piano, 24, 80);
    EXPECT_EQ(log, (EventLog{"on 0", "on 1", "on 2", "off 0", "off 1", "off 2"}));
    for (int k : {0, 1, 2}) EXPECT_FALSE(piano.IsPressed(k));
    EXPECT_EQ(piano.LastKey(), -1);

    // Below the band the same drag passes from C to D; back onto C presses it again, once released.
    log.clear();
    Press(&piano, 2, 80);
    for (int x = 3; x <= 24; ++x) Drag(&piano, x, 80);
    for (int x = 23; x >= 2; --x) Drag(&piano, x, 80);
    Release(&piano, 2, 80);
    EXPECT_EQ(log, (EventLog{"on 0", "on 2", "on 0", "off 0", "off 2"}));
}

TEST_F(PianoTest, BeyondTheEdgeNothingHappensAndAReleaseOutsideStillEnds)
{
    piano.DragMe = true;
    Press(&piano, 740, 80);  // B, key 71
    Drag(&piano, 760, 80);
    Drag(&piano, 740, 120);
    Drag(&piano, -5, 80);
    EXPECT_EQ(log, (EventLog{"on 71"}));
    Drag(&piano, 725, 80);  // back over a new key (A)
    Release(&piano, 900, 300);
    EXPECT_EQ(log, (EventLog{"on 71", "on 69", "off 69", "off 71"}));
    // Outside the control or with the secondary button: nothing, and nothing follows.
    log.clear();
    Press(&piano, 2, 96);
    Press(&piano, 2, 10, Qt::RightButton);
    Drag(&piano, 30, 10, Qt::RightButton);
    Release(&piano, 30, 10, Qt::RightButton);
    EXPECT_TRUE(log.empty());
}

TEST_F(PianoTest, WithoutDragOnlyThePressedKeyAndKeysLitFromOutside)
{
    Press(&piano, 2, 80);
    for (int x = 3; x <= 40; ++x) Drag(&piano, x, 80);
    Release(&piano, 40, 80);
    EXPECT_EQ(log, (EventLog{"on 0", "off 0"}));

    // Lit from outside: raises nothing; clicked while it is the last key lit, no Key_ON either,
    // but the release reports it like the mouse's own.
    log.clear();
    piano.PaintKeyDN(128, true);
    piano.PaintKeyDN(-1, true);
    piano.PaintKeyDN(5, true);
    EXPECT_TRUE(piano.IsPressed(5));
    EXPECT_EQ(piano.LastKey(), 5);
    Press(&piano, 55, 80);
    Release(&piano, 55, 80);
    EXPECT_EQ(log, (EventLog{"off 5"}));
    // After any release the last key is pressed again with a Key_ON.
    piano.PaintKeyDN(7, true);
    piano.PaintKeyUP(30, true);
    log.clear();
    Press(&piano, 73, 80);
    Release(&piano, 73, 80);
    EXPECT_EQ(log, (EventLog{"on 7", "off 7"}));
}

TEST_F(PianoTest, KeysAreDrawnFromTheirPicturesPressedOrNot)
{
    const QImage up = Render(&piano);
    piano.PaintKeyDN(0, true);
    piano.PaintKeyDN(1, true);
    const QImage down = Render(&piano);
    EXPECT_NE(At(up, 5, 85), At(down, 5, 85));    // C
    EXPECT_NE(At(up, 15, 30), At(down, 15, 30));  // C sharp
    EXPECT_EQ(At(up, 25, 85), At(down, 25, 85));  // D untouched
    EXPECT_EQ(qAlpha(At(up, 15, 30)), 255);       // the black key stays on top of C and D
    // Keys whose left edge lies beyond the width are not drawn.
    EXPECT_EQ(qAlpha(At(up, 743, 85)), 255);
    piano.resize(1334, 94);
    piano.PaintKeyDN(127, true);
    const QImage wide = Render(&piano);
    EXPECT_EQ(qAlpha(At(wide, 1333, 85)), 255);
    EXPECT_TRUE(piano.IsPressed(0));  // pressed states survive the new picture
}

TEST_F(PianoTest, PlaysWithPlainKeysWhenThePicturesAreMissing)
{
    StandInResources empty;
    GrandPiano_Class plain;
    plain.resize(744, 94);
    plain.Open();
    const QImage img = Render(&plain);
    EXPECT_EQ(At(img, 5, 85), qRgb(255, 255, 255));
    EXPECT_EQ(qAlpha(At(img, 15, 30)), 255);
    EXPECT_NE(At(img, 15, 30), qRgb(255, 255, 255));  // black key not covered by D
    EventLog plainLog;
    Record(plainLog, &plain, &GrandPiano_Class::Key_ON, "on");
    Press(&plain, 15, 30);
    Release(&plain, 15, 30);
    EXPECT_EQ(plainLog, EventLog{"on 1"});
}

}  // namespace
