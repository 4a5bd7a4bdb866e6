// MIDI_IO: the MIDI Setup window, and the transport services that reach it.
#include "midi/ui/midi_setup_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPointer>
#include <algorithm>

#include "controls/escape_key.h"
#include "controls/status_text.h"
#include "controls/window_front.h"
#include "core/global_state.h"
#include "core/key_piano.h"
#include "core/single_instance.h"
#include "midi/key_notes.h"
#include "midi/midi_backends.h"
#include "midi/midi_platform.h"
#include "midi/midi_send.h"
#include "midi/midi_state.h"
#include "midi/transport_timers.h"
#include "skin/window_fonts.h"

namespace {
bool quitting = false;

const QColor kNavy(0, 0, 128);

QLabel* MakeLabel(QWidget* parent, int x, int y, int w, int h, const char* text, int points, bool navy = false,
                  bool centred = false)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setGeometry(x, y, w, h);
    label->setFont(WindowFonts::System(points));
    if (navy) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, kNavy);
        label->setPalette(palette);
    }
    if (centred) label->setAlignment(Qt::AlignCenter);
    return label;
}

QCheckBox* MakeCheck(QWidget* parent, int x, int y, int w, int h, const char* text, int points = 11)
{
    auto* box = new QCheckBox(QString::fromUtf8(text), parent);
    box->setGeometry(x, y, w, h);
    box->setFont(WindowFonts::System(points));
    return box;
}

Listbox* MakeList(QWidget* parent, int x, int y, int w, int h, const char* heading, int firstWidth, int secondWidth,
                  int rowHeight)
{
    auto* list = new Listbox(parent, 2);
    list->setGeometry(x, y, w, h);
    list->setFont(WindowFonts::System(11));
    list->setHorizontalHeaderLabels({" ", QString::fromUtf8(heading)});
    list->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list->horizontalHeader()->setSectionsClickable(false);  // a heading click never sorts a port list
    list->setColumnWidth(0, firstWidth);
    list->setColumnWidth(1, secondWidth);
    list->horizontalHeader()->show();
    list->horizontalHeader()->setFont(WindowFonts::System(11));
    list->verticalHeader()->hide();
    // The input list's rows take the height its font needs.
    list->verticalHeader()->setDefaultSectionSize(rowHeight > 0 ? rowHeight : list->fontMetrics().height() + 4);
    list->setSortingEnabled(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setDragEnabled(false);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setGridStyle(Qt::DotLine);
    list->setRowCount(0);
    return list;
}

// Connects a filter box to its flag: every change of the box is written to the flag.
void Bind(QCheckBox* box, bool* flag)
{
    QObject::connect(box, &QCheckBox::toggled, [flag](bool on) { *flag = on; });
}

void SetChecked(QCheckBox* box, bool on)
{
    if (box->isChecked() != on) box->setChecked(on);
}

}  // namespace

MIDI_IO* MIDI_IO::get()
{
    if (!InstanceSlot<MIDI_IO>()) {
        InstanceSlot<MIDI_IO>() = new MIDI_IO;
        InstanceSlot<MIDI_IO>()->Event_Open();
    }
    return InstanceSlot<MIDI_IO>();
}

MIDI_IO* MIDI_IO::existing()
{
    return InstanceSlot<MIDI_IO>();
}

MIDI_IO::MIDI_IO()
{
    setWindowTitle("MIDI Setup");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                   Qt::CustomizeWindowHint);
    setFixedSize(529, 392);
    static bool quitWatched = false;
    if (!quitWatched && QCoreApplication::instance()) {
        quitWatched = true;
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] { quitting = true; });
    }
    BuildControls();
    auto& timers = TransportTimers::get();
    PArMIDITimer = &timers.PArMIDITimer;
    TimerNote = &timers.TimerNote;
    WinMidiTimer = &timers.WinMidiTimer;
    display_.Attach(this);
}

