// WavTab: the Wave Shape window's layout, menu bar and lifecycle, wave choice, edits, sending and templates.
#include "waves/wave_window.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <algorithm>
#include <cctype>
#include <memory>

#include "controls/menu_items.h"
#include "controls/refusal_box.h"
#include "controls/window_front.h"
#include "core/copy_wave.h"
#include "core/global_state.h"
#include "core/message_box.h"
#include "core/single_instance.h"
#include "files/file_dispatcher.h"
#include "files/plain_message.h"
#include "files/wave_files.h"
#include "midi/key_notes.h"
#include "midi/midi_send.h"
#include "midi/ui/midi_setup_window.h"
#include "skin/skin_pictures.h"
#include "skin/window_fonts.h"
#include "sysex/dump_requests.h"
#include "sysex/edit_buffer.h"
#include "sysex/key_entry.h"
#include "sysex/object_senders.h"
#include "sysex/parameter_entries.h"
#include "sysex/wave_samples.h"
#include "sysex/wave_store.h"
#include "sysex/wave_thumbnails.h"
#include "transfer/transfer_openers.h"

namespace {

constexpr int kFirstUserWave = 96;
constexpr int kUserWaveRow = 96;  // RAM-01

QString TwoDigits(int n)
{
    return QString("%1").arg(n, 2, 10, QChar('0'));
}

// A list's top visible row, and scrolling so that row is at the top.
int TopRow(const Listbox* list)
{
    return list->verticalScrollBar()->value();
}
void SetTopRow(Listbox* list, int row)
{
    list->verticalScrollBar()->setValue(row);
}

void SetupList(Listbox* list, const QStringList& headers, const QList<int>& widths)
{
    list->setHorizontalHeaderLabels(headers);
    QHeaderView* header = list->horizontalHeader();
    header->setVisible(true);
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setMinimumSectionSize(0);
    for (int c = 0; c < widths.size(); ++c) list->setColumnWidth(c, widths[c]);
    // The name column takes what the scroll bar leaves, so that the last heading stays in view.
    if (widths.size() > 1) header->setSectionResizeMode(1, QHeaderView::Stretch);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list->setFocusPolicy(Qt::NoFocus);  // typed keys go to the window, which plays them
    list->setDragEnabled(false);
}

QLabel* NavyLabel(QWidget* panel, const QString& text, const QRect& r)
{
    auto* label = new QLabel(text, panel);
    label->setGeometry(r);
    label->setFont(WindowFonts::System(10));
    label->setStyleSheet("color: #000080;");
    return label;
}

}  // namespace

WavTab::WavTab()
{
    setWindowTitle("Wave Shape");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    setFocusPolicy(Qt::StrongFocus);
    BuildMenuBar();
    auto* panel = new QWidget(this);
    panel->setFixedSize(kWidth, kHeight);
    panel->setAutoFillBackground(true);
    QPalette grey = panel->palette();
    grey.setColor(QPalette::Window, QColor(0xB3, 0xB3, 0xB3));
    panel->setPalette(grey);
    setCentralWidget(panel);
    BuildControls(panel);
    layout()->setSizeConstraint(QLayout::SetFixedSize);  // the window cannot be resized
    Event_Open();
    // Registered last, once the lists the views fill exist.
    nameLink_.Attach(this);
    thumbnailLink_.Attach(this);
    canvasLink_.Attach(this);
    templateLink_.Attach(this);
}

WavTab::~WavTab()
{
    Q_Declar::Win_WavTab = 0;
}

WavTab* WavTab::get()
{
    if (!InstanceSlot<WavTab>()) InstanceSlot<WavTab>() = new WavTab;
    return InstanceSlot<WavTab>();
}

WavTab* WavTab::existing()
{
    return InstanceSlot<WavTab>();
}

void WavTab::Show(int osc)
{
    Q_Declar::Cur_OSC = ShapeParameter::Of(osc);
    WavTab* w = get();
    WindowFront::Show(w);
    // Activation may come later or not at all (the window was in front already).
    w->Event_Activate();
}

