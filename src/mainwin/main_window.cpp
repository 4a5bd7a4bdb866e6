// QMQ: building the main window, its tool bar and buttons, its events, and its menu bars.
#include "mainwin/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <utility>

#include "combos/combo_banks_panel.h"
#include "combos/combo_editor_panel.h"
#include "controls/canvas_control.h"
#include "controls/status_text.h"
#include "controls/window_keys.h"
#include "core/global_state.h"
#include "core/single_instance.h"
#include "core/test_reset.h"
#include "mainwin/hub_links.h"
#include "mainwin/main_commands.h"
#include "mainwin/main_menu_bars.h"
#include "midi/identity_request.h"
#include "midi/input_targets.h"
#include "midi/midi_send.h"
#include "params/param_tables.h"
#include "progedit/program_top_bar.h"
#include "progedit/program_window_links.h"
#include "progedit/slot_commands.h"
#include "sequencer/sequencer_run_control.h"
#include "skin/additions_module.h"
#include "skin/skin_pictures.h"
#include "skin/window_fonts.h"
#include "sysex/combo_module.h"
#include "sysex/edit_buffer.h"
#include "sysex/key_entry.h"
#include "sysex/program_display.h"
#include "transfer/global_settings_window.h"
#include "transfer/write_combo_dialog.h"

namespace HubLinks {
Entries& Installed()
{
    static Entries entries;
    return entries;
}
}  // namespace HubLinks

namespace {

QPixmap Picture(const char* name)
{
    return QPixmap::fromImage(SkinPictures::Get(name));
}

// The tool bar by index: left edge, caption, tooltip, icon, and the menu command it shares.
struct ToolButton {
    int left;
    const char* caption;
    const char* tooltip;
    const char* icon;
    const char* command;  // nullptr: the window's own action
};
constexpr ToolButton kToolBar[11] = {
    {57, "Program", "", "Prog.png", nullptr},
    {5, "Combo", "Change to Combo Mode", "Mix.png", nullptr},
    {317, "Write C", "Write Combo", "writeYe.png", nullptr},
    {369, "Write P", "Write Program", "writeBlue.png", "ProgramWriteProgram"},
    {421, "Global", "Show Global Settings", "GLOB.png", "mueMainSet"},
    {473, "Midi", "Configure Midi Ports", "MIDI.png", "meuMidiSet"},
    {525, "Piano", "Show V-Piano", "PIANO.png", "OptionsVPiano"},
    {109, "Open", "Load All Rovovez Data", "Open.png", "FileLoadAllRovovezData"},
    {161, "Save", "Save All Rovovez Data", "Save.png", "FileSaveAllRovovezData"},
    {213, "Receive", "Receive Current Program", "RECEIVE.png", nullptr},
    {265, "Send", "Send Current Program", "SEND.png", nullptr},
};
// The order in which the window makes the tool-bar buttons (and so their tab order).
constexpr int kToolBarOrder[11] = {8, 7, 9, 10, 4, 2, 5, 6, 3, 1, 0};

// The items the combo banks panel answers as well (besides Paste/Write Combo).
constexpr const char* kComboPanelCommands[] = {
    "AppleAbout",
    "ComboLoadSingleCombo",
    "ComboSaveSingleCombo",
    "EditCopyCombo",
    "EditInitialCombo",
    "FileRovovezOSUpdate",
    "FileLoadAllRovovezData",
    "FileSaveAllRovovezData",
    "LoadFactoryRovovezP",
    "FileProgramPhantomBanks",
    "FilePhantomBanks",
    "FileQuit",
    "HelpTarvelloHelp",
    "InitilizeComboBankA",
    "InitilizeComboBankB",
    "InitilizeComboBankC",
    "LoadComboBankToComboBankA",
    "LoadComboBankToComboBankB",
    "LoadComboBankToComboBankC",
    "meuMidiSet",
    "mueMainSet",
    "meuReceiveALL",
    "mueTransmitALL",
    "OptionsVPiano",
    "ReceiveBankAllComboBanks",
    "ReceiveBankComboBankA",
    "ReceiveBankComboBankB",
    "ReceiveBankComboBankC",
    "SaveComboBankComboBankA",
    "SaveComboBankComboBankB",
    "SaveComboBankComboBankC",
    "TransmitBankAllComboBanks",
    "TransmitBankComboBankA",
    "TransmitBankComboBankB",
    "TransmitBankComboBankC",
    "LoadFactoryRovovez",
    "LoadFactoryPresetsPolyRovovezKbd",
};

bool CommandAvailable(const char* name)
{
    const MainCommands::Command* c = MainCommands::Find(name);
    return c && (!c->available || c->available());
}

}  // namespace

