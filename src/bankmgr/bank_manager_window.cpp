// MBANK: the window's frame and controls, its opening and activation, the bank and library
// lists it shows, selections, painting and the category rows' mouse handling.
#include "bankmgr/bank_manager_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QMenu>
#include <QPainter>
#include <algorithm>

#include "bankmgr/bank_manager_menu.h"
#include "controls/control_drawing.h"
#include "core/global_state.h"
#include "core/single_instance.h"
#include "files/preferences_file.h"
#include "midi/input_targets.h"
#include "midi/key_notes.h"
#include "skin/window_fonts.h"
#include "sysex/edit_buffer.h"
#include "sysex/key_entry.h"

using ControlDraw::Hex;

namespace {

bool quitting = false;

constexpr int kContentWidth = 979;
constexpr int kContentHeight = 557;

QString Latin1(const Bytes& b)
{
    return QString::fromLatin1(b.data(), static_cast<qsizetype>(b.size()));
}

void SetTextColour(QWidget* w, const QColor& colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, colour);
    pal.setColor(QPalette::ButtonText, colour);
    w->setPalette(pal);
}

QString ThreeDigits(int n)
{
    return QString::number(n).rightJustified(3, '0');
}

}  // namespace

namespace BankManagerReach {
Entries& Installed()
{
    static Entries entries;
    return entries;
}
}  // namespace BankManagerReach

MBANK::MBANK()
{
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] { quitting = true; });
    Layout();
}

MBANK::~MBANK()
{
    Q_Declar::Win_Lib = 0;
}

MBANK* MBANK::get()
{
    if (!InstanceSlot<MBANK>()) {
        auto* window = new MBANK;
        InstanceSlot<MBANK>() = window;
        window->Event_Open();
        window->show();
        window->Event_Activate();
    }
    return InstanceSlot<MBANK>();
}

MBANK* MBANK::existing()
{
    return InstanceSlot<MBANK>();
}

MenuBank* MBANK::Menu() const
{
    return qobject_cast<MenuBank*>(menuBar());
}

void MBANK::Layout()
{
    setMenuBar(MenuBank::get());
    setWindowTitle("Rovovez Bank Manager");
    // A titled top-level window with close, minimise and zoom buttons and no full-screen button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    Canvas = new MBankCanvas(this);
    // The ground takes the focus from a press on itself only (MBankCanvas): a press on a
    // button that takes no focus leaves it where it is, so the category name being edited
    // keeps it while its window's buttons are pressed.
    Canvas->setFocusPolicy(Qt::TabFocus);
    Canvas->paint = [this](QPainter& g) { Event_Paint(g); };
    Canvas->mouseDown = [this](int x, int y) { Event_MouseDown(x, y); };
    setCentralWidget(Canvas);
    Canvas->installEventFilter(this);
    const int bar = menuBar()->isNativeMenuBar() ? 0 : menuBar()->sizeHint().height();
    setMinimumSize(343, 100 + bar);
    setMaximumSize(32000, 32000);
    resize(kContentWidth, kContentHeight + bar);
    CreateControls();
    AddMenuHandlers();
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        connect(menu, &QMenu::aboutToShow, this, [this] { UpdateMenuEnabling(); });
    UpdateMenuEnabling();
}

