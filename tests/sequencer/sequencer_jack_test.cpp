// End to end on JACK: the Sequencer windows edit, run and stop the simulated synthesizer's
// sequencer, notes the synthesizer plays enter steps in Sequencer Edit, and a voice the
// synthesizer selects mid-way neither takes an Undo nor hides from the windows.
#include <QPushButton>
#include <QSpinBox>

#include "controls/control_test_support.h"
#include "controls/push_buttons.h"
#include "core/clock_divide.h"
#include "midi/jack_fixture.h"
#include "midi/midi_platform.h"
#include "sequencer/sequencer_edit_window.h"
#include "sequencer/sequencer_functions_window.h"
#include "sequencer/sequencer_run_control.h"
#include "sequencer/sequencer_window.h"
#include "sequencer/step_row.h"
#include "skin/flow_graphics.h"
#include "support/edit_buffer_testing.h"
#include "sysex/edit_buffer.h"

namespace {

using SequencerJackTest = JackTest;

void DeleteSequencerWindows()
{
    delete SeqFun::existing();
    delete SeqEdit::existing();
    delete SeqF::existing();
}

TEST_F(SequencerJackTest, StepEditsRunStopAndStepEntryReachTheSynthesizer)
{
    delete SeqEdit::existing();
    delete SeqF::existing();
    Flow_Graf_Module::MakeSeqBack();
    for (int s = 0; s < 64; ++s) Q_Declar::SP_Max[128 + s] = s < 16 ? 102 : 101;
    ClockDivide::Fill();
    EditBufferTesting::Hold(0);  // the voice's program, whose steps the user edits
    SaveChoice(kSynthOut, kSynthIn);
    Midi_OSX_Module::Initialize_Midi_OSX();
    ASSERT_TRUE(WaitUntilConnected(*synth));
    SeqF* w = SeqF::get();
    w->show();

    // A press on step 1 of sequence 1 at height 50, then the run/stop control and RESET.
    ControlTest::Press(w->SeqC[0], 5, 117 - 50);
    ControlTest::Release(w->SeqC[0], 5, 117 - 50);
    SeqOnOFFClass run;
    run.SEQ_COM_START();
    ControlTest::Click(w->ButtR[0], 5, 5, 5, 5);
    run.SEQ_COM_STOP();
    ASSERT_TRUE(SynthHeard(FromHex("FC")));
    std::vector<std::string> heard;
    for (const Bytes& m : synth->Received()) heard.push_back(Hex(m));
    EXPECT_EQ(heard, (std::vector<std::string>{"F0 01 20 01 08 00 02 03 F7", "F0 01 20 01 12 F7", "FA",
                                               "F0 01 20 01 04 F7", "F0 01 20 01 12 F7", "FC"}));

    // Notes from the synthesizer's keyboard enter steps 5 and 6; a release enters nothing.
    SeqEdit* e = SeqEdit::get();
    e->ShowOn(0);
    e->SelectStep(4);
    synth->Say(FromHex("90 30 40"));
    synth->Say(FromHex("90 30 00"));
    synth->Say(FromHex("90 31 40"));
    ASSERT_TRUE(SynthHeard(FromHex("F0 01 20 01 08 05 02 03 F7")));
    EXPECT_TRUE(SynthHeard(FromHex("F0 01 20 01 08 04 00 03 F7")));
    EXPECT_EQ(Q_Declar::SEQ_PAR[0][4], 48);
    EXPECT_EQ(Q_Declar::SEQ_PAR[0][5], 50);
    EXPECT_EQ(e->CurrentStep(), 6);

    // Clocks from the synthesizer move the marker: 6 clocks a step at the clock divide "16n".
    Q_Declar::PRG_PAR[0][67] = 6;
    Midi_Rovovez_Module::songpos = 0;
    for (int k = 0; k < 13; ++k) synth->Say(FromHex("F8"));
    EXPECT_TRUE(WaitFor([&] { return w->RunnerStep() == 2; }));
    delete e;
    delete w;
    Midi_OSX_Module::KillMidi_OSX();
}

TEST_F(SequencerJackTest, AVoiceTheSynthesizerSelectsMidWayDoesNotTakeTheUndo)
{
    DeleteSequencerWindows();
    Flow_Graf_Module::MakeSeqBack();
    for (int s = 0; s < 64; ++s) Q_Declar::SP_Max[128 + s] = s < 16 ? 102 : 101;
    Q_Declar::ROVOVEZ_TYPE = 11;
    Q_Declar::CUR_MODE = 1;
    for (int v = 0; v < 4; ++v) {
        for (int s = 0; s < 16; ++s) Q_Declar::SEQ_PAR[v][s] = 10 * v + s;
        EditBufferTesting::Hold(v);  // the voices' programs
    }
    SaveChoice(kSynthOut, kSynthIn);
    Midi_OSX_Module::Initialize_Midi_OSX();
    ASSERT_TRUE(WaitUntilConnected(*synth));
    SeqF* w = SeqF::get();
    w->show();

    // Fill steps 1-2 of voice 1's first sequence with 9.
    SeqFun* f = SeqFun::get();
    f->ShowOn(0);
    f->To->setValue(2);
    f->FillValue->setValue(9);
    f->Fill->click();
    // The synthesizer selects voice 3 (a press on its panel).
    synth->Say(FromHex("F0 01 20 01 51 02 F7"));
    ASSERT_TRUE(WaitFor([] { return Q_Declar::CUR_CHANNEL == 2; }));
    EXPECT_EQ(w->SeqC[0]->Shown(1), 21);  // the window shows voice 3 now

    f->Undo->click();
    ASSERT_TRUE(SynthHeard(FromHex("F0 01 20 01 08 01 01 00 F7")));
    std::vector<std::string> heard;
    for (const Bytes& m : synth->Received()) heard.push_back(Hex(m));
    EXPECT_EQ(heard, (std::vector<std::string>{"F0 01 20 01 51 00 F7", "F0 01 20 01 08 00 09 00 F7",
                                               "F0 01 20 01 51 00 F7", "F0 01 20 01 08 01 09 00 F7",
                                               "F0 01 20 01 51 00 F7", "F0 01 20 01 08 00 00 00 F7",
                                               "F0 01 20 01 51 00 F7", "F0 01 20 01 08 01 01 00 F7"}));
    EXPECT_EQ(Q_Declar::SEQ_PAR[0][1], 1);
    EXPECT_EQ(Q_Declar::SEQ_PAR[2][1], 21);
    DeleteSequencerWindows();
    Midi_OSX_Module::KillMidi_OSX();
}

}  // namespace
