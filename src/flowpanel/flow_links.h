// FlowLinks: the windows above the flow panel that it opens (installed by the shell).
#pragma once
#include <functional>

namespace FlowLinks {

// Each entry is installed by the code that can reach the window; left empty, the call does
// nothing (the window it would show does not exist in this build).
struct Entries {
    std::function<void()> ShowSequencer;  // the "Sequencer" window, in front of the main window
};
Entries& Installed();

void ShowSequencer();

}  // namespace FlowLinks
