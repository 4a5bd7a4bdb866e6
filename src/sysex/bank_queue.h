// RUV_Format: banks of the editor's memory as queues of complete SysEx messages
// (Q_Declar::Q_BANK_Q), one element per item, for the Transmit window and the bank files.
// Items that are not complete records are skipped: no malformed dump is ever queued.
#pragma once
#include <array>
#include <memory>

#include "core/bytes.h"

class Rovovez_Program;
class Rovovez_Combis;

namespace RUV_Format {
// Program dump (228 bytes) followed by its name message (24 bytes): one 252-byte element.
void Format_Program_Set(const Rovovez_Program& program, int bank, int number);
// The 128 programs of Q_Declar::RVZ_PROG(bank 0-3); newQueue starts a new, empty queue first.
void Format_Program_Bank(int bank, bool newQueue);
// 128 programs of another bank (a phantom bank) with bankByte in their bank byte.
void Format_Program_List(const std::array<std::shared_ptr<Rovovez_Program>, 128>& programs, int bankByte,
                         bool newQueue);
// Combo dump of the record's 80 data bytes (100 bytes).
void Format_Combo_Set(const Rovovez_Combis& combo, int bank, int number);
void Format_Combo_Bank(int bank, bool newQueue);
// Wave shape dump (300 bytes) of a 256-byte shape.
void Format_Wave_Set(const Bytes& wave, int number);
// The 32 user wave shapes 96-127.
void Format_Wave_Bank(bool newQueue);
// The queue's messages one after the other, as a bank file holds them; empty without a queue.
Bytes QueueImage();

// What one element of the queue carries: a program (with its name message), a combo or a
// user wave shape, with the slot it is addressed to. Unknown for anything else.
struct QueuedItem {
    enum Kind { Unknown, Program, Combo, Wave } kind = Unknown;
    int bank = 0;  // 0 for wave shapes
    int number = 0;
    Bytes name;  // 16 bytes for programs and combos
    Bytes data;  // the 192 program bytes of a program, the 256 bytes of a wave shape
};
QueuedItem Describe(const Bytes& element);
// True when every slot of program bank 0-3 holds a whole program (192 bytes), or every slot
// of combo bank 0-2 a whole combo (80 bytes): only such a bank is written to a file or sent.
bool ProgramBankComplete(int bank);
bool ComboBankComplete(int bank);
// True when each of the 32 user wave shapes 96-127 holds its 256 bytes.
bool WaveBankComplete();
}  // namespace RUV_Format
