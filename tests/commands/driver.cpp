// The command checker's driver: the editor's start, the wait for quiet after each step, the
// states compared and the rules that hold after every step.
#include "commands/driver.h"

#include <jack/jack.h>
#include <sys/prctl.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <map>

#include "app/application.h"
#include "app/message_box_window.h"
#include "app/quit_sequence.h"
#include "app/splash_window.h"
#include "ccmap/mapping_window.h"
#include "combos/combo_editor_panel.h"
#include "controls/refusal_box.h"
#include "controls/screen_pace.h"
#include "core/controller_map.h"
#include "core/display_registry.h"
#include "core/global_state.h"
#include "core/phantom_banks.h"
#include "core/program_library.h"
#include "core/snapshots.h"
#include "core/test_reset.h"
#include "files/file_dispatcher.h"
#include "files/phantom_bank_files.h"
#include "mainwin/hub_links.h"
#include "mainwin/main_window.h"
#include "midi/input_parser.h"
#include "midi/jack_fixture.h"
#include "midi/midi_link.h"
#include "midi/midi_send.h"
#include "midi/midi_settings_file.h"
#include "midi/output_queue.h"
#include "midi/private_jack_server.h"
#include "midi/transport_timers.h"
#include "progedit/program_window.h"
#include "support/test_env.h"
#include "sysex/combo_clipboard.h"
#include "sysex/combo_display.h"
#include "sysex/edit_buffer.h"
#include "sysex/object_senders.h"
#include "sysex/program_clipboard.h"
#include "sysex/status_line.h"
#include "sysex/wave_samples.h"
#include "sysex/wave_store.h"
#include "waves/wave_window.h"

namespace Commands {

// The controller keyboard's port, as the editor's MIDI settings name it.
const char* const kKeyboardOut = ":Keyboard:out";

std::string Slot(int bank, int slot)
{
    char text[16];
    std::snprintf(text, sizeof text, "%c%03d", 'A' + bank, slot + 1);
    return text;
}

namespace {

std::string Printable(const Bytes& b)
{
    if (b.size() > 40 || std::any_of(b.begin(), b.end(), [](char c) { return c != 0 && (c < 32 || c > 126); }))
        return Hex(b.substr(0, 48)) + (b.size() > 48 ? " ..." : "") + " (" + std::to_string(b.size()) + " bytes)";
    return "\"" + b + "\"";
}

Bytes Number(int value)
{
    return std::to_string(value);
}

// The length of each message of the synthesizer's own format the editor may send, by command.
int LengthOf(int command)
{
    switch (command) {
        case 0x01:
        case 0x08:
        case 0x09:
        case 0x2A:
            return 9;
        case 0x02:
            return 228;
        case 0x03:
            return 226;
        case 0x04:
        case 0x06:
        case 0x0E:
        case 0x12:
        case 0x30:
        case 0x31:
            return 6;
        case 0x05:
        case 0x10:
        case 0x21:
            return 8;
        case 0x0A:
            return 300;
        case 0x0B:
        case 0x51:
            return 7;
        case 0x11:
            return 24;
        case 0x22:
            return 100;
        case 0x37:
            return 98;
        default:
            return -1;
    }
}

// Why a message the synthesizer heard is malformed; empty when it is well formed.
std::string Malformed(const Bytes& m)
{
    if (m.empty()) return "an empty message";
    if (U8(m, 0) != 0xF0) return "";  // channel and real-time messages are the transport's
    if (U8(m, m.size() - 1) != 0xF7) return "a SysEx message without its F7";
    for (std::size_t i = 1; i + 1 < m.size(); ++i)
        if (U8(m, i) > 0x7F) return "a status byte inside a SysEx message";
    if (m.size() < 5 || U8(m, 1) != 0x01) return "";  // another manufacturer's, or the identity request
    if (U8(m, 2) != 0x20 || U8(m, 3) != 0x01) return "a header that is not the synthesizer's";
    const int length = LengthOf(U8(m, 4));
    if (length < 0) return "a command the synthesizer does not know";
    if (static_cast<int>(m.size()) != length)
        return "a command of " + std::to_string(m.size()) + " bytes instead of " + std::to_string(length);
    return "";
}

bool IsMarker(const Bytes& m)
{
    return m.size() == 8 && U8(m, 0) == 0xF0 && U8(m, 1) == 0x7D && U8(m, 2) == 0x4D && U8(m, 3) == 0x4B;
}

Bytes Marker(int n)
{
    return MakeBytes({0xF0, 0x7D, 0x4D, 0x4B, n & 0x7F, (n >> 7) & 0x7F, (n >> 14) & 0x7F, 0xF7});
}

// The user's controller map: whether it maps, then each row's controller, targets and on flag.
void PutControllerMap(Bytes& map)
{
    map = Midi_Module::CCMapActive ? "on:" : "off:";
    for (int r = 0; r < 128; ++r) {
        map += Number(CNtMapModule::CCMapNo[r]);
        map += ',';
        map += Number(CNtMapModule::CCMapOn[r]);
        for (int t = 0; t < 4; ++t) {
            map += ',';
            map += Number(CNtMapModule::CCMapPar[t][r]);
        }
        map += ";";
    }
}

}  // namespace

Bytes MapRows(const Bytes& map)
{
    const std::size_t colon = map.find(':');
    return colon == Bytes::npos ? map : map.substr(colon + 1);
}

std::string Describe(const std::string& key, const Bytes& before, const Bytes& after)
{
    std::string text = key + " was " + Printable(before) + ", is " + Printable(after);
    if (before.size() == after.size() && before.size() > 16) {
        std::string at;
        int shown = 0;
        for (std::size_t i = 0; i < before.size() && shown < 6; ++i)
            if (before[i] != after[i]) {
                at += " [" + std::to_string(i) + "] " + std::to_string(U8(before, i)) + "->" +
                      std::to_string(U8(after, i));
                ++shown;
            }
        text += "; differing bytes:" + (at.empty() ? std::string(" none (the two are the same)") : at);
    } else if (before.size() > 40 || after.size() > 40) {
        // Of different lengths: where they part, and what follows there in each.
        std::size_t i = 0;
        while (i < before.size() && i < after.size() && before[i] == after[i]) ++i;
        text += "; they part at byte " + std::to_string(i) + ": " + Hex(before.substr(i, 12)) + " / " +
                Hex(after.substr(i, 12));
    }
    return text;
}

// Answers the message boxes and notices the editor shows, as the user would, and records them.
class Driver::BoxPoller
{
public:
    explicit BoxPoller(Driver& driver) : driver_(driver)
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { driver_.PollBoxes(); });
        timer_.start(5);
    }

