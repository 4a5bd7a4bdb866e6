// SndMut: the Program Genetics window's layout, menu bar, painting, breeding, exclusions, parents and Top Offspring.
#include "genetics/genetics_window.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QShortcut>
#include <QTableWidgetItem>
#include <cstdlib>

#include "bankmgr/bank_manager_window.h"
#include "controls/menu_items.h"
#include "controls/window_front.h"
#include "core/bank_manager_state.h"
#include "core/global_state.h"
#include "core/single_instance.h"
#include "core/slot_label.h"
#include "files/plain_message.h"
#include "skin/window_fonts.h"
#include "sysex/edit_buffer.h"
#include "sysex/key_entry.h"
#include "sysex/program_display.h"
#include "transfer/write_program_dialog.h"

namespace {

constexpr int kParameterRows = 192;
const QColor kBackground(0x31, 0x31, 0x31);
const QColor kText(0xF7, 0xF7, 0xF7);

QString Digits(int n)
{
    return QString("%1").arg(n, 3, 10, QChar('0'));
}

// The LEDs from the top down, with their captions.
struct LedRow {
    int top;
    int index;
    const char* caption;
};
constexpr LedRow kLeds[] = {
    {74, 6, "Sequencer Clk"},     {90, 7, "Sequencer Dest."}, {112, 10, "Sequencer 1"}, {128, 11, "Sequencer 2"},
    {144, 12, "Sequencer 3"},     {160, 13, "Sequencer 4"},   {182, 5, "Output"},       {198, 22, "Lo-Pass Filter"},
    {214, 23, "Delay"},           {230, 24, "Shape"},         {246, 9, "Modulation"},   {262, 25, "Controls"},
    {284, 1, "Oscillator 1"},     {300, 2, "Oscillator 2"},   {316, 3, "Oscillator 3"}, {332, 4, "Oscillator 4"},
    {354, 15, "LFO 1"},           {370, 16, "LFO 2"},         {386, 17, "LFO 3"},       {402, 18, "LFO 4"},
    {424, 19, "Filter Envelope"}, {440, 20, "VCA Envelope"},  {456, 21, "Envelope 3"},  {472, 26, "External Input"},
};

// The painted content area: the window's own background and texts.
class GeneticsPanel : public QWidget
{
public:
    explicit GeneticsPanel(SndMut* window) : QWidget(window), window_(window) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter g(this);
        window_->Event_Paint(g);
    }

private:
    SndMut* window_;
};

void SetupProgramList(MBankList* list, const char* widths)
{
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->horizontalHeader()->setVisible(false);
    list->verticalHeader()->setVisible(false);
    list->SetColumnWidths(widths);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

}  // namespace

namespace GeneticsReach {
Entries& Installed()
{
    static Entries entries;
    return entries;
}
}  // namespace GeneticsReach

SndMut::SndMut()
{
    setWindowTitle("Program Genetics");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    BuildMenuBar();
    panel_ = new GeneticsPanel(this);
    setCentralWidget(panel_);
    CreateControls(panel_);
    const int menuHeight = menuBar()->sizeHint().height();
    setMinimumSize(800, 500 + menuHeight);
    setMaximumSize(32000, 32000);
    resize(kWidth, kHeight + menuHeight);
    // "Edit" is the default button: Return answers it.
    for (int key : {Qt::Key_Return, Qt::Key_Enter})
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this, &SndMut::PushButton1_Action);
    KeyPianoEntry::PlayKeysOf(this);
    modeLink_.Attach(this);
}

SndMut::~SndMut() = default;

SndMut* SndMut::get()
{
    // Visible as it is made; later calls only return it.
    const bool made = !InstanceSlot<SndMut>();
    SndMut* w = OpenedInstance<SndMut>([] { return new SndMut; });
    if (made) w->show();
    return w;
}

SndMut* SndMut::existing()
{
    return InstanceSlot<SndMut>();
}

void SndMut::Show()
{
    SndMut* w = get();
    WindowFront::Show(w);
}

