// PRGS: the program edit window's layout, events, zoom, commands and the display calls the
// codec makes on it.
#include "progedit/program_window.h"

#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <map>

#include "controls/not_received_cover.h"
#include "controls/push_buttons.h"
#include "core/global_state.h"
#include "core/program_record.h"
#include "core/snapshots.h"
#include "core/test_reset.h"
#include "flowpanel/flow_panel.h"
#include "flowpanel/zoom_window.h"
#include "midi/key_notes.h"
#include "progedit/program_menu_bar.h"
#include "progedit/program_top_bar.h"
#include "progedit/program_window_links.h"
#include "progedit/slot_commands.h"
#include "progedit/window_menus.h"
#include "skin/section_menu.h"
#include "sysex/combo_module.h"
#include "sysex/edit_buffer.h"
#include "sysex/key_entry.h"
#include "sysex/program_clipboard.h"
#include "sysex/sequencer_steps.h"

namespace {
QString Text(const Bytes& bytes)
{
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Where the menu bar sits inside the window, the height it takes.
int MenuBarHeight(const QMainWindow& w)
{
    const QMenuBar* bar = w.menuBar();
    return bar && !bar->isNativeMenuBar() ? bar->sizeHint().height() : 0;
}
}  // namespace

PRGS::PRGS(QWidget* parent) : QMainWindow(parent)
{
    // The program edit windows join the tests' reset with the first of them.
    static const bool joined = TestReset::Join(TestReset::Phase::Windows, [] {
        for (PRGS*& window : ModPop::PrgWin) {
            delete window;
            window = nullptr;
        }
    });
    (void)joined;
    // The menu bar first, then the window's own properties.
    Bar = new PrgBar(this);
    setMenuBar(Bar);
    setWindowTitle("Untitled");

    content_ = new QWidget(this);
    content_->setAutoFillBackground(true);
    QPalette ground = content_->palette();
    ground.setColor(QPalette::Window, QColor(0, 0, 47));
    content_->setPalette(ground);
    setCentralWidget(content_);

    PRKBar = new PRKBarCon(content_);
    PRKBar->setGeometry(-2, 0, 1008, 31);

    ButtonArr1 = new ButtonArr(PRKBar);
    ButtonArr1->setGeometry(767, 10, 28, 14);
    ButtonArr1->setFocusPolicy(Qt::NoFocus);
    ButtonArr1->Value = 0;
    connect(ButtonArr1, &ButtonArr::ChangeValue, this, [this](int, int value) { ButtonArr1_ChangeValue(value); });

    BF = new ButtonClass(PRKBar);
    BF->setGeometry(447, 8, 23, 17);
    BF->setFocusPolicy(Qt::NoFocus);
    BarButtonLook(BF, "E");
    connect(BF, &ButtonClass::Click, this, [this](int) { BF_Click(); });

    PRKC = new Paramflow(content_);
    PRKC->setGeometry(-2, 36, Paramflow::kDesignWidth, 665);
    connect(PRKC, &Paramflow::Status, this, &PRGS::PRKC_Status);
    // The panel edits this window's voice; the zoom window takes the hooks over and may outlive
    // the window.
    const QPointer<PRGS> self(this);
    PRKC->OwnVoice.Current = [self] {
        if (self) self->MakeVoiceCurrent();
    };
    PRKC->OwnVoice.Edit = [self] {
        if (self) self->SelectVoiceForEdit();
    };

    // Covers the panel whatever its zoom; a click on it edits nothing underneath.
    NotReceived = NotReceivedCover::Over(PRKC);
    PRKC->installEventFilter(this);

    AddMenuHandlers();
    Event_Open();
    KeyPianoEntry::PlayKeysOf(this);
    ShowHeld();
    display_.Attach(this);
}

void PRGS::SetContentSize(int width, int height)
{
    const int bar = MenuBarHeight(*this);
    setMinimumSize(82, 200 + bar);
    setMaximumSize(kWidth, kHeight + bar);
    resize(width, height + bar);
    // Laid out at once, also while the window is hidden.
    if (layout()) {
        layout()->invalidate();
        layout()->activate();
    }
}

void PRGS::Event_Open()
{
    FTW = 100;
    const int screen = Q_Declar::ScreenRes;
    const int width = screen > kWidth ? kWidth : screen - 5;
    if (screen <= 0 || width >= kWidth) {
        SetContentSize(width, kHeight);
        return;
    }
    // On a screen narrower than the panel the window opens fitted: the panel scaled to the
    // window's width (and following it, as "Fit to window" has it), the window as high as the
    // panel then is.
    FTW = 0;
    PRKC->ScaleDown(width);
    SetContentSize(width, PRKC->y() + PRKC->height());
}

void PRGS::AddMenuHandlers()
{
    for (QAction* item : Bar->Commands()) {
        const QString name = item->objectName();
        connect(item, &QAction::triggered, this, [this, name] { RunCommand(name); });
    }
}

void PRGS::ShowOther(const std::function<void()>& show, const char* caption)
{
    if (show) {
        show();
    } else {
        PRKBar->Stat->setCaption(std::string(caption) + ": not available");
    }
}

bool PRGS::RunCommand(const QString& itemName)
{
    auto& links = ProgramWindowLinks::Installed();
    using Action = std::function<void()>;
    const std::map<QString, Action> actions = {
        {"FileLoadSingleProgram", [this] { _FileLoadSingleProgram_Action(); }},
        {"FileSaveSingleProgram", [this] { _FileSaveSingleProgram_Action(); }},
        {"FileProgramLibrarian", [&] { ShowOther(links.ShowBankManager, "Rovovez Bank Manager"); }},
        {"FilePhantomBanks", [&] { ShowOther(links.ShowPhantomBanks, "Phantom Program Banks"); }},
        {"FileClose", [this] { hide(); }},
        {"EditCopy", [this] { ModPop::ProgramListMenu(ModPop::ProgramCommand::CopyEditBuffer, cc_x, 0); }},
        {"EditPaste", [this] { PasteMe(); }},
        {"EditInit", [this] { _EditInit_Action(); }},
        {"EditWrite",
         [&] {
             const auto& write = links.ShowWriteProgram;
             ShowOther(write ? std::function<void()>([&] { write(cc_x); }) : std::function<void()>(),
                       "Write Program to Rovovez");
         }},
        {"GeneticsProgramGenetics", [&] { ShowOther(links.ShowGenetics, "Program Genetics"); }},
        {"OptionsMorpher", [&] { ShowOther(links.ShowMorpher, "Morpher"); }},
        {"OptionsPiano", [&] { ShowOther(links.ShowVPiano, "V-Piano"); }},
        {"OptionsCCSliders", [&] { ShowOther(links.ShowCCSliders, "Continuous Controllers"); }},
        {"OptionsControllerMap", [&] { ShowOther(links.ShowControllerMap, "Controller Map"); }},
        {"ProgramAddSnapshot", [this] { _ProgramAddSnapshot_Action(); }},
        {"ProgramViewSnapshots", [&] { ShowOther(links.ShowSnapshots, "Snapshots"); }},
        {"ProgramSequencer", [this] { _ProgramSequencer_Action(); }},
        {"ProgramWaveShapes", [this] { _ProgramWaveShapes_Action(); }},
        {"ViewFullScreen", [this] { _ViewFullScreen_Action(); }},
        {"ResolutionFit", [this] { _ResolutionFit_Action(); }},
        {"Resolution100", [this] { Resolution(100); }},
        {"Resolution90", [this] { Resolution(90); }},
        {"Resolution80", [this] { Resolution(80); }},
        {"Resolution75", [this] { Resolution(75); }},
        {"Resolution60", [this] { Resolution(60); }},
        {"Resolution50", [this] { Resolution(50); }},
        {"Resolution40", [this] { Resolution(40); }},
        {"Resolution30", [this] { Resolution(30); }},
        {"Resolution25", [this] { Resolution(25); }},
    };
    const auto it = actions.find(itemName);
    if (it == actions.end()) return false;
    // Each command acts on this window's voice, also when the synthesizer selected another one
    // while the window stayed in front: it names the voice, or (the windows that show the
    // current voice) makes it current.
    it->second();
    return true;
}

void PRGS::MakeVoiceCurrent()
{
    // The synthesizer is not told (Change_CHANNEL is the codec's way); the windows that show the
    // current voice follow.
    if (cc_x >= 0 && cc_x <= 3) RUV_Combo_Module::SetCurrentVoice(cc_x);
}

void PRGS::SelectVoiceForEdit()
{
    if (cc_x < 0 || cc_x > 3 || cc_x == Q_Declar::CUR_CHANNEL) return;
    if (Q_Declar::CUR_MODE == EditorMode::Combo) {
        // The synthesizer selects the voice too; the current slot stays.
        RUV_Combo_Module::SelectVoiceToEdit(cc_x);
    } else {
        MakeVoiceCurrent();
    }
}

void PRGS::ReceiveProgram()
{
    EditBuffer::Of(cc_x).Receive();
}

void PRGS::SendProgram()
{
    EditBuffer::Of(cc_x).Send();
}

void PRGS::RenameProgram()
{
    if (const auto& rename = ProgramWindowLinks::Installed().RenameProgram) {
        rename(cc_x, PRKBar->CurSndT->Caption());
    } else {
        PRKBar->Stat->setCaption("Rename: not available");
    }
}

void PRGS::_FileLoadSingleProgram_Action()
{
    ModPop::ProgramListMenu(ModPop::ProgramCommand::LoadFileIntoEditBuffer, cc_x, 0);
    Disp_Sound();
}

void PRGS::_FileSaveSingleProgram_Action()
{
    ModPop::ProgramListMenu(ModPop::ProgramCommand::SaveEditBufferToFile, cc_x, 0);
}

void PRGS::_EditInit_Action()
{
    Window_Menus::Menu_Init_Program_Single(cc_x);
    Disp_Sound();
    show();
}

void PRGS::_ProgramAddSnapshot_Action()
{
    if (const auto program = EditBuffer::Of(cc_x).Take("Add Snapshot", "added")) QSnapShots::AddSnapShot(*program);
}

void PRGS::_ProgramSequencer_Action()
{
    // The Sequencer shows the current voice.
    MakeVoiceCurrent();
    Paramflow::ShowSeq();
}

void PRGS::_ProgramWaveShapes_Action()
{
    // The Wave Shape window shows the current voice's oscillator.
    MakeVoiceCurrent();
    Q_Declar::Cur_OSC = ShapeParameter::Osc3;
    const auto& show = ProgramWindowLinks::Installed().ShowWaveShapes;
    ShowOther(show ? std::function<void()>([&] { show(this); }) : std::function<void()>(), "Wave Shape");
}

void PRGS::_ViewFullScreen_Action()
{
    if (isFullScreen()) {
        showNormal();
    } else {
        showFullScreen();
    }
}

void PRGS::_ResolutionFit_Action()
{
    FTW = 0;
    PRKC->ScaleDown(width());
}

void PRGS::Resolution(int percent)
{
    FTW = percent;
    ResizePRKC();
}

void PRGS::ResizePRKC()
{
    const int width = static_cast<int>(FTW * 0.01 * Paramflow::kDesignWidth);
    PRKC->ScaleDown(width);
    SetContentSize(PRKC->width(), PRKC->height() + 33);
}

void PRGS::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Event_Activate();
    QMainWindow::changeEvent(event);
}

