// Flash: the zoom window and its flow panel.
#include "flowpanel/zoom_window.h"

#include <QVBoxLayout>

#include "core/single_instance.h"

Flash::Flash()
{
    setWindowTitle("Zoom");
    auto* layout = new QVBoxLayout(this);
    PF = new Paramflow(this);
    layout->addWidget(PF);
}

Flash* Flash::get()
{
    if (!InstanceSlot<Flash>()) InstanceSlot<Flash>() = new Flash;
    return InstanceSlot<Flash>();
}

Flash* Flash::existing()
{
    return InstanceSlot<Flash>();
}
