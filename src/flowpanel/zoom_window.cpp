// Flash: the zoom window and its flow panel.
#include "flowpanel/zoom_window.h"

#include <QVBoxLayout>

#include "core/single_instance.h"
#include "sysex/key_entry.h"

Flash::Flash()
{
    setWindowTitle("Zoom");
    auto* layout = new QVBoxLayout(this);
    PF = new Paramflow(this);
    layout->addWidget(PF);
    // Letter keys the flow panel does not take play the synthesizer.
    KeyPianoEntry::PlayKeysOf(this);
    display_.Attach(this);
}

void Flash::ShowParameter(int n, int value)
{
    if (Flow_Graf_Module::Win_Flash == 1) PF->ShowParameter(n, value);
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
