// MidiLink::LinkStatus: what the status lines say of the link to the synthesizer, one sentence for each state of the
// MIDI server and of the synthesizer's ports.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "midi/jack/jack_midi.h"

namespace MidiLink {

// The link watch (midi/midi_link.h) tells it what happens; Now() is the sentence that is true
// then. Each state has one sentence, whatever led to it (on the main window's status line):
//
//   the server not answered yet      " The JACK server has not answered yet"
//   no server running                " OFF-LINE: no JACK server is running"
//   the server gone                  " OFF-LINE: the JACK server has gone away"
//   the server not answering         " OFF-LINE: the JACK server does not answer"
//   the server answers, the ports    " The JACK server answers" ("is back" once the ports had been
//     being connected                  connected on a server before)
//   saved ports not there since      " OFF-LINE: the JACK server answers, but the MIDI port ... is
//                                      not there" ("is back, but not the MIDI port ...")
//   a port gone                      " OFF-LINE: the MIDI port ... has gone away"
//   a port's connection removed      " OFF-LINE: the MIDI port ... is listed, but not connected to
//                                      the editor"
//   ports connected, the             " OFF-LINE: the synthesizer has not answered on ..."
//     synthesizer asked who it is
//   the synthesizer answered         " MIDI connected: ..." (the first connection said in this run),
//     on them                          "MIDI reconnected: ..." (a later one), naming the
//                                      synthesizer's ports connected when it answered
//
// A connection is said only once the synthesizer has answered on it, as MIDI Setup shows it
// connected only then. Its answer came over both of its ports, so the connection it says names
// both, whichever of them the watch had seen connected anew: a port the watch finds back later
// is part of it already.
class LinkStatus
{
public:
    // What the main window's status line, MIDI Setup's status and standard error get.
    struct Sentence {
        std::string status, setup, text;
        bool operator==(const Sentence&) const = default;
    };

    // The back end started: awaiting its server's first answer, or with none to wait for (its
    // ports opened at once).
    void Start(bool awaitingServer);
    void Stop();
    // The server's state changed. Up: the back end's ports are being opened anew on it.
    void Server(JackMidi::Server state);
    // The ports opened anew are connected (the synthesizer is asked who it is when any of them
    // is), or are not there.
    void Linked(const std::vector<std::string>& connected, const std::vector<std::string>& notThere);
    // A chosen port's endpoint went away, or only the connection to it did (dropped).
    void PortOff(const std::string& port, bool dropped);
    // A port connected again on an endpoint of its saved name (the synthesizer is asked who it is,
    // unless its answer came over that port since it was connected). The synthesizer's input (the
    // editor's output) is named first, whichever of its ports came back first.
    void PortBack(const std::string& port, bool synthInput = false);
    // The ports chosen now: what was said of another one (gone, not there, not answered on) no
    // longer holds, and the synthesizer is not asked who it is for it.
    void Chosen(const std::vector<std::string>& ports);
    // The synthesizer said who it is, while these of its ports are connected (output first). A
    // connection waiting for its answer is said; an answer that waited for nothing says nothing.
    void Answered(const std::vector<std::string>& connected);

    Sentence Now() const;
    // Whether the synthesizer is to be asked who it is (a connection waits for its answer).
    bool Asking() const { return !unanswered_.empty(); }

private:
    bool running_ = false;
    bool watched_ = false;  // a server whose state is said
    JackMidi::Server server_ = JackMidi::Server::Unknown;
    bool reopening_ = false;             // the server answered; its ports are being connected
    bool linked_ = false;                // the ports have been connected on a server in this run
    bool back_ = false;                  // the server answers after one the ports had been connected on
    bool answered_ = false;              // a connection has been said in this run
    std::vector<std::string> notThere_;  // saved ports not there since the server answered
    std::vector<std::pair<std::string, bool>> offPorts_;  // ports gone (false) or dropped (true), until back
    std::vector<std::string> unanswered_;                 // ports connected, the synthesizer not answered on yet
    std::string connected_;                               // the last connection the synthesizer answered on
    std::vector<std::string> answeredOn_;                 // its ports, while none of them went since
};

}  // namespace MidiLink
