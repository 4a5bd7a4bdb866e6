// End to end on JACK: a wave drawn in the Wave Shape window reaches the simulated synthesizer byte
// for byte, a wave asked for comes back into the window, and a wave the synthesizer sends unasked
// never takes the place of the drawing.
#include "files/unsaved_work.h"
#include "midi/jack_fixture.h"
#include "midi/midi_settings_file.h"
#include "midi/midi_test_support.h"
#include "midi/private_jack_server.h"
#include "midi/sim_synth.h"
#include "support/edit_buffer_testing.h"
#include "sysex/edit_buffer.h"
#include "wave_window_fixture.h"

namespace {

const auto* privateServer = ::testing::AddGlobalTestEnvironment(new PrivateJackServer);

using WaveTest::XOf;

class WaveJackTest : public MidiTest
{
protected:
    void SetUp() override
    {
        if (auto* w = WavTab::existing()) delete w;
        MidiTest::SetUp();
        if (!SimSynth::JackAvailable()) GTEST_SKIP() << "no JACK server reachable (start one: jackd -d dummy)";
        qputenv("RV_MIDI_API", "jack");
        Q_Declar::QHEAD = MakeBytes({0xF0, 0x01, 0x20, 0x01});
        Q_Declar::ROVOVEZ_TYPE = 10;
        for (int w = 0; w < 128; ++w) Q_Declar::RVZ_WAV[w] = WaveTest::Shape(w);
        RUV_Wave_Module::LittleWavesAll();
        Q_Declar::PRG_PAR[0][10] = 100;
        EditBufferTesting::Hold(0);  // the voice's program: oscillator 3 plays RAM-05
        synth = std::make_unique<SimSynth>();
        ASSERT_TRUE(synth->ok());
        TestEnv::WriteFile(MidiSettingsFile::Path(), "0\n0\n0\n:SimSynth:synth-out\n\n:SimSynthIn:synth-in\n");
        Midi_OSX_Module::Initialize_Midi_OSX();
        // Connected, and the synthesizer's answer to the connection's identity request is in.
        ASSERT_TRUE(WaitUntilConnected(*synth));
        ASSERT_GE(Midi_Module::MIDI_OUT_NUMBER, 0);
    }
    void TearDown() override
    {
        delete RefusalBox::Shown();
        if (auto* w = WavTab::existing()) delete w;
        MidiTest::TearDown();
        synth.reset();
        qputenv("RV_MIDI_API", "none");
    }
    std::vector<Bytes> Heard(std::size_t count)
    {
        WaitFor([&] { return synth->Received().size() >= count; });
        Pause(100);  // nothing further arrives
        return synth->Received();
    }

    std::unique_ptr<SimSynth> synth;
};

TEST_F(WaveJackTest, ADrawnWaveReachesTheSynthesizerByteForByte)
{
    WavTab::Show(10);
    WavTab* w = WavTab::existing();
    WaveClass* canvas = w->WaveC;
    // A fast pen stroke across the canvas, then a line.
    ControlTest::Press(canvas, XOf(0), 170);
    ControlTest::Drag(canvas, XOf(40), 5);
    ControlTest::Drag(canvas, XOf(90), 120);
    ControlTest::Release(canvas, XOf(90), 120);
    w->ModeG_Action(1);
    ControlTest::Press(canvas, XOf(100), 0);
    ControlTest::Drag(canvas, XOf(127), 180);
    ControlTest::Release(canvas, XOf(127), 180);
    const Bytes drawn = RUV_Wave_Module::Get_Samples();
    ASSERT_NE(drawn, WaveTest::Shape(100));
    EXPECT_TRUE(synth->Received().empty());  // nothing leaves before Send

    w->ToolC_Action(6);
    const auto heard = Heard(2);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], SimSynth::WaveDump(100, drawn));
    EXPECT_EQ(Hex(heard[1]), WaveTest::ShapeChange(10, 100));
    EXPECT_EQ(synth->Wave(100), drawn);
    EXPECT_EQ(Q_Declar::RVZ_WAV[100], drawn);
}

