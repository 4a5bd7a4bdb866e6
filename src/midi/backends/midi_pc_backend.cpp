// The back end without virtual ports: device lists, the three ports, input events and sending.
#include "midi/backends/midi_pc_backend.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/test_reset.h"
#include "midi/codec_link.h"
#include "midi/input_parser.h"
#include "midi/input_targets.h"
#include "midi/jack/jack_midi.h"
#include "midi/midi_link.h"
#include "midi/midi_notice.h"
#include "midi/midi_platform.h"
#include "midi/midi_send.h"
#include "midi/midi_setup_reach.h"
#include "midi/midi_state.h"
#include "midi/transport_timers.h"

namespace Midi_PC_Module {
namespace {

using MidiBackEnds::Listed;
using MidiPlatform::Input;
using MidiPlatform::Output;

struct Backend {
    RtMidi::Api api = RtMidi::UNSPECIFIED;
    // MIDI_PC_CLIENT: counts and names the devices.
    std::unique_ptr<Input> listerIn;
    std::unique_ptr<Output> listerOut;
    std::vector<std::string> inputs, outputs;  // platform names of the last listing
    std::shared_ptr<Output> out;               // MIDI_PC_OUTPUT_OUT
    std::unique_ptr<Input> in;                 // MIDI_PC_INPUT_IN
    std::unique_ptr<Input> kbd;                // MIDI_PC_INPUT_KBD
    std::string outAt, inAt, kbdAt;            // the platform names the three are open on
    // Ports the link watch found without their endpoint, until they are open on it again.
    bool outMissing = false, inMissing = false, kbdMissing = false;
    // With outMissing or inMissing: the device stayed listed and only the connection to it went.
    bool outDropped = false, inDropped = false;
};
std::unique_ptr<Backend> backend;

void Split(const Bytes& m, void (*shortEvent)(int, int, int), void (*longEvent)(const Bytes&))
{
    if (U8(m, 0) == 0xF0)
        longEvent(m);
    else
        shortEvent(U8(m, 0), m.size() > 1 ? U8(m, 1) : 0, m.size() > 2 ? U8(m, 2) : 0);
}

const std::string* PlatformName(const std::vector<std::string>& names, int number)
{
    return number >= 0 && number < static_cast<int>(names.size()) ? &names[number] : nullptr;
}

}  // namespace

bool Running()
{
    return backend != nullptr;
}
bool OutputOpen()
{
    return backend && backend->out && backend->out->IsOpen();
}
bool InputOpen()
{
    return backend && backend->in && backend->in->IsOpen();
}
bool KeyboardOpen()
{
    return backend && backend->kbd && backend->kbd->IsOpen();
}
bool PortConnected(bool output)
{
    if (!backend) return false;
    // A platform that cannot tell its connections still tells whether the device is listed.
    if (output)
        return backend->out && !backend->outAt.empty() && !backend->outMissing &&
               Listed(backend->listerOut->DestinationNames(), backend->outAt) &&
               backend->out->ConnectedTo(backend->outAt);
    return backend->in && !backend->inAt.empty() && !backend->inMissing &&
           Listed(backend->listerIn->SourceNames(), backend->inAt) && backend->in->ConnectedTo(backend->inAt);
}

namespace {

class WithoutVirtualPorts final : public MidiBackEnd
{
public:
    // Its polling, on the transport's timer (started as its clients open).
    WithoutVirtualPorts()
    {
        const TransportTimers& timers = TransportTimers::get();
        QObject::connect(&timers.WinMidiTimer, &QTimer::timeout, &timers, [] { Idle(); });
    }

    bool Running() const override { return Midi_PC_Module::Running(); }
    void ListPorts() override { GetDeviceNamesPC(); }
    void ActivateOutput() override { MIDI_OUT_PC_ACTIVATE(); }
    void ActivateInput() override { MIDI_IN_PC_ACTIVATE(); }
    void ActivateKeyboard() override { MIDI_KBD_PC_ACTIVATE(); }
    void DeactivateKeyboard() override { MIDI_KBD_PC_DEACTIVATE(); }
    // No virtual output to copy to.
    void SendSysex(bool, const Bytes& message, Receipts::Ticket ticket) override { SendData(message, ticket); }
    void SendShort(bool, const Bytes& message, Receipts::Ticket ticket) override { SendMessage(message, ticket); }
    void PassToVirtualOutput(const Bytes&) override {}
    // Its ports are kept by number: it has no names to miss.
    std::string MissingSynthPort() override { return {}; }
    std::string SynthPortClosed() override { return Midi_PC_Module::SynthPortClosed(); }
    bool PortConnected(bool output) override { return Midi_PC_Module::PortConnected(output); }
    bool OffersVirtualPorts() const override { return false; }

private:
    // The Setup window's polling and the lists.
    void OpenClients() override
    {
        MidiSetupReach::StartWinPolling();
        backend = std::make_unique<Backend>();
        backend->api = MidiPlatform::ChosenApi();
        GetDeviceNamesPC();
        if (!backend->listerIn->ok() || !backend->listerOut->ok()) MidiNotice::TellNoClient();
    }

