// PRXCon: the program-banks panel: its lists, labels and button, the selection of a slot, and
// the panel's twins of the main menu handlers.
#include "mainwin/program_banks_panel.h"

#include <QKeyEvent>
#include <QPainter>

#include "controls/bank_lists.h"
#include "controls/canvas_control.h"
#include "controls/caption_labels.h"
#include "controls/menu_router.h"
#include "controls/push_buttons.h"
#include "core/global_state.h"
#include "core/slot_label.h"
#include "mainwin/main_commands.h"
#include "mainwin/main_window.h"
#include "midi/midi_send.h"
#include "progedit/program_window_links.h"
#include "progedit/slot_commands.h"
#include "skin/window_fonts.h"
#include "sysex/combo_module.h"
#include "sysex/dump_requests.h"
#include "sysex/parameter_entries.h"
#include "sysex/program_functions.h"

namespace {

constexpr int kLeft[4] = {10, 215, 420, 625};
constexpr int kListHeight = 266;

// The names under which the panel registers twins of the main window's handlers.
constexpr const char* kPanelCommands[] = {"AppleAbout",
                                          "FileRovovezOSUpdate",
                                          "FileLoadAllRovovezData",
                                          "FileSaveAllRovovezData",
                                          "LoadFactoryRovovez",
                                          "LoadFactoryRovovezP",
                                          "FileProgramPhantomBanks",
                                          "FilePhantomBanks",
                                          "FilePatchView",
                                          "FileQuit",
                                          "ReceiveBankProgramBankA",
                                          "ReceiveBankProgramBankB",
                                          "ReceiveBankProgramBankC",
                                          "ReceiveBankProgramBankD",
                                          "ReceiveBankAllProgramBanks",
                                          "TransmitBankProgramBankA",
                                          "TransmitBankProgramBankB",
                                          "TransmitBankProgramBankC",
                                          "TransmitBankProgramBankD",
                                          "TransmitBankAllProgramBanks",
                                          "SaveProgramBankProgramBankA",
                                          "SaveProgramBankProgramBankB",
                                          "SaveProgramBankProgramBankC",
                                          "SaveProgramBankProgramBankD",
                                          "OptionsVPiano",
                                          "InitializeProgramBankA",
                                          "InitializeProgramBankB",
                                          "InitializeProgramBankC",
                                          "InitializeProgramBankD",
                                          "meuReceiveALL",
                                          "mueTransmitALL",
                                          "LoadProgramBankToProgramBankA",
                                          "LoadProgramBankToProgramBankB",
                                          "LoadProgramBankToProgramBankC",
                                          "LoadProgramBankToProgramBankD",
                                          "meuCopyP",
                                          "mueMainSet",
                                          "meuPasteP",
                                          "OptionsProgramGenetics",
                                          "ProgramLoadSingleProgram",
                                          "ProgramSaveSingleProgram",
                                          "SnapShotAddSnapshot",
                                          "SnapShotViewSnapShots",
                                          "HelpTarvelloHelp",
                                          "meuMidiSet",
                                          "LoadFactoryPresetsPolyRovovezKbd"};

QString Latin1(const std::string& b)
{
    return QString::fromLatin1(b.data(), static_cast<int>(b.size()));
}

}  // namespace

PrgGrdList::PrgGrdList(QWidget* parent, int index) : List_BoxClass(parent, 2)
{
    Index = index;
    setObjectName(QString("PrgGrd%1").arg(index));
    BankLists::SetUpList(*this);
    setTabKeyNavigation(false);  // Tab moves between the lists
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setDragEnabled(false);
}

void PrgGrdList::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    setFocus(Qt::MouseFocusReason);
    const QModelIndex at = indexAt(event->position().toPoint());
    const bool contextual = CanvasControl::ContextualPress(*event);
    if (!at.isValid() || (!contextual && event->button() != Qt::LeftButton)) return;
    emit CellClick(Index, at.row(), at.column(), contextual);
}

void PrgGrdList::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is a click of its own.
    mousePressEvent(event);
}

void PrgGrdList::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}

