// renEV: the rename dialog of the edit buffers' program and combo names.
#include "combos/rename_dialog.h"

#include <QKeyEvent>
#include <algorithm>

#include "controls/synth_name_field.h"
#include "core/global_state.h"
#include "core/single_instance.h"
#include "sysex/combo_display.h"
#include "sysex/name_messages.h"
#include "sysex/program_display.h"

renEV* renEV::get()
{
    if (!InstanceSlot<renEV>()) InstanceSlot<renEV>() = new renEV;
    return InstanceSlot<renEV>();
}

renEV* renEV::existing()
{
    return InstanceSlot<renEV>();
}

renEV::renEV()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Rename");
    setModal(true);
    resize(306, 86);
    setMinimumSize(64, 64);
    PushButton1 = new QPushButton("Cancel", this);
    PushButton1->setGeometry(77, 55, 69, 20);
    PushButton1->setAutoDefault(false);
    PushButton2 = new QPushButton("OK", this);
    PushButton2->setGeometry(158, 55, 69, 20);
    PushButton2->setDefault(true);
    SText = new QLabel(this);
    SText->setGeometry(47, 8, 209, 20);
    EText = new QLineEdit(this);
    EText->setGeometry(47, 25, 209, 23);
    SynthNames::TakeOnlyPrintable(EText);
    connect(PushButton1, &QPushButton::clicked, this, &renEV::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &renEV::PushButton2_Action);
    connect(EText, &QLineEdit::returnPressed, this, &renEV::PushButton2_Action);
}

void renEV::Set_Rename(const std::string& kind, const std::string& name, QWidget*, int voiceNamed)
{
    typex = kind;
    voice = std::clamp(voiceNamed, 0, 3);
    EText->setText(QString::fromLatin1(name.c_str()).trimmed());
    open();
}

void renEV::PushButton2_Action()
{
    const Bytes name = RUV_Midi_Module::Format_Name(SynthNames::Printable(EText->text()));
    if (typex == "PR") {
        ProgramDisplay::NameVoice(voice, "", name);
    } else if (typex == "CB") {
        ComboDisplay::ShowEditedName(name);
    }
    close();
}

void renEV::PushButton1_Action()
{
    close();
}

void renEV::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
