// Shared fixture of the sequencer window tests: a fresh editor with its parameter and clock
// tables, the record of sent messages, and the three sequencer windows made afresh.
#pragma once
#include "controls/control_test_support.h"
#include "core/clock_divide.h"
#include "midi/input_targets.h"
#include "params/param_tables.h"
#include "sequencer/sequencer_edit_window.h"
#include "sequencer/sequencer_functions_window.h"
#include "sequencer/sequencer_window.h"
#include "sequencer/step_row.h"
#include "skin/flow_graphics.h"
#include "skin/knob_frames.h"
#include "sysex/edit_buffer.h"
#include "sysex/sysex_fixture.h"

namespace SequencerTest {

inline void DeleteWindows()
{
    delete SeqEdit::existing();
    delete SeqFun::existing();
    delete SeqF::existing();
}

// Steps 0-63 of the current voice set without sending: value = (step x 7) mod 101.
inline void KnownSteps()
{
    for (int s = 0; s < 64; ++s) Q_Declar::SEQ_PAR[Q_Declar::CUR_CHANNEL][s] = (s * 7) % 101;
}

class Base : public SysexTest::SysexTestBase
{
protected:
    static void SetUpTestSuite()
    {
        QLoadStr::LoadStrings();
        RUV_Labels_Module::LoadQMicroPar();
        Flow_Graf_Module::MakeSeqBack();
        Knob_module::LoadKnob();
    }
    void SetUp() override
    {
        DeleteWindows();
        SysexTestBase::SetUp();
        ClockDivide::Fill();
        MidiInputTargets::Installed() = {};
        KnownSteps();
        // The edit buffers hold the programs the tests set (none would show otherwise).
        SysexTest::HoldVoices({true, true, true, true});
        Q_Declar::PRG_PAR[0][56] = 3;
        Q_Declar::PRG_PAR[0][66] = 120;
        Q_Declar::PRG_PAR[0][67] = 6;
        w = SeqF::get();
        sent.clear();
    }
    void TearDown() override { DeleteWindows(); }
    std::vector<std::string> SentHex() const
    {
        std::vector<std::string> out;
        for (const Bytes& m : sent.messages) out.push_back(Hex(m));
        return out;
    }
    SeqF* w = nullptr;
};

}  // namespace SequencerTest
