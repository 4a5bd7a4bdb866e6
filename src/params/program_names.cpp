// Display names of the program parameters and the sequencer steps (Q_Declar::SndLab).
#include "core/global_state.h"
#include "params/param_tables.h"

namespace {

// By program parameter number 0-127. Several names repeat: only the number identifies a parameter.
const char* const kProgramNames[128] = {
    "OSC1 FREQ",                 // 0
    "OSC1 Fine Tune",            // 1
    "OSC1 Shape",                // 2
    "OSC1 Level",                // 3
    "OSC2 FREQ",                 // 4
    "OSC2 Fine Tune",            // 5
    "OSC2 Shape",                // 6
    "OSC2 Level",                // 7
    "OSC3 FREQ",                 // 8
    "OSC3 Fine Tune",            // 9
    "OSC3 Shape",                // 10
    "OSC3 Level",                // 11
    "OSC4 FREQ",                 // 12
    "OSC4 Fine Tune",            // 13
    "OSC4 Shape",                // 14
    "OSC4 Level",                // 15
    "Frequency",                 // 16
    "Amount",                    // 17
    "Attack",                    // 18
    "Decay",                     // 19
    "Sustain",                   // 20
    "Release",                   // 21
    "Resonance",                 // 22
    "Kbd Amt",                   // 23
    "Level",                     // 24
    "Amount",                    // 25
    "Attack",                    // 26
    "Decay",                     // 27
    "Sustain",                   // 28
    "Release",                   // 29
    "Output Pan",                // 30
    "Prg Volume",                // 31
    "Feedback Frq",              // 32
    "Feedback Amt",              // 33
    "Grunge",                    // 34
    "Delay 1 Time",              // 35
    "Delay 1 Level",             // 36
    "Dly > Dly Inp",             // 37
    "Dly > Flt Inp",             // 38
    "Out Hack Amt",              // 39
    "LFO 1 Freq",                // 40
    "LFO 1 Shape",               // 41
    "LFO 1 Amt",                 // 42
    "LFO 1 Dstn",                // 43
    "LFO 2 Freq",                // 44
    "LFO 2 Shape",               // 45
    "LFO 2 Amnt",                // 46
    "LFO 2 Dstn",                // 47
    "Amount",                    // 48
    "Dstn",                      // 49
    "Attack",                    // 50
    "Decay",                     // 51
    "Sustain",                   // 52
    "Release",                   // 53
    "Trigger Sel",               // 54
    "Key Off/Xpose",             // 55
    "Seq 1 Dstn",                // 56
    "Seq 2 Dstn",                // 57
    "Seq 3 Dstn",                // 58
    "Seq 4 Dstn",                // 59
    "Noise Volume",              // 60
    "Ext Input Vol",             // 61
    "Ext Input Mode",            // 62
    "Input Hack Amt",            // 63
    "Glide OSC1",                // 64
    "Sync",                      // 65
    "Program Tempo",             // 66
    "Program Clk Div",           // 67
    "Glide OSC2",                // 68
    "OSC Slop",                  // 69
    "Pitch Bend Rg",             // 70
    "Key Mode",                  // 71
    "Glide OSC3",                // 72
    "FM OSC4->OSC3",             // 73
    "Shape Mod OSC3",            // 74
    "Ring Mod OSC4->OSC3",       // 75
    "Glide OSC4",                // 76
    "FM OSC3->OSC4",             // 77
    "Shape Mod OSC4",            // 78
    "Ring Mod OSC3->OSC4",       // 79
    "Pole Select",               // 80
    "Filter Env Velo",           // 81
    "Filter Audio Mod",          // 82
    "Filter Split",              // 83
    "Hi-Pass Filter Cutoff",     // 84
    "Modul 1 Src",               // 85
    "Modul 1 Amt",               // 86
    "Modul 1 Dest",              // 87
    "Linear/Exp Env",            // 88
    "VCA Env Velocity",          // 89
    "Modul 2 Src",               // 90
    "Modul 2 Amt",               // 91
    "Modul 2 Dest",              // 92
    "Modul 3 Src",               // 93
    "Modul 3 Amt",               // 94
    "Modul 3 Dest",              // 95
    "Modul 4 Src",               // 96
    "Modul 4 Amt",               // 97
    "Modul 4 Dest",              // 98
    "Delay 2 Time",              // 99
    "Delay 2 Level",             // 100
    "Delay 3 Time",              // 101
    "Delay 3 Level",             // 102
    "Distortion",                // 103
    "LFO 3 Freq",                // 104
    "LFO 3 Shape",               // 105
    "LFO 3 Amt",                 // 106
    "LFO 3 Dest",                // 107
    "LFO 4 Freq",                // 108
    "LFO 4 Shape",               // 109
    "LFO 4 Amt",                 // 110
    "LFO 4 Dest",                // 111
    "Env 3 Delay",               // 112
    "Env 3 Velocity",            // 113
    "EXT Input Peak Amt",        // 114
    "EXT Input Peak Dest",       // 115
    "EXT Input Env Follow Amt",  // 116
    "EXT Input Env Follow Dst",  // 117
    "Velocity Amt",              // 118
    "Velocity Dst",              // 119
    "Mod Wheel Amt",             // 120
    "Mod Wheel Dest",            // 121
    "Pressure Amt",              // 122
    "Pressure Dest",             // 123
    "Breath Cnt Amt",            // 124
    "Breath Cnt Dest",           // 125
    "Foot Cnt Amt",              // 126
    "Foot Cnt Dest",             // 127
};

}  // namespace

namespace RUV_Labels_Module {

void LoadParameterNames()
{
    for (int p = 0; p < 128; ++p) Q_Declar::SndLab[p] = kProgramNames[p];
    // Steps 128-191: "Seq s Step k", sequence and step counted from 1.
    for (int s = 1; s <= 4; ++s)
        for (int k = 1; k <= 16; ++k)
            Q_Declar::SndLab[128 + (s - 1) * 16 + (k - 1)] = "Seq " + std::to_string(s) + " Step " + std::to_string(k);
}

}  // namespace RUV_Labels_Module
