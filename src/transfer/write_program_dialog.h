// writesnd: the "Write Program to Rovovez" dialog: the shown voice's program, under a new
// name, into a chosen slot of the synthesizer and of the editor's banks.
#pragma once
#include "transfer/write_dialog.h"

class writesnd : public WriteDialog
{
    Q_OBJECT
public:
    // The dialog, created on first use; OK and Cancel destroy it.
    static writesnd* get();
    static writesnd* existing();
    // The opener of "Write Program" (main window toolbar and Program menu, program edit window's
    // Edit menu and top bar, Program Genetics): shows the dialog and returns at once.
    static void Open();

    void oks_Action() override;
    void Event_Activate() override;

protected:
    std::string ListedRow(int bank, int slot) const override;
    int CurrentSlot() const override;
    void ForgetInstance() override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    writesnd();
    int voice_ = 0;  // the voice whose program and name the dialog shows, taken at activation
};
