// PhanSnd: layout, tabs, resizing, the bank list and program grid, the factory tab and the menu
// commands of the "Phantom Program Banks" window.
#include "phantom/phantom_window.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <memory>

#include "bankmgr/rename_window.h"
#include "controls/control_drawing.h"
#include "controls/menu_items.h"
#include "controls/window_front.h"
#include "core/bank_manager_state.h"
#include "core/single_instance.h"
#include "core/whole_file.h"
#include "files/all_data_image.h"
#include "files/factory_presets.h"
#include "files/file_dispatcher.h"
#include "files/phantom_bank_files.h"
#include "files/plain_message.h"
#include "files/text_lines.h"
#include "midi/midi_state.h"
#include "sysex/edit_buffer.h"
#include "sysex/key_entry.h"
#include "sysex/name_messages.h"
#include "sysex/program_clipboard.h"
#include "sysex/program_functions.h"
#include "transfer/transfer_openers.h"

using namespace Phantom_Module;

namespace {

const char* const kFactoryNames[12] = {
    "(Rovovez) Factory Preset Bank A",           "(Rovovez) Factory Preset Bank B",
    "(Rovovez) Factory Preset Bank C",           "(Rovovez) Factory Preset Bank D",
    "(Zivi-Rovovez Rack) Factory Preset Bank A", "(Zivi-Rovovez Rack) Factory Preset Bank B",
    "(Zivi-Rovovez Rack) Factory Preset Bank C", "(Zivi-Rovovez Rack) Factory Preset Bank D",
    "(Zivi-Rovovez Kbd) Factory Preset Bank A",  "(Zivi-Rovovez Kbd) Factory Preset Bank B",
    "(Zivi-Rovovez Kbd) Factory Preset Bank C",  "(Zivi-Rovovez Kbd) Factory Preset Bank D"};
const char* const kFactoryFiles[3] = {"presetrvl.rvl", "RackPresets.rvl", "KeyPresets.rvl"};

QString Qs(const Bytes& b)
{
    return QString::fromLatin1(b.data(), static_cast<int>(b.size()));
}

std::string Slot3(int slot)
{
    return TextLines::ThreeDigits(slot + 1);
}

std::vector<int> SelectedRows(const Listbox* list)
{
    std::vector<int> rows;
    for (int r = 0; r < list->rowCount(); ++r)
        if (list->item(r, 0) && list->item(r, 0)->isSelected()) rows.push_back(r);
    return rows;
}

void Silence()
{
    Midi_Module::Set_Silence();
}

}  // namespace

// ---- Menu bar ----

PhanBar::PhanBar(QWidget* parent) : QMenuBar(parent)
{
    AddMenu("UntitledMenu2", "");
    QMenu* file = AddMenu("FileMenu", "&File");
    AddItem(file, "FileLoadRovovezBank", "Load Rovovez Bank", "Ctrl+L");
    AddItem(file, "FileSaveAs", "Save As", "Ctrl+S");
    QMenu* from = file->addMenu("Load From");
    from->menuAction()->setObjectName("FileLoadFrom");
    for (int i = 0; i < 4; ++i)
        AddItem(from, "LoadFromProgramBank", QString("Program Bank %1").arg(QChar('A' + i)), "", i);
    from->addSeparator();
    AddItem(from, "LoadFromGeneticsTopOffSpring", "Genetics Top OffSpring", "Ctrl+G");
    file->addSeparator();
    AddItem(file, "FileClose", "Close", "Ctrl+W");
    QMenu* edit = AddMenu("EditMenu", "&Edit");
    AddItem(edit, "EditCopy", "Copy Program", "Ctrl+C");
    AddItem(edit, "EditPaste", "Paste Program", "Ctrl+V");
    AddItem(edit, "EditRename", "Rename", "Ctrl+N");
    edit->addSeparator();
    AddItem(edit, "EditInsterInitialProgram", "Insert Initial Program", "Ctrl+I");
    AddItem(edit, "EditClearBank", "Remove Bank", "Ctrl+Shift+Alt+I");
    QMenu* midi = AddMenu("MidiMenu", "Midi");
    for (int i = 0; i < 4; ++i)
        AddItem(midi, "MidiDumpBanktoBank", QString("Dump Bank to Bank %1").arg(QChar('A' + i)) + (i == 0 ? " " : ""),
                "", i);
}

