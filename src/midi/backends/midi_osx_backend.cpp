// The back end with virtual ports: client, ports, endpoint lists, sending and the virtual output.
#include "midi/backends/midi_osx_backend.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string_view>

#include "core/handler_list.h"
#include "core/test_reset.h"
#include "midi/controller_inputs.h"
#include "midi/input_parser.h"
#include "midi/jack/jack_midi.h"
#include "midi/midi_link.h"
#include "midi/midi_notice.h"
#include "midi/midi_platform.h"
#include "midi/midi_state.h"

namespace Midi_OSX_Module {
namespace {

using MidiBackEnds::Listed;

struct Backend {
    RtMidi::Api api = RtMidi::UNSPECIFIED;
    std::unique_ptr<MidiPlatform::Output> outport;
    std::unique_ptr<MidiPlatform::Input> portIn;     // MidiOSXPortIN
    std::unique_ptr<MidiPlatform::Input> portKbd;    // MidiOSXPortKbd
    std::unique_ptr<MidiPlatform::Output> sourceVI;  // CSourceVI
    std::unique_ptr<MidiPlatform::Input> destVO;     // outportVIR
    MidiInPortKbdClass keyboard;
    MidiInVirtual virtualIn;
    // The controller port was found without its endpoint, until it is open on it again (the
    // synthesizer's ports: destLost, sourceLost).
    bool kbdMissing = false;
};
std::unique_ptr<Backend> backend;

HandlerList<const Bytes&>& VirtualListeners()
{
    static HandlerList<const Bytes&> listeners;
    return listeners;
}

std::vector<std::string> Listable(const std::vector<std::string>& rawNames)
{
    std::vector<std::string> out;
    for (const auto& raw : rawNames) {
        if (out.size() >= static_cast<std::size_t>(Midi_Module::kMaxPorts)) break;
        if (!IsOwnPort(MidiPlatform::StableName(raw, backend->api))) out.push_back(raw);
    }
    return out;
}

bool CopyAllowed(int status)
{
    if (status >= 0x80 && status <= 0x9F) return Midi_Module::VFO_NoteOn;
    if (status >= 0xF8 && status <= 0xFF) return Midi_Module::VFO_ClockOn;
    if (status >= 0xB0 && status <= 0xCF) return Midi_Module::VFO_CCOn;
    return true;
}

void ToDestination(const Bytes& message, Receipts::Ticket ticket)
{
    // A message for an endpoint that went away would leave into nowhere: it is lost instead.
    if (backend && backend->outport && !currentDest.empty() && !destLost && backend->outport->ConnectedTo(currentDest))
        backend->outport->Send(message, ticket);
    else
        Receipts::Lost(ticket);
}

void SendWithCopy(bool copy, const Bytes& message, Receipts::Ticket ticket = 0)
{
    ToDestination(message, ticket);
    if (copy && !message.empty() && CopyAllowed(U8(message, 0))) PassToVirtualOutput(message);
}

// Opens one user port on endpoint `number` of its list (one algorithm for the three ports).
template <class Port>
void Activate(Port* port, int number, const std::vector<std::string>& endpoints, std::string& current,
              std::string& name, const std::array<std::string, 65>& names, const std::string& portName)
{
    if (port) port->Disconnect();
    if (number < 0) {
        current.clear();
        name.clear();
        return;
    }
    if (number >= static_cast<int>(endpoints.size())) {
        current.clear();  // the list changed under the caller: leave the port closed
        return;
    }
    current = endpoints[number];
    if (port) port->Connect(current, portName);
    name = names[number + 1];
}

}  // namespace

bool Running()
{
    return backend != nullptr;
}

std::string DisplayName(const std::string& rawName)
{
    const RtMidi::Api api = backend ? backend->api : MidiPlatform::ChosenApi();
    return ":" + MidiPlatform::StableName(rawName, api);
}

namespace {

class WithVirtualPorts final : public MidiBackEnd
{
public:
    bool Running() const override { return Midi_OSX_Module::Running(); }
    void ListPorts() override { GetDeviceNamesOSX(); }
    void ActivateOutput() override { MIDI_OUT_OSX_ACTIVATE(); }
    void ActivateInput() override { MIDI_IN_OSX_ACTIVATE(); }
    void ActivateKeyboard() override { MIDI_KBD_OSX_ACTIVATE(); }
    void DeactivateKeyboard() override { MIDI_KBD_OSX_DEACTIVATE(); }
    void SendSysex(bool copy, const Bytes& message, Receipts::Ticket ticket) override
    {
        MSBMidiActionOutSYX(copy, message, ticket);
    }
    void SendShort(bool copy, const Bytes& message, Receipts::Ticket ticket) override
    {
        Midi_OSX_Module::SendShort(copy, message, ticket);
    }
    void PassToVirtualOutput(const Bytes& message) override { Midi_OSX_Module::PassToVirtualOutput(message); }
    std::string MissingSynthPort() override { return Midi_OSX_Module::MissingSynthPort(); }
    std::string SynthPortClosed() override { return Midi_OSX_Module::SynthPortClosed(); }
    bool OutputKeepsTime() const override { return backend && backend->outport && backend->outport->KeepsTime(); }
    bool PortConnected(bool output) override { return Midi_OSX_Module::PortConnected(output); }
    bool OffersVirtualPorts() const override { return true; }
    bool SavedNamesGetExtension() const override { return true; }
    bool SplashKeepsMenuBar() const override { return true; }
    bool PianoShowsTransparency() const override { return true; }
    bool WaveWindowDrawsCloseBox() const override { return true; }
    bool MidiSetupClosesForGood() const override { return true; }

private:
    // Ports, lists, the virtual ports.
    void OpenClients() override
    {
        backend = std::make_unique<Backend>();
        backend->api = MidiPlatform::ChosenApi();
        backend->portIn = std::make_unique<MidiPlatform::Input>(
            kClientName, backend->api, [](const Bytes& m) { Midi_Rovovez_Module::SysexFilter(m); }, 0,
            &MidiLink::LostInputCounter());
        backend->portKbd = std::make_unique<MidiPlatform::Input>(kClientName, backend->api, [](const Bytes& m) {
            if (backend) backend->keyboard.Read({m});
        });
        backend->outport = std::make_unique<MidiPlatform::Output>(kClientName, backend->api);
        if (!backend->outport->ok() || !backend->portIn->ok() || !backend->portKbd->ok()) MidiNotice::TellNoClient();
        CreateVSource();
        CreateVDest();
        GetDeviceNamesOSX();
    }

