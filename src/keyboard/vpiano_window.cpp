// VPiano: playing the synthesizer from the on-screen piano and its wheels.
#include "keyboard/vpiano_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "core/global_state.h"
#include "core/key_piano.h"
#include "core/single_instance.h"
#include "keyboard/transparency_popup.h"
#include "midi/input_targets.h"
#include "midi/midi_send.h"
#include "skin/window_fonts.h"
#include "sysex/key_entry.h"

namespace {

constexpr int kOpacityEntry = 9;  // the V-Piano's entry of the opacity table

int Channel()
{
    return std::clamp(Key_Piano_Module::MIDI_CH, 0, 15);
}

int Velocity()
{
    return std::clamp(Key_Piano_Module::MIDIVolume, 0, 127);
}

QLabel* SettingLabel(QWidget* parent, int x, int y, int w, int h, const char* tip)
{
    auto* label = new QLabel("Ch", parent);
    label->setGeometry(x, y, w, h);
    label->setFont(WindowFonts::System(12));
    label->setStyleSheet("color: rgb(166, 166, 255); background: transparent;");
    label->setToolTip(tip);
    return label;
}

}  // namespace

VPiano::VPiano()
{
    setWindowTitle("V-Piano");
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                   Qt::CustomizeWindowHint);
    resize(900, 124);
    setMinimumSize(200, 124);
    setMaximumSize(1480, 124);
    setFocusPolicy(Qt::StrongFocus);

    GrandP = new GrandPiano_Class(this);
    GrandP->setGeometry(70, 11, 744, 94);
    GrandP->DragMe = true;
    ModC11 = new ParameterP(this);
    ModC11->setGeometry(39, 13, 19, 90);
    ModC11->CntType = ParameterP::ModWheel;
    ModC11->Min = 0;
    ModC11->Max = 127;
    WheelC11 = new ParameterP(this);
    WheelC11->setGeometry(11, 13, 18, 90);
    WheelC11->CntType = ParameterP::PitchWheel;
    WheelC11->Min = 0;
    WheelC11->Max = 127;
    MIDIbox = SettingLabel(this, 822, 40, 51, 13, "MIDI Channel");
    LabVol = SettingLabel(this, 822, 64, 53, 13, "Piano Note Velocity");
    CTrans = new CanvasControl(this);
    CTrans->setGeometry(856, 8, 17, 18);
    CTrans->setToolTip("Window Transparency");
    CTrans->setVisible(MidiBackEnds::InUse().PianoShowsTransparency());
    LabOct = SettingLabel(this, 822, 85, 53, 13, "Keyboard Octave");
    Slid = new QSlider(Qt::Vertical, this);
    Slid->setGeometry(870, 30, 30, 82);
    Slid->setRange(0, 100);
    Slid->setSingleStep(1);
    Slid->setPageStep(20);
    Slid->setTracking(true);
    Slid->setTickPosition(QSlider::NoTicks);
    Slid->hide();
    Stat = new QLabel("-", this);
    Stat->setGeometry(70, 108, 212, 14);
    Stat->setFont(WindowFonts::System(10));
    Stat->setStyleSheet("color: rgb(253, 226, 170); background: transparent;");

    // The wheels take their size and centre from their pictures as they open.
    ModC11->Open();
    WheelC11->Open();
    for (QObject* o : {static_cast<QObject*>(MIDIbox), static_cast<QObject*>(LabVol), static_cast<QObject*>(LabOct),
                       static_cast<QObject*>(Slid), static_cast<QObject*>(CTrans)})
        o->installEventFilter(this);
    connect(GrandP, &GrandPiano_Class::Key_ON, this, &VPiano::GrandP_Key_ON);
    connect(GrandP, &GrandPiano_Class::Key_OFF, this, &VPiano::GrandP_Key_OFF);
    connect(ModC11, &ParameterP::ValueChanged, this, [this] {
        const int v = static_cast<int>(ModC11->Value);
        ShowStatus("Modul: " + QString::number(v));
        Midi_Module::Send_CC(true, 0xB0 + Channel(), 1, v);
    });
    connect(WheelC11, &ParameterP::ValueChanged, this, [this] {
        const int v = static_cast<int>(WheelC11->Value);
        ShowStatus("Pitch: " + QString::number(v));
        Midi_Module::Send_CC(true, 0xE0 + Channel(), 0, v);
    });
    // The pitch wheel springs back to the centre however it was let go.
    connect(WheelC11, &ParameterP::MouseUp, this, [this] {
        WheelC11->SetValue(64);
        Midi_Module::Send_CC(true, 0xE0 + Channel(), 0, 64);
    });
    connect(Slid, &QSlider::valueChanged, this, &VPiano::Slid_ValueChanged);
    KeyPianoEntry::PlayKeysOf(this);
    Event_Open();
}

VPiano::~VPiano()
{
    auto& targets = MidiInputTargets::Installed();
    targets.PianoNoteOn = nullptr;
    targets.PianoNoteOff = nullptr;
}

VPiano* VPiano::get()
{
    QPointer<VPiano>& slot = InstanceSlot<VPiano>();
    if (!slot) {
        slot = new VPiano;
        slot->show();
    }
    return slot;
}

VPiano* VPiano::existing()
{
    return InstanceSlot<VPiano>();
}

void VPiano::Event_Open()
{
    Transp = 36;
    LabOct->setText(" Oct + " + QString::number(Transp / 12));
    // From now on incoming and typed notes are drawn here, also while the window is hidden.
    auto& targets = MidiInputTargets::Installed();
    targets.PianoNoteOn = [this](int note) { NoteON(note); };
    targets.PianoNoteOff = [this](int note) { NoteOFF(note); };
    Key_Piano_Module::VPiano_Win = 1;
}