void PRGS::Event_Activate()
{
    if (cc_x < 0 || cc_x > 3) return;
    // The activated window's voice becomes the current one.
    MakeVoiceCurrent();
    Q_Declar::Win_PrgM[cc_x] = 1;
    setWindowTitle(Q_Declar::CUR_MODE == EditorMode::Combo ? QString("Instrument %1").arg(Q_Declar::CUR_CHANNEL + 1)
                                                           : QString("Program Edit"));
    if (Flow_Graf_Module::Win_Flash == 1)
        if (Flash* zoom = Flash::existing()) zoom->hide();
    PRKC->setFocus();
}

void PRGS::closeEvent(QCloseEvent* event)
{
    const auto& quitting = ProgramWindowLinks::Installed().Quitting;
    if (quitting && quitting()) {
        if (cc_x >= 0 && cc_x < 4) Q_Declar::Win_PrgM[cc_x] = 0;
        display_.Detach();
        event->accept();
        return;
    }
    // Closing hides: the window keeps its voice, zoom and contents, and stays open to the codec.
    hide();
    event->ignore();
}

bool PRGS::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == PRKC && event->type() == QEvent::Resize) NotReceived->setGeometry(PRKC->rect());
    return QMainWindow::eventFilter(watched, event);
}

void PRGS::keyPressEvent(QKeyEvent* event)
{
    // Every key is taken here: the arrows by the panel, the rest by the note entry (the note
    // keys themselves were played on their way in).
    event->accept();
    if (PRKC->Key__Down(CanvasKeyCode(*event))) return;
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return;
    Key_Piano_Module::PlayNoteON(event->text().toStdString());
}

