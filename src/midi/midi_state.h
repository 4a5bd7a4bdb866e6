// Midi_Module transport state: the port lists, the three chosen ports and the filter switches.
#pragma once
#include <array>
#include <string>

#include "core/test_reset.h"

// One instance for the whole run, touched on the main thread only.
namespace Midi_Module {

constexpr int kMaxPorts = 64;  // name lists hold entries 1-64

// Port lists of the last enumeration: entry k + 1 names port k; entry 0 unused.
inline int MIDIPORT_IN_COUNT = 0;
inline std::array<std::string, kMaxPorts + 1> MIDIPORT_IN_NAME;
inline int MIDIPORT_OUT_COUNT = 0;
inline std::array<std::string, kMaxPorts + 1> MIDIPORT_OUT_NAME;

// Chosen ports: index in the current list (-1 none) and display name (the saved key).
inline int MIDI_IN_NUMBER = 0;
inline int MIDI_OUT_NUMBER = 0;
inline int MIDI_KBD_NUMBER = 0;
inline std::string MIDI_IN_STRING;
inline std::string MIDI_OUT_STRING;
inline std::string MIDI_KBD_STRING;

// Synthesizer input
inline bool MI_ClockOn = false;
inline bool MI_Update = false;
// Virtual input
inline bool VF_SysexOn = false;
inline bool VF_CCOn = false;
inline bool VF_ClockOn = false;
inline bool VF_NoteOn = false;
inline bool VF_PRGOn = false;
inline bool VF_Update = false;
// Virtual output
inline bool VFO_CCOn = false;
inline bool VFO_ClockOn = false;
inline bool VFO_NoteOn = false;
inline bool VFO_SysexOn = false;
inline bool VFO_MidiINOn = false;
// Controller keyboard
inline bool MC_CCOn = false;
inline bool MC_PrgOn = false;
inline bool MC_ClockOn = false;
inline bool MC_NoteOn = false;
inline bool MC_SysexOn = false;
inline bool MC_Enabled = false;
inline bool CCMapActive = false;
// Set when the platform refused the MIDI client: the line that says what was tried and what
// to do ("" while MIDI works).
inline std::string NoMidiSystem;

// Sets the three port numbers from the saved names and the last listing: the last entry equal
// to the name (letter case aside) wins, -1 when none. The saved numbers play no part.
void FindSavedPorts();

// Back to the start-of-run values (all off, numbers 0, names empty).
void ResetState();

// Back to the start of the run for the tests' reset (core/test_reset.h).
inline const bool resetJoinedTransport = TestReset::Join(TestReset::Phase::State, [] { ResetState(); });

// Ask the synthesizer to identify itself; the MIDI Setup window shows "Not Connected" until it
// answers (or, with no MIDI system, why there are no ports). The request leaves as
// IdentityRequest::Ask lets it (midi/identity_request.h): once the ports being connected are
// connected, one for all the asks made together.
void POLL();
// All Notes Off on the 16 channels.
void Set_Silence();
// "R" reads, "W" writes the MIDI settings file.
// "W" reports whether the file was written; "R" and other modes report true.
bool ReadWriteMidi(const std::string& mode);

}  // namespace Midi_Module