void MBANK::CreateControls()
{
    QWidget* c = Canvas;
    const QColor white = Hex(0xFFFFFF);
    TimerReq = new QTimer(this);
    TimerReq->setInterval(1000);

    auto makeCatN = [&](int i, int top) {
        auto* label = new MBankCatN(i, c);
        label->setGeometry(398, top, 140, 15);
        label->setText("-");
        label->setFont(WindowFonts::System(i == 0 ? 13 : 12, i == 0));
        SetTextColour(label, white);
        label->setAcceptDrops(true);  // the label's open step: it takes program drags
        label->accepts = [](const std::string&) { return true; };
        connect(label, &MBankCatN::DropObject, this, &MBANK::CatN_DropObject);
        connect(label, &MBankCatN::MouseDown, this, &MBANK::CatN_MouseDown);
        connect(label, &MBankCatN::ContextualMenu, this, &MBANK::CatN_ContextualMenu);
        connect(label, &MBankCatN::MouseEnter, this, &MBANK::CatN_MouseEnter);
        connect(label, &MBankCatN::MouseExit, this, &MBANK::CatN_MouseExit);
        CatN[i] = label;
    };
    for (int i = 31; i >= 16; --i) makeCatN(i, 330 + 16 * (31 - i));
    for (int i = 31; i >= 0; --i) {
        auto* label = new MBankCatNu(i, c);
        label->setGeometry(562, i < 16 ? 76 + 16 * i : 332 + 16 * (31 - i), 34, 13);
        label->setText("-");
        label->setAlignment(Qt::AlignCenter);
        label->setFont(WindowFonts::System(11));
        SetTextColour(label, white);
        connect(label, &MBankCatNu::MouseDown, this, &MBANK::CatNu_MouseDown);
        CatNu[i] = label;
    }
    Stat = new QLabel("-", c);
    Stat->setObjectName("Stat");
    Stat->setGeometry(34, 609, 320, 13);
    Stat->setAlignment(Qt::AlignCenter);
    Stat->setFont(WindowFonts::System(10));
    SetTextColour(Stat, Hex(0x0000FF));
    for (int i = 15; i >= 6; --i) makeCatN(i, 170 + 16 * (i - 6));
    for (int i = 5; i >= 1; --i) makeCatN(i, 90 + 16 * (i - 1));
    makeCatN(0, 74);

    auto makeList = [&](int left, int width, int height) {
        auto* list = new MBankList(c);
        list->setGeometry(left, 75, width, height);
        list->setFont(WindowFonts::System(13));
        list->setFrameShape(QFrame::StyledPanel);
        // Its open step: the list takes program drags.
        connect(list, &List_BoxClass::OpenMe, list, [list] { list->setAcceptDrops(true); });
        connect(list, &MBankList::KeyTyped, this, [this](QKeyEvent* e) { Event_KeyDown(e); });
        return list;
    };
    LbGrid = makeList(658, 282, 446);
    LbGrid->setObjectName("LbGrid");
    LbGrid->dragRow = [this](int row) { return LbGrid_DragRow(row); };
    LbGrid->accepts = [](const std::string& tag) { return tag != New_Declarations::kLibPanel; };
    connect(LbGrid, &MBankList::DropObject, this, &MBANK::LbGrid_DropObject);
    connect(LbGrid, &QTableWidget::itemSelectionChanged, this, &MBANK::LbGrid_Change);
    connect(LbGrid, &MBankList::Chosen, this, &MBANK::AuditionLibSelection);
    connect(LbGrid, &QTableWidget::cellDoubleClicked, this, [this] { RenameL(); });
    PrGrid = makeList(14, 249, 470);
    PrGrid->setObjectName("PrGrid");
    PrGrid->SetColumnWidths("70,300,200");
    PrGrid->dragRow = [this](int row) { return PrGrid_DragRow(row); };
    PrGrid->accepts = [](const std::string& tag) { return tag != New_Declarations::kBankPreset; };
    connect(PrGrid, &MBankList::DropObject, this, &MBANK::PrGrid_DropObject);
    connect(PrGrid, &QTableWidget::itemSelectionChanged, this, &MBANK::PrGrid_Change);
    connect(PrGrid, &MBankList::Chosen, this, &MBANK::AuditionBankSelection);
    connect(PrGrid, &QTableWidget::cellDoubleClicked, this, [this] { RenameB(); });

    EditCat = new QLineEdit(c);
    EditCat->setObjectName("EditCat");
    EditCat->setGeometry(641, 42, 80, 22);
    EditCat->setFont(WindowFonts::System(12));
    EditCat->setStyleSheet("QLineEdit { color: #000000; background: #FFFFFF; }");
    EditCat->setAttribute(Qt::WA_MacShowFocusRect, false);
    EditCat->hide();
    EditCat->installEventFilter(this);
    connect(EditCat, &QLineEdit::textEdited, this, &MBANK::EditCat_KeyDown);
    connect(EditCat, &QLineEdit::returnPressed, this, &MBANK::EditCat_Done);

    auto makeButton = [&](const char* caption, int left, int top, int width, int height, int size) {
        auto* button = new QPushButton(caption, c);
        button->setGeometry(left, top, width, height);
        button->setFont(WindowFonts::System(size));
        // Buttons take no keyboard focus: the category editor keeps it while a button is pressed.
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    };
    PushB1 = makeButton("Edit", 301, 2, 60, 20, 11);
    connect(PushB1, &QPushButton::clicked, this, &MBANK::PushB1_Action);
    BankBut = makeButton("Bank", 14, 50, 249, 20, 12);
    BankMenu = new QMenu(BankBut);
    BankBut->setMenu(BankMenu);
    PushB2 = makeButton("Edit", 773, 2, 60, 20, 11);
    connect(PushB2, &QPushButton::clicked, this, &MBANK::PushB2_Action);
    PushB0 = makeButton("Add Current Program", 392, 2, 149, 20, 11);
    connect(PushB0, &QPushButton::clicked, this, [this] { ButB_Action(0); });
    SSCommand1_2 = makeButton(" ", 616, 76, 30, 14, 12);
    SSCommand1_2->setIcon(QIcon(QPixmap::fromImage(ControlDraw::Skin("ArrowRedLeft.png"))));
    SSCommand1_2->setStyleSheet("QPushButton { padding-left: 3px; }");
    connect(SSCommand1_2, &QPushButton::clicked, this, &MBANK::SSCommand1_Action);
    const struct {
        int left;
        const char* caption;
    } row[8] = {{0, ""},           {9, "Load"},   {75, "Save"},  {141, "Receive"},
                {207, "Transmit"}, {641, "Load"}, {707, "Save"}, {575, "New"}};
    for (int i = 1; i <= 7; ++i) {
        ButB[i] = makeButton(row[i].caption, row[i].left, 2, 60, 20, 11);
        connect(ButB[i], &QPushButton::clicked, this, [this, i] { ButB_Action(i); });
    }
    ArrowToLib = new ArrowButton(c);
    ArrowToLib->setGeometry(328, 70, 34, 140);
    ArrowToLib->Facing = 1;
    connect(ArrowToLib, &ArrowButton::Action, this, &MBANK::ArrowToLib_Action);
    ArrowToBank = new ArrowButton(c);
    ArrowToBank->setGeometry(328, 222, 34, 140);
    ArrowToBank->Facing = 0;
    connect(ArrowToBank, &ArrowButton::Action, this, &MBANK::ArrowToBank_Action);
    CatArr = new MBankMarker(c);
    CatArr->setGeometry(385, 76, 12, 12);
    AutoLAA = new LedCheckClassLb(c);
    AutoLAA->setGeometry(845, 2, 116, 16);
    // It governs both lists: a selection in either sends nothing while it is off.
    AutoLAA->setToolTip(
        "If enabled, programs selected in the bank or library list are sent to Rovovez for auditioning");
    AutoLAA->GroupType = 1;
    AutoLAA->tSize = 11;
    connect(AutoLAA, &LedCheckClassLb::OpenMe, this, [this] {
        AutoLAA->Caption = "Auto Audition";
        AutoLAA->tSize = 10;
    });
    AutoBLD = new LedCheckClassLb(c);
    AutoBLD->setGeometry(32, 30, 130, 14);
    AutoBLD->GroupType = 1;
    AutoBLD->tSize = 11;
    connect(AutoBLD, &LedCheckClassLb::OpenMe, this, [this] {
        AutoBLD->Caption = "Use Loaded Data";
        AutoBLD->tSize = 10;
    });
    AutoLAA->Open();
    AutoBLD->Open();
}

