// The command checker's driver: one edition of the editor started in this process on the
// offscreen platform, the simulated synthesizer on the suite's JACK server, and what the user did
// so far (the model the oracles hold the editor and the synthesizer to).
#pragma once
#include <QDialog>
#include <QProcess>
#include <QTemporaryDir>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/bytes.h"
#include "midi/sim_synth.h"

class JackServer;

namespace Commands {

// Everything the oracles compare, by place: "syn.prog.A004" (the synthesizer's program slot),
// "ed.prog.A004" (the editor's), "ed.voice.0" (a voice's edit buffer), ... A place a step
// changed is one of the keys whose bytes differ before and after it.
using State = std::map<std::string, Bytes>;

// A rule broken: the kind of rule (what a shrunk sequence must still break) and what was seen.
struct Violation {
    std::string rule;
    std::string text;
};

// What the user did, as far as the rules need it.
struct Model {
    std::array<bool, 4> held{};  // the voice's edit buffer holds a whole program
    bool comboHeld = false;      // the combo edit buffer holds a whole combo
    // Drawing the synthesizer has not got, stored in user waves, by wave.
    std::map<int, Bytes> drawings;
    // Drawing on the Wave Shape canvas not stored yet, and the user wave it was made on (-1:
    // none). It is never let go unasked: it stays on the canvas or is stored in that wave.
    int canvasWave = -1;
    Bytes canvasDrawing;
    // The user waves holding drawing the synthesizer has not got, on the canvas or stored.
    std::set<int> Unsent() const
    {
        std::set<int> waves;
        for (const auto& [w, drawing] : drawings) waves.insert(w);
        if (canvasWave >= 0) waves.insert(canvasWave);
        return waves;
    }
    // The drawing it has not got of wave w: the canvas's, else the stored one.
    Bytes DrawingOf(int w) const
    {
        if (w == canvasWave) return canvasDrawing;
        const auto found = drawings.find(w);
        return found == drawings.end() ? Bytes() : found->second;
    }
    // The synthesizer got wave w's drawing: none is left.
    void Sent(int w)
    {
        drawings.erase(w);
        if (w == canvasWave) {
            canvasWave = -1;
            canvasDrawing.clear();
        }
    }
    // The user waves whose Get the synthesizer heard and has not answered, with when the Get's
    // request was handed over at the latest. A dump of that wave it sends while the answer could
    // still come is, for the editor, the answer asked for: it may replace the drawing.
    std::map<int, std::chrono::steady_clock::time_point> waveGets;
    bool plugged = true;            // the synthesizer's ports are there
    bool silent = false;            // the synthesizer answers no request
    bool slow = false;              // it answers no faster than a MIDI cable carries
    bool snapshotsUnsaved = false;  // snapshots added that no file keeps
    bool libraryUnsaved = false;    // the program library holds changes no file keeps
    std::set<int> phantomChanged;   // phantom banks holding changes no file keeps
    // The genetics window's Top Offspring programs (each one's data and name, then "|"), in order.
    std::vector<Bytes> topOffspring;
    // The work no file kept when the session ended ("ed.library", "ed.snapshots", a changed
    // "ed.phantom.N"): the editor started again holds it, still unsaved.
    std::map<std::string, Bytes> carried;
    std::map<int, std::string> phantomFiles;          // the file each phantom bank was saved to
    std::map<int, std::vector<Bytes>> templates;      // the sequence template files saved, by number
    std::map<int, std::vector<Bytes>> waveTemplates;  // the wave template files saved, by number
    // The phantom bank files saved, by path: the file's bytes then, and what the bank held.
    std::map<std::string, std::pair<Bytes, Bytes>> phantomSaved;
    // The other files saved ("combobank1", "alldata0", "combo2"): the places they keep, by place.
    std::map<std::string, std::map<std::string, Bytes>> storeFiles;
    // The library files the user saved, by number: each category's programs (their data).
    std::map<int, std::vector<std::vector<Bytes>>> libraries;
    // What the editor's own files held when it last wrote them or read them (a checkpoint, its
    // start): the working set's slots, names, combos and user waves ("ed.prog.A004", ...), the
    // waves it marked not sent with their drawing, the work no file keeps it carried, and each
    // phantom bank's file then. An editor killed (no session end) starts again from these.
    struct Kept {
        std::map<std::string, Bytes> places;
        std::map<int, Bytes> marks;
        std::map<std::string, Bytes> carried;
        std::map<int, std::string> phantomFiles;
    } kept;
    // The controller map's rows as its file holds them: written as its window closes, by a
    // checkpoint and by the quit.
    Bytes mapRowsKept;
    // The editor was killed: the next start finds only what its files kept.
    bool killed = false;
    // The files the user saved, by number, with what the editor held then.
    struct SavedFile {
        bool bank = false;                   // a program bank (else a single program)
        std::vector<Bytes> programs, names;  // 128 for a bank, 1 for a single program
    };
    std::map<int, SavedFile> files;
};

// A text of "Name = value" lines for a failure: one place before and after.
std::string Describe(const std::string& key, const Bytes& before, const Bytes& after);

class Driver
{
public:
    // model code 10 (Rovovez) or 11 (Dadi Razazev).
    explicit Driver(int modelCode);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Starts the edition as the editor starts, its ports saved as the synthesizer's, and waits
    // until the synthesizer has answered; false (with a violation) when it did not come up.
    bool Start();

