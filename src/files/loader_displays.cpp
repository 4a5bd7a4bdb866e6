// Display refreshes after file loads: wave thumbnails and the wave template list; the rest waits for its windows.
#include "files/loader_displays.h"

#include "core/display_registry.h"
#include "sysex/wave_thumbnails.h"

namespace LoaderDisplays {

void RefreshBankManagerList(int) {}

void UserWavesChanged()
{
    RUV_Wave_Module::LittleWavesRam();
}

void WaveTemplatesChanged()
{
    Displays<WaveTemplates>::Each([](WaveTemplates& view) { view.Display_Template(); });
}

void SeqTemplatesChanged() {}

}  // namespace LoaderDisplays
