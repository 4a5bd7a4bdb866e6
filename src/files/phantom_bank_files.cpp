// Phantom bank files: reading a bank file into the current phantom bank, writing a phantom bank.
#include "files/phantom_bank_files.h"

#include <memory>

#include "files/load_notices.h"
#include "files/plain_message.h"
#include "files/program_files.h"
#include "sysex/bank_queue.h"
#include "sysex/initial_data.h"

namespace Phantom_Module {

void Load_PhaN_Bank_File(const Bytes& data, int bank, const std::string& path)
{
    const int target = PhantomBank;
    if (target < 0 || target > 99) return;
    if (data.empty()) return;
    const SysexScan::ProgramSlots found = ProgramBankFile::Read(
        data, [bank](int s) { return ProgramBankFile::DefaultName(static_cast<char>(65 + bank), s); });
    bool stored = false;
    for (int s = 0; s < 128; ++s) {
        if (!found.slot[s].OK()) continue;
        auto program = std::make_shared<Rovovez_Program>();
        program->CopyFrom(found.slot[s]);
        program->Cat = 0;
        PHANP[target][s] = program;
        stored = true;
    }
    if (!stored) {
        // The bank as it was stays, with its path and change mark.
        LoadNotice::NothingFound("program", "Rovovez Program Bank");
        return;
    }
    LogPhantomPath(path, target);
    PhantomBankChg[target] = false;
}

Bytes Save_Phantom_Bank(int bank)
{
    if (bank < 0 || bank > 99) return {};
    bool any = false;
    for (const auto& slot : PHANP[bank]) any = any || (slot && slot->OK());
    if (!any) {
        PlainBox::Show("Nothing to save.");
        return {};
    }
    for (auto& slot : PHANP[bank]) {
        if (slot && slot->OK()) continue;
        slot = std::make_shared<Rovovez_Program>();
        RUV_Initial_Module::Initial_PRG(*slot);
    }
    PhantomBankChg[bank] = false;
    RUV_Format::Format_Program_List(PHANP[bank], bank, true);
    return RUV_Format::QueueImage();
}

}  // namespace Phantom_Module
