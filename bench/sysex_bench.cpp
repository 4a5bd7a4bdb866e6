// SysEx codec benchmarks. Each reports "x_wire": how many times faster than the same
// bytes take on a MIDI cable (31,250 baud, 10 bits per byte, 3,125 bytes per second).
#include <benchmark/benchmark.h>

#include "core/global_state.h"
#include "sysex/bank_queue.h"
#include "sysex/dispatcher.h"
#include "sysex/packing.h"

namespace {

constexpr double kBytesPerSecond = 31250.0 / 10.0;

Bytes Pattern(std::size_t n)
{
    Bytes b;
    for (std::size_t i = 0; i < n; ++i) b += ByteOf(static_cast<int>((i * 37 + 11) & 0xFF));
    return b;
}

void SetWireCounter(benchmark::State& state, std::size_t wireBytes)
{
    state.counters["x_wire"] = benchmark::Counter(static_cast<double>(wireBytes) / kBytesPerSecond,
                                                  benchmark::Counter::kIsIterationInvariantRate);
}

void Fresh()
{
    Q_Declar::ResetAll();
    Q_Declar::QHEAD = MakeBytes({0xF0, 0x01, 0x20, 0x01});
    for (auto& bank : Q_Declar::RVZ_PROG)
        for (auto& slot : bank) {
            slot = std::make_shared<Rovovez_Program>();
            slot->SetData(Pattern(192));
            slot->Name = "BENCH PROGRAM   ";
        }
}

void BM_PackProgram(benchmark::State& state)
{
    const Bytes data = Pattern(192);
    for (auto _ : state) benchmark::DoNotOptimize(RUV_Zip::PackData(data));
    SetWireCounter(state, 228);
}
BENCHMARK(BM_PackProgram);

void BM_UnpackProgram(benchmark::State& state)
{
    Fresh();
    const Bytes packed = RUV_Zip::PackData(Pattern(192));
    for (auto _ : state) benchmark::DoNotOptimize(RUV_Zip::UnPackData(packed));  // loads the edit buffer too
    SetWireCounter(state, 228);
}
BENCHMARK(BM_UnpackProgram);

void BM_ProgramBankQueue(benchmark::State& state)
{
    Fresh();
    for (auto _ : state) {
        RUV_Format::Format_Program_Bank(0, true);
        benchmark::DoNotOptimize(Q_Declar::Q_BANK_Q->size());
    }
    SetWireCounter(state, 128 * 252);
}
BENCHMARK(BM_ProgramBankQueue);

void BM_IncomingProgramDump(benchmark::State& state)
{
    Fresh();
    const Bytes dump =
        MakeBytes({0xF0, 0x01, 0x20, 0x01, 0x02, 0x01, 0x05}) + RUV_Zip::PackData(Pattern(192)) + ByteOf(0xF7);
    RUV_Midi_Module::MidiExclRec(dump);  // the main window exists before timing
    for (auto _ : state) RUV_Midi_Module::MidiExclRec(dump);
    SetWireCounter(state, dump.size());
}
BENCHMARK(BM_IncomingProgramDump);

}  // namespace
