// JackMidi's ports on the session's one client: a port's state, the port table the process callback serves.
#pragma once
#include <jack/jack.h>

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "midi/jack/jack_input_cycle.h"
#include "midi/jack/jack_link.h"
#include "midi/jack/jack_midi.h"
#include "midi/jack/jack_out_ring.h"

// Inside the JACK layer only (midi/jack/jack_midi.h is its interface and draws the states).
namespace JackMidi {

struct SessionClient;
struct Registration;

// Where a port is (see the picture in midi/jack/jack_midi.h). One atomic value: the main thread ends a
// port with its session (Dead), the link thread moves it otherwise, and a move the other side
// made first is never undone (Move).
enum class Phase : std::uint8_t {
    Idle,     // no connection asked for (or it was given up): nothing leaves
    Linking,  // registered and being connected on the link thread: an output's messages wait
    Open,     // connected and in the server's graph, or offered as a virtual port: messages pass
    Dead,     // refused, or its session ended: nothing passes any more
    Closed,   // in no port table the process callback may still read: nothing touches it
};

struct Port::State {
    Kind kind = Kind::In;
    Sink sink;
    std::atomic<std::uint64_t>* lost = nullptr;
    std::shared_ptr<SessionClient> client;  // of the session it was made in; none: it passes nothing
    std::shared_ptr<State> after;           // output: leaves only once that one is closed
    // Output: the messages handed over. Its room is far more than the paced output ever holds, so
    // a full ring means that the server takes nothing any more.
    std::unique_ptr<OutRing> ring;
    // Output: the receipts of the messages handed over with a ticket, as the process callback
    // writes them into the port's buffer (or lets them go unsent).
    std::unique_ptr<ReceiptRing> receipts;
    std::atomic<Phase> phase{Phase::Idle};
    // Offered to other applications as a virtual port (set by the link thread before it is Open):
    // it carries messages whether or not anyone is connected.
    std::atomic<bool> offered{false};

    // Link thread only.
    Registration* registration = nullptr;  // the session client's port it uses now
    jack_port_t* handle = nullptr;         // that port's
    // A connection (or virtual port) asked for while the port it comes `after` still used the
    // registration it takes over: made once that port has closed.
    struct Link {
        bool virtualPort = false;
        std::string endpoint, name;
    };
    std::optional<Link> pending;

    // Counted by the process thread, read by the others.
    std::atomic<std::uint64_t> cycles{0};    // cycles that served it
    std::atomic<std::uint64_t> written{0};   // output: messages handed over (main thread)
    std::atomic<std::uint64_t> taken{0};     // output: messages the process callback took
    std::atomic<std::uint64_t> lastTake{0};  // the cycle that took the last message
    InputCycle::Last lastCycle;               // input, process thread only: what its cycle before handed on
    // Connections (and virtual ports) the link thread has made as the main thread asked (linksAsked).
    std::atomic<std::uint64_t> linksMade{0};

    std::mutex nameMutex;
    std::string fullName;  // of our port, once registered

    // Main thread only.
    bool open = false;
    bool refused = false;
    std::string endpoint;
    std::uint64_t linksAsked = 0;
    std::uint64_t seenCycles = 0;
    long long seenAt = 0;
    OutRing::Ticket lastSent = 0;  // output: the message the last Send handed over
    // Output: the messages handed over with a receipt ticket whose fate is not known yet, in the
    // ring's order: where each stands in the ring, and its ticket.
    struct Awaited {
        OutRing::Ticket at;
        std::uint64_t receipt;
    };
    std::deque<Awaited> awaited;

    Phase Now() const { return phase.load(std::memory_order_acquire); }
    // From one of the phases in `from` to `to`; false (and nothing changed) when it is elsewhere.
    bool Move(std::initializer_list<Phase> from, Phase to);
    // Ends the port: Dead unless it is closed already.
    void End();
    void Lose(std::uint64_t n)
    {
        if (lost && n) lost->fetch_add(n);
    }
    bool MayLeave() const { return Now() == Phase::Open && (!after || after->Now() == Phase::Closed); }
    // An output holds messages that should leave.
    bool Holds() const { return kind == Kind::Out && MayLeave() && written.load() > taken.load(); }
    std::string FullName()
    {
        std::lock_guard lock(nameMutex);
        return fullName;
    }
};

// One port of the session's client on the server: registered at its first use, and kept until the
// client closes (never taken away while the client runs: see the calls a client takes, in
// midi/jack/jack_midi.h). One port of ours uses it at a time; when that one closes it stays, idle and
// disconnected, for the next port asking for its name (first the ports waiting to take it over).
struct Registration {
    jack_port_t* handle = nullptr;
    Port::Kind kind = Port::Kind::In;
    std::string asked;  // the name asked for
    std::string name;   // its own name on the client (the name asked for, or with "-2", ...)
    std::string fullName;
    std::shared_ptr<Port::State> user;                  // none: idle
    std::shared_ptr<Port::State> idle;                  // in the port table while none uses it
    std::vector<std::shared_ptr<Port::State>> waiting;  // to take it over, in order
};

// The ports the process callback serves, published whole: the link thread makes a new table for
// each change and swaps it in; the old one goes once no cycle can read it any more (Quiet).
struct PortTable {
    struct Entry {
        Port::State* port;
        jack_port_t* handle;
    };
    std::vector<Entry> entries;
    std::vector<std::shared_ptr<Port::State>> keep;  // the ports stay while a cycle may read them
};

// What the session's process callback shares with the other threads.
struct ProcessShare {
    std::atomic<const PortTable*> table{nullptr};
    std::unique_ptr<PortTable> published;   // link thread: the table swapped in last
    std::atomic<std::uint64_t> entered{0};  // counts up at each cycle's start and end: odd inside one
    LinkWake cycleWake;                     // signalled at the end of each cycle
    // The process thread's own: the size of a MIDI port's buffer, the events of one input cycle
    // copied aside, and an output's message on its way from the ring to the port's buffer (made
    // before the client runs).
    std::size_t bufferBytes = 0;
    InputCycle input;
    std::vector<unsigned char> outgoing;
    // For the messages that wait for their time: the client, whose cycle's times place them, and
    // the frames of a second.
    jack_client_t* client = nullptr;
    std::int64_t sampleRate = 0;
    // When the callback of the cycle before began (microseconds of the steady clock): nothing
    // written in this cycle went on the wire before it.
    std::int64_t previousUs = 0;
};

// The session's process callback (arg: its ProcessShare).
int Process(jack_nframes_t frames, void* arg);
// Link thread, before the client runs: room for the process thread's work.
void PrepareProcess(ProcessShare& share, jack_client_t* client);
// Link thread, once the session's client is closed (or left for good with its server gone): no
// cycle reads its ports any more; every port made in the session is closed.
void CloseSessionPorts(const std::vector<std::shared_ptr<Port::State>>& ports);
// Main thread: the receipts the process callback wrote are told (SetReceiptHandler), and what a
// port that ended (dead or closed) still holds is taken back and told lost: it never leaves.
void SettleReceipts();

}  // namespace JackMidi
