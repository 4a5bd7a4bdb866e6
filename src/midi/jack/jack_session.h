// JackMidi's session: its one client, what the ports ask of it, libjack's report of a server that went away.
#pragma once
#include <jack/jack.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "midi/jack/jack_link.h"
#include "midi/jack/jack_midi.h"
#include "midi/jack/jack_port.h"

// Inside the JACK layer only (midi/jack/jack_midi.h is its interface and draws the states).
namespace JackMidi {

// How a client's activation went, which libjack's process thread of the client waits for as it
// begins (ProcessThreadBegins, midi/jack/jack_session.cpp).
struct Activation {
    enum : int { Pending, Done, Failed };
    std::atomic<jack_client_t*> client{nullptr};
    std::atomic<int> outcome{Pending};
    std::atomic<long> leaving{0};  // the system's id of a process thread that ends itself (0: none yet)
    LinkWake left;                 // signalled as it does
};

// The editor's one client of a session, and what its callbacks share. Made on the link thread
// when a server takes it; its memory outlives the client (libjack's threads may run its
// callbacks until the client is closed).
struct SessionClient {
    unsigned session = 0;
    jack_client_t* handle = nullptr;  // open from the answer of the question to its close
    Report report;                    // of its server going away
    ProcessShare process;
    Activation activation;
    std::atomic<int> ports{0};  // its ports not closed yet
    // Link thread: its ports on the server, each registered once, in the order registered.
    std::vector<std::unique_ptr<Registration>> registrations;
    bool ending = false;  // link thread: closed once its last port is
    // As the link thread moved it (Gone comes from the report instead).
    std::atomic<ClientState> stage{ClientState::Opened};
    // Any thread: where it stands now. Its server's end, reported at any moment, makes any state
    // but a failed activation's (which closes the same way, and more) and Closed into Gone.
    ClientState State() const
    {
        const ClientState now = stage.load();
        if (now == ClientState::Closed || now == ClientState::ActivationFailed) return now;
        return report.running.load() || report.told.load() ? ClientState::Gone : now;
    }
    bool May(Call call) const { return Allows(State(), call); }
    // Changes of the server's ports and connections (GraphChanged): how many, and the count of
    // the process callback's cycle starts and ends (ProcessShare::entered) at the latest.
    std::atomic<std::uint64_t> graphChanges{0};
    std::atomic<std::uint64_t> changedAt{0};
    // Link thread: the process thread of an activation that failed, which libjack neither stops
    // nor waits for, while it has not ended (it ends itself as it begins).
    bool stray = false;
    jack_native_thread_t strayThread{};
};

// Any thread, libjack's included (it neither allocates nor locks): the server's ports or
// connections changed, as libjack reports for every client's, or as the link thread made them.
// The lists the main thread read before are read anew.
void GraphChanged(SessionClient& client);

// libjack's thread of a client, when its server went away (arg: the client's Report).
void OnShutdown(jack_status_t, const char*, void* arg);
// libjack's process thread of a client as it begins, and its notification thread as the server
// reports the client activated (arg: the client's Activation).
void ProcessThreadBegins(void* arg);
// Any thread: whether the session of that number went away (the report may still be running).
bool SessionWentDown(unsigned session);

// Link thread: the session ended without its server going (Close()): its client closes once its
// last port has closed.
void CloseIfDone(SessionClient& client);

// Main thread.
// Makes sure a session is asked for, without waiting for the answer: its client while one is up.
std::shared_ptr<SessionClient> EnsureSession();
// A port made in the session up now: ended with it.
void Enlist(const std::shared_ptr<Port::State>& port);
// The session of that client stopped taking messages (an output's ring stays full): it ends, as
// one whose server does not answer.
void SessionStuck(const SessionClient& client);
// A message waits to leave, or a call to the server was asked for: the watch looks whether the
// server still takes it, as long as something waits.
void StartWatch();
// Whether a port of that full name is listed now as a source (an input connects to it) or a
// destination (an output does). A name the lists read before lack is looked for anew.
bool Listed(const std::string& name, Port::Kind kind);
// Whether the port of that full name is connected to ours (full name) now; as Listed, a
// connection the lists read before lack is looked for anew.
bool Connected(const std::string& port, const std::string& ours);

}  // namespace JackMidi
