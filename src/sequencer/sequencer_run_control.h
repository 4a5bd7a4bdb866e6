// SeqOnOFFClass: the sequencer's run/stop control.
#pragma once
#include <QWidget>

#include "core/display_registry.h"
#include "sysex/sequencer_steps.h"

// A click (a release on the control that ends a press on it) stops the synthesizer's
// sequencer while it runs and starts it otherwise; the lamp shows the state last commanded.
class SeqOnOFFClass : public QWidget, public RUV_Midi_Module::RunDisplay
{
    Q_OBJECT
public:
    explicit SeqOnOFFClass(QWidget* parent = nullptr);
    // F0 01 20 01 12 F7 then MIDI Start (FA); the sequencer is running.
    void SEQ_COM_START();
    // F0 01 20 01 12 F7 then MIDI Stop (FC); the sequencer is stopped.
    void SEQ_COM_STOP();

    // Redrawn whenever the sequencer is started or stopped, from here or elsewhere (the q key).
    void ShowRunState(bool running) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    DisplayLink<RUV_Midi_Module::RunDisplay> display_;
    bool pressed_ = false;
};