void WavTab::BuildMenuBar()
{
    QMenuBar* bar = menuBar();
    auto item = [this](QMenu* menu, const char* name, const QString& text, const QKeySequence& keys, auto handler) {
        QAction* action = AddWindowMenuItem(menu, name, text, keys);
        connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    };
    using K = QKeySequence;
    QMenu* file = bar->addMenu("&File");
    file->setObjectName("FileMenu");
    item(file, "FileLoadWaveShapeBank", "Load Wave Shape Bank", K(Qt::CTRL | Qt::Key_L), &WavTab::mnuLoad_click);
    item(file, "FileSaveWaveShapeBank", "Save Wave Shape Bank", K(Qt::CTRL | Qt::Key_S), &WavTab::mnuSave_click);
    file->addSeparator();
    item(file, "FileLoadPresetWaveShapeBank", "Load Preset Wave Shape Bank", K(Qt::CTRL | Qt::ALT | Qt::Key_P),
         &WavTab::_FileLoadPresetWaveShapeBank_Action);
    file->addSeparator();
    item(file, "FileClose", "Close", K(Qt::CTRL | Qt::Key_W), &WavTab::_FileClose_Action);

    QMenu* edit = bar->addMenu("&Edit");
    edit->setObjectName("EditMenu");
    item(edit, "EditCopyWaveShape", "Copy Wave Shape", K(Qt::CTRL | Qt::Key_C), &WavTab::mnuCopy_Click);
    item(edit, "EditPasteWaveShape", "Paste Wave Shape", K(Qt::CTRL | Qt::Key_V), &WavTab::mnupaste_click);
    edit->addSeparator();
    item(edit, "EditInitialWaveShape", "Initial Wave Shape", K(Qt::CTRL | Qt::Key_I), &WavTab::mnuINIT_click);

    QMenu* midi = bar->addMenu("Midi");
    midi->setObjectName("MidiMenu");
    item(midi, "MidiReceiveUserWaveShapeBank", "Receive User Wave Shape Bank", K(Qt::CTRL | Qt::Key_R),
         &WavTab::_MidiReceiveUserWaveShapeBank_Action);
    item(midi, "MidiTransmitUserWaveShapeBank", "Transmit User Wave Shape Bank", K(Qt::CTRL | Qt::Key_T),
         &WavTab::_MidiTransmitUserWaveShapeBank_Action);
    midi->addSeparator();
    item(midi, "MidiReceiveCurrentWaveShape", "Receive Current Wave Shape", K(Qt::CTRL | Qt::Key_U),
         &WavTab::mnuGet_click);
    item(midi, "MidiTransmitCurrentWaveShape", "Transmit Current Wave Shape", K(Qt::CTRL | Qt::Key_Y),
         &WavTab::Send_Update);
    midi->addSeparator();
    item(midi, "MidiMidiSetup", "Midi Setup", K(Qt::CTRL | Qt::Key_M), &WavTab::_MidiMidiSetup_Action);

    QMenu* templates = bar->addMenu("Template");
    templates->setObjectName("WaveShapeTemplateMenu");
    item(templates, "TemplateSaveWaveShapeTemplateFile", "Save Wave Shape Template File",
         K(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_S), &WavTab::_TemplateSaveWaveShapeTemplateFile_Action);
    item(templates, "TemplateLoadWaveShapeTemplateFile", "Load Wave Shape Template File",
         K(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_L), &WavTab::_TemplateLoadWaveShapeTemplateFile_Action);
    templates->addSeparator();
    item(templates, "TemplateClearTemplates", "Clear Templates", K(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_I),
         &WavTab::_TemplateClearTemplates_Action);
}

