// ZZZZZ object senders: programs, wave shapes and combos written into the synthesizer's
// memory slots, and combos into its combo edit buffer (a program goes into a voice's edit
// buffer through that voice's EditBuffer::Put). An incomplete record is refused: nothing is sent or stored.
#pragma once
#include "core/bytes.h"
#include "midi/receipts.h"

class Rovovez_Program;
class Rovovez_Combis;

namespace ZZZZZ {
// Program dump (02) into slot (bank 0-3, number 0-127); the ticket of its receipt (0: refused).
// Only the message: what the editor's slot holds follows the receipts (sysex/slot_writes.h, the
// one writer of slots, which follows it with the slot's name message).
Receipts::Ticket Send_Write_Program(const Rovovez_Program& program, int bank, int number);
// Wave shape dump (0A) of a 256-byte shape under wave number 0-127 (user shapes 96-127). Once
// its receipt says it left for the synthesizer, the wave's "not sent" mark goes if it marks this
// shape (WaveStore::Left); when it was lost, WaveDisplay::ShowNotSent says why. The caller makes
// sure the synthesizer's ports are usable first (Midi_Module::SynthPortClosed).
void Send_Write_Wave(const Bytes& wave, int number);
// How many wave dumps sent still wait for their receipt.
int WaveSendsUnchecked();
// Combo edit-buffer dump (37): bytes 0-63 of data with name as the combo's name.
void Send_Edit_Combo(const Bytes& data, const Bytes& name, bool flag);
// Combo dump (22) into combo slot (bank 0-2, number 0-127): bytes 0-63 of the combo with its name;
// the ticket of its receipt (0: refused). Only the message (see Send_Write_Program).
Receipts::Ticket Send_Write_Combo(const Rovovez_Combis& combo, int bank, int number);
}  // namespace ZZZZZ
