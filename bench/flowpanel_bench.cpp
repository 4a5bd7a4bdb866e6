// Cost of the program flow panel: a full repaint with a whole program on it, and the road
// from a knob drag to the bytes handed to the transport.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include "core/global_state.h"
#include "files/preferences_file.h"
#include "flowpanel/flow_panel.h"
#include "midi/midi_send.h"
#include "params/param_tables.h"
#include "skin/additions_module.h"
#include "skin/flow_graphics.h"

namespace {

// The tables and pictures of the start-up, and a program with every value inside its limits.
void Prepare()
{
    static bool done = false;
    if (done) return;
    done = true;
    Q_Declar::ROVOVEZ_TYPE = 10;
    Q_Declar::RUVKEY = 1;
    Q_Declar::QHEAD = MakeBytes({0xF0, 0x01, 0x20, 0x01});
    QLoadStr::LoadStrings();
    RUV_Labels_Module::LoadQMicroPar();
    Flow_Graf_Module::MakeFlow();
    Flow_Graf_Module::MakeSeqBack();
    Additions_Module::LoadKnobFilmImage();
    for (int n = 0; n < 128; ++n) {
        const int span = Q_Declar::SP_Max[n] - Q_Declar::SP_Min[n] + 1;
        Q_Declar::PRG_PAR[0][n] = Q_Declar::SP_Min[n] + (span > 0 ? (n * 7) % span : 0);
    }
    for (int s = 0; s < 64; ++s) Q_Declar::SEQ_PAR[0][s] = (s * 9) % 101;
}

// One whole paint of the panel, every control, graph and sequencer row drawn, at a zoom in
// percent (the pictures scaled for that zoom are kept from the paint before, as on screen).
void BM_FlowPanelFullRepaint(benchmark::State& state)
{
    Prepare();
    Paramflow panel;
    panel.set_AllValues(0);
    for (int s = 0; s < 64; ++s) panel.SetSlider(0, s);
    panel.ScaleDown(static_cast<int>(state.range(0) * 0.01 * Paramflow::kDesignWidth));
    QImage target(panel.size(), QImage::Format_RGB32);
    panel.render(&target);
    for (auto _ : state) {
        panel.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_FlowPanelFullRepaint)->Arg(100)->Arg(50)->Unit(benchmark::kMillisecond);

// A vertical knob drag of one pixel: the mouse event, the step's value, the codec's entry
// and the parameter change handed to the transport.
void BM_KnobDragToTransport(benchmark::State& state)
{
    Prepare();
    Pref_Module::Pref_Control[1] = 1;
    Paramflow panel;
    const int n = 3;
    Q_Declar::PRG_PAR[0][n] = 50;
    panel.set_AllValues(0);
    const QPoint knob(panel.LeftX[n] + 25, panel.TopX[n] + 25);
    QMouseEvent press(QEvent::MouseButtonPress, knob, knob, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&panel, &press);
    long handed = 0;
    const int tap = MidiTap::AddListener([&](const Bytes&, bool) { ++handed; });
    int dy = 1;
    for (auto _ : state) {
        QMouseEvent drag(QEvent::MouseMove, knob - QPoint(0, dy), knob, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&panel, &drag);
        dy = dy == 1 ? 2 : 1;  // each event a new value
    }
    MidiTap::RemoveListener(tap);
    if (handed != static_cast<long>(state.iterations())) state.SkipWithError("a drag step sent no change");
}
BENCHMARK(BM_KnobDragToTransport)->Unit(benchmark::kMicrosecond);

}  // namespace