void SndMut::BuildMenuBar()
{
    QMenuBar* bar = menuBar();
    auto item = [this](QMenu* menu, const char* name, const QString& text, const QKeySequence& keys, auto handler) {
        QAction* action = AddWindowMenuItem(menu, name, text, keys);
        connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return action;
    };
    QMenu* file = bar->addMenu("&File");
    file->setObjectName("FileMenu");
    item(file, "FileRovovezBankManagerLibrarian", "Rovovez Bank Manager/Librarian", QKeySequence(Qt::CTRL | Qt::Key_L),
         &SndMut::_FileRovovezBankManagerLibrarian_Action);
    QAction* phantom = item(file, "FilePhantomProgramBanks", "Phantom Program Banks",
                            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L), &SndMut::_FilePhantomProgramBanks_Action);
    // The phantom banks window installs its opener when it is built into the editor.
    connect(file, &QMenu::aboutToShow, this,
            [phantom] { phantom->setEnabled(static_cast<bool>(GeneticsReach::Installed().ShowPhantomBanks)); });
    item(file, "FileQuit", "Close", QKeySequence(Qt::CTRL | Qt::Key_W), &SndMut::_FileQuit_Action);
    QMenu* edit = bar->addMenu("Edit");
    edit->setObjectName("EditMenu");
    item(edit, "EditClearTopOffspring", "Clear Top Offspring", QKeySequence(), &SndMut::_EditClearTopOffspring_Action);
}

