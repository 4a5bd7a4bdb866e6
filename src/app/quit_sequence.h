// Quit: the confirmation and the files written when the editor quits or its desktop session ends.
#pragma once

namespace Migration_Module {
inline bool QUITED = false;  // set once quitting was confirmed

// Asks "Are you sure you want to exit?" (naming work no file keeps, which may be saved first,
// let go, or kept by staying; "Save and Quit" stays at the first save that fails or is
// cancelled); once confirmed closes the open windows (but the main window): one that will not
// close cancels quitting, nothing written and nothing let go. Then writes the editor settings,
// the preferences, the working set, the phantom bank list and the MIDI settings, each on its own so one failure
// does not keep the others from being written. When the working set, or the list of its user
// waves not sent, cannot be written the user is told the file and the reason and may stay in the
// editor (quitting is then cancelled, and the next request asks again). Once the files are written
// nothing is left unsaved, so the files that kept the stores' unsaved work at an earlier end of the
// session are removed (UnsavedWork::Keep): work saved or let go does not come back. True means
// quitting is cancelled. After a confirmed quit it grants every further request without asking.
bool QuitApp();

// The desktop session ends (SIGTERM, SIGHUP): writes what a quit writes, without a question (the
// controller map being edited in its open window is written as the window's close writes it; work
// the user did not save stays unsaved, nothing of it is written over a file; drawing on the Wave
// Shape canvas is kept in its wave, marked not sent, and so written with the working set; the
// library, the snapshot list and changed phantom banks are kept in files of the editor's own beside
// it, UnsavedWork::Keep, which the next start brings back, still unsaved), and sets QUITED. A failure is told on the
// standard error output only: nobody may be there to answer a box. Nothing is written after a confirmed quit.
void WriteForSessionEnd();
// The session manager asks for the editor's data (a checkpoint, or a logout that another program
// may still cancel): writes what WriteForSessionEnd writes, in the same way, but the editor goes
// on (MIDI keeps running, a later quit asks as ever).
void WriteForCheckpoint();
}  // namespace Migration_Module
