// The editor's MIDI platform layer over RtMidi.
#include "midi/midi_platform.h"

#include <QFileInfo>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <regex>
#include <utility>

#include "core/main_wake.h"
#include "midi/input_arrival.h"
#include "midi/jack/jack_midi.h"
#include "midi/output_queue.h"

namespace MidiPlatform {

RtMidi::Api ChosenApi()
{
    std::vector<RtMidi::Api> compiled;
    RtMidi::getCompiledApi(compiled);
    [[maybe_unused]] auto has = [&](RtMidi::Api api) {
        for (auto a : compiled)
            if (a == api) return true;
        return false;
    };
    if (const char* wanted = std::getenv("RV_MIDI_API"); wanted && *wanted) {
        if (QString(wanted).compare("none", Qt::CaseInsensitive) == 0) return RtMidi::RTMIDI_DUMMY;
        RtMidi::Api api = RtMidi::getCompiledApiByName(wanted);
        if (api != RtMidi::UNSPECIFIED) return api;
    }
#if defined(__APPLE__)
    return RtMidi::MACOSX_CORE;
#elif defined(_WIN32)
    return RtMidi::WINDOWS_MM;
#else
    if (has(RtMidi::LINUX_ALSA) && (QFileInfo::exists("/dev/snd/seq") || !has(RtMidi::UNIX_JACK)))
        return RtMidi::LINUX_ALSA;
    if (has(RtMidi::UNIX_JACK)) return RtMidi::UNIX_JACK;
    return compiled.empty() ? RtMidi::RTMIDI_DUMMY : compiled.front();
#endif
}

bool HasVirtualPorts(RtMidi::Api api)
{
    return api == RtMidi::MACOSX_CORE || api == RtMidi::LINUX_ALSA || api == RtMidi::UNIX_JACK;
}

std::string StableName(const std::string& rawName, RtMidi::Api api)
{
    static const std::regex alsaIds(R"( \d+:\d+$)");
    static const std::regex windowsIndex(R"( \d+$)");
    if (api == RtMidi::LINUX_ALSA) return std::regex_replace(rawName, alsaIds, "");
    if (api == RtMidi::WINDOWS_MM) return std::regex_replace(rawName, windowsIndex, "");
    return rawName;
}

std::string SystemName(RtMidi::Api api)
{
    switch (api) {
        case RtMidi::LINUX_ALSA:
            return "the ALSA sequencer";
        case RtMidi::UNIX_JACK:
            return "JACK";
        case RtMidi::MACOSX_CORE:
            return "CoreMIDI";
        case RtMidi::WINDOWS_MM:
            return "the Windows multimedia MIDI services";
        default:
            return RtMidi::getApiDisplayName(api);
    }
}

std::string NoClientHint(RtMidi::Api api)
{
    const std::string tried = "Tried " + SystemName(api);
    switch (api) {
        case RtMidi::LINUX_ALSA:
            return tried + ": load it (modprobe snd-seq), or start a JACK server and set RV_MIDI_API=jack.";
        case RtMidi::UNIX_JACK:
            return tried +
                   ", as there is no ALSA sequencer: start a JACK server (jackd), or load snd-seq and set "
                   "RV_MIDI_API=alsa.";
        case RtMidi::MACOSX_CORE:
            return tried + ": check the interfaces in Utilities/Audio MIDI Setup, then start the editor again.";
        case RtMidi::WINDOWS_MM:
            return tried + ": close programs that hold the MIDI ports, then start the editor again.";
        default:
            return tried + ": choose another MIDI system with RV_MIDI_API (alsa, jack, core, winmm).";
    }
}

namespace {
// Index of the first port of that raw name in the listing, -1 when absent.
int IndexOf(RtMidi& port, const std::string& rawName)
{
    const unsigned count = port.getPortCount();
    for (unsigned i = 0; i < count; ++i)
        if (port.getPortName(i) == rawName) return static_cast<int>(i);
    return -1;
}

std::vector<std::string> Names(RtMidi& port)
{
    std::vector<std::string> names;
    const unsigned count = port.getPortCount();
    for (unsigned i = 0; i < count; ++i) names.push_back(port.getPortName(i));
    return names;
}

// Opens the first port of that raw name on a closed client; false when absent or refused.
bool OpenNamed(RtMidi& port, const std::string& rawName, const std::string& portName)
{
    const int index = IndexOf(port, rawName);
    if (index < 0) return false;
    port.openPort(static_cast<unsigned>(index), portName);
    return port.isPortOpen();
}
}  // namespace

// A client can be refused when it is made or, with JACK, at its first listing, where the
// refusal reaches only the error callback.
template <class Client, class... Args>
std::unique_ptr<Client> ClientProbe::Make(RtMidi::Api api, const std::string& clientName, Args... args)
{
    std::unique_ptr<Client> client;
    try {
        client = std::make_unique<Client>(api, clientName, args...);
    } catch (const RtMidiError&) {
        ok = false;
        return nullptr;
    }
    client->setErrorCallback(&ClientProbe::OnError, this);
    probing = true;
    client->getPortCount();
    probing = false;
    return client;
}

void ClientProbe::OnError(RtMidiError::Type, const std::string&, void* user)
{
    auto* self = static_cast<ClientProbe*>(user);
    if (self->probing) self->ok = false;
}

namespace {
using Ticks = MessageRing::Clock::rep;
constexpr std::size_t kHeader = MessageRing::kHeaderBytes;
}  // namespace

bool MessageRing::Push(const unsigned char* data, std::size_t length, Clock::time_point arrived)
{
    const std::size_t need = kHeader + length;
    if (need > ring_.Room()) {
        dropped_.fetch_add(1);
        if (lost_) lost_->fetch_add(1);
    } else {
        const auto n = static_cast<std::uint32_t>(length);
        const Ticks at = arrived.time_since_epoch().count();
        ring_.Put(0, &n, sizeof n);
        ring_.Put(sizeof n, &at, sizeof at);
        ring_.Put(kHeader, data, length);
        ring_.Publish(need);
    }
    // One wake for every run of messages the reader has not yet begun to take. Each side changes
    // one thing and then looks at the other's (here the ring's end, then the flag; Rearm the flag,
    // then the ring's end): a sequentially consistent fence between the two on each side puts
    // both sides' steps in one order on any processor, so that the reader sees the message or
    // this side sees the flag cleared and wakes it. Neither side can miss both.
    std::atomic_thread_fence(std::memory_order_seq_cst);
    return !wake_.exchange(true);
}

void MessageRing::Rearm()
{
    wake_.store(false);
    // See Push: the reader's next look at the ring comes after this in that one order.
    std::atomic_thread_fence(std::memory_order_seq_cst);
}

bool MessageRing::Pop(Bytes& message, Clock::time_point* arrived)
{
    if (ring_.Readable() == 0) return false;
    std::uint32_t n = 0;
    Ticks at = 0;
    ring_.Get(0, &n, sizeof n);
    ring_.Get(sizeof n, &at, sizeof at);
    message.resize(n);
    ring_.Get(kHeader, message.data(), n);
    ring_.Release(kHeader + n);
    if (arrived) *arrived = Clock::time_point(Clock::duration(at));
    return true;
}

bool MessageRing::Peek(Clock::time_point& arrived) const
{
    if (ring_.Readable() == 0) return false;
    Ticks at = 0;
    ring_.Get(sizeof(std::uint32_t), &at, sizeof at);
    arrived = Clock::time_point(Clock::duration(at));
    return true;
}

// Takes the messages out of the ring on the main thread. Shared with the platform's input
// thread, which may still hold it a moment after the input went.
class Input::Relay : public std::enable_shared_from_this<Relay>
{
public:
    Relay(Input* owner, Handler handler, std::atomic<std::uint64_t>* lost)
        : owner_(owner), handler_(std::move(handler)), ring_(lost)
    {
    }
    // The input's thread: a copy into the ring and, for the first message since the main thread
    // last looked, a wake-up; nothing else.
    void Push(const unsigned char* data, std::size_t length)
    {
        // Stamped here, on the input's thread: what waits on the arrival (the pause before the
        // next request) runs from this moment, not from when the main thread takes the message.
        if (ring_.Push(data, length, MessageRing::Clock::now())) MainWake::Signal();
    }
    // Main thread: the input is gone, what it received stays unhandled.
    void Detach() { owner_ = nullptr; }
    bool Attached() const { return owner_ != nullptr; }
    void Handle(const Bytes& message, MessageRing::Clock::time_point arrived)
    {
        if (!owner_ || !handler_) return;
        InputArrival::Scope arrival(arrived);
        handler_(message);
    }
    // Main thread, the steps of a delivery: the next push wakes it again; when the next message
    // arrived (false: none, or the input is gone); that message on to the handler.
    void Rearm() { ring_.Rearm(); }
    bool Next(MessageRing::Clock::time_point& arrived) const { return owner_ && ring_.Peek(arrived); }
    void TakeNext();
    // Says how many messages the ring could not take since the last time; true when any.
    bool ReportDropped();

private:
    Input* owner_;
    Handler handler_;
    MessageRing ring_;
};

namespace {
struct HeldInput {
    struct Item {
        std::weak_ptr<Input::Relay> relay;
        Bytes message;
        MessageRing::Clock::time_point arrived;
    };
    bool on = false;
    std::deque<Item> items;
    std::size_t dropped = 0;
};
HeldInput& Held()
{
    static HeldInput held;
    return held;
}

// Every input's relay, main thread only; `changes` counts the inputs made since the start.
struct Relays {
    std::vector<std::weak_ptr<Input::Relay>> all;
    unsigned changes = 0;
};
Relays& TheRelays()
{
    static Relays relays;
    return relays;
}

std::vector<std::shared_ptr<Input::Relay>> LiveRelays()
{
    std::vector<std::shared_ptr<Input::Relay>> live;
    auto& all = TheRelays().all;
    std::erase_if(all, [](const std::weak_ptr<Input::Relay>& r) { return r.expired(); });
    live.reserve(all.size());  // one allocation for each wake-up, not one for each relay
    for (const auto& weak : all)
        if (auto relay = weak.lock()) live.push_back(std::move(relay));
    return live;
}

// The main thread's work on a wake-up: what every input received, in arrival order across the
// inputs. A handler may close inputs or open new ones meanwhile.
void Deliver()
{
    auto relays = LiveRelays();
    unsigned seen = TheRelays().changes;
    for (const auto& relay : relays) relay->Rearm();
    for (;;) {
        if (seen != TheRelays().changes) {
            relays = LiveRelays();
            seen = TheRelays().changes;
        }
        Input::Relay* first = nullptr;
        MessageRing::Clock::time_point firstAt, at;
        for (const auto& relay : relays)
            if (relay->Next(at) && (!first || at < firstAt)) {
                first = relay.get();
                firstAt = at;
            }
        if (!first) break;
        first->TakeNext();
    }
    bool dropped = false;
    for (const auto& relay : relays) dropped = relay->ReportDropped() || dropped;
    // The listeners of the lost count hear of it in the next run, whichever order they run in.
    if (dropped) MainWake::Signal();
}

void AddRelay(const std::shared_ptr<Input::Relay>& relay)
{
    static const int delivery = MainWake::Add(&Deliver);
    (void)delivery;
    std::erase_if(TheRelays().all, [](const std::weak_ptr<Input::Relay>& r) { return r.expired(); });
    TheRelays().all.push_back(relay);
    ++TheRelays().changes;
}
}  // namespace

void HoldInput()
{
    Held().on = true;
}

bool InputHeld()
{
    return Held().on;
}

std::size_t ReleaseInput()
{
    HeldInput& held = Held();
    // Still held while the list empties, so that what arrives meanwhile queues up behind it.
    while (!held.items.empty()) {
        HeldInput::Item item = std::move(held.items.front());
        held.items.pop_front();
        if (auto r = item.relay.lock()) r->Handle(item.message, item.arrived);
    }
    held.on = false;
    return std::exchange(held.dropped, 0);
}

void Input::Relay::TakeNext()
{
    Bytes message;
    MessageRing::Clock::time_point arrived;
    if (!ring_.Pop(message, &arrived) || message.empty()) return;
    if (owner_->thru_ && U8(message, 0) != 0xF0) owner_->thru_->Send(message);
    HeldInput& held = Held();
    if (!held.on) {
        Handle(message, arrived);
    } else if (held.items.size() < kMaxHeldMessages) {
        held.items.push_back({weak_from_this(), message, arrived});
    } else {
        ++held.dropped;
    }
}

bool Input::Relay::ReportDropped()
{
    if (!owner_) return false;
    const std::size_t dropped = ring_.TakeDropped();
    if (dropped)
        std::fprintf(stderr, "Rovovez Pelvarin: %zu MIDI input messages dropped (arriving faster than taken)\n",
                     dropped);
    return dropped != 0;
}

namespace {
bool UsesJack(RtMidi::Api api)
{
    return api == RtMidi::UNIX_JACK && JackMidi::Built();
}
}  // namespace

Input::Input(const std::string& clientName, RtMidi::Api api, Handler handler, unsigned bufferSize,
             std::atomic<std::uint64_t>* lost)
{
    relay_ = std::make_shared<Relay>(this, std::move(handler), lost);
    AddRelay(relay_);
    if (api == RtMidi::RTMIDI_DUMMY) return;  // no MIDI system: a client without ports
    if (UsesJack(api)) {
        jack_ = std::make_unique<JackMidi::Port>(
            JackMidi::Port::Kind::In,
            [relay = relay_](const unsigned char* data, std::size_t length) { relay->Push(data, length); }, lost);
        probe_.ok = jack_->ok();
        return;
    }
    in_ = probe_.Make<RtMidiIn>(api, clientName, 1024u);
    if (!in_) return;
    // SysEx and timing clock are part of what the synthesizer says.
    in_->ignoreTypes(false, false, true);
    if (bufferSize) in_->setBufferSize(bufferSize, 4);
    in_->setCallback(&Input::Callback, relay_.get());
}

Input::~Input()
{
    // The platform's input thread must be done with the relay's owner before it goes.
    // Destroying an RtMidi port closes it and stops that thread; cancelling the callback first
    // would change what the thread reads while it may be calling through it. A JACK port
    // closes on the link thread and keeps the relay until then, detached.
    in_.reset();
    jack_.reset();
    relay_->Detach();
}

void Input::Callback(double, std::vector<unsigned char>* message, void* user)
{
    if (!message || message->empty()) return;
    static_cast<Relay*>(user)->Push(message->data(), message->size());
}

void Input::Receive(const unsigned char* data, std::size_t length)
{
    if (length) relay_->Push(data, length);
}

std::vector<std::string> Input::SourceNames()
{
    if (jack_) return JackMidi::Sources();
    if (!in_) return {};
    return Names(*in_);
}

bool Input::Connect(const std::string& rawName, const std::string& portName)
{
    Disconnect();
    if (jack_) return jack_->Connect(rawName, portName);
    if (!in_) return false;
    return OpenNamed(*in_, rawName, portName);
}

bool Input::ConnectedTo(const std::string& rawName) const
{
    if (jack_) return jack_->ConnectedTo(rawName);
    return IsOpen();
}

bool Input::OpenVirtual(const std::string& name)
{
    if (jack_) {
        Disconnect();
        virtual_ = jack_->OpenVirtual(name);
        return virtual_;
    }
    if (!in_ || !HasVirtualPorts(in_->getCurrentApi())) return false;
    Disconnect();
    in_->openVirtualPort(name);
    virtual_ = true;
    return true;
}

void Input::Disconnect()
{
    if (jack_) jack_->Disconnect();
    if (in_) in_->closePort();
    virtual_ = false;
}

// RtMidi reports only the ports it connected as open, not virtual ones.
bool Input::IsOpen() const
{
    if (jack_) return jack_->IsOpen();
    return in_ && (virtual_ || in_->isPortOpen());
}

// The platform port the queue writes to; it lives until the queue is done with it. It tells the
// fate of every message handed over with a ticket: a JACK port from its process callback (when it
// wrote the message into the port's buffer), an RtMidi port as its send call returns (lost when
// the platform reported an error meanwhile, or the port is closed).
class Output::Port : public OutputPort
{
public:
    explicit Port(std::unique_ptr<RtMidiOut> out) : out(std::move(out))
    {
        // Its errors from now on are this port's (the probe's callback was for the first listing).
        this->out->setErrorCallback(&Port::OnError, this);
    }
    explicit Port(std::unique_ptr<JackMidi::Port> jack) : jack(std::move(jack)) {}
    ~Port() override { Close(); }
    void Send(const Bytes& message, Clock::time_point at, Receipts::Ticket ticket) override
    {
        const auto* data = reinterpret_cast<const unsigned char*>(message.data());
        if (jack) {
            jack->Send(data, message.size(), at, ticket);
            return;
        }
        if (!out || !IsOpen()) return Receipts::Lost(ticket);
        const std::uint64_t before = errors;
        out->sendMessage(data, message.size());
        if (errors != before) return Receipts::Lost(ticket);
        Receipts::Left(ticket, Clock::now());
    }
    void Write(const Bytes& message) override { Send(message, {}, 0); }
    // A JACK port takes a message ahead and lets it leave at its frame.
    bool KeepsTime() const override { return jack != nullptr; }
    void WriteAt(const Bytes& message, std::chrono::steady_clock::time_point at) override { Send(message, at, 0); }
    // A JACK port holds a message until its cycle, and can take it back until then.
    std::uint64_t LastHanded() const override { return jack ? jack->LastSent() : 0; }
    bool Holds(std::uint64_t handed) const override { return jack && jack->Holds(handed); }
    bool TakeBack(std::uint64_t handed) override { return jack && jack->TakeBack(handed); }
    bool CopiesForOthers() const override { return isVirtual; }
    void Close() override
    {
        if (jack) jack->Disconnect();
        if (out && IsOpen()) out->closePort();
        isVirtual = false;
    }
    // RtMidi reports only the ports it connected as open, not virtual ones.
    bool IsOpen() const
    {
        if (jack) return jack->IsOpen();
        return out && (isVirtual || out->isPortOpen());
    }

