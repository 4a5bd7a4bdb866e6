// RUV_Prog_Module: program parameter entry of the current voice, and slot renames.
#include <memory>

#include "core/global_state.h"
#include "sysex/edit_buffer.h"
#include "sysex/name_messages.h"
#include "sysex/program_display.h"
#include "sysex/program_entry.h"
#include "sysex/sequencer_steps.h"

namespace RUV_Prog_Module {

void PRG_Parameter(int n, int value)
{
    EditBuffer::Current().SetParameter(n, value);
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
