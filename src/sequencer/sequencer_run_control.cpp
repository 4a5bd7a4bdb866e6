// SeqOnOFFClass: starting and stopping the synthesizer's sequencer.
#include "sequencer/sequencer_run_control.h"

#include "midi/midi_send.h"
#include "sysex/sequencer_steps.h"
#include "sysex/sysex_messages.h"

SeqOnOFFClass::SeqOnOFFClass(QWidget* parent) : QWidget(parent) {}

void SeqOnOFFClass::SEQ_COM_START()
{
    Midi_Module::Send_sysex(true, RUV_SysexMessage::SequencerStartStopMessage());
    Midi_Module::Send_CS(true, 0xFA);
    RUV_Midi_Module::Seq_State = true;
    update();
}

void SeqOnOFFClass::SEQ_COM_STOP()
{
    Midi_Module::Send_sysex(true, RUV_SysexMessage::SequencerStartStopMessage());
    Midi_Module::Send_CS(true, 0xFC);
    RUV_Midi_Module::Seq_State = false;
    update();
}
