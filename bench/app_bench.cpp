// Benchmarks of the application core: a program record in and out of the edit buffers.
#include <benchmark/benchmark.h>

#include "core/global_state.h"
#include "sysex/packing.h"

namespace {

void FillEditBuffers()
{
    Q_Declar::ResetAll();
    for (int j = 128; j < 192; ++j) Q_Declar::SP_Max[j] = j < 144 ? 102 : 101;
    for (int i = 0; i < 128; ++i) Q_Declar::PRG_PAR[0][i] = (i * 37) % 128;
    for (int s = 0; s < 64; ++s) Q_Declar::SEQ_PAR[0][s] = (s * 13) % 103;
}

// Edit buffer -> record (what every copy, send and store of the current program starts with).
void BM_CollectProgram(benchmark::State& state)
{
    FillEditBuffers();
    Rovovez_Program record;
    for (auto _ : state) {
        record.Collect_PRG(0);
        benchmark::DoNotOptimize(record.Data.data());
    }
}
BENCHMARK(BM_CollectProgram);

// Packed program -> edit buffers (a received or loaded program shown for editing).
void BM_UnpackProgramIntoEditBuffers(benchmark::State& state)
{
    FillEditBuffers();
    Rovovez_Program record;
    record.Collect_PRG(0);
    const Bytes packed = RUV_Zip::PackData(record.Data);
    for (auto _ : state) {
        const Bytes data = RUV_Zip::UnPackData(packed);
        benchmark::DoNotOptimize(data.data());
        benchmark::DoNotOptimize(Q_Declar::PRG_PAR[0][0]);
    }
}
BENCHMARK(BM_UnpackProgramIntoEditBuffers);

// Record -> edit buffers -> record, through the packed form, as a copy into the editor and back.
void BM_ProgramRoundTrip(benchmark::State& state)
{
    FillEditBuffers();
    Rovovez_Program record;
    record.Collect_PRG(0);
    for (auto _ : state) {
        RUV_Zip::UnPackData(RUV_Zip::PackData(record.Data));
        record.Collect_PRG(0);
        benchmark::DoNotOptimize(record.Data.data());
    }
}
BENCHMARK(BM_ProgramRoundTrip);

}  // namespace
