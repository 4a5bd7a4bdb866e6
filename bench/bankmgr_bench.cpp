// The bank manager's library list with a whole category: showing 10,000 programs, and reading a
// library file of 10,000 programs into one category and showing it (what the user waits for).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "bankmgr/bank_manager_window.h"
#include "core/global_state.h"
#include "core/program_library.h"
#include "files/library_files.h"
#include "files/plain_message.h"

namespace {

constexpr int kEntries = 10000;

Rovovez_Program BenchProgram(int i)
{
    Rovovez_Program p;
    Bytes data(192, '\0');
    for (int k = 0; k < 192; ++k) data[k] = static_cast<char>((i + k * 7) & 0x7F);
    p.SetData(data);
    p.Name = "LIBRARY " + std::to_string(100000 + i).substr(1) + "   ";
    return p;
}

MBANK* Window()
{
    PlainBox::SetRecorder([](const std::string&) {});
    Q_Declar::ROVOVEZ_TYPE = 10;
    MBANK* w = MBANK::get();
    QApplication::processEvents();
    return w;
}

void BM_ShowFullCategory(benchmark::State& state)
{
    Dude_Lib_Module::ClearLibrary();
    for (int i = 0; i < kEntries; ++i) Dude_Lib_Module::AddPresetToLibLg(BenchProgram(i), 5);
    MBANK* w = Window();
    for (auto _ : state) {
        Dude_Lib_Module::Libra_DisplayCat(5);
        benchmark::DoNotOptimize(w->LbGrid->rowCount());
    }
    if (w->LbGrid->rowCount() != kEntries) state.SkipWithError("the list does not hold the category");
    Dude_Lib_Module::ClearLibrary();
}
BENCHMARK(BM_ShowFullCategory)->Unit(benchmark::kMillisecond);

void BM_LoadFullCategoryFile(benchmark::State& state)
{
    Bytes file;
    for (int i = 0; i < kEntries; ++i) {
        const Rovovez_Program p = BenchProgram(i);
        file += LibRecord::Of(p.Name, 5, p.Data);
    }
    MBANK* w = Window();
    for (auto _ : state) {
        state.PauseTiming();
        Dude_Lib_Module::ClearLibrary();
        Dude_Lib_Module::Libra_DisplayCat(5);
        state.ResumeTiming();
        Load_Module::Filter_Library(file);  // reads the records, then shows every count and the category
        benchmark::DoNotOptimize(w->LbGrid->rowCount());
    }
    if (w->LbGrid->rowCount() != kEntries) state.SkipWithError("the list does not hold the category");
    Dude_Lib_Module::ClearLibrary();
}
BENCHMARK(BM_LoadFullCategoryFile)->Unit(benchmark::kMillisecond);

}  // namespace
