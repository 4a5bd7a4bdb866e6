// ProgramClipboard: copies into the program clipboard and writes of programs into bank slots.
#include "sysex/program_clipboard.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/global_state.h"
#include "core/phantom_banks.h"
#include "core/program_library.h"
#include "core/snapshots.h"
#include "sysex/name_messages.h"
#include "sysex/slot_writes.h"

namespace ProgramClipboard {

static_assert(kCapacity == static_cast<int>(std::tuple_size_v<decltype(Q_Declar::PROGRAMCOPY)>));

void Clear()
{
    Q_Declar::COPY_PROG_COUNT = 0;
}

bool Append(const Rovovez_Program* program)
{
    int& count = Q_Declar::COPY_PROG_COUNT;
    if (count < 0 || count >= kCapacity) return false;
    auto copy = std::make_shared<Rovovez_Program>();
    if (program) copy->CopyFrom(*program);
    copy->Name = RUV_Midi_Module::Format_Name(copy->Name);
    Q_Declar::PROGRAMCOPY[static_cast<std::size_t>(count)] = std::move(copy);
    ++count;
    return true;
}

void CopyOnly(const Rovovez_Program& program)
{
    Clear();
    Append(&program);
}

bool CopyBankProgram(int bank, int slot)
{
    if (bank < 0 || bank > 3 || slot < 0 || slot > 127) return false;
    return Append(Q_Declar::RVZ_PROG[bank][slot].get());
}

bool CopyPhantomProgram(int bank, int slot)
{
    if (bank < 0 || bank > 99 || slot < 0 || slot > 127) return false;
    return Append(Phantom_Module::PHANP[bank][slot].get());
}

bool CopyLibraryProgram(int cat, int position)
{
    using namespace Dude_Lib_Module;
    if (cat < 0 || cat > 31 || position < 0 || position >= LIB_SIZE[cat]) return false;
    return Append(LIB_PRG[cat][position].get());
}

bool CopySnapshot(int index)
{
    using namespace QSnapShots;
    if (index < 0 || index >= SnapPrgCount || index >= static_cast<int>(SnapPrg.size())) return false;
    return Append(SnapPrg[static_cast<std::size_t>(index)].get());
}

int Count()
{
    return std::clamp(Q_Declar::COPY_PROG_COUNT, 0, kCapacity);
}

const Rovovez_Program* Entry(int i)
{
    if (i < 0 || i >= kCapacity) return nullptr;
    return Q_Declar::PROGRAMCOPY[static_cast<std::size_t>(i)].get();
}

std::string PasteCaption()
{
    const int n = Count();
    auto name = [](int i) {
        const Rovovez_Program* entry = Entry(i);
        return entry ? entry->Name : Bytes();
    };
    if (n == 0) return "Paste";
    if (n == 1) return "Paste " + name(0);
    return "Paste " + name(0) + "..." + name(n - 1);
}

std::vector<Rovovez_Program> Snapshot()
{
    std::vector<Rovovez_Program> copies;
    const int count = Count();
    copies.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Rovovez_Program copy;
        if (const Rovovez_Program* entry = Entry(i)) copy.CopyFrom(*entry);
        copies.push_back(std::move(copy));
    }
    return copies;
}

int PasteIntoBank(int bank, int first)
{
    if (bank < 0 || bank > 3 || first < 0 || first > 127 || SlotWrites::Refused("Paste")) return 0;
    int written = 0;
    const std::vector<Rovovez_Program> entries = Snapshot();
    for (std::size_t i = 0; i < entries.size() && first + static_cast<int>(i) < 128; ++i) {
        if (!entries[i].OK()) continue;
        if (!RUV_Prog_Module::Write_Program_To_Slot(entries[i], bank, first + static_cast<int>(i), "Paste")) break;
        ++written;
    }
    return written;
}

}  // namespace ProgramClipboard

namespace RUV_Prog_Module {

bool Write_Program_To_Slot(const Rovovez_Program& program, int bank, int slot, const std::string& caption,
                           std::function<void()> then)
{
    return SlotWrites::Program(program, bank, slot, caption, std::move(then));
}

}  // namespace RUV_Prog_Module