void WavTab::BuildControls(QWidget* panel)
{
    // Created in tab order.
    STUC = new QPushButton("Send To ->   ", panel);
    STUC->setGeometry(115, 234, 95, 22);
    STUC->setFont(WindowFonts::System(12));
    connect(STUC, &QPushButton::clicked, this, &WavTab::STUC_Action);

    LBGrid = new List_BoxClass(panel, 3);
    LBGrid->setGeometry(563, 37, 160, 320);
    LBGrid->setToolTip("Double-Click to apply");
    SetupList(LBGrid, {"-> ", "Wave Templates", ""}, {42, 100, 0});
    connect(LBGrid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { LBGrid_HeaderPressed(column); });
    connect(LBGrid, &QTableWidget::cellDoubleClicked, this, [this] { LBGrid_DoubleClick(); });

    PFGrid = new List_BoxClass(panel, 3);
    PFGrid->setGeometry(400, 37, 160, 320);
    SetupList(PFGrid, {" ", "Internal Waves", "->"}, {42, 100, 20});
    connect(PFGrid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { PFGrid_HeaderPressed(column); });
    connect(PFGrid, &QTableWidget::cellClicked, this, [this](int row, int column) { PFGrid_CellClick(row, column); });

    WaveMenu = new Listbox(panel, 1);
    WaveMenu->setGeometry(10, 262, 66, 76);
    SetupList(WaveMenu, {"Presets"}, {64});
    WaveMenu->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    WaveMenu->setShowGrid(true);
    WaveMenu->setFont(WindowFonts::System(12));
    WaveMenu->horizontalHeader()->setFont(WindowFonts::System(12));
    WaveMenu->verticalHeader()->setMinimumSectionSize(1);
    WaveMenu->verticalHeader()->setDefaultSectionSize(16);
    WaveMenu->horizontalHeader()->setStretchLastSection(true);
    for (const char* row : {"RESET", "INVERT", "REVERSE"}) WaveMenu->AddRow(row);
    connect(WaveMenu, &QTableWidget::itemSelectionChanged, this, &WavTab::WaveMenu_Change);

    WaveNo = new QLabel(panel);
    WaveNo->setGeometry(50, 23, 80, 11);  // wide enough for "RAM-05"
    SampleNo = new QLabel(panel);
    SampleNo->setGeometry(185, 23, 25, 11);
    SampVal = new QLabel(panel);
    SampVal->setGeometry(251, 23, 39, 11);
    for (QLabel* l : {WaveNo, SampleNo, SampVal}) l->setFont(WindowFonts::System(10));
    Label1[0] = NavyLabel(panel, "Value:", {210, 23, 38, 11});
    Label2 = NavyLabel(panel, "Sample:", {136, 23, 49, 11});
    Label3 = NavyLabel(panel, "Wave: ", {6, 23, 37, 11});

    static const char* const captions[7] = {"New", "Open", "Save", "Copy", "Paste", "Get", "Send"};
    static const char* const icons[7] = {"NEW.png",   "Open.png",   "Save.png", "Copy.png",
                                         "Paste.png", "ToComp.png", "DUMP.png"};
    for (int index : {0, 1, 2, 5, 6, 3, 4}) {
        auto* button = new QPushButton(captions[index], panel);
        button->setGeometry(21 + 82 * index, 1, 80, 20);
        button->setFont(WindowFonts::System(10));
        const QImage& icon = SkinPictures::Get(icons[index]);
        if (!icon.isNull()) button->setIcon(QIcon(QPixmap::fromImage(icon)));
        connect(button, &QPushButton::clicked, this, [this, index] { ToolC_Action(index); });
        ToolC[index] = button;
    }

    OscB = new QPushButton("OSC 3", panel);
    OscB->setGeometry(611, 4, 50, 16);
    OscB->setFont(WindowFonts::System(10, true));
    connect(OscB, &QPushButton::clicked, this, &WavTab::OscB_Action);

    SWvCheck = new QCheckBox(panel);
    SWvCheck->setGeometry(94, 237, 19, 17);
    SWvCheck->setToolTip(" Checking this allows you to send modified Wave data automatically.");

    UserW = new QLabel("---", panel);
    UserW->setGeometry(217, 235, 178, 19);  // wide enough for "RAM-05 (not sent)"
    UserW->setFont(WindowFonts::System(12, true));
    UserW->setAlignment(Qt::AlignCenter);
    UserW->setEnabled(false);
    UserW->installEventFilter(this);  // a disabled label still scrolls the list to the user waves
    // Disabled, it still reads at a glance: black on the grey panel, not the theme's faded grey.
    QPalette ink = UserW->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        ink.setColor(group, QPalette::WindowText, Qt::black);
    UserW->setPalette(ink);

    ModeG = new QPushButton("Mode", panel);
    ModeG->setGeometry(10, 234, 66, 22);
    ModeG->setFont(WindowFonts::System(12));
    ModeMenu = new QMenu(ModeG);
    ModeG->setMenu(ModeMenu);

    Canvas1 = new QLabel(panel);
    Canvas1->setGeometry(3, 3, 17, 17);
    Canvas1->setPixmap(QPixmap::fromImage(SkinPictures::Get("CLOSEIM.png")));
    Canvas1->setVisible(MidiBackEnds::InUse().WaveWindowDrawsCloseBox());
    Canvas1->installEventFilter(this);

    WaveC = new WaveClass(panel);
    WaveC->move(3, 37);
    // Covers the canvas; a click on it draws nothing underneath.
    NotReceived = new QLabel(WaveC);
    NotReceived->setGeometry(WaveC->rect());
    NotReceived->setAlignment(Qt::AlignCenter);
    NotReceived->setWordWrap(true);
    NotReceived->setMargin(10);
    NotReceived->setFont(WindowFonts::System(12, true));
    NotReceived->setStyleSheet("color: #C8D2E6; background: #00002F;");
    NotReceived->setAttribute(Qt::WA_NoMousePropagation);
    NotReceived->hide();
    connect(WaveC, &WaveClass::DispSampleNo, SampleNo, &QLabel::setText);
    connect(WaveC, &WaveClass::DispSampVal, SampVal, &QLabel::setText);
    connect(WaveC, &WaveClass::Drawn, this, [this] { MarkUnsent(); });
    connect(WaveC, &WaveClass::StrokeEnded, this, [this] {
        if (SWvCheck->isChecked()) Send_Update();
    });
}

