// Rovovez_Combis: collecting a combo from the combo edit buffer.
#include "core/combo_record.h"

#include "core/global_state.h"

void Rovovez_Combis::Collect_CMB()
{
    Bytes out;
    out.reserve(80);
    for (int r = 0; r <= 4; ++r)
        for (int c = 0; c < 16; ++c) out += ByteOf(Q_Declar::CMB_PAR[r][c]);
    SetData(out);
}
