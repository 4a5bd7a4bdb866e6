// Benchmark on JACK: a 128-program bank received from, and transmitted to, a synthesizer that
// talks at MIDI cable speed, timed against the wire time of its bytes plus the transfer's own
// pauses at the shortest delay; the receive also beside a bare RtMidi client that runs the same
// request chain on the same server. Not part of the ctest run (see tests/CMakeLists.txt). Each
// round prints what it measured, the goal it is held to and whether it met it; every round
// counts (a message lost on the synchronous server fails its round too). The editor is started
// as a user starts it (its open event, splash, program windows and main window), on the X server
// when one is set, else offscreen: the output says which. On a quiet machine:
// xvfb-run -a -s '-screen 0 1366x768x24' env RV_JACK_PERIOD=16 bin/test_transfer
// --gtest_filter=TransferBenchmark.* (RV_BENCH_ROUNDS rounds of each, 3).
#include <sys/resource.h>
#include <time.h>

#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <iostream>
#include <mutex>
#include <optional>

#include "core/model_code.h"
#include "midi/input_arrival.h"
#include "midi/input_parser.h"
#include "support/ui/paint_counter.h"
#include "support/ui/user_start.h"
#include "sysex/bank_queue.h"
#include "sysex/transfer_state.h"
#include "transfer_jack_fixture.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kMsPerByte = 10.0 * 1000.0 / 31250.0;  // 0.32 ms: ten bits a byte at 31,250 baud
// A bank receive against its wire time and pauses.
constexpr double kBound = 1.05;
// The editor's receive against the bare client's, both as (time taken) / (wire time and pauses).
constexpr double kBoundBesideBare = 1.01;
// The main thread's processor time for a received message, against the message's time on a cable.
constexpr double kBoundShare = 0.005;
constexpr auto kRequestDelay = std::chrono::milliseconds(11);  // the shortest request delay

double Ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// One JACK period of the suite's server (ms).
double PeriodMs()
{
    return SmallPeriodServer::periodFrames * 1000.0 / 48000.0;
}

// How many rounds each benchmark runs: RV_BENCH_ROUNDS, 3 unless set.
int Rounds()
{
    const int asked = qEnvironmentVariableIntValue("RV_BENCH_ROUNDS");
    return asked > 0 ? asked : 3;
}

const char* Verdict(bool met)
{
    return met ? "met" : "MISSED";
}

// The smallest, the median (the upper one of an even count) and the largest.
std::array<double, 3> MinMedianMax(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return {v.front(), v[v.size() / 2], v.back()};
}

// The bank receive's request chain without the editor: RtMidi's own JACK client asks for each
// program and then its name, each request the request delay after the reply before it arrived
// (taken in RtMidi's input callback), waiting on a thread of its own.
class BareChain
{
public:
    BareChain() : in_(RtMidi::UNIX_JACK, "BareChainIn", 1024), out_(RtMidi::UNIX_JACK, "BareChainOut")
    {
        in_.ignoreTypes(false, false, true);
        in_.setCallback(&BareChain::OnMessage, this);
    }
    ~BareChain()
    {
        in_.cancelCallback();
        in_.closePort();
        out_.closePort();
    }
    bool Connect(const std::string& synthOut, const std::string& synthIn)
    {
        return Open(in_, synthOut) && Open(out_, synthIn);
    }
    // Takes the bank; false when a reply did not come.
    bool ReceiveBank(int bank)
    {
        {
            std::lock_guard lock(mutex_);
            replies_.clear();
        }
        Clock::time_point replied{};
        for (int p = 0; p < 128; ++p) {
            for (const int command : {0x05, 0x10}) {  // the program, then its name
                if (p > 0 || command != 0x05) std::this_thread::sleep_until(replied + kRequestDelay);
                const std::vector<unsigned char> request{0xF0,
                                                         0x01,
                                                         0x20,
                                                         0x01,
                                                         static_cast<unsigned char>(command),
                                                         static_cast<unsigned char>(bank),
                                                         static_cast<unsigned char>(p),
                                                         0xF7};
                out_.sendMessage(&request);
                std::unique_lock lock(mutex_);
                if (!arrived_.wait_for(lock, std::chrono::seconds(2), [this] { return !replies_.empty(); }))
                    return false;
                replied = replies_.front();
                replies_.pop_front();
            }
        }
        lastReply_ = replied;
        return true;
    }
    // When the last reply arrived.
    Clock::time_point LastReply() const { return lastReply_; }

private:
    static bool Open(RtMidi& port, const std::string& name)
    {
        for (unsigned i = 0; i < port.getPortCount(); ++i) {
            if (port.getPortName(i) != name) continue;
            port.openPort(i, "bare");
            return true;
        }
        return false;
    }
    static void OnMessage(double, std::vector<unsigned char>* message, void* user)
    {
        const Clock::time_point at = Clock::now();
        if (!message || message->empty() || message->front() != 0xF0) return;
        auto* self = static_cast<BareChain*>(user);
        {
            std::lock_guard lock(self->mutex_);
            self->replies_.push_back(at);
        }
        self->arrived_.notify_one();
    }

