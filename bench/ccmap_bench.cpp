// Controller mapping benchmark: one incoming controller mapped through the user's map to four
// parameter messages. "x_wire" says how many times faster than the incoming controller (3 bytes)
// takes on a MIDI cable (31,250 baud, 10 bits per byte).
#include <benchmark/benchmark.h>

#include "core/controller_map.h"
#include "core/global_state.h"
#include "midi/midi_send.h"
#include "midi/midi_state.h"
#include "params/param_tables.h"
#include "sysex/controller_apply.h"

namespace {

void BM_MapOneControllerToFourParameters(benchmark::State& state)
{
    Q_Declar::ResetAll();
    Q_Declar::QHEAD = MakeBytes({0xF0, 0x01, 0x20, 0x01});
    Q_Declar::ROVOVEZ_TYPE = 10;
    Q_Declar::RUVKEY = 1;
    QLoadStr::LoadStrings();
    RUV_Labels_Module::LoadQMicroPar();
    cc_map_module::SetCCMap();
    cc_map_module::ClearMap();
    // Controller 74 (none of the synthesizer's own) to two program parameters, one scaled, and
    // two sequencer steps, in a map whose other 127 rows are scanned too.
    using namespace CNtMapModule;
    CCMapNo[64] = 74;
    CCMapPar[0][64] = 1;
    CCMapPar[1][64] = 18;
    CCMapPar[2][64] = 129;
    CCMapPar[3][64] = 160;
    CCMapOn[64] = 1;
    Midi_Module::CCMapActive = true;
    std::size_t messages = 0;
    const int tap = MidiTap::AddListener([&](const Bytes&, bool) { ++messages; });
    int value = 0;
    for (auto _ : state) {
        cc_map_module::MapCC(0, 74, value, false);
        value = (value + 1) & 0x7F;
    }
    MidiTap::RemoveListener(tap);
    if (messages != 4 * static_cast<std::size_t>(state.iterations())) state.SkipWithError("not four messages each");
    state.counters["x_wire"] =
        benchmark::Counter(3.0 / (31250.0 / 10.0), benchmark::Counter::kIsIterationInvariantRate);
    Midi_Module::CCMapActive = false;
}
BENCHMARK(BM_MapOneControllerToFourParameters);

}  // namespace
