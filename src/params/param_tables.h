// Entries that build the parameter tables at start-up (filled once, only read afterwards).
#pragma once

namespace QLoadStr {
// Builds the MIDI note names (Q_Declar::KeyListCol).
void LoadStrings();
}  // namespace QLoadStr

namespace RUV_Labels_Module {
// Builds every parameter table, in the fixed order. The note names must exist first.
void LoadQMicroPar();

// The steps of LoadQMicroPar, in the order it runs them.
void LoadNewLabels();       // sequencer-window captions (SndNLab)
void LoadValueTexts();      // program value texts (Q_Declar::SndParDes)
void LoadParameterNames();  // program parameter and sequencer step names (Q_Declar::SndLab)
void LoadQMicroMinMax();    // limits of every parameter set; ends with LOAD_MAIN_DESC
void Load_CombLabs();       // combo names, grid columns and value texts

// Builds the global-parameter value texts for the current model code and variant;
// run again whenever the variant changes.
void LOAD_MAIN_DESC();
}  // namespace RUV_Labels_Module
