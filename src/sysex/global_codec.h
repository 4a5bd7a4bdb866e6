// RUV_Main: the synthesizer's global parameters: dump decoding, the parameter entry,
// the change message and the display, by global parameter number (MainParNo).
#pragma once
#include <string>

#include "core/bytes.h"

// The value texts RUV_Main::MAIN_DESC are built with the parameter tables (params/global_value_texts.h).
namespace RUV_Main {
// Global-parameter dump (F0 01 20 01 0F, 16 nibble pairs, F7) into MAIN_PAR 0-15, then shown.
// An incomplete dump or one with a nibble above 0F is refused whole.
void Main_Dump(const Bytes& message);
// Sends F0 01 20 01 09 n lo hi F7 and shows it on the status line.
void SendMainPar(int n, int value);
// Moves the selection to what the synthesizer reports and sets the Global Settings window.
void Display_Main();
}  // namespace RUV_Main

namespace GlobalDisplay {
// The Global Settings window registers one with Displays<GlobalDisplay::View>; it is drawn
// while Q_Declar::Win_Main says it is open.
class View
{
public:
    // Its control of parameter n (and the bank captions); guardSet as below.
    virtual void ShowParameter(int n, int value, bool guardSet) = 0;
    // Every control from Q_Declar::MAIN_PAR.
    virtual void ShowAll() = 0;
    // The window asks the synthesizer for its values whenever it is shown.
    static void Joined(View&) {}

protected:
    ~View() = default;
};

// The displays' side of a global parameter change (Global Settings controls, bank buttons,
// panel selection); guardSet tells whether the change came from the synthesizer or the editor itself.
void ShowParameter(int n, int value, bool guardSet);
}  // namespace GlobalDisplay
