// RUV_Prog_Module: program parameter entry, slot renames and the program dump receiver.
#pragma once
#include "core/bytes.h"
#include "sysex/parameter_entries.h"

class Rovovez_Program;

namespace RUV_Prog_Module {
// Shows one parameter value of a voice on its flow panel (and the zoom panel), redrawing envelopes.
void DSP_ParameterF(int voice, int n, int value);
// Renames slot (bank 0-3, number 0-127) in memory and in the bank lists; the name is fitted to 16 bytes.
void BankList(int bank, int number, const Bytes& name);
// The record of slot (bank 0-3, number 0-127), created without data on first use.
Rovovez_Program& StoredProgram(int bank, int number);
// Sets the sequencer wrap count from sequence 1 and refreshes the Sequencer window.
void Disp_Sequence();
// Program dump (228 bytes) or edit-buffer dump (226 bytes) received. Outside a bulk receive it
// loads the current voice and asks for the name of its slot (a program dump's own, else the slot
// selected); a program dump's slot takes the program only with that name (Name_Dump).
void Sound_Dump(const Bytes& message);
// Program name message (24 bytes) received. A name is taken only as the answer the editor asked
// for after a program dump, for that dump's slot, which takes the program and the name together
// (during a bulk receive, only the one the receive waits for), and for the voice that took the
// program (or the edit-buffer dump) it followed. Any other name is no slot's and no voice's.
void Name_Dump(const Bytes& message);
// Voice 0-3 was named (ProgramDisplay::NameVoice: a program of the editor's, a rename, a write
// under a new name): a name still to come for what the voice held before no longer names it.
void NamedByEditor(int voice);
// The text of the no-name marker's replacement, e.g. "PROGRAM A-001".
Bytes DefaultName(int bank, int number);
}  // namespace RUV_Prog_Module
