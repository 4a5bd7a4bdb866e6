// MBANK: the bank manager window.
#include "bankmgr/bank_manager_window.h"

#include <QPointer>

namespace {
QPointer<MBANK> instance;
}

MBANK::MBANK() { setWindowTitle("Rovovez Bank Manager"); }

MBANK* MBANK::get()
{
    if (!instance) instance = new MBANK;
    return instance;
}

MBANK* MBANK::existing() { return instance; }
