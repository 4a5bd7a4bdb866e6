// ColClass: first-in-first-out queue of incoming parameter changes, its one instance, and the drain.
#pragma once
#include <array>
#include <functional>
#include <memory>

#include "core/bytes.h"
#include "core/test_reset.h"

class ColClass
{
public:
    static constexpr int kCapacity = 2000;
    std::array<int, kCapacity + 1> T{}, A{}, B{}, C{};  // kind, voice, number, value
    int Count = 0;
    // Appends one entry; a change that finds the queue full is dropped.
    void Add(int kind, int voice, int number, int value);
    // Drops the oldest entry.
    void Remove();
};

namespace Midi_Rovovez_Module {
inline std::shared_ptr<ColClass> PRMC;  // created by the start-up before MIDI starts
inline bool Par_ON = false;
// Passes on and queues a parameter-change message from the synthesizer, and arms the drain.
void RECEIVEMIDI(const Bytes& message);
// Applies every queued change, oldest first, with the echo guard set (the drain timer's action).
void DrainParameters();

// How the drain applies each kind; the parameter entries unless a test replaces them.
struct ParameterEntries {
    std::function<void(int, int)> Program;     // kind 1
    std::function<void(int, int)> Step;        // kind 8
    std::function<void(int, int)> Global;      // kind 9
    std::function<void(int, int, int)> Combo;  // kind 42
};
ParameterEntries& Entries();
void RestoreEntries();
// Back to the start of the run for the tests' reset (core/test_reset.h).
inline const bool resetJoinedQueue = TestReset::Join(TestReset::Phase::State, [] {
    PRMC.reset();
    Par_ON = false;
    RestoreEntries();
});
}  // namespace Midi_Rovovez_Module
