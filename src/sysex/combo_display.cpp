// Combo displays: the registered combo-banks panel and combo editor; the editor's redraw is
// scheduled on the event loop so a burst of loads draws once.
#include "sysex/combo_display.h"

#include <QTimer>
#include <optional>
#include <utility>

#include "core/combo_record.h"
#include "core/display_registry.h"
#include "core/global_state.h"
#include "core/slot_label.h"
#include "core/test_reset.h"

namespace {
std::optional<std::pair<int, int>> selection;
Bytes editedName;
std::string editedSlot = "A001";
bool redrawPending = false;
}  // namespace

namespace ComboDisplay {

void Banks::Joined(Banks& view)
{
    if (selection) view.ShowSelection(selection->first, selection->second);
}

void Editor::Joined(Editor& view)
{
    view.Display_Combo();
    view.ShowEditedName(editedName);
    view.ShowEditedSlot(editedSlot);
    view.ShowHeld();
}

void ShowEditedName(const Bytes& name)
{
    editedName = name;
    Displays<Editor>::Each([&](Editor& view) { view.ShowEditedName(name); });
    Displays<Banks>::Each([&](Banks& view) { view.ShowEditedCombo(editedSlot, name); });
}

void ShowEditedSlot(const std::string& slot)
{
    editedSlot = slot;
    Displays<Editor>::Each([&](Editor& view) { view.ShowEditedSlot(slot); });
    Displays<Banks>::Each([&](Banks& view) { view.ShowEditedCombo(slot, editedName); });
}

void ShowParameter(int voice, int parameter)
{
    if (voice < 0 || voice > 3 || parameter < 0 || parameter > 15) return;
    Displays<Editor>::Each([&](Editor& view) { view.ShowComboParameter(voice, parameter); });
}

void ShowVoice(int voice)
{
    if (voice < 0 || voice > 3) return;
    Displays<Editor>::Each([&](Editor& view) { view.ShowVoice(voice); });
}

void ShowHeld()
{
    Displays<Editor>::Each([](Editor& view) { view.ShowHeld(); });
}

const Bytes& EditedName()
{
    return editedName;
}

void SetBankListName(int bank, int number, const Bytes& name16)
{
    if (bank < 0 || bank > 2 || number < 0 || number > 127) return;
    Displays<Banks>::Each([&](Banks& view) { view.SetBankListName(bank, number, name16); });
}

std::string ListedRow(int bank, int number)
{
    if (bank < 0 || bank > 2 || number < 0 || number > 127) return {};
    const auto& record = Q_Declar::RVZ_COMB[bank][number];
    return BankLists::ListedRow<Banks>(bank, number, record ? record->Name : std::string());
}

void ShowSelection(int bank, int combo)
{
    if (bank < 0 || bank > 2 || combo < 0 || combo > 127) return;
    Q_Declar::Cur_CBn = bank;
    Q_Declar::Cur_CPr = combo;
    selection = std::make_pair(bank, combo);
    Displays<Banks>::Each([&](Banks& view) { view.ShowSelection(bank, combo); });
}

}  // namespace ComboDisplay

namespace RUV_Combo_Module {

void Display_Combo()
{
    Displays<ComboDisplay::Editor>::Each([](ComboDisplay::Editor& view) { view.Display_Combo(); });
}

void StartCmbTmr()
{
    if (redrawPending) return;
    redrawPending = true;
    QTimer::singleShot(1, [] {
        redrawPending = false;
        Display_Combo();
    });
}

bool RedrawPending()
{
    return redrawPending;
}

}  // namespace RUV_Combo_Module

namespace {
const bool resetJoined = TestReset::Join(TestReset::Phase::State, [] {
    selection.reset();
    editedName.clear();
    editedSlot = "A001";
});
}  // namespace