QMenu* PhanBar::AddMenu(const char* codeName, const char* text)
{
    QMenu* menu = addMenu(text);
    menu->menuAction()->setObjectName(codeName);
    // Entries without a caption carry nothing: they are not shown.
    if (*text == '\0') menu->menuAction()->setVisible(false);
    return menu;
}

QAction* PhanBar::AddItem(QMenu* menu, const char* codeName, const QString& text, const char* shortcut, int index)
{
    QAction* item = AddWindowMenuItem(menu, codeName, text, QKeySequence(shortcut));
    items_[std::string(codeName) + (index >= 0 ? "#" + std::to_string(index) : "")] = item;
    return item;
}

QAction* PhanBar::Item(const std::string& codeName, int index) const
{
    auto found = items_.find(codeName + (index >= 0 ? "#" + std::to_string(index) : ""));
    return found == items_.end() ? nullptr : found->second;
}

// ---- Window ----

PhanSnd* PhanSnd::get()
{
    return OpenedInstance<PhanSnd>([] { return new PhanSnd; });
}

PhanSnd* PhanSnd::existing()
{
    return InstanceSlot<PhanSnd>();
}

void PhanSnd::ShowWindow()
{
    WindowFront::Show(get());
}

PhanSnd::PhanSnd()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Phantom Program Banks");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    Bar = new PhanBar(this);
    setMenuBar(Bar);
    auto* content = new QWidget(this);
    setCentralWidget(content);
    content->setMinimumSize(300, 120);
    content->setMaximumSize(32000, 32000);
    setFocusPolicy(Qt::StrongFocus);
    KeyPianoEntry::PlayKeysOf(this);

    auto button = [content](const char* text, int x, int y, int w, int h) {
        auto* b = new QPushButton(text, content);
        b->setGeometry(x, y, w, h);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    AddBT = button("Add Current Program", 235, 2, 147, 20);
    pathList = new SendList(content, {"Bank", "File", "Path"}, -1);
    pathList->setGeometry(40, 45, 445, 99);
    pathList->setColumnWidth(0, 38);
    pathList->setColumnWidth(1, 160);
    pathList->horizontalHeader()->setStretchLastSection(true);
    pathList->setSelectionMode(QAbstractItemView::SingleSelection);
    pathList->UniformRows = true;
    PushButton1 = button("Edit", 426, 3, 63, 20);
    PushButton1->setDefault(true);
    LPrGrid = new SendList(content, {"No.", "Program", "Send"}, 2);
    LPrGrid->setGeometry(40, 156, 445, 254);
    LPrGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    LPrGrid->setColumnWidth(0, 38);
    LPrGrid->setColumnWidth(2, 55);
    LPrGrid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    FacList = new SendList(content, {" ", "Bank Name"}, -1);
    FacList->setGeometry(546, 51, 445, 93);
    FacList->setColumnWidth(0, 38);
    FacList->horizontalHeader()->setStretchLastSection(true);
    FacList->setSelectionMode(QAbstractItemView::SingleSelection);
    FPrGrid = new SendList(content, {"No.", "Program", "Category", "Send"}, 3);
    FPrGrid->setGeometry(556, 164, 445, 254);
    FPrGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FPrGrid->setColumnWidth(0, 38);
    FPrGrid->setColumnWidth(2, 0);
    FPrGrid->setColumnWidth(3, 55);
    FPrGrid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    Tab1 = button("Phantom Banks", 4, 2, 108, 20);
    Tab12 = button("Factory Banks", 119, 2, 110, 20);
    for (int r = 0; r < 12; ++r) {
        FacList->AddRow("");
        FacList->SetCell(r, 1, kFactoryNames[r]);
    }
    resize(512, 418 + Bar->sizeHint().height());

    connect(Tab1, &QPushButton::clicked, this, [this] { SwitchPhan(0); });
    connect(Tab12, &QPushButton::clicked, this, [this] { SwitchPhan(1); });
    connect(AddBT, &QPushButton::clicked, this, &PhanSnd::AddBT_Action);
    connect(PushButton1, &QPushButton::clicked, this, &PhanSnd::PushButton1_Action);
    connect(pathList, &QTableWidget::itemSelectionChanged, this, &PhanSnd::pathList_Change);
    LPrGrid->CellClick = [this](int r, int c, bool ctx) { return LPrGrid_CellClick(r, c, ctx); };
    LPrGrid->AcceptsDrop = &PhanSnd::LPrGrid_Accepts;
    LPrGrid->DropObject = [this](const QMimeData* item) { LPrGrid_DropObject(item); };
    LPrGrid->setAcceptDrops(true);
    LPrGrid->ContextMenu = [this](const QPoint& at) {
        QMenu menu;
        for (const auto& [tag, text] : LPrGrid_MenuItems()) {
            if (tag == 0) {
                menu.addSeparator();
                continue;
            }
            connect(menu.addAction(text), &QAction::triggered, this,
                    [this, tag = tag] { LPrGrid_ContextualMenuAction(tag); });
        }
        menu.exec(at);
    };
    connect(LPrGrid, &QTableWidget::itemDoubleClicked, this, [this] { LPrGrid_DoubleClick(); });
    connect(LPrGrid, &QTableWidget::cellChanged, this, &PhanSnd::LPrGrid_CellTextChange);
    connect(LPrGrid->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] { LPrGrid_LostFocus(); });
    connect(FacList, &QTableWidget::itemSelectionChanged, this, &PhanSnd::FacList_Change);
    FPrGrid->CellClick = [this](int r, int c, bool ctx) { return FPrGrid_CellClick(r, c, ctx); };
    FPrGrid->ContextMenu = [this](const QPoint& at) {
        QMenu menu;
        connect(menu.addAction(FPrGrid_MenuItem()), &QAction::triggered, this, &PhanSnd::mnufactcopy);
        menu.exec(at);
    };
    AddMenuHandlers();
    RenameFollowUps::Installed().PhantomRenamed = [](int bank, int slot) {
        if (bank == mPhantomBank && SlotHoldsProgram(bank, slot)) PhanShowName(slot, PHANP[bank][slot]->Name);
    };
}

