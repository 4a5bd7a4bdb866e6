// ColClass.
#include "midi/parameter_queue.h"

void ColClass::Add(int kind, int voice, int number, int value)
{
    if (Count > 2000) return;
    T[Count] = kind;
    A[Count] = voice;
    B[Count] = number;
    C[Count] = value;
    ++Count;
}

namespace Midi_Rovovez_Module {
void RECEIVEMIDI(const Bytes&) {}
}