namespace {
// The window made ahead, until get() takes it up.
QPointer<QMQ>& Prepared()
{
    static QPointer<QMQ> prepared;
    static const bool joined = TestReset::Join(TestReset::Phase::Windows, [] { delete prepared.data(); });
    (void)joined;
    return prepared;
}
}  // namespace

QMQ* QMQ::get()
{
    QPointer<QMQ>& slot = InstanceSlot<QMQ>();
    if (!slot) slot = Prepared() ? std::exchange(Prepared(), nullptr).data() : new QMQ;
    return slot;
}

void QMQ::Prepare()
{
    if (!InstanceSlot<QMQ>() && !Prepared()) Prepared() = new QMQ;
}

QMQ* QMQ::existing()
{
    return InstanceSlot<QMQ>();
}

QMQ::QMQ()
{
    setObjectName("QMQ");
    content_ = new QWidget(this);
    content_->setFocusPolicy(Qt::ClickFocus);
    content_->setMinimumSize(kMinWidth, kHeight);
    setCentralWidget(content_);
    // The program-mode bar is attached before the controls are made.
    ShowBar(MenuBarP());
    const int barHeight = menuBar()->isNativeMenuBar() ? 0 : menuBar()->sizeHint().height();
    setMaximumSize(32000, 32000);
    resize(kWidth, kHeight + barHeight);

    PButt = new QToolButton(content_);
    PButt->setText("Snap");
    PButt->setFont(WindowFonts::System(11));
    PButt->setToolTip("Add Snapshot");
    PButt->setGeometry(577, 2, 47, 18);
    connect(PButt, &QToolButton::clicked, this, [this] { PButt_Action(1); });

    BuildToolBar();

    StatA = new StatusLabel("-", content_);
    StatA->setGeometry(649, 2, 300, 16);
    // Of a fixed size, a new text only repaints the line: it asks the window for no new layout
    // (an event of its own, and an extra pass of the event loop, at each drawing).
    StatA->setFixedSize(StatA->size());
    QFont statusFont = WindowFonts::System(12);
    statusFont.setStyleStrategy(QFont::PreferNoShaping);
    StatA->setFont(statusFont);
    StatA->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Light text on the window's dark background (the navy of the layout does not read on it).
    // A palette, not a style sheet: the line is drawn for every message of a bank, and a style
    // sheet is looked up again at each drawing.
    QPalette statusColours = StatA->palette();
    statusColours.setColor(QPalette::WindowText, QColor(0xAE, 0xAE, 0xFF));
    // It fills its own background with the window's colour: drawn opaque, a new text repaints
    // the line alone, not the window beneath it as well.
    statusColours.setColor(QPalette::Window, QColor::fromRgb(kBackground));
    StatA->setPalette(statusColours);
    StatA->FillOwnBackground();
    statusPace_ = new ScreenPace(this, [this] {
        // The line is narrow: a longer text ends in "..." and shows whole as the line's tip.
        const std::string text = StatusLine::Text();
        StatusText::Show(StatA, QString::fromLatin1(text.data(), static_cast<int>(text.size())));
    });

    RVSmPic = new QLabel(content_);
    RVSmPic->setGeometry(5, 2, 100, 36);
    RVSmPic->setPixmap(Picture("rovovezsmallpic.bmp"));
    RVSmPic->hide();

    PRGX = new PRXCon(content_);
    PRGX->setGeometry(5, 42, PRXCon::kWidth, 317);
    CRGX = new CRXCon(content_);
    CRGX->setGeometry(-512, 439, 625, 374);
    CRGX->hide();
    CBEdit = new CEditCon(content_);
    CBEdit->setObjectName("CBEdit");
    CBEdit->setGeometry(-512, 41, CEditCon::kWidth, CEditCon::kHeight);
    CBEdit->hide();

    ScrollP = new QScrollBar(Qt::Horizontal, content_);
    ScrollP->setGeometry(0, 687, 1003, 14);
    ScrollP->setRange(2, 3);
    ScrollP->setValue(2);
    ScrollP->setSingleStep(1);
    ScrollP->setPageStep(20);
    ScrollP->setTracking(false);  // a new value only when the thumb is released
    ScrollP->hide();
    connect(ScrollP, &QScrollBar::valueChanged, this, &QMQ::ScrollP_ValueChanged);

    SeqRes = new SeqResButton(content_);
    SeqRes->setGeometry(625, 22, 17, 14);
    SeqRes->setToolTip("Seq Res");

    SeqOnOFF = new SeqOnOFFClass(content_);
    SeqOnOFF->setGeometry(577, 22, 47, 14);
    SeqOnOFF->setToolTip("Seq On/Off = letter Q");

    RegisterCommands();
    // Quit and Global Settings answer their keys in every window that can be in front.
    WindowKeys::CarryMainItems(this, [window = QPointer<QMQ>(this)] {
        std::vector<WindowKeys::Item> items;
        if (window && window->ShownBar())
            for (const QString& name : {QString("FileQuit"), QString("mueMainSet")})
                if (const QAction* item = window->ShownBar()->Item(name))
                    items.push_back({item->shortcut(), [window, name] {
                                         if (window) window->Route(name);
                                     }});
        return items;
    });
    PRGX->AddMenuHandlers(router_);
    RegisterComboPanels();

    // Incoming program and combo selections move the panels' highlights.
    auto& targets = MidiInputTargets::Installed();
    targets.SelectPrg = [this](int bank, int program) { PRGX->SelectPrg(bank, program); };
    targets.SelectCmb = [this](int bank, int combo) { CRGX->SelectCmb(bank, combo); };
    ProgramWindowLinks::Installed().SwitchMode = [this](int mode) { Switch_Mode(mode); };

    // Letter keys typed anywhere in the window play the synthesizer.
    KeyPianoEntry::PlayKeysOf(this);
    status_.Attach(this);
    // A window made late shows the latest text from the start.
    statusPace_->Flush();
    mode_.Attach(this);
}