    // Closes every port without a wait: with JACK their clients close on the link thread, the
    // outputs once what they hold has left.
    void CloseClients() override
    {
        // Inputs first so nothing arrives while the rest goes; outputs let their last message leave.
        backend->portKbd.reset();
        backend->portIn.reset();
        backend->destVO.reset();
        backend->outport.reset();
        backend->sourceVI.reset();
        backend.reset();
        currentDest.clear();
        currentSource.clear();
        currentSourceKBD.clear();
        destLost = sourceLost = false;
        destDropped = sourceDropped = false;
    }

    WatchedPorts Watched() override
    {
        destinationsNow =
            backend->outport ? Listable(backend->outport->DestinationNames()) : std::vector<std::string>{};
        sourcesNow = backend->portIn ? Listable(backend->portIn->SourceNames()) : std::vector<std::string>{};
        return {
            destinationsNow,
            sourcesNow,
            realDestinations,
            realSources,
            destinationsNow != realDestinations || sourcesNow != realSources,
            {currentDest, destLost, [] { return backend->outport && backend->outport->ConnectedTo(currentDest); },
             MIDI_OUT_OSX_ACTIVATE, &destDropped},
            {currentSource, sourceLost, [] { return backend->portIn && backend->portIn->ConnectedTo(currentSource); },
             MIDI_IN_OSX_ACTIVATE, &sourceDropped},
            {currentSourceKBD, backend->kbdMissing,
             [] { return backend->portKbd && backend->portKbd->ConnectedTo(currentSourceKBD); }, MIDI_KBD_OSX_ACTIVATE},
        };
    }

    void RelistForWatch() override { GetDeviceNamesOSX(); }
    std::string ShownName(const std::string& endpoint) const override { return DisplayName(endpoint); }