void SndMut::CreateControls(QWidget* panel)
{
    PPGrid = new Listbox(panel, 3);
    PPGrid->setGeometry(684, 74, 216, 403);
    PPGrid->setHorizontalHeaderLabels({"No.", "E", "Parameter"});
    PPGrid->horizontalHeader()->setVisible(true);
    PPGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    PPGrid->horizontalHeader()->setMinimumSectionSize(0);
    PPGrid->verticalHeader()->setVisible(false);
    PPGrid->verticalHeader()->setMinimumSectionSize(1);
    PPGrid->verticalHeader()->setDefaultSectionSize(18);
    PPGrid->setColumnWidth(0, 30);
    PPGrid->setColumnWidth(1, 16);
    PPGrid->setColumnWidth(2, 170);
    PPGrid->setFont(WindowFonts::System(12));
    PPGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    PPGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    PPGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PPGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Cells on RGB 33, 51, 61 in white; the selected row's text black on the highlight.
    PPGrid->setStyleSheet(
        "QTableWidget { background-color: #21333D; color: #FFFFFF; gridline-color: #5A6A72; }"
        "QTableWidget::item:selected { color: #000000; background-color: #B5D5FF; }");
    connect(PPGrid, &QTableWidget::cellClicked, this, [this](int row, int column) { PPGrid_CellClick(row, column); });
    connect(PPGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item && item->column() == 1) PPGrid_CellAction(item->row(), 1);
    });

    static const char* const captions[4] = {"Mix", "Morph", "Mutate", "Random"};
    static const int lefts[4] = {6, 86, 167, 247};
    for (int i = 0; i < 4; ++i) {
        GenR[i] = new QPushButton(captions[i], panel);
        GenR[i]->setGeometry(lefts[i], 3, 76, 20);
        GenR[i]->setFont(WindowFonts::System(11));
        connect(GenR[i], &QPushButton::clicked, this, [this, i] { GenR_Action(i); });
    }
    ResetC[0] = new QPushButton("Reset", panel);
    ResetC[0]->setGeometry(762, 3, 60, 20);
    ResetC[0]->setFont(WindowFonts::System(11));
    connect(ResetC[0], &QPushButton::clicked, this, &SndMut::ResetC_Action);

    AutoA = new QCheckBox(panel);
    AutoA->setGeometry(328, 6, 15, 15);
    AutoA->setChecked(true);
    AutoA->setToolTip("Sends selected program to Rovovez edit buffer for auditioning");

    for (int index : {1, 0}) {
        auto* list = new MBankList(panel);
        list->Index = index;
        list->setGeometry(index == 0 ? 23 : 286, 50, 200, 135);
        list->setToolTip(index == 0 ? "Source 1" : "Source 2");
        SetupProgramList(list, "50,200");
        list->setShowGrid(true);
        list->setDragEnabled(false);
        list->setDragDropMode(QAbstractItemView::NoDragDrop);
        connect(list, &QTableWidget::cellClicked, this, [this, index](int row, int) { PrList_CellClick(index, row); });
        PrList[index] = list;
    }

    auto bankButton = [this, panel](const char* caption, int left, QMenu*& menu, void (SndMut::*handler)(int)) {
        auto* button = new QPushButton(caption, panel);
        button->setGeometry(left, 31, 200, 18);
        button->setFont(WindowFonts::System(12));
        button->setFocusPolicy(Qt::NoFocus);
        button->setStyleSheet("color: #000000;");
        menu = new QMenu(button);
        connect(button, &QPushButton::clicked, this, [this, button, &menu, handler] {
            // A menu closed without a choice leaves list, bank and caption as they were.
            if (QAction* chosen = menu->exec(button->mapToGlobal(QPoint(0, button->height()))))
                (this->*handler)(chosen->data().toInt());
        });
        return button;
    };
    MBSelect = bankButton("Mommy: Bank A", 23, MBMenu, &SndMut::MBSelect_Action);
    DBSelect = bankButton("Daddy: Bank A", 286, DBMenu, &SndMut::DBSelect_Action);

    TopList = new MBankList(panel);
    TopList->setGeometry(286, 205, 200, 313);
    SetupProgramList(TopList, "50,160");
    TopList->dragRow = [this](int row) { return TopList_DragRow(row); };
    TopList->accepts = [](const std::string&) { return true; };
    connect(TopList, &MBankList::DropObject, this, &SndMut::TopList_DropObject);
    connect(TopList, &QTableWidget::itemSelectionChanged, this, &SndMut::TopList_Change);
    connect(TopList, &MBankList::Chosen, this, &SndMut::TopList_Chosen);

    Kids = new MBankList(panel);
    Kids->setGeometry(23, 205, 200, 313);
    SetupProgramList(Kids, "50,160");
    Kids->dragRow = [this](int row) { return Kids_DragRow(row); };
    Kids->accepts = [](const std::string&) { return false; };
    connect(Kids, &QTableWidget::itemSelectionChanged, this, &SndMut::Kids_Change);
    connect(Kids, &MBankList::Chosen, this, &SndMut::Kids_Chosen);

    PushButton1 = new QPushButton("Edit", panel);
    PushButton1->setGeometry(622, 3, 60, 20);
    PushButton1->setFont(WindowFonts::System(11));
    PushButton1->setDefault(true);
    connect(PushButton1, &QPushButton::clicked, this, &SndMut::PushButton1_Action);
    PushButton2 = new QPushButton("Write", panel);
    PushButton2->setGeometry(692, 3, 60, 20);
    PushButton2->setFont(WindowFonts::System(11));
    connect(PushButton2, &QPushButton::clicked, this, &SndMut::PushButton2_Action);

    ArrowToTop = new ArrowButton(panel);
    ArrowToTop->Facing = 1;
    ArrowToTop->setGeometry(238, 205, 34, 140);
    ArrowToTop->hide();
    connect(ArrowToTop, &ArrowButton::Action, this, [this](int) { ArrowToTop_Action(); });

    for (int index : ProgramGenetics::ExclusionGroupIndexes()) {
        auto* led = new LedCheckClass(panel);
        led->Index = index;
        for (const LedRow& row : kLeds)
            if (row.index == index) led->setGeometry(525, row.top, 136, 13);
        connect(led, &LedCheckClass::Clicked, this, [this, index](int) { EXCLF_Clicked(index); });
        EXCLF[index] = led;
    }
}

// ---- Window events

void SndMut::Event_Open()
{
    Q_Declar::Win_GENE = 1;
    BnkM_Click(0);
    BnkD_Click(0);
    const QSignalBlocker block(PPGrid);
    PPGrid->DeleteAllRows();
    PPGrid->setRowCount(kParameterRows);
    for (int i = 0; i < kParameterRows; ++i) {
        PPGrid->SetCell(i, 0, Digits(i).toStdString());
        auto* box = new QTableWidgetItem;
        box->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        box->setCheckState(Qt::Unchecked);
        PPGrid->setItem(i, 1, box);
        PPGrid->SetCell(i, 2, Q_Declar::SndLab[i]);
    }
    for (int bank = 0; bank < 4; ++bank) {
        const QString text = QString("Bank %1").arg(QChar('A' + bank));
        MBMenu->addAction(text)->setData(bank);
        DBMenu->addAction(text)->setData(bank);
    }
    ResizeMe();
}

