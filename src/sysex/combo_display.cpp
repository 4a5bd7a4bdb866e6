// Combo editor redraw: scheduled on the event loop so a burst of loads draws once.
#include "sysex/combo_display.h"

#include <QTimer>

namespace RUV_Combo_Module {

void Display_Combo()
{
    // The combo editor panel draws itself from Q_Declar::CMB_PAR; until it
    // exists there is nothing on screen to refresh.
}

namespace {
bool pending = false;
}

void StartCmbTmr()
{
    if (pending) return;
    pending = true;
    QTimer::singleShot(1, [] {
        pending = false;
        Display_Combo();
    });
}

}  // namespace RUV_Combo_Module
