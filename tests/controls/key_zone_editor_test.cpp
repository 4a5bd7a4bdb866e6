// KeyZoneClass: lanes and handles drawn at the notes' positions, the handle hit
// test, drag rules, the setters pushing the other end, and the pointer events.
#include "controls/key_zone_editor.h"

#include <gtest/gtest.h>

#include <memory>

#include "control_test_support.h"
#include "core/global_state.h"

using namespace ControlTest;

namespace {
class KeyZoneEditor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetEditor();
        Q_Declar::KeyListCol[0] = "C-2";
        Q_Declar::KeyListCol[127] = "G8";
        zone = new KeyZoneClass(&panel);
        zone->move(26, 243);
        zone->resize(600, 100);  // the layout's size; opening replaces it
        zone->Open();
        Record(log, zone, &KeyZoneClass::ValueChangedL, "L");
        Record(log, zone, &KeyZoneClass::ValueChangedR, "R");
        Record(log, zone, &KeyZoneClass::ZonePointer, "pointer");
    }
    static int LaneY(int lane) { return 40 + 17 * lane + 8; }

    SkinFixture skin;
    QWidget panel;
    KeyZoneClass* zone = nullptr;
    EventLog log;
};
}  // namespace

TEST_F(KeyZoneEditor, NewControlShowsFullRangeLanesUnderTheKeyStrip)
{
    EXPECT_EQ(zone->size(), QSize(596, 110));
    const QImage img = Render(zone);
    const QRgb handle = 0xFFFF7F00, bar = 0xFF46BAFF, lane = 0xFF15557C, ground = 0xFF1E376D;
    EXPECT_EQ(At(img, 35, 5), Colour::Octave);
    EXPECT_EQ(At(img, 560, 29), Colour::Octave) << "strip scaled to 526 wide";
    EXPECT_EQ(At(img, 34, 5), ground);
    EXPECT_EQ(At(img, 561, 5), ground);
    EXPECT_EQ(At(img, 100, 35), ground) << "the strip keeps its own height";
    for (int i = 0; i < 4; ++i) {
        const int y = LaneY(i);
        EXPECT_EQ(At(img, 37, y), handle) << "low handle at the band's left end";
        EXPECT_EQ(At(img, 558, y), handle) << "high handle at 556-560";
        EXPECT_EQ(At(img, 556, y), 0xFF000000u);
        EXPECT_EQ(At(img, 300, y), bar);
        EXPECT_EQ(At(img, 300, y - 5), lane);
        EXPECT_EQ(At(img, 1, y - 7), 0xFF000000u) << "name box";
    }
    EXPECT_EQ(At(img, 300, 40 + 17 * 4), ground);
}

TEST_F(KeyZoneEditor, HandlesAreHitInAFiveColumnWindow)
{
    zone->SetValueL(1, 24);  // handle at 101 + 35
    zone->SetValueR(1, 60);  // handle at 248 + 35
    struct Case {
        int x;
        bool taken;
        int handle;
    } cases[] = {{136, false, 0}, {137, true, 0}, {141, true, 0}, {142, false, 0},
                 {283, false, 0}, {284, true, 1}, {288, true, 1}, {289, false, 0}};
    for (const auto& k : cases) {
        log.clear();
        zone->kValue = -1;
        Press(zone, k.x, LaneY(1));
        Drag(zone, 35 + 49 * 3 + 17, LaneY(1));  // note 40, between the two ends
        Release(zone, 35 + 49 * 3 + 17, LaneY(1));
        EXPECT_EQ(!log.empty(), k.taken) << "x " << k.x;
        if (k.taken) {
            EXPECT_EQ(zone->HL(), k.handle) << "x " << k.x;
        }
        zone->SetValueL(1, 24);
        zone->SetValueR(1, 60);
    }
}

TEST_F(KeyZoneEditor, PressOffTheLanesStartsNoDrag)
{
    Press(zone, 37, 20);  // on the key strip
    Drag(zone, 200, 20);
    Release(zone, 200, 20);
    Press(zone, 37, 40 + 17 * 4 + 1);  // below the last lane
    EXPECT_EQ(zone->CurIndex(), 4) << "the lane is noted even when the press is not taken";
    Drag(zone, 200, 111);
    Release(zone, 200, 111);
    EXPECT_TRUE(log.empty());
}

