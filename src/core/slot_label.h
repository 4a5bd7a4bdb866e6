// The label of a bank slot ("A001"), as the bank lists and the current-program labels show it.
#pragma once
#include <string>

namespace BankLists {
// "A001" for bank 0, slot 0.
std::string SlotLabel(int bank, int number);
}  // namespace BankLists
