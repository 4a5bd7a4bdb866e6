// WriteCmb: the "Write Combo to Rovovez" dialog: the combo being edited, under a new name, into
// a chosen combo slot of the synthesizer and of the editor's combo banks.
#pragma once
#include "transfer/write_dialog.h"

class WriteCmb : public WriteDialog
{
    Q_OBJECT
public:
    // The dialog, created on first use; OK and Cancel destroy it.
    static WriteCmb* get();
    static WriteCmb* existing();
    // Shows the dialog and returns at once. Its openers (the "Write C" toolbar button and the
    // combo menu's "Write Combo") call it only in combo mode. A combo edit buffer that holds no
    // combo is not written: the buffer refuses it (ComboEditBuffer::Take), and the dialog does
    // not open.
    static void Open();
    // Writes the combo edit buffer under the typed name into the chosen slot and closes; one that
    // holds no combo is refused as Open refuses it, and nothing is written.
    void oks_Action() override;
    void Event_Activate() override;

protected:
    std::string ListedRow(int bank, int slot) const override;
    int CurrentSlot() const override;
    void ForgetInstance() override;

private:
    WriteCmb();
};
