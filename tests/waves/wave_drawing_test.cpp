// The drawing canvas of the Wave Shape window under synthesized mouse strokes: pen, fast strokes,
// the line tool, positions outside the canvas, the readouts and the send after a stroke.
#include <QApplication>
#include <QMouseEvent>

#include "wave_window_fixture.h"

namespace {

using WaveTest::ValueOfRow;
using WaveTest::XOf;

class WaveDrawingTest : public WaveWindowTest
{
protected:
    void SetUp() override
    {
        WaveWindowTest::SetUp();
        Open();
        before = Q_Declar::Sample;
    }
    void Mode(int row) { WavTab::existing()->ModeG_Action(row); }
    // Samples that differ from before the stroke.
    std::vector<int> Changed() const
    {
        std::vector<int> out;
        for (int k = 0; k < 128; ++k)
            if (Q_Declar::Sample[k] != before[k]) out.push_back(k);
        return out;
    }
    std::array<float, 257> before{};
};

TEST_F(WaveDrawingTest, PenValuesLandOnThePointersRow)
{
    const struct {
        int y;
        float value;
    } cases[] = {{0, 65535}, {1, 364 * 179}, {90, 32760}, {179, 364}, {180, 0}, {400, 0}, {-30, 65535}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        Stroke({{XOf(40), 50}, {XOf(41), c.y}});
        EXPECT_EQ(Q_Declar::Sample[41], c.value);
        // Drawn back exactly on the pointer's row (rows outside the canvas are its edges).
        EXPECT_EQ(static_cast<int>((65536.0 - Q_Declar::Sample[41]) * 0.00275), std::clamp(c.y, 0, 180));
    }
}

TEST_F(WaveDrawingTest, AFastPenStrokeLeavesNoGaps)
{
    // One drag event jumps ten columns, from the top row to the bottom row.
    Stroke({{XOf(10), 0}, {XOf(20), 180}});
    for (int k = 10; k <= 20; ++k) EXPECT_EQ(Q_Declar::Sample[k], ValueOfRow((k - 10) * 18)) << k;
    EXPECT_EQ(Changed().front(), 10);
    EXPECT_EQ(Changed().back(), 20);

    // Back to the left, and past the canvas's edges: every column on the way is set.
    before = Q_Declar::Sample;
    Stroke({{XOf(30), 90}, {-200, 90}});
    for (int k = 0; k <= 30; ++k) EXPECT_EQ(Q_Declar::Sample[k], 32760.0f) << k;
    Stroke({{XOf(120), 0}, {900, 0}});
    for (int k = 120; k <= 127; ++k) EXPECT_EQ(Q_Declar::Sample[k], 65535.0f) << k;
}

TEST_F(WaveDrawingTest, ThePenFollowsEveryMovementOfTheStroke)
{
    // Up and down within one column: the last height counts.
    Stroke({{XOf(60), 10}, {XOf(60), 100}, {XOf(60) + 1, 170}});
    EXPECT_EQ(Q_Declar::Sample[60], ValueOfRow(170));
    EXPECT_EQ(Changed(), std::vector<int>{60});

    // A new stroke starts where it is pressed, not where the last one ended.
    Stroke({{XOf(60), 20}, {XOf(61), 20}});
    EXPECT_EQ(Q_Declar::Sample[60], ValueOfRow(20));
    EXPECT_EQ(Q_Declar::Sample[61], ValueOfRow(20));

    // A click draws nothing; the release after a movement ends the line at the release point.
    before = Q_Declar::Sample;
    Stroke({{XOf(5), 5}});
    EXPECT_TRUE(Changed().empty());
    ControlTest::Press(Canvas(), XOf(70), 0);
    ControlTest::Drag(Canvas(), XOf(71), 0);
    ControlTest::Release(Canvas(), XOf(74), 0);
    EXPECT_EQ(Changed(), (std::vector<int>{70, 71, 72, 73, 74}));
    EXPECT_TRUE(WavTab::existing()->HasUnsentDrawing());
}

TEST_F(WaveDrawingTest, LineTool)
{
    Mode(1);
    const struct {
        const char* what;
        int x0, y0, x1, y1;
        std::vector<float> values;  // samples from the press column to the release column
    } cases[] = {
        {"down a steep slope",
         XOf(10),
         0,
         XOf(20),
         180,
         {65535, 58968, 52416, 45864, 39312, 32760, 26208, 19656, 13104, 6552, 0}},
        // The float slope carries the last row a hair above the top: it stays on row 0.
        {"up, rounding past the top", XOf(0), 1, XOf(3), 0, {65156, 65535, 65535, 65535}},
        {"up a gentle slope",
         XOf(100),
         100,
         XOf(104),
         96,
         {ValueOfRow(100), ValueOfRow(99), ValueOfRow(98), ValueOfRow(97), ValueOfRow(96)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Q_Declar::Sample.fill(1);
        Canvas()->BigWave();
        Stroke({{c.x0, c.y0}, {(c.x0 + c.x1) / 2, c.y1}, {c.x1, c.y1}});
        const int first = WaveClass::ColumnAt(c.x0);
        for (std::size_t i = 0; i < c.values.size(); ++i)
            EXPECT_EQ(Q_Declar::Sample[first + i], c.values[i]) << first + i;
        if (first > 0) {
            EXPECT_EQ(Q_Declar::Sample[first - 1], 1.0f);
        }
        EXPECT_EQ(Q_Declar::Sample[first + c.values.size()], 1.0f);
    }

    // From outside the canvas to outside it: the whole width, corner to corner.
    Stroke({{-40, -40}, {1000, 1000}});
    EXPECT_EQ(Q_Declar::Sample[0], 65535.0f);
    EXPECT_EQ(Q_Declar::Sample[127], 0.0f);
    for (int k = 1; k < 128; ++k) ASSERT_LT(Q_Declar::Sample[k], Q_Declar::Sample[k - 1]) << k;

    // A level line across the whole canvas.
    Stroke({{XOf(0), 90}, {XOf(127), 90}});
    for (int k = 0; k < 128; ++k) ASSERT_EQ(Q_Declar::Sample[k], 32760.0f) << k;
}

TEST_F(WaveDrawingTest, ALineReleasedInOrLeftOfThePressColumnDrawsAndSendsNothing)
{
    Mode(1);
    WavTab::existing()->SWvCheck->setChecked(true);
    Stroke({{XOf(50), 0}, {XOf(60), 0}, {XOf(50) + 2, 180}});
    Stroke({{XOf(50), 0}, {XOf(40), 180}});
    EXPECT_TRUE(Changed().empty());
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_FALSE(WavTab::existing()->HasUnsentDrawing());

    // The same stroke to the right draws and, with auto-send on, sends at once.
    Stroke({{XOf(50), 0}, {XOf(51), 0}});
    EXPECT_EQ(Changed(), (std::vector<int>{50, 51}));
    ASSERT_EQ(sent.messages.size(), 2u);
    EXPECT_EQ(sent.messages[0], WaveTest::Dump(100, RUV_Wave_Module::Get_Samples()));
    EXPECT_EQ(Hex(sent.messages[1]), WaveTest::ShapeChange(10, 100));
}

TEST_F(WaveDrawingTest, TheLineToolShowsItsGuideOnlyWhileItWouldDraw)
{
    Mode(1);
    Q_Declar::Sample.fill(0);  // the wave runs along the bottom
    Canvas()->BigWave();
    const QRgb yellow = qRgb(255, 255, 0);
    ControlTest::Press(Canvas(), 100, 40);
    ControlTest::Drag(Canvas(), 200, 40);
    EXPECT_EQ(ControlTest::At(ControlTest::Render(Canvas()), 150, 40), yellow);
    ControlTest::Drag(Canvas(), 60, 40);
    EXPECT_NE(ControlTest::At(ControlTest::Render(Canvas()), 150, 40), yellow);
    EXPECT_NE(ControlTest::At(ControlTest::Render(Canvas()), 80, 40), yellow);
    ControlTest::Drag(Canvas(), 300, 40);
    ControlTest::Release(Canvas(), 300, 40);
    EXPECT_NE(ControlTest::At(ControlTest::Render(Canvas()), 150, 40), yellow);
}

TEST_F(WaveDrawingTest, TheCanvasShowsTheSamplesAndTheReadoutsFollowThePointer)
{
    Q_Declar::Sample.fill(32768);
    Q_Declar::Sample[64] = 65535;
    Canvas()->BigWave();
    const QImage shown = ControlTest::Render(Canvas());
    const QRgb cyan = qRgb(0, 255, 255), orange = qRgb(255, 127, 0);
    EXPECT_EQ(ControlTest::At(shown, 100, 90), cyan);    // the zero line covers the centre line
    EXPECT_EQ(ControlTest::At(shown, 389, 90), orange);  // past the last sample
    EXPECT_EQ(ControlTest::At(shown, 195, 0), cyan);     // sample 64 at the top, x = 195
    EXPECT_EQ(ControlTest::At(shown, 100, 10), qRgb(0, 0, 0));

    WavTab* w = WavTab::existing();
    QMouseEvent move(QEvent::MouseMove, QPointF(XOf(64), 0), QPointF(), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Canvas(), &move);
    EXPECT_EQ(w->SampleNo->text(), "64");
    EXPECT_EQ(w->SampVal->text(), "65535");
    QMouseEvent low(QEvent::MouseMove, QPointF(XOf(3), 250), QPointF(), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Canvas(), &low);
    EXPECT_EQ(w->SampleNo->text(), "3");
    EXPECT_EQ(w->SampVal->text(), "0");
    // During a stroke the readout is the sample's value.
    ControlTest::Press(Canvas(), XOf(10), 90);
    ControlTest::Drag(Canvas(), XOf(11), 90);
    EXPECT_EQ(w->SampleNo->text(), "11");
    EXPECT_EQ(w->SampVal->text(), "32760");
    ControlTest::Release(Canvas(), XOf(11), 90);
}

TEST_F(WaveDrawingTest, APenStrokeOnARomWaveIsDrawnButNotSent)
{
    Q_Declar::PRG_PAR[0][10] = 5;
    WavTab::existing()->Update_Me();
    WavTab::existing()->SWvCheck->setChecked(true);
    Stroke({{XOf(5), 0}, {XOf(6), 0}});
    EXPECT_EQ(Q_Declar::Sample[6], 65535.0f);
    EXPECT_EQ(Refusal(), WaveTest::kRomWave);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(Q_Declar::RVZ_WAV[5], WaveTest::Shape(5));
}

}  // namespace