void WavTab::Event_Open()
{
    auto* modes = new QActionGroup(ModeMenu);
    for (const char* text : {"Pen", "Line"}) {
        QAction* action = ModeMenu->addAction(text);
        action->setCheckable(true);
        modes->addAction(action);
        const int row = static_cast<int>(ModeMenu->actions().size()) - 1;
        connect(action, &QAction::triggered, this, [this, row] { ModeG_Action(row); });
    }
    ModeMenu->actions().first()->setChecked(true);
    ModeG_Action(0);

    Q_Declar::Win_WavTab = 1;
    Q_Declar::EchoGuard guard;
    for (int n = 0; n < 128; ++n) {
        PFGrid->AddRow("");
        PFGrid->SetCell(n, 1,
                        (n < kFirstUserWave ? "ROM-" + TwoDigits(n + 1) : "RAM-" + TwoDigits(n - 95)).toStdString());
        PFGrid->SetCellTag(n, 1, n);
        PFGrid->SetRowPicture(n, Q_Declar::WSPIC[n]);
    }
}

int WavTab::CurrentWave()
{
    if (!EditBuffer::Current().Held()) return -1;
    const int osc = ShapeParameter::Edited();
    const int w = Q_Declar::PRG_PAR[Q_Declar::CUR_CHANNEL][osc];
    return w >= 0 && w <= 127 ? w : -1;
}

std::string WavTab::WaveNotKnown()
{
    return std::string("the wave its oscillator ") + (ShapeParameter::Edited() == ShapeParameter::Osc4 ? "4" : "3") +
           " plays is not known";
}

