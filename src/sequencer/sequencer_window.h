// SeqF: the "Sequencer" window (4 sequences of 16 steps, destinations, tempo, clock divide).
#pragma once
#include <QWidget>
#include <array>

#include "core/display_registry.h"
#include "sysex/program_display.h"

class SeqF : public QWidget, public ProgramDisplay::Sequencer
{
    Q_OBJECT
public:
    // The single instance, created hidden on first use (Q_Declar::Win_SeqF becomes 1).
    static SeqF* get();
    static SeqF* existing();

    // One of the window's controls of destinations, tempo and clock divide (by parameter number).
    struct ParVControl {
        int value = -1;
        void SetValue(int v)
        {
            if (v >= 0) value = v;
        }
    };
    // One step row: its 16 sliders follow the current voice's sequence.
    struct SeqClass {
        std::array<int, 16> sliders{};
        int sequence = 0;
        void SetAllSliders();
    };

    std::array<ParVControl, 128> ParV;
    std::array<SeqClass, 4> SeqC;
    std::array<int, 64> StepShown{};  // what each step slider shows
    int RunnerStep = -1;              // play-position marker

    // Redraws the slider of step 0-63 from the current voice's edit buffer.
    void Set_SeqSlider(int step);
    // Moves the play-position marker.
    void Runner(int step);

    void ShowControl(int n, int value) override;
    void ShowStep(int step) override;
    void ShowAll() override;

protected:
    // Takes the opacity saved for it as it opens.
    void showEvent(QShowEvent* event) override;

private:
    SeqF();
    DisplayLink<ProgramDisplay::Sequencer> display_;
};
