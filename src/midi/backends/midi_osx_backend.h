// Midi_OSX_Module: the back end with virtual ports (CoreMIDI on macOS, ALSA or JACK on Linux).
// The editor reaches it as a MidiBackEnd (midi/midi_backends.h), through MidiBackEnds::InUse().
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/bytes.h"
#include "midi/midi_backends.h"

namespace Midi_OSX_Module {

constexpr const char* kVirtualOutputName = "Rovovez Pelvarin Virtual-Output Port";
constexpr const char* kVirtualInputName = "Rovovez Pelvarin Virtual-Input Port";
constexpr const char* kClientName = "Rovovez Pelvarin";

// Endpoint k of the last listing, as the platform names it (entry k + 1 of the name lists).
inline std::vector<std::string> realDestinations;
inline std::vector<std::string> realSources;
// The endpoints the three ports are on; empty while closed.
inline std::string currentDest, currentSource, currentSourceKBD;
// Set when the synthesizer's endpoint was seen missing: the platform dropped the connection,
// which stays dropped when an endpoint of that name comes back, until the port is connected
// again (activated).
inline bool destLost = false, sourceLost = false;
// With destLost or sourceLost: the endpoint stayed listed and only the connection to it went
// (another program removed it, say).
inline bool destDropped = false, sourceDropped = false;

MidiBackEnd& BackEnd();
void Initialize_Midi_OSX();
// Writes the MIDI settings file and closes the ports; false when the file could not be written.
bool KillMidi_OSX();
bool Running();

void MIDI_OUT_OSX_ACTIVATE();
void MIDI_IN_OSX_ACTIVATE();
void MIDI_KBD_OSX_ACTIVATE();
void MIDI_OUT_OSX_DEACTIVATE();
void MIDI_IN_OSX_DEACTIVATE();
void MIDI_KBD_OSX_DEACTIVATE();
void CreateVSource();
void CreateVDest();

// The message to the synthesizer's output, with its receipt's ticket (lost where the output is
// not connected to its endpoint), and its copy to the virtual output.
void MSBMidiActionOutSYX(bool copy, const Bytes& message, Receipts::Ticket ticket = 0);
void MSBMidiActionOutCC(bool copy, int status, int data1, int data2);
void MSBMidiActionOutCS(bool copy, int status);
// A short message of its own length, under the copy rules of the 3-byte and 1-byte sends.
void SendShort(bool copy, const Bytes& message, Receipts::Ticket ticket = 0);
// Offers what the synthesizer sent to the applications listening to the virtual output.
void PassToVirtualOutput(const Bytes& message);

// Lists destinations, then sources.
void GetDeviceNamesOSX();
void MSBSetupDestinations();
void MSBSetupSources();
// The display name of the synthesizer's chosen output or input endpoint when the platform no
// longer lists it (the device was unplugged, the other application quit); empty while both are
// there or none is chosen. Marks the missing one lost.
std::string MissingSynthPort();
// Whether the synthesizer's output (or input) port is open and still connected to its endpoint.
bool PortConnected(bool output);
// Why messages to and from the synthesizer cannot pass now (see Midi_Module::SynthPortClosed).
std::string SynthPortClosed();

// The editor's own ports, the virtual ones included, are no endpoints to choose: either would
// loop the editor into itself. Their client (or, on CoreMIDI, the port itself) carries one of
// our three names, with the "-NN" a server may add to tell clients of the same name apart.
bool IsOwnPort(const std::string& stableName);

// Display name of a platform port: model ":" name, reduced to ":" name where the platform
// has no model.
std::string DisplayName(const std::string& rawName);

// Observers of every message the virtual output carries (tests, diagnostics).
int AddVirtualListener(std::function<void(const Bytes&)> listener);
void RemoveVirtualListener(int id);

}  // namespace Midi_OSX_Module
