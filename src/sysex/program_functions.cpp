// Program_Functions: bank-slot copies, and programs put into the edit buffer and shown.
#include "sysex/program_functions.h"

#include <memory>

#include "core/global_state.h"
#include "sysex/edit_buffer.h"
#include "sysex/name_messages.h"
#include "sysex/program_display.h"

namespace Program_Functions {

void PUSHpr(const Rovovez_Program& program, int bank, int number)
{
    if (bank < 0 || bank > 3 || number < 0 || number > 127) return;
    auto copy = std::make_shared<Rovovez_Program>();
    copy->CopyFrom(program);
    copy->Name = RUV_Midi_Module::Format_Name(program.Name);
    copy->Cat = program.Cat;
    Q_Declar::RVZ_PROG[bank][number] = copy;
}

void ProgramSent(int bank, int number, const Bytes& data, const Bytes& name)
{
    if (bank < 0 || bank > 3 || number < 0 || number > 127) return;
    Rovovez_Program sent;
    sent.SetData(data);
    sent.Name = name;
    if (!sent.OK()) return;
    const auto& held = Q_Declar::RVZ_PROG[bank][number];
    if (!held || held->Data != sent.Data || held->Name != RUV_Midi_Module::Format_Name(name))
        PUSHpr(sent, bank, number);
    const Bytes fitted = RUV_Midi_Module::Format_Name(name);
    ProgramDisplay::SetBankListName(bank, number, fitted);
    ProgramDisplay::SlotChanged(bank, number, sent.Data, fitted, ProgramDisplay::SlotChange::Program);
}

void Program_Display(const Rovovez_Program* program)
{
    // An empty slot has nothing to show; the synthesizer's answer fills the edit buffer.
    if (!program || !program->OK()) return;
    EditBuffer& buffer = EditBuffer::Current();
    buffer.Load(program->Data, program->Name);
    // The window follows where the program was selected; it does not come over that window.
    ProgramDisplay::ProgramWindowFollow(buffer.Voice(), RUV_Midi_Module::Format_Name(program->Name));
}

void Program_Edit_Display(const Rovovez_Program& program, bool show)
{
    if (!program.OK()) return;
    // A copy: the send renames the voice while it reads the name.
    const Bytes name = program.Name;
    EditBuffer& buffer = EditBuffer::Current();
    buffer.Put(program.Data, name);
    if (show) ModPop::SoundShow(buffer.Voice(), true, "", RUV_Midi_Module::Format_Name(name));
}

}  // namespace Program_Functions
