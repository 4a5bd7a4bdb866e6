// The editor's MIDI platform layer over RtMidi: clients, input and output ports, virtual
// endpoints and port names. Input arrives on RtMidi's thread and is handed to the main thread.
#pragma once
#include <RtMidi.h>

#include <QObject>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/bytes.h"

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

class Output;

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

// One input port of a named client. Every complete message it receives is copied and
// handed to the handler on the main thread, in arrival order.
class Input
{
public:
    using Handler = std::function<void(const Bytes&)>;
    Input(const std::string& clientName, RtMidi::Api api, Handler handler, unsigned bufferSize = 0);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // False when the platform refused the client.
    bool ok() const { return probe_.ok; }
    // The raw names of the sources present now, in the platform's order.
    std::vector<std::string> SourceNames();
    // Connects to the source of that raw name (first match); false when absent or refused.
    bool Connect(const std::string& rawName, const std::string& portName);
    // Offers a destination of that name to other applications.
    bool OpenVirtual(const std::string& name);
    void Disconnect();
    bool IsOpen() const;
    // Short messages (not SysEx) are also passed to this output as they arrive, like a
    // hardware thru; the connection keeps the output it was made with.
    void SetThru(std::shared_ptr<Output> output) { thru_ = std::move(output); }
    const std::shared_ptr<Output>& Thru() const { return thru_; }

private:
    class Relay;
    static void Callback(double, std::vector<unsigned char>* message, void* user);

    ClientProbe probe_;
    std::unique_ptr<RtMidiIn> in_;
    Relay* relay_ = nullptr;
    std::shared_ptr<Output> thru_;
    bool virtual_ = false;
};

// One output port of a named client.
class Output
{
public:
    Output(const std::string& clientName, RtMidi::Api api);
    ~Output();
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    bool ok() const { return probe_.ok; }
    std::vector<std::string> DestinationNames();
    bool Connect(const std::string& rawName, const std::string& portName);
    // Offers a source of that name to other applications.
    bool OpenVirtual(const std::string& name);
    // Lets what was just sent leave before the port goes.
    void Disconnect();
    bool IsOpen() const;
    // Sends one message at once; nothing when the port is closed or the message empty.
    void Send(const Bytes& message);

private:
    void Drain();

    ClientProbe probe_;
    std::unique_ptr<RtMidiOut> out_;
    RtMidi::Api api_;
    bool virtual_ = false;
    std::chrono::steady_clock::time_point lastSend_{};
};

}  // namespace MidiPlatform
