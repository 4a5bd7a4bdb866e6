// Flow_Graf_Module::StepPicture: the picture of one sequencer step, as the flow panel and the Sequencer window show it.
#pragma once
#include <QImage>

namespace Flow_Graf_Module {
constexpr int kStepWidth = 27;    // a step picture's width; steps lie 28 pixels apart
constexpr int kStepHeight = 140;  // as high as the step background
constexpr int kStepPitch = 28;

// A 27 x 140 step: the step background (SeqBack from column 10 on, squeezed into 27 pixels)
// with the value over it: 0-100 a bar of VLedsm2 from 117 - value down to 126, 101 (reset) a
// cyan band and 102 (off) a black band at rows 3-15, anything else the background alone.
QImage StepPicture(int value);
// Where the bar of a value 0-100 starts (its top row in the step picture).
constexpr int StepBarTop(int value)
{
    return 117 - value;
}
}  // namespace Flow_Graf_Module