void PrgGrdList::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void PrgGrdList::keyPressEvent(QKeyEvent* event)
{
    const int selected = ListIndex();
    const int page = std::max(1, viewport()->height() / std::max(1, rowHeight(0)) - 1);
    int target = -1;
    switch (event->key()) {
        case Qt::Key_Up:
            target = selected < 0 ? 0 : selected - 1;
            break;
        case Qt::Key_Down:
            target = selected < 0 ? 0 : selected + 1;
            break;
        case Qt::Key_PageUp:
            target = selected < 0 ? 0 : selected - page;
            break;
        case Qt::Key_PageDown:
            target = selected < 0 ? 0 : selected + page;
            break;
        case Qt::Key_Home:
            target = 0;
            break;
        case Qt::Key_End:
            target = rowCount() - 1;
            break;
        default:
            // Not a key of the list: the window plays it.
            event->ignore();
            return;
    }
    event->accept();
    target = std::clamp(target, 0, rowCount() - 1);
    if (target != selected) emit KeySelect(Index, target);
}

PRXCon::PRXCon(QWidget* parent) : QWidget(parent)
{
    setObjectName("PRGX");
    Prglab = new QLabel("Program Banks:", this);
    Prglab->setGeometry(14, 11, 130, 20);
    // Bold and amber, so it reads on the panel's dark background.
    Prglab->setFont(WindowFonts::System(14, true));
    Prglab->setStyleSheet("color: #E6B54F; background: transparent;");

    CurSndN = new QLabel("A001", this);
    CurSndN->setGeometry(156, 11, 52, 16);
    CurSndN->setFont(WindowFonts::System(14, true));
    CurSndN->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    CurSndN->setStyleSheet("color: #24B5FB; background: transparent;");

    for (int b = 0; b < 4; ++b) {
        auto* list = new PrgGrdList(this, b);
        list->setGeometry(kLeft[b], kListsTop, kListWidth, kListHeight);
        connect(list, &PrgGrdList::CellClick, this, &PRXCon::PrgGrd_CellClick);
        connect(list, &PrgGrdList::KeySelect, this, &PRXCon::SelectPrg);
        PrgGrd[static_cast<std::size_t>(b)] = list;
    }

    CurSndT = new LabelNClass(this);
    CurSndT->setGeometry(223, 6, 184, 25);
    CurSndT->Bold = true;
    CurSndT->FontSize = 16;
    CurSndT->TextColor = QColor(0x00, 0xFF, 0xFF);
    CurSndT->BackColor = Qt::black;
    connect(CurSndT, &LabelNClass::Click, this, [this] { CurSndT_Click(); });

    PRBEDITPC = new ButtonClass(this);
    PRBEDITPC->setGeometry(453, 7, 126, 20);
    PRBEDITPC->setCaption("EDIT PROGRAM");
    PRBEDITPC->Bold = true;
    PRBEDITPC->FontSize = 12;
    PRBEDITPC->TextColor = Qt::white;
    PRBEDITPC->RC = 50;
    PRBEDITPC->GC = 100;
    PRBEDITPC->BC = 150;
    PRBEDITPC->hide();
    connect(PRBEDITPC, &ButtonClass::Click, this, [this] { PRBEDITPC_Click(); });

    Event_Open();
    display_.Attach(this);
}

PRXCon::~PRXCon() = default;

void PRXCon::Event_Open()
{
    PRBEDITPC->show();
    for (int b = 0; b < 4; ++b) {
        PrgGrdList* list = PrgGrd[static_cast<std::size_t>(b)];
        // Built hidden, so the list is not redrawn row by row.
        list->hide();
        list->DeleteAllRows();
        for (int s = 0; s < 128; ++s) {
            list->AddRow(BankLists::SlotLabel(b, s));
            const auto& program = Q_Declar::RVZ_PROG[b][s];
            list->SetCell(s, 1, program ? program->Name : Bytes());
        }
        list->show();
    }
}

void PRXCon::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.fillRect(rect(), QColor::fromRgb(QMQ::kBackground));
}

