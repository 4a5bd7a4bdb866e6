// The label of a bank slot ("A001"), as the bank lists and the current-program labels show it.
#pragma once
#include <string>

#include "core/display_registry.h"

namespace BankLists {
// "A001" for bank 0, slot 0.
std::string SlotLabel(int bank, int number);

// A bank list's row as the lists of that kind show it ("A001  NAME"): the first registered View
// that shows the row gives its label and name; without one, the slot label and name.
template <class View>
std::string ListedRow(int bank, int number, std::string name)
{
    std::string label = SlotLabel(bank, number);
    bool listed = false;
    Displays<View>::Each([&](View& view) { listed = listed || view.ListedRow(bank, number, label, name); });
    return label + "  " + name;
}
}  // namespace BankLists
