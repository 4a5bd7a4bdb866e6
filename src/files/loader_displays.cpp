// Display refreshes after file loads: bank lists and wave thumbnails; the rest waits for its windows.
#include "files/loader_displays.h"

#include "core/global_state.h"
#include "sysex/wave_thumbnails.h"

namespace LoaderDisplays {

void RefreshBankManagerList(int) {}

void UserWavesChanged()
{
    // The thumbnails are drawn through the working samples; the wave being
    // edited keeps its own.
    const auto editing = Q_Declar::Sample;
    WaveThumbnails::DrawRange(96, 127);
    Q_Declar::Sample = editing;
}

void WaveTemplatesChanged() {}

void SeqTemplatesChanged() {}

}  // namespace LoaderDisplays
