// SlotWrites: programs, combos and program names written into the synthesizer's memory slots; the editor's slot follows
// what the synthesizer got.
#pragma once
#include <functional>
#include <string>

#include "core/bytes.h"

class Rovovez_Program;
class Rovovez_Combis;

// Every command that writes into a slot of the synthesizer comes here (Write Program, Write
// Combo, a paste, a drag into a bank, a file loaded into a slot, a slot initialized, a rename).
// A write is refused while the synthesizer's ports cannot carry it: the user is told why under
// the command's caption, and nothing is sent or changed. Otherwise its messages go out, and the
// editor's slot, its name in the bank lists and the labels that name the slot change only once
// every message has its receipt (midi/receipts.h) saying it left: then the synthesizer holds
// it too. A message lost changes nothing in the editor, and the user is told what did not reach
// the synthesizer. Main thread only.
namespace SlotWrites {

// Why a write cannot reach the synthesizer now, as a sentence without its full stop; empty when
// it can (Midi_Module::SynthPortClosed).
std::string Closed();
// When the synthesizer's ports cannot carry a write, tells the user so under caption and returns
// true: nothing is sent.
bool Refused(const std::string& caption);

// After the write has left, whole: then runs (once the editor's slot holds it).
using Then = std::function<void()>;

// A complete program into slot (bank 0-3, slot 0-127) under its name fitted to 16 bytes: its dump,
// then its name. False when refused (or not a complete program in an existing slot: nothing sent).
bool Program(const Rovovez_Program& program, int bank, int slot, const std::string& caption, Then then = {});
// A combo of 80 bytes into combo slot (bank 0-2, number 0-127), named with its name: one dump.
bool Combo(const Rovovez_Combis& combo, int bank, int number, const std::string& caption, Then then = {});
// A new name for program slot (bank 0-3, number 0-127), its data as it is.
bool ProgramName(const Bytes& name, int bank, int number, const std::string& caption, Then then = {});

}  // namespace SlotWrites