TEST_F(KeyZoneEditor, DragKeepsTheLowKeyAtOrBelowTheHighKey)
{
    zone->SetValueR(2, 60);
    log.clear();
    Press(zone, 37, LaneY(2));
    Drag(zone, 35 + 49 * 6, LaneY(2));      // note 72: beyond the high key, refused
    Drag(zone, 35 + 49 * 5 + 1, LaneY(2));  // note 60: onto the high key, accepted
    Drag(zone, -40, LaneY(0));              // left of the band: note 0; the lane stays the pressed one
    Release(zone, -40, LaneY(0));
    EXPECT_EQ(log, (EventLog{"L 2", "pointer true 309", "L 2", "pointer true 61", "pointer false 35"}));
    EXPECT_EQ(zone->ValueL[2], 0);
    EXPECT_EQ(zone->ValueR[2], 60);

    log.clear();
    Press(zone, 35 + 248 + 2, LaneY(2));  // the high handle
    Drag(zone, 900, LaneY(2));
    Release(zone, 900, LaneY(2));
    EXPECT_EQ(log, (EventLog{"R 2", "pointer true 582", "pointer false 35"}));
    EXPECT_EQ(zone->ValueR[2], 127);
}

TEST_F(KeyZoneEditor, FirstStepOfANewDragOnTheLastNoteIsIgnored)
{
    Press(zone, 37, LaneY(0));
    Drag(zone, 35 + 49 * 2 + 1, LaneY(0));  // note 24
    Release(zone, 35 + 49 * 2 + 1, LaneY(0));
    zone->SetValueL(0, 10);
    log.clear();
    Press(zone, 35 + 42 + 2, LaneY(0));     // note 10's handle
    Drag(zone, 35 + 49 * 2 + 1, LaneY(0));  // 24 again: the last drag ended there
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(zone->ValueL[0], 10);
}

TEST_F(KeyZoneEditor, HandlesOnOneSpotSeparateTheWayThatIsFree)
{
    zone->SetValueR(3, 60);
    zone->SetValueL(3, 60);
    log.clear();
    Press(zone, 5, LaneY(3));  // on the name box: still taken
    EXPECT_EQ(zone->HL(), 1);
    Drag(zone, 35 + 49 * 6, LaneY(3));
    Release(zone, 35 + 49 * 6, LaneY(3));
    EXPECT_EQ(zone->ValueR[3], 72);

    zone->SetValueL(0, 127);
    EXPECT_EQ(zone->ValueR[0], 127);
    Press(zone, 300, LaneY(0));
    EXPECT_EQ(zone->HL(), 0);
}

TEST_F(KeyZoneEditor, SettersPullTheOtherEndAlongAndReportIt)
{
    zone->SetValueR(1, 80);
    EXPECT_TRUE(log.empty());
    zone->SetValueL(1, 100);
    EXPECT_EQ(zone->ValueL[1], 100);
    EXPECT_EQ(zone->ValueR[1], 100);
    EXPECT_EQ(log, EventLog{"R 1"});
    log.clear();
    zone->SetValueR(1, 20);
    EXPECT_EQ(zone->ValueL[1], 20);
    EXPECT_EQ(log, EventLog{"L 1"});
    log.clear();
    zone->SetValueR(1, 20);
    zone->SetValueL(1, 20);
    EXPECT_TRUE(log.empty());
}

TEST_F(KeyZoneEditor, ValuesFromOutsideStayInTheTable)
{
    zone->SetValueL(0, 300);
    EXPECT_EQ(zone->ValueL[0], 127);
    EXPECT_EQ(zone->ValueR[0], 127);
    zone->SetValueR(1, -5);
    EXPECT_EQ(zone->ValueR[1], 0);
    zone->SetValueL(4, 10);  // no such lane
    zone->SetValueR(-1, 10);
    zone->SetValueL(99, 10);
    EXPECT_EQ(zone->ValueL[4], 0);
    Render(zone);
}