void PRGS::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (FTW == 0) PRKC->ScaleDown(width());
}

void PRGS::ButtonArr1_ChangeValue(int value)
{
    PRKC->move(value != 0 ? content_->width() - PRKC->width() : 0, PRKC->y());
}

void PRGS::BF_Click()
{
    const QPoint at = QCursor::pos();
    const int section = Flow_Graf_Module::SelectFlash(at.x(), at.y());
    if (section != 0) PRKC->FlashMe(section);
}

void PRGS::PRKC_Status(const QString& text)
{
    PRKBar->Stat->setCaption(text.toStdString());
}

void PRGS::SetName(const std::string& slot, const Bytes& name)
{
    if (!slot.empty()) slot_ = slot;
    if (!name.empty() && cc_x >= 0 && cc_x < 4) Q_Declar::SoundName[cc_x] = name;
    name_ = name;
    ShowHeader();
}

void PRGS::ShowHeader()
{
    const bool held = EditBuffer::Of(cc_x).Held();
    PRKBar->CurSndN->setText(held ? Text(slot_) : QString());
    PRKBar->CurSndT->setCaption(held ? name_ : Bytes());
}

void PRGS::PasteMe()
{
    // With nothing copied nothing is sent, not even the voice selection.
    if (const Rovovez_Program* first = ProgramClipboard::Entry(0); first && first->OK())
        Window_Menus::Menu_Paste_Program_Edit_Single(cc_x);
    Disp_Sound();
}

