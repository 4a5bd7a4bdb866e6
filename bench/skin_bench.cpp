// Cost of the skin pictures: building the flow background, composing plates, painting the background.
#include <benchmark/benchmark.h>

#include <QPainter>

#include "skin/flow_graphics.h"
#include "skin/knob_frames.h"
#include "skin/panel_skin.h"
#include "skin/skin_pictures.h"

namespace {

// The start-up build of the whole 1647 x 670 diagram (19 plates, lines and joints), the skin
// pieces loaded from their files as at start-up.
void BM_MakeFlowBackground(benchmark::State& state)
{
    for (auto _ : state) {
        SkinPictures::ClearCache();  // so that every plate is composed, not taken from the plate cache
        Flow_Graf_Module::MakeFlow();
        benchmark::DoNotOptimize(Flow_Graf_Module::FlowBack.Get().constBits());
    }
}
BENCHMARK(BM_MakeFlowBackground)->Unit(benchmark::kMillisecond);

// Composing the combo editor's 828 x 362 plate from its loaded pieces, without the plate cache.
void BM_ComposeLargePlate(benchmark::State& state)
{
    SkinPictures::ClearCache();
    for (auto _ : state) {
        const QImage plate = GraphicsMod::ComposePlate(828, 362, 3);
        benchmark::DoNotOptimize(plate.constBits());
    }
}
BENCHMARK(BM_ComposeLargePlate)->Unit(benchmark::kMicrosecond);

// A group panel's paint: the plate of its size (kept after the first paint) drawn into the panel.
void BM_PaintGroupPanel(benchmark::State& state)
{
    QImage target(819, 148, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter g(&target);
        g.drawImage(0, 0, GraphicsMod::f_PunchSkin(819, 148));
    }
}
BENCHMARK(BM_PaintGroupPanel)->Unit(benchmark::kMicrosecond);

// The flow panel's paint of its background at a zoom: the first paint scales, later ones copy.
void BM_PaintFlowBackgroundAtZoom(benchmark::State& state)
{
    Flow_Graf_Module::MakeFlow();
    const float scale = static_cast<float>(state.range(0)) / 100.0f;
    QImage target(1647, 670, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter g(&target);
        Flow_Graf_Module::PaintFlowBack(g, scale);
    }
}
BENCHMARK(BM_PaintFlowBackgroundAtZoom)->Arg(100)->Arg(75)->Arg(50)->Unit(benchmark::kMicrosecond);

// The start-up build of the 58 small-knob frames.
void BM_LoadKnobFrames(benchmark::State& state)
{
    for (auto _ : state) {
        Knob_module::LoadKnob();
        benchmark::DoNotOptimize(GraphicsMod::KNOBimg.Get()[57].constBits());
    }
}
BENCHMARK(BM_LoadKnobFrames)->Unit(benchmark::kMillisecond);

}  // namespace
