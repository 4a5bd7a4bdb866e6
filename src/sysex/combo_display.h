// Redraw of the combo editor after the combo edit buffer was loaded from outside.
#pragma once

namespace RUV_Combo_Module {
// Shows the combo edit buffer Q_Declar::CMB_PAR in the combo editor.
void Display_Combo();
// The combo-banks panel's one-shot 1 ms timer: schedules one Display_Combo on the
// event loop (several starts before it runs give one redraw).
void StartCmbTmr();
}  // namespace RUV_Combo_Module
