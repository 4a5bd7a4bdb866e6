// MidiLink: the watch on the MIDI server and the synthesizer's ports, and the reconnection by the saved port names.
#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

// Main thread only. A back end starts the watch at its start-up and stops it at its shut-down.
// While it runs, once a second (and at once when the MIDI server reports):
// - a JACK server that went away or stopped answering: the status lines say so, the
//   listeners hear it, the back end's ports are given up (their clients close on the link
//   thread) and the server is asked for again; once one answers, the back end opens its
//   ports anew by the saved names, says so and asks the synthesizer to identify itself;
// - a chosen port whose endpoint went away: said once; when an endpoint of its saved name is
//   listed again and the port is not connected to it, the port is opened on it again, the
//   status says so and the synthesizer is asked to identify itself.
namespace MidiLink {

void Start();
void Stop();
bool Running();
// One round of the watch now (the timer's work; tests).
void CheckNow();

// Whether the MIDI server of this run went away or stopped answering, and that as a sentence
// (without its full stop) for Midi_Module::SynthPortClosed.
bool ServerLost();
std::string ServerLostText();

// Messages to the synthesizer's output that could not leave (any thread counts).
std::atomic<std::uint64_t>& LostCounter();

// Run on the main thread each time Midi_Module::SynthPortClosed() changes as the watch sees it.
int AddListener(std::function<void()> listener);
void RemoveListener(int id);

// The texts the watch shows.
std::string ServerGoneText(bool answering);
std::string ReconnectedText(const std::string& ports);

}  // namespace MidiLink