    RtMidiIn in_;
    RtMidiOut out_;
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<Clock::time_point> replies_;
    Clock::time_point lastReply_{};
};

// A control's place in its window, as x,y,w,h.
QString PlaceIn(const QWidget* window, const QWidget* control)
{
    const QPoint at = control->mapTo(window, QPoint(0, 0));
    return QString("%1,%2,%3,%4").arg(at.x()).arg(at.y()).arg(control->width()).arg(control->height());
}

QString Place(const QWidget* window)
{
    const QRect g = window->geometry();
    return QString("%1,%2,%3,%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
}

// The bare Qt program beside a round (tests/support/bare_qt_receiver.cpp): woken at the round's
// arrival times, drawing controls of the same places as the Receive window's bar and status and
// the main window's status line at the same pace. Its main thread's processor time (ms) and
// wake-ups, or nothing when it did not run.
std::optional<std::pair<double, double>> BareReceiver(const QStringList& places,
                                                      const std::vector<Clock::time_point>& arrivals)
{
    if (arrivals.empty()) return std::nullopt;
    QProcess bare;
    bare.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    bare.start(QCoreApplication::applicationDirPath() + "/bare_qt_receiver", places);
    if (!bare.waitForStarted(10000)) return std::nullopt;
    QByteArray times;
    for (const Clock::time_point at : arrivals)
        times += QByteArray::number(static_cast<qlonglong>(
                     std::chrono::duration_cast<std::chrono::microseconds>(at - arrivals.front()).count())) +
                 '\n';
    bare.write(times);
    bare.closeWriteChannel();
    QEventLoop loop;
    QObject::connect(&bare, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    if (bare.state() != QProcess::NotRunning) loop.exec();
    if (bare.state() != QProcess::NotRunning) {
        bare.kill();
        bare.waitForFinished(5000);
        return std::nullopt;
    }
    unsigned long messages = 0;
    double cpu = 0;
    long wakeUps = 0;
    if (std::sscanf(bare.readAllStandardOutput().constData(), "messages %lu cpu-ms %lf wake-ups %ld", &messages, &cpu,
                    &wakeUps) != 3 ||
        messages != arrivals.size())
        return std::nullopt;
    return std::pair{cpu, static_cast<double>(wakeUps)};
}

class TransferBenchmark : public TransferJackTest
{
protected:
    void SetUp() override
    {
        TransferJackTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The editor as a user starts it, MIDI and all: the set-up's own connection and its main
        // window give way to the start's.
        Midi_OSX_Module::KillMidi_OSX();
        OutputQueue::get().WaitUntilIdle(2000);
        delete QMQ::existing();
        ASSERT_TRUE(UserStart::Start(ModelCode::Rovovez)) << "the editor's start did not show the main window";
        std::cout << "the editor as a user starts it, its windows on " << UserStart::Platform() << std::endl;
        ASSERT_TRUE(WaitUntilConnected(*synth));
        synth->SetWireSpeed(true);
    }
    void TearDown() override
    {
        UserStart::Stop();
        TransferJackTest::TearDown();
    }
    // The editor's Receive window takes bank A: the time from the synthesizer hearing the first
    // request to the arrival of the last reply, or nothing when the JACK server lost a message
    // (the watchdog asked again). The same span is taken of the bare client.
    std::optional<Clock::duration> EditorReceive()
    {
        Q_Declar::TimeIntRP = 1;  // the shortest request delay: 11 ms
        questions = 0;
        synth->ClearReceived();
        TransferWindows::OpenReceive(ReceiveType::ProgramBankA);
        M_REC* w = M_REC::existing();
        QCoreApplication::processEvents();
        w->Event_Activate();
        EXPECT_EQ(w->Period, 11);
        Clock::time_point replied{};
        const auto observer = Midi_Rovovez_Module::DispatchObserver;
        Midi_Rovovez_Module::DispatchObserver = [&](const Bytes&) { replied = InputArrival::Current(); };
        w->StartCom->click();
        const bool ended = RunUntil([] { return !Q_Declar::Receive_ON; }, 120000);
        Midi_Rovovez_Module::DispatchObserver = observer;
        EXPECT_TRUE(ended);
        for (int p = 0; p < 128; ++p) EXPECT_EQ(Q_Declar::RVZ_PROG[0][p]->Data, synth->Program(0, p)) << p;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!ended || questions != 0) return std::nullopt;
        return replied - synth->ReceivedAt().front();
    }
    // The bare client takes bank A with the editor's ports closed (else the editor would take the
    // replies for itself and answer them).
    std::optional<Clock::duration> BareReceive()
    {
        Midi_OSX_Module::KillMidi_OSX();
        OutputQueue::get().WaitUntilIdle(2000);
        std::optional<Clock::duration> took;
        {
            BareChain bare;
            if (!bare.Connect("SimSynth:synth-out", "SimSynthIn:synth-in")) {
                ADD_FAILURE() << "the bare client found no synthesizer ports";
            } else {
                Pause(100);  // new connections take effect from the server's next graph cycle
                synth->ClearReceived();
                if (bare.ReceiveBank(0)) took = bare.LastReply() - synth->ReceivedAt().front();
            }
        }
        Midi_OSX_Module::Initialize_Midi_OSX();
        if (!ServerAnswered()) ADD_FAILURE() << "the editor did not connect again";
        Pause(100);
        return took;
    }
};

// Each program: its request (8 bytes), the dump (228), the name request (8), the name (24); a
// pause of one request delay before every request but the first.
constexpr double kReceiveWireMs = 128.0 * (8 + 228 + 8 + 24) * kMsPerByte;
constexpr double kReceivePausesMs = 255.0 * 11.0;

// The time from the synthesizer hearing the first request to the arrival of the last reply,
// against the wire time of the bank's messages and the request delay before each request.
TEST_F(TransferBenchmark, BankReceiveAtCableSpeed)
{
    const double floorMs = kReceiveWireMs + kReceivePausesMs;
    std::cout << "bank receive: the time from the first request heard to the last reply, against " << floorMs
              << " ms of wire time and pauses; goal: a ratio of at most " << kBound << " (JACK period "
              << SmallPeriodServer::periodFrames << " frames)" << std::endl;
    for (int round = 1; round <= Rounds(); ++round) {
        const auto took = EditorReceive();
        if (HasFatalFailure()) return;
        if (!took) {
            // The server is synchronous: it loses nothing of its own accord.
            ADD_FAILURE() << "round " << round << ": " << questions << " message(s) lost and asked for again";
            std::cout << "round " << round << ": " << questions
                      << " message(s) lost and asked for again: " << Verdict(false) << std::endl;
            continue;
        }
        const double ratio = Ms(*took) / floorMs;
        std::cout << "round " << round << ": " << Ms(*took) << " ms, ratio " << ratio << ": "
                  << Verdict(ratio <= kBound) << std::endl;
        ::testing::Test::RecordProperty("bank receive ratio, round " + std::to_string(round), std::to_string(ratio));
        EXPECT_LE(ratio, kBound) << "round " << round;
    }
}

// The editor's bank receive against a bare RtMidi client's on the same server and synthesizer:
// rounds of one receive each, side by side; in each round the editor's time within 1 % of the
// bare client's.
TEST_F(TransferBenchmark, BankReceiveBesideABareRtMidiClient)
{
    const double bound = kReceiveWireMs + kReceivePausesMs;
    std::cout << "bank receive beside a bare RtMidi client: each round's quotient of the editor's ratio to the "
                 "bare client's (each ratio against "
              << bound << " ms of wire time and pauses); goal: a quotient of at most " << kBoundBesideBare
              << " (JACK period " << SmallPeriodServer::periodFrames << " frames)" << std::endl;
    std::vector<double> editor, bare, quotient;
    for (int round = 1; round <= Rounds(); ++round) {
        const auto e = EditorReceive();
        if (HasFatalFailure()) return;
        const auto b = BareReceive();
        if (HasFatalFailure()) return;
        if (!e || !b) {
            ADD_FAILURE() << "round " << round << ": a message was lost (" << (e ? "the bare client's" : "the editor's")
                          << " receive)";
            std::cout << "round " << round << ": a message was lost: " << Verdict(false) << std::endl;
            continue;
        }
        editor.push_back(Ms(*e) / bound);
        bare.push_back(Ms(*b) / bound);
        quotient.push_back(editor.back() / bare.back());
        const bool met = quotient.back() <= kBoundBesideBare;
        std::cout << "round " << round << ": editor " << editor.back() << ", bare RtMidi client " << bare.back()
                  << ", quotient " << quotient.back() << ": " << Verdict(met) << std::endl;
        EXPECT_TRUE(met) << "round " << round << ": quotient " << quotient.back();
    }
    if (editor.empty()) return;
    const auto es = MinMedianMax(editor), bs = MinMedianMax(bare), qs = MinMedianMax(quotient);
    std::cout << "bank receive ratio (min / median / max) over " << editor.size() << " rounds:\n  editor " << es[0]
              << " / " << es[1] << " / " << es[2] << "\n  bare   " << bs[0] << " / " << bs[1] << " / " << bs[2]
              << "\n  quotient of each round (editor / bare) " << qs[0] << " / " << qs[1] << " / " << qs[2]
              << std::endl;
    ::testing::Test::RecordProperty("editor median ratio", std::to_string(es[1]));
    ::testing::Test::RecordProperty("bare median ratio", std::to_string(bs[1]));
    ::testing::Test::RecordProperty("largest quotient", std::to_string(qs[2]));
}

// The main thread's processor time for each message of a bank receive (128 dumps and their names),
// against the time the message takes on a cable: the editor's work on a message is to be small
// beside its arrival. The editor runs as the user started it, its main window on screen with its
// status line. The time runs from Start to the end of the receive (the window, closed at the end,
// is gone and ends the wait), and the wait adds nothing of its own but a look every ten seconds.
// RV_BENCH_ROUNDS receives (3), each held to the goal; prints each (with the main thread's
// wake-ups and how often the Receive window's bar and status and the main window's status line
// were drawn), and beside it the floor any Qt window program sets on this machine: a bare one
// (bin/bare_qt_receiver, a process of its own) woken at the round's arrival times and drawing
// the same three places at the same pace, with no bound of its own.
TEST_F(TransferBenchmark, MainThreadCpuPerReceivedMessage)
{
    // The main thread's time in the editor's own code and in the system's (ms), and its context
    // switches.
    const auto threadCpuMs = [] {
        rusage r{};
        getrusage(RUSAGE_THREAD, &r);
        const auto ms = [](const timeval& t) {
            return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_usec) / 1000.0;
        };
        return std::array<double, 4>{ms(r.ru_utime), ms(r.ru_stime), static_cast<double>(r.ru_nvcsw),
                                     static_cast<double>(r.ru_nivcsw)};
    };
    QMQ* main = QMQ::existing();
    ASSERT_TRUE(main && main->isVisible());
    std::cout << "main thread per received message: its processor time against the message's time on a cable; "
                 "goal: at most "
              << 100.0 * kBoundShare << " % (JACK period " << SmallPeriodServer::periodFrames << " frames)"
              << std::endl;
    std::vector<double> share;
    for (int round = 1; round <= Rounds(); ++round) {
        Q_Declar::TimeIntRP = 1;  // the shortest request delay: 11 ms
        questions = 0;
        TransferWindows::OpenReceive(ReceiveType::ProgramBankA);
        M_REC* w = M_REC::existing();
        QCoreApplication::processEvents();
        w->Event_Activate();
        PaintCounter barPaints{w->PBar}, statusPaints{w->Stat}, linePaints{main->StatA};
        const QStringList places{Place(w), Place(main), PlaceIn(w, w->PBar), PlaceIn(w, w->Stat),
                                 PlaceIn(main, main->StatA)};
        std::size_t messages = 0, bytes = 0;
        std::vector<Clock::time_point> arrivals;
        arrivals.reserve(256);
        const auto observer = Midi_Rovovez_Module::DispatchObserver;
        Midi_Rovovez_Module::DispatchObserver = [&](const Bytes& m) {
            ++messages;
            bytes += m.size();
            arrivals.push_back(InputArrival::Current());
        };
        QEventLoop loop;
        QTimer look;
        QElapsedTimer waited;
        QObject::connect(w, &QObject::destroyed, &loop, &QEventLoop::quit);
        QObject::connect(&look, &QTimer::timeout, &loop, [&] {
            if (!Q_Declar::Receive_ON || waited.elapsed() > 120000) loop.quit();
        });
        const auto before = threadCpuMs();
        waited.start();
        w->StartCom->click();
        look.start(10000);
        loop.exec();
        const auto after = threadCpuMs();
        const double user = after[0] - before[0], system = after[1] - before[1], cpu = user + system;
        const double sleeps = after[2] - before[2], preempted = after[3] - before[3];
        Midi_Rovovez_Module::DispatchObserver = observer;
        ASSERT_FALSE(Q_Declar::Receive_ON) << "the receive did not end";
        for (int p = 0; p < 128; ++p) EXPECT_EQ(Q_Declar::RVZ_PROG[0][p]->Data, synth->Program(0, p)) << p;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (questions != 0 || messages != 256) {
            ADD_FAILURE() << "round " << round << ": " << messages << " of 256 messages taken, " << questions
                          << " asked for again";
            std::cout << "round " << round << ": a message was lost: " << Verdict(false) << std::endl;
            continue;
        }
        const double ms = cpu / static_cast<double>(messages);
        const double wireMs = static_cast<double>(bytes) * kMsPerByte / static_cast<double>(messages);
        share.push_back(ms / wireMs);
        const bool met = share.back() <= kBoundShare;
        std::cout << "round " << round << ": " << cpu << " ms of the main thread (" << user << " in the editor, "
                  << system << " in the system) for " << messages << " messages: " << ms << " ms a message, "
                  << 100.0 * share.back() << " % of its " << wireMs << " ms on the cable; "
                  << sleeps / static_cast<double>(messages) << " wake-ups and "
                  << preempted / static_cast<double>(messages) << " preemptions a message; drawn: bar "
                  << barPaints.count << ", status " << statusPaints.count << ", main status line " << linePaints.count
                  << " times: " << Verdict(met) << std::endl;
        ::testing::Test::RecordProperty("main thread share of a message's time, round " + std::to_string(round),
                                        std::to_string(share.back()));
        EXPECT_TRUE(met) << "round " << round << ": " << 100.0 * share.back() << " %";
        if (const auto bare = BareReceiver(places, arrivals)) {
            const double bareShare = bare->first / static_cast<double>(messages) / wireMs;
            std::cout << "  beside it, a bare Qt program woken at the same times, drawing the same three places at "
                         "the same pace: "
                      << bare->first << " ms, " << 100.0 * bareShare << " % a message, "
                      << bare->second / static_cast<double>(messages) << " wake-ups a message; the editor "
                      << share.back() / bareShare << " times that" << std::endl;
            ::testing::Test::RecordProperty("bare Qt program's share, round " + std::to_string(round),
                                            std::to_string(bareShare));
        } else {
            std::cout << "  the bare Qt program beside it did not run (bin/bare_qt_receiver)" << std::endl;
        }
    }
}

