// Throughput of the receiving road: parser, dispatcher and the parameter-queue drain, against what
// a MIDI cable carries (31,250 baud, 10 bits a byte: 3,125 bytes a second).
#include <benchmark/benchmark.h>

#include "core/global_state.h"
#include "midi/input_parser.h"
#include "midi/midi_state.h"
#include "sysex/dispatcher.h"
#include "sysex/packing.h"
#include "sysex/parameter_queue.h"

namespace {

constexpr double kCableBytesPerSecond = 31250.0 / 10.0;

// The SysEx header, the parameter queue and the codec attached to the transport, as the start-up makes them.
void Prepare()
{
    static const bool prepared = [] {
        Q_Declar::QHEAD = MakeBytes({0xF0, 0x01, 0x20, 0x01});
        Midi_Rovovez_Module::PRMC = std::make_shared<ColClass>();
        RUV_Midi_Module::Attach();
        return true;
    }();
    (void)prepared;
}

void Report(benchmark::State& state, std::size_t messageBytes)
{
    const double perSecond = static_cast<double>(state.iterations());
    state.counters["msgs_per_s"] = benchmark::Counter(perSecond, benchmark::Counter::kIsRate);
    state.counters["x_cable"] = benchmark::Counter(
        perSecond / (kCableBytesPerSecond / static_cast<double>(messageBytes)), benchmark::Counter::kIsRate);
}

// Panel knob turns: one program parameter change per message, drained every 32 messages
// (a burst within one 10 ms drain period).
void BM_ParameterChanges(benchmark::State& state)
{
    Prepare();
    const Bytes change = MakeBytes({0xF0, 0x01, 0x20, 0x01, 0x01, 0x05, 0x04, 0x01, 0xF7});
    int n = 0;
    for (auto _ : state) {
        Midi_Rovovez_Module::SysexFilter(change);
        if (++n % 32 == 0) Midi_Rovovez_Module::DrainParameters();
    }
    Midi_Rovovez_Module::DrainParameters();
    Report(state, change.size());
}
BENCHMARK(BM_ParameterChanges);

// Program dumps as the synthesizer sends them during a bank receive, in 3 packets each.
void BM_ProgramDumps(benchmark::State& state)
{
    Prepare();
    Bytes data(192, '\0');
    for (int i = 0; i < 192; ++i) data[i] = static_cast<char>(i % 100);
    const Bytes dump =
        MakeBytes({0xF0, 0x01, 0x20, 0x01, 0x02, 0x00, 0x05}) + RUV_Zip::PackData(data) + MakeBytes({0xF7});
    const Bytes a = dump.substr(0, 80), b = dump.substr(80, 80), c = dump.substr(160);
    Q_Declar::Receive_ON = true;  // as during a bulk receive: stored in the bank, no display
    for (auto _ : state) {
        Midi_Rovovez_Module::SysexFilter(a);
        Midi_Rovovez_Module::SysexFilter(b);
        Midi_Rovovez_Module::SysexFilter(c);
    }
    Q_Declar::Receive_ON = false;
    Report(state, dump.size());
}
BENCHMARK(BM_ProgramDumps);

}  // namespace