PhanSnd::~PhanSnd()
{
    // An editor still open closes as the lists go: nothing of this window may answer it then.
    LPrGrid->itemDelegate()->disconnect(this);
    LPrGrid->disconnect(this);
    RenameFollowUps::Installed().PhantomRenamed = nullptr;
}

void PhanSnd::AddMenuHandlers()
{
    auto on = [this](const char* name, int index, auto handler) {
        if (QAction* item = Bar->Item(name, index)) connect(item, &QAction::triggered, this, handler);
    };
    on("FileLoadRovovezBank", -1, [this] { _FileLoadRovovezBank_Action(); });
    on("FileSaveAs", -1, [this] { _FileSaveAs_Action(); });
    for (int i = 0; i < 4; ++i) {
        on("LoadFromProgramBank", i, [this, i] { _LoadFromProgramBank_Action(i); });
        on("MidiDumpBanktoBank", i, [this, i] { _MidiDumpBanktoBank_Action(i); });
    }
    on("LoadFromGeneticsTopOffSpring", -1, [this] { _LoadFromGeneticsTopOffSpring_Action(); });
    on("FileClose", -1, [this] { _FileClose_Action(); });
    on("EditCopy", -1, [this] { _EditCopy_Action(); });
    on("EditPaste", -1, [this] { _EditPaste_Action(); });
    on("EditRename", -1, [this] { _EditRename_Action(); });
    on("EditInsterInitialProgram", -1, [this] { _EditInstertInitialProgram_Action(); });
    on("EditClearBank", -1, [this] { _EditClearBank_Action(); });
}

void PhanSnd::Event_Open()
{
    mPhantomBank = -1;
    pathList->setRowCount(0);
    for (int i = 0; i < 100; ++i) pathList->AddRow(std::to_string(i + 1) + ".");
    LPrGrid->setRowCount(0);
    for (int j = 0; j < 128; ++j) LPrGrid->AddRow("S" + Slot3(j));
    display_.Attach(this);
    ReadListOnce();
    for (int b = 0; b < 100; ++b) ShowBankRow(b);
    pathList->SetListIndex(0);  // shows bank 1 through the change handler
    SwitchPhan(0);
    ResizeMe();
    show();
}

