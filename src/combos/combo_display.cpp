// Combo editor redraw: scheduled on the event loop so a burst of loads draws once.
#include "combos/combo_display.h"

#include <QTimer>

namespace RUV_Combo_Module {
void Display_Combo()
{
    // The combo editor panel draws itself from Q_Declar::CMB_PAR; until it
    // exists there is nothing on screen to refresh.
}
}  // namespace RUV_Combo_Module

namespace CRXCon {
namespace {
bool pending = false;
}

void FireCmbTmr()
{
    if (pending) return;
    pending = true;
    QTimer::singleShot(1, [] {
        pending = false;
        RUV_Combo_Module::Display_Combo();
    });
}
}  // namespace CRXCon