    std::unique_ptr<RtMidiOut> out;
    std::unique_ptr<JackMidi::Port> jack;
    bool isVirtual = false;
    std::uint64_t errors = 0;  // the platform's errors on this port so far

private:
    // RtMidi reports a failed send only through its error callback, within the call.
    static void OnError(RtMidiError::Type, const std::string&, void* user) { ++static_cast<Port*>(user)->errors; }
};

Output::Output(const std::string& clientName, RtMidi::Api api) : clientName_(clientName), api_(api)
{
    if (api == RtMidi::RTMIDI_DUMMY) return;
    port_ = MakePort(nullptr);
}

Output::~Output()
{
    Release(false);
}

std::shared_ptr<Output::Port> Output::MakePort(const Port* after)
{
    if (UsesJack(api_)) {
        auto jack = std::make_unique<JackMidi::Port>(JackMidi::Port::Kind::Out, JackMidi::Port::Sink{}, nullptr,
                                                     after ? after->jack.get() : nullptr);
        probe_.ok = jack->ok();
        return std::make_shared<Port>(std::move(jack));
    }
    auto out = probe_.Make<RtMidiOut>(api_, clientName_);
    if (!out) return nullptr;
    return std::make_shared<Port>(std::move(out));
}

std::vector<std::string> Output::DestinationNames()
{
    if (UsesJack(api_)) return port_ ? JackMidi::Destinations() : std::vector<std::string>{};
    if (!port_) return {};
    return Names(*port_->out);
}

bool Output::Connect(const std::string& rawName, const std::string& portName)
{
    if (!port_) return false;
    Disconnect();
    if (!port_) return false;
    if (port_->jack) return port_->jack->Connect(rawName, portName);
    return OpenNamed(*port_->out, rawName, portName);
}

bool Output::ConnectedTo(const std::string& rawName) const
{
    if (port_ && port_->jack) return port_->jack->ConnectedTo(rawName);
    return IsOpen();
}

bool Output::OpenVirtual(const std::string& name)
{
    if (!port_ || !HasVirtualPorts(api_)) return false;
    Disconnect();
    if (!port_) return false;
    if (port_->jack) {
        port_->isVirtual = true;
        return port_->jack->OpenVirtual(name);
    }
    port_->out->openVirtualPort(name);
    port_->isVirtual = true;
    return true;
}

void Output::Release(bool keepClient)
{
    if (!port_ || !port_->IsOpen()) return;
    auto& queue = OutputQueue::get();
    const bool pending = queue.Holds(port_.get());
    if (!pending && !port_->jack) {
        // An RtMidi port closes at once and is opened again.
        port_->Close();
        return;
    }
    std::shared_ptr<Port> old = std::move(port_);
    if (keepClient) port_ = MakePort(old.get());
    if (pending)
        queue.CloseWhenDrained(std::move(old), 0);
    else
        old->Close();
}

void Output::Disconnect()
{
    Release(true);
}

bool Output::IsOpen() const
{
    return port_ && port_->IsOpen();
}

bool Output::KeepsTime() const
{
    return port_ && port_->KeepsTime();
}

void Output::Send(const Bytes& message, Receipts::Ticket ticket)
{
    if (message.empty() || !IsOpen()) return Receipts::Lost(ticket);
    OutputQueue::get().Write(port_, message, ticket);
}

}  // namespace MidiPlatform
