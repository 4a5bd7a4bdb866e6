// ZZZZZ parameter-change senders.
#include "sysex/parameter_senders.h"

#include "core/global_state.h"
#include "midi/midi_send.h"
#include "sysex/status_line.h"
#include "sysex/sysex_messages.h"

namespace ZZZZZ {
namespace {

void SendChange(int command, int voice, int number, int value)
{
    if (Q_Declar::CUR_MODE == EditorMode::Combo)
        Midi_Module::Send_sysex(true, RUV_SysexMessage::VoiceSelectMessage(voice));
    const Bytes change = RUV_SysexMessage::ParameterChange(command, number, value);
    Midi_Module::Send_sysex(true, change);
    StatusLine::ShowMessage(change);
}

}  // namespace

void SendProgPar(int voice, int number, int value)
{
    SendChange(RUV_SysexMessage::ProgramParameter, voice, number, value);
}

void SendSeqPar(int voice, int step, int value)
{
    SendChange(RUV_SysexMessage::SequencerStep, voice, step, value);
}

}  // namespace ZZZZZ
