// The request a bulk receive waits for: only the reply to it is stored and moves the chain on.
#pragma once

namespace ReceiveChain {

// A dump request as Dump_Reqest numbers it: 5 program, 16 name, 11 wave shape, 33 combo.
struct Request {
    int type = 0, first = 0, second = 0;
    bool operator==(const Request&) const = default;
};

// Sends the request at once and waits for its reply from now on.
void Ask(int type, int first, int second);
// Waits for the reply to a request that is sent a little later (after the Receive window's pause).
void Expect(int type, int first, int second);
// The request whose reply the chain waits for; type 0 when none.
Request Pending();
// Whether a dump answering a request of that type for (first, second) is the awaited reply.
// While a bulk receive runs, every other dump is ignored: not stored and not followed.
bool IsAwaited(int type, int first, int second);
void Clear();

}  // namespace ReceiveChain
