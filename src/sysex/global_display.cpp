// RUV_Main::Display_Main and the displays' side of a global parameter change: the
// selection follows the synthesizer, and the Global Settings window shows the values.
#include "core/display_registry.h"
#include "core/global_state.h"
#include "sysex/combo_display.h"
#include "sysex/global_codec.h"
#include "sysex/program_display.h"

namespace {

template <class F>
void EachOpenWindow(F&& f)
{
    if (Q_Declar::Win_Main != 0) Displays<GlobalDisplay::View>::Each(f);
}

}  // namespace

namespace GlobalDisplay {

void ShowParameter(int n, int value, bool guardSet)
{
    // A change from the synthesizer moves the combo panel's selection to the combo it names (the
    // program panel's follows in RUV_Main::MAIN_Parameter, with the current slot).
    if (guardSet && (n == 16 || n == 17)) ComboDisplay::ShowSelection(Q_Declar::Cur_CBn, Q_Declar::Cur_CPr);
    EachOpenWindow([&](View& w) { w.ShowParameter(n, value, guardSet); });
}

}  // namespace GlobalDisplay

namespace RUV_Main {

void Display_Main()
{
    const auto& p = Q_Declar::MAIN_PAR;
    // The selection follows the synthesizer's program when either the bank or the program differs
    // (MAIN_PAR only ever holds values its parameters can take, so the slot exists).
    if (p[0] != Q_Declar::Cur_SPr || p[1] != Q_Declar::Cur_SBn) ProgramDisplay::ShowSelection(p[1], p[0]);
    // The dump's combo bank (global 15) is only recorded: the editor's current combo bank
    // follows global 17 and the user's choice in the Global Settings window.
    EachOpenWindow([](GlobalDisplay::View& w) { w.ShowAll(); });
}

}  // namespace RUV_Main
