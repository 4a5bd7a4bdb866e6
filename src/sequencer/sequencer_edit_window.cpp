// SeqEdit: the Sequencer Edit window's step buttons, octave setting and piano.
#include "sequencer/sequencer_edit_window.h"

#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "controls/window_front.h"
#include "core/global_state.h"
#include "core/single_instance.h"
#include "keyboard/grand_piano.h"
#include "midi/input_targets.h"
#include "skin/window_fonts.h"
#include "sysex/edit_buffer.h"

namespace {
constexpr int kStepLeft = 57, kStepTop = 120, kStepWidth = 44, kStepHeight = 44, kStepPitch = 47;
}

SeqEdit::SeqEdit() : QWidget(nullptr, Qt::Tool)
{
    setWindowTitle("Sequencer Edit");
    setFixedSize(kWidth, kHeight);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x1B, 0x2A, 0x4A));
    pal.setColor(QPalette::WindowText, QColor(0xE0, 0xE6, 0xF0));
    setPalette(pal);

    SequenceName = new QLabel(this);
    SequenceName->setGeometry(kStepLeft, 24, 300, 24);
    SequenceName->setFont(WindowFonts::System(16, true));
    auto* octave = new QLabel("Octave", this);
    octave->setGeometry(kStepLeft, 70, 60, 22);
    octave->setFont(WindowFonts::System(12));
    OctaveSet = new QSpinBox(this);
    OctaveSet->setGeometry(kStepLeft + 62, 68, 60, 24);
    OctaveSet->setRange(SeqFunctions::kOctaveMin, SeqFunctions::kOctaveMax);
    OctaveSet->setValue(SeqFunctions::kOctaveDefault);
    OctaveSet->setToolTip("A played note enters (note + 12 x octave) x 2; the piano below enters its own keys");
    auto* hint = new QLabel("Play a key: it enters the current step, then the next step is current.", this);
    hint->setGeometry(kStepLeft + 140, 70, 560, 22);
    hint->setFont(WindowFonts::System(12));

    for (int s = 0; s < 16; ++s) {
        auto* b = new QPushButton(this);
        b->setGeometry(kStepLeft + s * kStepPitch, kStepTop, kStepWidth, kStepHeight);
        b->setCheckable(true);
        b->setAutoExclusive(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFont(WindowFonts::System(10));
        connect(b, &QPushButton::clicked, this, [this, s] { SelectStep(s); });
        StepButtons[s] = b;
    }

    NotReceived = new QLabel(this);
    NotReceived->setGeometry(kStepLeft, kStepTop + kStepHeight + 12, 16 * kStepPitch, 60);
    NotReceived->setFont(WindowFonts::System(13, true));
    NotReceived->setWordWrap(true);
    NotReceived->hide();

    GrandP = new GrandPiano_Class(this);
    GrandP->setGeometry(57, 250, 754, 92);
    GrandP->DragMe = false;
    GrandP->setAttribute(Qt::WA_TranslucentBackground);
    // Key k names the note of step value 2k.
    connect(GrandP, &GrandPiano_Class::Key_ON, this, [this](int key) { Enter(2 * key); });
    // Releasing the mouse lets go of every key drawn pressed, the current step's too: it is
    // drawn again once the piano is done.
    connect(
        GrandP, &GrandPiano_Class::Key_OFF, this,
        [this] {
            keyShown_ = -1;
            ShowKey();
        },
        Qt::QueuedConnection);

    MidiInputTargets::Installed().SeqEditKey = [](int note) {
        if (SeqEdit* w = SeqEdit::existing()) w->ChangeByKey(note);
    };
    display_.Attach(this);
}

SeqEdit* SeqEdit::get()
{
    if (!InstanceSlot<SeqEdit>()) InstanceSlot<SeqEdit>() = new SeqEdit;
    return InstanceSlot<SeqEdit>();
}

SeqEdit* SeqEdit::existing()
{
    return InstanceSlot<SeqEdit>();
}

int SeqEdit::Octave() const
{
    return OctaveSet->value();
}

void SeqEdit::ShowOn(int sequence)
{
    if (sequence < 0 || sequence > 3) return;
    entry_.sequence = sequence;
    entry_.step = 0;
    SequenceName->setText(QString("Sequence %1").arg(sequence + 1));
    ShowAll();
    WindowFront::Show(this);
}

void SeqEdit::ChangeByKey(int note)
{
    Enter(SeqFunctions::NoteValue(note, Octave()));
}

void SeqEdit::Enter(int value)
{
    if (!EditBuffer::Current().Held() || !entry_.Enter(value)) return;
    ShowButtons();
}

void SeqEdit::SelectStep(int step)
{
    if (step < 0 || step > 15) return;
    entry_.step = step;
    ShowButtons();
}

void SeqEdit::ShowStep(int step)
{
    if (step / 16 == entry_.sequence) ShowButtons();
}

void SeqEdit::ShowAll()
{
    ShowButtons();
}

void SeqEdit::HideSequencer()
{
    hide();
}

void SeqEdit::ShowButtons()
{
    const EditBuffer& buffer = EditBuffer::Current();
    const auto& steps = Q_Declar::SEQ_PAR[Q_Declar::CUR_CHANNEL];
    for (int s = 0; s < 16; ++s) {
        // Zeros of an edit buffer never filled are not the synthesizer's steps: none are shown.
        const int v = buffer.Held() ? steps[entry_.sequence * 16 + s] : -1;
        StepButtons[s]->setText(QString("%1\n%2").arg(s + 1).arg(QString::fromStdString(Q_Declar::KeyListSeq(v))));
        StepButtons[s]->setChecked(s == entry_.step);
        StepButtons[s]->setEnabled(buffer.Held());
    }
    NotReceived->setText(QString::fromStdString(buffer.NotReceived()) +
                         ": its steps are not known, and no note is entered into them.");
    NotReceived->setVisible(!buffer.Held());
    ShowKey();
}

void SeqEdit::ShowKey()
{
    const int v = EditBuffer::Current().Held()
                      ? Q_Declar::SEQ_PAR[Q_Declar::CUR_CHANNEL][entry_.sequence * 16 + entry_.step]
                      : -1;
    const int key = v >= 0 && v <= 100 ? v / 2 : -1;
    if (key == keyShown_) return;
    if (keyShown_ >= 0) GrandP->PaintKeyUP(keyShown_, true);
    if (key >= 0) GrandP->PaintKeyDN(key, true);
    keyShown_ = key;
}

void SeqEdit::showEvent(QShowEvent* event)
{
    ZZZZZ::SeqEdit_Win = true;
    QWidget::showEvent(event);
}

void SeqEdit::hideEvent(QHideEvent* event)
{
    ZZZZZ::SeqEdit_Win = false;
    QWidget::hideEvent(event);
}
