// MIDI_IO: the MIDI Setup window.
#include "midi/midi_setup_window.h"

#include <QPointer>
#include <QVBoxLayout>

namespace {
QPointer<MIDI_IO> instance;
}

MIDI_IO::MIDI_IO()
{
    setWindowTitle("MIDI Setup");
    auto* layout = new QVBoxLayout(this);
    Stat = new QLabel(this);
    layout->addWidget(Stat);
}

MIDI_IO* MIDI_IO::get()
{
    if (!instance) instance = new MIDI_IO;
    return instance;
}

MIDI_IO* MIDI_IO::existing() { return instance; }