TEST_F(WaveJackTest, AWaveAskedForComesBackIntoTheWindow)
{
    WavTab::Show(10);
    WavTab* w = WavTab::existing();
    w->PFGrid_CellClick(101, 1);
    EXPECT_EQ(Heard(1), std::vector<Bytes>{FromHex(WaveTest::ShapeChange(10, 101))});
    synth->ClearReceived();
    w->ToolC_Action(5);  // Get
    const Bytes expected = synth->Wave(101);
    ASSERT_TRUE(WaitFor([&] { return Q_Declar::RVZ_WAV[101] == expected; }));
    EXPECT_EQ(synth->Received(), std::vector<Bytes>{FromHex("F0 01 20 01 0B 65 F7")});
    EXPECT_EQ(RUV_Wave_Module::Get_Samples(), expected);
    EXPECT_EQ(w->PFGrid->RowPicture(101), Q_Declar::WSPIC[101]);
    EXPECT_FALSE(w->HasUnsentDrawing());
}

TEST_F(WaveJackTest, AWaveTheSynthesizerSendsUnaskedNeverGoesOutAsTheOscillatorsWave)
{
    WavTab::Show(10);  // oscillator 3 plays RAM-05
    WavTab* w = WavTab::existing();
    ControlTest::Press(w->WaveC, XOf(0), 10);
    ControlTest::Drag(w->WaveC, XOf(127), 170);
    ControlTest::Release(w->WaveC, XOf(127), 170);
    const Bytes drawn = RUV_Wave_Module::Get_Samples();
    ASSERT_TRUE(w->HasUnsentDrawing());

    // Mid-way the synthesizer sends RAM-06 on its own (a dump made on its panel).
    Bytes other;
    for (int k = 0; k < 256; ++k) other += ByteOf((k * 7) & 0xFF);
    synth->Say(SimSynth::WaveDump(101, other));
    ASSERT_TRUE(WaitFor([&] { return Q_Declar::RVZ_WAV[101] == other; }));
    EXPECT_EQ(w->PFGrid->RowPicture(101), Q_Declar::WSPIC[101]);
    EXPECT_EQ(RUV_Wave_Module::Get_Samples(), drawn);
    EXPECT_TRUE(w->HasUnsentDrawing());

    w->ToolC_Action(6);  // Send
    const auto heard = Heard(2);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], SimSynth::WaveDump(100, drawn));
    EXPECT_EQ(Hex(heard[1]), WaveTest::ShapeChange(10, 100));
    EXPECT_EQ(synth->Wave(100), drawn);
    EXPECT_EQ(Q_Declar::RVZ_WAV[101], other);
}

// Drawing sent really leaves: the label says "not sent" until the dump has left, and the quit has
// nothing to ask then.
TEST_F(WaveJackTest, TheNotSentMarkGoesOnlyOnceTheDumpHasLeft)
{
    WavTab::Show(10);
    WavTab* w = WavTab::existing();
    ControlTest::Press(w->WaveC, XOf(0), 30);
    ControlTest::Drag(w->WaveC, XOf(127), 150);
    ControlTest::Release(w->WaveC, XOf(127), 150);
    const Bytes drawn = RUV_Wave_Module::Get_Samples();
    w->ToolC_Action(6);
    EXPECT_EQ(w->UserW->text(), "RAM-05 (not sent)");
    EXPECT_EQ(UnsavedWork::Pending(), std::vector<std::string>{"unsent drawing of RAM-05"});
    ASSERT_TRUE(WaitFor([&] { return synth->Wave(100) == drawn; }));
    ASSERT_TRUE(WaitFor([&] { return w->UserW->text() == "RAM-05"; }));
    EXPECT_EQ(UnsavedWork::Pending(), std::vector<std::string>{});
    EXPECT_EQ(RefusalBox::Shown(), nullptr);
}

// The synthesizer's ports gone, Send is refused with the reason the status line gives; the drawing
// keeps its mark, and the quit names it.
TEST_F(WaveJackTest, ASendToASynthesizerWhosePortsAreGoneIsRefusedAndKeepsItsMark)
{
    WavTab::Show(10);
    WavTab* w = WavTab::existing();
    ControlTest::Press(w->WaveC, XOf(0), 30);
    ControlTest::Drag(w->WaveC, XOf(127), 150);
    ControlTest::Release(w->WaveC, XOf(127), 150);
    synth.reset();
    ASSERT_TRUE(WaitFor([] { return !Midi_Module::SynthPortClosed().empty(); }));
    const std::string why = Midi_Module::SynthPortClosed();
    WaveTest::ExpectRam05SendRefused(w, why);
}

}  // namespace