void MIDI_IO::BuildControls()
{
    const bool virtualPorts = MidiBackEnds::InUse().OffersVirtualPorts();

    // Stat_Open, CaptionsM_Open: the notes are those of the MIDI system in use.
    const SystemNotes notes = NotesOn(MidiPlatform::ChosenApi());
    Stat = MakeLabel(this, 2, 0, 518, 14, "-", 11, true, true);
    if (virtualPorts) Stat->setText(QString::fromStdString(notes.status));

    TabPanel1 = new QTabBar(this);
    TabPanel1->setFont(WindowFonts::System(12));
    TabPanel1->addTab("MIDI PORT CONNECTIONS");
    TabPanel1->addTab("MIDI IN CONTROLLER");
    TabPanel1->addTab("VIRTUAL MIDI PORTS");
    TabPanel1->setGeometry(5, 19, 518, TabPanel1->sizeHint().height());
    TabPanel1->setExpanding(false);
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setGeometry(5, 19 + TabPanel1->height() - 1, 518, 327 - TabPanel1->height() + 1);
    frame->lower();

    // Tab 1
    auto& p1 = pages_[0];
    p1.push_back(cbi = MakeList(this, 15, 52, 348, 86, "MIDI IN PORT", 20, 350, 0));
    p1.push_back(Captions[5] = MakeLabel(this, 379, 79, 100, 14, "Midi Channel:", 11));
    p1.push_back(MidiBox = new QComboBox(this));
    MidiBox->setGeometry(375, 97, 118, 22);
    MidiBox->setFont(WindowFonts::System(12));
    MidiBox->setEditable(true);
    MidiBox->setCompleter(nullptr);
    MidiBox->setInsertPolicy(QComboBox::NoInsert);
    p1.push_back(LabVol = MakeLabel(this, 482, 118, 32, 20, "-", 12, true, true));
    p1.push_back(Captions[6] = MakeLabel(this, 377, 120, 120, 18, "Piano Note Velocity:", 11));
    p1.push_back(SliderVol = new QSlider(Qt::Horizontal, this));
    SliderVol->setGeometry(374, 142, 117, 16);
    SliderVol->setRange(0, 127);
    SliderVol->setSingleStep(1);
    SliderVol->setPageStep(20);
    SliderVol->setValue(0);
    SliderVol->setTracking(true);
    SliderVol->setTickPosition(QSlider::NoTicks);
    p1.push_back(Cbo[0] = MakeList(this, 15, 150, 348, 86, "MIDI OUT PORT ", 20, 350, 13));
    p1.push_back(CaptionsM[0] = MakeLabel(this, 17, 266, 108, 16, "Midi System:", 11));
    // Two lines high, for the reason of a refused MIDI system (ShowMidiSystem).
    p1.push_back(CaptionsM[1] = MakeLabel(this, 17, 284, 476, 28, notes.caption.c_str(), 10, true));
    CaptionsM[1]->setWordWrap(true);
    CaptionsM[1]->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Tab 2
    auto& p2 = pages_[1];
    p2.push_back(cbk = MakeList(this, 31, 70, 395, 74, "MIDI IN (Midi Controller) ", 20, 400, 13));
    p2.push_back(Captions[0] = MakeLabel(this, 286, 153, 126, 20, "Filters:", 12));
    p2.push_back(MCEnable = MakeCheck(this, 38, 156, 227, 15, "Activate Midi Controller Port"));
    MCEnable->setFont(WindowFonts::System(11, true));
    MCEnable->setToolTip("Activate Midi Controller port");
    p2.push_back(MCChkNotes = MakeCheck(this, 286, 185, 164, 20, "Enable Midi Notes"));
    p2.push_back(MCChkCC = MakeCheck(this, 286, 206, 177, 20, "Enable Cont. Controllers"));
    p2.push_back(MCChkPRG = MakeCheck(this, 286, 227, 177, 20, "Enable Midi Program Change"));
    p2.push_back(MCChkSysex = MakeCheck(this, 286, 248, 177, 20, "Enable SYSEX"));
    p2.push_back(MCChkClk = MakeCheck(this, 286, 269, 177, 20, "Enable Midi Clock"));

    // Tab 3
    auto& p3 = pages_[2];
    p3.push_back(Captions[7] = MakeLabel(this, 21, 69, 126, 20, "Virtual Midi Port IN:", 12));
    p3.push_back(Captions[8] = MakeLabel(this, 279, 69, 126, 20, "Virtual Midi Port OUT:", 12));
    p3.push_back(VChkNotes = MakeCheck(this, 28, 92, 164, 20, "Enable Midi Notes"));
    p3.push_back(VOChkMI = MakeCheck(this, 298, 92, 177, 20, "Thru - Form Midi PORT IN"));
    p3.push_back(VChkCC = MakeCheck(this, 28, 113, 177, 20, "Enable Cont. Controllers"));
    p3.push_back(VOChkNotes = MakeCheck(this, 279, 113, 164, 20, "Enable Midi Notes"));
    p3.push_back(VChkPrg = MakeCheck(this, 28, 134, 177, 20, "Enable Midi Program Change"));
    p3.push_back(VOChkCC = MakeCheck(this, 279, 134, 177, 20, "Enable Cont. Controllers"));
    p3.push_back(VChkSysex = MakeCheck(this, 28, 155, 177, 20, "Enable SYSEX"));
    p3.push_back(VOChkSysex = MakeCheck(this, 279, 155, 177, 20, "Enable SYSEX"));
    p3.push_back(VChkClk = MakeCheck(this, 28, 176, 177, 20, "Enable Midi Clock"));
    p3.push_back(VOChkClk = MakeCheck(this, 279, 176, 177, 20, "Enable Midi Clock"));
    p3.push_back(VChkUpdate = MakeCheck(this, 28, 208, 266, 20, "Enable editor's controls real time update."));

    CheckMS = MakeCheck(this, 20, 361, 230, 19, "Activate CC Mapping");
    Welcl = new QPushButton("Done", this);
    Welcl->setGeometry(407, 358, 69, 20);
    Welcl->setFont(WindowFonts::System(11));
    Welcl->setDefault(true);
    Welcl->setAutoDefault(true);
    EscapeKey::Presses(this, Welcl);

    // Captions_Open, CaptionsM_Open: the labels belong to the layer with virtual ports.
    for (int i : {0, 5, 6, 7, 8})
        if (!virtualPorts) hiddenByLayer_.push_back(Captions[i]);
    for (auto* label : CaptionsM)
        if (!virtualPorts) hiddenByLayer_.push_back(label);
    // MCChk*_Open: four of the five controller filters apply only to that layer.
    for (auto* box : {MCChkNotes, MCChkCC, MCChkSysex, MCChkPRG})
        if (!virtualPorts) hiddenByLayer_.push_back(box);
    // MidiBox_Open
    for (int n = 1; n <= 16; ++n) MidiBox->addItem(QString("Channel %1").arg(n));
    MidiBox->setCurrentIndex(-1);
    MidiBox->setEditText(QString());

    using namespace Midi_Module;
    Bind(VChkNotes, &VF_NoteOn);
    Bind(VChkCC, &VF_CCOn);
    Bind(VChkPrg, &VF_PRGOn);
    Bind(VChkSysex, &VF_SysexOn);
    Bind(VChkClk, &VF_ClockOn);
    Bind(VChkUpdate, &VF_Update);
    Bind(VOChkMI, &VFO_MidiINOn);
    Bind(VOChkNotes, &VFO_NoteOn);
    Bind(VOChkCC, &VFO_CCOn);
    Bind(VOChkSysex, &VFO_SysexOn);
    Bind(VOChkClk, &VFO_ClockOn);
    Bind(MCChkNotes, &MC_NoteOn);
    Bind(MCChkCC, &MC_CCOn);
    Bind(MCChkPRG, &MC_PrgOn);
    Bind(MCChkSysex, &MC_SysexOn);
    Bind(MCChkClk, &MC_ClockOn);
    connect(CheckMS, &QCheckBox::toggled, [](bool on) {
        if (!Q_Declar::GONOT) CCMapActive = on;
    });
    connect(MidiBox, &QComboBox::currentIndexChanged, [](int row) {
        if (row >= 0 && row <= 15) Key_Piano_Module::MIDI_CH = row;
    });
    connect(SliderVol, &QSlider::valueChanged, [this](int value) {
        Key_Piano_Module::MIDIVolume = value;
        LabVol->setText(QString::number(value));
    });
    connect(cbi, &QTableWidget::itemSelectionChanged, this, &MIDI_IO::cbi_Change);
    connect(Cbo[0], &QTableWidget::itemSelectionChanged, this, [this] { Cbo_Change(0); });
    connect(cbk, &QTableWidget::itemSelectionChanged, this, &MIDI_IO::cbk_Change);
    for (Listbox* list : {cbi, Cbo[0]})
        connect(list, &QTableWidget::cellClicked, this, [this, list](int row, int) { RowClicked(list, row); });
    connect(MCEnable, &QCheckBox::toggled, this, &MIDI_IO::MCEnable_Action);
    connect(Welcl, &QPushButton::clicked, this, &QWidget::close);
    connect(TabPanel1, &QTabBar::currentChanged, this, [this](int) { ApplyTabVisibility(); });

    TabPanel1->setCurrentIndex(0);
    ApplyTabVisibility();
}

