// SeqOnOFFClass: starting and stopping the synthesizer's sequencer.
#include "sequencer/sequencer_run_control.h"

#include "midi/midi_send.h"
#include "sysex/sequencer_steps.h"
#include "sysex/sysex_messages.h"

SeqOnOFFClass::SeqOnOFFClass(QWidget* parent) : QWidget(parent) {}

void SeqOnOFFClass::SEQ_COM_START()
{
    Command(true);
}

void SeqOnOFFClass::SEQ_COM_STOP()
{
    Command(false);
}

void SeqOnOFFClass::Command(bool run)
{
    // The synthesizer's start/stop message is the same both ways: the real-time byte tells them apart.
    Midi_Module::Send_sysex(true, RUV_SysexMessage::SequencerStartStopMessage());
    Midi_Module::Send_CS(true, run ? 0xFA : 0xFC);
    RUV_Midi_Module::Seq_State = run;
    update();
}
