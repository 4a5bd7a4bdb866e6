// CntSetup: the controller map in a grid of 128 rows, edited cell by cell, and its File menu.
#include "ccmap/mapping_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenuBar>
#include <vector>

#include "ccmap/map_lists.h"
#include "ccmap/pickers.h"
#include "controls/pop_click_menu.h"
#include "core/controller_map.h"
#include "core/controller_map_file.h"
#include "core/global_state.h"
#include "core/single_instance.h"
#include "files/file_dispatcher.h"
#include "files/file_types.h"
#include "files/working_set.h"
#include "midi/midi_state.h"
#include "skin/window_fonts.h"

CntSetupMenu::CntSetupMenu() : QObject(QCoreApplication::instance())
{
    FileMenu = new QMenu("&File");
    FileNew = FileMenu->addAction("New CC Map");
    FileLoad = FileMenu->addAction("Load CC Map");
    FileSave = FileMenu->addAction("Save CC Map");
    FileMenu->addSeparator();
    FileClosr = FileMenu->addAction("Close");
    FileClosr->setShortcut(QKeySequence("Ctrl+W"));
    connect(this, &QObject::destroyed, FileMenu, [menu = FileMenu] { delete menu; });
}

CntSetupMenu* CntSetupMenu::get()
{
    static QPointer<CntSetupMenu> instance;
    if (!instance) instance = new CntSetupMenu;
    return instance;
}

CntSetup::CntSetup()
{
    setWindowTitle("Continuous Controllers Mapping ");
    setAttribute(Qt::WA_DeleteOnClose);
    auto* content = new QWidget(this);
    setCentralWidget(content);

    CntSetupMenu* menu = CntSetupMenu::get();
    menuBar()->addMenu(menu->FileMenu);
    addAction(menu->FileClosr);  // its shortcut works with the menu closed too
    connect(menu->FileNew, &QAction::triggered, this, [this] { mnuF_Click(2); });
    connect(menu->FileLoad, &QAction::triggered, this, [this] { mnuF_Click(0); });
    connect(menu->FileSave, &QAction::triggered, this, [this] { mnuF_Click(1); });
    connect(menu->FileClosr, &QAction::triggered, this, [this] { close(); });

    Check1 = new QCheckBox("Activate CC Mapping", content);
    Check1->setGeometry(9, 0, 191, 19);
    Check1->setFont(WindowFonts::System(12));
    connect(Check1, &QCheckBox::toggled, this, [](bool on) { Midi_Module::CCMapActive = on; });

    PrGrid = MapLists::Make(
        content, {"No.", "Controller No.", "Chn", "Parameter 1", "Parameter 2", "Parameter 3", "Parameter 4", "On/Off"},
        {34, 140, 34, 140, 140, 140, 140, 50}, true);
    PrGrid->setGeometry(1, 22, 829, 390);
    // Cells on FEF5D8: the selected row's text black, every other row's 3D3D3D.
    QPalette palette = PrGrid->palette();
    palette.setColor(QPalette::Base, QColor(0xFE, 0xF5, 0xD8));
    palette.setColor(QPalette::Text, QColor(0x3D, 0x3D, 0x3D));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    PrGrid->setPalette(palette);
    for (int r = 0; r < 128; ++r) PrGrid->AddRow(MapLists::Three(r + 1));
    connect(PrGrid, &QTableWidget::cellClicked, this, &CntSetup::PrGrid_Click);

    TimerCH.setInterval(20);
    TimerCH.setSingleShot(true);
    connect(&TimerCH, &QTimer::timeout, this, &CntSetup::ChNo_pop);

    // The end of the application while the window is open writes the map as a close does.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [] { SaveDefaultMap(); });

    setMinimumSize(64, 64);
    resize(834, 575 + menuBar()->sizeHint().height());
    setMaximumSize(834, 32000);
}

CntSetup* CntSetup::get()
{
    QPointer<CntSetup>& slot = InstanceSlot<CntSetup>();
    if (!slot) {
        slot = new CntSetup;
        slot->Event_Open();
        slot->show();
    }
    return slot;
}

CntSetup* CntSetup::existing()
{
    return InstanceSlot<CntSetup>();
}

void CntSetup::Event_Open()
{
    OnF = {"-", "ON"};
    CntParList[0] = "     -";
    for (int i = 0; i <= 192; ++i) CntParList[i + 1] = MapLists::TargetNumber(i + 1) + " " + Q_Declar::SndLab[i];
    Display_cnt();
    Check1->setChecked(Midi_Module::CCMapActive);
}

std::string CntSetup::ControllerText(int row) const
{
    const int no = CNtMapModule::CCMapNo[row];
    // A number only a foreign file can hold has no name.
    const std::string name = no >= 0 && no < 128 ? CNtMapModule::CCCol[no] : std::string();
    return MapLists::Three(no) + " " + name;
}

