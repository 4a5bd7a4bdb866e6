// JackMidi's ports: a client with one MIDI port each, its process callback, and its link-thread tasks.
// The build defines RV_HAVE_JACK where it found JACK to link with (else midi/jack_midi.cpp stands in).
#if defined(RV_HAVE_JACK)
#include "midi/jack_port.h"

#include <jack/midiport.h>

#include <algorithm>
#include <cerrno>

#include "midi/main_wake.h"

namespace JackMidi {
namespace {

// The events of one input cycle copied aside: their bytes and how many.
constexpr std::size_t kStagingBytes = 1 << 17;
constexpr std::size_t kStagingEvents = 1 << 14;

// Process callbacks, on JACK's thread of each client.

// Whole messages from the ring into the port's buffer, in order, as many as it takes this cycle
// (the rest leaves in the next one). The writer publishes a message's length and bytes at once,
// so a length that is there tells that all of its message is.
void OutCycle(Port::State* s, jack_nframes_t frames)
{
    s->cycles.fetch_add(1, std::memory_order_relaxed);
    jack_port_t* port = s->port.load(std::memory_order_acquire);
    if (!port) return;
    void* buffer = jack_port_get_buffer(port, frames);
    if (!buffer) return;
    jack_midi_clear_buffer(buffer);
    if (!s->MayLeave()) return;
    OutRing& ring = *s->ring;
    const std::size_t largest = jack_midi_max_event_size(buffer);
    std::uint32_t length = 0;
    while (ring.Readable() >= sizeof length) {
        ring.Get(0, &length, sizeof length);
        if (length > largest) {  // never fits a buffer of this server
            ring.Release(sizeof length + length);
            s->Lose(1);
            s->taken.fetch_add(1, std::memory_order_release);
            continue;
        }
        jack_midi_data_t* at = jack_midi_event_reserve(buffer, 0, length);
        if (!at) break;
        // Copied before the ring lets it go: cancelled half way, the message is still there whole.
        ring.Get(sizeof length, at, length);
        ring.Release(sizeof length + length);
        s->lastTake.store(s->cycles.load(std::memory_order_relaxed), std::memory_order_relaxed);
        s->taken.fetch_add(1, std::memory_order_release);
    }
}

// A port buffer of libjack, as an input cycle reads it.
struct PortEvents {
    void* buffer;
    std::uint32_t Count() const { return jack_midi_get_event_count(buffer); }
    bool Get(std::uint32_t i, InputCycle::Event& event) const
    {
        jack_midi_event_t e;
        if (jack_midi_event_get(&e, buffer, i) != 0) return false;
        event = {e.buffer, e.size};
        return true;
    }
};

// Input: the cycle's messages to the sink, whole (see InputCycle); an event that would lie
// outside the buffer is never read. What is lost is counted, and the main thread woken to hear
// of it at once.
void InCycle(Port::State* s, jack_nframes_t frames)
{
    s->cycles.fetch_add(1, std::memory_order_relaxed);
    jack_port_t* port = s->port.load(std::memory_order_acquire);
    if (!port || !s->sink) return;
    void* buffer = jack_port_get_buffer(port, frames);
    if (!buffer) return;
    const auto* first = static_cast<const unsigned char*>(buffer);
    const std::size_t bytes = s->bufferBytes.load(std::memory_order_relaxed);
    const unsigned char* end = bytes ? first + bytes : nullptr;
    if (const std::size_t lost = s->input.Take(PortEvents{buffer}, first, end, s->sink)) {
        s->Lose(lost);
        MainWake::Signal();
    }
}

int ProcessOut(jack_nframes_t frames, void* arg)
{
    CallbackScope callback;
    auto* s = static_cast<Port::State*>(arg);
    OutCycle(s, frames);
    s->cycleWake.Signal();
    return 0;
}

int ProcessIn(jack_nframes_t frames, void* arg)
{
    CallbackScope callback;
    auto* s = static_cast<Port::State*>(arg);
    InCycle(s, frames);
    s->cycleWake.Signal();
    return 0;
}

// Link-thread tasks.

void OpenClient(const std::shared_ptr<Port::State>& s)
{
    if (s->dead || s->closed || SessionWentDown(s->session)) {
        s->closed = true;
        return;
    }
    jack_client_t* client = jack_client_open(s->clientName.c_str(), JackNoStartServer, nullptr);
    if (!client) {
        s->dead = true;
        s->closed = true;
        return;
    }
    s->bufferBytes = jack_port_type_get_buffer_size(client, JACK_DEFAULT_MIDI_TYPE);
    jack_set_process_callback(client, s->kind == Port::Kind::Out ? ProcessOut : ProcessIn, s.get());
    jack_on_info_shutdown(client, OnShutdown, &s->report);
    if (jack_activate(client) != 0) {
        jack_client_close(client);
        s->dead = true;
        s->closed = true;
        return;
    }
    s->client = client;
}

// Waits until what the output holds has left, or may not leave, or the time is up: the port's
// cycles end the wait early (a server whose cycles stopped lets it go then). A message has left
// once the cycle that put it into the port's buffer is over: the ports it is connected to read
// that buffer within the same cycle.
void Drain(const std::shared_ptr<Port::State>& s, int ms)
{
    s->cycleWake.Await(ms, [&s] {
        const bool held = s->written.load() > s->taken.load() || s->cycles.load() < s->lastTake.load() + 2;
        return !s->MayLeave() || !held;
    });
}

bool Register(const std::shared_ptr<Port::State>& s, const std::string& name)
{
    if (!s->client || s->dead) return false;
    if (s->port.load() && s->registered == name) return true;
    if (jack_port_t* old = s->port.load()) {
        // The process callback must be done with the old port before it goes.
        jack_deactivate(s->client);
        s->port = nullptr;
        jack_port_unregister(s->client, old);
        if (jack_activate(s->client) != 0) return false;
    }
    const unsigned long flags = s->kind == Port::Kind::In ? JackPortIsInput : JackPortIsOutput;
    jack_port_t* port = jack_port_register(s->client, name.c_str(), JACK_DEFAULT_MIDI_TYPE, flags, 0);
    if (!port) return false;
    {
        std::lock_guard lock(s->nameMutex);
        s->fullName = jack_port_name(port);
    }
    s->registered = name;
    s->port.store(port, std::memory_order_release);
    return true;
}

void Refuse(const std::shared_ptr<Port::State>& s)
{
    s->dead = true;
    if (s->kind == Port::Kind::Out) s->Lose(s->written.load() - s->taken.load());
}

void ConnectPort(const std::shared_ptr<Port::State>& s, const std::string& endpoint, const std::string& name)
{
    if (s->closed || s->dead) return;
    if (!Register(s, name)) return Refuse(s);
    jack_port_t* port = s->port.load();
    jack_port_disconnect(s->client, port);
    s->linked = false;
    const std::string ours = s->FullName();
    const int result = s->kind == Port::Kind::In ? jack_connect(s->client, endpoint.c_str(), ours.c_str())
                                                 : jack_connect(s->client, ours.c_str(), endpoint.c_str());
    if (result != 0 && result != EEXIST) return Refuse(s);
    // The server takes a new connection into its graph from a next cycle on: until it is
    // there, a message would leave into nothing.
    s->cycleWake.Await(kStuckMs / 2, [&] { return s->dead || jack_port_connected_to(port, endpoint.c_str()); });
    s->linked = true;
    s->ready = true;
}

void OpenVirtualPort(const std::shared_ptr<Port::State>& s, const std::string& name)
{
    if (s->closed || s->dead) return;
    if (!Register(s, name)) return Refuse(s);
    s->ready = true;
}

void DisconnectPort(const std::shared_ptr<Port::State>& s)
{
    if (s->closed || !s->client) return;
    if (s->kind == Port::Kind::Out) Drain(s, kStuckMs);
    s->ready = false;
    s->linked = false;
    if (jack_port_t* port = s->port.load()) jack_port_disconnect(s->client, port);
}

}  // namespace

void CloseClient(const std::shared_ptr<Port::State>& s)
{
    if (s->closed) return;
    if (s->client) {
        if (s->kind == Port::Kind::Out) Drain(s, kStuckMs);
        AwaitReport(s->report);
        // Deactivated first: no process callback runs while the client goes.
        jack_deactivate(s->client);
        jack_client_close(s->client);
        s->client = nullptr;
    }
    s->port = nullptr;
    if (s->kind == Port::Kind::Out) s->Lose(s->written.load() - s->taken.load());
    s->written = s->taken.load();
    s->closed = true;
}

Port::Port(const std::string& clientName, Kind kind, Sink sink, std::atomic<std::uint64_t>* lost, const Port* after)
    : state_(std::make_shared<State>())
{
    State& s = *state_;
    s.clientName = clientName;
    s.kind = kind;
    s.sink = std::move(sink);
    s.lost = lost;
    if (after) s.after = after->state_;
    if (kind == Kind::Out) s.ring = std::make_unique<OutRing>();
    // Room for a whole buffer of any server: its events cannot take more than it holds.
    if (kind == Kind::In) s.input.Reserve(kStagingBytes, kStagingEvents);
    if (!EnsureSession()) {
        s.refused = JackMidi::State() == Server::Absent;
        s.dead = true;
        s.closed = true;
        return;
    }
    s.session = SessionNumber();
    s.report.session = s.session;
    Enlist(state_);
    LinkThread::Post([state = state_] { OpenClient(state); });
}

Port::~Port()
{
    if (!state_->closed) LinkThread::Post([state = std::move(state_)] { CloseClient(state); });
}

bool Port::ok() const
{
    return !state_->refused;
}

bool Port::Connect(const std::string& endpoint, const std::string& portName)
{
    State& s = *state_;
    if (s.dead || !Listed(endpoint, s.kind)) return false;
    s.open = true;
    s.endpoint = endpoint;
    LinkThread::Post([state = state_, endpoint, portName] { ConnectPort(state, endpoint, portName); });
    return true;
}

bool Port::OpenVirtual(const std::string& name)
{
    State& s = *state_;
    if (s.dead) return false;
    s.open = true;
    s.endpoint.clear();
    LinkThread::Post([state = state_, name] { OpenVirtualPort(state, name); });
    return true;
}

void Port::Disconnect()
{
    State& s = *state_;
    if (!s.open) return;
    s.open = false;
    s.endpoint.clear();
    if (!s.closed) LinkThread::Post([state = state_] { DisconnectPort(state); });
}

bool Port::IsOpen() const
{
    return state_->open && !state_->dead;
}

bool Port::ConnectedTo(const std::string& endpoint) const
{
    State& s = *state_;
    if (!IsOpen() || s.endpoint != endpoint) return false;
    if (!s.linked) return true;  // being made
    const std::string ours = s.FullName();
    const auto connections = ConnectionsOf(endpoint);
    return std::find(connections.begin(), connections.end(), ours) != connections.end();
}

bool Port::Send(const unsigned char* data, std::size_t length)
{
    State& s = *state_;
    if (s.kind != Kind::Out || !s.open || s.dead || !s.ring || length == 0) {
        s.Lose(1);
        return false;
    }
    const auto n = static_cast<std::uint32_t>(length);
    if (s.ring->Room() < sizeof n + length) {
        s.Lose(1);
        // Nothing leaves any more: the server stopped taking messages.
        SessionStuck(s.session);
        return false;
    }
    // Published in one piece, so the process callback never sees half a message.
    s.ring->Put(0, &n, sizeof n);
    s.ring->Put(sizeof n, data, length);
    s.ring->Publish(sizeof n + length);
    s.written.fetch_add(1, std::memory_order_release);
    StartWatch();
    return true;
}

}  // namespace JackMidi

#endif
