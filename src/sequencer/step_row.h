// SeqClass: one sequence's row of 16 step sliders in the Sequencer window.
#pragma once
#include <QImage>
#include <array>

#include "controls/canvas_control.h"

// 458 x 140: the step background with the 16 steps 28 pixels apart over it. A step shows the
// current voice's value (SetSlider, SetAllSliders); what the user asks is only reported
// (StepChange) and shows once the window redraws the step from the edit buffer.
// Zones of a step: the top band (rows 0-15) is the step's reset button, cycling the step
// through reset (101), off (102, the first sequence only) and back to its value; rows 16-127
// set the value (117 - y, 0-100); the bottom band (128-139) is the step's label with its
// value, a click on it is raised as LabelClick.
// GrMode 0 (sliders): a press takes one step and a drag changes only that step. GrMode 1
// (pen): a drag sets every step it passes to the height under the pointer.
class SeqClass : public CanvasControl
{
    Q_OBJECT
public:
    explicit SeqClass(int row, QWidget* parent = nullptr);

    static constexpr int kWidth = 458;
    static constexpr int kHeight = 140;
    static constexpr int kResetBand = 16;
    static constexpr int kLabelTop = 128;

    int Row = 0;  // the sequence 0-3

    // Redraws step 0-15 from the current voice's edit buffer.
    void SetSlider(int step);
    // Redraws the 16 steps from the current voice's edit buffer.
    void SetAllSliders();
    // Repaints the background and every step.
    void PaintAll();

    int Shown(int step) const { return step >= 0 && step < 16 ? values_[step] : -1; }
    // The step under a point of the row, -1 between the steps' columns and outside.
    static int StepAt(int x);
    // The value a press at height y asks for.
    static int ValueAt(int y);
    // A step label's text: the value, "RST" for 101, "OFF" for 102.
    static QString LabelText(int value);
    // The value the step's reset button turns value into (prior: the value before a marker).
    static int NextMarker(int row, int value, int prior);

signals:
    void StepChange(int row, int step, int value);
    void LabelClick(int row, int step, int x, int y);

protected:
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseDrag(int x, int y) override;
    void Event_MouseUp(int x, int y) override;
    void Event_Paint(QPainter& g) override;

private:
    void Ask(int step, int value);
    void Draw(int step);

    std::array<int, 16> values_{};
    std::array<int, 16> prior_{};  // each step's value before it was made a marker
    std::array<QImage, 16> pictures_;
    int held_ = -1;  // the step a slider-mode press took
};
