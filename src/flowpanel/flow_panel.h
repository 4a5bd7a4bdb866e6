// Paramflow: the program flow panel of a program edit window (and of the zoom window).
#pragma once
#include <QWidget>
#include <array>

// Holds what the panel shows; the panel's drawing and editing belong to the flow-panel
// subsystem. Values from outside are kept only for slots that exist.
class Paramflow : public QWidget
{
    Q_OBJECT
public:
    explicit Paramflow(QWidget* parent = nullptr);

    // Shows value in control slot n (program parameters 0-127, steps 128-191); a
    // negative value or a slot without a control is ignored. Raises no change event.
    void SetValue(int n, int value);
    int Value(int n) const;
    // Shows program parameter n (0-127) as SetValue does and redraws the envelope graph it
    // belongs to, if any.
    void ShowParameter(int n, int value);
    // Redraws the picture of sequencer step 0-63 from the given voice's edit buffer.
    void SetSlider(int channel, int step);
    // Repaints the band of sequence row 0-3.
    void refresh_SEQ(int sequence);
    // Envelope graph 1-3 takes its stage n from the edit buffer of its voice.
    void DrawEnvSnd(int element, int n);
    // Repaints envelope slot 201-203.
    void refresh_ENV(int slot);

    int EnvVoice = 0;                             // the voice (CC_X) whose edit buffer the envelope graphs show
    std::array<int, 4> EnvStage{-1, -1, -1, -1};  // last stage each graph took, by element 1-3
    std::array<int, 4> EnvRepaints{};             // repaints by element 1-3

private:
    std::array<int, 192> values_;
};
