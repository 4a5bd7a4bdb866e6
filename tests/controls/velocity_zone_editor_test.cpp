// VelZoneClass: the vertical twin of the key zone editor.
#include "controls/velocity_zone_editor.h"

#include <gtest/gtest.h>

#include "control_test_support.h"

using namespace ControlTest;

namespace {
class VelocityZoneEditor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetEditor();
        zone = new VelZoneClass(&panel);
        zone->move(661, 185);
        zone->resize(100, 169);
        zone->Open();
        Record(log, zone, &VelZoneClass::ValueChangedB, "B");
        Record(log, zone, &VelZoneClass::ValueChangedT, "T");
        Record(log, zone, &VelZoneClass::ZonePointer, "pointer");
    }
    static int LaneX(int lane) { return 36 * lane + 18; }

    QWidget panel;
    VelZoneClass* zone = nullptr;
    EventLog log;
};
}  // namespace

TEST_F(VelocityZoneEditor, NewControlShowsLanesFromOneTo127)
{
    EXPECT_EQ(zone->size(), QSize(162, 164));
    const QImage img = Render(zone);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(zone->ValueB[static_cast<std::size_t>(i)], 1);
        EXPECT_EQ(At(img, LaneX(i), 18), 0xFFFF7F00u) << "top handle at y 16";
        EXPECT_EQ(At(img, LaneX(i), 144), 0xFFFF7F00u) << "bottom handle at y 142";
        EXPECT_EQ(At(img, LaneX(i), 80), 0xFF46BAFFu);
        EXPECT_EQ(At(img, 36 * i + 5, 2), 0xFF000000u) << "number box";
        EXPECT_EQ(At(img, 36 * i + 5, 150), 0xFF000000u);
    }
    EXPECT_EQ(qAlpha(At(img, 150, 80)), 0) << "no background of its own";
}

TEST_F(VelocityZoneEditor, DragStaysWithinTheLaneAndTheOtherHandle)
{
    zone->SetValueT(1, 100);
    Press(zone, LaneX(1), 149);  // 7 rows under the bottom handle: still it
    Drag(zone, 0, 130);          // 13
    Drag(zone, 0, 300);          // below the lane: 0
    Drag(zone, 0, 10);           // 127, above the top handle: refused
    Drag(zone, 0, 43);           // onto the top handle's value: accepted
    Release(zone, 0, 43);
    EXPECT_EQ(log, (EventLog{"B 1", "pointer true 315", "B 1", "pointer true 328", "B 1", "pointer true 228",
                             "pointer false 16"}));
    EXPECT_EQ(zone->ValueB[1], 100);

    log.clear();
    Press(zone, LaneX(2), 150);  // 8 rows under the bottom handle: missed
    Press(zone, 150, 80);        // right of the last column
    Drag(zone, 0, 50);
    EXPECT_TRUE(log.empty());
}

TEST_F(VelocityZoneEditor, HandlesOnOneValueSeparateTheWayThatIsFree)
{
    zone->SetValueT(0, 60);
    zone->SetValueB(0, 60);
    Press(zone, LaneX(0), 5);
    Release(zone, LaneX(0), 5);
    EXPECT_EQ(zone->BT(), 1);
    zone->SetValueB(2, 127);
    Press(zone, LaneX(2), 100);
    EXPECT_EQ(zone->BT(), 0);
}

TEST_F(VelocityZoneEditor, SettersPullTheOtherEndAlong)
{
    zone->SetValueB(3, 40);
    log.clear();
    zone->SetValueT(3, 10);
    EXPECT_EQ(zone->ValueB[3], 10);
    EXPECT_EQ(zone->ValueT[3], 10);
    EXPECT_EQ(log, EventLog{"B 3"});
    zone->SetValueT(3, 200);
    EXPECT_EQ(zone->ValueT[3], 127);
    zone->SetValueB(9, 1);  // no such lane
}
