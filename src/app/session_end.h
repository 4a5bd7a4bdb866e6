// SessionEnd: the end of the desktop session (SIGTERM, SIGHUP: what a logout or a service
// manager sends) ends the editor as a quit would, writing its files without a question; the
// session manager's request for the editor's data (a checkpoint, or a logout another program may
// still cancel) writes them the same way and leaves the editor running.
#pragma once
#include <functional>

class QDialog;

namespace SessionEnd {
// Catches SIGTERM and SIGHUP (the handler only writes to a pipe the main thread watches). Call
// once, as early as possible: a signal that comes before the application object exists waits in
// the pipe.
void CatchSignals();
// Watches the pipe and the session manager's requests on the main thread; call once the
// application object exists, before the editor claims its folders (app/instance_guard.h): an end
// that comes while a start that may not run tells the user so ends that start at once. Later
// calls change nothing.
void Watch();
// This start claimed its folders and runs: from now on an end of the session waits for the
// working set to be read, and writes.
void Claimed();
// The start-up has read the working set: from now on an end of the session writes it. An end
// that came earlier is carried out now (writing before would put the factory data in its place),
// and so is a request for the editor's data.
void StartupLoaded();
// Whether the start-up has read the working set. Before, nothing may write it: what the editor
// holds then is the factory data, not the user's.
bool StartupHasLoaded();
// Runs fn once the start-up has read the working set (at once, when it has).
void WhenLoaded(std::function<void()> fn);
// Runs a question the start asks before it reads the working set (the model question of a first
// start) in its own event loop, and returns its result. An end of the session while it is open
// closes it unanswered (rejected, so nothing the user did not choose is kept) and gives up the
// start: nobody may be there to answer, and the start would not read the working set before it.
int AskDuringStart(QDialog& question);
// Whether the end of the session gave up the start while it asked: the start goes no further (it
// loads nothing, shows no window, starts no MIDI) and the editor ends, writing nothing, as it has
// read nothing of the user's to write.
bool StartGivenUp();
// Writes what a quit writes and ends the application (when the start-up has loaded its data; else
// once it has). Before the start claimed its folders it only ends the application: such a start
// has read nothing and writes nothing. While the start asks its question it gives up the start
// (AskDuringStart). The main thread's entry for every way the session ends.
void End();
// Whether an end came before the start claimed its folders: the start ends without more ado.
bool EndedUnclaimed();
// The session manager asks for the editor's data: what a quit writes is written, without a
// question, and the editor goes on (once the start-up has loaded its data).
void Checkpoint();
}  // namespace SessionEnd
