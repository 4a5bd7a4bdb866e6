// MIDI_IO: the "MIDI Setup" window (ports, filters, connection status).
#pragma once
#include <QLabel>
#include <QWidget>

class MIDI_IO : public QWidget
{
    Q_OBJECT
public:
    // The single instance, created hidden on first use.
    static MIDI_IO* get();
    static MIDI_IO* existing();

    QLabel* Stat = nullptr;  // connection status

private:
    MIDI_IO();
};
