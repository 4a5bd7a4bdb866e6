// ModeDisplay: the windows that follow the switch between program and combo mode.
#pragma once

namespace ModeDisplay {
class View
{
public:
    // mode 0 program mode, 1 combo mode.
    virtual void ModeChanged(int mode) = 0;
    static void Joined(View&) {}

protected:
    ~View() = default;
};
// Tells every registered window of the switch.
void ModeChanged(int mode);
}  // namespace ModeDisplay