void MIDI_IO::Event_Open()
{
    using namespace Midi_Module;
    Q_Declar::Win_MIDI_IO = 1;
    SetChecked(VChkCC, VF_CCOn);
    SetChecked(VChkClk, VF_ClockOn);
    SetChecked(VChkNotes, VF_NoteOn);
    SetChecked(VChkPrg, VF_PRGOn);
    SetChecked(VChkSysex, VF_SysexOn);
    SetChecked(VChkUpdate, VF_Update);
    SetChecked(VOChkCC, VFO_CCOn);
    SetChecked(VOChkClk, VFO_ClockOn);
    SetChecked(VOChkNotes, VFO_NoteOn);
    SetChecked(VOChkSysex, VFO_SysexOn);
    SetChecked(VOChkMI, VFO_MidiINOn);
    // The layer without virtual ports has nothing to set on the third tab.
    if (!MidiBackEnds::InUse().OffersVirtualPorts())
        for (QWidget* w : pages_[2]) hiddenByLayer_.push_back(w);
    SetChecked(MCChkCC, MC_CCOn);
    SetChecked(MCChkPRG, MC_PrgOn);
    SetChecked(MCChkClk, MC_ClockOn);
    SetChecked(MCChkNotes, MC_NoteOn);
    SetChecked(MCChkSysex, MC_SysexOn);
    ApplyTabVisibility();
}

