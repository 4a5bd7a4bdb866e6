// CodecLink: what the transport hands to the SysEx codec above it, through handlers the codec installs.
#pragma once
#include <functional>
#include <string>

#include "core/bytes.h"

// The transport includes nothing of the codec: the codec installs these at start-up
// (RUV_Midi_Module::Attach) and the transport calls them on the main thread. Until then
// what would go to the codec is dropped.
namespace CodecLink {

struct Handlers {
    std::function<void(const Bytes& message)> Message;  // a complete SysEx message from the synthesizer
    // An incoming controller to map; passedOn: the same message also went on to the synthesizer.
    std::function<void(int channel, int controller, int value, bool passedOn)> ControlChange;
    std::function<void(const std::string& text)> Status;  // a text for the status line
    std::function<void()> DrainParameters;                // the incoming parameter queue's drain
};

void Install(Handlers handlers);
const Handlers& Installed();

void Message(const Bytes& message);
void ControlChange(int channel, int controller, int value, bool passedOn);
void Status(const std::string& text);
void DrainParameters();

}  // namespace CodecLink
