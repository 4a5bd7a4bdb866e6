// MainChannelDisplay: global parameter 14 to the controller sliders window.
#include "sysex/main_channel_display.h"

#include "core/controller_map.h"
#include "core/display_registry.h"

namespace MainChannelDisplay {

void Show(int channel)
{
    if (CNtMapModule::CCEmuOn != 1) return;
    Displays<View>::Each([channel](View& view) { view.ShowMainChannel(channel); });
}

}  // namespace MainChannelDisplay