QMQ::~QMQ()
{
    auto& targets = MidiInputTargets::Installed();
    targets.SelectPrg = nullptr;
    targets.SelectCmb = nullptr;
    ProgramWindowLinks::Installed().SwitchMode = nullptr;
}

void QMQ::BuildToolBar()
{
    for (const int i : kToolBarOrder) {
        const ToolButton& look = kToolBar[i];
        auto* button = new QToolButton(content_);
        button->setObjectName(QString("ToolBr%1").arg(i));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setText(look.caption);
        button->setFont(WindowFonts::System(10));
        button->setIcon(QIcon(Picture(look.icon)));
        button->setIconSize(QSize(16, 16));
        if (*look.tooltip) button->setToolTip(look.tooltip);
        button->setGeometry(look.left, 2, 50, 35);
        connect(button, &QToolButton::clicked, this, [this, i] { ToolBr_Action(i); });
        ToolBr[static_cast<std::size_t>(i)] = button;
    }
}

void QMQ::showEvent(QShowEvent* event)
{
    // The window opens once, just before it is first shown.
    if (!opened_) {
        opened_ = true;
        Event_Open();
    }
    QMainWindow::showEvent(event);
}

void QMQ::Event_Open()
{
    setWindowTitle(ModelCode::EditionName(Q_Declar::ROVOVEZ_TYPE));
    if (Q_Declar::ROVOVEZ_TYPE != ModelCode::DadiRazazev) {
        for (int i : {0, 1, 2}) ToolBr[static_cast<std::size_t>(i)]->hide();
        RVSmPic->show();
    }
    RUV_Combo_Module::Change_MODE(EditorMode::Program);
    PRGX->move(PRGX->x(), Additions_Module::TopBar);
}

