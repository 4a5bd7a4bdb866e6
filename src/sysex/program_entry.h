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
// Program dump (228 bytes) or edit-buffer dump (226 bytes) received.
void Sound_Dump(const Bytes& message);
// Program name message (24 bytes) received.
void Name_Dump(const Bytes& message);
// The editor sent voice 0-3's program to the synthesizer's edit buffer: outside a bulk receive
// the selected slot's name is asked for, as after a program received, and its answer redraws
// that voice's program edit window but leaves the name just given alone.
void AskNameAfterSend(int voice);
// The text of the no-name marker's replacement, e.g. "PROGRAM A-001".
Bytes DefaultName(int bank, int number);
}  // namespace RUV_Prog_Module