void SndMut::Event_Paint(QPainter& g)
{
    g.fillRect(0, 0, panel_->width(), panel_->height(), kBackground);
    g.setPen(kText);
    QFont font("Helvetica");
    font.setPixelSize(11);
    g.setFont(font);
    g.drawText(AutoA->x() + 23, AutoA->y() + 12, "Auto Audition");
    font.setBold(true);
    g.setFont(font);
    g.drawText(560, 50, "Exclude Program Parameters:");
    font.setBold(false);
    g.setFont(font);
    g.drawText(PPGrid->x() + 8, PPGrid->y() - 5, "No.");
    g.drawText(PPGrid->x() + 40, PPGrid->y() - 5, "E");
    g.drawText(PPGrid->x() + 70, PPGrid->y() - 5, "Parameters");
    const int x = EXCLF.at(1)->x() + 23;
    for (const auto& [index, led] : EXCLF)
        for (const LedRow& row : kLeds)
            if (row.index == index) g.drawText(x, led->y() + 12, row.caption);
    g.drawText(Kids->x() + 8, Kids->y() - 5, "The Kids");
    g.drawText(TopList->x() + 8, TopList->y() - 5, "Top Offspring");
}

void SndMut::ResizeMe()
{
    const int height = panel_->height() > 0 ? panel_->height() : kHeight;
    PPGrid->resize(PPGrid->width(), height - PPGrid->y());
    Kids->resize(Kids->width(), height - Kids->y() - 22);
    TopList->resize(TopList->width(), Kids->height());
}

void SndMut::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (panel_) {
        panel_->resize(centralWidget()->size());
        ResizeMe();
    }
}

void SndMut::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) setFocus(Qt::ActiveWindowFocusReason);
}

void SndMut::closeEvent(QCloseEvent* event)
{
    // Closing only hides: the window keeps its state for the whole run and goes when the
    // application deletes its windows at quit.
    hide();
    event->ignore();
}

void SndMut::ShowMode(int)
{
    if (Q_Declar::Win_GENE > 0) hide();
}

// ---- Breeding and exclusions

void SndMut::GenR_Action(int index)
{
    if (index < 0 || index > 3) return;
    ProgramGenetics::Draws draws;  // a generator of its own for this press
    const int row1 = PrList[0]->ListIndex(), row2 = PrList[1]->ListIndex();
    if (row1 < 0 || row2 < 0) {
        PlainBox::Show("Please select Parent 1 and 2!");
        return;
    }
    Kids->DeleteAllRows();
    const auto& parent1 = Q_Declar::RVZ_PROG[GemBankM][row1];
    const auto& parent2 = Q_Declar::RVZ_PROG[GemBankD][row2];
    if (!parent1 || !parent1->OK() || !parent2 || !parent2->OK()) {
        PlainBox::Show("No Data, Dump the Program first!");
        return;
    }
    const auto kids =
        ProgramGenetics::Breed(static_cast<ProgramGenetics::BreedMode>(index), *parent1, *parent2, ExcFPar, draws);
    {
        const QSignalBlocker block(Kids);  // filling the list auditions nothing
        Kids->setRowCount(ProgramGenetics::kOffspring);
        for (int i = 0; i < ProgramGenetics::kOffspring; ++i) {
            Q_Declar::MW_Kid[i] = kids[i];
            Kids->SetCell(i, 0, Digits(i + 1).toStdString());
            Kids->SetCell(i, 1, kids[i]->Name);
        }
    }
    // The list takes the focus with a current row but no selection: the focus alone auditions nothing.
    Kids->selectionModel()->setCurrentIndex(Kids->model()->index(0, 0), QItemSelectionModel::NoUpdate);
    Kids->show();
    Kids->setFocus();
    ArrowToTop->show();
}

void SndMut::ResetC_Action()
{
    for (int j = 0; j < kParameterRows; ++j) SetExcluded(j, false);
    for (auto& [index, led] : EXCLF) led->SetValue(false);
}