void QMQ::Event_Activate()
{
    // Who is there: asked through the one identity request, with whatever else asks now.
    IdentityRequest::Ask();
    // Typed keys reach the window, unless the activating click gave a control the focus.
    if (QApplication::mouseButtons() == Qt::NoButton) content_->setFocus(Qt::ActiveWindowFocusReason);
    for (std::size_t i = 0; i < ToolBr.size(); ++i)
        if (const char* command = kToolBar[i].command) ToolBr[i]->setEnabled(CommandAvailable(command));
    if (shownBar_) RefreshEnabled(shownBar_);
}

bool QMQ::Event_CancelClose()
{
    const auto& cancel = HubLinks::Installed().CancelClose;
    return cancel && cancel();
}

void QMQ::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Event_Activate();
}

void QMQ::closeEvent(QCloseEvent* event)
{
    if (Event_CancelClose()) {
        event->ignore();
        return;
    }
    event->accept();
    if (const auto& end = HubLinks::Installed().EndApplication) end();
}

void QMQ::keyPressEvent(QKeyEvent* event)
{
    // Every key typed here is the computer keyboard's note entry (which ignores keys held with
    // Option or Command), and counts as handled.
    event->accept();
    Key_Piano_Module::PlayNoteON(event->text().toStdString());
}

void QMQ::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.fillRect(rect(), QColor::fromRgb(kBackground));
}

void QMQ::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    ResizeMe();
}

void QMQ::ToolBr_Action(int index)
{
    if (index < 0 || index > 10) return;
    if (const char* command = kToolBar[index].command) {
        if (const MainCommands::Command* c = MainCommands::Find(command); c && (!c->available || c->available()))
            c->run();
        return;
    }
    switch (index) {
        case 0:
        case 1:
            RUV_Combo_Module::Change_MODE(index);
            break;
        case 2:
            _ComboWriteCombo_Action();
            break;
        case 9:
            EditBuffer::Current().Receive();
            break;
        case 10:
            EditBuffer::Current().Send();
            break;
        default:
            break;
    }
}

void QMQ::PButt_Action(int index)
{
    if (index == 1) MainCommands::AddSnapshot();
}

void QMQ::ScrollP_ValueChanged(int value)
{
    if (value == 2) Switch_Mode(3);
    if (value == 3) Switch_Mode(2);
}

void QMQ::StatusChanged()
{
    statusPace_->Changed();
}

// ---- menu bars ----

MenuMainP* QMQ::MenuBarP()
{
    if (!barP_) WireBar(barP_ = new MenuMainP(this));
    return barP_;
}

MenuMainC* QMQ::MenuBarC()
{
    if (!barC_) WireBar(barC_ = new MenuMainC(this));
    return barC_;
}

void QMQ::WireBar(MainMenuBar* bar)
{
    for (QAction* item : bar->Commands()) {
        const QString name = item->objectName();
        if (const int model = MainMenuBar::ModelIndex(item))
            connect(item, &QAction::triggered, this, [this, model] { _ModelType_Action(model); });
        else
            connect(item, &QAction::triggered, this, [this, name] { Route(name); });
    }
    // An item is enabled while a handler can run it (a window this build has not got yet
    // leaves its item disabled).
    for (const QString& name :
         {QString("FileMenu"), QString("EditMenu"), QString("Midimnu"), QString("mueCombo"), QString("mueProgram"),
          QString("OptionMenu"), QString("SnapShotMenu"), QString("HelpMenu")})
        if (QMenu* menu = bar->Menu(name))
            connect(menu, &QMenu::aboutToShow, this, [this, bar] { RefreshEnabled(bar); });
    JoinInto(bar);
    RefreshEnabled(bar);
}

void QMQ::RefreshEnabled(MainMenuBar* bar)
{
    for (QAction* item : bar->Commands())
        if (!MainMenuBar::ModelIndex(item)) item->setEnabled(router_.Available(item->objectName()));
}

