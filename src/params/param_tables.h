// Entries that build the parameter tables at start-up.
#pragma once

namespace QLoadStr {
// Builds the MIDI note names (Q_Declar::KeyListCol).
void LoadStrings();
}

namespace RUV_Labels_Module {
// Builds every parameter table, in the fixed order.
void LoadQMicroPar();
// Builds the global-parameter value texts for the current model and variant.
void LOAD_MAIN_DESC();
}  // namespace RUV_Labels_Module
