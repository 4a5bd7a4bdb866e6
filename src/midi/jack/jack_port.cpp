// JackMidi's ports: the process callback over the port table, the link thread's work on a port, a port's calls.
//
// Built where JACK is (the build defines RV_HAVE_JACK); elsewhere midi/jack/jack_midi.cpp stands in.
#if defined(RV_HAVE_JACK)
#include "midi/jack/jack_port.h"

#include <jack/midiport.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <utility>

#include "core/main_wake.h"
#include "midi/jack/jack_cycle_span.h"
#include "midi/jack/jack_session.h"

namespace JackMidi {

// ---- Any thread ----
// Where a port is, as each thread reads it and moves it: one atomic value, moved by
// compare-and-swap, so no thread waits for another here.

namespace {

bool Ended(Phase phase)
{
    return phase == Phase::Dead || phase == Phase::Closed;
}

}  // namespace

bool Port::State::Move(std::initializer_list<Phase> from, Phase to)
{
    Phase now = phase.load(std::memory_order_acquire);
    for (;;) {
        if (std::find(from.begin(), from.end(), now) == from.end()) return false;
        if (phase.compare_exchange_weak(now, to, std::memory_order_acq_rel)) return true;
    }
}

void Port::State::End()
{
    Phase now = phase.load(std::memory_order_acquire);
    while (now != Phase::Closed && now != Phase::Dead &&
           !phase.compare_exchange_weak(now, Phase::Dead, std::memory_order_acq_rel)) {
    }
}

// ---- The process thread ----
// JACK's process thread runs the callback over the port table the link thread published last.
// It neither allocates, nor locks, nor waits: libjack may cancel it at any instruction when the
// client goes.

namespace {

// The process callback's work, on JACK's process thread of the session's client.

// A message's bytes from the ring into the process thread's own buffer. The ring orders itself
// with atomics the thread checkers see: they check these reads.
void FromRing(const OutRing& ring, const OutRing::Next& next, unsigned char* to)
{
    ring.Copy(next, to);
}

// A message's bytes into the port's buffer, which the ports connected to it read in a later step
// of the server's graph (ordered by the server's wake-ups of each client, inside libjack: the
// thread checkers are told so, tests/support/tsan.supp).
void ToPortBuffer(jack_midi_data_t* at, const unsigned char* from, std::size_t length)
{
    std::memcpy(at, from, length);
}

std::int64_t SteadyUs()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Whether the main thread is to be woken for the receipts the process callback writes.
std::atomic<bool> wakeForReceipts{false};

// Where this cycle stands on the steady clock (which the main thread's due times count in); see
// CycleSpan. now: as the callback began. Reads the clocks; neither locks nor waits.
CycleSpan CycleNow(const ProcessShare& share, jack_nframes_t frames, std::int64_t now)
{
    jack_nframes_t first = 0;
    jack_time_t begins = 0, next = 0;
    float periodUs = 0;
    if (share.client && jack_get_cycle_times(share.client, &first, &begins, &next, &periodUs) == 0 && next > begins) {
        // The server's clock read beside the steady one: where its cycle began on the latter.
        const std::int64_t shift = SteadyUs() - static_cast<std::int64_t>(jack_get_time());
        return CycleSpan::At(now, static_cast<std::int64_t>(begins) + shift, static_cast<std::int64_t>(next - begins));
    }
    const std::int64_t length = share.sampleRate ? static_cast<std::int64_t>(frames) * 1000000 / share.sampleRate : 0;
    return CycleSpan::At(now, now, length);
}

// A message let go without leaving (taken back, or lost here): counted as taken.
void PassOver(Port::State& s, OutRing& ring, const OutRing::Next& next)
{
    ring.Drop(next);
    s.taken.fetch_add(1, std::memory_order_release);
}

// What one output's cycle tells the main thread: receipts written, and whether the receipt ring
// is filling (or full, holding messages back).
struct CycleReceipts {
    bool written = false;
    bool filling = false;
};

// Whole messages from the ring into the port's buffer, in order, as many as it takes this cycle
// (the rest leaves in the next one). A message due later than this cycle (see CycleSpan) stays,
// and with it everything after it. A message taken back is passed over. Each message handed over
// with a receipt ticket gets its receipt as it goes into the buffer: when it goes on the wire, the
// time of its frame (never before it was due, nor before the cycle before began, which no port
// connected to ours can have heard it in). One that would reach nobody (a port connected to
// nothing, not offered to others) or never fits a buffer is lost, and its receipt says so. A
// message whose receipt finds no room waits for a next cycle.
void OutCycle(ProcessShare& share, Port::State& s, jack_port_t* handle, jack_nframes_t frames, std::int64_t nowUs,
              CycleReceipts& told)
{
    s.cycles.fetch_add(1, std::memory_order_relaxed);
    void* buffer = jack_port_get_buffer(handle, frames);
    if (!buffer) return;
    jack_midi_clear_buffer(buffer);
    if (!s.MayLeave()) return;
    OutRing& ring = *s.ring;
    ReceiptRing& receipts = *s.receipts;
    // Looked at once a message is at hand (a cycle with nothing to send only empties the buffer):
    // the largest message the buffer takes, and whether the port reaches nobody, read from the
    // server's graph in shared memory (no call waits for the server).
    std::optional<std::size_t> largest;
    bool nowhere = false;
    // Read once a message with a time, or one with a receipt, is at hand.
    std::optional<CycleSpan> span;
    jack_nframes_t frame = 0;  // events go into the buffer in the order of their frames
    OutRing::Next next;
    while (ring.Peek(next)) {
        if (next.takenBack) {
            PassOver(s, ring, next);
            continue;
        }
        if (next.receipt && !receipts.HasRoom()) {
            told.filling = true;
            break;
        }
        if (!largest) {
            largest = std::min(jack_midi_max_event_size(buffer), share.outgoing.size());
            nowhere = !s.offered.load(std::memory_order_relaxed) && jack_port_connected(handle) == 0;
        }
        if (next.length > *largest || nowhere) {
            // It never leaves: lost, unless the main thread took it back first (and said so).
            if (ring.Claim() && next.receipt) {
                receipts.Push(next.receipt, ReceiptRing::kLost);
                told.written = true;
            }
            PassOver(s, ring, next);
            continue;
        }
        if (next.dueUs > 0) {
            if (!span) span = CycleNow(share, frames, nowUs);
            if (!span->Due(next.dueUs)) break;  // a later cycle's
            frame = std::max(frame, span->FrameOf(next.dueUs, frames));
        }
        if (next.length > jack_midi_max_event_size(buffer)) break;  // no room left in this cycle
        // From here it leaves, unless the main thread took it back first.
        if (!ring.Claim()) {
            PassOver(s, ring, next);
            continue;
        }
        // Copied before the ring lets it go: cancelled half way, the message is still there whole.
        FromRing(ring, next, share.outgoing.data());
        jack_midi_data_t* at = jack_midi_event_reserve(buffer, frame, next.length);
        if (at) ToPortBuffer(at, share.outgoing.data(), next.length);  // (the room was looked at just before)
        if (next.receipt) {
            if (!span) span = CycleNow(share, frames, nowUs);
            const std::int64_t leftUs = std::max({span->TimeOf(frame, frames), next.dueUs, share.previousUs});
            receipts.Push(next.receipt, at ? leftUs : ReceiptRing::kLost);
            told.written = true;
        }
        ring.Drop(next);
        s.lastTake.store(s.cycles.load(std::memory_order_relaxed), std::memory_order_relaxed);
        s.taken.fetch_add(1, std::memory_order_release);
    }
    if (receipts.Filling()) told.filling = true;
}

// A port buffer of libjack, as an input cycle reads it.
struct PortEvents {
    void* buffer;
    std::uint32_t Count() const { return jack_midi_get_event_count(buffer); }
    bool Get(std::uint32_t i, InputCycle::Event& event) const
    {
        jack_midi_event_t e;
        if (jack_midi_event_get(&e, buffer, i) != 0) return false;
        event = {e.buffer, e.size, e.time};
        return true;
    }
};

// Input: the cycle's messages to the sink, whole (see InputCycle); an event that would lie
// outside the buffer is never read. What is lost is counted, and the main thread woken to hear
// of it at once.
void InCycle(ProcessShare& share, Port::State& s, jack_port_t* handle, jack_nframes_t frames)
{
    s.cycles.fetch_add(1, std::memory_order_relaxed);
    if (!s.sink) return;
    void* buffer = jack_port_get_buffer(handle, frames);
    if (!buffer) return;
    const auto* first = static_cast<const unsigned char*>(buffer);
    const unsigned char* end = share.bufferBytes ? first + share.bufferBytes : nullptr;
    if (const std::size_t lost = share.input.Take(PortEvents{buffer}, first, end, s.sink, s.lastCycle)) {
        s.Lose(lost);
        MainWake::Signal();
    }
}

}  // namespace

int Process(jack_nframes_t frames, void* arg)
{
    CallbackScope callback;
    auto* share = static_cast<ProcessShare*>(arg);
    share->entered.fetch_add(1);  // sequentially consistent: see Quiet
    const std::int64_t nowUs = SteadyUs();
    CycleReceipts told;
    if (const PortTable* table = share->table.load())
        for (const PortTable::Entry& e : table->entries) {
            if (e.port->kind == Port::Kind::Out)
                OutCycle(*share, *e.port, e.handle, frames, nowUs, told);
            else
                InCycle(*share, *e.port, e.handle, frames);
        }
    share->previousUs = nowUs;
    share->entered.fetch_add(1, std::memory_order_release);
    share->cycleWake.Signal();
    // Receipts someone waits for, or many, are taken in at once; the others at the main thread's
    // next wake-up (a request leaving at its time does not wake the editor for itself). The receipts
    // were published before the flag is looked at, and the main thread sets the flag before it
    // looks at the rings (WakeForReceipts): a sequentially consistent fence on each side puts the
    // two in one order, so that one side sees the other's step and none is left unread.
    std::atomic_thread_fence(std::memory_order_seq_cst);
    if (told.filling || (told.written && wakeForReceipts.load(std::memory_order_relaxed))) MainWake::Signal();
    return 0;
}

// ---- The link thread ----
// The link thread makes every call that waits for the server's answer: registering, connecting
// and disconnecting ports, and swapping in the port table. It may allocate, lock and wait (for
// the server, and for the process thread's cycles), as the main thread never does.

namespace {

// The events of one input cycle copied aside: their bytes and how many.
constexpr std::size_t kStagingBytes = 1 << 17;
constexpr std::size_t kStagingEvents = 1 << 14;

// Link-thread work.

// Waits until no cycle that began before the call still runs: a table swapped out before it is
// read by none from then on. The process thread counts `entered` up as a cycle begins and again as
// it ends, both in the one order of sequentially consistent operations that the swap's store
// and this load also take part in: either the count is even (no cycle runs, and the next one
// finds the new table) or it moves on once the cycle that may hold the old table is over. False
// when that cycle never ends (within kStuckMs).
bool Quiet(ProcessShare& share)
{
    const std::uint64_t entered = share.entered.load();
    if (entered % 2 == 0) return true;
    share.cycleWake.Await(kStuckMs, [&] { return share.entered.load() != entered; });
    return share.entered.load() != entered;
}

// Swaps in the table of the client's registered ports, each served for the port of ours that uses
// it now, or for its idle stand-in. False when the old table may still be read (a cycle never
// ended): it is then left for good, with the ports it holds.
bool Publish(SessionClient& client)
{
    ProcessShare& share = client.process;
    auto next = std::make_unique<PortTable>();
    for (const auto& r : client.registrations) {
        const std::shared_ptr<Port::State>& port = r->user ? r->user : r->idle;
        next->entries.push_back({port.get(), r->handle});
        next->keep.push_back(port);
    }
    share.table.store(next.get());
    std::unique_ptr<PortTable> old = std::exchange(share.published, std::move(next));
    if (Quiet(share)) return true;
    old.release();  // NOLINT(bugprone-unused-return-value): a cycle may still read it
    return false;
}

// A registered port's own name on our client: the name asked for, without the program's name
// before it (a virtual port "Rovovez Pelvarin Virtual-Output Port" is "Rovovez Pelvarin:
// Virtual-Output Port"); where another port of ours has that name already, with "-2", "-3", ...
// after it.
std::string FreeName(const SessionClient& client, const std::string& asked)
{
    const std::string prefix = std::string(kClientName) + " ";
    const std::string base = asked.rfind(prefix, 0) == 0 ? asked.substr(prefix.size()) : asked;
    auto taken = [&](const std::string& name) {
        return std::any_of(client.registrations.begin(), client.registrations.end(),
                           [&](const auto& r) { return r->name == name; });
    };
    std::string name = base;
    for (int n = 2; taken(name); ++n) name = base + "-" + std::to_string(n);
    return name;
}

// The port uses the registration from now on (in the table that runs from now on, whatever becomes
// of the old one).
void Use(SessionClient& client, const std::shared_ptr<Port::State>& s, Registration& r)
{
    r.user = s;
    s->registration = &r;
    s->handle = r.handle;
    {
        std::lock_guard lock(s->nameMutex);
        s->fullName = r.fullName;
    }
    Publish(client);
}

// The port gives its registration up: out of the table (the idle stand-in takes its place), its
// connections undone; the registration stays on the server for the next port asking for its name.
Registration* Leave(SessionClient& client, Port::State& s)
{
    Registration* r = std::exchange(s.registration, nullptr);
    s.handle = nullptr;
    if (!r) return nullptr;
    if (client.May(Call::ChangePorts)) {
        jack_port_disconnect(client.handle, r->handle);
        GraphChanged(client);
    }
    r->user.reset();
    Publish(client);
    return r;
}

enum class Taking { Taken, Waits, Refused };

void HandOver(Registration& r);

// The registration the port uses for the name asked: the one it uses already; an idle one of its
// kind asked for under that name; the one the port it comes `after` uses (or waits for), which it
// waits to take over once that one has closed (Waits); else one registered anew.
Taking Take(const std::shared_ptr<Port::State>& s, const std::string& asked)
{
    SessionClient& client = *s->client;
    if (!client.May(Call::ChangePorts) || Ended(s->Now())) return Taking::Refused;
    if (s->registration) {
        if (s->registration->asked == asked) return Taking::Taken;
        // Under another name from now on: the one given up goes to the port waiting for it.
        if (Registration* r = Leave(client, *s)) HandOver(*r);
    }
    for (const auto& r : client.registrations)
        if (!r->user && r->kind == s->kind && r->asked == asked) {
            Use(client, s, *r);
            return Taking::Taken;
        }
    if (const auto& before = s->after)
        for (const auto& r : client.registrations) {
            auto& waiting = r->waiting;
            if (r->kind != s->kind || r->asked != asked ||
                (r->user != before && std::find(waiting.begin(), waiting.end(), before) == waiting.end()))
                continue;
            if (std::find(waiting.begin(), waiting.end(), s) == waiting.end()) waiting.push_back(s);
            return Taking::Waits;
        }
    const unsigned long flags = s->kind == Port::Kind::In ? JackPortIsInput : JackPortIsOutput;
    const std::string name = FreeName(client, asked);
    jack_port_t* handle = jack_port_register(client.handle, name.c_str(), JACK_DEFAULT_MIDI_TYPE, flags, 0);
    if (!handle) return Taking::Refused;
    GraphChanged(client);
    auto r = std::make_unique<Registration>();
    r->handle = handle;
    r->kind = s->kind;
    r->asked = asked;
    r->name = name;
    r->fullName = jack_port_name(handle);
    r->idle = std::make_shared<Port::State>();
    r->idle->kind = s->kind;
    Registration& made = *client.registrations.emplace_back(std::move(r));
    Use(client, s, made);
    return Taking::Taken;
}

// What an output still holds never leaves: the main thread takes it back and tells it lost
// (SettleReceipts), woken for it here.
void LoseHeld(Port::State& s)
{
    s.written = s.taken.load();
    if (s.kind == Port::Kind::Out) MainWake::Signal();
}

// No cycle reads the port any more.
void MarkClosed(Port::State& s)
{
    if (s.phase.exchange(Phase::Closed, std::memory_order_acq_rel) == Phase::Closed) return;
    LoseHeld(s);
    if (s.client) s.client->ports.fetch_sub(1);  // (an idle stand-in has none)
}

void Refuse(Port::State& s)
{
    s.End();
    LoseHeld(s);
}

// Waits until what the output holds has left, or may not leave, or the time is up: the
// session's cycles end the wait early (a server whose cycles stopped lets it go then). A
// message has left once the cycle that put it into the port's buffer is over: the ports it is
// connected to read that buffer within the same cycle.
void Drain(Port::State& s, int ms)
{
    if (!s.handle) return;
    s.client->process.cycleWake.Await(ms, [&s] {
        const bool held = s.written.load() > s.taken.load() || s.cycles.load() < s.lastTake.load() + 2;
        return !s.MayLeave() || !held;
    });
}

// The port linking under its link's name: true once it holds its registration; false when that
// is refused (and said), or waits for a draining port (the link is kept, and made once it drains).
bool TakeForLink(const std::shared_ptr<Port::State>& s, const Port::State::Link& link)
{
    if (!s->Move({Phase::Idle, Phase::Linking, Phase::Open}, Phase::Linking)) return false;
    s->pending.reset();
    switch (Take(s, link.name)) {
        case Taking::Refused:
            Refuse(*s);
            return false;
        case Taking::Waits:
            s->pending = link;
            return false;
        case Taking::Taken:
            return true;
    }
    return false;
}

void ConnectPort(const std::shared_ptr<Port::State>& s, const std::string& endpoint, const std::string& name)
{
    if (!TakeForLink(s, Port::State::Link{false, endpoint, name})) return;
    s->offered.store(false, std::memory_order_relaxed);
    jack_client_t* client = s->client->handle;
    jack_port_disconnect(client, s->handle);
    const std::string ours = s->FullName();
    const int result = s->kind == Port::Kind::In ? jack_connect(client, endpoint.c_str(), ours.c_str())
                                                 : jack_connect(client, ours.c_str(), endpoint.c_str());
    GraphChanged(*s->client);
    if (result != 0 && result != EEXIST) return Refuse(*s);
    // The server takes a new connection into its graph from a next cycle on: until it is
    // there, a message would leave into nothing.
    jack_port_t* handle = s->handle;
    s->client->process.cycleWake.Await(kStuckMs / 2, [&] {
        return Ended(s->Now()) || !s->client->May(Call::ReadGraph) || jack_port_connected_to(handle, endpoint.c_str());
    });
    s->Move({Phase::Linking}, Phase::Open);
}

void OpenVirtualPort(const std::shared_ptr<Port::State>& s, const std::string& name)
{
    if (!TakeForLink(s, Port::State::Link{true, {}, name})) return;
    s->offered.store(true, std::memory_order_relaxed);
    s->Move({Phase::Linking}, Phase::Open);
}

// The registration left idle goes to the first port still waiting to take it over.
void HandOver(Registration& r)
{
    while (!r.user && !r.waiting.empty()) {
        const std::shared_ptr<Port::State> next = r.waiting.front();
        r.waiting.erase(r.waiting.begin());
        if (!next->pending || Ended(next->Now())) continue;
        const Port::State::Link link = *next->pending;
        if (link.virtualPort)
            OpenVirtualPort(next, link.name);
        else
            ConnectPort(next, link.endpoint, link.name);
    }
}

void DisconnectPort(const std::shared_ptr<Port::State>& s)
{
    s->pending.reset();
    if (Ended(s->Now())) return;
    if (s->kind == Port::Kind::Out) Drain(*s, kStuckMs);
    s->Move({Phase::Linking, Phase::Open}, Phase::Idle);
    if (s->handle && s->client->May(Call::ChangePorts)) {
        jack_port_disconnect(s->client->handle, s->handle);
        GraphChanged(*s->client);
    }
}

// The port goes: what an output holds leaves first, then its registration is left idle (off the
// server only with its client), and handed to the port waiting for it. Last of a session that
// ended, it closes the session's client.
void ClosePort(const std::shared_ptr<Port::State>& s)
{
    s->pending.reset();
    if (s->Now() == Phase::Closed) return;
    if (s->kind == Port::Kind::Out) Drain(*s, kStuckMs);
    SessionClient& client = *s->client;
    Registration* r = Leave(client, *s);
    MarkClosed(*s);
    if (r) HandOver(*r);
    CloseIfDone(client);
}

}  // namespace

void PrepareProcess(ProcessShare& share, jack_client_t* client)
{
    share.bufferBytes = jack_port_type_get_buffer_size(client, JACK_DEFAULT_MIDI_TYPE);
    share.client = client;
    share.sampleRate = jack_get_sample_rate(client);
    // Room for a whole buffer of any server: its events cannot take more than it holds.
    share.input.Reserve(kStagingBytes, kStagingEvents);
    // An output's message: no longer than the port's buffer.
    share.outgoing.resize(share.bufferBytes);
    share.published = std::make_unique<PortTable>();
    share.table.store(share.published.get());
}

void CloseSessionPorts(const std::vector<std::shared_ptr<Port::State>>& ports)
{
    for (const auto& port : ports) {
        port->registration = nullptr;
        port->handle = nullptr;
        port->pending.reset();
        MarkClosed(*port);
    }
}

// ---- The main thread ----
// The main thread makes, connects, feeds and closes the ports: it hands the link thread its
// work and the process thread its messages (through the port's ring), and never waits for either.
// It tells the fates of the messages handed over with a ticket, from the receipts the process
// callback writes and from what it takes back itself.

namespace {

ReceiptHandler receiptHandler = nullptr;

// The outputs holding messages whose fate is not told yet (their awaited lists), also once their
// owner let them go: they may still let those out (a port closing lets out what it holds).
std::vector<std::shared_ptr<Port::State>>& Awaiting()
{
    static auto* ports = new std::vector<std::shared_ptr<Port::State>>;
    return *ports;
}

void Tell(std::uint64_t receipt, bool left, std::int64_t atUs = 0)
{
    if (!receipt || !receiptHandler) return;
    receiptHandler(receipt, left, std::chrono::steady_clock::time_point(std::chrono::microseconds(atUs)));
}

// The receipts the process callback wrote for the port so far.
void TakeIn(Port::State& s)
{
    if (!s.receipts) return;
    std::uint64_t receipt = 0;
    std::int64_t atUs = 0;
    while (s.receipts->Pop(receipt, atUs)) {
        const auto it = std::find_if(s.awaited.begin(), s.awaited.end(),
                                     [receipt](const Port::State::Awaited& a) { return a.receipt == receipt; });
        if (it == s.awaited.end()) continue;  // told already (taken back as it was written)
        s.awaited.erase(it);
        Tell(receipt, atUs != ReceiptRing::kLost, atUs);
    }
}

// A port that ended never lets out what it still holds: each message is taken back and lost, but
// for one the cycle running now claimed (its receipt is on its way, and the next look takes it).
// Once the port is closed no cycle reads it, so every receipt has come.
void SettleEnded(Port::State& s)
{
    const Phase phase = s.Now();
    if (phase != Phase::Dead && phase != Phase::Closed) return;
    std::erase_if(s.awaited, [&s](const Port::State::Awaited& a) {
        if (!s.ring->TakeBack(a.at)) return false;
        Tell(a.receipt, false);
        return true;
    });
    if (phase != Phase::Closed) return;
    TakeIn(s);
    for (const Port::State::Awaited& a : std::exchange(s.awaited, {})) Tell(a.receipt, false);
}

}  // namespace

void SetReceiptHandler(ReceiptHandler handler)
{
    receiptHandler = handler;
}

void WakeForReceipts(bool on)
{
    wakeForReceipts.store(on, std::memory_order_relaxed);
    if (!on) return;
    // Receipts written while no one waited are taken in now, at the next wake-up (see Process).
    std::atomic_thread_fence(std::memory_order_seq_cst);
    for (const auto& port : Awaiting())
        if (port->receipts && port->receipts->Any()) return MainWake::Signal();
}

void SettleReceipts()
{
    // A copy: telling a fate may hand new messages over.
    const std::vector<std::shared_ptr<Port::State>> ports = Awaiting();
    for (const auto& port : ports) {
        TakeIn(*port);
        SettleEnded(*port);
    }
    std::erase_if(Awaiting(), [](const std::shared_ptr<Port::State>& port) { return port->awaited.empty(); });
}

Port::Port(Kind kind, Sink sink, std::atomic<std::uint64_t>* lost, const Port* after)
    : state_(std::make_shared<State>())
{
    State& s = *state_;
    s.kind = kind;
    s.sink = std::move(sink);
    s.lost = lost;
    if (after) s.after = after->state_;
    if (kind == Kind::Out) {
        s.ring = std::make_unique<OutRing>();
        s.receipts = std::make_unique<ReceiptRing>();
    }
    s.client = EnsureSession();
    if (!s.client) {
        s.refused = JackMidi::State() == Server::Absent;
        s.phase = Phase::Closed;
        return;
    }
    s.client->ports.fetch_add(1);
    Enlist(state_);
}

Port::~Port()
{
    if (state_->Now() == Phase::Closed) return;
    LinkThread::Post([state = std::move(state_)] { ClosePort(state); });
    StartWatch();
}

bool Port::ok() const
{
    return !state_->refused;
}

bool Port::Connect(const std::string& endpoint, const std::string& portName)
{
    State& s = *state_;
    if (Ended(s.Now()) || !Listed(endpoint, s.kind)) return false;
    s.open = true;
    s.endpoint = endpoint;
    ++s.linksAsked;
    LinkThread::Post([state = state_, endpoint, portName] {
        ConnectPort(state, endpoint, portName);
        state->linksMade.fetch_add(1, std::memory_order_release);
    });
    StartWatch();
    return true;
}

bool Port::OpenVirtual(const std::string& name)
{
    State& s = *state_;
    if (Ended(s.Now())) return false;
    s.open = true;
    s.endpoint.clear();
    ++s.linksAsked;
    LinkThread::Post([state = state_, name] {
        OpenVirtualPort(state, name);
        state->linksMade.fetch_add(1, std::memory_order_release);
    });
    StartWatch();
    return true;
}

void Port::Disconnect()
{
    State& s = *state_;
    if (!s.open) return;
    s.open = false;
    s.endpoint.clear();
    if (Ended(s.Now())) return;
    LinkThread::Post([state = state_] { DisconnectPort(state); });
    StartWatch();
}

bool Port::IsOpen() const
{
    return state_->open && !Ended(state_->Now());
}

bool Port::ConnectedTo(const std::string& endpoint) const
{
    State& s = *state_;
    if (!IsOpen() || s.endpoint != endpoint) return false;
    // Being made: asked for and not made yet on the link thread (the phase may still be that of
    // the connection before), or waiting for its registration.
    if (s.linksMade.load(std::memory_order_acquire) != s.linksAsked || s.Now() != Phase::Open) return true;
    return Connected(endpoint, s.FullName());
}

bool Port::Send(const unsigned char* data, std::size_t length, std::chrono::steady_clock::time_point at,
                std::uint64_t receipt)
{
    State& s = *state_;
    s.lastSent = 0;
    if (s.kind != Kind::Out || !s.open || Ended(s.Now()) || !s.ring || length == 0) {
        Tell(receipt, false);
        return false;
    }
    // Rounded up: a message never leaves before its time.
    const std::int64_t dueUs =
        at == std::chrono::steady_clock::time_point{}
            ? 0
            : std::max<std::int64_t>(1, std::chrono::ceil<std::chrono::microseconds>(at.time_since_epoch()).count());
    // Published in one piece, so the process callback never sees half a message.
    s.lastSent = s.ring->Put(data, static_cast<std::uint32_t>(length), dueUs, receipt);
    if (!s.lastSent) {
        Tell(receipt, false);
        // Nothing leaves any more: the server stopped taking messages.
        SessionStuck(*s.client);
        return false;
    }
    if (receipt) {
        if (s.awaited.empty() && std::find(Awaiting().begin(), Awaiting().end(), state_) == Awaiting().end())
            Awaiting().push_back(state_);
        s.awaited.push_back({s.lastSent, receipt});
    }
    s.written.fetch_add(1, std::memory_order_release);
    StartWatch();
    return true;
}

std::uint64_t Port::LastSent() const
{
    return state_->lastSent;
}

bool Port::TakeBack(std::uint64_t sent)
{
    State& s = *state_;
    if (!s.ring || !s.ring->TakeBack(sent)) return false;
    const auto it =
        std::find_if(s.awaited.begin(), s.awaited.end(), [sent](const State::Awaited& a) { return a.at == sent; });
    if (it != s.awaited.end()) {
        const std::uint64_t receipt = it->receipt;
        s.awaited.erase(it);
        Tell(receipt, false);
    }
    return true;
}

bool Port::Holds(std::uint64_t sent) const
{
    const State& s = *state_;
    return s.ring && s.ring->Holds(sent);
}

}  // namespace JackMidi

#endif