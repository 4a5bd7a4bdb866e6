// Builds the global-parameter value texts; the poly-chain row depends on the model.
#include "params/global_value_texts.h"

#include <cstdio>
#include <string>

#include "core/global_state.h"
#include "params/param_tables.h"

namespace {

using RUV_Main::MAIN_DESC;

// Double blanks and "1/16h" belong to the texts the window shows.
const char* const kMainClockDivide[] = {
    "1/2 Note",
    "1/4 Note",
    "1/8 Note",
    "1/8  Note 1/2 swing",
    "1/8  Note 1 swing",
    "1/8  Note triplets",
    "1/16 Note",
    "1/16 Note 1/2 swing",
    "1/16h Note 1 swing",
    "1/16 Note triplets",
    "1/32 Notes",
    "1/32 Notes triplets",
    "1/64 Notes triplets",
};

const char* const kMidiClock[] = {
    "INTERNAL",
    "INTERNAL w/SEND",
    "EXTERNAL",
    "EXTERNAL w/SEND",
    "EXTERNAL - SEQENCER",
    "MIDI NOTES ADV SEQ",
    "MIDI CLK IN - no Start/Stop",
};

const char* const kDesktopChain[] = {"NORMAL MIDI", "ALL MIDI ECHOED", "MIDI NOTE ECHOED"};
const char* const kRackChain[] = {"NORMAL MIDI", "8 VOICE OVERFLOW", "12 VOICE OVERFLOW", "16 VOICE OVERFLOW"};

std::string ThreeDigits(int v)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%03d", v);
    return buf;
}

template <std::size_t N>
void FillRow(int row, const char* const (&texts)[N])
{
    for (std::size_t v = 0; v < N; ++v) MAIN_DESC[row][v] = texts[v];
}

// Keyboard models chain further units: "NO CHAINING", then voice counts from firstVoices.
void FillChainVoices(int last, int firstVoices)
{
    MAIN_DESC[9][0] = "NO CHAINING";
    for (int v = 1; v <= last; ++v) MAIN_DESC[9][v] = std::to_string(v - 1 + firstVoices) + " VOICES";
}

}  // namespace

namespace RUV_Labels_Module {

// Overwrites only what it writes: after a variant change row 9 may keep older texts
// past the new list's end; the Global Settings window takes only the model's count.
void LOAD_MAIN_DESC()
{
    for (int v = 0; v <= 127; ++v) MAIN_DESC[0][v] = ThreeDigits(v + 1);
    for (int v = 0; v <= 100; ++v) MAIN_DESC[2][v] = std::to_string(v);
    for (int v = 0; v <= 72; ++v) MAIN_DESC[3][v] = std::to_string(v - 36);
    for (int v = 20; v <= 250; ++v) MAIN_DESC[4][v] = std::to_string(v) + " BPM";
    FillRow(5, kMainClockDivide);
    FillRow(7, kMidiClock);

    const int model = Q_Declar::ROVOVEZ_TYPE;
    const int variant = Q_Declar::RUVKEY;
    if (model == ModelCode::Rovovez && variant == 1)
        FillChainVoices(19, 2);
    else if (model == ModelCode::Rovovez && variant == 2)
        FillRow(9, kDesktopChain);
    else if (model == ModelCode::DadiRazazev && variant == 1)
        FillChainVoices(16, 5);
    else if (model == ModelCode::DadiRazazev && variant == 2)
        FillRow(9, kRackChain);

    for (int v = 0; v <= 8; ++v) MAIN_DESC[10][v] = std::to_string(3 * v) + " dB";
    for (int v = 0; v <= 100; ++v) MAIN_DESC[11][v] = std::to_string(v - 50);
    MAIN_DESC[14][0] = "ALL CHN";
    for (int v = 1; v <= 16; ++v) MAIN_DESC[14][v] = " Chn." + std::to_string(v);
    for (int v = 0; v <= 127; ++v) MAIN_DESC[16][v] = ThreeDigits(v + 1);
}

}  // namespace RUV_Labels_Module