private:
    Driver& driver_;
    QTimer timer_;
};

// Hears every text the editor gives its status line, as the main window does.
class Driver::StatusWatch final : public StatusLine::View
{
public:
    explicit StatusWatch(Driver& driver) : driver_(driver) {}
    ~StatusWatch() { Displays<StatusLine::View>::Remove(this); }
    void StatusChanged() override
    {
        if (driver_.serverRunning_) driver_.saidWhileRunning_.push_back(StatusLine::Text());
    }

private:
    Driver& driver_;
};

Driver::Driver(int modelCode) : modelCode_(modelCode), random_(1) {}

Driver::~Driver()
{
    if (cut_.listener) MidiTap::RemoveListener(cut_.listener);
    poller_.reset();
    statusWatch_.reset();
    Files_Module::SetDialogHook(nullptr);
    Midi_Rovovez_Module::DispatchObserver = nullptr;
    if (started_) HubLinks::Installed().EndApplication = previousEnd_;
    Migration_Module::QUITED = false;
    // The windows, ports and state go with the reset; the synthesizer's clients once the editor's
    // have closed on its link thread.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) w->hide();
    TestReset::ResetAll();
    JackMidi::Settle(20000);
    keyboard_.reset();
    synth_.reset();
    // The next run's clients find the server's table as they would without this one: a crowd goes
    // with the server, which starts again (cleaning up the clients of a process that went takes
    // a server far longer).
    if (crowd_ || serverCrowded_) {
        EndCrowd();
        serverCrowded_ = false;
        if (JackServer* server = Server()) {
            server->Kill();
            server->Restart();
        }
    }
    qputenv("RV_MIDI_API", "none");
}

namespace {

// Where the threads of a process wait, from the kernel's view: "main: S in unix_stream_read_generic;
// 245 others: 240 S in unix_stream_read_generic, 5 S in futex_do_wait". What tells a thread stuck
// on the server's answer from one waiting for a thread of its own.
std::string WhereThreadsWait(qint64 pid)
{
    if (pid <= 0) return "no process";
    const QString root = QString("/proc/%1/task").arg(pid);
    std::string main;
    std::map<std::string, int> others;
    for (const QString& task : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile wchan(root + "/" + task + "/wchan");
        const QString waits = wchan.open(QIODevice::ReadOnly) ? QString::fromUtf8(wchan.readAll()).trimmed() : "?";
        const std::string where = JackServer::ThreadState(pid, task) + (" in " + waits.toStdString());
        if (task.toLongLong() == pid) main = where;
        else ++others[where];
    }
    std::string told = "main: " + (main.empty() ? "gone" : main);
    int count = 0;
    for (const auto& [where, n] : others) count += n;
    if (count) {
        told += "; " + std::to_string(count) + " others:";
        for (const auto& [where, n] : others) told += " " + std::to_string(n) + " " + where + ",";
        told.pop_back();
    }
    return told;
}

}  // namespace

std::string Driver::CrowdLine(int quietMs)
{
    if (!crowd_) return {};
    const auto read = [this] {
        crowdOutput_ += crowd_->readAllStandardOutput().toStdString();
        return crowdOutput_.find('\n') != std::string::npos || crowd_->state() == QProcess::NotRunning;
    };
    // Each client the crowd opens or closes takes the server a while (it tells every other client;
    // seconds a client on a busy machine): the crowd says "." for each, and the wait goes on as long
    // as it does, until its answer. Only a crowd that moves no more for quietMs is stuck.
    for (;;) {
        WaitUntil(read, quietMs);
        read();
        const std::size_t end = crowdOutput_.find('\n');
        if (end == std::string::npos) return {};
        const std::string line = crowdOutput_.substr(0, end);
        crowdOutput_.erase(0, end + 1);
        if (line != ".") return line;
    }
}

bool Driver::CrowdServer()
{
    if (!crowd_ || crowd_->state() == QProcess::NotRunning) {
        crowd_ = std::make_unique<QProcess>();
        crowdOutput_.clear();
        crowd_->setStandardErrorFile(QProcess::nullDevice());
        crowd_->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        crowd_->start(QCoreApplication::applicationDirPath() + "/jack_crowd", {});
        serverCrowded_ = true;
        if (!crowd_->waitForStarted(10000)) {
            found_.push_back({"stalled", "the crowd of JACK clients (bin/jack_crowd) did not start"});
            crowd_.reset();
            return false;
        }
    } else {
        crowd_->write("fill\n");
    }
    // "full COUNT STATUS": libjack's status for the client refused.
    const std::string said = CrowdLine(240000);
    unsigned count = 0, status = 0;
    if (qEnvironmentVariableIntValue("RV_FUZZ_VERBOSE")) std::fprintf(stderr, "  the crowd: %s\n", said.c_str());
    if (std::sscanf(said.c_str(), "full %u %x", &count, &status) != 2) {
        found_.push_back(
            {"stalled", "the server did not come to refuse the crowd's clients: \"" + said + "\"; " + CrowdState()});
        return false;
    }
    // A server that runs refuses a client otherwise than libjack says when it reaches none.
    if (status & JackServerFailed) {
        found_.push_back({"stalled", "the crowded server refused a client as if none ran (status " + said + ")"});
        return false;
    }
    return true;
}