void QMQ::ShowBar(MainMenuBar* bar)
{
    if (shownBar_ == bar) return;
    QMenuBar* shown = menuBar();
    shown->clear();
    for (QMenu* menu : bar->Menus()) shown->addMenu(menu);
    shownBar_ = bar;
    RefreshEnabled(bar);
}

void QMQ::JoinInto(MainMenuBar* bar)
{
    QMenu* edit = bar ? bar->Menu("EditMenu") : nullptr;
    if (!edit || joinedItems_.isEmpty() || edit->actions().contains(joinedItems_[0])) return;
    edit->addSeparator();
    edit->addActions(joinedItems_);
}

void QMQ::JoinApplicationItems(const QList<QAction*>& items)
{
    joinedItems_ = items;
    JoinInto(barP_);
    JoinInto(barC_);
}

QAction* QMQ::ModelType(int index) const
{
    return shownBar_ ? shownBar_->ModelType(index) : nullptr;
}

void QMQ::ShowMode(int mode)
{
    ShowBar(mode == EditorMode::Combo ? static_cast<MainMenuBar*>(MenuBarC()) : static_cast<MainMenuBar*>(MenuBarP()));
    const bool dadi = Q_Declar::ROVOVEZ_TYPE == ModelCode::DadiRazazev;
    ModelType(1)->setText(dadi ? "Zivi Keyboard" : "Rovovez Keyboard");
    ModelType(2)->setText(dadi ? "Zodo Vavi" : "Rovovez Desktop");
    for (int i : {1, 2}) ModelType(i)->setChecked(Q_Declar::RUVKEY == i);
    Switch_Mode(mode == EditorMode::Combo ? 1 : 0);
}

// ---- the window's own command handlers ----

void QMQ::RegisterCommands()
{
    for (const MainCommands::Command& c : MainCommands::All())
        router_.Register(this, MenuRouter::Owner::Window, c.name, c.run, c.available);
    router_.Register(this, MenuRouter::Owner::Window, "ProgramEditProgram", [this] { _ProgramEditProgram_Action(); });
    router_.Register(this, MenuRouter::Owner::Window, "EditPasteCombo", [this] { _EditPasteCombo_Action(); });
    router_.Register(this, MenuRouter::Owner::Window, "ComboWriteCombo", [this] { _ComboWriteCombo_Action(); });
}

// The combo banks panel's handlers: the main window's commands of the same names, except that
// Paste/Write Combo always pastes into the current slot. The combo editor's own four follow.
void QMQ::RegisterComboPanels()
{
    for (const char* name : kComboPanelCommands)
        if (const MainCommands::Command* c = MainCommands::Find(name))
            router_.Register(CRGX, MenuRouter::Owner::BankPanel, name, c->run, c->available);
    router_.Register(CRGX, MenuRouter::Owner::BankPanel, "EditPasteCombo", [] {
        ModPop::ComboListMenu(ModPop::ComboCommand::PasteIntoSlot, Q_Declar::Cur_CBn, Q_Declar::Cur_CPr);
    });
    CBEdit->AddMenuHandlers(router_);
}

void QMQ::_ProgramEditProgram_Action()
{
    const int voice = Q_Declar::CUR_CHANNEL;
    ModPop::SoundShow(voice, true, "", Q_Declar::SoundName[voice]);
}

void QMQ::_EditPasteCombo_Action()
{
    using ModPop::ComboCommand;
    ModPop::ComboListMenu(CRGX->isVisible() ? ComboCommand::PasteIntoSlot : ComboCommand::PasteIntoEditBuffer,
                          Q_Declar::Cur_CBn, Q_Declar::Cur_CPr);
}

void QMQ::_ComboWriteCombo_Action()
{
    if (Q_Declar::CUR_MODE != EditorMode::Combo) return;
    WriteCmb::Open();
}

void QMQ::_ModelType_Action(int index)
{
    if (index != 1 && index != 2) return;
    Q_Declar::RUVKEY = index;
    if (Glb* settings = Glb::existing()) settings->close();
    RUV_Labels_Module::LOAD_MAIN_DESC();
    for (int i : {1, 2})
        if (QAction* item = ModelType(i)) item->setChecked(i == index);
}