void WavTab::LoadCurrentWave()
{
    // Drawing is never let go unasked: the wave it was made on keeps it, marked not sent.
    WaveStore::StoreCanvasDrawing();
    const int w = CurrentWave();
    const EditBuffer& buffer = EditBuffer::Current();
    NotReceived->setText(QString::fromStdString(buffer.NotReceived() + ": " + WaveNotKnown() +
                                                ".\n\nReceive the program in the Program Edit window, or load or "
                                                "initialize one there."));
    NotReceived->setVisible(!buffer.Held());
    RUV_Wave_Module::Set_Samples(w >= 0 ? Q_Declar::RVZ_WAV[w] : Bytes());
    Holds(w, false);
    WaveC->BigWave();
}

void WavTab::MarkUnsent()
{
    // Drawing made after a Get is newer than its answer, which then counts as unasked.
    Holds(WaveStore::CanvasWave(), true);
}

void WavTab::Holds(int w, bool unsent)
{
    WaveStore::CanvasHolds(w, unsent);
    ShowUserWave();
}

bool WavTab::HasUnsentDrawing() const
{
    return WaveStore::CanvasDrawn();
}

std::string WavTab::WaveName(int w) const
{
    return PFGrid->Cell(w, 1);
}

void WavTab::ShowUserWave()
{
    QString text = "---";  // also for drawing on a ROM wave, which Send stores nowhere
    const bool drawn = WaveStore::CanvasDrawn();
    if (const int w = WaveStore::CanvasUserDrawing(); w >= 0)
        text = QString::fromStdString(WaveName(w) + " (not sent)");
    else if (!drawn && namedWave_ >= kFirstUserWave && namedWave_ <= 127)
        text = QString::fromStdString(WaveName(namedWave_) + (WaveStore::NotSent(namedWave_) ? " (not sent)" : ""));
    UserW->setText(text);
    const int shown = WaveStore::CanvasWave();
    WaveNo->setText(shown >= 0 ? QString::fromStdString(WaveName(shown)) : QString());
}

void WavTab::Edited(bool autoSend)
{
    MarkUnsent();
    WaveC->BigWave();
    if (autoSend && SWvCheck->isChecked()) Send_Update();
}

void WavTab::Refuse(const std::string& text, const std::string& command)
{
    RefusalBox::Open(command, text);
}

// ---- Window events

void WavTab::Event_Activate()
{
    // Drawing not yet sent stays, with the wave it was drawn on, even when the oscillator now
    // plays another wave: Send then stores it there.
    if (WaveStore::CanvasDrawn())
        ShowOscillator();
    else
        Update_Me();
    setFocus(Qt::ActiveWindowFocusReason);
}

void WavTab::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Event_Activate();
}

void WavTab::keyPressEvent(QKeyEvent* event)
{
    Key_Piano_Module::PlayNoteON(event->text().toStdString());
    event->accept();
}

void WavTab::closeEvent(QCloseEvent* event)
{
    // The window keeps its state for the whole run: closing hides it. It goes for good when
    // the application deletes its windows at quit.
    hide();
    event->ignore();
}

bool WavTab::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == UserW) return UserW_MouseDown();
        if (watched == Canvas1) return Canvas1_MouseDown();
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- Wave list, oscillator, mode, transforms

bool WavTab::PFGrid_CellClick(int row, int)
{
    PFGrid->SetListIndex(row);
    PFGrid_Click(row);
    return false;
}

void WavTab::PFGrid_Click(int row)
{
    if (row < 0 || row > 127 || Q_Declar::GONOT) return;
    RUV_Prog_Module::PRG_Parameter(ShapeParameter::Edited(), row);
    ShowWaveName(CurrentWave());
    LoadCurrentWave();
}

bool WavTab::PFGrid_HeaderPressed(int column)
{
    if (column == 0 || column == 1) {
        SetTopRow(PFGrid, TopRow(PFGrid) == kUserWaveRow ? 0 : kUserWaveRow);
    } else if (column == 2) {
        const int w = CurrentWave();
        if (w >= 0) QShots::AddWaveShot(Q_Declar::RVZ_WAV[w], "", 0);
    }
    return true;
}

bool WavTab::UserW_MouseDown()
{
    SetTopRow(PFGrid, kUserWaveRow);
    return false;
}