    int ModelCode() const { return modelCode_; }
    bool FourVoices() const { return modelCode_ == 11; }
    SimSynth& Synth() { return *synth_; }
    // A controller keyboard of the user's (its port saved as the editor's controller input).
    SimOutput* Keyboard() { return keyboard_.get(); }
    Model& Expected() { return model_; }
    std::mt19937& Random() { return random_; }
    // A temporary folder of the run's own for the files the user loads and saves.
    std::string FilePath(const std::string& name) const;

    // ---- a step ----
    // Runs one command: takes the state before, runs it, waits until everything it set off has
    // arrived, and holds the outcome to the rules. The violations found (none: the step kept
    // every rule).
    std::vector<Violation> Step(const std::function<void()>& command);

    // For the command being run: the places it may change (a key, or a key prefix ending in
    // "."), and the value a place must hold afterwards.
    void Allow(const std::string& prefix);
    void Expect(const std::string& key, const Bytes& value);
    // A rule the command found broken itself.
    void Fail(const std::string& rule, const std::string& text);
    // A check of the command's own on the state once everything it set off has arrived.
    void Then(std::function<void(const State& after)> check) { checks_.push_back(std::move(check)); }
    // The state when the step began.
    const State& Before() const { return before_; }
    // The state now.
    State Now();
    // Runs the event loop until the condition holds; false when it did not within the patience
    // of the tests (the step is then reported as stalled).
    bool WaitFor(const std::function<bool()>& condition, const char* what);
    // The same for a long transfer: the patience runs anew whenever a message passed.
    bool WaitWhileBusy(const std::function<bool()>& condition, const char* what);
    // Waits until every message the editor handed over has reached the synthesizer, the
    // synthesizer has answered everything it heard and the editor has taken every answer in,
    // and nothing more leaves; false when that did not come about.
    bool Settle();
    // The user stopped a transfer just now (Close, or Stop at the watchdog's question): from here
    // on nothing it asked for or was sending may reach the synthesizer (what left before may
    // still be on its way), and nothing the synthesizer sends is taken as its part.
    void Stopped();
    // What a stopped transfer may still send is over: held to the rule above now, and what the
    // synthesizer sends or is sent after this counts as nobody's stopped transfer's.
    void EndOfStop();
    // The messages from the synthesizer the editor took in during this step before the stop (all
    // of them when nothing was stopped), and those it took once the stop was over (EndOfStop).
    std::vector<Bytes> TakenBeforeStop();
    // Whether the editor still has work of its own to do: messages in its output queue, changes
    // from the synthesizer waiting to be drained, wave dumps whose leaving is still to be checked,
    // a redraw or a window's frame still to come.
    // lookAgain looks the windows up anew rather than trusting the last look.
    static bool EditorBusy(bool lookAgain = false);
    // The synthesizer's messages received in this step so far (markers aside).
    std::vector<Bytes> HeardThisStep();
    // The messages from the synthesizer the editor took in during this step (markers aside).
    std::vector<Bytes> TakenThisStep();

