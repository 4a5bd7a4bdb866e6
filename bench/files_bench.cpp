// Benchmarks of the files subsystem: the all-data image, a program bank file and
// the working-set write at quit (the one write the user waits for when quitting).
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <memory>

#include "core/global_state.h"
#include "files/all_data_image.h"
#include "files/plain_message.h"
#include "files/program_files.h"
#include "files/working_set.h"

namespace {

void FillMemory()
{
    Q_Declar::ROVOVEZ_TYPE = 11;
    for (int b = 0; b < 4; ++b)
        for (int p = 0; p < 128; ++p) {
            auto prog = std::make_shared<Rovovez_Program>();
            Bytes data(192, '\0');
            for (int i = 0; i < 192; ++i) data[i] = static_cast<char>((b * 128 + p + i * 7) & 0xFF);
            prog->SetData(data);
            prog->Name = "BENCH PROGRAM   ";
            Q_Declar::RVZ_PROG[b][p] = prog;
        }
    for (int w = 0; w < 128; ++w) Q_Declar::RVZ_WAV[w] = Bytes(256, static_cast<char>(w));
    for (int k = 0; k < 3; ++k)
        for (int c = 0; c < 128; ++c) {
            auto combo = std::make_shared<Rovovez_Combis>();
            combo->SetData(Bytes(64, '\x10') + "BENCH COMBO     ");
            Q_Declar::RVZ_COMB[k][c] = combo;
        }
}

struct Setup {
    Setup()
    {
        qputenv("RV_PREFS_DIR", folder.path().toLocal8Bit());
        qputenv("RV_SETTINGS_DIR", folder.path().toLocal8Bit());
        PlainBox::SetRecorder([](const std::string&) {});
        FillMemory();
    }
    QTemporaryDir folder;
};
Setup& Once()
{
    static Setup setup;
    return setup;
}

void BM_SaveAllData(benchmark::State& state)
{
    Once();
    for (auto _ : state) benchmark::DoNotOptimize(Save_Module::Save_Rovovez(""));
    state.SetBytesProcessed(state.iterations() * 145408);
}
BENCHMARK(BM_SaveAllData);

void BM_LoadAllData(benchmark::State& state)
{
    Once();
    const Bytes image = Save_Module::Save_Rovovez("");
    for (auto _ : state) Load_Module::Filter_Rovovez_All(image);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(image.size()));
}
BENCHMARK(BM_LoadAllData);

void BM_SaveProgramBank(benchmark::State& state)
{
    Once();
    for (auto _ : state) benchmark::DoNotOptimize(Save_Module::Save_Program_Bank(1));
    state.SetBytesProcessed(state.iterations() * 32256);
}
BENCHMARK(BM_SaveProgramBank);

void BM_LoadProgramBankSysex(benchmark::State& state)
{
    Once();
    const Bytes file = Save_Module::Save_Program_Bank(1);
    for (auto _ : state) Load_Module::Filter_Program_Bank_Main(2, file);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(file.size()));
}
BENCHMARK(BM_LoadProgramBankSysex);

void BM_LoadProgramBankRaw(benchmark::State& state)
{
    Once();
    Bytes raw;
    for (int p = 0; p < 128; ++p) raw += Q_Declar::RVZ_PROG[0][p]->Data;
    for (auto _ : state) Load_Module::Filter_Program_Bank_Main(3, raw);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(raw.size()));
}
BENCHMARK(BM_LoadProgramBankRaw);

void BM_WorkingSetWriteAtQuit(benchmark::State& state)
{
    Once();
    for (auto _ : state) {
        if (!Save_Module::Save_Rovovez_Set()) state.SkipWithError("working set not written");
    }
    state.SetBytesProcessed(state.iterations() * 145408);
}
BENCHMARK(BM_WorkingSetWriteAtQuit);

}  // namespace
