// RUV_Seq_Module and the sequencer commands: step changes (08) and the sequencer reset (04).
#pragma once
#include "core/bytes.h"
#include "core/test_reset.h"

namespace RUV_Seq_Module {
// SEQ_Parameter(step 0-63, value) is declared with the parameter entries.
// One step of a template applied step after step: stored in the current voice and sent to it
// (and to the synced voices in combo mode) as SEQ_Parameter does, without the status text and
// the program edit window's redraw, which the caller does once at the end.
void SEQ_ParamBulk(int step, int value);
// Applies an 86-byte template record to the current voice: its values are first brought within
// each parameter's limits, then steps 0-63 go through SEQ_ParamBulk and the destinations, tempo
// and clock divide through RUV_Prog_Module::PRG_Parameter; the program edit windows and the
// Sequencer window then show the new values. A shorter record changes nothing.
void ApplyTemplate(const Bytes& record);
// Q_Declar::ClockRes from sequence 1 of voice 0-3: its first step holding 101, or 17 when none does.
void SetClockRes(int voice);
}  // namespace RUV_Seq_Module

namespace RUV_Midi_Module {
inline bool Seq_State = false;  // run state last commanded by the run/stop control
// Back to the start of the run for the tests' reset (core/test_reset.h).
inline const bool resetJoinedSequencer = TestReset::Join(TestReset::Phase::State, [] { Seq_State = false; });
// Restarts the position display and sends F0 01 20 01 04 F7, whatever the echo guard holds.
void SEQ_COM_reset();
// Starts (run) or stops the synthesizer's sequencer: F0 01 20 01 12 F7, then MIDI Start FA or
// Stop FC; Seq_State follows and every run/stop control registered below shows it.
void SEQ_COM_Run(bool run);

// A run/stop control registers one with Displays<RunDisplay> to be redrawn when the state changes.
class RunDisplay
{
public:
    virtual void ShowRunState(bool running) = 0;
    static void Joined(RunDisplay&) {}

protected:
    ~RunDisplay() = default;
};
}  // namespace RUV_Midi_Module
