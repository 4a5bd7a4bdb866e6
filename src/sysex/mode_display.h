// ModeDisplay: the windows that follow a change between program and combo mode (the main
// window's menu bar and view; the genetics window hides).
#pragma once

namespace ModeDisplay {

class View
{
public:
    virtual void ShowMode(int mode) = 0;  // 0 program mode, 1 combo mode
    // The main window asks for program mode itself when it opens.
    static void Joined(View&) {}

protected:
    ~View() = default;
};

void ShowMode(int mode);

}  // namespace ModeDisplay