void VPiano::RefreshLabels()
{
    LabVol->setText("Vel." + QString::number(Key_Piano_Module::MIDIVolume));
    MIDIbox->setText("Chn. " + QString::number(Key_Piano_Module::MIDI_CH + 1));
}

bool VPiano::event(QEvent* event)
{
    switch (event->type()) {
        case QEvent::WindowActivate:
            // The channel and velocity may have been changed elsewhere meanwhile.
            RefreshLabels();
            setFocus();
            break;
        case QEvent::Show:
            RefreshLabels();
            break;
        case QEvent::WindowDeactivate:
        case QEvent::Hide:
            ReleasePlayedNotes();
            break;
        default:
            break;
    }
    return QWidget::event(event);
}

void VPiano::NoteON(int note)
{
    GrandP->PaintKeyDN(note - Transp, true);
}

void VPiano::NoteOFF(int note)
{
    GrandP->PaintKeyUP(note - Transp, true);
}

void VPiano::FirePiano(int note, int velocity)
{
    if (note > 127) return;
    Midi_Module::Send_CC(true, 0x90 + Channel(), note, std::clamp(velocity, 0, 127));
}

void VPiano::GrandP_Key_ON(int key)
{
    const int note = key + Transp;
    if (key < 0 || key >= GrandPiano_Class::kKeys || note > 127) return;
    // A key pressed again while it still sounds (dragged back onto it) is ended first, so every
    // Note On has its Note Off.
    if (played_[key].note >= 0) Midi_Module::Send_CC(true, 0x80 + played_[key].channel, played_[key].note, 0);
    FirePiano(note, Velocity());
    played_[key] = {note, Channel()};
    ShowStatus("Play Chn: " + QString::number(Channel() + 1) +
               " Key: " + QString::fromStdString(Q_Declar::KeyListCol[note]) + " Vel: " + QString::number(Velocity()));
}

void VPiano::GrandP_Key_OFF(int key)
{
    // Only notes the piano played get a Note Off: keys lit from outside belong to someone else.
    if (key < 0 || key >= GrandPiano_Class::kKeys || played_[key].note < 0) return;
    Midi_Module::Send_CC(true, 0x80 + played_[key].channel, played_[key].note, 0);
    played_[key] = {};
}

void VPiano::ReleasePlayedNotes()
{
    for (int key = 0; key < GrandPiano_Class::kKeys; ++key) {
        if (played_[key].note < 0) continue;
        GrandP_Key_OFF(key);
        GrandP->PaintKeyUP(key, true);
    }
}

void VPiano::ShowStatus(const QString& text)
{
    Stat->setText(text);
}

void VPiano::PointSlider(int adj)
{
    // While re-ranged and set, the slider's changes belong to no setting.
    Adj = 0;
    Slid->setMinimum(0);
    Slid->setMaximum(adj == 1 ? 15 : adj == 2 ? 127 : 6);
    Slid->setValue(adj == 1 ? Key_Piano_Module::MIDI_CH : adj == 2 ? Key_Piano_Module::MIDIVolume : Transp / 12);
    Adj = adj;
    Slid->show();
}

void VPiano::Slid_ValueChanged(int value)
{
    switch (Adj) {
        case 1:
            Key_Piano_Module::MIDI_CH = value;
            MIDIbox->setText("Chn. " + QString::number(value + 1));
            break;
        case 2:
            Key_Piano_Module::MIDIVolume = value;
            LabVol->setText("Vel." + QString::number(value));
            break;
        case 3:
            Transp = value * 12;
            LabOct->setText(" Oct + " + QString::number(Transp / 12));
            break;
        default:
            break;
    }
}

bool VPiano::eventFilter(QObject* watched, QEvent* event)
{
    const int adj = watched == MIDIbox ? 1 : watched == LabVol ? 2 : watched == LabOct ? 3 : 0;
    if (adj > 0) {
        // The press is taken so that its release comes to the label.
        if (event->type() == QEvent::MouseButtonPress) return true;
        if (event->type() == QEvent::MouseButtonRelease) {
            PointSlider(adj);
            return true;
        }
    }
    if (watched == Slid && event->type() == QEvent::Leave) {
        Slid->hide();
        setFocus();
    }
    if (watched == CTrans && event->type() == QEvent::MouseButtonPress) TransWin::get()->ShowMe(this, kOpacityEntry);
    return QWidget::eventFilter(watched, event);
}

void VPiano::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.fillRect(0, 0, width(), height(), QColor(2, 40, 72));
}

void VPiano::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The layout at creation stands until the user resizes the window.
    if (event->oldSize().isValid()) ResizeMe();
}

void VPiano::ResizeMe()
{
    GrandP->resize(width() - 146, GrandP->height());
    const int r = GrandP->x() + GrandP->width();
    CTrans->move(r + 50, CTrans->y());
    MIDIbox->move(r + 6, MIDIbox->y());
    LabOct->move(r + 6, LabOct->y());
    LabVol->move(r + 6, LabVol->y());
    Slid->move(r + 54, Slid->y());
}

void VPiano::closeEvent(QCloseEvent* event)
{
    // Closing only hides the window; it goes with the application.
    event->ignore();
    hide();
}

void VPiano::keyPressEvent(QKeyEvent* event)
{
    // Table keys were played on their way in (PlayKeysOf); every key is taken here.
    event->accept();
}