bool Driver::MakeRoom(int places)
{
    if (!crowd_) return true;
    crowd_->write(("room " + std::to_string(places) + "\n").c_str());
    const int quietMs = 90000;
    const std::string said = CrowdLine(quietMs);
    if (said.rfind("room", 0) == 0) return true;
    if (crowd_->state() == QProcess::NotRunning) {
        found_.push_back({"stalled", "no place came free in the crowded server: \"" + said + "\"; " + CrowdState()});
        return false;
    }
    // Now and then, on a busy machine, a crowd's client never comes back from its close (where
    // it and the server wait is printed). The crowd's process ends instead: the server frees the
    // places of every client it had, one after another, and the editor must still get in by
    // itself, which is what this step holds. A server that frees none leaves the editor out, and
    // that is found.
    std::fprintf(stderr, "the crowd of JACK clients closed none for %d s; it is ended instead (%s)\n",
                 quietMs / 1000, CrowdState().c_str());
    EndCrowd();
    return true;
}

std::string Driver::CrowdState()
{
    // Whether the crowd is stuck or went (a crash inside libjack, say), and where a stuck one's
    // threads and the server's wait, tells what to look at.
    if (crowd_->state() == QProcess::NotRunning)
        return crowd_->exitStatus() == QProcess::CrashExit
                   ? "the crowd crashed (" + crowd_->errorString().toStdString() + ")"
                   : "the crowd ended with status " + std::to_string(crowd_->exitCode());
    return "the crowd still runs, moving no more (its threads, " + WhereThreadsWait(crowd_->processId()) +
           "; the server's, " + (Server() ? WhereThreadsWait(Server()->ProcessId()) : "none") + ")";
}

void Driver::EndCrowd()
{
    if (!crowd_) return;
    crowd_->kill();
    crowd_->waitForFinished(10000);
    crowd_.reset();
    crowdOutput_.clear();
}

std::string Driver::FilePath(const std::string& name) const
{
    return files_ ? files_->filePath(QString::fromStdString(name)).toStdString() : name;
}

bool Driver::Start()
{
    // A fresh editor, as the tests' reset leaves it, with fresh settings folders.
    TestReset::ResetAll();
    TestEnv::ClearFolders();
    Migration_Module::QUITED = false;
    files_ = std::make_unique<QTemporaryDir>();
    qputenv("RV_MIDI_API", "jack");
    synth_ = std::make_unique<SimSynth>();
    if (!synth_->ok()) {
        found_.push_back({"start", "the simulated synthesizer's ports could not be opened"});
        return false;
    }
    synth_->KeepMemory();
    keyboard_ = std::make_unique<SimOutput>("Keyboard");
    keyboard_->Open("out");
    // The settings files are named by the model code.
    Q_Declar::ROVOVEZ_TYPE = modelCode_;
    TestEnv::WriteFile(MidiSettingsFile::Path(),
                       std::string("0\n0\n0\n") + kSynthOut + "\n" + kKeyboardOut + "\n" + kSynthIn + "\n");
    Q_Declar::RUVKEY = 1;
    StatusLine::Set("-");
    poller_ = std::make_unique<BoxPoller>(*this);
    Files_Module::SetDialogHook([this](int mode, const std::string&, const FileType& type, const std::string&) {
        return fileAnswer_ ? fileAnswer_(mode, type.DefaultExtension()) : std::optional<std::string>();
    });
    previousEnd_ = HubLinks::Installed().EndApplication;
    started_ = true;
    Launch();
    if (!WaitUntilConnected(*synth_)) {
        found_.push_back({"start", "the editor did not connect to the simulated synthesizer"});
        return false;
    }
    // What start-up sent (the mode, the identity request) is no step's.
    if (!Settle()) {
        found_.push_back({"start", "the editor did not settle after its start"});
        return false;
    }
    synth_->ClearReceived();
    heardAtStepStart_ = 0;
    NoteKept(Now());
    return true;
}

JackServer*& Driver::Server()
{
    static JackServer* server = nullptr;
    return server;
}

