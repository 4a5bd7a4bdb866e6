// Dump requests: the one road by which the editor asks the synthesizer for data.
#pragma once
#include "midi/receipts.h"

// The dump-request types (what Dump_Reqest asks for).
namespace DumpRequest {
inline constexpr int Program = 5;       // (bank, number)
inline constexpr int EditBuffer = 6;    // the current voice's program
inline constexpr int WaveShape = 11;    // (-, wave number)
inline constexpr int Globals = 14;      // the global parameters
inline constexpr int ProgramName = 16;  // (bank, number)
inline constexpr int Combo = 33;        // (bank, number)
// The four-voice model needs this long after a program or combo selection before it answers
// a dump request: the output queue's pause before the request.
inline constexpr int kPauseAfterSelectionMs = 50;
}  // namespace DumpRequest

namespace RUV_Midi_Module {
// type 5 program (bank, number), 6 edit buffer, 11 wave shape (-, number), 14 global
// parameters, 16 program name (bank, number), 33 combo (bank, number). Sent whatever
// the echo guard holds, and shown on the status line. Returns the request's ticket (0 for a type
// that asks nothing), whose receipt says whether it reached the synthesizer's port.
Receipts::Ticket Dump_Reqest(int type, int first, int second);
}  // namespace RUV_Midi_Module

namespace MIDISYS {
// Type 0 selects (first, second) as the current program slot when that slot exists.
void Data_reqest(int type, int first, int second);
}  // namespace MIDISYS
