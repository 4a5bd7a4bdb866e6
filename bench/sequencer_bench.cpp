// Sequencer window: cost of one MIDI clock's marker update (parser to painted marks) and of a
// full repaint of the window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "core/clock_divide.h"
#include "core/global_state.h"
#include "midi/input_parser.h"
#include "params/param_tables.h"
#include "sequencer/sequencer_window.h"
#include "skin/flow_graphics.h"
#include "skin/knob_frames.h"
#include "sysex/program_entry.h"

namespace {

SeqF* ShownWindow()
{
    QLoadStr::LoadStrings();
    RUV_Labels_Module::LoadQMicroPar();
    Flow_Graf_Module::MakeSeqBack();
    Knob_module::LoadKnob();
    ClockDivide::Fill();
    for (int s = 0; s < 64; ++s) Q_Declar::SEQ_PAR[0][s] = (s * 13) % 101;
    Q_Declar::PRG_PAR[0][66] = 120;
    Q_Declar::PRG_PAR[0][67] = 12;  // one clock a step: the marker moves at every clock
    SeqF* w = SeqF::get();
    RUV_Prog_Module::Disp_Sequence();
    w->show();
    QApplication::processEvents();
    return w;
}

void BM_ClockMarkerUpdate(benchmark::State& state)
{
    SeqF* w = ShownWindow();
    const Bytes clock(1, static_cast<char>(0xF8));
    for (auto _ : state) {
        Midi_Rovovez_Module::SysexFilter(clock);
        QApplication::processEvents();  // paints the old and the new mark
    }
    benchmark::DoNotOptimize(w->RunnerStep());
}
BENCHMARK(BM_ClockMarkerUpdate)->Unit(benchmark::kMicrosecond);

void BM_SequencerWindowFullRepaint(benchmark::State& state)
{
    SeqF* w = ShownWindow();
    QImage target(w->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        w->render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_SequencerWindowFullRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
