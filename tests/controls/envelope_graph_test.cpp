// EnvFlowClass: positions of the points, the handle hit test, the drag rules
// and what is sent, and the picture.
#include "controls/envelope_graph.h"

#include <gtest/gtest.h>

#include <vector>

#include "control_test_support.h"
#include "core/global_state.h"
#include "params/param_tables.h"
#include "support/test_env.h"

using namespace ControlTest;

namespace {
class EnvelopeGraph : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetEditor();
        env.TypeX = 0;  // amplifier: 26-29
        env.InitializeE(200, 58);
        env.SendParameter = [this](int p, int v) { sent.emplace_back(p, v); };
    }
    void Load(int attack, int decay, int sustain, int release, int voice = 0)
    {
        auto& row = Q_Declar::PRG_PAR[static_cast<std::size_t>(voice)];
        row[26] = attack;
        row[27] = decay;
        row[28] = sustain;
        row[29] = release;
        env.CC_X = voice;
        env.SetEnvSnd(26);
    }
    std::vector<int64_t> Xs() const { return {env.XX.begin(), env.XX.begin() + 5}; }
    std::vector<int64_t> Ys() const { return {env.YY.begin(), env.YY.begin() + 5}; }

    SkinFixture skin;
    EnvFlowClass env;
    std::vector<std::pair<int, int>> sent;
};
using Points = std::vector<int64_t>;
using Sent = std::vector<std::pair<int, int>>;
}  // namespace

TEST_F(EnvelopeGraph, PointPositionsFromTheWorkedExamples)
{
    EXPECT_EQ(env.Scale, 0.40944883f);
    Load(127, 127, 64, 127);
    EXPECT_EQ(Xs(), (Points{0, 52, 104, 136, 188}));
    EXPECT_EQ(Ys(), (Points{55, 2, 28, 28, 55}));
    Load(64, 64, 0, 64, 2);
    EXPECT_EQ(Xs(), (Points{0, 26, 52, 84, 110}));
    EXPECT_EQ(Ys(), (Points{55, 2, 55, 55, 55}));
}

TEST_F(EnvelopeGraph, ShowsOneStageAtATimeAndIgnoresLevelsOutOfRange)
{
    Load(10, 10, 10, 10);
    Q_Declar::PRG_PAR[0][28] = 127;
    env.DrawEnvSnd(28);
    EXPECT_EQ(env.ValueY[2], 127);
    EXPECT_EQ(env.ValueY[3], 127);
    Q_Declar::PRG_PAR[0][28] = 200;
    env.DrawEnvSnd(28);
    EXPECT_EQ(env.ValueY[2], 127) << "a level beyond 127 leaves the point";
    Q_Declar::PRG_PAR[0][29] = 127;
    env.DrawEnvSnd(40);  // not an envelope parameter
    EXPECT_EQ(env.ValueX[4], 10);
    env.DrawEnvSnd(29);
    EXPECT_EQ(env.ValueX[4], 127);
    env.SetValueX(0, 50);
    EXPECT_EQ(env.XX[0], 0);
    EXPECT_TRUE(sent.empty());
}

TEST_F(EnvelopeGraph, HandlesAreHitWithinFivePixels)
{
    Load(127, 127, 64, 127);  // decay point at (104, 28)
    struct Case {
        int x, y;
        bool hit;
    } cases[] = {{104, 28, true}, {109, 28, true},  {110, 28, false}, {99, 33, true},
                 {98, 28, false}, {104, 22, false}, {136, 28, false}, {0, 55, false}};
    for (const auto& k : cases) {
        EXPECT_EQ(env.Mouse_Down(k.x, k.y), k.hit) << k.x << "," << k.y;
        if (k.hit) {
            EXPECT_EQ(env.DownIndex, 2);
        }
        env.Mouse_Up(0, 0);
    }
    Load(0, 0, 64, 127);  // attack and decay both at x 0: the attack wins
    EXPECT_TRUE(env.Mouse_Down(1, 3));
    EXPECT_EQ(env.DownIndex, 1);
}

TEST_F(EnvelopeGraph, DragRulesPerHandle)
{
    Load(40, 100, 64, 40);
    // Sustain (decay point): time sideways, level up and down, one unit per pixel.
    ASSERT_TRUE(env.Mouse_Down(static_cast<int>(env.XX[2]), static_cast<int>(env.YY[2])));
    const int x0 = static_cast<int>(env.XX[2]), y0 = static_cast<int>(env.YY[2]);
    // The first event's x differs from the last one processed (none yet) while the
    // time stays 100: the event ends there, the level waits.
    env.Mouse_Drag(x0, y0 - 10);
    env.Mouse_Drag(x0 + 20, y0 - 10);   // decay 120, level 74
    env.Mouse_Drag(x0 + 20, y0 - 20);   // level 84
    env.Mouse_Drag(x0 + 60, y0 - 20);   // decay 127 (limited)
    env.Mouse_Drag(x0 + 70, y0 + 5);    // decay held at 127: this event moves no level either
    env.Mouse_Drag(x0 + 70, y0 + 200);  // level 0 (limited)
    env.Mouse_Up(0, 0);
    EXPECT_EQ(sent, (Sent{{27, 120}, {28, 74}, {28, 84}, {27, 127}, {28, 0}}));
    EXPECT_EQ(env.ValueY[3], 0) << "the sustain segment follows";

    // Attack and release move only in time.
    sent.clear();
    ASSERT_TRUE(env.Mouse_Down(static_cast<int>(env.XX[1]), static_cast<int>(env.YY[1])));
    env.Mouse_Drag(static_cast<int>(env.XX[1]), 40);
    env.Mouse_Drag(static_cast<int>(env.XX[1]) - 100, 40);
    env.Mouse_Up(0, 0);
    EXPECT_EQ(sent, (Sent{{26, 0}}));
    EXPECT_EQ(env.ValueY[1], 127);
}

