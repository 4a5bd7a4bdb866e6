// The bank lists of the main window's program and combo panels: 128 slots per bank, one selection across them.
#pragma once
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <array>
#include <string>

#include "controls/painted_list_box.h"
#include "core/slot_label.h"

namespace BankLists {

// The look of a bank list: two columns, the slot label 36 pixels wide and the name taking the
// rest, both drawn whole on one line; grid lines, a vertical scroll bar only, no headings.
void SetUpList(List_BoxClass& list);

// Fills panel: the current slot's label ("A001") and name above the lists of the banks
// side by side, each row the slot label and the name of the record stored there.
template <std::size_t N, class Banks>
void Build(QWidget* panel, QLabel*& slotLabel, QLabel*& nameLabel, std::array<Listbox*, N>& lists, const Banks& records)
{
    auto* layout = new QVBoxLayout(panel);
    slotLabel = new QLabel("A001", panel);
    nameLabel = new QLabel(panel);
    layout->addWidget(slotLabel);
    layout->addWidget(nameLabel);
    auto* row = new QHBoxLayout;
    for (std::size_t b = 0; b < N; ++b) {
        auto* list = new List_BoxClass(panel, 2);
        SetUpList(*list);
        lists[b] = list;
        lists[b]->setRowCount(128);
        for (int n = 0; n < 128; ++n) {
            lists[b]->SetCell(n, 0, SlotLabel(static_cast<int>(b), n));
            if (const auto& record = records[b][n]) lists[b]->SetCell(n, 1, record->Name);
        }
        row->addWidget(lists[b]);
    }
    layout->addLayout(row);
}

// Marks number in the list of bank (which must exist) and clears the selection of the other lists.
template <std::size_t N>
void Select(const std::array<Listbox*, N>& lists, int bank, int number)
{
    for (std::size_t b = 0; b < N; ++b)
        if (static_cast<int>(b) != bank) lists[b]->SetListIndex(-1);
    lists[bank]->SetListIndex(number);
}

}  // namespace BankLists