void MIDI_IO::ApplyTabVisibility()
{
    const int current = TabPanel1->currentIndex();
    for (int page = 0; page < 3; ++page)
        for (QWidget* w : pages_[page]) {
            const bool hidden = std::find(hiddenByLayer_.begin(), hiddenByLayer_.end(), w) != hiddenByLayer_.end();
            w->setVisible(page == current && !hidden);
        }
}

void MIDI_IO::SelectTab(int index)
{
    TabPanel1->setCurrentIndex(index);
}

void MIDI_IO::keyPressEvent(QKeyEvent* event)
{
    // Return presses the default button "Done", as in a dialog (the window is a plain one).
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        Welcl->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MIDI_IO::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Event_Activate();
}

void MIDI_IO::ShowMidiSystem()
{
    // With no MIDI system the note says what was tried and what to do.
    const std::string& refused = Midi_Module::NoMidiSystem;
    CaptionsM[1]->setText(
        QString::fromStdString(refused.empty() ? NotesOn(MidiPlatform::ChosenApi()).caption : refused));
}

MIDI_IO::SystemNotes MIDI_IO::NotesOn(RtMidi::Api api)
{
    switch (api) {
        case RtMidi::MACOSX_CORE:
            return {"Important: Some Midi Interfaces require device connections in the Utilities/AudioMidiSetup",
                    "1. Some Midi Interfaces require connections made in Utilities/AudioMidiSetup"};
        case RtMidi::WINDOWS_MM:
            return {"-", "1. Close other programs that hold the synthesizer's MIDI port open"};
        case RtMidi::LINUX_ALSA:
            return {"Linux: the ports of the ALSA sequencer (RV_MIDI_API chooses the MIDI system)",
                    "1. The ALSA sequencer: hardware ports appear once snd-seq is loaded; aconnect joins other "
                    "programs"};
        case RtMidi::UNIX_JACK:
            return {"Linux: the ports of JACK (RV_MIDI_API chooses the MIDI system)",
                    "1. JACK: hardware ports appear while the server runs with -X seq, or with a2jmidid -e"};
        default:
            return {"-", "1. No MIDI system is in use: RV_MIDI_API chooses one (alsa, jack, core, winmm)"};
    }
}

void MIDI_IO::Event_Activate()
{
    ShowMidiSystem();
    using namespace Midi_Module;
    {
        Q_Declar::EchoGuard guard;
        SetChecked(CheckMS, CCMapActive);
        SliderVol->setValue(std::clamp(Key_Piano_Module::MIDIVolume, 0, 127));
        LabVol->setText(QString::number(Key_Piano_Module::MIDIVolume));
        MidiBox->setCurrentIndex(std::clamp(Key_Piano_Module::MIDI_CH, 0, 15));
        SetChecked(MCEnable, MIDI_KBD_NUMBER >= 0);
        MC_Enabled = MCEnable->isChecked();
    }
    MidiBackEnds::InUse().ListPorts();
    DisplayDevices();
    POLL();
}