void MBANK::Event_Open()
{
    Q_Declar::Win_Lib = 1;
    LbGrid->SetColumnCount(3);
    LbGrid->SetColumnWidths("60,200,0");
    PrGrid->SetColumnCount(3);
    PrGrid->SetColumnWidths("70,300,200");
    BankMenu->clear();
    for (int b = 0; b < 4; ++b) {
        QAction* row = BankMenu->addAction(QString("Program Bank ") + QChar('A' + b));
        connect(row, &QAction::triggered, this, [this, b] { BankBut_Action(b); });
    }
    if (!Dude_Lib_Module::CatLabelsSet) New_Declarations::InitCat();
    for (int i = 0; i < 32; ++i) {
        CatN[i]->move(CatN[i]->x(), 75 + 18 * i);
        CatNu[i]->move(CatNu[i]->x(), 75 + 18 * i);
    }
    for (int i = 0; i < 32; ++i) CatN[i]->setText(QString::fromStdString(Dude_Lib_Module::CatLabel[i]));
    CatN[0]->setText("Library (unassigned)");
    ResizeMe();
    // The library as it stands (loaded or filled before the window existed), and the
    // bank lists' names and selection as they change.
    libraryDisplay_.Attach(this);
    bankDisplay_.Attach(this);
    namesDisplay_.Attach(this);
    // A new window starts on the current program; from then on it follows the selection as
    // it is shown (ShowSelection), never the shared values moved behind its back.
    ShowBank(std::clamp(Q_Declar::Cur_SBn, 0, 3));
    HighlightSlot(std::clamp(Q_Declar::Cur_SPr, 0, 127));
}

