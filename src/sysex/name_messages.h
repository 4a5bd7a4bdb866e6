// Program names: the one rule that fits a name to 16 bytes, and the name message (command 11).
#pragma once
#include "core/bytes.h"
#include "midi/receipts.h"

namespace RUV_Midi_Module {
// Exactly 16 bytes: a shorter name padded with blanks, a longer one cut to its last 16 bytes.
Bytes Format_Name(const Bytes& name);
// The fitted name as it may travel in a SysEx message: any byte outside the
// printable 7-bit range (20-7E) becomes a blank.
Bytes SendableName(const Bytes& name);
// Writes the name of slot (bank 0-3, number 0-127) into the synthesizer; the ticket of its
// receipt (0: refused). Only the message: the editor's slot follows the receipts
// (sysex/slot_writes.h).
Receipts::Ticket Send_Write_Name(const Bytes& name, int bank, int number);
}  // namespace RUV_Midi_Module