bool Driver::KillServer(bool stalledFirst)
{
    JackServer* server = Server();
    if (!server) return false;
    // The synthesizer's clients, and the keyboard's, go before their server does: libjack frees
    // every client of the process as the next one is opened after a server went away, which the
    // editor does on its own thread as soon as it has closed its own, so none of the tests' may
    // be left to close then. The editor still meets its own client's server stalled and gone.
    const SimSynth::Memory memory = synth_->Remembered();
    synth_.reset();
    keyboard_.reset();
    // A crowd of other clients goes with the server.
    EndCrowd();
    // Only an editor whose client a server had taken can find that server gone. One still waiting
    // for its first answer, or told that no server runs (as a busy machine's first question may be,
    // just after a start), holds nothing of it: it must find the server started again instead.
    const bool held = JackMidi::State() == JackMidi::Server::Up;
    bool gone = true;
    serverRunning_ = false;
    if (stalledFirst) {
        // It stops answering; the editor takes it for stuck a short while later: what it hands
        // over meanwhile waits, and once it has waited the stuck time, the editor takes the server
        // for stuck (an editor with nothing to send does not notice before the kill).
        JackMidi::SetStuckTimeForTests(200);
        gone = server->Pause();
        if (gone) {
            Midi_Module::Send_sysex(false, Marker(++markers_));
            WaitUntil([] { return MidiLink::ServerLost(); }, 2000);
        }
    }
    server->Kill();
    gone = gone && (!held || WaitFor([] { return MidiLink::ServerLost(); }, "the editor to find the server gone")) &&
           JackMidi::Settle(20000);
    JackMidi::SetStuckTimeForTests(0);
    gone = server->Restart() && gone;
    // What the editor asked while no server ran is answered so (no server), and taken in then: the
    // server runs from here on.
    JackMidi::Settle(20000);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    serverRunning_ = true;
    // The synthesizer is there again, as it was (its memory kept), whatever went wrong above.
    synth_ = std::make_unique<SimSynth>();
    if (!synth_->ok()) return false;
    synth_->KeepMemory();
    synth_->Restore(memory);
    keyboard_ = std::make_unique<SimOutput>("Keyboard");
    keyboard_->Open("out");
    if (model_.silent) synth_->SetSilent(true);
    if (model_.slow) synth_->SetWireSpeed(true);
    // A synthesizer of its own: what it heard and said starts anew.
    heardAtStepStart_ = 0;
    stopHeard_ = 0;
    stopCycle_ = 0;  // a transfer stopped before: nothing of it may reach the new clients at all
    if (!model_.plugged) synth_->Unplug();
    // The editor finds the server started again by itself, whether it lost the one before or never
    // had it, and connects to the synthesizer when it is plugged in.
    if (!gone || !WaitFor(
                     [] {
                         return JackMidi::State() == JackMidi::Server::Up && !MidiLink::Connecting() &&
                                !MidiLink::ServerLost();
                     },
                     "the editor to find the server started again"))
        return false;
    return !model_.plugged || WaitFor([] { return Midi_Module::SynthPortClosed().empty() && SynthPortsConnected(); },
                                      "the editor to connect to the synthesizer on the server started again");
}

void Driver::Launch()
{
    HubLinks::Installed().EndApplication = [this] { ended_ = true; };
    Midi_Rovovez_Module::DispatchObserver = [this](const Bytes& m) { dispatched_.push_back(m); };
    if (!statusWatch_) statusWatch_ = std::make_unique<StatusWatch>(*this);
    Displays<StatusLine::View>::Add(statusWatch_.get());
    App::Event_Open(modelCode_);
    intr* splash = intr::get();
    splash->Timer3->stop();
    for (int tick = 0; tick < 7; ++tick) splash->Timer3_Action();
    HubLinks::Installed().EndApplication = [this] { ended_ = true; };
}

bool Driver::Restart(bool crowded)
{
    // The editor of the last run goes as a process that ended would; its files stay.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) w->hide();
    TestReset::ResetAll();
    JackMidi::Settle(20000);
    Migration_Module::QUITED = false;
    ended_ = false;
    Q_Declar::ROVOVEZ_TYPE = modelCode_;
    Files_Module::SetDialogHook([this](int mode, const std::string&, const FileType& type, const std::string&) {
        return fileAnswer_ ? fileAnswer_(mode, type.DefaultExtension()) : std::optional<std::string>();
    });
    // The model was chosen at the first start, as Start has it (an editor killed before it wrote its
    // settings has them only so).
    Q_Declar::RUVKEY = 1;
    // The crowd takes the place the editor's client left, and every other.
    if (crowded && !CrowdServer()) return false;
    Launch();
    if (crowded) {
        // The editor's first question for a server is answered (the server refused its client)
        // and taken in; then places come free (for the editor, and for the synthesizer's and the
        // keyboard's clients as they come again), and the editor, asking again, must get in.
        JackMidi::Settle(20000);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        if (!MakeRoom(8)) return false;
        // Places come free at once when the crowd's clients close; a server cleaning up after an
        // ended crowd frees them one by one, each told to every other client first.
        const auto in = [] { return JackMidi::State() == JackMidi::Server::Up && !MidiLink::Connecting(); };
        if (!crowd_) WaitUntil(in, 240000);
        if (!model_.plugged && !WaitFor(in, "the editor to get into the server once a place came free"))
            return false;
    }
    // A new run of the editor: its edit buffers hold nothing, no drawing is on its canvas, and
    // what no file kept is gone; the drawing its working set kept is marked again.
    model_.held = {};
    model_.comboHeld = false;
    model_.canvasWave = -1;
    model_.canvasDrawing.clear();
    model_.waveGets.clear();
    model_.topOffspring.clear();
    // What the session's end had to keep comes back still unsaved (the restart checks it is
    // there, and the next quit names it); anything else no file kept is gone.
    model_.snapshotsUnsaved = model_.carried.count("ed.snapshots") > 0;
    model_.libraryUnsaved = model_.carried.count("ed.library") > 0;
    // So does each phantom bank the kept work holds, even one saved after an editor killed last
    // kept it (as the library and the snapshot list do): the start cannot know of that save.
    std::set<int> carriedBanks;
    for (const auto& [key, value] : model_.carried)
        if (key.rfind("ed.phantom.", 0) == 0) carriedBanks.insert(std::stoi(key.substr(11)));
    model_.phantomChanged = carriedBanks;
    if (model_.plugged && !WaitFor([] { return Midi_Module::SynthPortClosed().empty() && SynthPortsConnected(); },
                                   "the editor started again to connect to the synthesizer"))
        return false;
    // What it read is what its files hold.
    model_.killed = false;
    NoteKept(Now());
    return true;
}

