// Quit: the confirmation and the files written when the editor quits.
#pragma once

namespace Migration_Module {
inline bool QUITED = false;  // set once quitting was confirmed

// Asks "Are you sure you want to exit?" (naming work no file keeps, which may be saved first,
// let go, or kept by staying); once confirmed closes the open windows (but the main window):
// one that will not close cancels quitting, nothing written (work let go is then named again by
// the next request; saving a store at quit tells only of a failure). Then writes the editor settings,
// the working set and the MIDI settings, each on its own so one failure does
// not keep the others from being written. When the working set cannot be written
// the user is told the file and the reason and may stay in the editor (quitting is
// then cancelled, and the next request asks again). True means quitting is cancelled.
// After a confirmed quit it grants every further request without asking.
bool QuitApp();
}  // namespace Migration_Module