void MBANK::Event_Activate()
{
    // The bank and row shown already follow every selection shown elsewhere; the names are
    // brought up to date in place, so that a press that activates the window keeps its row.
    RefreshShownNames();
    UpdateMenuEnabling();
    Canvas->setFocus(Qt::ActiveWindowFocusReason);
}

void MBANK::ShowBank(int b)
{
    if (b < 0 || b > 3) return;
    const QString t = BankMenu->actions().value(b) ? BankMenu->actions().value(b)->text() : QString();
    const QString letter = t.isEmpty() ? QString(QChar('A' + b)) : t.right(1);
    if (b == shownBank_ && PrGrid->rowCount() == 128) {
        // The same bank again (after a load or a new bank): the rows and the highlight stay.
        RefreshShownNames();
    } else {
        // Another bank shows with no row highlighted: the slot of the bank shown before is
        // not one of this bank's.
        shownBank_ = b;
        Cur_InBank = -1;
        const QSignalBlocker quiet(PrGrid);
        PrGrid->setUpdatesEnabled(false);
        PrGrid->DeleteAllRows();
        PrGrid->setRowCount(128);
        for (int r = 0; r < 128; ++r) {
            const auto& program = Q_Declar::RVZ_PROG[b][r];
            PrGrid->setItem(r, 1, new QTableWidgetItem(program ? Latin1(program->Name) : QString()));
            PrGrid->setItem(r, 0, new QTableWidgetItem(letter + ThreeDigits(r + 1)));
            PrGrid->setItem(r, 2, new QTableWidgetItem(QString::number(r)));
        }
        PrGrid->setUpdatesEnabled(true);
    }
    BankBut->setText(t);
    MenuBank* menu = Menu();
    if (!menu) return;
    const std::pair<const char*, const char*> items[] = {
        {"mnuLUD", "Load to "}, {"mnuSUD", "Save "}, {"mnuTR", "Transmit "}, {"mnuRC", "Receive "}};
    for (const auto& [code, prefix] : items)
        if (QAction* item = menu->Item(code)) item->setText(QString(prefix) + t);
}

void MBANK::RefreshNames(int bank)
{
    if (bank == shownBank_) RefreshShownNames();
}

void MBANK::RefreshShownNames()
{
    if (PrGrid->rowCount() != 128) return;
    for (int r = 0; r < 128; ++r) {
        const auto& program = Q_Declar::RVZ_PROG[shownBank_][r];
        const QString name = program ? Latin1(program->Name) : QString();
        QTableWidgetItem* item = PrGrid->item(r, 1);
        if (item && item->text() != name) item->setText(name);
    }
}

void MBANK::SetBankListName(int bank, int number, const Bytes& name16)
{
    if (PrGrid->rowCount() != 128 || bank != shownBank_ || number < 0 || number > 127) return;
    if (QTableWidgetItem* item = PrGrid->item(number, 1)) item->setText(Latin1(name16));
}

void MBANK::ShowSelection(int bank, int program)
{
    if (bank < 0 || bank > 3 || program < 0 || program > 127) return;
    ShowBank(bank);
    HighlightSlot(program);
}

void MBANK::HighlightSlot(int program)
{
    if (program < 0 || program > 127 || PrGrid->rowCount() != 128) return;
    Cur_InBank = program;
    if (PrGrid->FirstSelected() == program) return;
    Q_Declar::EchoGuard guard;
    PrGrid->SetListIndex(program);
    PrGrid->scrollTo(PrGrid->model()->index(program, 0));
}

void MBANK::BankBut_Action(int row)
{
    if (row < 0 || row > 3) return;
    // A view of another bank: the editor's current slot stays what the synthesizer plays, and the
    // bank shows with no row highlighted until one is chosen (ShowBank).
    ShowBank(row);
}

