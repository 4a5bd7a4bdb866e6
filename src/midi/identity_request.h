// IdentityRequest: when the editor asks the synthesizer who it is (the universal identity request), decided in one
// place.
#pragma once
#include <cstdint>

// Main thread only. Everything that wants to know who is connected asks here: Midi_Module::POLL
// (the start-up, MIDI Setup coming to the front, a port chosen there) and the link watch (ports
// connected anew, and again while the synthesizer has not answered on them). However many ask
// together, one request leaves, and only when it can be answered:
// - once the event loop runs again, and the link thread has done what was asked of it before the last ask (the ports
// just chosen
//   are connected), so that the request goes to them and its answer can come back;
// - no sooner than kSpacingMs after the request before it: the asks made meanwhile are all served
//   by the one that leaves then;
// - not while a bank transfer runs (it would land between a request and its answer), nor while
//   the start-up's messages are held for ports not connected yet: it leaves once that is over.
// Nothing waits for it: the request is paced by a timer, and the output queue carries it.
namespace IdentityRequest {

inline constexpr int kSpacingMs = 1000;
// While the synthesizer's ports are connected and it has not answered on them, the link watch asks
// again once this long has passed since the last request.
inline constexpr int kRepeatMs = 3000;

void Ask();
// The link watch's repeat: asks when no request waits, no transfer runs and none left for
// RepeatMs().
void AskAgainIfDue();
// What waits is let go (the back end stopped, or the MIDI server went away: a reconnection asks
// anew).
void Cancel();

// Whether a request waits to leave.
bool Waiting();
// The requests handed to the send interface since the start of the run.
std::uint64_t HandedOver();
// Milliseconds since the last request was handed over; -1 when none was.
long long SinceLastMs();

// The repeat's time (tests shorten it; 0 puts back kRepeatMs).
void SetRepeatMsForTests(int ms);
int RepeatMs();

}  // namespace IdentityRequest
