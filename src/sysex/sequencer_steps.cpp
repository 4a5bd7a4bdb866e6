// Sequencer step changes and the sequencer reset.
#include "sysex/sequencer_steps.h"

#include <algorithm>

#include "core/display_registry.h"
#include "core/global_state.h"
#include "midi/midi_send.h"
#include "params/sequence_template.h"
#include "sysex/parameter_entries.h"
#include "sysex/parameter_senders.h"
#include "sysex/program_display.h"
#include "sysex/program_entry.h"
#include "sysex/status_line.h"
#include "sysex/sysex_messages.h"
#include "sysex/value_limits.h"

namespace RUV_Seq_Module {
namespace {

bool Refuse(int step, int value)
{
    if (step >= 0 && step <= 63 && ValueLimits::ProgramValueOK(128 + step, value)) return false;
    StatusLine::ShowRejected("sequencer step " + std::to_string(step) + " = " + std::to_string(value));
    return true;
}

}  // namespace

void StoreAndSend(int v, int step, int value)
{
    // A step edited is no whole program: a buffer that holds none still holds none.
    Q_Declar::SEQ_PAR[v][step] = value;
    if (Q_Declar::GONOT) return;
    if (Q_Declar::CUR_MODE != EditorMode::Combo) {
        ZZZZZ::SendSeqPar(0, step, value);
        return;
    }
    for (int j = 0; j < 4; ++j) {
        if (j != v && Q_Declar::syncedit[4 + j] != 1) continue;
        ZZZZZ::SendSeqPar(j, step, value);
        Q_Declar::SEQ_PAR[j][step] = value;
    }
}

void SEQ_Parameter(int step, int value)
{
    SEQ_VoiceParameter(Q_Declar::CUR_CHANNEL, step, value);
}

void SEQ_VoiceParameter(int v, int step, int value)
{
    if (v < 0 || v > 3 || Refuse(step, value)) return;
    const bool current = v == Q_Declar::CUR_CHANNEL;
    Q_Declar::SEQ_PAR[v][step] = value;
    if (current) SetClockRes(v);
    ProgramDisplay::ProgramWindowShowStep(v, step);
    StatusLine::Set(" " + Q_Declar::SndLab[128 + step] + " = " + std::to_string(value));
    if (current) ProgramDisplay::SequencerShowStep(step);
    StoreAndSend(v, step, value);
}

void SEQ_ParamBulk(int step, int value)
{
    if (Refuse(step, value)) return;
    StoreAndSend(Q_Declar::CUR_CHANNEL, step, value);
    ProgramDisplay::SequencerShowStep(step);
}

void ApplyTemplate(const Bytes& record)
{
    if (record.size() < SeqTemplateRecord::kSize) return;
    const Bytes data = SeqTemplateRecord::Clamped(record);
    for (int i = 0; i < 64; ++i) SEQ_ParamBulk(i, SeqTemplateRecord::Step(data, i));
    for (int d = 0; d < 4; ++d) RUV_Prog_Module::PRG_Parameter(56 + d, SeqTemplateRecord::Parameter(data, 56 + d));
    RUV_Prog_Module::PRG_Parameter(66, SeqTemplateRecord::Parameter(data, 66));
    RUV_Prog_Module::PRG_Parameter(67, SeqTemplateRecord::Parameter(data, 67));
    // The step rows of the program edit windows and the wrap follow the new steps.
    SetClockRes(Q_Declar::CUR_CHANNEL);
    for (int v = 0; v < 4; ++v)
        if (Q_Declar::Win_PrgM[v] == 1) ProgramDisplay::ProgramWindowDispSound(v);
    ProgramDisplay::SequencerShowAll();
}

void SetClockRes(int voice)
{
    const auto& steps = Q_Declar::SEQ_PAR[voice];
    const auto end = std::find(steps.begin(), steps.begin() + 16, 101);
    Q_Declar::ClockRes = end == steps.begin() + 16 ? 17 : static_cast<int>(end - steps.begin());
}

}  // namespace RUV_Seq_Module

namespace RUV_Midi_Module {

void SEQ_COM_reset()
{
    Midi_Rovovez_Module::songpos = 0;
    Midi_Module::Send_sysex(true, RUV_SysexMessage::SequencerResetMessage());
}

void SEQ_COM_Run(bool run)
{
    // The synthesizer's start/stop message is the same both ways: the real-time byte tells them apart.
    Midi_Module::Send_sysex(true, RUV_SysexMessage::SequencerStartStopMessage());
    Midi_Module::Send_CS(true, run ? 0xFA : 0xFC);
    Seq_State = run;
    Displays<RunDisplay>::Each([run](RunDisplay& control) { control.ShowRunState(run); });
}

}  // namespace RUV_Midi_Module
