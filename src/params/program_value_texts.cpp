// Value texts of the 128 program parameters (Q_Declar::SndParDes), one list per parameter.
#include <initializer_list>
#include <string>

#include "core/global_state.h"
#include "params/param_tables.h"

namespace {

using Q_Declar::SndParDes;

const char* const kPan[] = {"L<<>>R", "L<>R", "L-R", "MONO", "R-L", "R<>L", "R<<>>L"};

// Delay times beyond 150 are tempo-synced; 152 and 160 share their text.
const char* const kDelaySync[] = {"s32", "s16", "s 8", "s 4", "s 2", "s 1", "st2", "st4",
                                  "st8", "s16", "s 6", "s 3", "s15", "s05", "st3", "st6"};  // 151-166

const char* const kLfoSync[] = {"Seq /32", "Seq /16", "Seq /8", "seq /4", "Seq /2",
                                "1C/st",   "2C/st",   "4C/st",  "8C/st",  "16C/st"};  // 151-160

const char* const kLfoShape[] = {"TRIANGLE", "REV.SAW", "SAWTOOTH", "SQUARE", "RANDOM"};

const char* const kModDestination[] = {
    "- - - - -",       "OSC 1 FREQ",
    "OSC 2 FREQ",      "OSC 3 FREQ",
    "OSC 4 FREQ",      "OSC ALL",
    "OSC 1 LEVEL",     "OSC 2 LEVEL",
    "OSC 3 LEVEL",     "OSC 4 LEVEL",
    "OSC ALL LEVEL",   "NOISE LEVEL",
    "EXT. IN LEVEL",   "OSC 1 PULSE W",
    "OSC 2 PULSE W",   "OSC ALL PLS W",
    "FM OSC 4 -> 3",   "FM OSC 3 -> 4",
    "RM OSC 4 -> 3",   "RM OSC 3 -> 4",
    "FILTER FREQ",     "FLT SPLIT L/R",
    "RESONANCE",       "HI-PASS FREQ",
    "VCA AMOUNT",      "PAN",
    "FEEDBACK FREQ",   "FEEDBACK AMT",
    "DELAY TIME 1",    "DELAY TIME 2",
    "DELAY TIME 3",    "DELAY TIME ALL",
    "DELAY AMT 1",     "DELAY AMT 2",
    "DELAY AMT 3",     "DELAY AMT ALL",
    "DELAY FEEDBCK 1", "DELAY FEEDBCK 2",
    "LFO 1 FREQ",      "LFO 2 FREQ",
    "LFO 3 FREQ",      "LFO 4 FREQ",
    "LFO All FREQ",    "LFO 1 AMT",
    "LFO 2 AMT",       "LFO 3 AMT",
    "LFO 4 AMT",       "LFO ALL AMT",
    "ENV 1 AMT",       "ENV 2 AMT",
    "ENV 3 AMT",       "ENV ALL AMT",
    "ENV 1 ATTACK",    "ENV 2 ATTACK",
    "ENV 3 ATTACK",    "ENV ALL ATTACK",
    "ENV 1 DECAY",     "ENV 2 DECAY",
    "ENV 3 DECAY",     "ENV ALL DECAY",
    "ENV 1 RELEASE",   "ENV 2 RELEASE",
    "ENV 3 RELEASE",   "ENV ALL REL",
    "FILTER 1 FREQ",   "FILTER 2 FREQ",
    "FILTER 1 RESON",  "FILTER 2 RESON",
    "DISTORTION",
};  // 0-68

const char* const kProgTriggerSelect[] = {"SEQ/MIDI",   "SEQUENCER",   "MIDI",        "MIDI RST",    "MIDI GATE",
                                          "MIDI G/R",   "EXT IN",      "EXT IN RST",  "EXT IN GATE", "EXT IN G/R",
                                          "MIDI SEQ 1", "MIDI SEQ 1R", "EXT IN SQ S", "MIDI SQ SP"};

// Destinations only the four sequences offer.
const char* const kSeqOnlyDestination[] = {"SEQ CLK MULTIPLIER", "MIDI NOTE NUMBER", "MIDI VELOCITY", "MIDI MOD WHEEL",
                                           "MIDI PRESSURE",      "MIDI BREATH CNTR", "MIDI FOOT CNTR"};  // 69-75

const char* const kExtInputMode[] = {"STEREO", "LEFT", "RIGHT", "SPLIT"};

const char* const kProgClockDivide[] = {"1/2n",    "1/4n",  "8n",   "8n1/2s", "8n1s", "8nt", "16n",
                                        "16n1/2s", "16n1s", "16nt", "32n",    "32nt", "64nt"};

const char* const kKeyMode[] = {"LOW NOTE",  "LOW NOTE RT",  "HIGH NOTE", "HIGH NOTE RT", "LAST NOTE",  "LAST NOTE RT",
                                "MONO LOW",  "MONO LOW RT",  "MONO HI",   "MONO HI RT",   "MONO LAST",  "MONO LA RT",
                                "UNI 1 LOW", "UNI 1 LOW RT", "UNI 1 HI",  "UNI 1 HI RT",  "UNI 1 LAST", "UNI 1 LA RT",
                                "UNI 2 LOW", "UNI 2 LOW RT", "UNI 2 HI",  "UNI 2 HI RT",  "UNI 2 LAST", "UNI 2 LA RT"};

const char* const kSequenceSelect[] = {"OFF", "SEQ 1", "SEQ 2", "SEQ 3", "SEQ 4"};

const char* const kModSource[] = {
    "- - - - -",      "SEQ 1",           "SEQ 2",           "SEQ 3",           "SEQ 4",
    "LFO 1",          "LFO 2",           "LFO 3",           "LFO 4",           "FILTER ENV",
    "AMP (VCA) ENV",  "ENVELOPE 3",      "EXT. IN PEAK",    "EXT. IN ENV FLW", "MIDI-PITCH BEND",
    "MIDI-MOD WHEEL", "MIDI-PRESSURE",   "MIDI-BREATH CNT", "MIDI-FOOT CNT",   "MIDI-NOTE VEL",
    "MIDI-NOTE NUM",  "MIDI-EXPRESSION", "NOISE",           "OSC 3",           "OSC 4"};

std::string Num(int v)
{
    return std::to_string(v);
}

// v in at least two digits.
std::string TwoDigits(int v)
{
    return (v < 10 ? "0" : "") + std::to_string(v);
}

template <std::size_t N>
void Fill(int list, const char* const (&texts)[N], int first = 0)
{
    for (std::size_t i = 0; i < N; ++i) SndParDes[list][first + i] = texts[i];
}

// The other members of a family take the source list's entries 0..last.
void CopyList(int source, std::initializer_list<int> lists, int last)
{
    for (int list : lists)
        for (int v = 0; v <= last; ++v) SndParDes[list][v] = SndParDes[source][v];
}

void FillNumbers(int list, int last)
{
    for (int v = 0; v <= last; ++v) SndParDes[list][v] = Num(v);
}

}  // namespace

