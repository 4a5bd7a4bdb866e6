// ProgramWindowLinks: the windows and dialogs of other parts of the editor that the program
// edit window and the slot commands open (installed by the shell, or by those windows).
#pragma once
#include <QWidget>
#include <functional>
#include <string>

#include "core/bytes.h"

namespace ProgramWindowLinks {

// Each entry is installed by code that can reach the window. An entry left empty (the window
// is not part of this build yet) is reported on the asking program edit window's status
// label by the caller; the slot commands then change nothing.
struct Entries {
    std::function<void()> ShowBankManager;   // "Rovovez Bank Manager"
    std::function<void()> ShowPhantomBanks;  // "Phantom Program Banks"
    // "Write Program to Rovovez", on the edit buffer of voice 0-3 (the asking window's).
    std::function<void(int voice)> ShowWriteProgram;
    std::function<void()> ShowGenetics;       // "Program Genetics"
    std::function<void()> ShowMorpher;        // "Morpher"
    std::function<void()> ShowVPiano;         // "V-Piano"
    std::function<void()> ShowCCSliders;      // "Continuous Controllers"
    std::function<void()> ShowControllerMap;  // "Continuous Controllers Mapping "
    std::function<void()> ShowSnapshots;      // "Snapshots"
    // "Wave Shape", tied to the asking program edit window.
    std::function<void(QWidget* parent)> ShowWaveShapes;
    // The bank-slot rename dialog: kind "PB" program slot, "CB" combo slot.
    std::function<void(const std::string& kind, int bank, int slot, const std::string& prompt, const Bytes& name)>
        RenameSlot;
    // The rename dialog of voice 0-3's program ("PR").
    std::function<void(int voice, const Bytes& name)> RenameProgram;
    // The main window's panels: 2 shows the combo editor.
    std::function<void(int mode)> SwitchMode;
    // True once quitting has been confirmed: the program edit windows then close for real.
    std::function<bool()> Quitting;
};
Entries& Installed();

}  // namespace ProgramWindowLinks