void PhanSnd::SwitchPhan(int tab)
{
    TabNo = tab;
    for (QWidget* w : {static_cast<QWidget*>(pathList), static_cast<QWidget*>(LPrGrid), static_cast<QWidget*>(AddBT),
                       static_cast<QWidget*>(FacList), static_cast<QWidget*>(FPrGrid)})
        w->hide();
    pathList->move(10, 50);
    LPrGrid->move(10, 155);
    FacList->move(10, 50);
    FPrGrid->move(10, 155);
    if (tab == 0) {
        FacList->move(10, -550);
        FPrGrid->move(-5000, 10);
        pathList->show();
        LPrGrid->show();
        AddBT->show();
    } else {
        LPrGrid->move(-10000, 155);
        FacList->show();
        FPrGrid->show();
    }
}

void PhanSnd::ResizeMe()
{
    const int w = centralWidget()->width(), h = centralWidget()->height();
    const int width = std::max(0, w - 2 * pathList->x());
    // Below a height of 180 the grids keep a height of zero.
    const int gridHeight = std::max(0, h - LPrGrid->y() - 24);
    pathList->resize(width, 99);
    LPrGrid->resize(width, gridHeight);
    FPrGrid->resize(width, gridHeight);
    FacList->resize(width, 93);
}

void PhanSnd::ShowBankRow(int bank)
{
    if (bank < 0 || bank >= pathList->rowCount()) return;
    const std::string& path = BankPaths[bank];
    pathList->SetCell(bank, 1, RUV_FileL_Module::GetFileName(path));
    pathList->SetCell(bank, 2, path);
}

void PhanSnd::ShowProgramRow(int slot)
{
    if (slot < 0 || slot >= LPrGrid->rowCount()) return;
    const QSignalBlocker quiet(LPrGrid);
    LPrGrid->SetCell(slot, 1, RowName[slot]);
    LPrGrid->SetCell(slot, 2, RowSend[slot] ? "->" : "");
}

void PhanSnd::SelectBankRow(int bank)
{
    selectingBack_ = true;
    pathList->SetListIndex(bank);
    selectingBack_ = false;
}

void PhanSnd::pathList_Change()
{
    if (selectingBack_) return;
    const int row = pathList->ListIndex();
    if (row < 0) return;
    ChangePhanBank(std::atoi(pathList->Cell(row, 0).c_str()) - 1);
}

bool PhanSnd::LPrGrid_CellClick(int row, int column, bool contextual)
{
    if (Q_Declar::GONOT || row < 0) return true;
    if (LPrGrid->Cell(row, 1).empty()) return true;
    PhantomProg = row;
    if (contextual) return true;
    if (!SlotHoldsProgram(PhantomBank, row)) return true;
    if (column == 2) {
        Q_Declar::EchoGuard guard;
        PHANP[PhantomBank][row]->SendnDisplay();
    }
    Silence();
    return false;
}

void PhanSnd::LPrGrid_DoubleClick()
{
    const int r = LPrGrid->ListIndex();
    if (r < 0 || !SlotHoldsProgram(PhantomBank, r)) return;
    lastRow = r;
    editingRow_ = r;
    LPrGrid->EditCell(r, 1);
}

void PhanSnd::LPrGrid_CellTextChange(int row, int column)
{
    if (column != 1 || row != editingRow_ || !SlotHoldsProgram(PhantomBank, row)) return;
    PHANP[PhantomBank][row]->Name = RUV_Midi_Module::Format_Name(LPrGrid->Cell(row, 1));
    RowName[row] = LPrGrid->Cell(row, 1);
    PhantomBankChg[PhantomBank] = true;
}

void PhanSnd::LPrGrid_LostFocus()
{
    LPrGrid->PlainCell(lastRow, 1);
    editingRow_ = -1;
}

