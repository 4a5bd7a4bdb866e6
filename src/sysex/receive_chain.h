// The request a bulk receive waits for: only the reply to it is stored and moves the chain on.
// And the requests asked that no answer has come for yet: a receive that stops or ends leaves
// its last request behind, and an answer to it, while one may still come, is not taken for
// anything.
#pragma once
#include <chrono>

#include "midi/receipts.h"

namespace ReceiveChain {

using Clock = std::chrono::steady_clock;

// A dump request as Dump_Reqest numbers it: 5 program, 16 name, 11 wave shape, 33 combo.
struct Request {
    int type = 0, first = 0, second = 0;
    bool operator==(const Request&) const = default;
};

// Sends the request at once and waits for its reply from now on.
void Ask(int type, int first, int second);
// Sends the request the chain waits for (Expect), as the receive's own.
void Send(int type, int first, int second);
// Waits for the reply to a request that is sent a little later (after the Receive window's pause).
void Expect(int type, int first, int second);
// The request whose reply the chain waits for; type 0 when none.
Request Pending();
// Whether a dump answering a request of that type for (first, second) is the awaited reply.
// While a bulk receive runs, every other dump is ignored: not stored and not followed.
bool IsAwaited(int type, int first, int second);
// No reply is awaited any more (the receive stopped or ended). What it asked is still known.
void Clear();

// Every dump request handed over (Dump_Reqest tells it, with its ticket) is noted, with whether the
// receive asked it and when it was handed over, for as long as it may be answered (MayBeAnswered).
// A request asked again is noted beside the one it repeats: the synthesizer answers each that
// reached it, so two answers may come (the first one was late, not lost), and the second is no
// more the synthesizer's own than the first. The newest ask says who asked, whichever it answers:
// one asked again by the editor itself is wanted. Should the repeat never leave, the request it
// repeats stands alone again.
void Handed(int type, int first, int second, Receipts::Ticket ticket);
// A dump answering a request of that type for (first, second) arrived. The synthesizer answers in
// the order it was asked, so the oldest such request noted is the one it answers: it and those
// noted before it are done with, and a repeat noted after it still awaits an answer of its own.
// True when the request was a receive's (its newest ask) and no receive runs now: the answer to
// what a stopped or ended receive asked (it left before the stop, or the back end keeps no time),
// which is neither stored nor followed. A dump no request asked for (the synthesizer's panel) is
// never such an answer, nor is one that comes once the request noted can no longer be answered:
// it never reached the synthesizer (lost at any stage), or the synthesizer never heard it (its
// MIDI IN unplugged, say).
bool LeftOver(int type, int first, int second);

// The longest an answer takes to arrive after its request left: the request and the longest
// answer on the cable, the time a request may be handed to a port ahead of its time, and a
// generous margin for the synthesizer and a loaded machine.
Clock::duration AnswerBound();
// Whether an answer to a request that left at `left` may still arrive now (within AnswerBound): the
// answer being handled, when it arrived on the MIDI input's thread, however late it is taken in.
bool AnswerMayStillCome(Clock::time_point left);
// Whether the request handed over at `handed` under `ticket` may still be answered: its receipt
// does not say it was lost (as it was handed over, taken back from the port that held it, or
// still in a port that went or was disconnected before it left), and an answer could still
// arrive now (AnswerMayStillCome). Every list of requests the editor asked (this chain's, the
// Wave Shape window's Get, the names awaited after a program) holds a request only while this
// holds: what never reached the synthesizer makes no dump that comes later look asked for.
bool MayBeAnswered(Receipts::Ticket ticket, Clock::time_point handed);
// Now, as the chain's bounds count it: the steady clock, plus the time a test has let pass.
Clock::time_point Now();
// Lets that much time pass for the chain's bounds at once (tests), until the tests' reset.
void PassTimeForTests(Clock::duration time);

}  // namespace ReceiveChain