void MBANK::PrGrid_Change()
{
    if (Q_Declar::GONOT || PrGrid->ListCount() == 0) return;
    const int row = PrGrid->FirstSelected();
    if (row < 0) {
        // No row highlighted any more: no slot to act on either.
        Cur_InBank = -1;
        return;
    }
    Change_BankSelection(row);
}

void MBANK::LbGrid_Change()
{
    if (Q_Declar::GONOT || LbGrid->ListCount() == 0) return;
    const int row = LbGrid->FirstSelected();
    if (row < 0) return;
    Change_LibSelection(row);
}

void MBANK::Change_BankSelection(int row)
{
    const int p = std::atoi(PrGrid->Cell(row, 2).c_str());
    if (p >= 0 && p <= 127) Cur_InBank = p;
}

void MBANK::Change_LibSelection(int row)
{
    Dude_Lib_Module::Cur_InLib = std::atoi(LbGrid->Cell(row, 2).c_str());
}

void MBANK::AuditionBankSelection()
{
    const int row = PrGrid->FirstSelected();
    if (Q_Declar::GONOT || !AutoLAA->Value || row < 0) return;
    const int p = std::atoi(PrGrid->Cell(row, 2).c_str());
    if (p < 0 || p > 127) return;
    // The row auditioned is the current program, bank and number together, whether it is
    // selected on the synthesizer or only put into the edit buffer.
    const int bank = shownBank_;
    ProgramDisplay::ShowSelection(bank, p);
    if (!AutoBLD->Value) {
        MidiInputTargets::SelectPrg(bank, p);
        return;
    }
    const auto& program = Q_Declar::RVZ_PROG[bank][p];
    if (!program || program->Data.empty()) return;
    Q_Declar::EchoGuard guard;
    // A copy: the send renames the voice while it reads the name.
    const Bytes name = program->Name;
    EditBuffer::Current().Put(program->Data, name);
}

void MBANK::AuditionLibSelection()
{
    const int row = LbGrid->FirstSelected();
    if (Q_Declar::GONOT || !AutoLAA->Value || row < 0) return;
    const Rovovez_Program* program = LibraryProgram(std::atoi(LbGrid->Cell(row, 2).c_str()));
    if (!program || program->Data.empty()) return;
    Q_Declar::EchoGuard guard;
    const Bytes name = program->Name;
    EditBuffer::Current().Put(program->Data, name);
}

void MBANK::ShowCategory(int cat)
{
    using namespace Dude_Lib_Module;
    if (cat < 0 || cat > 31) return;
    for (int i = 0; i < 32; ++i) CatN[i]->setFont(WindowFonts::System(i == cat ? 13 : 12, i == cat));
    // Filled while hidden and with its signals held back: drawn once, whatever the count.
    LbGrid->hide();
    CatArr->move(CatArr->x(), CatN[cat]->y() + 4);
    const QSignalBlocker quiet(LbGrid);
    LbGrid->DeleteAllRows();
    const int n = LIB_SIZE[cat];
    LbGrid->setRowCount(n);
    {
        // The rows exist: their texts need no change notice each, the hidden list is drawn anew when shown.
        const QSignalBlocker quietCells(LbGrid->model());
        for (int p = 0; p < n; ++p) {
            const auto& program = LIB_PRG[cat][p];
            LbGrid->setItem(p, 0, new QTableWidgetItem(ThreeDigits(p + 1)));
            LbGrid->setItem(p, 1, new QTableWidgetItem(program ? Latin1(program->Name) : QString()));
            LbGrid->setItem(p, 2, new QTableWidgetItem(QString::number(p)));
        }
    }
    CatNu[cat]->setText(QString::fromStdString(CountText(cat)));
    LbGrid->show();
}

void MBANK::ShowCount(int cat)
{
    if (cat >= 0 && cat < 32) CatNu[cat]->setText(QString::fromStdString(Dude_Lib_Module::CountText(cat)));
}

void MBANK::ShowEntryName(int position)
{
    const Rovovez_Program* program = LibraryProgram(position);
    if (!program || position >= LbGrid->rowCount()) return;
    if (QTableWidgetItem* item = LbGrid->item(position, 1)) item->setText(Latin1(program->Name));
}

