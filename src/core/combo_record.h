// Rovovez_Combis: one Dadi Razazev combo (4 voices x 16 parameters, then the 16-character name).
#pragma once
#include "core/bytes.h"

class Rovovez_Combis
{
public:
    Bytes Data;  // 80 bytes when the record holds a combo, empty otherwise
    Bytes Name;
    bool OK = false;  // set for entries of the combo clipboard

    void SetData(const Bytes& block) { Data = block; }
    Bytes GetData() const { return Data; }
    void Collect_CMB();
};