void MIDI_IO::DisplayDevices()
{
    using namespace Midi_Module;
    {
        // Emptying the lists must open or close nothing.
        Q_Declar::EchoGuard guard;
        cbk->DeleteAllRows();
        cbi->DeleteAllRows();
        Cbo[0]->DeleteAllRows();
    }
    auto addRow = [](Listbox* list, int i, const std::string& name) {
        list->AddRow(std::to_string(i));
        list->SetCell(list->ListCount() - 1, 1, name);
    };
    for (int i = 1; i <= std::min(MIDIPORT_IN_COUNT, kMaxPorts); ++i) {
        addRow(cbk, i, MIDIPORT_IN_NAME[i]);
        addRow(cbi, i, MIDIPORT_IN_NAME[i]);
    }
    for (int j = 1; j <= std::min(MIDIPORT_OUT_COUNT, kMaxPorts); ++j) addRow(Cbo[0], j, MIDIPORT_OUT_NAME[j]);

    Q_Declar::EchoGuard guard;
    if (cbi->ListCount() > 0 && MIDI_IN_NUMBER < cbi->ListCount()) {
        cbi->SetListIndex(MIDI_IN_NUMBER);
    } else {
        if (cbi->ListCount() > 0) cbi->SetListIndex(0);
        MIDI_IN_NUMBER = 0;
    }
    if (cbk->ListCount() > 0 && MIDI_KBD_NUMBER < cbk->ListCount()) {
        cbk->SetListIndex(MIDI_KBD_NUMBER);
        SetChecked(MCEnable, true);
    } else {
        SetChecked(MCEnable, false);
    }
    MC_Enabled = MCEnable->isChecked();
    if (Cbo[0]->ListCount() > 0 && MIDI_OUT_NUMBER < Cbo[0]->ListCount()) {
        Cbo[0]->SetListIndex(MIDI_OUT_NUMBER);
    } else {
        if (Cbo[0]->ListCount() > 0) Cbo[0]->SetListIndex(0);
        MIDI_OUT_NUMBER = 0;
    }
}

void MIDI_IO::cbi_Change()
{
    using namespace Midi_Module;
    const int row = cbi->ListIndex();
    if (Q_Declar::GONOT || row < 0) return;
    MIDI_IN_NUMBER = row;
    if (cbk->ListIndex() == row && MCEnable->isChecked()) MCEnable->setChecked(false);  // runs MCEnable_Action
    MidiBackEnds::InUse().ActivateInput();
    POLL();
}

void MIDI_IO::Cbo_Change(int)
{
    using namespace Midi_Module;
    const int row = Cbo[0]->ListIndex();
    if (Q_Declar::GONOT || row < 0) return;
    MIDI_OUT_NUMBER = row;
    MidiBackEnds::InUse().ActivateOutput();
    POLL();
}

void MIDI_IO::RowClicked(Listbox* list, int row)
{
    using namespace Midi_Module;
    if (Q_Declar::GONOT || row < 0 || row != list->ListIndex()) return;
    const bool out = list == Cbo[0];
    // Also when the selection changed with this click, which opened the port already.
    if ((out ? MIDI_OUT_NUMBER : MIDI_IN_NUMBER) == row && SynthPortConnected(out)) return;
    if (out)
        Cbo_Change(0);
    else
        cbi_Change();
}

void MIDI_IO::cbk_Change()
{
    const int row = cbk->ListIndex();
    if (Q_Declar::GONOT || row < 0) return;
    if (row == cbi->ListIndex()) return;
    SetMidiControlPort(row);
}

void MIDI_IO::MCEnable_Action()
{
    if (Q_Declar::GONOT) return;
    Midi_Module::MC_Enabled = MCEnable->isChecked();
    SetMidiControlPort(cbk->ListIndex());
}

void MIDI_IO::SetMidiControlPort(int n)
{
    using namespace Midi_Module;
    if (MC_Enabled && n >= 0) {
        // The synthesizer's own input is never the controller port.
        if (n == MIDI_IN_NUMBER) return;
        MIDI_KBD_NUMBER = n;
        MidiBackEnds::InUse().ActivateKeyboard();
    } else {
        MidiBackEnds::InUse().DeactivateKeyboard();
        MIDI_KBD_STRING.clear();
    }
}

void MIDI_IO::closeEvent(QCloseEvent* event)
{
    // Notes typed while the window was in front must not hang.
    Key_Piano_Module::ReleaseAllNotes();
    const bool discarded = MidiBackEnds::InUse().MidiSetupClosesForGood();
    if (!quitting && !discarded) {
        hide();
        event->ignore();
        return;
    }
    Q_Declar::Win_MIDI_IO = 0;
    event->accept();
    if (discarded) deleteLater();
}

void MIDI_IO::ShowStatus(const std::string& text)
{
    // What the link watch says names ports, and may not fit the line.
    StatusText::Show(Stat, QString::fromStdString(text));
}

void MIDI_IO::PortsChanged()
{
    // While the window is open its lists show the ports there are; a hidden window lists them
    // anew as it is shown.
    if (isVisible()) DisplayDevices();
}

namespace Midi_Module {

void Show_Midi_Setup()
{
    WindowFront::Show(MIDI_IO::get());
}

}  // namespace Midi_Module
