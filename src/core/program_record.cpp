// Rovovez_Program: copying and collecting a program from a voice's edit buffers.
#include "core/program_record.h"

#include "core/global_state.h"

void Rovovez_Program::CopyFrom(const Rovovez_Program& source)
{
    Cat = source.Cat;
    Data = source.Data;
    Name = source.Name;
}

void Rovovez_Program::Collect_PRG(int voice)
{
    if (voice < 0 || voice > 3) {
        Data.clear();
        return;
    }
    const int v = voice;
    Bytes out;
    out.reserve(192);
    for (int i = 0; i < 128; ++i) out += ByteOf(Q_Declar::PRG_PAR[v][i]);
    // Steps above their maximum are lowered in the edit buffer too (a step of
    // sequences 2-4 cannot be "off"); no lower limit is applied.
    for (int j = 128; j < 192; ++j) {
        int& step = Q_Declar::SEQ_PAR[v][j - 128];
        if (step > Q_Declar::SP_Max[j]) step = Q_Declar::SP_Max[j];
        out += ByteOf(step);
    }
    SetData(out);
}
