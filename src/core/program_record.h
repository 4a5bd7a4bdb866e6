// Rovovez_Program: one program (192 data bytes, name, library category).
#pragma once
#include <cstdint>

#include "core/bytes.h"

class Rovovez_Program
{
public:
    Bytes Data;  // 192 bytes when the record holds a program, empty otherwise
    Bytes Name;
    int Cat = 0;  // library category 0-31

    bool OK() const { return Data.size() == 192; }
    void CopyFrom(const Rovovez_Program& source);
    // Sends the record to the current voice and shows it there; defined with the codec
    // (sysex/program_record_send.cpp), so only code above the codec can call it. The ticket of
    // the dump sent (midi/receipts.h; 0 when it was refused).
    std::uint64_t SendnDisplay();
    void SetData(const Bytes& block) { Data = block; }
    Bytes GetData() const { return Data; }
    // Fills the record from voice 0-3's edit buffers (steps above their maximum are lowered
    // there too); for any other voice the record holds no program.
    void Collect_PRG(int voice);
};
