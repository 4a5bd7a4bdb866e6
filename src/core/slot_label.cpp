// The slot label of the bank lists.
#include "core/slot_label.h"

#include <cstdio>

namespace BankLists {

std::string SlotLabel(int bank, int number)
{
    char label[16];  // room for any int, though a slot number has three digits
    std::snprintf(label, sizeof label, "%c%03d", 'A' + bank, number + 1);
    return label;
}

}  // namespace BankLists
