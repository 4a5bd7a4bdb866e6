// The suite's one stand-in for libjack's jack_port_register and jack_port_unregister: what the
// clients of this process add to the server and take away, and whether each client ran then.
#pragma once

#include <jack/types.h>

namespace JackPortWatch {

struct Changes {
    int registered = 0, unregistered = 0;
    // Of those, the ones made while the client ran (from its activation until it was deactivated
    // or closed).
    int registeredWhileRunning = 0, unregisteredWhileRunning = 0;
};

// What the editor's client (ours) or the tests' own clients changed since the last Reset.
Changes Of(bool ours);
void Reset();

// Called, before libjack's own, with every jack_port_register, jack_port_unregister and
// jack_deactivate of the process (the call's name), and every jack_client_open (with no client).
// Set it before any client opens.
using Call = void (*)(jack_client_t* client, const char* call);
void OnCall(Call call);

// The next jack_client_open of a client whose name begins so fails with that status, as libjack
// reports it, without asking the server (nullptr: none does).
void RefuseNextOpen(const char* clientNamePrefix, jack_status_t status = JackFailure);
// Whether that refusal is still to come.
bool OpenRefusalLeft();

}  // namespace JackPortWatch
