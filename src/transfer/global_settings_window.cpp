// Glb: layout of the Global Settings window, its value rows by model, and its handlers.
#include "transfer/global_settings_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QSignalBlocker>

#include "controls/canvas_control.h"
#include "controls/control_drawing.h"
#include "controls/escape_key.h"
#include "controls/global_parameter_control.h"
#include "controls/window_front.h"
#include "core/bank_manager_state.h"
#include "core/global_state.h"
#include "core/single_instance.h"
#include "midi/key_notes.h"
#include "params/param_lookup.h"
#include "skin/window_fonts.h"
#include "sysex/combo_display.h"
#include "sysex/dump_requests.h"
#include "sysex/key_entry.h"
#include "sysex/parameter_entries.h"
#include "sysex/program_display.h"
#include "transfer/fit_captions.h"

namespace {

constexpr int kDesignWidth = 370;
constexpr int kKeyboardWidth = 630;
constexpr int kHeight = 360;

QString BankCaption(int bank)
{
    return QString("Bank ") + QChar('A' + bank);
}

QFont Helvetica(int pixels, bool bold = false)
{
    QFont font("Helvetica");
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The rows of the "Zivi Chain" menu that the model itself has (value texts of parameter 9).
int ModelChainRows()
{
    const bool keyboard = Q_Declar::RUVKEY == 1, desktop = Q_Declar::RUVKEY == 2;
    if (Q_Declar::ROVOVEZ_TYPE == ModelCode::Rovovez) return keyboard ? 20 : desktop ? 3 : 0;
    if (Q_Declar::ROVOVEZ_TYPE == ModelCode::DadiRazazev) return keyboard ? 17 : desktop ? 4 : 0;
    return 0;
}

const QStringList kEchoRows = {"NORMAL MIDI", "ALL MIDI ECHOED", "MIDI NOTE ECHOED"};

QStringList DescRows(int n, int count)
{
    QStringList rows;
    for (int v = 0; v < count; ++v) rows << QString::fromStdString(ParamLookup::MainDesc(n, v));
    return rows;
}

}  // namespace

Glb::Glb()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Global Settings");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                   Qt::CustomizeWindowHint);
    setFixedSize(kDesignWidth, kHeight);
    // The window takes the keyboard at every activation so that typed keys play notes.
    setFocusPolicy(Qt::StrongFocus);
    CreateControls();
    // Escape closes the window, as its close box does.
    EscapeKey::Closes(this, [this] { close(); });
    FitCaptions::Apply(this);
}

Glb::~Glb()
{
    // Destroyed without being closed (at quit): the codec must not look for it any more.
    if (InstanceSlot<Glb>() == this) Q_Declar::Win_Main = 0;
}

QToolButton* Glb::BankButton(int x, int y, int rows, void (Glb::*action)(int))
{
    auto* button = new QToolButton(this);
    button->setGeometry(x, y, 80, 18);
    button->setText("Bank A");
    button->setFont(WindowFonts::System(12));
    button->setFocusPolicy(Qt::NoFocus);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* menu = new QMenu(button);
    for (int row = 0; row < rows; ++row)
        menu->addAction(BankCaption(row), this, [this, action, row] { (this->*action)(row); });
    button->setMenu(menu);
    return button;
}

