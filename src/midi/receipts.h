// Receipts: what became of each message handed to the send interface for the synthesizer: waiting, left, or lost.
#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

// Every message for the synthesizer's output gets a ticket as it is handed to the send interface
// (Midi_Module's sends return it). Its fate is settled once, by the place that put it on the
// wire: on JACK the process callback that wrote it into the port's buffer (it knows the cycle and
// the frame, and so when it left), elsewhere the platform's send call that returned. A message
// that never leaves is lost: one handed to a port that is closed or gone, taken back, dropped
// from the output queue or from what waits for the synthesizer's port, or still waiting in a JACK
// port when its server is judged gone or stopped. Nothing else in the editor decides whether a
// message was sent: every "sent", count and cleared mark is derived from these fates alone.
//
// Main thread only.
namespace Receipts {

using Clock = std::chrono::steady_clock;
// Names one message; 0 names none (an empty message, a copy for other applications).
using Ticket = std::uint64_t;

enum class Fate { Waiting, Left, Lost };

struct Receipt {
    Fate fate = Fate::Waiting;
    // When it went on the wire (Left only): never before it was due, nor before the JACK cycle
    // that carried it could have begun.
    Clock::time_point at{};
};

// A new ticket, waiting.
Ticket Issue();
// The ticket issued last (0 before the first): the message being handed over, for the tests'
// observers of the send interface (MidiTap).
Ticket LastIssued();

// The fate is settled: the first word counts, later ones change nothing (a message taken back
// is lost even should its platform report it left afterwards).
void Left(Ticket ticket, Clock::time_point at);
void Lost(Ticket ticket);

// Its receipt; none for a ticket never issued, or settled so long ago that it is forgotten (the
// latest kKept settled tickets are remembered).
std::optional<Receipt> Of(Ticket ticket);
constexpr std::size_t kKept = 1 << 16;
// fn runs once the ticket is settled: at once when it is already (or forgotten: then as lost),
// else later, on the main thread, in the order the fates are settled. Ticket 0: at once, as lost.
void WhenSettled(Ticket ticket, std::function<void(const Receipt&)> fn);
// How many tickets wait and have someone waiting for them (the JACK layer wakes the main thread
// for their receipts only then).
std::size_t Awaited();

// How many messages were lost since the start of the run.
std::uint64_t LostCount();

}  // namespace Receipts
