// ColClass: first-in-first-out queue of incoming parameter changes, and its one instance.
#pragma once
#include <array>
#include <memory>

#include "app/bytes.h"

class ColClass
{
public:
    std::array<int, 2001> T{}, A{}, B{}, C{};  // kind, voice, number, value
    int Count = 0;
    void Add(int kind, int voice, int number, int value);
};

namespace Midi_Rovovez_Module {
inline std::shared_ptr<ColClass> PRMC;  // created by the start-up before MIDI starts
inline bool Par_ON = false;
// Queues a parameter-change message from the synthesizer for the editors.
void RECEIVEMIDI(const Bytes& message);
}  // namespace Midi_Rovovez_Module
