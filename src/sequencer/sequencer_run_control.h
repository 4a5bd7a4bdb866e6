// SeqOnOFFClass: the sequencer's run/stop control.
#pragma once
#include <QWidget>

class SeqOnOFFClass : public QWidget
{
    Q_OBJECT
public:
    explicit SeqOnOFFClass(QWidget* parent = nullptr);
    // F0 01 20 01 12 F7 then MIDI Start (FA); the sequencer is running.
    void SEQ_COM_START();
    // F0 01 20 01 12 F7 then MIDI Stop (FC); the sequencer is stopped.
    void SEQ_COM_STOP();

private:
    void Command(bool run);
};
