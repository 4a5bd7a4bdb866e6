// SeqEdit: the "Sequencer Edit" window: entering a sequence's steps one after the other from notes.
#pragma once
#include <QWidget>
#include <array>

#include "core/display_registry.h"
#include "sysex/program_display.h"
#include "sysex/sequencer_functions.h"

class GrandPiano_Class;
class QLabel;
class QPushButton;
class QSpinBox;

// A key pressed on its piano, or a note played on the synthesizer's keyboard while the window
// is open (ZZZZZ::SeqEdit_Win), sets the current step and moves to the next one; the 16th is
// followed by the first. A click on a step button makes that step the current one. The piano
// shows the note of the current step's value. While the current voice's edit buffer holds no
// program its steps are not known: a notice says so, no step value is shown and none is entered.
class SeqEdit : public QWidget, public ProgramDisplay::Sequencer
{
    Q_OBJECT
public:
    static SeqEdit* get();
    static SeqEdit* existing();

    static constexpr int kWidth = 868;
    static constexpr int kHeight = 356;

    // Shows the window on sequence 0-3, its first step current.
    void ShowOn(int sequence);
    // A note from a MIDI input: the current step becomes (note + 12 x octave) x 2 when that is
    // 0-100 (else nothing happens), and the next step becomes current.
    void ChangeByKey(int note);
    // Makes step 0-15 of the sequence current.
    void SelectStep(int step);

    int CurrentStep() const { return entry_.step; }
    int CurrentSequence() const { return entry_.sequence; }
    int Octave() const;

    GrandPiano_Class* GrandP = nullptr;
    QSpinBox* OctaveSet = nullptr;
    QLabel* SequenceName = nullptr;
    std::array<QPushButton*, 16> StepButtons{};
    QLabel* NotReceived = nullptr;

    void ShowControl(int, int) override {}
    void ShowStep(int step) override;
    void ShowAll() override;
    void HideSequencer() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    SeqEdit();
    void Enter(int value);
    void ShowButtons();
    void ShowKey();

    SeqFunctions::StepEntry entry_;
    int keyShown_ = -1;
    DisplayLink<ProgramDisplay::Sequencer> display_;
};
