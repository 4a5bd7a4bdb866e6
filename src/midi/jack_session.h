// JackMidi's session with the server: what the ports ask of it, and libjack's report of a server that went away.
#pragma once
#include <jack/jack.h>

#include <atomic>
#include <memory>
#include <string>

#include "midi/jack_link.h"
#include "midi/jack_midi.h"

// Inside the JACK layer only (midi/jack_midi.h is its interface and draws the states).
namespace JackMidi {

// What libjack reports of one client's server going away; it outlives the client.
struct Report {
    unsigned session = 0;
    std::atomic<int> running{0};    // shutdown callbacks in progress
    std::atomic<bool> told{false};  // one has finished
    LinkWake ended;                 // signalled as each shutdown callback ends
};

// libjack's thread of a client, when its server went away (arg: the client's Report).
void OnShutdown(jack_status_t, const char*, void* arg);
// Any thread: whether the session of that number went away (the report may still be running).
bool SessionWentDown(unsigned session);
// Link thread, before a client of a session that went down is closed: its report is through, so
// that closing it cancels none of our code.
void AwaitReport(Report& report);

// Main thread.
// Makes sure a session is asked for, without waiting for the answer: true while one is up.
bool EnsureSession();
// The number of the session up now (or of the last one).
unsigned SessionNumber();
// A port made in the session up now: closed with it when it ends.
void Enlist(const std::shared_ptr<Port::State>& port);
// The session of that number stopped taking messages (an output's buffer stays full): it ends,
// as one whose server does not answer.
void SessionStuck(unsigned session);
// A message waits to leave: the watch looks whether the server still takes it.
void StartWatch();
// Whether a port of that full name is listed now as a source (an input connects to it) or a
// destination (an output does).
bool Listed(const std::string& name, Port::Kind kind);

}  // namespace JackMidi