// A bank transmitted at the shortest interval: from Start to the moment the synthesizer would
// have heard the last byte over a cable, against the floor (the wire time of every message, and
// the interval before each of the 128 programs). The goal allows each program one JACK period
// late: a message leaves with the server's next cycle after it is handed over. Each round also
// splits what it took over the floor into the first message's delay (the Start's own work) and
// what the later programs added: a constant delay and a lateness that adds up show apart.
TEST_F(TransferBenchmark, BankTransmitAtCableSpeed)
{
    constexpr int kIntervalMs = 11;  // the shortest interval the slider keeps
    for (int round = 1; round <= Rounds(); ++round) {
        Q_Declar::TimeIntTP = 1;
        TransferWindows::OpenTransmit(ReceiveType::ProgramBankA);
        M_TRN* w = M_TRN::existing();
        QCoreApplication::processEvents();
        w->Event_Activate();
        ASSERT_EQ(w->Period, kIntervalMs);
        ASSERT_TRUE(w->PaceByWire);
        const std::vector<Bytes> set = *Q_Declar::Q_BANK_Q;
        ASSERT_EQ(set.size(), 128u);
        synth->ClearReceived();
        const auto start = std::chrono::steady_clock::now();
        w->StartCom->click();
        ASSERT_TRUE(RunUntil([&] { return !w->Sending() && !Q_Declar::Receive_ON; }, 60000));
        EXPECT_TRUE(WaitFor([&] { return synth->Received().size() >= 256u; }, 5000))
            << synth->Received().size() << " of 256 messages heard";
        // When the synthesizer would have heard the last byte over a cable: each message takes the
        // line when it arrives or when the one before has passed, whichever is later.
        const auto heard = synth->Received();
        const auto at = synth->ReceivedAt();
        Bytes all, expected;
        for (const Bytes& m : heard) all += m;
        for (const Bytes& e : set) expected += e;
        EXPECT_TRUE(all == expected) << "round " << round << ": the synthesizer heard other messages than the set";
        if (heard.empty()) continue;
        auto lineFree = start;
        std::size_t bytes = 0;
        for (std::size_t i = 0; i < heard.size(); ++i) {
            lineFree =
                std::max(lineFree, at[i]) + std::chrono::microseconds(static_cast<long long>(heard[i].size()) * 320);
            bytes += heard[i].size();
        }
        const double measured = Ms(lineFree - start);
        const double floorMs = static_cast<double>(bytes) * kMsPerByte + 128.0 * kIntervalMs;
        const double bound = 1.0 + 128.0 * PeriodMs() / floorMs;
        const double ratio = measured / floorMs;
        // Over the floor: the first message's delay after its interval (the Start's own work), and
        // what the later programs added between them.
        const double firstLateMs = Ms(at.front() - start) - kIntervalMs;
        const double restLateMs = measured - floorMs - firstLateMs;
        std::cout << "bank transmit, round " << round << ": " << measured << " ms against " << floorMs
                  << " ms of wire time and intervals, ratio " << ratio << "; goal: at most " << bound
                  << " (one JACK period of " << PeriodMs() << " ms a program); over the floor: the first message "
                  << firstLateMs << " ms after its interval from Start, the 127 later programs " << restLateMs
                  << " ms (" << restLateMs / 127.0 << " ms each): " << Verdict(ratio <= bound) << std::endl;
        ::testing::Test::RecordProperty("bank transmit ratio, round " + std::to_string(round), std::to_string(ratio));
        EXPECT_LE(ratio, bound) << "round " << round;
    }
}

}  // namespace
