// The MIDI back end: what the transport, MIDI Setup and the shell ask of the one in use, and
// what the two back ends (midi/backends/midi_osx_backend.h, midi/backends/midi_pc_backend.h) share.
// The rest of midi/ reaches a back end only through this interface and the registry below.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/bytes.h"
#include "midi/receipts.h"

// What the link watch (midi/midi_link.h) learns of a back end's ports in one round, by the
// ports' saved names.
struct MidiPortRound {
    std::vector<std::string> gone;     // ports whose endpoint is no longer listed
    std::vector<std::string> back;     // ports opened again on an endpoint of their saved name
    std::vector<std::string> dropped;  // ports whose connection went while their endpoint stayed listed
};

// One MIDI back end. Its three ports (the output to the synthesizer, the input from it, the
// controller-keyboard input) are numbered, named and saved in Midi_Module (midi/midi_state.h).
// Main thread only.
class MidiBackEnd
{
public:
    MidiBackEnd(const MidiBackEnd&) = delete;
    MidiBackEnd& operator=(const MidiBackEnd&) = delete;
    virtual ~MidiBackEnd() = default;

    // Start-up: the MIDI settings file is read, the ports are listed, the saved ones opened by
    // name, and the link watch starts (nothing waits for a JACK server). One that runs starts anew.
    void Start();
    // Shut-down: the watch stops, the MIDI settings file is written and the ports are closed;
    // false when the file could not be written.
    bool Kill();
    // The MIDI server answers again: new clients, the saved ports opened by name (the settings
    // file is not read again).
    void Reopen();
    // One round of the link watch over the three ports: see MidiPortRound.
    MidiPortRound WatchPorts();
    virtual bool Running() const = 0;

    // Lists the ports there are into Midi_Module's name lists and counts.
    virtual void ListPorts() = 0;
    // (Re)opens one port on the port whose number Midi_Module holds for it (MIDI_OUT_NUMBER,
    // MIDI_IN_NUMBER, MIDI_KBD_NUMBER); closes the controller port.
    virtual void ActivateOutput() = 0;
    virtual void ActivateInput() = 0;
    virtual void ActivateKeyboard() = 0;
    virtual void DeactivateKeyboard() = 0;

    // One whole message (normally SysEx), and one short message of its own length, to the
    // synthesizer, with the ticket its receipt names (midi/receipts.h): the back end tells it
    // lost when it cannot hand it to the synthesizer's port, the port tells its fate otherwise.
    // copy asks for a copy to the virtual output, under its switches, where the back end has
    // one (a copy has no receipt).
    virtual void SendSysex(bool copy, const Bytes& message, Receipts::Ticket ticket) = 0;
    virtual void SendShort(bool copy, const Bytes& message, Receipts::Ticket ticket) = 0;
    // Offers what the synthesizer sent to the applications listening to the virtual output;
    // nothing where there is none.
    virtual void PassToVirtualOutput(const Bytes& message) = 0;

    // The synthesizer's ports as Midi_Module reports them (MissingSynthPort, SynthPortClosed,
    // SynthPortConnected).
    virtual std::string MissingSynthPort() = 0;
    virtual std::string SynthPortClosed() = 0;
    virtual bool PortConnected(bool output) = 0;
    // Whether the synthesizer's output takes messages ahead of their time and lets them leave
    // when due.
    virtual bool OutputKeepsTime() const { return false; }

    // Whether it offers other applications the two virtual ports (and so has the filters of
    // the "VIRTUAL MIDI PORTS" tab and of the controller port to apply).
    virtual bool OffersVirtualPorts() const = 0;
    // What the windows of the systems it serves do, each question on its own (the back end
    // without virtual ports answers no to each):
    // a saved file's name that carries none of the known extensions gets its kind's;
    virtual bool SavedNamesGetExtension() const { return false; }
    // the splash window keeps its menu bar;
    virtual bool SplashKeepsMenuBar() const { return false; }
    // the V-Piano shows its window transparency control;
    virtual bool PianoShowsTransparency() const { return false; }
    // the Wave Shape window draws a close box of its own;
    virtual bool WaveWindowDrawsCloseBox() const { return false; }
    // MIDI Setup, closed, is discarded (otherwise it hides, and keeps its timers running).
    virtual bool MidiSetupClosesForGood() const { return false; }

protected:
    MidiBackEnd() = default;

    // One of the three ports as the link watch looks at it (see MidiLink::PortRole).
    struct WatchedPort {
        std::string& at;                  // the endpoint it is open on; empty: none
        bool& missing;                    // went away (or opened again): not yet seen on it
        std::function<bool()> connected;  // connected to `at` now
        void (*activate)();               // opens it on the number Midi_Module holds for it
        bool* dropped = nullptr;          // with missing: only the connection went (optional)
    };
    // What the watch looks at in one round.
    struct WatchedPorts {
        const std::vector<std::string>& outputs;  // the endpoints listed now
        const std::vector<std::string>& inputs;
        const std::vector<std::string>& outputNumbering;  // the lists the ports are numbered by
        const std::vector<std::string>& inputNumbering;
        bool relist;  // the numbering is to follow what is listed now before anything else
        WatchedPort output, input, keyboard;
    };

    // After the settings file (Start) or in place of the closed ones (Reopen): the platform's
    // clients and the listing; the saved ports are opened afterwards.
    virtual void OpenClients() = 0;
    // Closes every port and client, without a wait.
    virtual void CloseClients() = 0;
    // The endpoints listed now and the three ports, for one round of the watch.
    virtual WatchedPorts Watched() = 0;
    // Lists anew for the watch before a port is opened again (nothing where Watched() did).
    virtual void RelistForWatch() = 0;
    // How the port lists show an endpoint: what a saved name is compared with.
    virtual std::string ShownName(const std::string& endpoint) const = 0;

private:
    void Open();
};

namespace MidiBackEnds {
// Chooses the back end every caller reaches: once, at start-up (midi/backends/this_system.h
// names the one of this system; the tests choose too, their main first).
void Use(MidiBackEnd& backEnd);
// The back end chosen; asking before any is chosen is a programming error, and ends the run.
MidiBackEnd& InUse();
// Whether the name is among the names listed (the back ends' test of an endpoint).
bool Listed(const std::vector<std::string>& names, const std::string& name);
}  // namespace MidiBackEnds
