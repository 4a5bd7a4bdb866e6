// SeqFun: the "Sequencer Functions" window: transforms over a range of one sequence's steps, with one Undo.
#pragma once
#include <QWidget>
#include <array>

#include "core/display_registry.h"
#include "sysex/program_display.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

// Works on sequence Q_Declar::SeqFunSeq, steps Q_Declar::SeqFunFrom..SeqFunTo (shown 1-16)
// of the current voice. Each function keeps the sequence's values for one Undo, which puts
// them back into the voice they came from (named on the button in combo mode) and is
// forgotten when the window closes. While the current voice's edit buffer holds no program its
// sequences are not known: a notice says so and no function runs. It hides with the Sequencer
// window on a mode change.
class SeqFun : public QWidget, public ProgramDisplay::Sequencer
{
    Q_OBJECT
public:
    static SeqFun* get();
    static SeqFun* existing();

    // Shows the window on sequence 0-3, over its whole range.
    void ShowOn(int sequence);

    QComboBox* Sequence = nullptr;
    QSpinBox* From = nullptr;  // 1-16
    QSpinBox* To = nullptr;    // 1-16
    QSpinBox* FillValue = nullptr;
    QPushButton* ShiftLeft = nullptr;
    QPushButton* ShiftRight = nullptr;
    QPushButton* Reverse = nullptr;
    QPushButton* Invert = nullptr;
    QPushButton* Fill = nullptr;
    QPushButton* Randomise = nullptr;
    QPushButton* Undo = nullptr;
    QLabel* NotReceived = nullptr;  // while the current voice holds no program

    void ShowControl(int, int) override {}
    void ShowStep(int) override {}
    // The voice changed, or its edit buffer came to hold a program or no longer holds one: Undo
    // may name another voice, or be gone, and the functions follow what the buffer holds.
    void ShowAll() override;
    void HideSequencer() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    SeqFun();
    // The choices shown become the shared range, the function runs and Undo follows.
    void RunFunction(int function);
    void TakeChoices();
    void ShowUndo();
    void ShowHeld();

    DisplayLink<ProgramDisplay::Sequencer> display_;
};
