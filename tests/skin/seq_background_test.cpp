// The sequencer background: a rounded, white-framed body over a bottom band.
#include <gtest/gtest.h>

#include "skin/flow_graphics.h"
#include "skin_fixture.h"

TEST(SequencerBackground, CoversARowWithFrameBodyAndBand)
{
    Flow_Graf_Module::MakeSeqBack();
    const QImage& s = Flow_Graf_Module::SeqBack;
    ASSERT_EQ(s.size(), QSize(458, 140));
    const char* const frame = "#FFFFFF";
    const char* const body = "#1B496C";
    const char* const band = "#1F3B75";
    // The frame on the row's outer edge in rows 0-127, away from the rounded corners.
    for (int y = 4; y <= 123; y += 7) {
        EXPECT_EQ(ColourAt(s, 0, y), frame) << y;
        EXPECT_EQ(ColourAt(s, 457, y), frame) << y;
        EXPECT_EQ(ColourAt(s, 1, y), body) << y;
        EXPECT_EQ(ColourAt(s, 456, y), body) << y;
    }
    for (int x = 4; x <= 453; x += 7) {
        EXPECT_EQ(ColourAt(s, x, 0), frame) << x;
        EXPECT_EQ(ColourAt(s, x, 127), frame) << x;
        EXPECT_EQ(ColourAt(s, x, 64), body) << x;
        for (int y = 128; y < 140; ++y) ASSERT_EQ(ColourAt(s, x, y), band) << x << "," << y;
    }
    // Outside the rounding the band's colour shows, at the top corners as at the bottom ones.
    for (QPoint corner : {QPoint(0, 0), QPoint(457, 0), QPoint(0, 127), QPoint(457, 127)}) {
        EXPECT_EQ(ColourAt(s, corner.x(), corner.y()), band) << corner.x() << "," << corner.y();
    }
    const QImage first = s;
    Flow_Graf_Module::MakeSeqBack();
    EXPECT_EQ(Flow_Graf_Module::SeqBack, first);
}
