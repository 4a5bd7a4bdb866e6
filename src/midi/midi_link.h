// MidiLink: the watch on the MIDI server and the synthesizer's ports, and the reconnection by the saved port names.
#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "midi/midi_backends.h"

// Main thread only. A back end starts the watch at its start-up and stops it at its shut-down.
// The status lines always say what is true now (midi/link_status.h draws the states and their
// sentences), updated as it changes. While the watch runs, once a second (on a JACK server that
// takes our client, with the ports connected and the synthesizer's answer in, at once when the
// server reports a change of its ports or connections instead, and never else):
// - no JACK server has answered the back end's first question yet (it is asked on the link
//   thread; nothing waits for it): the status lines say so; once a server takes our client,
//   the back end opens its ports anew by the saved names and asks the synthesizer to identify
//   itself, and the connection is said once it answers. No server at all: said, the user is
//   told once in a box that nothing waits for, and a server is asked for again;
// - a JACK server that went away or stopped answering: the status lines say so, the
//   listeners hear it, the back end's ports are given up (the session's client closes on the
//   link thread) and the server is asked for again; once one answers, the back end opens its
//   ports anew by the saved names, says so and asks the synthesizer to identify itself;
// - a chosen port whose endpoint went away: said once; when an endpoint of its saved name is
//   listed again and the port is not connected to it, the port is opened on it again and the
//   synthesizer is asked to identify itself (its answer says the connection);
// - a chosen port whose connection went while its endpoint stayed listed (another program
//   removed it, say): said, and connected again as above;
// - the synthesizer's ports connected while it has not answered on them: it is asked who it is
//   again every few seconds (midi/identity_request.h), until it answers or the ports go;
// - the ports listed: the MIDI Setup window is told each time they changed (the server gone,
//   back, a port come or gone), so that its lists show the ports there are.
namespace MidiLink {

void Start();
void Stop();
bool Running();
// One round of the watch now (the timer's work; tests).
void CheckNow();
// Whether the watch looks once a second now, rather than when the JACK server reports a change
// (tests and benchmarks).
bool Polling();

// Whether the back end waits for a JACK server to take its client, or for the ports it opened
// on one that did to be connected and said (tests wait for it).
bool Connecting();
// Whether the MIDI server of this run went away or stopped answering.
bool ServerLost();
// Whether what the editor sends to the synthesizer is held (Midi_Module::EndHold): the start-up
// hands its messages over on JACK while the synthesizer's output is not connected. What is sent
// afterwards never waits, whatever of the start-up's still does.
bool SendsWait();
// On JACK, the start-up's messages are held from HoldStartup(true) (before the back end starts)
// until HoldStartup(false), unless the synthesizer's output is connected; a back end that stops
// ends the start-up's hold.
void HoldStartup(bool holding);
// What is held goes to the synthesizer once a server has taken the back end's ports and the
// synthesizer's output is connected: then, in order, and the start-up's hold ends. Nothing
// happens otherwise (cheap when nothing is held).
void DeliverHeldOnceConnected();
// Why nothing passes because of the MIDI server, as a sentence without its full stop, for
// Midi_Module::SynthPortClosed: gone, not answering, not answered yet, or none running; empty
// when the server is not the reason.
std::string ServerText();

// Messages to the synthesizer's output that could not leave (any thread counts).
std::atomic<std::uint64_t>& LostCounter();
// Messages from the synthesizer's input that arrived but could not be handed on (any thread
// counts, the real-time one included: only an atomic add).
std::atomic<std::uint64_t>& LostInputCounter();
// Run on the main thread soon after LostInputCounter() grew: the thread that counted wakes it,
// no later message is needed. Returns an id for RemoveLostInputListener.
int AddLostInputListener(std::function<void()> listener);
void RemoveLostInputListener(int id);

// The synthesizer said who it is (its identity reply arrived): a connection waiting for it is said,
// naming its ports connected now.
void SynthAnswered();

// Run on the main thread each time Midi_Module::SynthPortClosed() changes as the watch sees it.
int AddListener(std::function<void()> listener);
void RemoveListener(int id);

// The texts the watch shows: the server gone or not answering; ports connected again (their
// names, joined); the server back while the saved ports named are not connected (yet); the
// first answer still to come; the ports of the first connection of the run; the server
// answering the first time while the saved ports named are not there; no server running; a
// chosen port gone, or only its connection (dropped); ports connected that the synthesizer has
// not answered on.
std::string ServerGoneText(bool answering);
std::string ReconnectedText(const std::string& ports);
std::string ServerBackText(const std::vector<std::string>& notBack);
std::string ServerPendingText();
std::string ConnectedText(const std::string& ports);
std::string ServerUpText(const std::vector<std::string>& notThere);
std::string NoServerText();
std::string PortGoneText(const std::string& port, bool dropped);
std::string NotAnsweredText(const std::vector<std::string>& ports);
// The text with its first letter a capital (a sentence of its own rather than a reason).
std::string Capitalised(std::string text);

// What the two back ends do alike.
// Start-up after the back end's own lists: the settings file is read, open() opens the ports
// and the watch starts, without waiting for a JACK server: without its answer yet, the watch
// opens the ports once it comes.
void BeginBackEnd(const std::function<void()>& open);
// Shut-down: the watch stops, the settings file is written, close() gives the ports up and the
// JACK session ends without waiting for the server. False when the file could not be written.
bool EndBackEnd(const std::function<void()>& close);

// One of the three ports a back end keeps on the endpoint of its saved name.
struct PortRole {
    const std::string& saved;                   // its saved name; empty: none chosen
    const std::string& at;                      // the endpoint it is open on; empty: none
    const std::vector<std::string>& endpoints;  // the endpoints of its direction listed now
    const std::vector<std::string>& numbering;  // the list its activation numbers ports by
    bool& missing;                              // went away (or opened again): not yet seen on it
    std::function<bool()> connected;            // connected to `at` now
    int& number;                                // the number its activation opens
    void (*activate)();
    const std::string* never = nullptr;  // an endpoint it never opens on
    // Set while `missing` stands for a connection that went with the endpoint still listed
    // (rather than for an endpoint that went away); optional.
    bool* dropped = nullptr;
};
// One round over the roles: a role whose endpoint is no longer listed is gone; one still listed
// whose connection went is dropped; one whose saved name is listed while it is not connected
// there is opened on it again, and is back once a later round finds it connected. relist()
// runs once, before the first port is opened again; find() is the back end's search by saved
// name (-1: none); alive() whether the back end still runs (an activation may end it).
MidiPortRound WatchRoles(std::vector<PortRole>& roles, const std::function<bool()>& alive,
                         const std::function<int(const std::vector<std::string>&, const std::string&)>& find,
                         const std::function<void()>& relist);

// Index of the last of the names whose shown form is the saved name (letter case aside), -1
// when none: a back end's search by saved name.
int FindByName(const std::vector<std::string>& names, const std::string& saved,
               const std::function<std::string(const std::string&)>& shown);
// After a new listing, each open role's number is its endpoint's place in its numbering list.
void Renumber(const std::vector<PortRole>& roles);

// The synthesizer's output or input as Midi_Module::SynthPortClosed() looks at it.
struct SynthSide {
    bool open = false;     // a port is open on a chosen endpoint
    bool listed = false;   // that endpoint is listed now
    bool missing = false;  // it went away and the port has not been opened on it again
    bool dropped = false;  // with missing: the endpoint stayed listed, only the connection went
    std::string name;      // the name the user knows the endpoint by
};
// Why nothing can pass to and from the synthesizer (empty when it can), in one sentence
// without its full stop.
std::string SynthPortText(const SynthSide& output, const SynthSide& input);

}  // namespace MidiLink