    // The endpoints the link watch found listed in its last round.
    std::vector<std::string> destinationsNow, sourcesNow;
};

}  // namespace

MidiBackEnd& BackEnd()
{
    static WithVirtualPorts backEnd;
    return backEnd;
}

void Initialize_Midi_OSX()
{
    BackEnd().Start();
}

bool KillMidi_OSX()
{
    return BackEnd().Kill();
}

void CreateVSource()
{
    if (!backend || !MidiPlatform::HasVirtualPorts(backend->api)) return;
    backend->sourceVI = std::make_unique<MidiPlatform::Output>(kVirtualOutputName, backend->api);
    if (backend->sourceVI->ok()) backend->sourceVI->OpenVirtual(kVirtualOutputName);
}

void CreateVDest()
{
    if (!backend || !MidiPlatform::HasVirtualPorts(backend->api)) return;
    backend->destVO = std::make_unique<MidiPlatform::Input>(kVirtualInputName, backend->api, [](const Bytes& m) {
        if (backend) backend->virtualIn.Read({m});
    });
    if (backend->destVO->ok()) backend->destVO->OpenVirtual(kVirtualInputName);
}

void MIDI_OUT_OSX_ACTIVATE()
{
    if (!backend) return;
    Activate(backend->outport.get(), Midi_Module::MIDI_OUT_NUMBER, realDestinations, currentDest,
             Midi_Module::MIDI_OUT_STRING, Midi_Module::MIDIPORT_OUT_NAME, "outport");
    destLost = destDropped = false;
}

void MIDI_IN_OSX_ACTIVATE()
{
    if (!backend) return;
    Activate(backend->portIn.get(), Midi_Module::MIDI_IN_NUMBER, realSources, currentSource,
             Midi_Module::MIDI_IN_STRING, Midi_Module::MIDIPORT_IN_NAME, "inport");
    sourceLost = sourceDropped = false;
    // The controller port never listens to the synthesizer's own source.
    if (!currentSource.empty() && currentSource == currentSourceKBD) MIDI_KBD_OSX_DEACTIVATE();
}

void MIDI_KBD_OSX_ACTIVATE()
{
    using namespace Midi_Module;
    if (!backend) return;
    if (MIDI_KBD_NUMBER >= 0 && MIDI_KBD_NUMBER < static_cast<int>(realSources.size()) &&
        realSources[MIDI_KBD_NUMBER] == currentSource)
        return;
    Activate(backend->portKbd.get(), MIDI_KBD_NUMBER, realSources, currentSourceKBD, MIDI_KBD_STRING, MIDIPORT_IN_NAME,
             "inport");
}

void MIDI_OUT_OSX_DEACTIVATE()
{
    if (backend && backend->outport) backend->outport->Disconnect();
}

void MIDI_IN_OSX_DEACTIVATE()
{
    if (backend && backend->portIn) backend->portIn->Disconnect();
}

void MIDI_KBD_OSX_DEACTIVATE()
{
    if (backend && backend->portKbd) backend->portKbd->Disconnect();
    currentSourceKBD.clear();
}

void MSBMidiActionOutSYX(bool copy, const Bytes& message, Receipts::Ticket ticket)
{
    ToDestination(message, ticket);
    if (copy && Midi_Module::VF_SysexOn) PassToVirtualOutput(message);
}

void MSBMidiActionOutCC(bool copy, int status, int data1, int data2)
{
    SendWithCopy(copy, MakeBytes({status, data1, data2}));
}

void MSBMidiActionOutCS(bool copy, int status)
{
    SendWithCopy(copy, MakeBytes({status}));
}

void SendShort(bool copy, const Bytes& message, Receipts::Ticket ticket)
{
    SendWithCopy(copy, message, ticket);
}

void PassToVirtualOutput(const Bytes& message)
{
    if (message.empty()) return;
    if (backend && backend->sourceVI) backend->sourceVI->Send(message);
    VirtualListeners().Run(message);
}

std::string MissingSynthPort()
{
    if (!backend) return {};
    if (!currentDest.empty() && backend->outport && !Listed(backend->outport->DestinationNames(), currentDest)) {
        destLost = true;
        destDropped = false;
        return DisplayName(currentDest);
    }
    if (!currentSource.empty() && backend->portIn && !Listed(backend->portIn->SourceNames(), currentSource)) {
        sourceLost = true;
        sourceDropped = false;
        return DisplayName(currentSource);
    }
    return {};
}

std::string SynthPortClosed()
{
    if (!backend) return {};
    MidiLink::SynthSide output, input;
    output.open = !currentDest.empty() && backend->outport && backend->outport->IsOpen();
    input.open = !currentSource.empty() && backend->portIn && backend->portIn->IsOpen();
    output.listed = output.open && Listed(backend->outport->DestinationNames(), currentDest);
    input.listed = input.open && Listed(backend->portIn->SourceNames(), currentSource);
    // An endpoint seen gone stays lost until its port is opened on it again.
    if (output.open && !output.listed) {
        destLost = true;
        destDropped = false;
    }
    if (input.open && !input.listed) {
        sourceLost = true;
        sourceDropped = false;
    }
    output.missing = destLost;
    input.missing = sourceLost;
    output.dropped = destDropped;
    input.dropped = sourceDropped;
    output.name = DisplayName(currentDest);
    input.name = DisplayName(currentSource);
    return MidiLink::SynthPortText(output, input);
}

bool PortConnected(bool output)
{
    if (!backend) return false;
    // A platform that cannot tell its connections still tells whether the endpoint is listed.
    if (output)
        return !currentDest.empty() && backend->outport && !destLost &&
               Listed(backend->outport->DestinationNames(), currentDest) && backend->outport->ConnectedTo(currentDest);
    return !currentSource.empty() && backend->portIn && !sourceLost &&
           Listed(backend->portIn->SourceNames(), currentSource) && backend->portIn->ConnectedTo(currentSource);
}

void GetDeviceNamesOSX()
{
    MSBSetupDestinations();
    MSBSetupSources();
}

void MSBSetupDestinations()
{
    realDestinations =
        backend && backend->outport ? Listable(backend->outport->DestinationNames()) : std::vector<std::string>{};
    Midi_Module::MIDIPORT_OUT_COUNT = static_cast<int>(realDestinations.size());
    for (std::size_t k = 0; k < realDestinations.size(); ++k)
        Midi_Module::MIDIPORT_OUT_NAME[k + 1] = DisplayName(realDestinations[k]);
}

void MSBSetupSources()
{
    realSources = backend && backend->portIn ? Listable(backend->portIn->SourceNames()) : std::vector<std::string>{};
    Midi_Module::MIDIPORT_IN_COUNT = static_cast<int>(realSources.size());
    for (std::size_t k = 0; k < realSources.size(); ++k)
        Midi_Module::MIDIPORT_IN_NAME[k + 1] = DisplayName(realSources[k]);
}

int AddVirtualListener(std::function<void(const Bytes&)> listener)
{
    return VirtualListeners().Add(std::move(listener));
}

void RemoveVirtualListener(int id)
{
    VirtualListeners().Remove(id);
}

namespace {
// Shut down as KillMidi_OSX does, without writing the settings file.
const bool resetJoined = TestReset::Join(TestReset::Phase::Ports, [] {
    backend.reset();
    currentDest.clear();
    currentSource.clear();
    currentSourceKBD.clear();
    realDestinations.clear();
    realSources.clear();
    destLost = sourceLost = false;
    destDropped = sourceDropped = false;
});
}  // namespace

bool IsOwnPort(const std::string& stableName)
{
    // "Rovovez Pelvarin", " Virtual-Output Port" or " Virtual-Input Port" or neither, "-" and
    // digits or not, then ":" and the rest or nothing (read by hand: the watch asks for every
    // port each round).
    std::string_view rest = stableName;
    const auto take = [&rest](std::string_view part) {
        if (rest.substr(0, part.size()) != part) return false;
        rest.remove_prefix(part.size());
        return true;
    };
    if (!take("Rovovez Pelvarin")) return false;
    if (!take(" Virtual-Output Port")) take(" Virtual-Input Port");
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (rest.size() >= 2 && rest[0] == '-' && digit(rest[1])) {
        rest.remove_prefix(1);
        while (!rest.empty() && digit(rest[0])) rest.remove_prefix(1);
    }
    return rest.empty() || rest[0] == ':';
}

}  // namespace Midi_OSX_Module
