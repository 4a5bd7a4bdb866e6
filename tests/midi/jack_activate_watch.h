// The suite's one stand-in for libjack's jack_activate: the tests that watch activations each add
// what they do before and after the real call (a process holds one definition of the symbol).
#pragma once
#include <jack/jack.h>

namespace JackActivateWatch {
using Before = void (*)(jack_client_t* client);
using After = void (*)(jack_client_t* client, int result);
// Called around every jack_activate of the process, in the order added; add them before any
// client activates (at static initialisation).
bool Add(Before before, After after);
// The next `times` activations of a client whose name begins so are reported to the caller as
// refused, as a server that gave up waiting for its graph to take the client in refuses it: the
// client was activated nonetheless, its process thread runs (the watches hear the real result).
void RefuseNext(const char* clientNamePrefix, int times = 1);
// How many refusals asked for are still to come.
int RefusalsLeft();
}  // namespace JackActivateWatch