const Rovovez_Program* MBANK::LibraryProgram(int position) const
{
    using namespace Dude_Lib_Module;
    const int cat = CategoryOrZero(Cur_Cat);
    if (position < 0 || position >= LIB_SIZE[cat]) return nullptr;
    return LIB_PRG[cat][position].get();
}

void MBANK::ResizeMe()
{
    if (!PrGrid || !LbGrid) return;
    const int h = Canvas->height();
    PrGrid->resize(PrGrid->width(), std::max(0, h - PrGrid->y() - 30));
    LbGrid->resize(LbGrid->width(), std::max(0, h - LbGrid->y() - 30));
}

void MBANK::Event_Paint(QPainter& g)
{
    if (!ControlDraw::IsDarkMode()) g.fillRect(0, 0, Canvas->width(), Canvas->height(), Hex(0x282828));
    for (const MBankCatN* label : CatN)
        g.fillRect(label->x() - 6, label->y(), label->width() + 6, label->height(), Hex(0x4F4F4F));
}

bool MBANK::Event_MouseDown(int x, int y)
{
    const QPushButton* a = SSCommand1_2;
    if (!(x > a->x() && x < a->x() + a->width())) return false;
    for (int i = 0; i < 32; ++i) {
        const int top = CatNu[i]->y();
        if (y > top && y < top + 16) {
            SSCommand1_2->move(a->x(), top);
            Cur_MoveTo = i;
            break;
        }
    }
    return false;
}

bool MBANK::Event_KeyDown(QKeyEvent* event)
{
    Key_Piano_Module::PlayNoteON(event->text().toStdString());
    event->accept();
    return true;
}

void MBANK::keyPressEvent(QKeyEvent* event)
{
    Event_KeyDown(event);
}

bool MBANK::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && Q_Declar::Win_Lib == 1) Event_Activate();
    return QMainWindow::event(event);
}

void MBANK::closeEvent(QCloseEvent* event)
{
    Key_Piano_Module::ReleaseAllNotes();
    if (!quitting) {
        // Kept for the whole run: lists, selections and switches are there when it comes back.
        hide();
        event->ignore();
        return;
    }
    Q_Declar::Win_Lib = 0;
    event->accept();
}

bool MBANK::CatN_MouseDown(int index)
{
    EditCat->hide();
    Dude_Lib_Module::Libra_DisplayCat(index);
    LbGrid->scrollToTop();
    return true;
}

void MBANK::CatN_ContextualMenu(int)
{
    CatN_DblClick(Dude_Lib_Module::Cur_Cat);
}

void MBANK::CatN_MouseEnter(int index)
{
    SetTextColour(CatN[index], Hex(0xFCD396));
}

void MBANK::CatN_MouseExit(int index)
{
    SetTextColour(CatN[index], Hex(0xFFFFFF));
}

bool MBANK::CatNu_MouseDown(int index)
{
    SSCommand1_2->move(SSCommand1_2->x(), CatNu[index]->y());
    Cur_MoveTo = index;
    return true;
}

void MBANK::CatN_DblClick(int index)
{
    if (index < 0 || index > 31) return;
    const MBankCatN* label = CatN[index];
    EditCat->setGeometry(label->x(), label->y(), label->width(), EditCat->height());
    RenTxTNo = Dude_Lib_Module::Cur_Cat;
    EditCat->setText(label->text().trimmed());
    EditCat->show();
    EditCat->setFocus(Qt::OtherFocusReason);
}

void MBANK::EditCat_GotFocus()
{
    NoGo = true;
}

void MBANK::EditCat_KeyDown(const QString& text)
{
    const int cat = Dude_Lib_Module::CategoryOrZero(RenTxTNo);
    Dude_Lib_Module::CatLabel[cat] = text.toStdString();
    Dude_Lib_Module::CatLabelsSet = true;
    CatN[cat]->setText(text);
}

void MBANK::EditCat_Done()
{
    EditCat->hide();
    NoGo = false;
}

void MBANK::EditCat_LostFocus()
{
    EditCat->hide();
    NoGo = false;
    Pref_Module::ReadWritePref("W");
}

bool MBANK::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Canvas && event->type() == QEvent::Resize) ResizeMe();
    if (watched == EditCat) {
        if (event->type() == QEvent::FocusIn) EditCat_GotFocus();
        // A menu opening takes the focus only while it is open.
        if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            EditCat_LostFocus();
    }
    return QMainWindow::eventFilter(watched, event);
}