    // The texts of the message boxes and notices shown during this step.
    const std::vector<std::string>& Boxes() const { return boxes_; }
    // How the next boxes are answered: by the caption of the button to press (the box's default
    // when empty or not found). A file dialog is answered by the path (empty: cancelled).
    void AnswerBoxesWith(const std::string& button) { boxAnswer_ = button; }
    void AnswerFileDialogsWith(std::function<std::optional<std::string>(int mode)> answer);
    // The same, told the file type's first extension (".rls").
    void AnswerFileDialogsByType(
        std::function<std::optional<std::string>(int mode, const std::string& extension)> answer);

    // The suite's JACK server (the test environment sets it).
    static JackServer*& Server();
    // The JACK server goes as if killed (after it stopped answering for a while, when stalled),
    // and starts again with the synthesizer's clients anew (its memory kept, as a synthesizer's
    // is); the editor finds the server again by itself. False when that did not come about.
    bool KillServer(bool stalledFirst);
    // Whether the server runs, as far as the checker knows: not from the moment KillServer stops
    // or kills it until it has started it again and the editor has taken in the answers to what
    // it asked meanwhile.
    bool ServerRunning() const { return serverRunning_; }
    // What the editor said during this step while the server ran: the texts its status line was
    // given and the texts of the boxes it showed.
    const std::vector<std::string>& SaidWhileServerRuns() const { return saidWhileRunning_; }

    // Starts the editor again in the same folders, against the same synthesizer, after a quit or
    // the end of the session (a step's command); false when it did not come up. Crowded: the
    // server's table of clients is full as the editor starts (other programs' clients hold every
    // place), so the server refuses the editor's client until a place comes free, which it does
    // once the editor has been refused; the editor must then get in by itself.
    bool Restart(bool crowded = false);

    // After every step: the model follows what the editor holds (a voice's program, the waves
    // marked not sent, the stores with changes no file keeps), so that a run that goes on past a
    // broken rule sees each fault once, at the step that made it.
    void TakeModelFromEditor();

    // What the editor's files hold now, as the model keeps it (Model::kept), from the state s:
    // after its start and after a checkpoint.
    void NoteKept(const State& s);

    // The synthesizer's port, or the JACK server, goes between the editor's handover of a request
    // and the wire: once armed, the next `count`th message handed over that `matches` finds, before
    // it reaches the editor's port, the synthesizer's ports closed (server false: the model takes
    // it unplugged) or the server stopped (server true: FinishCut kills it and starts it again).
    void CutAtHandover(std::function<bool(const Bytes&)> matches, int count, bool server);
    // Whether the cut came about (the message was handed over).
    bool CutCame() const { return cut_.came; }
    // The message it met (empty before it came).
    const Bytes& CutMessage() const { return cut_.message; }
    // Disarms the cut; a server it stopped is killed and started again, with the synthesizer as it
    // was (its memory kept). False when that did not come about.
    bool FinishCut();

    // Why Start failed.
    const std::vector<Violation>& StartProblems() const { return found_; }

    // The last user command of the run ended the editor (a quit): nothing more can be run.
    bool Ended() const { return ended_; }
    void SetEnded() { ended_ = true; }

