// The benchmarks' main: pictures, windows and timers want an application object.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "midi/backends/midi_pc_backend.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The back end without virtual ports, never started: what the benchmarks send goes nowhere.
    MidiBackEnds::Use(Midi_PC_Module::BackEnd());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