void WavTab::OscB_Action()
{
    Q_Declar::Cur_OSC = Q_Declar::Cur_OSC == ShapeParameter::Osc3 ? ShapeParameter::Osc4 : ShapeParameter::Osc3;
    Update_Me();
}

void WavTab::Update_Me()
{
    // The wave list's selection and the user-wave label stay as they are: they move when a
    // wave is chosen in the list or the oscillator's wave changes.
    ShowOscillator();
    LoadCurrentWave();
}

void WavTab::ShowOscillator()
{
    Q_Declar::Cur_OSC = ShapeParameter::Edited();
    OscB->setText(Q_Declar::Cur_OSC == ShapeParameter::Osc4 ? "OSC 4" : "OSC 3");
    setWindowTitle("Wave Shape Editor - " + OscB->text());
}

void WavTab::ModeG_Action(int row)
{
    WaveC->DRAW_MODE = row;
    const auto actions = ModeMenu->actions();
    if (row >= 0 && row < actions.size()) actions[row]->setChecked(true);
}

void WavTab::WaveMenu_Change()
{
    auto& s = Q_Declar::Sample;
    switch (WaveMenu->ListIndex()) {
        case 0:  // every sample -1, not the zero line
            std::fill(s.begin(), s.begin() + 128, 32767.0f);
            break;
        case 1:
            for (int k = 0; k < 128; ++k) s[k] = 65535.0f - s[k];
            break;
        case 2:
            std::reverse(s.begin(), s.begin() + 128);
            break;
        default:
            return;
    }
    Edited(true);
}

void WavTab::ToolC_Action(int index)
{
    switch (index) {
        case 0:
            return mnuINIT_click();
        case 1:
            return mnuLoad_click();
        case 2:
            return mnuSave_click();
        case 3:
            return mnuCopy_Click();
        case 4:
            return mnupaste_click();
        case 5:
            return mnuGet_click();
        case 6:
            return Send_Update();
        default:
            return;
    }
}

void WavTab::STUC_Action()
{
    Send_Update();
}

// ---- Sending, clipboard, initial wave, request, user-wave bank

int WavTab::WaveToSend()
{
    // Unsent drawing belongs to the wave it was drawn on, wherever the oscillator went since.
    return WaveStore::CanvasDrawn() && WaveStore::CanvasWave() >= 0 ? WaveStore::CanvasWave() : CurrentWave();
}

void WavTab::Send_Update()
{
    const int w = WaveToSend();
    if (w < 0) {
        // No program received: the notice over the canvas says so, and nothing names a wave.
        std::string notReceived = EditBuffer::Current().NotReceived();
        if (!notReceived.empty()) notReceived[0] = static_cast<char>(std::tolower(notReceived[0]));
        Refuse("Nothing was sent: " + WaveNotKnown() + " (" + notReceived +
               ").\nReceive the program in the Program Edit window, or load or initialize one there.");
        return;
    }
    if (w < kFirstUserWave) {
        Refuse("Rom Wave Selected.\nSelect User Wave First!");
        return;
    }
    // As a transfer's Start: what could not reach the synthesizer is not sent, and says why.
    if (const std::string why = Midi_Module::SynthPortClosed(); !why.empty()) {
        ShowNotSent(w, why);
        return;
    }
    const bool played = w == CurrentWave();
    WaveDp_Upd();
    Stored(w);
    // The oscillator's shape parameter goes once more when the oscillator plays the wave sent.
    // Drawing kept for a wave the oscillator has left (moved on the synthesizer, another voice
    // made current) moves no voice's oscillator back to it.
    if (played) RUV_Prog_Module::PRG_Parameter(ShapeParameter::Edited(), w);
}

void WavTab::Stored(int w)
{
    RUV_Wave_Module::WaveShapePic(Q_Declar::RVZ_WAV[w]);
    Q_Declar::WSPIC[w] = Q_Declar::WSTEMP;
    WaveDisplay::ShowThumbnail(w);
    if (w == CurrentWave())
        Holds(w, false);
    else
        LoadCurrentWave();
}

