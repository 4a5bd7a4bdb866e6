// Midi_Rovovez_Module.SysexFilter: everything that arrives from the synthesizer's input port.
#pragma once
#include <cstddef>
#include <functional>

#include "core/bytes.h"
#include "core/test_reset.h"

namespace Midi_Rovovez_Module {

// Longest SysEx message taken from any input: the synthesizer's largest (a 300-byte wave
// dump) with a wide margin. A longer one is dropped whole.
constexpr std::size_t kMaxSysex = 8192;

// The SysEx message under assembly; empty between messages.
const Bytes& midimex();

// Forgets a message under assembly (start-up, tests).
void ResetParser();
// Acts on one packet (or one message from the back end without virtual ports).
void SysexFilter(const Bytes& block);

// Observer of every complete message handed to the codec (tests, diagnostics).
inline std::function<void(const Bytes&)> DispatchObserver;

// Back to the start of the run for the tests' reset (core/test_reset.h).
inline const bool resetJoinedParser = TestReset::Join(TestReset::Phase::State, [] {
    ResetParser();
    DispatchObserver = nullptr;
});

}  // namespace Midi_Rovovez_Module

// Assembles SysEx messages that may arrive in several packets, for one input.
class SysexAssembler
{
public:
    enum class Result { Pending, Complete, Dropped, Overlong };
    // Adds a packet whose first byte is F0, F7 or a data byte. On Complete the whole message
    // is moved into `message` and assembly starts afresh; a packet beginning with F0 drops
    // an unfinished message.
    Result Add(const Bytes& packet, Bytes& message);
    const Bytes& pending() const { return buffer_; }

private:
    Bytes buffer_;
};
