// Combo parameter names, voice-grid columns and long/short value texts.
#include <string>

#include "core/global_state.h"
#include "params/param_tables.h"

namespace {

using Q_Declar::CmbParDes;
using Q_Declar::CmbParDesS;
using Q_Declar::SndParDes;

struct ComboParam {
    const char* name;
    int column;
};
const ComboParam kComboParams[16] = {
    {"No. of Zivi Voices", 7}, {"Program", 2},    {"Bank", 1},          {"MIDI Mode", 9},
    {"MIDI Channel", 5},       {"Sequencer", 13}, {"Tempo", 15},        {"Clock Divide", 17},
    {"Trigger Select", 19},    {"Transpose", 21}, {"Fine Freq", 23},    {"Volume level", 11},
    {"Low Key", 25},           {"High Key", 27},  {"Low Velocity", 29}, {"High Velocity", 31},
};

struct TextPair {
    const char* longText;
    const char* shortText;
};

const TextPair kPolyVoices[] = {
    {"OFF", "OFF"}, {"Zivi 4", "P- 4"}, {"Zivi 3", "P- 3"}, {"Zivi 2", "P- 2"}, {"MONO", "MONO"},
};

const TextPair kMidiMode[] = {
    {"OFF", "OFF"},
    {"Notes only", "NOTES"},
    {"Controller messages only", "CONTR"},
    {"All - notes and controllers", "ALL"},
};

const char* const kClockDivideLong[] = {
    "Half Note",
    "Quarter Note",
    "Eighth Note",
    "Eighth Note half swing",
    "Eighth Note full swing",
    "Eighth Note triplets",
    "Sixteenth Note",
    "Sixteenth Note half swing",
    "Sixteenth Note full swing",
    "Sixteenth Note triplets",
    "Thirty-second Notes",
    "Thirty-second Notes triplets",
    "Sixty-Fourth Notes triplets",
};

// Texts for all 14 trigger modes, although the combo parameter stops at 12.
const TextPair kComboTriggerSelect[] = {
    {"All - The envelopes will be triggered by either the sequencer or MIDI notes", "SEQ/MIDI"},
    {"Seq - The envelopes will be triggered by the sequencer only.", "SEQUENCER"},
    {"MIDI - The envelopes will be triggered by MIDI notes only.", "MIDI"},
    {"MIDI Reset- Midi Notes with sequencer reon Note On", "MIDI RST"},
    {"Combo - Envelopes will only be triggered with both a MIDI note and the sequencer is running", "MIDI GATE"},
    {"Combo Re- same, with sequencer reon Note On", "MIDI G/R"},
    {"External Input gates the envelopes", "EXT IN"},
    {"External Input gates the envelopes and resets the sequencer", "EXT IN RST"},
    {"External Input gates the sequencer", "EXT IN G"},
    {"External Input gates the sequencer and resets the sequencer", "EXT IN G/R"},
    {"Midi note plays sequence once", "MIDI SEQ 1"},
    {"Midi note plays sequence once, resetting on mulitple notes", "MIDI SEQ 1R"},
    {"External Trigger - the sequence plays once on an external signal", "EXT IN SQ S"},
    {"MIDI trigger - the sequence plays once when a MIDI note is received", "MIDI SQ SP"},
};

template <std::size_t N>
void FillPairs(int p, const TextPair (&texts)[N])
{
    for (std::size_t v = 0; v < N; ++v) {
        CmbParDes[p][v] = texts[v].longText;
        CmbParDesS[p][v] = texts[v].shortText;
    }
}

void SetBoth(int p, int v, const std::string& text)
{
    CmbParDes[p][v] = text;
    CmbParDesS[p][v] = text;
}

// A centred offset: negatives, "--" at the centre, then "+n".
void FillOffset(int p, int centre, int last)
{
    for (int v = 0; v < centre; ++v) CmbParDesS[p][v] = std::to_string(v - centre);
    CmbParDesS[p][centre] = "--";
    for (int v = centre + 1; v <= last; ++v) CmbParDesS[p][v] = "+" + std::to_string(v - centre);
    for (int v = 0; v <= last; ++v) CmbParDes[p][v] = CmbParDesS[p][v];
}

}  // namespace

namespace RUV_Labels_Module {

void Load_CombLabs()
{
    for (int p = 0; p < 16; ++p) {
        Q_Declar::CmbLabL[p] = kComboParams[p].name;
        Q_Declar::CmbMap[p] = kComboParams[p].column;
    }

    FillPairs(0, kPolyVoices);
    FillPairs(3, kMidiMode);

    SetBoth(4, 0, "ALL");
    for (int v = 1; v <= 16; ++v) SetBoth(4, v, std::to_string(v));

    // Sequencer, tempo and the short clock divide reuse the program parameters' lists.
    for (int v = 0; v <= 200; ++v) SetBoth(5, v, SndParDes[34][v]);
    for (int v = 0; v <= 250; ++v) SetBoth(6, v, SndParDes[66][v]);

    for (std::size_t v = 0; v < std::size(kClockDivideLong); ++v) CmbParDes[7][v] = kClockDivideLong[v];
    for (int v = 0; v <= 20; ++v) CmbParDesS[7][v] = SndParDes[67][v];

    FillPairs(8, kComboTriggerSelect);

    FillOffset(9, 36, 72);
    FillOffset(10, 50, 100);

    for (int p : {11, 14, 15})
        for (int v = 0; v <= 164; ++v) SetBoth(p, v, SndParDes[3][v]);

    for (int p : {12, 13})
        for (int v = 0; v <= 127; ++v) SetBoth(p, v, Q_Declar::KeyListCol[v]);
}

}  // namespace RUV_Labels_Module