void WavTab::WaveDp_Upd()
{
    const int w = WaveToSend();
    if (w < kFirstUserWave) return;
    // Drawing is stored marked not sent: the mark goes once the dump has left.
    if (WaveStore::CanvasUserDrawing() == w)
        WaveStore::StoreCanvasDrawing();
    else
        Q_Declar::RVZ_WAV[w] = RUV_Wave_Module::Get_Samples();
    ZZZZZ::Send_Write_Wave(Q_Declar::RVZ_WAV[w], w);
}

void WavTab::mnuINIT_click()
{
    // Through the Presets list, so that RESET runs even when it is the selected row; RESET
    // sends the wave once when auto-send is on.
    WaveMenu->SetListIndex(-1);
    WaveMenu->SetListIndex(0);
}

void WavTab::mnuCopy_Click()
{
    if (!Q_Declar::COPY_WAVE) Q_Declar::COPY_WAVE = std::make_shared<CopyW>();
    Q_Declar::COPY_WAVE->Data = RUV_Wave_Module::Get_Samples();
    Q_Declar::COPY_WAVE->ON = true;
}

void WavTab::mnupaste_click()
{
    if (!Q_Declar::COPY_WAVE) return;
    RUV_Wave_Module::Set_Samples(Q_Declar::COPY_WAVE->Data);
    Edited(true);
}

void WavTab::mnuGet_click()
{
    const int w = CurrentWave();
    if (w < 0) return;
    // Its dump replaces drawing unasked only while the request may be answered: one that never
    // reaches the synthesizer asks for nothing.
    WaveStore::Requested(w, RUV_Midi_Module::Dump_Reqest(DumpRequest::WaveShape, 0, w));
}

void WavTab::mnuLoad_click()
{
    Files_Module::F_LOAD(FileKind::WaveBank, "", 0, 0);
}

void WavTab::mnuSave_click()
{
    Files_Module::F_SAVE(FileKind::WaveBank, "", 0, "");
}

bool WavTab::_FileLoadPresetWaveShapeBank_Action()
{
    // ROM shapes 1-32 in the user waves; drawing not sent is asked about first.
    std::vector<WaveStore::Incoming> presets;
    for (int i = kFirstUserWave; i <= 127; ++i) presets.push_back({i, Q_Declar::RVZ_WAV[i - kFirstUserWave]});
    WaveStore::Replace(presets, WaveStore::Source::Loaded, "The preset wave shape bank");
    return true;
}

bool WavTab::_MidiReceiveUserWaveShapeBank_Action()
{
    TransferWindows::OpenReceive(ReceiveType::UserWaves);
    return true;
}

bool WavTab::_MidiTransmitUserWaveShapeBank_Action()
{
    TransferWindows::OpenTransmit(ReceiveType::UserWaves);
    return true;
}

bool WavTab::_MidiMidiSetup_Action()
{
    Midi_Module::Show_Midi_Setup();
    return true;
}

bool WavTab::_FileClose_Action()
{
    hide();
    return true;
}

bool WavTab::Canvas1_MouseDown()
{
    hide();
    return false;
}

// ---- Templates

bool WavTab::LBGrid_HeaderPressed(int column)
{
    if (column != 0) return false;
    QShots::AddWaveShot(RUV_Wave_Module::Get_Samples(), "", 0);
    return true;
}

void WavTab::LBGrid_DoubleClick()
{
    const int row = LBGrid->ListIndex();
    const auto& list = Q_Declar::RVZ_WLIB;
    if (LBGrid->ListCount() == 0 || row < 0 || !list || row >= static_cast<int>(list->size())) return;
    const int w = CurrentWave();
    if (w < kFirstUserWave) {
        Refuse("Rom Wave Selected.\nSelect User Wave First!", "Apply Template");
        return;
    }
    // Drawing made on another wave stays with that one; on this wave the template replaces it.
    if (WaveStore::CanvasWave() != w) WaveStore::StoreCanvasDrawing();
    // Stored, and not sent until a Send (at once with auto-send).
    WaveStore::StoreUnsent(w, (*list)[row].Wave);
    RUV_Wave_Module::Set_Samples(Q_Declar::RVZ_WAV[w]);
    Holds(w, false);
    WaveC->BigWave();
    if (SWvCheck->isChecked()) Send_Update();
}

