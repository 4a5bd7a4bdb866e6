// Quit: the confirmation and the files written when the editor quits.
#pragma once

namespace Migration_Module {
inline bool QUITED = false;  // set once quitting was confirmed; never reset

// Asks "Are you sure you want to exit?" and on Yes writes the editor settings,
// the working set and the MIDI settings, each on its own so one failure does
// not keep the others from being written. True means quitting is cancelled.
// After a confirmed quit it grants every further request without asking.
bool QuitApp();
}  // namespace Migration_Module
