// What the program codec shows in the windows: current program labels, bank lists,
// program windows, the Sequencer and Wave Shape windows. Windows are reached only
// while their flags say they are open or exist.
#pragma once
#include <string>

#include "core/bytes.h"

namespace ProgramDisplay {
void ShowCurrentName(const Bytes& name);                          // main window's current-program name label
void ShowCurrentSlot(const std::string& text);                    // main window's slot label ("A001  ")
void SetBankListName(int bank, int number, const Bytes& name16);  // main window and bank manager lists
void ShowWaveName(int waveNumber);                                // Wave Shape window's user-wave label
void ShowSequencerControl(int n, int value);                      // Sequencer window's control of parameter n
void ProgramWindowSetName(int voice, const std::string& label, const Bytes& name);
void ProgramWindowDispSound(int voice);
void ProgramWindowShowStep(int voice, int step);  // step picture and its sequence row
void SequencerShowStep(int step);                 // creates the Sequencer window hidden if needed
void SequencerShowAll();                          // rows and controls, when the window exists
}  // namespace ProgramDisplay
