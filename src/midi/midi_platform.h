// The editor's MIDI platform layer over RtMidi: clients, input and output ports, virtual
// endpoints and port names. Input arrives on RtMidi's thread and is handed to the main thread.
#pragma once
#include <RtMidi.h>

#include <QObject>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/bytes.h"
#include "core/byte_ring.h"

namespace JackMidi {
class Port;
}

// Threads: everything here runs on the main thread, except Input::Receive and what the
// platform's input thread does through it. With JACK, the platform's calls that wait for the
// server run on JackMidi's link thread (midi/jack/jack_midi.h), so none of these waits for it.
namespace MidiPlatform {

// The RtMidi API of this run. RV_MIDI_API (alsa, jack, core, winmm, or none for no MIDI at
// all) asks for one; otherwise
// CoreMIDI on macOS, the multimedia services on Windows, and on Linux ALSA when its
// sequencer exists, else JACK.
RtMidi::Api ChosenApi();
// Whether the API can offer virtual ports to other applications.
bool HasVirtualPorts(RtMidi::Api api);
// The port's name without the parts that change from one run to the next: ALSA's
// " client:port" numbers and the " N" index that the Windows API adds.
std::string StableName(const std::string& rawName, RtMidi::Api api);
// The MIDI system of an API as the user knows it ("the ALSA sequencer", "JACK", ...).
std::string SystemName(RtMidi::Api api);
// One line for when the platform refused a MIDI client: what was tried and what to do.
std::string NoClientHint(RtMidi::Api api);

class Output;

// Start-up holds what every input receives until the editor can take it (its banks are
// loaded and its windows made): nothing reaches the handlers before ReleaseInput().
// Main thread only.
void HoldInput();
bool InputHeld();
// Hands on what was held, in arrival order across all inputs, for the inputs that still
// exist, and ends the hold. Returns how many messages did not fit into the hold and were
// dropped (kMaxHeldMessages).
std::size_t ReleaseInput();
constexpr std::size_t kMaxHeldMessages = 4096;

// A fixed ring of whole messages between one writer thread (the platform's input thread) and
// the main thread; the writer never allocates, locks or waits (a ByteRing: each message is
// published whole). A message that does not fit is counted, not kept.
class MessageRing
{
public:
    using Clock = std::chrono::steady_clock;
    // lost (optional, it must outlive the ring): counts, as they happen, the messages that did not fit.
    explicit MessageRing(std::atomic<std::uint64_t>* lost = nullptr) : lost_(lost) {}
    static constexpr std::size_t kCapacity = 1 << 16;  // bytes, headers included
    // What the ring keeps beside each message: its length and its arrival time.
    static constexpr std::size_t kHeaderBytes = sizeof(std::uint32_t) + sizeof(Clock::rep);
    // Writer side: the message and the moment it arrived. True when the reader must be woken:
    // it has not been since it last called Rearm(). A message that does not fit is dropped (and
    // still wakes the reader).
    bool Push(const unsigned char* data, std::size_t length, Clock::time_point arrived = Clock::now());
    // Reader side, before taking messages: the next Push wakes the reader again.
    void Rearm();
    // Reader side: the next message into `message` (and when it arrived into `arrived`); false
    // when the ring is empty.
    bool Pop(Bytes& message, Clock::time_point* arrived = nullptr);
    // Reader side: when the next message arrived; false when the ring is empty.
    bool Peek(Clock::time_point& arrived) const;
    // Messages dropped since the last call (reader side).
    std::size_t TakeDropped() { return dropped_.exchange(0); }

private:
    ByteRing<kCapacity> ring_;
    std::atomic<std::size_t> dropped_{0};
    std::atomic<bool> wake_{false};
    std::atomic<std::uint64_t>* lost_ = nullptr;
};

// Whether the platform accepted a client; its errors after the first listing change nothing.
struct ClientProbe {
    bool ok = true;
    bool probing = false;
    // Makes the client and lists once; empty when the platform refused it.
    template <class Client, class... Args>
    std::unique_ptr<Client> Make(RtMidi::Api api, const std::string& clientName, Args... args);

private:
    static void OnError(RtMidiError::Type type, const std::string& text, void* user);
};

// One input port of a named client (with JACK, a port of the editor's one client, the name
// aside: midi/jack/jack_midi.h). Every complete message it receives is copied and
// handed to the handler on the main thread, in arrival order (across all inputs). The platform's
// input thread only copies the message into the input's ring and wakes the main thread
// (core/main_wake.h): it neither allocates nor locks, so JACK's real-time thread may do it.
class Input
{
public:
    class Relay;
    using Handler = std::function<void(const Bytes&)>;
    // lost (optional; it must outlive the input, any thread counts): the messages that arrived
    // and could not be handed on (a full ring; with JACK, also a cycle's events that could not be
    // read whole).
    Input(const std::string& clientName, RtMidi::Api api, Handler handler, unsigned bufferSize = 0,
          std::atomic<std::uint64_t>* lost = nullptr);
    // Closes the port; what it received and did not hand on yet goes with it.
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // False when the platform refused the client.
    bool ok() const { return probe_.ok; }
    // The raw names of the sources present now, in the platform's order.
    std::vector<std::string> SourceNames();
    // Connects to the source of that raw name (first match); false when absent or refused.
    // With JACK the connection is made on the link thread, shortly after.
    bool Connect(const std::string& rawName, const std::string& portName);
    // Whether the connection to that source still stands (it is gone when the source went
    // away, even if a source of that name came back since). Only JACK can tell; the other
    // systems answer whether the port is open.
    bool ConnectedTo(const std::string& rawName) const;
    // Offers a destination of that name to other applications.
    bool OpenVirtual(const std::string& name);
    void Disconnect();
    bool IsOpen() const;
    // Short messages (not SysEx) are also passed to this output as they arrive, like a
    // hardware thru; the connection keeps the output it was made with.
    void SetThru(std::shared_ptr<Output> output) { thru_ = std::move(output); }
    const std::shared_ptr<Output>& Thru() const { return thru_; }
    // What the platform's input thread does with each message the port receives: copies it
    // into the ring and wakes the main thread. Any thread (one at a time); tests feed an input
    // with it.
    void Receive(const unsigned char* data, std::size_t length);

private:
    static void Callback(double, std::vector<unsigned char>* message, void* user);

