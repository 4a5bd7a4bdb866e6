// MainWake: wakes the main thread from any thread, real-time ones included, without allocating, locking or waiting.
#pragma once
#include <functional>

// The other threads only call Signal(): one write of a counter to a descriptor the main thread's
// event loop watches (an eventfd, or a pipe). Nothing of theirs is half done when libjack cancels
// one of them in the middle of it. The main thread then runs every handler, in the order they
// were added; several signals before it gets to them make one run.
namespace MainWake {

// Main thread: makes the descriptor and its watch (once; Add does it too). Signals sent before
// are lost, so whatever signals makes sure of it first, on the main thread.
void Setup();
// Main thread: runs fn on the main thread after each signal; returns an id for Remove. A handler
// added or removed by a handler runs from the next run on, or no longer (in the run going on too).
int Add(std::function<void()> fn);
void Remove(int id);
// Any thread.
void Signal();
// Main thread: runs the handlers now, as a signal would (tests, and a caller that must not wait
// for the event loop).
void RunNow();

}  // namespace MainWake
