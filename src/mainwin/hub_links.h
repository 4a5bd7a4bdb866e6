// HubLinks: what the main window reaches in the application shell and in windows not reachable
// from here, installed by the shell at start-up.
#pragma once
#include <functional>

// The windows that the program edit window opens too (Phantom Program Banks, Program Genetics,
// Morpher, V-Piano, the controller windows, Snapshots, the rename dialogs) come
// through ProgramWindowLinks (progedit/program_window_links.h). A menu item whose entry is
// empty is disabled.
namespace HubLinks {

struct Entries {
    std::function<void()> ShowAbout;       // the About window
    // Quit: asks the application to quit (File > Quit).
    std::function<void()> RequestQuit;
    // The quit question before the main window closes: true keeps the window open. Without an
    // entry the window closes.
    std::function<bool()> CancelClose;
    // Ends the application once the main window has closed.
    std::function<void()> EndApplication;
};
Entries& Installed();

}  // namespace HubLinks
