// Paint time per frame of the heaviest custom controls.
#include <benchmark/benchmark.h>

#include <QImage>

#include "controls/envelope_graph.h"
#include "controls/group_panel.h"
#include "controls/key_zone_editor.h"
#include "core/global_state.h"
#include "params/param_tables.h"
#include "skin/knob_frames.h"

namespace {
void BM_KeyZoneEditorPaint(benchmark::State& state)
{
    QLoadStr::LoadStrings();
    KeyZoneClass zone;
    zone.Open();
    zone.SetValueL(1, 36);
    zone.SetValueR(2, 96);
    QImage target(zone.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        zone.render(&target);  // the paint rebuilds the whole picture
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_KeyZoneEditorPaint)->Unit(benchmark::kMicrosecond);

void BM_GroupPanelPaint(benchmark::State& state)
{
    MoonPanelClass panel;
    panel.resize(819, 148);
    panel.Caption = "Sequence 1";
    panel.CapLeft = 10;
    panel.CapTop = 20;
    QImage target(panel.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        panel.render(&target);  // asks the skin for the plate each time (kept after the first)
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_GroupPanelPaint)->Unit(benchmark::kMicrosecond);

void BM_EnvelopeGraphPaint(benchmark::State& state)
{
    Q_Declar::PRG_PAR[0][26] = 20;
    Q_Declar::PRG_PAR[0][27] = 70;
    Q_Declar::PRG_PAR[0][28] = 90;
    Q_Declar::PRG_PAR[0][29] = 50;
    EnvFlowClass env;
    env.InitializeE(200, 58);
    env.SetEnvSnd(26);
    env.Mouse_Down(static_cast<int>(env.XX[2]), static_cast<int>(env.YY[2]));  // with the value text
    for (auto _ : state) {
        env.PaintMeP();
        benchmark::DoNotOptimize(env.SLF.constBits());
    }
}
BENCHMARK(BM_EnvelopeGraphPaint)->Unit(benchmark::kMicrosecond);
}  // namespace
