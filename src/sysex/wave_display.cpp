// WaveDisplay: the registered wave thumbnail views and the Wave Shape window's canvas.
#include "sysex/wave_display.h"

#include "core/display_registry.h"
#include "core/global_state.h"

namespace WaveDisplay {

void ShowThumbnail(int wave)
{
    Displays<Thumbnails>::Each([wave](Thumbnails& view) { view.ShowThumbnail(wave); });
}

void ShowReceivedWave(int wave)
{
    if (Q_Declar::Win_WavTab <= 0) return;
    Displays<Canvas>::Each([wave](Canvas& view) { view.ShowReceivedWave(wave); });
}

void ShowCanvasKept(int wave)
{
    Displays<Canvas>::Each([wave](Canvas& view) { view.ShowCanvasKept(wave); });
}

void ShowMarks()
{
    Displays<Canvas>::Each([](Canvas& view) { view.ShowMarks(); });
}

void ShowNotSent(int wave, const std::string& why)
{
    Displays<Canvas>::Each([wave, &why](Canvas& view) { view.ShowNotSent(wave, why); });
}

}  // namespace WaveDisplay
