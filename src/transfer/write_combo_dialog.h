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
    // combo menu's "Write Combo") call it only in combo mode.
    static void Open();

    void oks_Action() override;
    void Event_Activate() override;

protected:
    std::string ListedRow(int bank, int slot) const override;
    int CurrentSlot() const override;
    void ForgetInstance() override;

private:
    WriteCmb();
};