void PRXCon::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ResizeMe();
}

void PRXCon::ResizeMe()
{
    const int h = height() - PrgGrd[0]->y();
    for (PrgGrdList* list : PrgGrd) list->resize(list->width(), std::max(h, 0));
}

void PRXCon::SelectPrg(int bank, int program)
{
    if (bank < 0 || bank > 3 || program < 0 || program > 127) return;
    ProgramDisplay::ShowSelection(bank, program);
    if (Q_Declar::GONOT) return;
    if (Q_Declar::CUR_MODE != EditorMode::Program) {
        RUV_Combo_Module::CMB_Parameter(Q_Declar::CUR_CHANNEL, 2, bank);
        RUV_Combo_Module::CMB_Parameter(Q_Declar::CUR_CHANNEL, 1, program);
    } else {
        RUV_Main::MAIN_Parameter(1, bank);
        RUV_Main::MAIN_Parameter(0, program);
    }
    Program_Functions::Program_Display(Q_Declar::RVZ_PROG[bank][program].get());
    // The four-voice model wants a moment between the selection and the request.
    if (Q_Declar::ROVOVEZ_TYPE == ModelCode::DadiRazazev)
        Midi_Module::PauseBeforeNext(DumpRequest::kPauseAfterSelectionMs);
    RUV_Midi_Module::Dump_Reqest(DumpRequest::Program, bank, program);
}

void PRXCon::PrgGrd_CellClick(int list, int row, int /*column*/, bool contextual)
{
    if (list < 0 || list > 3 || row < 0 || row > 127) return;
    if (QMQ* window = QMQ::existing()) {
        window->menuBn = list;
        window->menuPr = row;
    }
    if (contextual) {
        const auto& program = Q_Declar::RVZ_PROG[list][row];
        ModPop::SetQMQCMenuP(program ? program->Name : Bytes(), list, row);
        return;
    }
    SelectPrg(list, row);
}

void PRXCon::CurSndT_Click()
{
    if (const auto& rename = ProgramWindowLinks::Installed().RenameProgram)
        rename(Q_Declar::CUR_CHANNEL, CurSndT->Caption());
}

void PRXCon::PRBEDITPC_Click()
{
    _ProgramEditProgram_Action();
}

void PRXCon::_ProgramEditProgram_Action()
{
    ModPop::ProgramListMenu(ModPop::ProgramCommand::EditCurrent, Q_Declar::Cur_SBn, Q_Declar::Cur_SPr);
}

void PRXCon::AddMenuHandlers(MenuRouter& router)
{
    for (const char* name : kPanelCommands)
        if (const MainCommands::Command* c = MainCommands::Find(name))
            router.Register(this, MenuRouter::Owner::BankPanel, name, c->run, c->available);
    router.Register(this, MenuRouter::Owner::BankPanel, "ProgramEditProgram", [this] { _ProgramEditProgram_Action(); });
}

void PRXCon::ShowCurrentName(const Bytes& name)
{
    CurSndT->setCaption(name);
}

void PRXCon::ShowCurrentSlot(const std::string& text)
{
    CurSndN->setText(Latin1(text));
}

void PRXCon::SetBankListName(int bank, int number, const Bytes& name16)
{
    if (bank >= 0 && bank < 4) PrgGrd[static_cast<std::size_t>(bank)]->SetCell(number, 1, name16);
}

bool PRXCon::ListedRow(int bank, int number, std::string& label, std::string& name) const
{
    return bank >= 0 && bank <= 3 && PrgGrd[static_cast<std::size_t>(bank)]->LabelAndName(number, label, name);
}

void PRXCon::ShowSelection(int bank, int program)
{
    if (bank < 0 || bank > 3) return;
    for (int b = 0; b < 4; ++b)
        if (b != bank) PrgGrd[static_cast<std::size_t>(b)]->SetListIndex(-1);
    PrgGrdList* list = PrgGrd[static_cast<std::size_t>(bank)];
    list->SetListIndex(program);
    if (program >= 0 && program < list->rowCount()) list->scrollTo(list->model()->index(program, 0));
}
