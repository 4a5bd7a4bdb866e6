// JackMidi's port: its state, shared by the main thread, the link thread and the process callback.
#pragma once
#include <jack/jack.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "midi/byte_ring.h"
#include "midi/jack_input_cycle.h"
#include "midi/jack_session.h"

// Inside the JACK layer only (midi/jack_midi.h is its interface and draws the states).
namespace JackMidi {

// The room for messages waiting to leave one output: far more than the paced output ever
// holds, so a full buffer means that the server takes nothing any more.
constexpr std::size_t kRingBytes = 1 << 18;
using OutRing = ByteRing<kRingBytes>;

struct Port::State {
    std::string clientName;
    Kind kind = Kind::In;
    Sink sink;
    std::atomic<std::uint64_t>* lost = nullptr;
    unsigned session = 0;
    Report report;                  // of its client's server going away
    std::shared_ptr<State> after;   // output: leaves only once that one closed
    std::unique_ptr<OutRing> ring;  // output: the messages handed over, each its length then its bytes

    // Link thread only.
    jack_client_t* client = nullptr;
    std::string registered;

    // Shared with the process thread.
    std::atomic<jack_port_t*> port{nullptr};
    std::atomic<bool> ready{false};   // output: connected, its messages may leave
    std::atomic<bool> linked{false};  // the connection was made and is in the server's graph
    std::atomic<bool> dead{false};    // nothing more goes through (session over, connection refused)
    std::atomic<bool> closed{false};  // the client is closed (or never opened): no callback runs
    std::atomic<std::uint64_t> cycles{0}, written{0}, taken{0};
    std::atomic<std::uint64_t> lastTake{0};  // the cycle that took the last message
    LinkWake cycleWake;                      // signalled at the end of each cycle
    std::mutex nameMutex;
    std::string fullName;  // of our port, once registered

    // Input, the process thread's own: the events of one cycle copied aside.
    std::atomic<std::size_t> bufferBytes{0};  // the size of a MIDI port's buffer
    InputCycle input;

    // Main thread only.
    bool open = false;
    bool refused = false;
    std::string endpoint;
    std::uint64_t seenCycles = 0;
    long long seenAt = 0;

    void Lose(std::uint64_t n)
    {
        if (lost && n) lost->fetch_add(n);
    }
    bool MayLeave() const
    {
        return ready.load(std::memory_order_acquire) && !dead.load(std::memory_order_acquire) &&
               (!after || after->closed.load(std::memory_order_acquire));
    }
    // An output holds messages that should leave.
    bool Holds() const { return kind == Kind::Out && MayLeave() && written.load() > taken.load(); }
    std::string FullName()
    {
        std::lock_guard lock(nameMutex);
        return fullName;
    }
};

// Link thread: closes the port's client (an output first lets out what it holds, within kStuckMs).
void CloseClient(const std::shared_ptr<Port::State>& s);

}  // namespace JackMidi
