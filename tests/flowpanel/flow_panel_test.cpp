// The flow panel's control table, its set-up, what it paints for a known program, and its hit tests.
#include <QPainter>
#include <map>
#include <set>

#include "flowpanel/flow_fixture.h"
#include "flowpanel/flow_layout.h"
#include "skin/flow_graphics.h"
#include "skin/knob_frames.h"
#include "skin/skin_pictures.h"

namespace {

using FlowTest::FillVoice;

class FlowPanelTest : public FlowTest::Base
{
};

// A rendered panel, so that every slot has been painted.
QImage Painted(Paramflow& panel)
{
    return panel.grab().toImage();
}

TEST_F(FlowPanelTest, ControlTableHasEveryParameterButTwoInsideTheDiagram)
{
    Paramflow panel;
    std::map<int, int> kinds;
    int count = 0, right = 0, bottom = 0, left = 10000, top = 10000;
    for (int slot = 0; slot < Paramflow::kSlots; ++slot) {
        if (panel.WidthX[slot] == 0) {
            EXPECT_EQ(panel.CntType[slot], 0) << slot;
            EXPECT_TRUE(panel.LabP[slot].isNull()) << slot;
            continue;
        }
        ++count;
        ++kinds[panel.CntType[slot]];
        right = std::max(right, panel.LeftX[slot] + panel.WidthX[slot]);
        bottom = std::max(bottom, panel.TopX[slot] + panel.HeightX[slot]);
        left = std::min(left, panel.LeftX[slot]);
        top = std::min(top, panel.TopX[slot]);
    }
    EXPECT_EQ(count, 129);
    EXPECT_EQ(kinds, (std::map<int, int>{{0, 33}, {1, 3}, {3, 87}, {5, 2}, {6, 1}, {200, 3}}));
    for (int n = 0; n < 128; ++n) EXPECT_EQ(panel.WidthX[n] != 0, n != 63 && n != 88) << n;
    EXPECT_EQ(right, 1627);
    EXPECT_EQ(bottom, 640);
    EXPECT_EQ(left, 14);
    EXPECT_EQ(top, 5);
    // Knobs are 51 x 51, switches 25 x 14, the rest 18 high.
    for (int n = 0; n < 128; ++n) {
        if (panel.CntType[n] == 3 && panel.WidthX[n]) {
            EXPECT_EQ(QSize(panel.WidthX[n], panel.HeightX[n]), QSize(51, 51));
        }
        if (panel.CntType[n] == 1) {
            EXPECT_EQ(QSize(panel.WidthX[n], panel.HeightX[n]), QSize(25, 14));
        }
    }

    Paramflow second;
    EXPECT_EQ(second.LeftX, panel.LeftX);
    EXPECT_EQ(second.TopX, panel.TopX);
    EXPECT_EQ(second.CntType, panel.CntType);
}

TEST_F(FlowPanelTest, SetUpTakesTheTablesLimitsAndBuildsTheFieldPictures)
{
    Paramflow panel;
    for (int n = 0; n < 128; ++n) {
        if (panel.WidthX[n] == 0) {
            EXPECT_EQ(panel.mValue[n], 0) << n;
            EXPECT_EQ(panel.Max[n], 0) << n;
            continue;
        }
        EXPECT_EQ(panel.mValue[n], -99) << n;
        EXPECT_EQ(panel.Value[n], 0) << n;
        if (panel.CntType[n] == 1) {
            EXPECT_EQ(panel.Min[n], 0) << n;
            EXPECT_EQ(panel.Max[n], 1) << n;
        } else {
            EXPECT_EQ(panel.Min[n], Q_Declar::SP_Min[n]) << n;
            EXPECT_EQ(panel.Max[n], Q_Declar::SP_Max[n]) << n;
        }
        EXPECT_EQ(panel.Range[n], panel.CntType[n] == 3 ? float(Q_Declar::SP_Max[n] - Q_Declar::SP_Min[n]) : 0.0f) << n;
        const bool boxed = panel.CntType[n] == 0 || panel.CntType[n] == 5 || panel.CntType[n] == 6;
        EXPECT_EQ(!panel.LabP[n].isNull(), boxed) << n;
        if (boxed) {
            EXPECT_EQ(panel.LabP[n].size(), QSize(panel.WidthX[n], 18)) << n;
        }
    }
    for (int slot = 201; slot <= 203; ++slot) {
        EXPECT_EQ(panel.Value[slot], 0);
        EXPECT_EQ(panel.mValue[slot], 0);
        EXPECT_EQ(panel.Max[slot], 0);
    }
    EXPECT_FALSE(panel.EnvC[0]);
    EXPECT_EQ(panel.EnvC[1]->TypeX, 1);
    EXPECT_EQ(panel.EnvC[2]->TypeX, 0);
    EXPECT_EQ(panel.EnvC[3]->TypeX, 2);
    for (const QImage& row : panel.SEQPIC) EXPECT_EQ(row.size(), QSize(448, 140));
    EXPECT_EQ(panel.ScaleD, 1.0f);

    // The bevel: brightest at row 10, darker both ways, the frame's bottom line last.
    const QImage& bevel = panel.LabP[55];
    EXPECT_EQ(QColor(bevel.pixel(30, 10)), QColor(35, 35, 35));
    EXPECT_EQ(QColor(bevel.pixel(30, 16)), QColor(14, 14, 14));
    EXPECT_EQ(QColor(bevel.pixel(30, 3)), QColor(14, 14, 14));
    EXPECT_EQ(QColor(bevel.pixel(30, 17)), QColor(0x76, 0x67, 0x6B));
    EXPECT_EQ(QColor(bevel.pixel(0, 9)), QColor(0x46, 0x3E, 0x40));
    // The menu box: black inside, the arrow 14 pixels from the right end.
    const QImage& narrow = panel.LabP[69];
    EXPECT_EQ(QColor(narrow.pixel(10, 9)), QColor(0, 0, 0));
    EXPECT_EQ(QColor(narrow.pixel(0, 0)), QColor(0x22, 0x1E, 0x1F));
    const QImage& arrow = SkinPictures::Get("SmallArr.png");
    ASSERT_FALSE(arrow.isNull());
    bool arrowDrawn = false;
    for (int y = 0; y < arrow.height(); ++y)
        for (int x = 0; x < arrow.width(); ++x)
            if (qAlpha(arrow.pixel(x, y)) == 255)
                arrowDrawn = arrowDrawn || narrow.pixel(36 + x, 5 + y) == arrow.pixel(x, y);
    EXPECT_TRUE(arrowDrawn);
}

TEST_F(FlowPanelTest, AKnownProgramShowsEveryValueTextAndKnobFrame)
{
    FillVoice(0, 5);
    Q_Declar::PRG_PAR[0][2] = Q_Declar::SP_Min[2];  // a knob at each end
    Q_Declar::PRG_PAR[0][3] = Q_Declar::SP_Max[3];
    Q_Declar::PRG_PAR[0][34] = 0;
    Q_Declar::PRG_PAR[0][80] = 1;
    Paramflow panel;
    panel.set_AllValues(0);
    Painted(panel);
    for (int n = 0; n < 128; ++n) {
        const int v = Q_Declar::PRG_PAR[0][n];
        EXPECT_EQ(panel.Value[n], v) << n;
        EXPECT_EQ(panel.mValue[n], v) << n;
        if (panel.WidthX[n] == 0) {
            EXPECT_EQ(panel.ValueLabel[n], "") << n;  // never computed
            continue;
        }
        const std::string& table = Q_Declar::SndParDes[n][v];
        EXPECT_EQ(panel.ValueLabel[n], table.empty() ? std::to_string(v) : table) << n;
        if (panel.CntType[n] == 3) {
            EXPECT_EQ(panel.KnobIndex[n], Knob_module::FrameFor(v, panel.Min[n], panel.Range[n])) << n;
        }
    }
    EXPECT_EQ(panel.KnobIndex[2], 0);
    EXPECT_EQ(panel.KnobIndex[3], 55);
    EXPECT_EQ(panel.ValueLabel[80], "4 P");
    EXPECT_EQ(panel.ValueLabel[34], "OFF");
}

TEST_F(FlowPanelTest, SwitchesShowTheirLampAndTheEnvelopesTheirGraphs)
{
    Q_Declar::PRG_PAR[0][65] = 1;
    Q_Declar::PRG_PAR[0][34] = 0;
    Q_Declar::PRG_PAR[0][26] = 10;
    Q_Declar::PRG_PAR[0][27] = 60;
    Q_Declar::PRG_PAR[0][28] = 100;
    Q_Declar::PRG_PAR[0][29] = 40;
    Paramflow panel;
    panel.set_AllValues(0);
    panel.EnvC[2]->SetEnvSnd(26);
    const QImage shot = Painted(panel);
    const QImage& on = SkinPictures::Get("LedOvR1.png");
    const QImage& off = SkinPictures::Get("LedOvR0.png");
    ASSERT_FALSE(on.isNull());
    // Where the two lamps differ, each switch shows its own.
    for (int y = 0; y < on.height(); ++y)
        for (int x = 0; x < on.width(); ++x) {
            if (on.pixel(x, y) == off.pixel(x, y) || qAlpha(on.pixel(x, y)) < 255 || qAlpha(off.pixel(x, y)) < 255)
                continue;
            EXPECT_EQ(shot.pixel(126 + x, 6 + y), on.pixel(x, y));
            EXPECT_EQ(shot.pixel(1108 + x, 283 + y), off.pixel(x, y));
        }
    // The amplifier graph is drawn where its slot stands, at full size.
    const QImage& graph = panel.EnvC[2]->SLF;
    EXPECT_EQ(shot.copy(777, 285, 200, 58).convertToFormat(QImage::Format_RGB32),
              graph.convertToFormat(QImage::Format_RGB32));
}

TEST_F(FlowPanelTest, StepPicturesShowBarsResetAndOffMarks)
{
    const struct {
        int value;
        int barTop;   // -1: no bar
        QColor mark;  // invalid: no mark at the top
    } cases[] = {{0, 117, {}},  {100, 17, {}}, {57, 60, {}}, {101, -1, QColor(0, 255, 255)}, {102, -1, QColor(0, 0, 0)},
                 {103, -1, {}}, {127, -1, {}}};
    Paramflow panel;
    const QImage& bar = SkinPictures::Get("VLedsm2.png");
    ASSERT_FALSE(bar.isNull());
    Paramflow background;
    Q_Declar::SEQ_PAR[0][37] = 255;  // outside every meaning: the background alone
    background.SetSlider(0, 37);
    const QImage plain = background.Slider[2][5];
    for (const auto& c : cases) {
        Q_Declar::SEQ_PAR[0][37] = c.value;
        panel.SetSlider(0, 37);
        const QImage& step = panel.Slider[2][5];
        ASSERT_EQ(step.size(), QSize(27, 140)) << c.value;
        // Step 37 is row 2, column 5: 140 pixels into its row picture.
        EXPECT_EQ(panel.SEQPIC[2].copy(140, 0, 27, 140), step.convertToFormat(panel.SEQPIC[2].format())) << c.value;
        if (c.barTop >= 0) {
            EXPECT_NE(step.pixel(14, 125), plain.pixel(14, 125)) << c.value;  // the bar ends at 126
            EXPECT_EQ(step.pixel(14, 127), plain.pixel(14, 127)) << c.value;
            EXPECT_NE(step.pixel(14, c.barTop), plain.pixel(14, c.barTop)) << c.value;
            if (c.barTop > 3) {
                EXPECT_EQ(step.pixel(14, c.barTop - 2), plain.pixel(14, c.barTop - 2)) << c.value;
            }
        } else {
            EXPECT_EQ(step.pixel(14, 100), plain.pixel(14, 100)) << c.value;
        }
        if (c.mark.isValid()) {
            EXPECT_EQ(QColor(step.pixel(1, 3)), c.mark) << c.value;
            EXPECT_EQ(QColor(step.pixel(25, 15)), c.mark) << c.value;
            EXPECT_NE(QColor(step.pixel(1, 16)), c.mark) << c.value;
        } else if (c.barTop < 0) {
            EXPECT_EQ(step, plain) << c.value;
        }
    }
}

TEST_F(FlowPanelTest, ValuesFromOutsideAreShownWithoutLeavingTheTables)
{
    Paramflow panel;
    panel.SetValue(0, 300);   // beyond a knob's maximum
    panel.SetValue(62, 200);  // a menu field's value without a text
    panel.SetValue(10, 140);  // no such wave shape
    Painted(panel);
    EXPECT_EQ(panel.ValueLabel[0], "300");
    EXPECT_EQ(panel.KnobIndex[0], 56);
    EXPECT_EQ(panel.ValueLabel[62], "200");
    EXPECT_EQ(panel.ValueLabel[10], "140");

    // A placeholder is held, never painted: the value shown before stays.
    panel.SetValue(5, 40);
    Painted(panel);
    const std::string shown = panel.ValueLabel[5];
    panel.SetValue(5, -99);
    EXPECT_EQ(panel.Value[5], -99);
    EXPECT_EQ(panel.mValue[5], 40);
    Painted(panel);
    EXPECT_EQ(panel.ValueLabel[5], shown);

    // Slots without a control take nothing.
    panel.SetValue(63, 5);
    panel.SetValue(150, 5);
    EXPECT_EQ(panel.Value[63], 0);
    EXPECT_EQ(panel.Value[150], 0);
}

TEST_F(FlowPanelTest, HitTestsTakeBothEdgesAndPreferParametersOverEnvelopes)
{
    Paramflow panel;
    const struct {
        QPoint at;
        int slot;
    } cases[] = {
        {{31, 28}, 0},    {{82, 79}, 0},    {{83, 79}, -1},   {{0, 0}, -1},       {{499, 285}, 201},
        {{500, 360}, 20}, {{777, 33}, 203}, {{780, 360}, 26}, {{1627, 513}, 118}, {{212 + 20, 600}, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(panel.FindIndex(c.at.x(), c.at.y()), c.slot) << c.at.x() << "," << c.at.y();

    panel.ScaleDown(823);
    EXPECT_EQ(panel.ScaleD, float(823.0 / 1647.0));
    EXPECT_EQ(panel.size(), QSize(823, 334));
    // Layout points from panel pixels, truncated.
    EXPECT_EQ(panel.FindIndex(16, 14), 0);
    EXPECT_EQ(panel.FindIndex(15, 13), -1);
}

TEST_F(FlowPanelTest, SectionsAreHitInsideTheirBoundsOnly)
{
    Paramflow panel;
    const struct {
        QPoint at;
        int section;
    } cases[] = {{{7, 100}, -1},    {{8, 100}, 1},     {{340, 289}, 1},   {{341, 100}, -1},  {{100, 292}, 2},
                 {{100, 450}, -1},  {{300, 500}, 4},   {{380, 100}, 5},   {{400, 300}, 6},   {{500, 100}, 7},
                 {{800, 500}, 8},   {{900, 300}, 9},   {{1100, 50}, 10},  {{1200, 300}, 11}, {{1400, 300}, 12},
                 {{1643, 300}, 13}, {{1200, 500}, 14}, {{1500, 500}, 15}, {{1645, 500}, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(panel.FindFlash(c.at.x(), c.at.y()), c.section) << c.at.x() << "," << c.at.y();
    panel.ScaleDown(823);
    EXPECT_EQ(panel.FindFlash(200, 100), 6);  // (400, 200) at full size
}

TEST_F(FlowPanelTest, ScalingSetsSizeAndScaleForEveryZoom)
{
    const struct {
        int width, height;
    } cases[] = {{1647, 670}, {1482, 602}, {1317, 535}, {1235, 502}, {988, 401},
                 {823, 334},  {658, 267},  {494, 200},  {411, 167}};
    Paramflow panel;
    for (const auto& c : cases) {
        panel.ScaleDown(c.width);
        EXPECT_EQ(panel.size(), QSize(c.width, c.height)) << c.width;
        EXPECT_EQ(panel.x(), 0);
    }
}

}  // namespace
