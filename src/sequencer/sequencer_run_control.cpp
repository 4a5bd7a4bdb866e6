// SeqOnOFFClass: starting and stopping the synthesizer's sequencer.
#include "sequencer/sequencer_run_control.h"

SeqOnOFFClass::SeqOnOFFClass(QWidget* parent) : QWidget(parent)
{
    display_.Attach(this);
}

void SeqOnOFFClass::SEQ_COM_START()
{
    RUV_Midi_Module::SEQ_COM_Run(true);
}

void SeqOnOFFClass::SEQ_COM_STOP()
{
    RUV_Midi_Module::SEQ_COM_Run(false);
}

void SeqOnOFFClass::ShowRunState(bool)
{
    update();
}