void SndMut::SetExcluded(int row, bool excluded)
{
    if (row < 0 || row >= kParameterRows) return;
    ExcFPar[row] = excluded;
    if (QTableWidgetItem* box = PPGrid->item(row, 1)) box->setCheckState(excluded ? Qt::Checked : Qt::Unchecked);
}

void SndMut::PPGrid_CellAction(int row, int column)
{
    if (row < 0 || row >= kParameterRows || column != 1) return;
    if (QTableWidgetItem* box = PPGrid->item(row, 1)) ExcFPar[row] = box->checkState() == Qt::Checked;
}

bool SndMut::PPGrid_CellClick(int row, int column)
{
    if (row < 0 || row >= kParameterRows || column == 1) return false;
    SetExcluded(row, !ExcFPar[row]);
    return false;
}

void SndMut::EXCLF_Clicked(int index)
{
    const auto it = EXCLF.find(index);
    if (it == EXCLF.end()) return;
    const bool on = it->second->Value;
    for (int j : ProgramGenetics::ExclusionGroup(index)) SetExcluded(j, on);
}

// ---- Parents

void SndMut::FillParentList(int index, int bank)
{
    MBankList* list = PrList[index];
    const QSignalBlocker block(list);
    list->DeleteAllRows();
    list->setRowCount(128);
    // The slot labels and names as the main window's bank lists show them.
    for (int i = 0; i < 128; ++i) {
        list->SetCell(i, 0, BankLists::SlotLabel(bank, i));
        if (const auto& program = Q_Declar::RVZ_PROG[bank][i]) list->SetCell(i, 1, program->Name);
    }
    list->SetListIndex(-1);
}

void SndMut::BnkM_Click(int bank)
{
    if (bank < 0 || bank > 3) return;
    GemBankM = bank;
    FillParentList(0, bank);
}

void SndMut::BnkD_Click(int bank)
{
    if (bank < 0 || bank > 3) return;
    GemBankD = bank;
    FillParentList(1, bank);
}

void SndMut::MBSelect_Action(int row)
{
    if (row < 0 || row > 3) return;
    BnkM_Click(row);
    MBSelect->setText(QString("MOMMY: Bank %1").arg(QChar('A' + row)));
}

void SndMut::DBSelect_Action(int row)
{
    if (row < 0 || row > 3) return;
    BnkD_Click(row);
    DBSelect->setText(QString("DADDY: Bank %1").arg(QChar('A' + row)));
}

void SndMut::Audition(const Rovovez_Program& program)
{
    // A copy: the send renames the voice while it reads the name.
    const Bytes data = program.Data, name = program.Name;
    Q_Declar::EchoGuard guard;
    EditBuffer::Current().Put(data, name);
}

bool SndMut::PrList_CellClick(int index, int row)
{
    if (row < 0 || row > 127 || index < 0 || index > 1) return false;
    const int bank = index == 0 ? GemBankM : GemBankD;
    const auto& program = Q_Declar::RVZ_PROG[bank][row];
    if (AutoA->isChecked() && program && program->OK()) Audition(*program);
    return false;
}

// ---- Offspring and Top Offspring

void SndMut::Kids_Change()
{
    if (Q_Declar::GONOT) return;  // set by the editor itself: stays silent
    const int row = Kids->ListIndex();
    if (row < 0) return;
    const int index = std::atoi(Kids->Cell(row, 0).c_str()) - 1;
    if (index >= 0 && index < ProgramGenetics::kOffspring) kdrow = index;
}

void SndMut::TopList_Change()
{
    if (Q_Declar::GONOT) return;
    const int row = TopList->ListIndex();
    if (row < 0) return;
    const int index = std::atoi(TopList->Cell(row, 0).c_str()) - 1;
    if (index >= 0 && index < New_Declarations::TopKidsCount) torow = index;
}

void SndMut::Kids_Chosen()
{
    const int row = Kids->ListIndex();
    if (Q_Declar::GONOT || !AutoA->isChecked() || row < 0) return;
    const int index = std::atoi(Kids->Cell(row, 0).c_str()) - 1;
    if (index < 0 || index >= ProgramGenetics::kOffspring) return;
    if (const auto& kid = Q_Declar::MW_Kid[index]; kid && kid->OK()) Audition(*kid);
}

