// RUV_Prog_Module: program parameter entry, edit-buffer loads and slot renames.
#include <memory>

#include "core/global_state.h"
#include "sysex/name_messages.h"
#include "sysex/parameter_senders.h"
#include "sysex/program_display.h"
#include "sysex/program_entry.h"
#include "sysex/sequencer_steps.h"
#include "sysex/status_line.h"
#include "sysex/value_limits.h"

namespace RUV_Prog_Module {

void PRG_Parameter(int n, int value)
{
    const int v = Q_Declar::CUR_CHANNEL;
    if (n < 0 || n > 127) {
        StatusLine::ShowRejected("program parameter " + std::to_string(n));
        return;
    }
    const std::string text = " " + Q_Declar::SndLab[n] + " = " + std::to_string(value);
    if (!ValueLimits::ProgramValueOK(n, value)) {
        StatusLine::ShowRejected(text);
        return;
    }
    Q_Declar::PRG_PAR[v][n] = value;
    // An edit made here gives the voice a program of the editor's; a value the synthesizer
    // reports (under the echo guard) leaves the rest of an unknown program unknown.
    if (!Q_Declar::GONOT) HoldEditBuffer(v, true);
    if (Q_Declar::Win_PrgM[v] == 1) DSP_ParameterF(v, n, value);
    if (n == 10 || n == 14) ProgramDisplay::ShowWaveName(value);
    if ((n >= 56 && n <= 59) || n == 66 || n == 67) ProgramDisplay::ShowSequencerControl(n, value);
    StatusLine::Set(text);
    if (Q_Declar::GONOT) return;

    if (Q_Declar::CUR_MODE != 1) {
        ZZZZZ::SendProgPar(0, n, value);
        return;
    }
    for (int i = 0; i < 4; ++i) {
        if (i != v && Q_Declar::syncedit[i] != 1) continue;
        ZZZZZ::SendProgPar(i, n, value);
        if (i == v) continue;
        Q_Declar::PRG_PAR[i][n] = value;
        if (Q_Declar::Win_PrgM[i] == 1) DSP_ParameterF(i, n, value);
    }
}

void Set_Program_Par(const Bytes& data)
{
    const int v = Q_Declar::CUR_CHANNEL;
    if (data.size() < 192) return;
    // Records come from files and the synthesizer as they are; the edit buffers, which the
    // windows index tables with, take each value within its parameter's range.
    for (int i = 0; i < 128; ++i) Q_Declar::PRG_PAR[v][i] = ValueLimits::ProgramValueClamped(i, U8(data, i));
    for (int j = 0; j < 64; ++j) Q_Declar::SEQ_PAR[v][j] = ValueLimits::ProgramValueClamped(128 + j, U8(data, 128 + j));
    if (!Q_Declar::EditBufferHeld(v)) {
        HoldEditBuffer(v, true);  // shows the Sequencer too
        return;
    }
    Q_Declar::EchoGuard guard;
    ProgramDisplay::SequencerShowAll();
}

void HoldEditBuffer(int voice, bool held)
{
    if (voice < 0 || voice > 3 || Q_Declar::EditHeld[static_cast<std::size_t>(voice)] == held) return;
    Q_Declar::EditHeld[static_cast<std::size_t>(voice)] = held;
    ProgramDisplay::ProgramWindowDispSound(voice);
    if (voice != Q_Declar::CUR_CHANNEL) return;
    // Filling the Sequencer's controls sends nothing.
    Q_Declar::EchoGuard guard;
    ProgramDisplay::SequencerShowAll();
}

void BankList(int bank, int number, const Bytes& name)
{
    if (bank < 0 || bank > 3 || number < 0 || number > 127) return;
    const Bytes fitted = RUV_Midi_Module::Format_Name(name);
    ProgramDisplay::SetBankListName(bank, number, fitted);
    StoredProgram(bank, number).Name = fitted;
}

Rovovez_Program& StoredProgram(int bank, int number)
{
    auto& slot = Q_Declar::RVZ_PROG[bank][number];
    if (!slot) slot = std::make_shared<Rovovez_Program>();
    return *slot;
}

void Disp_Sequence()
{
    RUV_Seq_Module::SetClockRes(Q_Declar::CUR_CHANNEL);
    ProgramDisplay::SequencerShowAll();
}

Bytes DefaultName(int bank, int number)
{
    char text[24];
    std::snprintf(text, sizeof text, "PROGRAM %c-%03d", 'A' + bank, number + 1);
    return text;
}

}  // namespace RUV_Prog_Module