void Driver::TakeModelFromEditor()
{
    for (int v = 0; v < 4; ++v) model_.held[v] = EditBuffer::Of(v).Held();
    model_.drawings.clear();
    model_.canvasWave = WaveStore::CanvasUserDrawing();
    model_.canvasDrawing = model_.canvasWave >= 0 ? RUV_Wave_Module::Get_Samples() : Bytes();
    for (int w : WaveStore::MarkedWaves()) model_.drawings[w] = Q_Declar::RVZ_WAV[w];
    // Which stores hold changes no file keeps (what a quit would name).
    model_.libraryUnsaved = Dude_Lib_Module::LibraryChanged;
    model_.snapshotsUnsaved = false;
    for (int i = 0; i < QSnapShots::SnapPrgCount && QSnapShots::Changed; ++i)
        model_.snapshotsUnsaved = model_.snapshotsUnsaved || QSnapShots::HoldsProgram(i);
    model_.phantomChanged.clear();
    for (int bank : Phantom_Module::ChangedBanks())
        if (bank < 5) model_.phantomChanged.insert(bank);
    // With its window closed, the controller map's file holds it as it is (the close wrote it).
    if (!CntSetup::existing()) {
        Bytes map;
        PutControllerMap(map);
        model_.mapRowsKept = MapRows(map);
    }
}

void Driver::Allow(const std::string& prefix)
{
    allowed_.push_back(prefix);
}

void Driver::Expect(const std::string& key, const Bytes& value)
{
    expected_[key] = value;
    Allow(key);
}

void Driver::Fail(const std::string& rule, const std::string& text)
{
    found_.push_back({rule, text});
}

void Driver::AnswerFileDialogsWith(std::function<std::optional<std::string>(int mode)> answer)
{
    fileAnswer_ = [answer](int mode, const std::string&) { return answer(mode); };
}

void Driver::AnswerFileDialogsByType(
    std::function<std::optional<std::string>(int mode, const std::string& extension)> answer)
{
    fileAnswer_ = std::move(answer);
}

bool Driver::WaitFor(const std::function<bool()>& condition, const char* what)
{
    if (WaitUntil(condition)) return true;
    found_.push_back({"stalled", std::string("waited in vain for ") + what});
    return false;
}

bool Driver::WaitWhileBusy(const std::function<bool()>& condition, const char* what)
{
    for (;;) {
        // Each look takes every message the synthesizer heard, not only their count: a quicker look
        // meets a transfer's point before its next request has left, and a stop there would no
        // longer meet an answer on its way (the kept sequences of a stopped receive need both).
        const std::size_t heard = synth_->Received().size(), taken = dispatched_.size();
        if (WaitUntil(
                [&] { return condition() || synth_->Received().size() != heard || dispatched_.size() != taken; })) {
            if (condition()) return true;
            continue;
        }
        found_.push_back({"stalled", std::string("waited in vain for ") + what});
        return false;
    }
}

std::vector<Bytes> Driver::HeardThisStep()
{
    std::vector<Bytes> heard = synth_->ReceivedSince(heardAtStepStart_);
    heard.erase(std::remove_if(heard.begin(), heard.end(), IsMarker), heard.end());
    return heard;
}

std::vector<Bytes> Driver::TakenThisStep()
{
    std::vector<Bytes> taken;
    for (std::size_t i = std::min(takenAtStepStart_, dispatched_.size()); i < dispatched_.size(); ++i)
        if (!IsMarker(dispatched_[i])) taken.push_back(dispatched_[i]);
    return taken;
}

void Driver::Stopped()
{
    stopped_ = true;
    stopWatched_ = true;
    stopCycle_ = synth_->Cycles();
    stopHeard_ = synth_->ReceivedCount();
    stopTaken_ = dispatched_.size();
}

std::vector<Bytes> Driver::TakenBeforeStop()
{
    std::vector<Bytes> taken;
    const std::size_t end = stopped_ ? std::min(stopTaken_, dispatched_.size()) : dispatched_.size();
    for (std::size_t i = std::min(takenAtStepStart_, end); i < end; ++i)
        if (!IsMarker(dispatched_[i])) taken.push_back(dispatched_[i]);
    // Once what the stop concerns is over, what comes is nobody's stopped transfer's.
    if (stopped_ && !stopWatched_)
        for (std::size_t i = std::max(stopOverTaken_, end); i < dispatched_.size(); ++i)
            if (!IsMarker(dispatched_[i])) taken.push_back(dispatched_[i]);
    return taken;
}

bool Driver::EditorBusy(bool lookAgain)
{
    if (!OutputQueue::get().Idle() || TransportTimers::get().PArMIDITimer.isActive() ||
        ZZZZZ::WaveSendsUnchecked() > 0 || RUV_Combo_Module::RedrawPending())
        return true;
    // The windows' frames to come: their paces looked up anew now and then while waiting (windows come
    // and go), and always for the look that decides the editor is at rest.
    static std::vector<QPointer<QObject>> paces;
    static QElapsedTimer found;
    if (lookAgain || !found.isValid() || found.elapsed() > 250) {
        paces.clear();
        for (QWidget* w : QApplication::topLevelWidgets())
            for (QObject* o : w->findChildren<QObject*>())
                if (dynamic_cast<ScreenPace*>(o)) paces.emplace_back(o);
        found.start();
    }
    for (const QPointer<QObject>& o : paces)
        if (const auto* pace = dynamic_cast<const ScreenPace*>(o.data()); pace && pace->Waiting()) return true;
    return false;
}

