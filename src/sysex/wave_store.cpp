// WaveStore: the canvas's wave and drawing, and the user waves' "not sent" marks.
#include "sysex/wave_store.h"

#include <array>
#include <cstdio>

#include "core/global_state.h"
#include "sysex/wave_display.h"
#include "sysex/wave_samples.h"
#include "sysex/wave_thumbnails.h"

namespace WaveStore {
namespace {

struct State {
    int canvasWave = -1;
    bool canvasDrawn = false;
    // The drawing each user wave was marked with; the mark holds while the wave still is it.
    std::array<Bytes, 128> unsent;
};

State& Held()
{
    static State state;
    return state;
}

bool UserWave(int w)
{
    return w >= kFirstUserWave && w <= 127;
}

}  // namespace

void CanvasHolds(int w, bool drawn)
{
    Held().canvasWave = w >= 0 && w <= 127 ? w : -1;
    Held().canvasDrawn = drawn;
}

int CanvasWave()
{
    return Held().canvasWave;
}

bool CanvasDrawn()
{
    return Held().canvasDrawn;
}

int CanvasUserDrawing()
{
    return Held().canvasDrawn && UserWave(Held().canvasWave) ? Held().canvasWave : -1;
}

void StoreUnsent(int w, const Bytes& samples)
{
    if (!UserWave(w)) return;
    Q_Declar::RVZ_WAV[w] = samples;
    Held().unsent[w] = samples;
    WaveDisplay::ShowMarks();
}

void SynthesizerHolds(int w)
{
    if (w < 0 || w > 127 || Held().unsent[w].empty()) return;
    Held().unsent[w].clear();
    WaveDisplay::ShowMarks();
}

void Left(int w, const Bytes& wave)
{
    if (UserWave(w) && !wave.empty() && Held().unsent[w] == wave) SynthesizerHolds(w);
}

bool NotSent(int w)
{
    return UserWave(w) && !Held().unsent[w].empty() && Held().unsent[w] == Q_Declar::RVZ_WAV[w];
}

void Remark(int w, const Bytes& wave)
{
    if (UserWave(w) && wave.size() == 256) Held().unsent[w] = wave;
}

std::vector<int> UnsentWaves()
{
    std::vector<int> waves;
    for (int w = kFirstUserWave; w <= 127; ++w)
        if (NotSent(w) || w == CanvasUserDrawing()) waves.push_back(w);
    return waves;
}

std::vector<int> MarkedWaves()
{
    std::vector<int> waves;
    for (int w = kFirstUserWave; w <= 127; ++w)
        if (NotSent(w)) waves.push_back(w);
    return waves;
}

std::string WaveName(int w)
{
    char name[16];
    std::snprintf(name, sizeof name, w < kFirstUserWave ? "ROM-%02d" : "RAM-%02d",
                  w < kFirstUserWave ? w + 1 : w - kFirstUserWave + 1);
    return name;
}

int WaveNumber(const std::string& name)
{
    for (int w = kFirstUserWave; w <= 127; ++w)
        if (name == WaveName(w)) return w;
    return -1;
}

int StoreCanvasDrawing()
{
    const int w = CanvasUserDrawing();
    if (w < 0) return -1;
    Held().canvasDrawn = false;
    const Bytes drawn = RUV_Wave_Module::Get_Samples();
    Q_Declar::WSPIC[w] = RUV_Wave_Module::Thumbnail(RUV_Wave_Module::Decode(drawn));
    WaveDisplay::ShowThumbnail(w);
    StoreUnsent(w, drawn);
    return w;
}

bool KeepCanvasDrawing()
{
    const int w = StoreCanvasDrawing();
    if (w >= 0) WaveDisplay::ShowCanvasKept(w);
    return true;
}

void LetCanvasDrawingGo()
{
    if (!Held().canvasDrawn) return;
    Held().canvasDrawn = false;
    WaveDisplay::ShowCanvasKept(-1);
}

void Clear()
{
    Held() = State{};
}

}  // namespace WaveStore