    ClientProbe probe_;
    std::unique_ptr<RtMidiIn> in_;
    std::unique_ptr<JackMidi::Port> jack_;
    std::shared_ptr<Relay> relay_;
    std::shared_ptr<Output> thru_;
    bool virtual_ = false;
};

// One output port of a named client (with JACK, as Input). Messages go out through the output queue
// (midi/output_queue.h), in the order they were handed in. With JACK a message is handed to
// the port's buffer, which the server empties in its next cycle: the main thread never waits
// for the server, and a message that cannot leave (the port closed, the server gone or not
// answering) is counted in `lost` (optional; it must outlive the output).
class Output
{
public:
    Output(const std::string& clientName, RtMidi::Api api, std::atomic<std::uint64_t>* lost = nullptr);
    ~Output();
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    bool ok() const { return probe_.ok; }
    std::vector<std::string> DestinationNames();
    bool Connect(const std::string& rawName, const std::string& portName);
    // As Input::ConnectedTo.
    bool ConnectedTo(const std::string& rawName) const;
    // Offers a source of that name to other applications.
    bool OpenVirtual(const std::string& name);
    // Closes the port, once what was sent to it has left: the output queue closes it when
    // the messages queued for it are out (a JACK port lets out what it holds before it closes);
    // meanwhile this output goes on with a new port of its own (with JACK, on the same client),
    // whose messages (with JACK) leave only once the old one has closed.
    void Disconnect();
    bool IsOpen() const;
    // Whether its port takes messages ahead of their time and lets them leave when due (JACK's).
    bool KeepsTime() const;
    // Hands one message to the output queue; nothing when the port is closed or the message empty.
    void Send(const Bytes& message);

private:
    class Port;
    std::shared_ptr<Port> MakePort(const Port* after);
    // Closes the port now when nothing for it is pending, else hands it to the queue to close.
    void Release(bool keepClient);

    std::string clientName_;
    RtMidi::Api api_;
    std::atomic<std::uint64_t>* lost_ = nullptr;
    ClientProbe probe_;
    std::shared_ptr<Port> port_;
};

}  // namespace MidiPlatform