bool Driver::MarkerRound()
{
    // A cut that comes meanwhile (what the editor hands over as it takes in an answer) ends the
    // round: the synthesizer's ports are gone, and the marker with them.
    const bool cutBefore = cut_.came;
    const auto cutMeanwhile = [&] { return cut_.came != cutBefore; };
    const Bytes out = Marker(++markers_);
    Midi_Module::Send_sysex(false, out);
    if (!WaitUntil([&] { return synth_->Heard(out) || cutMeanwhile(); })) return false;
    if (cutMeanwhile()) return true;
    const std::uint64_t cycle = synth_->Cycles();
    if (!WaitUntil([&] {
            return cutMeanwhile() || (synth_->Cycles() >= cycle + 3 && synth_->Settled() && synth_->RepliesOut());
        }))
        return false;
    if (cutMeanwhile()) return true;
    const Bytes back = Marker(++markers_);
    synth_->Say(back);
    return WaitUntil(
        [&] { return cutMeanwhile() || std::find(dispatched_.begin(), dispatched_.end(), back) != dispatched_.end(); });
}

void Driver::CutAtHandover(std::function<bool(const Bytes&)> matches, int count, bool server)
{
    if (cut_.listener) MidiTap::RemoveListener(cut_.listener);
    cut_ = {};
    cut_.matches = std::move(matches);
    cut_.left = std::max(count, 1);
    cut_.server = server && Server();
    cut_.listener = MidiTap::AddListener([this](const Bytes& message, bool) {
        if (cut_.came || !cut_.matches || !cut_.matches(message) || --cut_.left > 0) return;
        cut_.came = true;
        cut_.message = message;
        Cutting();
    });
}

// Told as the message is handed over, before the editor's port has it.
void Driver::Cutting()
{
    // The synthesizer's ports close (its clients, as they must before their server goes).
    synth_->Unplug();
    if (!cut_.server) {
        model_.plugged = false;
        return;
    }
    // The server stops answering: the message waits in the editor's port, and the editor takes the
    // server for stuck a short while later. The keyboard's client goes first, as the synthesizer's.
    keyboard_.reset();
    serverRunning_ = false;
    JackMidi::SetStuckTimeForTests(200);
    if (!Server()->Pause()) found_.push_back({"stalled", "the JACK server could not be stopped"});
}

bool Driver::FinishCut()
{
    if (cut_.listener) MidiTap::RemoveListener(cut_.listener);
    const bool server = cut_.came && cut_.server;
    cut_.listener = 0;
    cut_.matches = nullptr;
    cut_.server = false;
    if (!server) return true;
    // The synthesizer went with its server only: it is there again once the server is.
    model_.plugged = true;
    return KillServer(true);
}

bool Driver::Settle()
{
    for (int round = 0; round < 40; ++round) {
        if (!WaitUntil([] { return !EditorBusy(); })) return false;
        const std::size_t heard = synth_->ReceivedCount();
        const std::size_t taken = dispatched_.size();
        const bool linked = model_.plugged && synth_->Plugged() && Midi_Module::SynthPortClosed().empty();
        if (linked && !MarkerRound()) return false;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        const std::size_t markers = linked ? 1 : 0;
        if (!EditorBusy(true) && synth_->ReceivedCount() == heard + markers && dispatched_.size() == taken + markers)
            return true;
    }
    return false;
}

void Driver::PollBoxes()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            std::string text = box->text().toStdString();
            if (!box->informativeText().isEmpty()) text += "\n" + box->informativeText().toStdString();
            boxes_.push_back(text);
            if (serverRunning_) saidWhileRunning_.push_back(text);
            QAbstractButton* press = nullptr;
            for (QAbstractButton* b : box->buttons())
                if (!boxAnswer_.empty() && QString(b->text()).remove('&').toStdString() == boxAnswer_) press = b;
            if (!press) press = box->defaultButton();
            if (!press) press = box->escapeButton();
            if (!press && !box->buttons().isEmpty()) press = box->buttons().first();
            if (press)
                press->click();
            else
                box->hide();
        } else if (auto* mes = qobject_cast<MesQ*>(w)) {
            boxes_.push_back(mes->StatLab ? mes->StatLab->text().toStdString() : std::string());
            if (serverRunning_) saidWhileRunning_.push_back(boxes_.back());
            QPushButton* press = mes->cmdOK[1];
            for (QPushButton* b : mes->cmdOK)
                if (b && b->isVisible() && !boxAnswer_.empty() && b->text().remove('&').toStdString() == boxAnswer_)
                    press = b;
            if (press) press->click();
        }
    }
}

State Driver::Now()
{
    State s;
    std::vector<Bytes*> places;
    Snapshot(s, places);
    return s;
}

namespace {

// Writes a state place by place, in the same order every time: the first time it builds the map
// and notes where each place's value lies; later it writes each value into the place noted for
// it, whose string keeps its room (the sanitizer build spends much of a step allocating else).
class StateWriter
{
public:
    StateWriter(State& s, std::vector<Bytes*>& places) : s_(s), places_(places), build_(places.empty()) {}
    // The value of the place whose key key() makes, to be written (what it held before, when the
    // map was built before).
    template <class Key>
    Bytes& operator()(const Key& key)
    {
        if (build_) {
            places_.push_back(&s_[key()]);
            return *places_.back();
        }
        if (at_ >= places_.size()) {
            ++at_;  // more places than the map has: built anew at the end
            return spare_;
        }
        return *places_[at_++];
    }
    // False when the places written were not those of the map: then it must be built anew.
    bool Whole() const { return build_ || at_ == places_.size(); }

private:
    State& s_;
    std::vector<Bytes*>& places_;
    const bool build_;
    std::size_t at_ = 0;
    Bytes spare_;
};

void AppendInts(Bytes& out, const int* values, int count)
{
    for (int i = 0; i < count; ++i) out += ByteOf(values[i] & 0xFF);
}

}  // namespace

