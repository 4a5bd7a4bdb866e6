// The transport's three timers: the parameter-queue drain (10 ms, one-shot), the note-release
// watch (10 ms, repeating) and the Windows back end's polling (100 ms, repeating; that back end
// connects its action to it itself).
#pragma once
#include <QObject>
#include <QTimer>

// They belong to the transport rather than to the MIDI Setup window, so that closing the
// window never strands queued changes or sounding notes.
class TransportTimers : public QObject
{
    Q_OBJECT
public:
    static TransportTimers& get();

    QTimer PArMIDITimer;
    QTimer TimerNote;
    QTimer WinMidiTimer;

    // Stops all three (tests, quit).
    void StopAll();

private:
    TransportTimers();
};