bool PhanSnd::LPrGrid_Accepts(const QMimeData* item)
{
    const std::string tag = New_Declarations::DragTag(item);
    return (tag == New_Declarations::kTheKid || tag == New_Declarations::kTopOffspring) &&
           New_Declarations::drag_prg_count > 0 && New_Declarations::drag_prg[0];
}

void PhanSnd::LPrGrid_DropObject(const QMimeData* item)
{
    // One program a drop; the grid's row is written by the store, which also marks the bank changed.
    if (!LPrGrid_Accepts(item)) return;
    const auto program = New_Declarations::drag_prg[0];
    New_Declarations::drag_prg_count = 0;
    DropProgram(*program);
}

std::vector<std::pair<int, QString>> PhanSnd::LPrGrid_MenuItems() const
{
    const int slot = PhantomProg;
    const bool holds = SlotHoldsProgram(PhantomBank, slot);
    const QString name = holds ? Qs(PHANP[PhantomBank][slot]->Name) : QString();
    const QString number = QString::fromStdString(LPrGrid->Cell(slot, 0));
    return {{1, holds ? "Copy " + name : "Copy"},
            {2, Qs(ProgramClipboard::PasteCaption())},
            {3, holds ? "Rename " + number + " " + name : "Rename"},
            {0, "-"},
            {4, "Initialize " + number}};
}

void PhanSnd::LPrGrid_ContextualMenuAction(int tag)
{
    switch (tag) {
        case 1:
            mnuCopyNamed();
            break;
        case 2:
            mnuPaste();
            break;
        case 3:
            mnuRename();
            break;
        case 4:
            mnuInit();
            break;
        default:
            break;
    }
}

void PhanSnd::AddBT_Action()
{
    const auto current = EditBuffer::Current().Take("Add Current Program", "added");
    if (!current) return;
    auto record = std::make_shared<Rovovez_Program>(*current);
    PHANP[PhantomBank][PhantomProg] = record;
    PhantomBankChg[PhantomBank] = true;
    if (PhantomBank == mPhantomBank) PhanShowName(PhantomProg, record->Name);
}

void PhanSnd::PushButton1_Action()
{
    const auto& slot = PHANP[PhantomBank][PhantomProg];
    if (!slot || slot->Data.empty()) return;
    Program_Functions::Program_Edit_Display(*slot, true);
}

void PhanSnd::mnuCopy()
{
    CopySlots(SelectedRows(LPrGrid));
}

void PhanSnd::mnuCopyNamed()
{
    CopySlots({PhantomProg});
}

void PhanSnd::mnuPaste()
{
    PasteIntoCurrentSlot();
}

void PhanSnd::mnuRename()
{
    if (!SlotHoldsProgram(PhantomBank, PhantomProg)) return;
    renwin::get()->Set_Rename("PH", PhantomBank, PhantomProg, "S: " + Slot3(PhantomProg),
                              PHANP[PhantomBank][PhantomProg]->Name, this);
    PhantomBankChg[PhantomBank] = true;
}

void PhanSnd::mnuInit()
{
    InitializeCurrentSlot();
}

// ---- Factory tab ----

void PhanSnd::FacList_Change()
{
    const int r = FacList->ListIndex();
    if (r < 0 || r > 11) return;
    const std::string file = kFactoryFiles[r / 4];
    const Bytes image = FactoryPresets::Image(file);
    if (image.empty()) {
        // Told once per file while the window is open; the rows stay as they were.
        if (toldMissing_.insert(file).second) FactoryPresets::TellMissing(file);
        return;
    }
    Load_Rovovez_Fact(image, r % 4);
}

void PhanSnd::Load_Rovovez_Fact(const Bytes& image, int bank)
{
    if (bank < 0 || bank > 3) return;
    const std::size_t dataAt = bank * AllDataLayout::kBankBytes;
    const Bytes block = dataAt < image.size() ? image.substr(dataAt, AllDataLayout::kBankBytes) : Bytes();
    for (int i = 0; i < 128; ++i) {
        auto program = std::make_shared<Rovovez_Program>();
        const std::size_t at = static_cast<std::size_t>(i) * 192;
        program->SetData(at < block.size() ? block.substr(at, 192) : Bytes());
        FactP[i] = program;
    }
    const std::size_t namesAt = AllDataLayout::kNamesOffset + bank * AllDataLayout::kNamesBlock;
    if (namesAt + AllDataLayout::kNamesBlock <= image.size())
        for (int j = 0; j < 128; ++j) FactP[j]->Name = image.substr(namesAt + j * 16, 16);
    FPrGrid->setRowCount(0);
    for (int j = 0; j < 128; ++j) {
        FPrGrid->AddRow(std::to_string(j + 1));
        FPrGrid->SetCell(j, 1, FactP[j]->Name);
    }
}