TEST_F(EnvelopeGraph, AStoredValueBeyondItsMaximumIsShownAtItAndOnlyARealMoveSends)
{
    // Decay may go to 110 only; the edit buffer holds 120 (from a file or the synthesizer),
    // and a level above 127.
    Q_Declar::SP_Max[27] = 110;
    Load(40, 120, 64, 40);
    EXPECT_EQ(env.ValueX[2], 110);
    Q_Declar::PRG_PAR[0][28] = 10;
    env.DrawEnvSnd(28);
    Q_Declar::PRG_PAR[0][28] = 200;
    env.DrawEnvSnd(28);
    EXPECT_EQ(env.ValueY[2], 127);
    Q_Declar::PRG_PAR[0][28] = 64;
    env.DrawEnvSnd(28);

    // A straight vertical drag changes the level only; a press without a move sends nothing.
    const int x0 = static_cast<int>(env.XX[2]), y0 = static_cast<int>(env.YY[2]);
    ASSERT_TRUE(env.Mouse_Down(x0, y0));
    env.Mouse_Drag(x0, y0);
    env.Mouse_Drag(x0, y0 - 10);
    env.Mouse_Drag(x0, y0 - 20);
    EXPECT_EQ(sent, (Sent{{28, 74}, {28, 84}}));
    EXPECT_EQ(Q_Declar::PRG_PAR[0][27], 120) << "the stored time is left alone";
    // Sideways it is a time change, from what is shown.
    env.Mouse_Drag(x0 - 5, y0 - 20);
    env.Mouse_Up(0, 0);
    EXPECT_EQ(sent, (Sent{{28, 74}, {28, 84}, {27, 105}}));
}

TEST_F(EnvelopeGraph, EachKindSendsItsOwnParameters)
{
    struct Case {
        int type, attack, sustain;
    } cases[] = {{0, 26, 28}, {1, 18, 20}, {2, 50, 52}, {3, -1, -1}};
    for (const auto& k : cases) {
        sent.clear();
        env.TypeX = k.type;
        env.ValueChangedX(1, 5);
        env.ValueChangedX(3, 5);  // the fixed sustain segment has no parameter
        env.ValueChangedY(2, 6);
        env.ValueChangedY(1, 6);
        const Sent expected = k.attack < 0 ? Sent{} : Sent{{k.attack, 5}, {k.sustain, 6}};
        EXPECT_EQ(sent, expected) << "type " << k.type;
    }
}

TEST_F(EnvelopeGraph, PictureShowsTheShapeOnItsBackgroundAndTheValueWhileDragging)
{
    Load(127, 127, 64, 127);
    const QImage& img = env.SLF;
    EXPECT_EQ(img.size(), QSize(200, 58));
    EXPECT_EQ(At(img, 0, 0), Colour::EnvBkMark) << "the background is EnvBk from (10, 10)";
    EXPECT_EQ(At(img, 150, 5), Colour::EnvBk);
    EXPECT_EQ(At(img, 100, 45), 0xFF8B640Au);
    EXPECT_EQ(At(img, 120, 28), 0xFFDB9D0Fu) << "the sustain line";
    EXPECT_EQ(At(img, 52, 2), 0xFFDB9D0Fu) << "the attack handle";

    auto textRows = [&] {
        std::vector<int> rows;
        for (int y = 0; y < 58; ++y)
            for (int x = 57; x < 130; ++x)
                if (const QRgb c = env.SLF.pixel(x, y);
                    std::abs(qRed(c) - 0xF4) + std::abs(qGreen(c) - 0xCF) + std::abs(qBlue(c) - 0xA6) < 90) {
                    rows.push_back(y);
                    break;
                }
        return rows;
    };
    ASSERT_TRUE(env.Mouse_Down(52, 2));
    env.PaintMeP();
    const auto rows = textRows();
    ASSERT_FALSE(rows.empty());
    EXPECT_LE(rows.back(), 15) << "a handle near the top puts the text on baseline 15";
    EXPECT_GE(rows.back(), 12);
    env.Mouse_Up(0, 0);
    EXPECT_TRUE(textRows().empty());
}

TEST(EnvelopeGraphRoad, EditsReachTheSynthesizerThroughTheProgramParameterEntry)
{
    ResetEditor();
    QLoadStr::LoadStrings();
    RUV_Labels_Module::LoadQMicroPar();
    auto& row = Q_Declar::PRG_PAR[0];
    row[18] = 40;
    row[19] = 100;
    row[20] = 64;
    row[21] = 40;
    EnvFlowClass env;
    env.TypeX = 1;  // filter: 18-21
    env.InitializeE(200, 58);
    env.SetEnvSnd(19);
    SentLog sent;
    const int x = static_cast<int>(env.XX[2]), y = static_cast<int>(env.YY[2]);
    ASSERT_TRUE(env.Mouse_Down(x, y));
    env.Mouse_Drag(x + 5, y);
    env.Mouse_Drag(x + 60, y);  // beyond the decay's maximum, 110
    env.Mouse_Up(0, 0);
    EXPECT_EQ(row[19], 110);
    EXPECT_EQ(env.ValueX[2], 110) << "the graph shows what the synthesizer got";
    ASSERT_EQ(sent.messages.size(), 2u);
    EXPECT_EQ(Hex(sent.messages[0]), "F0 01 20 01 01 13 09 06 F7");
    EXPECT_EQ(Hex(sent.messages[1]), "F0 01 20 01 01 13 0E 06 F7");
}
