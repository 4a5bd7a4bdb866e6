// ProgramClipboard: copies into the program clipboard and writes of programs into bank slots.
#include "sysex/program_clipboard.h"

#include <algorithm>
#include <memory>

#include "core/global_state.h"
#include "core/program_library.h"
#include "sysex/name_messages.h"
#include "sysex/object_senders.h"

namespace ProgramClipboard {
namespace {

bool Append(const Rovovez_Program& source)
{
    int& count = Q_Declar::COPY_PROG_COUNT;
    if (count < 0 || count >= static_cast<int>(Q_Declar::PROGRAMCOPY.size())) return false;
    auto copy = std::make_shared<Rovovez_Program>();
    copy->CopyFrom(source);
    copy->Name = RUV_Midi_Module::Format_Name(source.Name);
    Q_Declar::PROGRAMCOPY[count] = std::move(copy);
    ++count;
    return true;
}

}  // namespace

bool CopyBankProgram(int bank, int slot)
{
    if (bank < 0 || bank > 3 || slot < 0 || slot > 127 || !Q_Declar::RVZ_PROG[bank][slot]) return false;
    return Append(*Q_Declar::RVZ_PROG[bank][slot]);
}

bool CopyLibraryProgram(int cat, int position)
{
    using namespace Dude_Lib_Module;
    if (cat < 0 || cat > 31 || position < 0 || position >= LIB_SIZE[cat] || !LIB_PRG[cat][position]) return false;
    return Append(*LIB_PRG[cat][position]);
}

void Clear()
{
    Q_Declar::COPY_PROG_COUNT = 0;
}

std::vector<Rovovez_Program> Snapshot()
{
    std::vector<Rovovez_Program> copies;
    const int count = std::min<int>(Q_Declar::COPY_PROG_COUNT, static_cast<int>(Q_Declar::PROGRAMCOPY.size()));
    for (int i = 0; i < count; ++i) {
        Rovovez_Program copy;
        if (Q_Declar::PROGRAMCOPY[i]) copy.CopyFrom(*Q_Declar::PROGRAMCOPY[i]);
        copies.push_back(std::move(copy));
    }
    return copies;
}

int PasteIntoBank(int bank, int first)
{
    if (bank < 0 || bank > 3 || first < 0 || first > 127) return 0;
    int written = 0;
    const std::vector<Rovovez_Program> entries = Snapshot();
    for (std::size_t i = 0; i < entries.size() && first + static_cast<int>(i) < 128; ++i) {
        if (!entries[i].OK()) continue;
        RUV_Prog_Module::Write_Program_To_Slot(entries[i], bank, first + static_cast<int>(i));
        ++written;
    }
    return written;
}

}  // namespace ProgramClipboard

namespace RUV_Prog_Module {

void Write_Program_To_Slot(const Rovovez_Program& program, int bank, int slot)
{
    if (!program.OK() || bank < 0 || bank > 3 || slot < 0 || slot > 127) return;
    // The name is taken first: the program may be the slot's own record, which the write replaces.
    const Bytes name = program.Name;
    ZZZZZ::Send_Write_Program(program, bank, slot);
    RUV_Midi_Module::Send_Write_Name(name, bank, slot);
}

}  // namespace RUV_Prog_Module
