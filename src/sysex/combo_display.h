// What the combo codec shows: the combo-banks panel (names, selection) and the combo editor.
#pragma once
#include <string>

#include "core/bytes.h"

// Windows register the matching view with Displays<View> (core/display_registry.h).
namespace ComboDisplay {

// The combo-banks panel: the three combo bank lists and the selection.
class Banks
{
public:
    virtual void SetBankListName(int bank, int number, const Bytes& name16) = 0;
    virtual void ShowSelection(int bank, int combo) = 0;
    // Its name and slot labels of the combo being edited.
    virtual void ShowEditedCombo(const std::string& /*slot*/, const Bytes& /*name*/) {}
    // The slot label and the name a row of its combo bank lists shows; false for a view that
    // shows no such list.
    virtual bool ListedRow(int /*bank*/, int /*number*/, std::string& /*label*/, std::string& /*name*/) const
    {
        return false;
    }
    // Shows the last selection made before the panel existed (names come from the records).
    static void Joined(Banks& view);

protected:
    ~Banks() = default;
};

// The combo editor: it draws the combo edit buffer Q_Declar::CMB_PAR.
class Editor
{
public:
    virtual void Display_Combo() = 0;
    // Its name label: the name of the combo being edited.
    virtual void ShowEditedName(const Bytes& /*name*/) {}
    // Its slot label ("A001 ").
    virtual void ShowEditedSlot(const std::string& /*slot*/) {}
    // One combo parameter of one voice as it now stands in Q_Declar::CMB_PAR.
    virtual void ShowComboParameter(int /*voice*/, int /*parameter*/) {}
    // The marker of the current voice.
    virtual void ShowVoice(int /*voice*/) {}
    // Whether the combo edit buffer holds a combo changed (ComboEditBuffer::Held): a view shows
    // no values while it holds none.
    virtual void ShowHeld() {}
    // Draws the edit buffer and the edited combo's name, and whether it holds a combo.
    static void Joined(Editor& view);

protected:
    ~Editor() = default;
};

void SetBankListName(int bank, int number, const Bytes& name16);
// The row of slot (bank 0-2, number 0-127) as the combo-banks panel's list shows it: the slot
// label, two blanks and the name. Without the panel: the label and the stored combo's name.
std::string ListedRow(int bank, int number);
// Marks (bank 0-2, combo 0-127) as the current combo: Q_Declar::Cur_CBn and Cur_CPr and the
// lists follow; nothing is sent. A slot that does not exist changes nothing.
void ShowSelection(int bank, int combo);
// The name of the combo being edited, as the combo editor's name label shows it (a combo
// loaded into the edit buffer, renamed or written); kept for an editor made later and for the
// windows that take the current combo's name from that label.
void ShowEditedName(const Bytes& name);
const Bytes& EditedName();
// The slot of the combo being edited ("A001 "), on both combo panels.
void ShowEditedSlot(const std::string& slot);
// Combo parameter 0-15 of voice 0-3 shown in the combo editor.
void ShowParameter(int voice, int parameter);
// The current-voice marker of the combo editor.
void ShowVoice(int voice);
// The combo editor follows whether the combo edit buffer holds a combo.
void ShowHeld();

}  // namespace ComboDisplay

namespace RUV_Combo_Module {
// Shows the combo edit buffer Q_Declar::CMB_PAR in the combo editor.
void Display_Combo();
// The combo-banks panel's one-shot 1 ms timer: schedules one Display_Combo on the
// event loop (several starts before it runs give one redraw).
void StartCmbTmr();
// Whether that redraw is still to run.
bool RedrawPending();
}  // namespace RUV_Combo_Module
