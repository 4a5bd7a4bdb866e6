// The transport's timers and their actions.
#include "midi/transport_timers.h"

#include <QCoreApplication>

#include "core/test_reset.h"
#include "midi/codec_link.h"
#include "midi/key_notes.h"

TransportTimers& TransportTimers::get()
{
    // Parented to the application so it goes with it, before the framework does.
    static TransportTimers* timers = new TransportTimers;
    return *timers;
}

TransportTimers::TransportTimers() : QObject(QCoreApplication::instance())
{
    PArMIDITimer.setInterval(10);
    PArMIDITimer.setSingleShot(true);
    TimerNote.setInterval(10);
    WinMidiTimer.setInterval(100);
    connect(&PArMIDITimer, &QTimer::timeout, [] { CodecLink::DrainParameters(); });
    connect(&TimerNote, &QTimer::timeout, [this] {
        if (!Key_Piano_Module::ReleaseTick()) TimerNote.stop();
    });
}

void TransportTimers::StopAll()
{
    PArMIDITimer.stop();
    TimerNote.stop();
    WinMidiTimer.stop();
}

namespace {
const bool resetJoined = TestReset::Join(TestReset::Phase::Ports, [] { TransportTimers::get().StopAll(); });
}  // namespace