void Driver::Snapshot(State& s, std::vector<Bytes*>& places)
{
    if (s.empty()) places.clear();
    StateWriter put(s, places);
    static const Bytes kNothing("-");  // a slot that holds no record
    // The editor.
    for (int b = 0; b < 4; ++b)
        for (int n = 0; n < 128; ++n) {
            const auto& record = Q_Declar::RVZ_PROG[b][n];
            put([&] { return "ed.prog." + Slot(b, n); }) = record ? record->Data : kNothing;
            put([&] { return "ed.name." + Slot(b, n); }) = record ? record->Name : kNothing;
        }
    const int voices = FourVoices() ? 4 : 1;
    for (int v = 0; v < voices; ++v) {
        Bytes& voice = put([&] { return "ed.voice." + std::to_string(v); });
        voice.clear();
        AppendInts(voice, &Q_Declar::PRG_PAR[v][0], 128);
        AppendInts(voice, &Q_Declar::SEQ_PAR[v][0], 64);
        put([&] { return "ed.vname." + std::to_string(v); }) = Q_Declar::SoundName[v];
        put([&] { return "ed.held." + std::to_string(v); }) = EditBuffer::Of(v).Held() ? "held" : "none";
    }
    for (int w = WaveStore::kFirstUserWave; w < 128; ++w)
        put([&] { return "ed.wave." + std::to_string(w); }) = Q_Declar::RVZ_WAV[w];
    // The user's controller map: each row's controller, targets and on flag, and whether it maps.
    PutControllerMap(put([] { return std::string("ed.ccmap"); }));
    Bytes& unsent = put([] { return std::string("ed.unsent"); });
    unsent.clear();
    for (int w : WaveStore::UnsentWaves()) unsent += std::to_string(w) + " ";
    put([] { return std::string("ed.slot"); }) = Slot(Q_Declar::Cur_SBn, Q_Declar::Cur_SPr);
    for (int j = 0; j < 41; ++j) put([&] { return "ed.global." + std::to_string(j); }) = Number(Q_Declar::MAIN_PAR[j]);
    if (FourVoices()) {
        for (int b = 0; b < 3; ++b)
            for (int n = 0; n < 128; ++n) {
                const auto& record = Q_Declar::RVZ_COMB[b][n];
                put([&] { return "ed.combo." + Slot(b, n); }) = record ? record->Data : kNothing;
            }
        Bytes& edit = put([] { return std::string("ed.cedit"); });
        edit.clear();
        for (int v = 0; v < 4; ++v) AppendInts(edit, &Q_Declar::CMB_PAR[v][0], 16);
        put([] { return std::string("ed.cslot"); }) = Slot(Q_Declar::Cur_CBn, Q_Declar::Cur_CPr);
        put([] { return std::string("ed.mode"); }) = Number(Q_Declar::CUR_MODE);
        put([] { return std::string("ed.current"); }) = Number(Q_Declar::CUR_CHANNEL);
    }
    Bytes& snapshots = put([] { return std::string("ed.snapshots"); });
    snapshots.clear();
    for (int i = 0; i < QSnapShots::SnapPrgCount && i < static_cast<int>(QSnapShots::SnapPrg.size()); ++i) {
        const auto& p = QSnapShots::SnapPrg[static_cast<std::size_t>(i)];
        // Each entry as 192 bytes of data and its name as the editor uses it, fitted to 16 bytes
        // (a snapshot file keeps only 15 of them, so a loaded entry's name is a byte shorter).
        if (!p) {
            snapshots += "-";
            continue;
        }
        const Bytes& name = p->Name;
        snapshots += p->Data;
        if (name.size() >= 16)
            snapshots.append(name, name.size() - 16, 16);
        else
            snapshots += name + Bytes(16 - name.size(), ' ');
    }
    // The program library: each category's programs (their data: a library file keeps part of a
    // name).
    Bytes& library = put([] { return std::string("ed.library"); });
    library.clear();
    for (int c = 0; c < 32; ++c) {
        for (int p = 0; p < Dude_Lib_Module::LIB_SIZE[c]; ++p)
            if (const auto& program = Dude_Lib_Module::LIB_PRG[c][p]) library += program->Data + "|";
        library += "#";
    }
    // The first phantom banks: each slot's program and name.
    for (int b = 0; b < 5; ++b) {
        Bytes& bank = put([&] { return "ed.phantom." + std::to_string(b); });
        bank.clear();
        for (int n = 0; n < 128; ++n) {
            if (const auto& program = Phantom_Module::PHANP[b][n]) {
                bank += program->Data;
                bank += program->Name;
            }
            bank += "|";
        }
    }
    // The clipboards: each entry's data and name.
    Bytes& clip = put([] { return std::string("ed.clip"); });
    clip.clear();
    for (int i = 0; i < ProgramClipboard::Count(); ++i)
        if (const Rovovez_Program* p = ProgramClipboard::Entry(i)) clip += p->Data + p->Name + "|";
    if (FourVoices()) {
        Bytes& combos = put([] { return std::string("ed.cclip"); });
        combos.clear();
        for (int i = 0; i < ComboClipboard::Count(); ++i)
            if (const Rovovez_Combis* c = ComboClipboard::Entry(i)) combos += c->Data + "|";
    }

    // The synthesizer.
    synth_->RememberInto(memory_);
    const SimSynth::Memory& m = memory_;
    for (int b = 0; b < 4; ++b)
        for (int n = 0; n < 128; ++n) {
            put([&] { return "syn.prog." + Slot(b, n); }) = m.programs[b][n];
            put([&] { return "syn.name." + Slot(b, n); }) = m.names[b][n];
        }
    for (int w = 0; w < 128; ++w) put([&] { return "syn.wave." + std::to_string(w); }) = m.waves[w];
    for (int v = 0; v < 4; ++v) put([&] { return "syn.edit." + std::to_string(v); }) = m.editBuffers[v];
    for (int b = 0; b < 3; ++b)
        for (int n = 0; n < 128; ++n) put([&] { return "syn.combo." + Slot(b, n); }) = m.combos[b][n];
    put([] { return std::string("syn.cedit"); }) = m.comboEditBuffer;
    for (int j = 0; j < 41; ++j) put([&] { return "syn.global." + std::to_string(j); }) = Number(m.globals[j]);
    put([] { return std::string("syn.mode"); }) = Number(m.mode);
    put([] { return std::string("syn.voice"); }) = Number(m.selectedVoice);
    if (!put.Whole()) {
        s.clear();
        places.clear();
        Snapshot(s, places);
    }
}