void PRGS::ShowHeld()
{
    const EditBuffer& buffer = EditBuffer::Of(cc_x);
    NotReceived->setVisible(!buffer.Held());
    ShowHeader();
    if (buffer.Held()) return;
    // Zeros of an edit buffer never filled are not the synthesizer's values: none are shown.
    NotReceived->setText(QString::fromStdString(
        buffer.NotReceived() + ".\n\nPress Receive to ask the synthesizer for it, or load or initialize a program."));
}

void PRGS::Disp_Sound()
{
    ShowHeld();
    if (cc_x < 0 || cc_x > 3) return;
    SetName(slot_, Q_Declar::SoundName[cc_x]);
    PRKC->EnvC[1]->SetEnvSnd(18);
    PRKC->EnvC[2]->SetEnvSnd(26);
    PRKC->EnvC[3]->SetEnvSnd(50);
    PRKC->set_AllValues(cc_x);
    for (int step = 0; step <= 63; ++step) PRKC->SetSlider(cc_x, step);
    RUV_Seq_Module::SetClockRes(cc_x);
}

int PRGS::ShownVoice() const
{
    for (int v = 0; v < 4; ++v)
        if (ModPop::PrgWin[v] == this) return v;
    return -1;
}

void PRGS::ShowStep(int step)
{
    PRKC->SetSlider(cc_x, step);
    PRKC->refresh_SEQ(step / 16);
}

void PRGS::ShowParameter(int n, int value)
{
    PRKC->ShowParameter(n, value);
}

void PRGS::ShowVoiceProgram(int voice, const Bytes& name)
{
    cc_x = voice;
    for (int k = 1; k <= 3; ++k) PRKC->EnvC[k]->CC_X = voice;
    Disp_Sound();
    SetName("", name);
}

void PRGS::FollowProgram(int voice, const Bytes& name)
{
    ShowVoiceProgram(voice, name);
    if (isVisible() && !isMinimized()) return;
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    if (isMinimized())
        showNormal();
    else
        show();
    setAttribute(Qt::WA_ShowWithoutActivating, false);
}

void PRGS::SoundShow(int voice, bool redraw, const std::string& slotLabel, const Bytes& name)
{
    cc_x = voice;
    for (int k = 1; k <= 3; ++k) PRKC->EnvC[k]->CC_X = voice;
    ShowHeld();
    if (redraw) Disp_Sound();
    SetName(slotLabel, name);
    if (isMinimized()) {
        showNormal();
    } else {
        show();
    }
    raise();
    activateWindow();
}

void PRGS::HideWindow()
{
    hide();
}
