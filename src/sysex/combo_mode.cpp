// RUV_Combo_Module: program/combo mode and voice selection, and the combo names the panel shows.
#include "core/global_state.h"
#include "midi/midi_send.h"
#include "sysex/combo_display.h"
#include "sysex/combo_edit_buffer.h"
#include "sysex/combo_module.h"
#include "sysex/mode_display.h"
#include "sysex/program_display.h"
#include "sysex/program_entry.h"
#include "sysex/sysex_messages.h"

namespace RUV_Combo_Module {

void Change_MODE(int mode)
{
    if (mode != EditorMode::Program && mode != EditorMode::Combo) return;
    // No program edit window stays in front of the other mode's panels.
    if (mode != Q_Declar::CUR_MODE) ModPop::CleanSound();
    Q_Declar::CUR_MODE = mode;
    // The Sequencer window shows one voice's sequences: it is hidden, never closed.
    ProgramDisplay::SequencerHide();
    ModeDisplay::ShowMode(mode);
    if (!Q_Declar::GONOT)
        Midi_Module::Send_setting(Midi_Module::Setting::Mode, true, RUV_SysexMessage::ModeMessage(mode));
}

namespace {
// The program-banks panel follows the voice's program without asking the synthesizer for it: the
// program the combo gives the voice, unknown while the combo edit buffer holds no combo. Its slot
// label names the slot it highlights; the name beside it is the voice's program's.
void FollowVoiceProgram(int voice)
{
    if (!ComboEditBuffer::Held()) return;
    Q_Declar::EchoGuard guard;
    const int bank = Q_Declar::CMB_PAR[voice][2], program = Q_Declar::CMB_PAR[voice][1];
    if (bank >= 0 && bank <= 3 && program >= 0 && program <= 127) ProgramDisplay::ShowSelection(bank, program);
    ProgramDisplay::ShowVoiceName(voice);
}
}  // namespace

void Change_CHANNEL(int voice)
{
    // The edit-buffer code indexes by the current voice unchecked: it is checked where it changes.
    if (voice < 0 || voice > 3) return;
    SelectVoiceToEdit(voice);
    FollowVoiceProgram(voice);
}

void SelectVoiceToEdit(int voice)
{
    if (voice < 0 || voice > 3) return;
    SetCurrentVoice(voice);
    if (!Q_Declar::GONOT) Midi_Module::Send_sysex(true, RUV_SysexMessage::VoiceSelectMessage(voice));
    ComboDisplay::ShowVoice(voice);
}

void SelectVoice(int voice)
{
    if (voice < 0 || voice > 3) return;
    SetCurrentVoice(voice);
    // Part of a command that goes out anyway: sent whatever the echo guard holds.
    Midi_Module::Send_sysex(true, RUV_SysexMessage::VoiceSelectMessage(voice));
    ComboDisplay::ShowVoice(voice);
}

void SelectVoiceToReceive(int voice)
{
    if (voice < 0 || voice > 3) return;
    const bool another = voice != Q_Declar::CUR_CHANNEL;
    SelectVoice(voice);
    if (another) FollowVoiceProgram(voice);
}

void SetCurrentVoice(int voice)
{
    if (voice < 0 || voice > 3 || voice == Q_Declar::CUR_CHANNEL) return;
    Q_Declar::CUR_CHANNEL = voice;
    // The main window names the new current voice's program.
    ProgramDisplay::ShowVoiceName(voice);
    // The Sequencer windows show the current voice's sequences; filling their controls sends nothing.
    Q_Declar::EchoGuard guard;
    RUV_Prog_Module::Disp_Sequence();
    // The wave window follows the wave the new voice's oscillator plays.
    ProgramDisplay::ShowWaveName(Q_Declar::PRG_PAR[voice][ShapeParameter::Edited()]);
}

void ShowComboName(int bank, int number, const Bytes& name)
{
    // A panel made later fills its lists from the banks.
    ComboDisplay::SetBankListName(bank, number, name);
}

}  // namespace RUV_Combo_Module
