// Slot labels of the bank lists.
#include "controls/bank_lists.h"

#include <cstdio>

namespace BankLists {

std::string SlotLabel(int bank, int number)
{
    char label[8];
    std::snprintf(label, sizeof label, "%c%03d", 'A' + bank, number + 1);
    return label;
}

}  // namespace BankLists
