// The Wave Shape window and the voice it shows: the wave an oscillator plays is known only while
// the current voice's edit buffer holds a program.
#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <functional>

#include "support/edit_buffer_testing.h"
#include "support/ui/screenshot.h"
#include "sysex/combo_module.h"
#include "sysex/edit_buffer.h"
#include "wave_window_fixture.h"

namespace {

// Values of an edit buffer that never held a program are nobody's: the wave its oscillator would
// play is not known, so the canvas shows none and a notice says why. Once the voice holds a
// program, the canvas shows its oscillator's wave; a combo chosen takes it back, and another
// voice made current shows its own state.
TEST_F(WaveWindowTest, TheWaveOfAVoiceThatHoldsNoProgramIsNotShown)
{
    Q_Declar::ROVOVEZ_TYPE = 11;
    Q_Declar::CUR_MODE = 1;
    Q_Declar::PRG_PAR[1][10] = 120;  // left over: nobody's program
    RUV_Combo_Module::SetCurrentVoice(1);
    WavTab* w = Open();
    EXPECT_EQ(WavTab::CurrentWave(), -1);
    EXPECT_TRUE(w->NotReceived->isVisible());
    EXPECT_EQ(w->NotReceived->text().toStdString(),
              "No program received for Instrument 2: the wave its oscillator 3 plays is not known.\n\nReceive the "
              "program in the Program Edit window, or load or initialize one there.");
    EXPECT_EQ(w->NotReceived->geometry(), w->WaveC->rect());
    EXPECT_NE(RUV_Wave_Module::Get_Samples(), WaveTest::Shape(120));
    Screenshot::Take(w, "wave_window_not_received");
    EXPECT_TRUE(sent.messages.empty());

    EditBufferTesting::Hold(1);
    EXPECT_FALSE(w->NotReceived->isVisible());
    EXPECT_EQ(WavTab::CurrentWave(), 120);
    EXPECT_EQ(RUV_Wave_Module::Get_Samples(), WaveTest::Shape(120));

    EditBuffer::Of(1).Release();
    EXPECT_TRUE(w->NotReceived->isVisible());
    // Voice 1 (the fixture's) holds its program: made current, its wave shows.
    RUV_Combo_Module::SetCurrentVoice(0);
    EXPECT_FALSE(w->NotReceived->isVisible());
    EXPECT_EQ(RUV_Wave_Module::Get_Samples(), WaveTest::Shape(100));
    EXPECT_TRUE(sent.messages.empty());
}

// With no program received, no wave is known: every way of sending says so, in the words of the
// notice over the canvas, and sends nothing.
TEST_F(WaveWindowTest, SendWithNoProgramReceivedSaysThatNoWaveIsKnown)
{
    EditBuffer::Of(0).Release();
    WavTab* w = Open();
    ASSERT_TRUE(w->NotReceived->isVisible());
    const struct {
        const char* what;
        std::function<void()> send;
    } ways[] = {
        {"the Send button", [w] { w->ToolC_Action(6); }},
        {"Send To", [w] { w->STUC->click(); }},
        {"Transmit Current Wave Shape",
         [w] { w->menuBar()->findChild<QAction*>("MidiTransmitCurrentWaveShape")->trigger(); }},
        {"auto-send after a transform",
         [w] {
             w->SWvCheck->setChecked(true);
             w->WaveMenu->SetListIndex(1);
             w->SWvCheck->setChecked(false);
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        way.send();
        if (&way == &ways[0]) WaveTest::ScreenWithNotice("wave_send_with_no_program");
        ASSERT_TRUE(RefusalBox::Shown());
        EXPECT_EQ(RefusalBox::Shown()->windowTitle(), "Send");
        EXPECT_EQ(Refusal(),
                  "Nothing was sent: the wave its oscillator 3 plays is not known (no program received yet).\n"
                  "Receive the program in the Program Edit window, or load or initialize one there.");
        EXPECT_TRUE(told.empty());
        EXPECT_TRUE(sent.messages.empty());
    }
}

}  // namespace
