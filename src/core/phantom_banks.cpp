// Phantom_Module: the phantom banks in memory, their bindings and the rows the window shows.
#include "core/phantom_banks.h"

#include <memory>

#include "core/display_registry.h"

namespace Phantom_Module {
namespace {

bool BankOK(int bank)
{
    return bank >= 0 && bank < 100;
}
bool SlotOK(int slot)
{
    return slot >= 0 && slot < 128;
}
void ShowRow(int slot)
{
    Displays<View>::Each([slot](View& view) { view.ShowProgramRow(slot); });
}

}  // namespace

bool SlotHoldsProgram(int bank, int slot)
{
    return BankOK(bank) && SlotOK(slot) && PHANP[bank][slot] && PHANP[bank][slot]->OK();
}

void LogPhantomPath(const std::string& path, int bank)
{
    if (!BankOK(bank)) return;
    BankPaths[bank] = path;
    Displays<View>::Each([bank](View& view) { view.ShowBankRow(bank); });
}

void PhanAddToList(int slot, const Bytes& name)
{
    if (!SlotOK(slot)) return;
    RowName[slot] = name;
    RowSend[slot] = true;
    ShowRow(slot);
}

void PhanShowName(int slot, const Bytes& name)
{
    if (!SlotOK(slot)) return;
    RowName[slot] = name;
    ShowRow(slot);
}

void ClearPhantomBank(int bank)
{
    if (!BankOK(bank)) return;
    for (int s = 0; s < 128; ++s) {
        PHANP[bank][s] = std::make_shared<Rovovez_Program>();
        if (bank == mPhantomBank) {
            RowName[s].clear();
            RowSend[s] = false;
            ShowRow(s);
        }
    }
    PhantomBankChg[bank] = false;
    BankRead[bank] = true;
    LogPhantomPath("", bank);
}

bool PutProgram(int bank, int slot, const Rovovez_Program& program)
{
    if (!BankOK(bank) || !SlotOK(slot) || !program.OK()) return false;
    auto copy = std::make_shared<Rovovez_Program>();
    copy->CopyFrom(program);
    PHANP[bank][slot] = copy;
    PhantomBankChg[bank] = true;
    if (bank == mPhantomBank) PhanAddToList(slot, copy->Name);
    return true;
}

bool DropProgram(const Rovovez_Program& program)
{
    if (mPhantomBank < 0 || !PutProgram(mPhantomBank, PhantomProg, program)) return false;
    if (PhantomProg < 127 && !SlotHoldsProgram(mPhantomBank, PhantomProg + 1)) ++PhantomProg;
    return true;
}

void ClearAll()
{
    for (auto& bank : PHANP)
        for (auto& slot : bank) slot.reset();
    PhantomBankChg = {};
    PhantomBank = 0;
    mPhantomBank = -1;
    PhantomPath.clear();
    PhantomProg = 0;
    BankPaths = {};
    ListRead = false;
    BindingBroughtBack = {};
    BankRead = {};
    for (auto& name : RowName) name.clear();
    RowSend = {};
}

}  // namespace Phantom_Module