std::string CntSetup::TargetText(int code) const
{
    return code >= 0 && code < static_cast<int>(CntParList.size()) ? CntParList[code] : std::string();
}

void CntSetup::ShowRow(int row)
{
    using namespace CNtMapModule;
    PrGrid->SetCell(row, 1, ControllerText(row));
    PrGrid->SetCell(row, 2, std::to_string(CCMapCh[row] + 1));
    for (int k = 0; k < 4; ++k) PrGrid->SetCell(row, 3 + k, TargetText(CCMapPar[k][row]));
    PrGrid->SetCell(row, 7, OnF[CCMapOn[row] == 1 ? 1 : 0]);
}

void CntSetup::Display_cnt()
{
    PrGrid->DeleteAllRows();
    for (int r = 0; r < 128; ++r) {
        PrGrid->AddRow(MapLists::Three(r + 1));
        ShowRow(r);
    }
}

void CntSetup::PrGrid_Click(int row, int column)
{
    if (row < 0 || row > 127) return;
    using namespace CNtMapModule;
    switch (column) {
        case 0:
        case 1: {
            ControlSel* picker = ControlSel::get();
            picker->CntNo->SetListIndex(CCMapNo[row]);
            PIndex = row;
            picker->ShowPicker();
            break;
        }
        case 2:
            PIndex = row;
            TimerCH.start();
            break;
        case 3:
        case 4:
        case 5:
        case 6: {
            PIndex = row;
            CIndex = column - 3;
            ParSelect* picker = ParSelect::get();
            picker->CntPar->SetListIndex(CCMapPar[CIndex][row]);
            picker->ShowPicker();
            break;
        }
        case 7:
            CCMapOn[row] = CCMapOn[row] == 0 ? 1 : 0;
            PrGrid->SetCell(row, 7, OnF[CCMapOn[row]]);
            break;
        default:
            break;
    }
}

void CntSetup::CntNo_Click(int value)
{
    if (value < 0 || value > 127) return;
    CNtMapModule::CCMapNo[PIndex] = value;
    PrGrid->SetCell(PIndex, 1, ControllerText(PIndex));
}

void CntSetup::Cntpar_Click(int value)
{
    if (value < 0 || value > CNtMapModule::kMaxTarget) return;
    CNtMapModule::CCMapPar[CIndex][PIndex] = value;
    PrGrid->SetCell(PIndex, CIndex + 3, TargetText(value));
}

void CntSetup::ChNo_pop()
{
    std::vector<std::string> entries;
    for (int n = 1; n <= 16; ++n) entries.push_back("Channel " + std::to_string(n));
    const int chosen = Migration_Module::PopClickMenu(entries, 0, 0);
    if (chosen >= 0 && chosen < static_cast<int>(entries.size())) ChNo_Click(entries[chosen]);
}

void CntSetup::ChNo_Click(const std::string& entry)
{
    // The channel is the number at the end of the entry.
    const std::string last = entry.size() >= 2 ? entry.substr(entry.size() - 2) : entry;
    const int n = std::atoi(last.c_str());
    if (n < 1 || n > 16) return;
    CNtMapModule::CCMapCh[PIndex] = n - 1;
    PrGrid->SetCell(PIndex, 2, std::to_string(n));
}

void CntSetup::mnuF_Click(int command)
{
    switch (command) {
        case 0:
            Files_Module::F_LOAD(FileKind::ControllerMapLoad, "", 0, 0);
            // A map just loaded is shown at once (a refused file leaves the grid as the map is).
            Display_cnt();
            break;
        case 1:
            Files_Module::F_SAVE(FileKind::ControllerMapSave, "", 0, "");
            break;
        case 2:
            cc_map_module::ClearMap();
            Display_cnt();
            break;
        default:
            break;
    }
}

bool CntSetup::SaveDefaultMap()
{
    const std::string name = cc_map_module::DefaultMapName(Q_Declar::ROVOVEZ_TYPE);
    return name.empty() || cc_map_module::SaveCnt(NewRejModule::app_App_Path() + name);
}

bool CntSetup::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) Check1->setChecked(Midi_Module::CCMapActive);
    return QMainWindow::event(event);
}

void CntSetup::closeEvent(QCloseEvent* event)
{
    SaveDefaultMap();
    if (InstanceSlot<CntSetup>() == this) InstanceSlot<CntSetup>() = nullptr;
    // Pickers open for this window have nothing to hand their choice to any more.
    if (auto* picker = ControlSel::existing()) picker->hide();
    if (auto* picker = ParSelect::existing()) picker->hide();
    event->accept();
}

void CntSetup::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (QWidget* content = centralWidget()) PrGrid->resize(content->width() - 2, content->height() - 23);
}
