// MBANK: the bank manager window.
#include "bankmgr/bank_manager_window.h"

#include "core/single_instance.h"

MBANK::MBANK()
{
    setWindowTitle("Rovovez Bank Manager");
}

MBANK* MBANK::get()
{
    if (!InstanceSlot<MBANK>()) InstanceSlot<MBANK>() = new MBANK;
    return InstanceSlot<MBANK>();
}

MBANK* MBANK::existing()
{
    return InstanceSlot<MBANK>();
}
