// Flash: the zoom window and its flow panel.
#include "flowpanel/zoom_window.h"

#include <QPointer>
#include <QVBoxLayout>

namespace {
QPointer<Flash> instance;
}

Flash::Flash()
{
    setWindowTitle("Zoom");
    auto* layout = new QVBoxLayout(this);
    PF = new Paramflow(this);
    layout->addWidget(PF);
}

Flash* Flash::get()
{
    if (!instance) instance = new Flash;
    return instance;
}

Flash* Flash::existing()
{
    return instance;
}
