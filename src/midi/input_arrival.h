// InputArrival: when the MIDI input message being handled on the main thread arrived on the input's own thread.
#pragma once
#include <chrono>

namespace InputArrival {

using Clock = std::chrono::steady_clock;

// Main thread. While a received message is handed to its handler: the moment the platform's
// input thread took it in, before it waited for the main thread. Otherwise: now.
Clock::time_point Current();

// Marks the message being handed on for as long as it lives (nested marks restore the outer one).
class Scope
{
public:
    explicit Scope(Clock::time_point arrived);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    Clock::time_point previous_;
    bool hadPrevious_;
};

}  // namespace InputArrival
