// Dump requests: the one road by which the editor asks the synthesizer for data.
#pragma once

namespace RUV_Midi_Module {
// type 5 program (bank, number), 6 edit buffer, 11 wave shape (-, number), 14 global
// parameters, 16 program name (bank, number), 33 combo (bank, number). Sent whatever
// the echo guard holds, and shown on the status line.
void Dump_Reqest(int type, int first, int second);
}  // namespace RUV_Midi_Module

namespace MIDISYS {
// Type 0 selects (first, second) as the current program slot when that slot exists.
void Data_reqest(int type, int first, int second);
}  // namespace MIDISYS