void Glb::CreateControls()
{
    auto menu = [this](int n, int x, int y) {
        qSc[n] = new QComboBox(this);
        qSc[n]->setGeometry(x, y, 183, 16);
        qSc[n]->setFont(WindowFonts::System(12));
        connect(qSc[n], &QComboBox::currentIndexChanged, this, [this, n] { qSc_Change(n); });
    };
    auto box = [this](int n, const char* caption, int x, int y, int w, int h) {
        qSk[n] = new QCheckBox(caption, this);
        qSk[n]->setGeometry(x, y, w, h);
        qSk[n]->setFont(WindowFonts::System(12));
        connect(qSk[n], &QCheckBox::toggled, this, [this, n] { qSk_Action(n); });
    };
    auto heading = [this](int i, const char* text, int x, int y, int w, int h, bool bold) {
        qSd[i] = new QLabel(text, this);
        qSd[i]->setGeometry(x, y, w, h);
        qSd[i]->setFont(Helvetica(12, bold));
        qSd[i]->setWordWrap(true);
        qSd[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    };
    auto label = [this](int i, const char* text, int x, int y, int w, int h) {
        SText[i] = new QLabel(text, this);
        SText[i]->setGeometry(x, y, w, h);
        SText[i]->setFont(WindowFonts::System(12));
        SText[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    };
    auto slider = [this](int n, int x, int y, int w, int h, int type, int valueWidth) {
        auto* c = new ParameterCLass(this);
        c->Index = n;
        c->setGeometry(x, y, w, h);
        c->CntType = type;
        c->ValueLabWidth = valueWidth;
        c->Caption.clear();
        c->CaptionHeight = 0;
        c->setFocusPolicy(Qt::NoFocus);
        c->Open();
        connect(c, &ParameterCLass::ValueChanged, this, [this](int index) { ParC_ValueChanged(index); });
        ParC[n] = c;
    };
    using Look = ParameterCLass::Look;

    // First step of the creation order (which is also the tab order).
    menu(13, 161, 255);
    menu(12, 161, 233);
    menu(7, 161, 211);
    menu(9, 161, 189);
    box(8, "Lock Sequence", 161, 169, 148, 16);
    box(6, "Use Program Tempo", 161, 149, 153, 16);
    heading(0, "Program ", 5, 33, 50, 17, true);
    heading(2, " Master Volume", 5, 58, 47, 31, false);
    menu(5, 161, 123);
    BankPRG = BankButton(59, 30, 4, &Glb::BankPRG_Action);
    heading(1, "Combo", 5, 7, 47, 17, true);
    BankCMB = BankButton(59, 4, 3, &Glb::BankCMB_Action);
    PushButton1 = new QPushButton("Get", this);
    PushButton1->setGeometry(5, 299, 55, 20);
    PushButton1->setFont(WindowFonts::System(11));
    PushButton1->setToolTip("Request Main settings from Rovovez");
    PushButton1->setDefault(true);
    connect(PushButton1, &QPushButton::clicked, this, &Glb::PushButton1_Action);
    NotReceived = new QLabel("Values not received yet", this);
    // Below the last row, beside the keyboard models' "Local Control" box.
    NotReceived->setGeometry(5, 336, 152, 18);
    NotReceived->setFont(Helvetica(12, true));
    NotReceived->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label(0, "Transpose", 72, 57, 100, 20);
    label(1, "Master Fine Tune", 72, 79, 100, 20);
    label(2, "Tempo", 72, 101, 100, 20);
    label(3, "Clock Divide", 72, 121, 77, 20);
    label(4, "Zivi Chain", 59, 189, 100, 20);
    label(5, "Midi Clock Select", 59, 211, 100, 20);
    label(12, "Midi Receive", 59, 233, 100, 20);
    label(13, "Midi Transmit", 59, 255, 100, 20);
    label(6, "Midi Channel", 72, 287, 77, 20);
    label(7, "Input Gain", 72, 309, 67, 20);
    slider(16, 151, 4, 193, 18, Look::HSliderLook, 36);
    slider(0, 151, 30, 193, 18, Look::HSliderLook, 36);
    slider(3, 184, 57, 157, 18, Look::HSliderLook, 36);
    slider(11, 184, 80, 157, 18, Look::HSliderLook, 36);
    slider(4, 132, 102, 209, 18, Look::HSliderLook, 72);
    slider(14, 151, 289, 190, 18, Look::HSliderLook, 72);
    slider(10, 151, 311, 190, 18, Look::HSliderLook, 72);

    // Second step: the vertical slider and the keyboard models' column beyond x = 370.
    slider(2, 7, 101, 39, 179, Look::VSliderLook, 36);
    box(18, "Program Change enable", 382, 31, 240, 18);
    box(19, "Pressure enable", 382, 58, 153, 18);
    box(20, "Controller enable", 382, 79, 153, 18);
    box(21, "SysEx enable", 382, 101, 153, 18);
    label(8, "Pedal/CV 1 destination", 375, 125, 151, 16);
    label(9, "Pedal/CV 2 destination", 375, 170, 151, 16);
    label(10, "Velocity", 375, 214, 73, 16);
    label(11, "Pressure Curve", 375, 259, 151, 16);
    box(26, "Local Control Off/On", 161, 338, 153, 18);
    label(14, "Damper Polarity", 375, 303, 151, 16);
    menu(22, 375, 144);
    menu(23, 375, 189);
    menu(24, 375, 233);
    menu(25, 375, 277);
    menu(27, 375, 321);
}

void Glb::Event_Open()
{
    // Filling the menus selects nothing and sends nothing: the controls show values once the
    // global dump arrives.
    auto fill = [](QComboBox* menu, const QStringList& rows) {
        const QSignalBlocker quiet(menu);
        menu->addItems(rows);
        menu->setCurrentIndex(-1);
    };
    Q_Declar::Win_Main = 1;
    fill(qSc[5], DescRows(5, 13));
    fill(qSc[7], DescRows(7, 7));
    QStringList chain = DescRows(9, ModelChainRows());
    // The desktop model's own rows are already the echo rows: they are not offered twice.
    if (chain != kEchoRows) chain << kEchoRows;
    fill(qSc[9], chain);
    const QStringList midiModes = {"OFF", "ALL MIDI", "ONLY MIDI PROGRAM", "ONLY PARAMETERS"};
    fill(qSc[12], midiModes);
    fill(qSc[13], midiModes);

    const bool desktop = Q_Declar::ROVOVEZ_TYPE == ModelCode::Rovovez && Q_Declar::RUVKEY == 2;
    if (desktop) {
        for (int n : {12, 13}) {
            qSc[n]->hide();
            SText[n]->hide();
        }
    } else {
        qSk[8]->hide();
    }
    if (Q_Declar::ROVOVEZ_TYPE == ModelCode::Rovovez) {
        qSd[1]->hide();
        BankCMB->hide();
        ParC[16]->hide();
    }
    if (Q_Declar::RUVKEY != 1) {
        setFixedSize(kDesignWidth, kHeight);
        qSk[26]->hide();
    } else {
        setFixedSize(kKeyboardWidth, kHeight);
        fill(qSc[22], {"FOOT CNTR", "BREATH", "EXPRESSN", "VOLUME", "LP FILTER", "LPF HALF"});
        fill(qSc[23], {"FOOT CNTR", "BREATH", "EXPRESSION", "VOLUME", "LP FILTER", "LP FILTER HALF"});
        const QStringList curves = {"CURVE 1", "CURVE 2", "CURVE 3", "CURVE 4"};
        fill(qSc[24], curves);
        fill(qSc[25], curves);
        fill(qSc[27], {"NORMALLY OPEN", "NORMALLY CLOSED"});
    }
    const int transparency = New_Declarations::TransPar[8];
    if (transparency >= 1 && transparency <= 99) setWindowOpacity(static_cast<float>(transparency) / 100.0f);
    display_.Attach(this);
}

Glb* Glb::get()
{
    return OpenedInstance<Glb>([] { return new Glb; });
}

Glb* Glb::existing()
{
    return InstanceSlot<Glb>();
}

void Glb::Open()
{
    WindowFront::Show(get());
}

void Glb::qSc_Change(int n)
{
    if (Q_Declar::GONOT) return;
    const int row = qSc[n]->currentIndex();
    if (row < 0) return;
    RUV_Main::MAIN_Parameter(n, row);
}

void Glb::qSk_Action(int n)
{
    if (Q_Declar::GONOT) return;
    RUV_Main::MAIN_Parameter(n, qSk[n]->isChecked() ? 1 : 0);
}

void Glb::ParC_ValueChanged(int n)
{
    if (n < 0 || n >= static_cast<int>(ParC.size()) || !ParC[n]) return;
    RUV_Main::MAIN_Parameter(n, static_cast<int>(ParC[n]->Value));
    // The panels' selection follows without sending or loading anything (the program panel's
    // with the current slot, in MAIN_Parameter).
    if (n == 16) ComboDisplay::ShowSelection(Q_Declar::Cur_CBn, Q_Declar::Cur_CPr);
}

void Glb::BankPRG_Action(int row)
{
    if (row < 0 || row > 3) return;
    BankPRG->setText(BankCaption(row));
    RUV_Main::MAIN_Parameter(1, row);
}

void Glb::BankCMB_Action(int row)
{
    if (row < 0 || row > 2) return;
    BankCMB->setText(BankCaption(row));
    RUV_Main::MAIN_Parameter(15, row);
    // The synthesizer's combo bank is global 15; the editor's current combo bank follows it.
    ComboDisplay::ShowSelection(row, Q_Declar::Cur_CPr);
}

void Glb::PushButton1_Action()
{
    RUV_Midi_Module::Dump_Reqest(DumpRequest::Globals, Q_Declar::Cur_SBn, Q_Declar::Cur_SPr);
}

void Glb::Event_Activate()
{
    RUV_Midi_Module::Dump_Reqest(DumpRequest::Globals, Q_Declar::Cur_SBn, Q_Declar::Cur_SPr);
    setFocus(Qt::ActiveWindowFocusReason);
}

bool Glb::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate) Event_Activate();
    return QWidget::event(e);
}