    void CloseClients() override
    {
        MIDI_IN_PC_DEACTIVATE();
        MIDI_OUT_PC_DEACTIVATE();
        MIDI_KBD_PC_DEACTIVATE();
        backend->kbd.reset();
        backend->in.reset();
        backend->out.reset();
        backend->listerIn.reset();
        backend->listerOut.reset();
        backend.reset();
    }

    // Lists the devices at once: the open ports' numbers follow the new listing.
    WatchedPorts Watched() override
    {
        GetDeviceNamesPC();
        return {
            backend->outputs,
            backend->inputs,
            backend->outputs,
            backend->inputs,
            true,
            {backend->outAt, backend->outMissing,
             [] { return backend->out && backend->out->ConnectedTo(backend->outAt); }, MIDI_OUT_PC_ACTIVATE,
             &backend->outDropped},
            {backend->inAt, backend->inMissing, [] { return backend->in && backend->in->ConnectedTo(backend->inAt); },
             MIDI_IN_PC_ACTIVATE, &backend->inDropped},
            {backend->kbdAt, backend->kbdMissing,
             [] { return backend->kbd && backend->kbd->ConnectedTo(backend->kbdAt); }, MIDI_KBD_PC_ACTIVATE},
        };
    }

    void RelistForWatch() override {}
    std::string ShownName(const std::string& endpoint) const override
    {
        return MidiPlatform::StableName(endpoint, backend->api);
    }
};

}  // namespace

MidiBackEnd& BackEnd()
{
    static WithoutVirtualPorts backEnd;
    return backEnd;
}

void Initialize_Midi_PC()
{
    BackEnd().Start();
}

bool KillMidi_PC()
{
    return BackEnd().Kill();
}

std::string SynthPortClosed()
{
    using namespace Midi_Module;
    if (!backend) return {};
    MidiLink::SynthSide output, input;
    output.open = OutputOpen();
    input.open = InputOpen();
    output.listed = Listed(backend->listerOut->DestinationNames(), backend->outAt);
    input.listed = Listed(backend->listerIn->SourceNames(), backend->inAt);
    output.missing = backend->outMissing;
    input.missing = backend->inMissing;
    output.dropped = backend->outDropped;
    input.dropped = backend->inDropped;
    output.name = MIDI_OUT_STRING;
    input.name = MIDI_IN_STRING;
    return MidiLink::SynthPortText(output, input);
}

void GetDeviceNamesPC()
{
    using namespace Midi_Module;
    if (!backend) return;
    if (!backend->listerIn) backend->listerIn = std::make_unique<Input>("Rovovez Pelvarin", backend->api, nullptr);
    if (!backend->listerOut) backend->listerOut = std::make_unique<Output>("Rovovez Pelvarin", backend->api);
    auto list = [](std::vector<std::string> raw, std::vector<std::string>& kept, int& count,
                   std::array<std::string, kMaxPorts + 1>& names) {
        kept.clear();
        for (auto& name : raw) {
            if (kept.size() >= static_cast<std::size_t>(kMaxPorts)) break;
            const std::string stable = MidiPlatform::StableName(name, backend->api);
            if (stable.rfind("Rovovez Pelvarin", 0) == 0 && stable.find("Virtual") == std::string::npos) continue;
            kept.push_back(name);
            names[kept.size()] = stable;
        }
        count = static_cast<int>(kept.size());
    };
    list(backend->listerIn->SourceNames(), backend->inputs, MIDIPORT_IN_COUNT, MIDIPORT_IN_NAME);
    list(backend->listerOut->DestinationNames(), backend->outputs, MIDIPORT_OUT_COUNT, MIDIPORT_OUT_NAME);
}

void MIDI_OUT_PC_ACTIVATE()
{
    using namespace Midi_Module;
    if (!backend) return;
    MIDI_OUT_PC_DEACTIVATE();
    if (MIDI_OUT_NUMBER < 0) return;
    backend->out = std::make_shared<Output>("Rovovez Pelvarin", backend->api);
    const std::string* name = PlatformName(backend->outputs, MIDI_OUT_NUMBER);
    if (name && backend->out->Connect(*name, "outport")) {
        MIDI_OUT_STRING = MIDIPORT_OUT_NAME[MIDI_OUT_NUMBER + 1];
        backend->outAt = *name;
    }
}

void MIDI_IN_PC_ACTIVATE()
{
    using namespace Midi_Module;
    if (!backend) return;
    MIDI_IN_PC_DEACTIVATE();
    if (MIDI_IN_NUMBER < 0) return;
    backend->in.reset();
    backend->in = std::make_unique<Input>(
        "Rovovez Pelvarin", backend->api, [](const Bytes& m) { Split(m, InputDeviceData, InputDeviceLongData); }, 65536,
        &MidiLink::LostInputCounter());
    const std::string* name = PlatformName(backend->inputs, MIDI_IN_NUMBER);
    if (name && backend->in->Connect(*name, "inport")) {
        MIDI_IN_STRING = MIDIPORT_IN_NAME[MIDI_IN_NUMBER + 1];
        backend->inAt = *name;
    }
}

void MIDI_KBD_PC_ACTIVATE()
{
    using namespace Midi_Module;
    if (!backend) return;
    // Never the synthesizer's own input.
    if (MIDI_KBD_NUMBER < 0 || MIDI_KBD_NUMBER == MIDI_IN_NUMBER) return;
    MIDI_KBD_PC_DEACTIVATE();
    backend->kbd.reset();
    backend->kbd = std::make_unique<Input>(
        "Rovovez Pelvarin", backend->api, [](const Bytes& m) { Split(m, KeyboardDeviceData, KeyboardDeviceLongData); },
        1024);
    // Like the platform's connection of two devices: short messages go straight to the output
    // open now, and stay with it.
    backend->kbd->SetThru(backend->out);
    const std::string* name = PlatformName(backend->inputs, MIDI_KBD_NUMBER);
    if (name && backend->kbd->Connect(*name, "inport")) {
        MIDI_KBD_STRING = MIDIPORT_IN_NAME[MIDI_KBD_NUMBER + 1];
        backend->kbdAt = *name;
    }
}

void MIDI_OUT_PC_DEACTIVATE()
{
    if (!backend) return;
    if (backend->out) backend->out->Disconnect();
    backend->outAt.clear();
}

void MIDI_IN_PC_DEACTIVATE()
{
    if (!backend) return;
    if (backend->in) backend->in->Disconnect();
    backend->inAt.clear();
}

void MIDI_KBD_PC_DEACTIVATE()
{
    if (!backend) return;
    if (backend->kbd) backend->kbd->Disconnect();
    backend->kbdAt.clear();
}

void Idle() {}

void SendData(const Bytes& message, Receipts::Ticket ticket)
{
    // A message for a port that went away would leave into nowhere: it is lost instead.
    if (backend && backend->out && !backend->outMissing && backend->out->ConnectedTo(backend->outAt))
        backend->out->Send(message, ticket);
    else
        Receipts::Lost(ticket);
}

void SendMessage(const Bytes& message, Receipts::Ticket ticket)
{
    SendData(message, ticket);
}

void InputDeviceData(int status, int data1, int data2)
{
    if (status >= 0xF0 && status <= 0xF7 && !Midi_Module::MI_ClockOn) return;
    Midi_Rovovez_Module::SysexFilter(MakeBytes({status, data1, data2}));
}

void InputDeviceLongData(const Bytes& message)
{
    Midi_Rovovez_Module::SysexFilter(message);
}

void KeyboardDeviceData(int status, int data1, int data2)
{
    if (status >= 0xB0 && status <= 0xBF) {
        if (Midi_Module::CCMapActive) CodecLink::ControlChange(status % 16, data1, data2, false);
        return;
    }
    if (status >= 0x80 && status <= 0x9F) MidiInputTargets::PianoKey(status, data1, data2);
}

void KeyboardDeviceLongData(const Bytes& message)
{
    if (Midi_Module::MC_SysexOn) Midi_Module::Send_sysex(true, message);
}

namespace {
// Shut down as KillMidi_PC does, without writing the settings file.
const bool resetJoined = TestReset::Join(TestReset::Phase::Ports, [] { backend.reset(); });
}  // namespace

}  // namespace Midi_PC_Module
