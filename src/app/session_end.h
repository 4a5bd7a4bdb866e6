// SessionEnd: the end of the desktop session (SIGTERM, SIGHUP: what a logout or a service
// manager sends; the session manager's end-of-session request) ends the editor as a quit would,
// writing its files without a question.
#pragma once

namespace SessionEnd {
// Catches SIGTERM and SIGHUP (the handler only writes to a pipe the main thread watches). Call
// once, as early as possible: a signal that comes before the application object exists waits in
// the pipe.
void CatchSignals();
// Watches the pipe and the session manager's end-of-session request on the main thread; call
// once the application object exists.
void Watch();
// The start-up has read the working set: from now on an end of the session writes it. An end
// that came earlier is carried out now (writing before would put the factory data in its place).
void StartupLoaded();
// Writes what a quit writes and ends the application (when the start-up has loaded its data; else
// once it has). The main thread's entry for every way the session ends.
void End();
}  // namespace SessionEnd
