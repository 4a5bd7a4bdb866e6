// Phantom_Module: phantom bank storage; its bank files are read and written in files/, its window comes later.
#include "core/phantom_banks.h"

namespace Phantom_Module {

void LogPhantomPath(const std::string& path, int bank)
{
    if (bank >= 0 && bank < 100) BankPaths[bank] = path;
}

void ClearAll()
{
    for (auto& bank : PHANP)
        for (auto& slot : bank) slot.reset();
    PhantomBankChg = {};
    PhantomBank = 0;
    PhantomPath.clear();
    BankPaths = {};
}

}  // namespace Phantom_Module