bool WavTab::_TemplateLoadWaveShapeTemplateFile_Action()
{
    Files_Module::F_LOAD(FileKind::WaveTemplates, "", 0, 0);
    return true;
}

bool WavTab::_TemplateSaveWaveShapeTemplateFile_Action()
{
    if (!Q_Declar::RVZ_WLIB || Q_Declar::RVZ_WLIB->empty())
        PlainBox::Show("Nothing to save!");
    else
        Files_Module::F_SAVE(FileKind::WaveTemplates, "", 0, "");
    return true;
}

bool WavTab::_TemplateClearTemplates_Action()
{
    Q_Declar::RVZ_WLIB = std::make_shared<std::vector<Q_Declar::WaveTemplate>>();
    LoaderDisplays::WaveTemplatesChanged();
    return true;
}

// ---- Displays

void WavTab::ShowWaveName(int waveNumber)
{
    namedWave_ = waveNumber;
    // The oscillator now plays another wave: the canvas shows it, unless it holds drawing not yet
    // sent, which keeps its own wave (and the label names that one).
    if (!WaveStore::CanvasDrawn() && CurrentWave() != WaveStore::CanvasWave()) LoadCurrentWave();
    ShowUserWave();
}

void WavTab::ShowThumbnail(int wave)
{
    if (wave >= 0 && wave <= 127) PFGrid->SetRowPicture(wave, Q_Declar::WSPIC[wave]);
}

void WavTab::ShowReceivedWave(int wave)
{
    // Another wave's dump is stored and its thumbnail renewed: the canvas is not its place. Drawing
    // on the canvas stays (the wave store asks before a user wave replaces it; a ROM wave's
    // drawing is kept nowhere, and what the user draws wins over what arrives).
    if (wave < 0 || wave != WaveStore::CanvasWave() || WaveStore::CanvasDrawn()) return;
    ShowStoredWave(wave);
}

void WavTab::ShowStoredWave(int wave)
{
    RUV_Wave_Module::Set_Samples(Q_Declar::RVZ_WAV[wave]);
    Holds(wave, false);
    WaveC->BigWave();
}

void WavTab::Display_Template()
{
    const int selected = LBGrid->ListIndex();
    LBGrid->DeleteAllRows();
    const int count = Q_Declar::RVZ_WLIB ? static_cast<int>(Q_Declar::RVZ_WLIB->size()) : 0;
    for (int j = 1; j <= count; ++j) {
        LBGrid->AddRow("");
        LBGrid->SetCell(j - 1, 1, QString("%1").arg(j, 3, 10, QChar('0')).toStdString());
        RUV_Wave_Module::WaveShapePic((*Q_Declar::RVZ_WLIB)[j - 1].Wave);
        LBGrid->SetRowPicture(j - 1, Q_Declar::WSTEMP);
    }
    if (selected < count) LBGrid->SetListIndex(selected);
}

// ---- Drawing kept or let go elsewhere

void WavTab::ShowCanvasKept(int wave)
{
    if (wave >= 0)
        Stored(wave);
    else
        LoadCurrentWave();
}

void WavTab::ShowMarks()
{
    ShowUserWave();
}

void WavTab::ShowNotSent(int wave, const std::string& why)
{
    const std::string name = WaveName(wave);
    const bool marked = WaveStore::NotSent(wave) || WaveStore::CanvasUserDrawing() == wave;
    Refuse(why + ": " + name + " did not reach the synthesizer" + (marked ? " and stays marked not sent" : "") +
           ".\nConnect the synthesizer (MIDI Setup), then send it again.");
}
