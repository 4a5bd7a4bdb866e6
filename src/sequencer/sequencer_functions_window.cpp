// SeqFun: the Sequencer Functions window's choices and buttons.
#include "sequencer/sequencer_functions_window.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "controls/window_front.h"
#include "core/global_state.h"
#include "core/single_instance.h"
#include "sysex/edit_buffer.h"
#include "sysex/key_entry.h"
#include "sysex/sequencer_functions.h"

using SeqFunctions::Function;

SeqFun::SeqFun() : QWidget(nullptr, Qt::Tool)
{
    setWindowTitle("Sequencer Functions");
    auto* grid = new QGridLayout(this);
    auto* range = new QFormLayout;
    Sequence = new QComboBox(this);
    for (int s = 1; s <= 4; ++s) Sequence->addItem(QString("Sequence %1").arg(s));
    From = new QSpinBox(this);
    To = new QSpinBox(this);
    for (QSpinBox* b : {From, To}) b->setRange(1, 16);
    To->setValue(16);
    range->addRow("Sequence", Sequence);
    range->addRow("From step", From);
    range->addRow("To step", To);
    grid->addLayout(range, 0, 0, 1, 2);

    auto button = [this](const char* text) { return new QPushButton(text, this); };
    ShiftLeft = button("Shift Left");
    ShiftRight = button("Shift Right");
    Reverse = button("Reverse");
    Invert = button("Invert");
    Randomise = button("Randomise");
    Fill = button("Fill With");
    FillValue = new QSpinBox(this);
    FillValue->setRange(0, 100);
    FillValue->setValue(50);
    Undo = button("Undo");
    grid->addWidget(ShiftLeft, 1, 0);
    grid->addWidget(ShiftRight, 1, 1);
    grid->addWidget(Reverse, 2, 0);
    grid->addWidget(Invert, 2, 1);
    grid->addWidget(Randomise, 3, 0, 1, 2);
    grid->addWidget(Fill, 4, 0);
    grid->addWidget(FillValue, 4, 1);
    grid->addWidget(Undo, 5, 0, 1, 2);  // wide enough to name the voice it goes back to
    NotReceived = new QLabel(this);
    NotReceived->setWordWrap(true);
    grid->addWidget(NotReceived, 6, 0, 1, 2);

    const struct {
        QPushButton* button;
        Function fn;
    } functions[] = {{ShiftLeft, Function::ShiftLeft}, {ShiftRight, Function::ShiftRight},
                     {Reverse, Function::Reverse},     {Invert, Function::Invert},
                     {Fill, Function::Fill},           {Randomise, Function::Randomise}};
    for (const auto& f : functions)
        connect(f.button, &QPushButton::clicked, this, [this, fn = f.fn] { RunFunction(static_cast<int>(fn)); });
    connect(Undo, &QPushButton::clicked, this, [this] {
        SeqFunctions::Undo();
        ShowUndo();
    });
    ShowUndo();
    ShowHeld();
    // Letter keys typed here play the synthesizer (not while a number is being typed).
    KeyPianoEntry::PlayKeysOf(this);
    display_.Attach(this);
}

SeqFun* SeqFun::get()
{
    if (!InstanceSlot<SeqFun>()) InstanceSlot<SeqFun>() = new SeqFun;
    return InstanceSlot<SeqFun>();
}

SeqFun* SeqFun::existing()
{
    return InstanceSlot<SeqFun>();
}

void SeqFun::ShowOn(int sequence)
{
    if (sequence < 0 || sequence > 3) return;
    if (Sequence->currentIndex() != sequence) {
        From->setValue(1);
        To->setValue(16);
    }
    Sequence->setCurrentIndex(sequence);
    TakeChoices();
    ShowUndo();
    ShowHeld();
    WindowFront::Show(this);
}

void SeqFun::TakeChoices()
{
    Q_Declar::SeqFunSeq = Sequence->currentIndex();
    Q_Declar::SeqFunFrom = From->value() - 1;
    Q_Declar::SeqFunTo = To->value() - 1;
}

void SeqFun::RunFunction(int function)
{
    TakeChoices();
    SeqFunctions::Run(static_cast<Function>(function), FillValue->value());
    ShowUndo();
}

void SeqFun::ShowUndo()
{
    const int voice = SeqFunctions::UndoVoice();
    Undo->setEnabled(voice >= 0);
    Undo->setText(voice >= 0 && Q_Declar::CUR_MODE == EditorMode::Combo ? QString("Undo Instrument %1").arg(voice + 1)
                                                                        : "Undo");
}

void SeqFun::ShowHeld()
{
    const EditBuffer& buffer = EditBuffer::Current();
    for (QPushButton* b : {ShiftLeft, ShiftRight, Reverse, Invert, Randomise, Fill}) b->setEnabled(buffer.Held());
    NotReceived->setVisible(!buffer.Held());
    NotReceived->setText(QString::fromStdString(buffer.NotReceived()) +
                         ": its sequences are not known, so no function runs on them.");
}

void SeqFun::ShowAll()
{
    ShowUndo();
    ShowHeld();
}

void SeqFun::HideSequencer()
{
    hide();
}

void SeqFun::closeEvent(QCloseEvent* event)
{
    SeqFunctions::ReleaseUndo();
    QWidget::closeEvent(event);
}

void SeqFun::hideEvent(QHideEvent* event)
{
    SeqFunctions::ReleaseUndo();
    QWidget::hideEvent(event);
}