bool PhanSnd::FPrGrid_CellClick(int row, int column, bool contextual)
{
    if (Q_Declar::GONOT || row < 0) return false;
    if (FPrGrid->Cell(row, 1).empty()) return true;
    FactProg = std::atoi(FPrGrid->Cell(row, 0).c_str()) - 1;
    if (contextual) return true;
    if (FactProg < 0 || FactProg > 127 || !FactP[FactProg] || !FactP[FactProg]->OK()) return false;
    if (column == 3) {
        Q_Declar::EchoGuard guard;
        FactP[FactProg]->SendnDisplay();
    }
    Silence();
    return false;
}

QString PhanSnd::FPrGrid_MenuItem() const
{
    if (FactProg < 0 || FactProg > 127 || !FactP[FactProg] || !FactP[FactProg]->OK()) return "Copy";
    return "Copy " + QString::fromStdString(Slot3(FactProg)) + " " + Qs(FactP[FactProg]->Name);
}

void PhanSnd::mnufactcopy()
{
    if (FactProg < 0 || FactProg > 127 || !FactP[FactProg] || !FactP[FactProg]->OK()) return;
    ProgramClipboard::Clear();
    for (int i = 0; i < FPrGrid->rowCount() && i < 128; ++i) ProgramClipboard::Append(FactP[i].get());
}

// ---- Menu commands ----

void PhanSnd::_FileLoadRovovezBank_Action()
{
    if (TabNo > 0) return;
    Files_Module::F_LOAD(FileKind::PhantomBank, "", PhantomBank, 0);
}

void PhanSnd::_FileSaveAs_Action()
{
    if (TabNo > 0) return;
    SaveCurrentBankAs();
}

void PhanSnd::_LoadFromProgramBank_Action(int index)
{
    if (TabNo > 0) return;
    LoadFromBankToPhantom(index, PhantomBank);
}

void PhanSnd::_LoadFromGeneticsTopOffSpring_Action()
{
    if (TabNo > 0) return;
    LoadTopOffspring();
}

void PhanSnd::_FileClose_Action()
{
    // Hidden, the window keeps its tab and lists; the banks keep what they hold.
    hide();
}

void PhanSnd::_EditCopy_Action()
{
    if (TabNo == 0)
        mnuCopy();
    else
        mnufactcopy();
}

void PhanSnd::_EditPaste_Action()
{
    if (TabNo <= 0) mnuPaste();
}

void PhanSnd::_EditRename_Action()
{
    if (TabNo <= 0) mnuRename();
}

void PhanSnd::_EditInstertInitialProgram_Action()
{
    if (TabNo <= 0) InstertInitialPrograms();
}

void PhanSnd::_EditClearBank_Action()
{
    if (TabNo <= 0) RemoveBank(PhantomBank);
}

void PhanSnd::_MidiDumpBanktoBank_Action(int index)
{
    if (TabNo > 0) return;
    DumpPhantomBank(index, PhantomBank);
    TransferWindows::OpenTransmitQueued(ReceiveType::ProgramBankA + index);
}

// ---- Window events ----

void PhanSnd::closeEvent(QCloseEvent* event)
{
    // The next opening shows bank 1 again. Changes no file keeps stay with their banks in the
    // store, which the quit asks about and which a bank shows again when it is shown.
    LeaveShownBank();
    display_.Detach();
    event->accept();
}

void PhanSnd::paintEvent(QPaintEvent*)
{
    if (ControlDraw::IsDarkMode()) return;
    QPainter p(this);
    p.fillRect(rect(), QColor(0x0B, 0x0B, 0x0B));
}

void PhanSnd::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    ResizeMe();
}

void PhanSnd::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) setFocus();
}
