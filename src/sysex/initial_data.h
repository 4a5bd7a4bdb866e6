// RUV_Initial_Module: the initial program and combo, and resetting a program bank to initial programs.
#pragma once
#include "core/bytes.h"

class Rovovez_Program;
class Rovovez_Combis;

namespace RUV_Initial_Module {
// Makes program the initial program ("INITIAL PRG" fitted to 16 bytes); keeps its category. Returns false.
bool Initial_PRG(Rovovez_Program& program);
// Makes combo the initial combo ("INITIAL COMBO   "). Returns false.
bool Initial_CMB(Rovovez_Combis& combo);
// Replaces the 128 programs of bank 0-3 with initial programs; rename also shows their name in the bank list.
void initial_PRG_bank(int bank, bool rename);
// The 192 bytes initial programs get: "Initialprogram.rvp" read once, or the built-in record
// when the file is missing or too short (the user is told once).
const Bytes& InitialRecord();
// Forgets the content read, so the next use reads the file again (tests).
void ResetForTests();
}  // namespace RUV_Initial_Module
