// Shared set-up of the transport tests: a fresh editor and transport, and waiting on the event loop.
#pragma once
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <functional>
#include <string>
#include <vector>

#include "core/global_state.h"
#include "core/key_piano.h"
#include "core/key_state.h"
#include "midi/backends/midi_osx_backend.h"
#include "midi/backends/midi_pc_backend.h"
#include "midi/input_parser.h"
#include "midi/input_targets.h"
#include "midi/jack/jack_midi.h"
#include "midi/midi_backends.h"
#include "midi/midi_link.h"
#include "midi/midi_notice.h"
#include "midi/midi_send.h"
#include "midi/midi_state.h"
#include "midi/transport_timers.h"
#include "support/test_env.h"
#include "sysex/dispatcher.h"
#include "sysex/parameter_queue.h"
#include "sysex/status_line.h"

// Records what reaches the virtual output.
class VirtualLog
{
public:
    VirtualLog()
    {
        id_ = Midi_OSX_Module::AddVirtualListener([this](const Bytes& m) { messages.push_back(m); });
    }
    ~VirtualLog() { Midi_OSX_Module::RemoveVirtualListener(id_); }
    std::vector<Bytes> messages;

private:
    int id_ = 0;
};

// Processes events until the condition holds or the time is up; returns the condition.
inline bool WaitFor(const std::function<bool()>& condition, int ms = kPatienceMs)
{
    return WaitUntil(condition, ms);
}

// Waits until the editor's ports to and from the synthesizer are connected on the server: the
// link thread has made every connection asked for and the server's graph holds them, and the
// editor has said so. A port that a starved server refused is opened again by the editor's own
// watch meanwhile.
inline bool SynthPortsConnected()
{
    return WaitFor([] {
        return JackMidi::Settle(0) && !MidiLink::Connecting() && Midi_OSX_Module::PortConnected(true) &&
               Midi_OSX_Module::PortConnected(false);
    });
}

// Waits until the back end started on JACK has its ports on the server: the start asks for one
// without waiting for the answer and opens the saved ports by name once it comes; they are then
// connected, and the editor has said so (and asked the synthesizer to identify itself).
inline bool ServerAnswered()
{
    return WaitFor([] {
        return JackMidi::State() == JackMidi::Server::Up && !MidiLink::Connecting() && JackMidi::Settle(0);
    });
}

// Runs the event loop for that long.
inline void Pause(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}

// Text of the main window's status line.
inline std::string QMQ_Status()
{
    return StatusLine::Text();
}

// Every test starts from a fresh editor with no back end running, the codec attached to the
// transport, and (in the window suites) no window.
class MidiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Midi_OSX_Module::KillMidi_OSX();
        Midi_PC_Module::KillMidi_PC();
        TestEnv::ClearFolders();
        Q_Declar::ResetAll();
        Midi_Module::ResetState();
        Midi_Rovovez_Module::ResetParser();
        MidiBackEnds::Use(Midi_OSX_Module::BackEnd());
        Midi_Rovovez_Module::songpos = 0;
        Midi_Rovovez_Module::PRMC = std::make_shared<ColClass>();
        Midi_Rovovez_Module::Par_ON = false;
        Midi_Rovovez_Module::RestoreEntries();
        Midi_Rovovez_Module::DispatchObserver = nullptr;
        RUV_Midi_Module::Attach();
        MidiInputTargets::Installed() = {};
        TransportTimers::get().StopAll();
        KeyState::ReleaseAll();
        Key_Piano_Module::notes.fill(0);
        Key_Piano_Module::MIDI_CH = 0;
        Key_Piano_Module::MIDIVolume = 100;
        Key_Piano_Module::octave = 48;
        Key_Piano_Module::VPiano_Win = 0;
        ZZZZZ::SeqEdit_Win = false;
        notices.clear();
        MidiNotice::SetHandler([this](const std::string& text) { notices.push_back(text); });
    }
    void TearDown() override
    {
        Midi_OSX_Module::KillMidi_OSX();
        Midi_PC_Module::KillMidi_PC();
        TransportTimers::get().StopAll();
        MidiNotice::SetHandler(nullptr);
        Midi_Rovovez_Module::DispatchObserver = nullptr;
        MidiInputTargets::Installed() = {};
        Midi_Rovovez_Module::RestoreEntries();
    }

    std::vector<std::string> notices;
};
