// Cost of building the parameter tables at start-up.
#include <benchmark/benchmark.h>

#include "core/global_state.h"
#include "params/param_tables.h"

namespace {

// The whole start-up build: note names, then every parameter table.
void BM_BuildAllParameterTables(benchmark::State& state)
{
    Q_Declar::ROVOVEZ_TYPE = 10;
    Q_Declar::RUVKEY = 1;
    for (auto _ : state) {
        QLoadStr::LoadStrings();
        RUV_Labels_Module::LoadQMicroPar();
        benchmark::DoNotOptimize(Q_Declar::CmbParDes[12][127].data());
    }
}
BENCHMARK(BM_BuildAllParameterTables)->Unit(benchmark::kMicrosecond);

// The rebuild run when the user picks another model variant.
void BM_RebuildGlobalValueTexts(benchmark::State& state)
{
    Q_Declar::ROVOVEZ_TYPE = 11;
    int variant = 1;
    for (auto _ : state) {
        Q_Declar::RUVKEY = variant;
        variant = 3 - variant;
        RUV_Labels_Module::LOAD_MAIN_DESC();
    }
}
BENCHMARK(BM_RebuildGlobalValueTexts)->Unit(benchmark::kMicrosecond);

}  // namespace