namespace RUV_Labels_Module {

void LoadValueTexts()
{
    // Oscillator frequencies are note names.
    for (int list : {0, 4, 8, 12})
        for (int v = 0; v <= 127; ++v) SndParDes[list][v] = Q_Declar::KeyListCol[v];

    for (int v = 0; v <= 100; ++v) SndParDes[1][v] = Num(v - 50);
    CopyList(1, {5, 9, 13}, 100);

    SndParDes[2][0] = "Saw";
    SndParDes[2][1] = "TRI";
    SndParDes[2][2] = "MIX";
    for (int v = 3; v <= 102; ++v) SndParDes[2][v] = "P-" + TwoDigits(v - 3);
    CopyList(2, {6}, 102);

    for (int list : {3,  7,  11, 15, 16, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 31, 32, 33,  35,  36,  37,
                     38, 39, 50, 51, 52, 53, 60, 61, 63, 69, 70, 73, 75, 77, 79, 81, 82, 83, 89, 100, 102, 112, 113})
        FillNumbers(list, 164);

    // Wave shapes: 96 ROM shapes, then the user shapes.
    for (int v = 0; v <= 95; ++v) SndParDes[10][v] = "R-" + TwoDigits(v + 1);
    for (int v = 96; v <= 128; ++v) SndParDes[10][v] = "U-" + TwoDigits(v - 95);
    CopyList(10, {14}, 128);

    for (int v = 0; v <= 198; ++v) SndParDes[17][v] = Num(v - 99);
    CopyList(17, {48, 86, 91, 94, 97, 114, 116, 118, 120, 122, 124, 126}, 198);

    Fill(30, kPan);

    for (int list : {34, 65}) {
        SndParDes[list][0] = "OFF";
        SndParDes[list][1] = "ON";
    }

    // List 35 already holds the numbers 0-164; the synced times replace 151-166.
    Fill(35, kDelaySync, 151);
    CopyList(35, {99, 101}, 166);

    FillNumbers(40, 150);
    Fill(40, kLfoSync, 151);
    CopyList(40, {44, 104, 108}, 160);

    Fill(41, kLfoShape);
    CopyList(41, {45, 109, 105}, 4);

    // LFO amounts above 100 are the synced ones.
    for (int list : {42, 46, 110, 106}) {
        FillNumbers(list, 100);
        for (int v = 101; v <= 200; ++v) SndParDes[list][v] = "s" + Num(v);
    }

    Fill(43, kModDestination);
    CopyList(43, {47, 49, 56, 92, 87, 95, 98, 107, 111, 115, 117, 119, 121, 123, 125, 127}, 68);

    Fill(54, kProgTriggerSelect);

    SndParDes[55][0] = "NO MIDI";
    for (int v = 1; v <= 36; ++v) SndParDes[55][v] = Num(v - 37);
    SndParDes[55][37] = "----";
    for (int v = 38; v <= 73; ++v) SndParDes[55][v] = Num(v - 37);

    // List 56 already holds the destinations 0-68 from the copy above.
    Fill(56, kSeqOnlyDestination, 69);
    CopyList(56, {57, 58, 59}, 75);

    Fill(62, kExtInputMode);

    for (int v = 0; v <= 100; ++v) SndParDes[64][v] = Num(v);
    for (int v = 101; v <= 199; ++v) SndParDes[64][v] = "F" + Num(v - 99);
    SndParDes[64][200] = "OFF";
    CopyList(64, {68, 72, 76}, 200);

    for (int v = 30; v <= 250; ++v) SndParDes[66][v] = Num(v) + " BPM";

    Fill(67, kProgClockDivide);
    Fill(71, kKeyMode);

    Fill(74, kSequenceSelect);
    CopyList(74, {78}, 4);

    SndParDes[80][0] = "2 P";
    SndParDes[80][1] = "4 P";

    for (int v = 0; v <= 99; ++v) SndParDes[84][v] = Num(v) + " OUT";
    for (int v = 100; v <= 199; ++v) SndParDes[84][v] = Num(v - 100) + " IN";
    CopyList(84, {103}, 199);

    Fill(85, kModSource);
    CopyList(85, {93, 90, 96}, 24);

    SndParDes[88][0] = "EXPON";
    SndParDes[88][1] = "LINEAR";
}

}  // namespace RUV_Labels_Module
