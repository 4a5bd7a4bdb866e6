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
    // The opener of "Write Program" (main window toolbar and Program menu, Program Genetics):
    // OpenForVoice on the current voice.
    static void Open();
    // Every Write of a voice's edit buffer comes here (a program edit window names its own
    // voice): shows the dialog on voice 0-3 and returns at once. An edit buffer that holds no
    // program (none received or loaded) is not written: the buffer refuses it
    // (EditBuffer::Take), and the dialog does not open.
    static void OpenForVoice(int voice);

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
    int voice_ = 0;  // the voice whose program and name the dialog shows, named by its opener
};