void SndMut::TopList_Chosen()
{
    const int row = TopList->ListIndex();
    if (Q_Declar::GONOT || !AutoA->isChecked() || row < 0) return;
    const int index = std::atoi(TopList->Cell(row, 0).c_str()) - 1;
    if (index < 0 || index >= New_Declarations::TopKidsCount) return;
    if (const auto& top = New_Declarations::TopKids[index]; top && top->OK()) Audition(*top);
}

QMimeData* SndMut::Kids_DragRow(int row)
{
    if (row < 0 || row >= ProgramGenetics::kOffspring || !Q_Declar::MW_Kid[row]) return nullptr;
    New_Declarations::drag_prg_count = 0;
    if (!New_Declarations::DragProgram(*Q_Declar::MW_Kid[row])) return nullptr;
    return New_Declarations::NewDragItem(New_Declarations::kTheKid);
}

QMimeData* SndMut::TopList_DragRow(int)
{
    // The current Top Offspring: the press that starts the drag selected its row.
    if (torow < 0 || torow >= New_Declarations::TopKidsCount || !New_Declarations::TopKids[torow]) return nullptr;
    New_Declarations::drag_prg_count = 0;
    if (!New_Declarations::DragProgram(*New_Declarations::TopKids[torow])) return nullptr;
    return New_Declarations::NewDragItem(New_Declarations::kTopOffspring);
}

void SndMut::TopList_DropObject(const QMimeData* item)
{
    // Only the editor's own latest drag counts; anything else is not a drop of programs.
    const std::string tag = New_Declarations::DragTag(item);
    if (tag.empty()) return;
    if (tag == New_Declarations::kBankPreset || tag == New_Declarations::kTheKid ||
        tag == New_Declarations::kLibPanel) {
        const int count = New_Declarations::drag_prg_count;
        for (int k = 0; k < count; ++k) {
            const auto& program = New_Declarations::drag_prg[k];
            if (program && !AddToTopOf(*program) && New_Declarations::TopKidsCount >= kTopCapacity) break;
        }
    }
    New_Declarations::drag_prg_count = 0;
}

bool SndMut::AddToTopOf(const Rovovez_Program& program)
{
    if (!program.OK()) return false;
    if (New_Declarations::TopKidsCount >= kTopCapacity) {
        TellTopFull();
        return false;
    }
    auto copy = std::make_shared<Rovovez_Program>();
    copy->CopyFrom(program);
    New_Declarations::TopKids[New_Declarations::TopKidsCount++] = copy;
    const QSignalBlocker block(TopList);  // the new row is neither selected nor auditioned
    const int row = TopList->ListCount();
    TopList->AddRow(Digits(row + 1).toStdString());
    TopList->SetCell(row, 1, copy->Name);
    return true;
}

void SndMut::TellTopFull()
{
    PlainBox::Show("Top Offspring is full (" + std::to_string(kTopCapacity) +
                   " programs) - the program was not added.");
}

void SndMut::ArrowToTop_Action()
{
    if (kdrow < 0 || kdrow >= ProgramGenetics::kOffspring) return;
    const auto& kid = Q_Declar::MW_Kid[kdrow];
    if (kid && kid->OK()) AddToTopOf(*kid);
}

void SndMut::PushButton1_Action()
{
    Q_Declar::SndEditOn = true;
    const int voice = Q_Declar::CUR_CHANNEL;
    ProgramDisplay::ProgramWindowShowProgram(voice, Q_Declar::SoundName[voice]);
}

void SndMut::PushButton2_Action()
{
    writesnd::Open();
}

// ---- Menu items

bool SndMut::_FileQuit_Action()
{
    hide();
    return true;
}

bool SndMut::_FileRovovezBankManagerLibrarian_Action()
{
    MBANK* w = MBANK::get();
    WindowFront::Show(w);
    return true;
}

bool SndMut::_FilePhantomProgramBanks_Action()
{
    if (!GeneticsReach::Installed().ShowPhantomBanks) return false;
    GeneticsReach::Installed().ShowPhantomBanks();
    return true;
}

bool SndMut::_EditClearTopOffspring_Action()
{
    // The store and the list empty together.
    New_Declarations::TopKids = {};
    New_Declarations::TopKidsCount = 0;
    TopList->DeleteAllRows();
    torow = 0;
    return true;
}
