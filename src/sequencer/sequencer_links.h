// SequencerLinks: the value picker and value menus the Sequencer window opens, and the window it belongs to.
#pragma once
#include <functional>

class QWidget;

// Installed by the shell from the windows that hold them. An entry left empty tells the
// user on the status line that the picker or menu is not available; nothing changes.
namespace SequencerLinks {

struct Entries {
    // The step-value picker for step 0-63, its right edge at x and its top at y (screen).
    std::function<void(int step, int x, int y)> StepValuePicker;
    // The destination menu of sequence destination 56-59 at the mouse pointer.
    std::function<void(int parameter)> DestinationMenu;
    // The value menu of a named-value parameter (the clock divide, 67) at a screen point.
    std::function<void(int parameter, int x, int y)> ValueMenu;
    // The window the Sequencer window belongs to (the main window): it opens as that
    // window's own, in front of it. Left empty, or returning null, it stands alone.
    std::function<QWidget*()> Owner;
};
Entries& Installed();

void StepValuePicker(int step, int x, int y);
void DestinationMenu(int parameter);
void ValueMenu(int parameter, int x, int y);
QWidget* Owner();

}  // namespace SequencerLinks
