// Genetics benchmark: one breeding of 128 offspring (each mode) and one computation of the
// Morpher's 101 steps, on the real parameter tables; each is to stay far under a frame (16 ms).
#include <benchmark/benchmark.h>

#include "core/global_state.h"
#include "core/program_genetics.h"
#include "params/param_tables.h"

namespace {

Rovovez_Program Parent(int seed)
{
    Rovovez_Program p;
    Bytes data;
    for (int j = 0; j < 192; ++j) data += ByteOf((j * 37 + seed * 11) % 128);
    p.SetData(data);
    p.Name = seed == 0 ? "FIRST PARENT    " : "SECOND PARENT   ";
    return p;
}

void Tables()
{
    Q_Declar::ROVOVEZ_TYPE = 10;
    Q_Declar::RUVKEY = 1;
    QLoadStr::LoadStrings();
    RUV_Labels_Module::LoadQMicroPar();
}

void BM_Breed128Offspring(benchmark::State& state)
{
    Tables();
    const Rovovez_Program a = Parent(0), b = Parent(1);
    ProgramGenetics::Mask excluded{};
    for (int j = 128; j < 144; ++j) excluded[j] = true;
    const auto mode = static_cast<ProgramGenetics::BreedMode>(state.range(0));
    for (auto _ : state) {
        ProgramGenetics::Draws draws(7);
        benchmark::DoNotOptimize(ProgramGenetics::Breed(mode, a, b, excluded, draws));
    }
}
BENCHMARK(BM_Breed128Offspring)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_Morph101Steps(benchmark::State& state)
{
    Tables();
    const Rovovez_Program base = Parent(0), target = Parent(1);
    std::array<int, 11> flags{};
    flags[0] = 1;
    const ProgramGenetics::Mask held = MorpherModule::PreserveMask(flags);
    for (auto _ : state) benchmark::DoNotOptimize(MorpherModule::MorphSteps(base, target, held));
}
BENCHMARK(BM_Morph101Steps)->Unit(benchmark::kMicrosecond);

}  // namespace
