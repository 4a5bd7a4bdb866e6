// The two pickers: filling their lists and handing a clicked row to the mapping window.
#include "ccmap/pickers.h"

#include <QEvent>

#include "ccmap/map_lists.h"
#include "ccmap/mapping_window.h"
#include "controls/window_front.h"
#include "core/controller_map.h"
#include "core/global_state.h"
#include "core/single_instance.h"

MapPicker::MapPicker(const char* title, int width, int height)
{
    setWindowTitle(title);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint);
    // Closed for good by its close box; the next use makes a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(width, height);
}

void MapPicker::ShowPicker()
{
    if (QTableWidgetItem* item = list_->currentItem(); item && list_->ListIndex() >= 0) list_->scrollToItem(item);
    WindowFront::Show(this);
}

bool MapPicker::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate) hide();
    return QWidget::event(event);
}

void MapPicker::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (list_) list_->resize(width() - 2, height() - 2);
}

ControlSel::ControlSel() : MapPicker("Controller Select", 274, 413)
{
    CntNo = list_ = MapLists::Make(this, {"No", "Controler"}, {30, 200}, false);
    CntNo->move(0, 0);
    for (int r = 0; r < 128; ++r) {
        CntNo->AddRow(MapLists::Three(r));
        CntNo->SetCell(r, 1, CNtMapModule::CCCol[r]);
    }
    CntNo->resize(width() - 2, height() - 2);
    connect(CntNo, &QTableWidget::cellClicked, this, [](int row) { CntSetup::get()->CntNo_Click(row); });
    connect(CntNo, &QTableWidget::cellDoubleClicked, this, [this] { hide(); });
}

ControlSel* ControlSel::get()
{
    QPointer<ControlSel>& slot = InstanceSlot<ControlSel>();
    if (!slot) slot = new ControlSel;
    return slot;
}

ControlSel* ControlSel::existing()
{
    return InstanceSlot<ControlSel>();
}

ParSelect::ParSelect() : MapPicker("Parameter Select", 210, 376)
{
    CntPar = list_ = MapLists::Make(this, {"No.", "Parameter"}, {30, 200}, false);
    CntPar->move(1, 1);
    CntPar->AddRow("");
    CntPar->SetCell(0, 1, "    -");
    for (int r = 1; r <= CNtMapModule::kMaxTarget; ++r) {
        CntPar->AddRow(MapLists::TargetNumber(r));
        CntPar->SetCell(r, 1, Q_Declar::SndLab[r - 1]);
    }
    CntPar->resize(width() - 2, height() - 2);
    connect(CntPar, &QTableWidget::cellClicked, this, [](int row) { CntSetup::get()->Cntpar_Click(row); });
    connect(CntPar, &QTableWidget::cellDoubleClicked, this, [this] { hide(); });
}

ParSelect* ParSelect::get()
{
    QPointer<ParSelect>& slot = InstanceSlot<ParSelect>();
    if (!slot) slot = new ParSelect;
    return slot;
}

ParSelect* ParSelect::existing()
{
    return InstanceSlot<ParSelect>();
}
