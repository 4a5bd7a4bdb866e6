// The two pickers: filling their lists and handing a clicked row to the mapping window.
#include "ccmap/pickers.h"

#include <QEvent>
#include <QHeaderView>

#include "ccmap/map_texts.h"
#include "ccmap/mapping_window.h"
#include "core/controller_map.h"
#include "core/global_state.h"
#include "core/single_instance.h"
#include "skin/window_fonts.h"

namespace {

Listbox* MakeList(QWidget* parent, const QString& number, const QString& name)
{
    auto* list = new Listbox(parent, 2);
    list->setFont(WindowFonts::System(12));
    list->setHorizontalHeaderLabels({number, name});
    list->setColumnWidth(0, 30);
    list->setColumnWidth(1, 200);
    list->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The row index is the value: a heading click must never sort the list.
    list->horizontalHeader()->setSectionsClickable(false);
    list->setSortingEnabled(false);
    list->verticalHeader()->hide();
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setDragEnabled(false);
    return list;
}

}  // namespace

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
    show();
    raise();
    activateWindow();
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
    CntNo = list_ = MakeList(this, "No", "Controler");
    CntNo->move(0, 0);
    for (int r = 0; r < 128; ++r) {
        CntNo->AddRow(MapTexts::Three(r));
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
    CntPar = list_ = MakeList(this, "No.", "Parameter");
    CntPar->move(1, 1);
    CntPar->AddRow("");
    CntPar->SetCell(0, 1, "    -");
    for (int r = 1; r <= CNtMapModule::kMaxTarget; ++r) {
        CntPar->AddRow(MapTexts::Three(r));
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
