// RUV_Prog_Module: program parameter entry, edit-buffer loads, slot renames and the program dump receiver.
#pragma once
#include "core/bytes.h"
#include "sysex/parameter_entries.h"

class Rovovez_Program;

namespace RUV_Prog_Module {
// Shows one parameter value of a voice on its flow panel (and the zoom panel), redrawing envelopes.
void DSP_ParameterF(int voice, int n, int value);
// Loads a 192-byte program record into the current voice's edit buffers, each value brought
// within its parameter's range; the voice's edit buffer holds a program from then on, and the
// Sequencer shows its steps. Sends nothing and redraws no program edit window.
void Set_Program_Par(const Bytes& data);
// Voice 0-3's edit buffer holds a program from now on (held), or no longer holds what the
// synthesizer plays (not held). A change shows at once: the voice's open program edit window
// is redrawn, and the Sequencer while the voice is the current one.
void HoldEditBuffer(int voice, bool held);
// Renames slot (bank 0-3, number 0-127) in memory and in the bank lists; the name is fitted to 16 bytes.
void BankList(int bank, int number, const Bytes& name);
// The record of slot (bank 0-3, number 0-127), created without data on first use.
Rovovez_Program& StoredProgram(int bank, int number);
// Sets the sequencer wrap count from sequence 1 and refreshes the Sequencer window.
void Disp_Sequence();
// Sends the current voice's edit buffer to the synthesizer's edit buffer.
void Send_Current_Sound();
// Program dump (228 bytes) or edit-buffer dump (226 bytes) received.
void Sound_Dump(const Bytes& message);
// Program name message (24 bytes) received.
void Name_Dump(const Bytes& message);
// Set while the editor hands its own edit-buffer dump to Sound_Dump: the name that
// comes back for that dump's name request then leaves the current program's name alone.
void SendingLoopBack(bool on);
// The text of the no-name marker's replacement, e.g. "PROGRAM A-001".
Bytes DefaultName(int bank, int number);
}  // namespace RUV_Prog_Module