    // Reads the boxes open now, and answers each as the user would: a command calls it before it
    // closes a window whose box a user would have had to answer first.
    void PollBoxes();

private:
    // Takes what the oracles compare into s: the first time (s empty) it builds the map, later it
    // writes the values anew into the places noted.
    void Snapshot(State& s, std::vector<Bytes*>& places);
    // The editor's start: its open event and the splash's ticks, with the driver's hooks.
    void Launch();
    void CheckStep(const State& after, std::vector<Violation>& out);
    // The rules that hold for the state after every step (standing_rules.cpp).
    void CheckStanding(const State& after, std::vector<Violation>& out);
    // Nothing of a transfer stopped in this step reached the synthesizer after the stop.
    void CheckAfterStop(std::vector<Violation>& out);
    bool MarkerRound();

    int modelCode_;
    std::unique_ptr<SimSynth> synth_;
    std::unique_ptr<SimOutput> keyboard_;
    std::unique_ptr<QTemporaryDir> files_;
    Model model_;
    std::mt19937 random_;
    State before_, after_;
    std::vector<Bytes*> beforePlaces_, afterPlaces_;
    SimSynth::Memory memory_;           // the synthesizer's, as the last state took it
    std::vector<std::string> allowed_;  // key prefixes
    std::map<std::string, Bytes> expected_;
    std::vector<std::function<void(const State&)>> checks_;
    std::vector<Violation> found_;
    std::vector<std::string> boxes_;
    std::string boxAnswer_;
    std::function<std::optional<std::string>(int mode, const std::string& extension)> fileAnswer_;
    std::size_t heardAtStepStart_ = 0;
    std::size_t takenAtStepStart_ = 0;
    // Where the stop of this step came: the synthesizer's cycle once it was done, the messages it
    // had heard and the editor had taken by then.
    bool stopped_ = false;
    bool stopWatched_ = false;       // what reaches the synthesizer still counts against the stop (EndOfStop)
    std::size_t stopOverTaken_ = 0;  // the messages the editor had taken when the stop was over
    std::uint64_t stopCycle_ = 0;
    std::size_t stopHeard_ = 0, stopTaken_ = 0;
    std::vector<Bytes> dispatched_;
    int markers_ = 0;
    bool ended_ = false;
    bool started_ = false;
    std::function<void()> previousEnd_;
    class BoxPoller;
    std::unique_ptr<BoxPoller> poller_;
    // Fills the server's table of clients with a crowd of clients of another process (the first
    // time, else takes the places that came free since); false (with a violation) when the server
    // did not come to refuse a client, or refused it as libjack says when no server runs.
    bool CrowdServer();
    // That many of the crowd's clients close: places in the server come free. A crowd whose
    // clients close no more is ended instead (it is gone after).
    bool MakeRoom(int places);
    // The crowd's process ends (its clients go with it, as the server cleans them up).
    void EndCrowd();
    // The crowd's next line; empty when none came, nor a client opened or closed, for quietMs.
    std::string CrowdLine(int quietMs);
    // Whether the crowd went, or where its threads and the server's wait: for a finding.
    std::string CrowdState();
    // A crowd has been on the server this run (its clients may still be going).
    bool serverCrowded_ = false;
    // The cut armed (CutAtHandover): the MidiTap listener's id, what it waits for and whether it came.
    struct Cut {
        int listener = 0;
        std::function<bool(const Bytes&)> matches;
        int left = 0;
        bool server = false;
        bool came = false;
        Bytes message;
    } cut_;
    void Cutting();
    std::unique_ptr<QProcess> crowd_;
    std::string crowdOutput_;
    bool serverRunning_ = true;
    std::vector<std::string> saidWhileRunning_;
    class StatusWatch;
    std::unique_ptr<StatusWatch> statusWatch_;
};

// The rows of the controller map as a state's "ed.ccmap" holds them (without whether it maps).
Bytes MapRows(const Bytes& map);

// "A004" for bank 0, slot 3.
std::string Slot(int bank, int slot);

}  // namespace Commands