std::vector<Violation> Driver::Step(const std::function<void()>& command)
{
    allowed_.clear();
    expected_.clear();
    checks_.clear();
    found_.clear();
    boxes_.clear();
    saidWhileRunning_.clear();
    boxAnswer_.clear();
    fileAnswer_ = nullptr;
    heardAtStepStart_ = synth_->ReceivedCount();
    takenAtStepStart_ = dispatched_.size();
    stopped_ = false;
    Snapshot(before_, beforePlaces_);
    command();
    if (!ended_ && !Settle()) found_.push_back({"stalled", "the editor and the synthesizer did not come to rest"});
    PollBoxes();
    Snapshot(after_, afterPlaces_);
    const State& after = after_;
    for (const auto& check : checks_) check(after);
    // An editor that ended (a quit) is held to what its command checked: its windows are gone.
    if (!ended_) {
        CheckStep(after, found_);
        CheckStanding(after, found_);
    }
    return found_;
}

void Driver::CheckStep(const State& after, std::vector<Violation>& out)
{
    for (const auto& [place, value] : after) {
        const std::string& key = place;
        // Whether a voice holds a program is the program-status rule's, and which waves are
        // marked not sent the unsent-mark rule's, against the model.
        if (key.rfind("ed.held.", 0) == 0 || key == "ed.unsent") continue;
        const auto was = before_.find(key);
        static const Bytes kNone;
        const Bytes& before = was == before_.end() ? kNone : was->second;
        if (before == value) continue;
        // Drawing on the canvas may be stored in the wave it was made on at any step (before the
        // canvas shows another wave, or the editor writes its files).
        if (model_.canvasWave >= 0 && key == "ed.wave." + std::to_string(model_.canvasWave) &&
            value == model_.canvasDrawing)
            continue;
        const bool allowed = std::any_of(allowed_.begin(), allowed_.end(),
                                         [&key](const std::string& a) { return key.rfind(a, 0) == 0; });
        if (!allowed)
            out.push_back({"stray-change", "changed where the command did not point: " + Describe(key, before, value)});
    }
    for (const auto& [key, value] : expected_) {
        const auto is = after.find(key);
        if (is == after.end() || is->second == value) continue;
        const auto was = before_.find(key);
        out.push_back({"wrong-value", "not what the command means: " +
                                          Describe(key, was == before_.end() ? Bytes() : was->second, is->second) +
                                          ", should be " + Printable(value)});
    }
    for (const Bytes& m : HeardThisStep())
        if (const std::string why = Malformed(m); !why.empty())
            out.push_back({"malformed", "the synthesizer heard " + why + ": " + Hex(m.substr(0, 24))});
    CheckAfterStop(out);
}

// After a stop, no request and no dump reaches the synthesizer in a cycle that began after it.
void Driver::CheckAfterStop(std::vector<Violation>& out)
{
    if (!stopped_ || !stopWatched_) return;
    const std::vector<Bytes> heard = synth_->Received();
    const std::vector<std::uint64_t> cycles = synth_->ReceivedCycles();
    for (std::size_t i = stopHeard_; i < heard.size() && i < cycles.size(); ++i) {
        const Bytes& m = heard[i];
        if (cycles[i] <= stopCycle_ || m.size() < 5 || U8(m, 0) != 0xF0 || U8(m, 1) != 0x01) continue;
        static const std::set<int> kTransferred = {0x02, 0x05, 0x06, 0x0A, 0x0B, 0x0E, 0x10, 0x11, 0x21, 0x22, 0x37};
        if (!kTransferred.count(U8(m, 4))) continue;
        // A request asked again (after the watchdog's question) is told apart.
        const bool again = std::find(heard.begin() + static_cast<std::ptrdiff_t>(heardAtStepStart_),
                                     heard.begin() + static_cast<std::ptrdiff_t>(i),
                                     m) != heard.begin() + static_cast<std::ptrdiff_t>(i);
        out.push_back({again ? "after-stop-again" : "after-stop",
                       "the synthesizer heard " + Hex(m.substr(0, 9)) + " " + std::to_string(cycles[i] - stopCycle_) +
                           " cycle(s) after the transfer was stopped" + (again ? " (a request asked again)" : "")});
    }
}

void Driver::EndOfStop()
{
    CheckAfterStop(found_);
    stopWatched_ = false;
    stopOverTaken_ = dispatched_.size();
}

}  // namespace Commands