void Glb::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        PushButton1->click();
        return;
    }
    Key_Piano_Module::PlayNoteON(event->text().toStdString());
    event->accept();
}

void Glb::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.fillRect(rect(), ControlDraw::Hex(ControlDraw::IsDarkMode() ? 0x124865 : 0xC0C0C0));
}

void Glb::closeEvent(QCloseEvent* event)
{
    Q_Declar::Win_Main = 0;
    QWidget::closeEvent(event);
    if (!event->isAccepted()) return;
    InstanceSlot<Glb>() = nullptr;
    display_.Detach();
}

namespace {

void SelectRow(QComboBox* menu, int value)
{
    // A value beyond the menu's rows leaves its selection as it is.
    if (menu && value >= 0 && value < menu->count()) menu->setCurrentIndex(value);
}

void Check(QCheckBox* box, int value)
{
    if (box) box->setChecked(value == 1);
}

}  // namespace

void Glb::ShowParameter(int n, int value, bool guardSet)
{
    // What the program puts into the controls is never sent back.
    const Q_Declar::EchoGuard guard;
    switch (n) {
        case 0:
        case 2:
        case 3:
        case 4:
        case 10:
        case 11:
        case 14:
        case 16:
            ParC[n]->SetValue(value);
            break;
        case 1:
            BankPRG->setText(BankCaption(Q_Declar::Cur_SBn));
            break;
        case 15:
        case 17:
            BankCMB->setText(BankCaption(value));
            break;
        case 5:
        case 7:
        case 9:
        case 12:
        case 13:
            if (guardSet) SelectRow(qSc[n], value);
            break;
        case 6:
        case 8:
            if (guardSet) Check(qSk[n], value);
            break;
        default:
            break;  // recorded only; shown with the next dump
    }
}

void Glb::ShowAll()
{
    // The controls show the synthesizer's values from now on.
    NotReceived->hide();
    const Q_Declar::EchoGuard guard;
    const auto& p = Q_Declar::MAIN_PAR;
    for (int n : {0, 2, 3, 4, 10, 11, 14, 16}) ParC[n]->SetValue(p[n]);
    for (int n : {5, 7, 9, 12, 13, 22, 23, 24, 25, 27}) SelectRow(qSc[n], p[n]);
    for (int n : {6, 8, 18, 19, 20, 21, 26}) Check(qSk[n], p[n]);
    BankPRG->setText(BankCaption(Q_Declar::Cur_SBn));
}
