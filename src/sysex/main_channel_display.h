// The synthesizer's main MIDI channel (global parameter 14) as the controller sliders window shows it.
#pragma once

namespace MainChannelDisplay {
// The controller sliders window registers one with Displays<MainChannelDisplay::View> while it
// exists. It starts showing "---": nothing is replayed as it registers.
class View
{
public:
    // channel: 0 all channels, 1-16 that channel.
    virtual void ShowMainChannel(int channel) = 0;
    static void Joined(View&) {}

protected:
    ~View() = default;
};

// Called by the global parameter entry whenever it sets parameter 14: shown once the controller
// sliders window has been opened (CNtMapModule::CCEmuOn), also while it is hidden.
void Show(int channel);
}  // namespace MainChannelDisplay
