// Receive window: what it draws of a receive (its bar and status at the screen's pace), and
// messages from the synthesizer lost on the way in while a receive runs, as the transport counts
// them, against a scripted synthesizer. (Messages that could not leave are counted only where a
// MIDI back end runs: the end-to-end tests on JACK.)
#include <QPaintEvent>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <utility>

#include "core/main_wake.h"
#include "core/message_box.h"
#include "midi/backends/midi_osx_backend.h"
#include "midi/input_arrival.h"
#include "midi/midi_link.h"
#include "midi/midi_settings_file.h"
#include "midi/recording_back_end.h"
#include "midi/sim_synth.h"
#include "support/ui/paint_counter.h"
#include "sysex/dispatcher.h"
#include "sysex/dump_requests.h"
#include "sysex/edit_buffer.h"
#include "sysex/packing.h"
#include "sysex/receive_chain.h"
#include "sysex/receive_progress.h"
#include "sysex/status_line.h"
#include "transfer/transfer_openers.h"
#include "transfer_fixture.h"

namespace {

using SysexTest::FakeSynth;

// Runs a function on each event a widget receives, while it exists.
class EventWatch : public QObject
{
public:
    EventWatch(QWidget* w, std::function<void(QEvent*)> seen) : seen_(std::move(seen)) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        seen_(e);
        return false;
    }

private:
    std::function<void(QEvent*)> seen_;
};

class ReceiveDrawingTest : public TransferTest::WindowTest
{
protected:
    M_REC* Shown()
    {
        TransferWindows::OpenReceive(ReceiveType::ProgramBankA);
        M_REC* w = M_REC::existing();
        EXPECT_TRUE(WaitUntil([w] { return w->windowHandle() && w->windowHandle()->isExposed(); }));
        return w;
    }
    // What the receivers tell the window of one program of a bank, its dump and then its name,
    // each taken in an event loop pass of its own as the replies arrive.
    static void Program(int n)
    {
        ReceiveProgress::SetBar(n);
        QCoreApplication::processEvents();
        ReceiveProgress::SetBar(n);
        ReceiveProgress::SetStatus("Receiving Programs A : " + std::to_string(n));
        QCoreApplication::processEvents();
    }
};

// The 256 replies of a bank move the bar and the count far fewer times than 256: the window draws
// the latest of them at the screen's pace, and the last is the one it shows.
TEST_F(ReceiveDrawingTest, ABankOfRepliesIsDrawnFarFewerTimesThanItHasRepliesAndItsLastStateStays)
{
    M_REC* w = Shown();
    PaintCounter paints{w->PBar, w->Stat};
    for (int n = 1; n <= 127; ++n) Program(n);
    ASSERT_TRUE(WaitUntil([&] { return w->PBar->value() == 127 && w->Stat->text() == "Receiving Programs A : 127"; }))
        << w->PBar->value() << " " << w->Stat->text().toStdString();
    EXPECT_LT(paints.count, 256 / 4);
}

// The bar fills as a bar while a receive runs: each time it is drawn, it is drawn where its fill
// moved (the strip between the fill's old end and its new one, the bar's full inner height),
// never a strip of it that the status line's layout touches (which left the rest of its fill
// behind, a thin line under an empty box); and what the screen shows of it then is the bar as a
// whole drawing shows it.
TEST_F(ReceiveDrawingTest, TheBarIsDrawnWhereItsFillMovedAndTheScreenShowsItWhole)
{
    M_REC* w = Shown();
    std::vector<QRect> drawn;
    EventWatch watch(w->PBar, [&](QEvent* e) {
        if (e->type() == QEvent::Paint) drawn.push_back(static_cast<QPaintEvent*>(e)->rect());
    });
    // A program at a time, each shown before the next arrives, as at the synthesizer's pace.
    for (int n = 1; n <= 24; ++n) {
        Program(n);
        ASSERT_TRUE(WaitUntil([&] { return w->Stat->text() == QString("Receiving Programs A : %1").arg(n); }));
    }
    QCoreApplication::processEvents();
    ASSERT_FALSE(drawn.empty());
    const QRect filled = w->PBar->rect().adjusted(2, 2, -2, -2);
    int reached = filled.left();
    for (const QRect& r : drawn) {
        if (r == w->PBar->rect()) continue;  // the window's own drawing (shown, exposed)
        // A strip of the fill's full height, beginning where the fill ended before (in order).
        EXPECT_EQ(r.top(), filled.top()) << r.x() << "," << r.width();
        EXPECT_EQ(r.height(), filled.height()) << r.x() << "," << r.width();
        EXPECT_EQ(r.left(), reached) << r.x() << "," << r.width();
        reached = r.right() + 1;
    }
    EXPECT_EQ(reached, filled.left() + w->PBar->FillWidth());
    const QImage screen = w->screen()->grabWindow(w->winId()).toImage().copy(w->PBar->geometry());
    const QImage whole = w->grab(w->PBar->geometry()).toImage();
    ASSERT_EQ(screen.size(), whole.size());
    EXPECT_TRUE(screen == whole.convertToFormat(screen.format()));
}

// What a receive tells the window repaints its bar and its status line alone: the window is
// asked for no new layout (an event and a pass of the event loop of its own at each drawing).
TEST_F(ReceiveDrawingTest, ProgressAsksTheWindowForNoLayout)
{
    M_REC* w = Shown();
    QCoreApplication::processEvents();
    PaintCounter layouts{{w}, QEvent::LayoutRequest};
    for (int n = 1; n <= 3; ++n) {
        Program(n);
        ASSERT_TRUE(WaitUntil([&] { return w->Stat->text() == QString("Receiving Programs A : %1").arg(n); }));
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(layouts.count, 0);
}

// The status line and the bar draw over what lies beneath them themselves: what a receive tells
// the window repaints them, never the window beneath.
TEST_F(ReceiveDrawingTest, ProgressRepaintsTheLineAndTheBarNotTheWindowBeneath)
{
    M_REC* w = Shown();
    QCoreApplication::processEvents();
    PaintCounter beneath{w};
    PaintCounter line{w->Stat};
    for (int n = 1; n <= 3; ++n) {
        Program(n);
        ASSERT_TRUE(WaitUntil([&] { return w->Stat->text() == QString("Receiving Programs A : %1").arg(n); }));
        ASSERT_TRUE(WaitUntil([&] { return line.count > 0; })) << n;
        QCoreApplication::processEvents();
        line.count = 0;
    }
    EXPECT_EQ(beneath.count, 0);
}

// The end of a receive closes the window: what was told last is shown as it closes, not a
// moment later, and stays.
TEST_F(ReceiveDrawingTest, TheEndIsShownAsTheWindowClosesAndStays)
{
    const QPointer<M_REC> w = Shown();
    Program(127);
    ReceiveProgress::SetBar(128);
    ReceiveProgress::SetStatus("Bank A Received");
    ReceiveProgress::Close();
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->PBar->value(), 128);
    EXPECT_EQ(w->Stat->text(), "Bank A Received");
}

// Opens the Receive window for the code and starts it, no pause between requests; its watchdog
// waits longer than any test, so it asks only where a test makes it ask.
M_REC* StartWithoutPauses(int code)
{
    TransferWindows::OpenReceive(code);
    M_REC* w = M_REC::existing();
    w->Event_Activate();
    w->Period = 0;
    w->TimerREC->setInterval(600000);
    w->StartCom->click();
    return w;
}

class ReceiveLossTest : public TransferTest::WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // The watchdog's questions are counted and left open.
        previous_ = ZZZZZ::InstallOpenBox([this](QObject*, const std::string&, ZZZZZ::Answered) { ++questions; });
    }
    void TearDown() override
    {
        ZZZZZ::InstallOpenBox(previous_);
        WindowTest::TearDown();
    }
    // Only a loss may ask again here.
    static M_REC* Start(int code) { return StartWithoutPauses(code); }
    static bool IsReply(const Bytes& m, int command, int bank, int number)
    {
        return U8(m, 4) == command && U8(m, 5) == bank && U8(m, 6) == number;
    }

    int questions = 0;

private:
    ZZZZZ::OpenBoxHandler previous_;
};

TEST_F(ReceiveLossTest, AReplyLostOnTheWayInIsAskedForAgainAtOnceWithoutAQuestion)
{
    FakeSynth synth;
    int lost = 0;
    synth.alter = [&](const Bytes& reply) {
        // The name of B004 arrives but is lost before the editor takes it; the transport counts it
        // and wakes the main thread.
        if (lost == 0 && IsReply(reply, 0x11, 1, 3)) {
            ++lost;
            ++MidiLink::LostInputCounter();
            MainWake::Signal();
            return Bytes();
        }
        return reply;
    };
    Start(ReceiveType::ProgramBankA + 1);
    ASSERT_TRUE(synth.Pump([] { return !Q_Declar::Receive_ON; }));
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(questions, 0);
    // That one request twice, every other once.
    EXPECT_EQ(std::count(synth.received.begin(), synth.received.end(), FromHex("F0 01 20 01 10 01 03 F7")), 2);
    EXPECT_EQ(synth.received.size(), 2u * 128u + 1u);
    for (int p = 0; p < 128; ++p) {
        ASSERT_EQ(Q_Declar::RVZ_PROG[1][p]->Data, synth.programs[1][p]) << p;
        ASSERT_EQ(Q_Declar::RVZ_PROG[1][p]->Name, synth.names[1][p]) << p;
    }
}

// The user answered the watchdog's question with Cancel: the receive stopped there, whatever is
// lost afterwards.
TEST_F(ReceiveLossTest, AReceiveStoppedAtTheWatchdogsQuestionIsNotResumedByALaterLoss)
{
    FakeSynth synth;
    bool dropped = false;
    synth.alter = [&](const Bytes& reply) {
        if (dropped || !IsReply(reply, 0x02, 0, 4)) return reply;
        dropped = true;
        return Bytes();
    };
    M_REC* w = Start(ReceiveType::ProgramBankA);
    ASSERT_TRUE(synth.Pump([&] { return dropped; }));
    ZZZZZ::InstallOpenBox([](QObject*, const std::string&, ZZZZZ::Answered answered) { answered(0); });
    w->TimerREC_Action();
    ASSERT_FALSE(w->Asking());
    const std::size_t requests = synth.received.size();
    ++MidiLink::LostInputCounter();
    w->CheckLosses();
    EXPECT_EQ(synth.received.size(), requests);
    EXPECT_FALSE(Q_Declar::Receive_ON);
    EXPECT_FALSE(w->TimerREC->isActive());
}

// A receive that stops or ends against a recorded back end, which keeps no time: each request is
// handed over when due and has left by then, so its answer may still come after the stop.
class ReceiveStopTest : public TransferTest::WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        backEnd.outputs = {":Synth:in"};
        backEnd.inputs = {":Synth:out"};
        backEnd.synthPortClosed.clear();
        MidiBackEnds::Use(backEnd);
        TestEnv::WriteFile(MidiSettingsFile::Path(), "0\n0\n0\n:Synth:out\n\n:Synth:in\n");
        MidiBackEnds::InUse().Start();
        previous_ = ZZZZZ::InstallOpenBox([this](QObject*, const std::string&, ZZZZZ::Answered answered) {
            ++questions;
            answered(watchdogAnswer);
        });
    }
    void TearDown() override
    {
        ZZZZZ::InstallOpenBox(previous_);
        TransferTest::DropWindows();
        backEnd.Kill();
        MidiBackEnds::Use(Midi_OSX_Module::BackEnd());
        WindowTest::TearDown();
    }
    static M_REC* Start(int code) { return StartWithoutPauses(code); }
    // The synthesizer's own sysex messages that reached the back end (left the editor), in order.
    // The link's identity questions are left out: it asks whenever it finds a port gone or back,
    // at a moment of its own, and they are no part of what a receive or a dump asks.
    std::vector<std::string> Left() const
    {
        std::vector<std::string> out;
        for (const std::string& call : backEnd.calls)
            if (call.rfind("sysex F0 01 20 01 ", 0) == 0) out.push_back(call.substr(6, call.find(" copy") - 6));
        return out;
    }
    static Bytes Reply(int command, int first, int second, const Bytes& body)
    {
        return MakeBytes({0xF0, 0x01, 0x20, 0x01, command, first, second}) + body + ByteOf(0xF7);
    }

    RecordingBackEnd backEnd;
    int questions = 0;
    int watchdogAnswer = 0;

private:
    ZZZZZ::OpenBoxHandler previous_;
};

// The user edits "MY EDIT", receives bank B and presses Close right after a request left; its
// answer arrives after the window is gone. It is the answer to what the closed receive asked:
// the edit buffer, the slot, the current slot and the voice's name stay as they were, and no name
// request leaves. A program the user then chooses on the synthesizer's panel is taken as ever.
TEST_F(ReceiveStopTest, AnAnswerToWhatAClosedReceiveAskedIsNeitherStoredNorFollowed)
{
    const struct {
        const char* request;  // the one that left just before Close
        int replyCommand;
    } cases[] = {{"F0 01 20 01 05 01 05 F7", 0x02}, {"F0 01 20 01 10 01 05 F7", 0x11}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        FakeSynth synth;
        const TransferTest::LeftAsItWas before = TransferTest::LeftAsItWas::Prepare();
        EditBuffer& voice = EditBuffer::Of(0);
        std::size_t leftAtClose = 0;
        bool closed = false;
        synth.alter = [&](const Bytes& reply) {
            if (!closed && U8(reply, 4) == c.replyCommand && U8(reply, 5) == 1 && U8(reply, 6) == 5) {
                // The request has left: the user presses Close before its answer is taken in.
                EXPECT_EQ(Left().back(), c.request);
                M_REC::existing()->PushButton1->click();
                closed = true;
                leftAtClose = Left().size();
            }
            return reply;
        };
        Start(ReceiveType::ProgramBankA + 1);
        // Delivered right after the alteration that closed the window.
        ASSERT_TRUE(synth.Pump([&] { return closed; }));

        EXPECT_EQ(M_REC::existing(), nullptr);
        before.Expect();
        EXPECT_EQ(Left().size(), leftAtClose);

        // The synthesizer's panel: a program dump no request asked for.
        const Bytes chosen = SimSynth::WithinLimits(SysexTest::Pattern(192, 60));
        RUV_Midi_Module::MidiExclRec(Reply(0x02, 2, 7, RUV_Zip::PackData(chosen)));
        EXPECT_EQ(Q_Declar::Cur_SBn, 2);
        EXPECT_EQ(Q_Declar::Cur_SPr, 7);
        EXPECT_EQ(voice.Program()->Data, chosen);
        EXPECT_EQ(Left().back(), "F0 01 20 01 10 02 07 F7");
        // The slot takes the program with its name.
        ASSERT_TRUE(synth.Pump([&] { return synth.Idle(); }));
        EXPECT_EQ(Q_Declar::RVZ_PROG[2][7]->Data, chosen);
        EXPECT_EQ(Q_Declar::RVZ_PROG[2][7]->Name, synth.names[2][7]);
        TransferTest::DropWindows();
    }
}

// As above, but the main thread of a loaded machine comes to the answer only once the time an
// answer may take has passed (ports being closed meanwhile, say). The answer arrived right after
// its request left, while one could still come: it is still the closed receive's, whether a
// program's or a combo's, and neither stored nor followed.
TEST_F(ReceiveStopTest, AClosedReceivesAnswerTakenInLateIsStillItsAnswer)
{
    using namespace std::chrono_literals;
    const struct {
        int model, code;
        int replyCommand, first, second;  // the answer the main thread comes to late
    } cases[] = {
        {10, ReceiveType::ProgramBankA + 1, 0x02, 1, 5},
        {11, ReceiveType::ProgramBankA + 1, 0x02, 1, 5},
        {11, ReceiveType::ComboBankA + 2, 0x22, 2, 5},
    };
    const auto lag = ReceiveChain::AnswerBound() + 1s;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "model " << c.model << ", answer " << c.replyCommand);
        TransferTest::DropWindows();
        Model(c.model, 1);
        FakeSynth synth;
        const TransferTest::LeftAsItWas before = TransferTest::LeftAsItWas::Prepare();
        const int comboBank = Q_Declar::Cur_CBn, comboSlot = Q_Declar::Cur_CPr;
        const auto comboEdit = Q_Declar::CMB_PAR;
        const auto combo = [] { return Q_Declar::RVZ_COMB[2][5] ? Q_Declar::RVZ_COMB[2][5]->Data : Bytes(); };
        const Bytes comboKept = combo();
        // The receive ran that long before the main thread comes to its answer: the chain's clock
        // is set back meanwhile, and the answer's arrival is told by it.
        Bytes answer;
        ReceiveChain::Clock::time_point arrived;
        synth.alter = [&](const Bytes& reply) {
            if (!answer.empty() || U8(reply, 4) != c.replyCommand || U8(reply, 5) != c.first ||
                U8(reply, 6) != c.second)
                return reply;
            answer = reply;
            arrived = ReceiveChain::Now();
            return Bytes();
        };
        ReceiveChain::PassTimeForTests(-lag);
        M_REC* w = Start(c.code);
        ASSERT_TRUE(synth.Pump([&] { return !answer.empty(); }, 60000));
        w->PushButton1->click();
        EXPECT_EQ(M_REC::existing(), nullptr);
        const std::size_t left = Left().size();
        ReceiveChain::PassTimeForTests(lag);
        {
            InputArrival::Scope came(arrived);
            RUV_Midi_Module::MidiExclRec(answer);
        }
        ASSERT_TRUE(synth.Pump([&] { return synth.Idle(); }));
        before.Expect();
        EXPECT_EQ(Left().size(), left);
        EXPECT_EQ(Q_Declar::Cur_CBn, comboBank);
        EXPECT_EQ(Q_Declar::Cur_CPr, comboSlot);
        EXPECT_EQ(Q_Declar::CMB_PAR, comboEdit);
        EXPECT_EQ(combo(), comboKept);
    }
}

// An output port that keeps time as a JACK port does: it holds what it is handed until the test
// lets it leave, and gives back what it still holds. Each message's receipt says what became of it
// as a JACK port's does: left as it leaves, lost as it is taken back or as the port goes with it.
class HoldingPort : public OutputPort
{
public:
    void Send(const Bytes& message, Clock::time_point, Receipts::Ticket ticket) override
    {
        held_.push_back({++handed_, message, ticket});
    }
    void Write(const Bytes& message) override { Send(message, {}, 0); }
    void Close() override {}
    bool KeepsTime() const override { return true; }
    std::uint64_t LastHanded() const override { return handed_; }
    bool Holds(std::uint64_t n) const override
    {
        return std::any_of(held_.begin(), held_.end(), [n](const Held& h) { return h.handed == n; });
    }
    bool TakeBack(std::uint64_t n) override
    {
        const auto it = std::find_if(held_.begin(), held_.end(), [n](const Held& h) { return h.handed == n; });
        if (it == held_.end()) return false;
        takenBack.push_back(Hex(it->message));
        Receipts::Lost(it->ticket);
        held_.erase(it);
        return true;
    }
    // Everything held leaves now.
    void Leave()
    {
        for (const Held& h : std::exchange(held_, {})) {
            left.push_back(Hex(h.message));
            Receipts::Left(h.ticket, Receipts::Clock::now());
        }
    }
    // The port goes (its server gone, say) with what it holds: none of that ever leaves.
    void Go()
    {
        for (const Held& h : std::exchange(held_, {})) {
            gone.push_back(Hex(h.message));
            Receipts::Lost(h.ticket);
        }
    }

    std::vector<std::string> left, takenBack, gone;

private:
    struct Held {
        std::uint64_t handed;
        Bytes message;
        Receipts::Ticket ticket;
    };
    std::vector<Held> held_;
    std::uint64_t handed_ = 0;
};

// A receive of bank B ends with the request for B006's program as its last. When that request
// never reached the synthesizer (Close took it back from the port that still held it, it was lost
// as it was handed over and the receive stopped on it, or the port went with it before it left and
// the receive stopped on that), nothing answers it: B006 chosen on the synthesizer's panel
// afterwards, however soon, is taken as ever (stored, loaded, made current and its name asked
// for). When it did leave before Close, the dump for B006 that comes after is its answer: neither
// stored nor followed.
// What becomes of a request handed over: taken back (at Close, before it left), lost as it was
// handed over, lost in the port (gone before it left), or left.
enum class Fate { TakenBack, LostAtHandover, LostInThePort, Left };

// While it lives, `request` is lost as it is handed over, when that is its fate.
class LossAtHandover
{
public:
    LossAtHandover(Fate fate, std::string request)
        : id_(MidiTap::AddListener([fate, request = std::move(request)](const Bytes& m, bool) {
              if (fate == Fate::LostAtHandover && Hex(m) == request) Receipts::Lost(Receipts::LastIssued());
          }))
    {
    }
    ~LossAtHandover() { MidiTap::RemoveListener(id_); }
    LossAtHandover(const LossAtHandover&) = delete;
    LossAtHandover& operator=(const LossAtHandover&) = delete;

private:
    int id_ = 0;
};

// The port holding a request decides its fate: it goes before the request left, or lets it leave.
void SettleInThePort(Fate fate, HoldingPort& port)
{
    if (fate == Fate::LostInThePort) port.Go();
    if (fate == Fate::Left) port.Leave();
}

TEST_F(ReceiveStopTest, APanelDumpForTheSlotOfARequestThatNeverLeftIsTakenAsEver)
{
    const struct {
        const char* name;
        Fate fate;
        bool taken;
    } cases[] = {
        {"taken back at Close", Fate::TakenBack, true},
        {"lost as it was handed over", Fate::LostAtHandover, true},
        {"lost in the port, gone before it left", Fate::LostInThePort, true},
        {"left before Close", Fate::Left, false},
    };
    const std::string request = "F0 01 20 01 05 01 05 F7";
    const std::string gone = "The synthesizer's port :Synth:in has gone away";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A request lost as it is handed over is counted, not held: as an output that keeps no
        // time loses it.
        const auto port = c.fate == Fate::LostAtHandover ? nullptr : std::make_shared<HoldingPort>();
        backEnd.timedOutput = port;
        backEnd.synthPortClosed.clear();
        FakeSynth synth;
        const TransferTest::LeftAsItWas before = TransferTest::LeftAsItWas::Prepare();
        std::optional<LossAtHandover> loss(std::in_place, c.fate, request);
        bool ended = false, chosenOnPanel = false;
        // The fake synthesizer hears each request as it is sent; what it answers has left the port.
        synth.alter = [&](const Bytes& reply) {
            if (chosenOnPanel) return reply;
            if (ended) return Bytes();
            if (U8(reply, 4) != 0x02 || U8(reply, 5) != 1 || U8(reply, 6) != 5) {
                if (port) port->Leave();
                return reply;
            }
            ended = true;
            if (c.fate == Fate::Left) port->Leave();
            if (c.fate == Fate::LostInThePort) {
                // The receive stops on the port gone, as its watch finds it.
                port->Go();
                backEnd.synthPortClosed = gone;
            }
            if (c.fate == Fate::TakenBack || c.fate == Fate::Left) M_REC::existing()->PushButton1->click();
            return Bytes();
        };
        Start(ReceiveType::ProgramBankA + 1);
        ASSERT_TRUE(synth.Pump([&] { return ended && !Q_Declar::Receive_ON; }));
        loss.reset();
        if (c.fate == Fate::TakenBack) {
            EXPECT_EQ(port->takenBack, std::vector<std::string>{request});
        }
        if (c.fate == Fate::LostInThePort) {
            EXPECT_EQ(port->gone, std::vector<std::string>{request});
        }
        if (c.fate == Fate::Left) {
            EXPECT_EQ(port->left.back(), request);
        }
        ASSERT_EQ(Left().back(), request);
        // The synthesizer plugged in again.
        backEnd.synthPortClosed.clear();

        // The synthesizer's panel: B006 chosen.
        const Bytes chosen = SimSynth::WithinLimits(SysexTest::Pattern(192, 70));
        chosenOnPanel = true;
        RUV_Midi_Module::MidiExclRec(Reply(0x02, 1, 5, RUV_Zip::PackData(chosen)));
        if (c.taken) {
            EXPECT_EQ(Q_Declar::Cur_SBn, 1);
            EXPECT_EQ(Q_Declar::Cur_SPr, 5);
            ASSERT_TRUE(EditBuffer::Of(0).Program());
            EXPECT_EQ(EditBuffer::Of(0).Program()->Data, chosen);
            EXPECT_EQ(Left().back(), "F0 01 20 01 10 01 05 F7");
            ASSERT_TRUE(synth.Pump([&] { return synth.Idle(); }));
            EXPECT_EQ(Q_Declar::RVZ_PROG[1][5]->Data, chosen);
        } else {
            before.Expect();
            EXPECT_EQ(Left().back(), request);
        }
        backEnd.timedOutput = nullptr;
        TransferTest::DropWindows();
    }
}

// A receive of bank B is closed right after its request for B006's program left; its answer is
// late. Meanwhile the user asks for B006 (the bank window's Get of a program). Only when that Get
// reached the synthesizer is the late dump its answer, taken as the program the synthesizer
// plays; a Get that never left (lost as it was handed over, or in the port, which went before it
// left) asked nothing, and the dump is the closed receive's answer: neither stored nor followed.
TEST_F(ReceiveStopTest, AGetThatNeverLeftMakesNoAnswerToAClosedReceiveItsOwn)
{
    const struct {
        const char* name;
        Fate fate;
    } cases[] = {
        {"the Get lost as it was handed over", Fate::LostAtHandover},
        {"the Get lost in the port, gone before it left", Fate::LostInThePort},
        {"the Get left", Fate::Left},
    };
    const std::string request = "F0 01 20 01 05 01 05 F7";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto port = std::make_shared<HoldingPort>();
        backEnd.timedOutput = port;
        FakeSynth synth;
        synth.programs[1][5] = SimSynth::WithinLimits(SysexTest::Pattern(192, 90));
        const TransferTest::LeftAsItWas before = TransferTest::LeftAsItWas::Prepare();
        Bytes late;
        // The fake synthesizer hears each request as it is sent; what it answers has left the port.
        synth.alter = [&](const Bytes& reply) {
            if (!late.empty()) return Bytes();
            port->Leave();
            if (U8(reply, 4) != 0x02 || U8(reply, 5) != 1 || U8(reply, 6) != 5) return reply;
            late = reply;
            M_REC::existing()->PushButton1->click();
            return Bytes();
        };
        Start(ReceiveType::ProgramBankA + 1);
        ASSERT_TRUE(synth.Pump([&] { return !late.empty() && !M_REC::existing(); }));
        EXPECT_EQ(port->left.back(), request);
        before.Expect();

        std::optional<LossAtHandover> loss(std::in_place, c.fate, request);
        RUV_Midi_Module::Dump_Reqest(DumpRequest::Program, 1, 5);
        loss.reset();
        ASSERT_EQ(Left().back(), request);
        SettleInThePort(c.fate, *port);
        ASSERT_TRUE(synth.Pump([&] { return synth.Idle(); }));

        RUV_Midi_Module::MidiExclRec(late);
        if (c.fate == Fate::Left) {
            EXPECT_EQ(Q_Declar::Cur_SBn, 1);
            EXPECT_EQ(Q_Declar::Cur_SPr, 5);
            ASSERT_TRUE(EditBuffer::Of(0).Program());
            EXPECT_EQ(EditBuffer::Of(0).Program()->Data, synth.programs[1][5]);
        } else {
            before.Expect();
        }
        backEnd.timedOutput = nullptr;
        TransferTest::DropWindows();
    }
}

// B006 chosen on the synthesizer's panel outside a receive: the voice takes its program and its
// name is asked for; the slot takes the two together when the name comes. When that request never
// reached the synthesizer (lost as it was handed over, or in the port, which went before it left),
// a name for B006 arriving afterwards (asked for by another) answers nothing: the slot keeps its
// program and name, and the voice its name.
TEST_F(ReceiveStopTest, ANameWhoseRequestNeverLeftNamesNothing)
{
    const struct {
        const char* name;
        Fate fate;
    } cases[] = {
        {"the name's request lost as it was handed over", Fate::LostAtHandover},
        {"the name's request lost in the port, gone before it left", Fate::LostInThePort},
        {"the name's request left", Fate::Left},
    };
    const std::string request = "F0 01 20 01 10 01 05 F7";
    int seed = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ++seed;
        const auto port = std::make_shared<HoldingPort>();
        backEnd.timedOutput = port;
        // What each case starts from, and what the synthesizer sends, are its own.
        Q_Declar::RVZ_PROG[1][5] = SysexTest::MakeProgram(300 + seed, "SLOT B006       ");
        const Rovovez_Program slot = *Q_Declar::RVZ_PROG[1][5];
        const Bytes name = "PANEL B006 " + std::to_string(seed) + "    ";
        std::optional<LossAtHandover> loss(std::in_place, c.fate, request);
        const Bytes chosen = SimSynth::WithinLimits(SysexTest::Pattern(192, 95 + seed));
        RUV_Midi_Module::MidiExclRec(Reply(0x02, 1, 5, RUV_Zip::PackData(chosen)));
        loss.reset();
        ASSERT_EQ(Left().back(), request);
        ASSERT_TRUE(EditBuffer::Of(0).Program());
        EXPECT_EQ(EditBuffer::Of(0).Program()->Data, chosen);
        const Bytes voiceName = Q_Declar::SoundName[0];
        SettleInThePort(c.fate, *port);

        RUV_Midi_Module::MidiExclRec(Reply(0x11, 1, 5, name));
        const bool named = c.fate == Fate::Left;
        EXPECT_EQ(Q_Declar::RVZ_PROG[1][5]->Data, named ? chosen : slot.Data);
        EXPECT_EQ(Q_Declar::RVZ_PROG[1][5]->Name, named ? name : slot.Name);
        EXPECT_EQ(Q_Declar::SoundName[0], named ? name : voiceName);
        backEnd.timedOutput = nullptr;
    }
}

// A receive of bank B loses B006's first answer. Either the watchdog is answered OK and the
// answer to the request asked again comes as Close is pressed, or the synthesizer never hears the
// request (its MIDI IN unplugged) and the watchdog is answered No. Either way the closed receive's
// answer, had one come, is not taken; and B006 chosen on the synthesizer's panel afterwards is
// taken as ever (stored with its name, loaded, made current) once no answer to a request of the
// receive could still come. Before that, a dump for B006 may be an answer (the first request's,
// late rather than lost, after the repeat's), and is not taken.
TEST_F(ReceiveStopTest, AProgramChosenOnThePanelAfterAReceiveAskedForItsSlotTwiceIsTaken)
{
    const struct {
        const char* name;
        int model;
        bool unplugged, boundPassed, taken;
    } cases[] = {
        {"asked again, answered as Close is pressed, chosen at once", 10, false, false, false},
        {"asked again, answered as Close is pressed, chosen once no answer can come", 10, false, true, true},
        {"asked again, answered as Close is pressed, chosen once no answer can come", 11, false, true, true},
        {"never heard, stopped at the question, chosen at once", 10, true, false, false},
        {"never heard, stopped at the question, chosen once no answer can come", 10, true, true, true},
        {"never heard, stopped at the question, chosen once no answer can come", 11, true, true, true},
    };
    const auto isB006 = [](const Bytes& reply) {
        return U8(reply, 4) == 0x02 && U8(reply, 5) == 1 && U8(reply, 6) == 5;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << ", model " << c.model);
        TransferTest::DropWindows();
        Model(c.model, 1);
        FakeSynth synth;
        const TransferTest::LeftAsItWas before = TransferTest::LeftAsItWas::Prepare();
        int answers = 0;
        bool closed = false;
        synth.alter = [&](const Bytes& reply) {
            if (!isB006(reply)) return reply;
            // The first answer is lost; an unplugged synthesizer answers none.
            if (++answers == 1 || c.unplugged) return Bytes();
            M_REC::existing()->PushButton1->click();
            closed = true;
            return reply;
        };
        M_REC* w = Start(ReceiveType::ProgramBankA + 1);
        ASSERT_TRUE(synth.Pump([&] { return answers == 1; }));
        watchdogAnswer = c.unplugged ? 2 : 1;
        w->TimerREC_Action();
        if (c.unplugged) {
            ASSERT_TRUE(synth.Pump([&] { return synth.Idle(); }));
            EXPECT_FALSE(Q_Declar::Receive_ON);
            w->PushButton1->click();
        } else {
            // Delivered right after the alteration that closed the window.
            ASSERT_TRUE(synth.Pump([&] { return closed && synth.Idle(); }));
            EXPECT_EQ(answers, 2);
        }
        EXPECT_EQ(M_REC::existing(), nullptr);
        before.Expect();

        if (c.boundPassed) ReceiveChain::PassTimeForTests(ReceiveChain::AnswerBound());
        // The synthesizer's panel: B006 chosen.
        const std::size_t left = Left().size();
        const Bytes chosen = SimSynth::WithinLimits(SysexTest::Pattern(192, 80 + c.model));
        RUV_Midi_Module::MidiExclRec(Reply(0x02, 1, 5, RUV_Zip::PackData(chosen)));
        ASSERT_TRUE(synth.Pump([&] { return synth.Idle(); }));
        if (!c.taken) {
            before.Expect();
            EXPECT_EQ(Left().size(), left);
            continue;
        }
        EXPECT_EQ(Q_Declar::Cur_SBn, 1);
        EXPECT_EQ(Q_Declar::Cur_SPr, 5);
        ASSERT_TRUE(EditBuffer::Of(0).Program());
        EXPECT_EQ(EditBuffer::Of(0).Program()->Data, chosen);
        EXPECT_EQ(Left().back(), "F0 01 20 01 10 01 05 F7");
        EXPECT_EQ(Q_Declar::RVZ_PROG[1][5]->Data, chosen);
        EXPECT_EQ(Q_Declar::RVZ_PROG[1][5]->Name, synth.names[1][5]);
        EXPECT_EQ(Q_Declar::SoundName[0], synth.names[1][5]);
    }
}

// A receive of bank B gets B006's first answer late: the watchdog asks, is answered OK, and the
// synthesizer hears the request asked again too, and answers both. Both answers come after Close:
// neither is taken (stored, loaded, made current), nor is anything asked for it (its name). Once
// no answer can come, B006 chosen on the synthesizer's panel is taken as ever.
TEST_F(ReceiveStopTest, BothAnswersToARequestAskedAgainAreLeftOverAfterClose)
{
    const auto isB006 = [](const Bytes& reply) {
        return U8(reply, 4) == 0x02 && U8(reply, 5) == 1 && U8(reply, 6) == 5;
    };
    for (const int model : {10, 11}) {
        SCOPED_TRACE(testing::Message() << "model " << model);
        TransferTest::DropWindows();
        Model(model, 1);
        FakeSynth synth;
        const TransferTest::LeftAsItWas before = TransferTest::LeftAsItWas::Prepare();
        // The synthesizer's answers for B006, held back until after Close.
        std::vector<Bytes> held;
        synth.alter = [&](const Bytes& reply) {
            if (!isB006(reply)) return reply;
            held.push_back(reply);
            return Bytes();
        };
        M_REC* w = Start(ReceiveType::ProgramBankA + 1);
        ASSERT_TRUE(synth.Pump([&] { return held.size() == 1; }));
        watchdogAnswer = 1;
        w->TimerREC_Action();
        ASSERT_TRUE(synth.Pump([&] { return held.size() == 2 && synth.Idle(); }));
        ASSERT_EQ(std::count(synth.received.begin(), synth.received.end(),
                             MakeBytes({0xF0, 0x01, 0x20, 0x01, 0x05, 1, 5, 0xF7})),
                  2);
        w->PushButton1->click();
        EXPECT_EQ(M_REC::existing(), nullptr);
        EXPECT_FALSE(Q_Declar::Receive_ON);

        const std::size_t left = Left().size();
        for (const Bytes& answer : held) RUV_Midi_Module::MidiExclRec(answer);
        ASSERT_TRUE(synth.Pump([&] { return synth.Idle(); }));
        before.Expect();
        EXPECT_EQ(Left().size(), left) << "asked for " << Left().back();

        ReceiveChain::PassTimeForTests(ReceiveChain::AnswerBound());
        const Bytes chosen = SimSynth::WithinLimits(SysexTest::Pattern(192, 70 + model));
        RUV_Midi_Module::MidiExclRec(Reply(0x02, 1, 5, RUV_Zip::PackData(chosen)));
        ASSERT_TRUE(synth.Pump([&] { return synth.Idle(); }));
        EXPECT_EQ(Q_Declar::Cur_SBn, 1);
        EXPECT_EQ(Q_Declar::Cur_SPr, 5);
        ASSERT_TRUE(EditBuffer::Of(0).Program());
        EXPECT_EQ(EditBuffer::Of(0).Program()->Data, chosen);
        EXPECT_EQ(Q_Declar::RVZ_PROG[1][5]->Data, chosen);
        EXPECT_EQ(Q_Declar::RVZ_PROG[1][5]->Name, synth.names[1][5]);
    }
}

// The watchdog asks, the user answers Cancel or No: the receive stops, and the window says what
// was received and what was not. A program whose dump came without its name is not received:
// its slot keeps the program it had. The answer that comes late is neither stored nor followed,
// and Start then receives the bank anew.
TEST_F(ReceiveStopTest, AStopAtTheWatchdogsQuestionSaysWhatWasReceivedAndKeepsWhatWasNot)
{
    const struct {
        int model, code;
        int replyCommand, first, second;  // the reply held back
        int answer;                       // 0 Cancel, 2 No
        const char* text;
    } cases[] = {
        {10, ReceiveType::ProgramBankA + 1, 0x11, 1, 0, 0, "Stopped: 0 of 128 programs received; B001's name missing"},
        {10, ReceiveType::ProgramBankA + 1, 0x11, 1, 0, 2, "Stopped: 0 of 128 programs received; B001's name missing"},
        {10, ReceiveType::ProgramBankA, 0x02, 0, 3, 2, "Stopped: 3 of 128 programs received; A004 missing"},
        {10, ReceiveType::AllProgramBanks, 0x11, 1, 2, 0, "Stopped: 130 of 512 programs received; B003's name missing"},
        {10, ReceiveType::UserWaves, 0x0A, 100, -1, 2, "Stopped: 4 of 32 wave shapes received; RAM-05 missing"},
        {11, ReceiveType::ComboBankA + 2, 0x22, 2, 5, 0, "Stopped: 5 of 128 combos received; C006 missing"},
        {11, ReceiveType::AllData, 0x22, 0, 1, 2, "Stopped: programs received, 1 of 384 combos; A002 missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TransferTest::DropWindows();
        Model(c.model, 1);
        watchdogAnswer = c.answer;
        FakeSynth synth;
        const auto isHeld = [&](const Bytes& m) {
            return U8(m, 4) == c.replyCommand && U8(m, 5) == c.first && (c.second < 0 || U8(m, 6) == c.second);
        };
        Bytes late;
        synth.alter = [&](const Bytes& reply) {
            if (!late.empty() || !isHeld(reply)) return reply;
            late = reply;
            return Bytes();
        };
        const bool programReply = c.replyCommand == 0x02 || c.replyCommand == 0x11;
        const Rovovez_Program program = *Q_Declar::RVZ_PROG[programReply ? c.first : 0][programReply ? c.second : 0];
        const Bytes wave = Q_Declar::RVZ_WAV[100];
        const int currentBank = Q_Declar::Cur_SBn, currentSlot = Q_Declar::Cur_SPr;
        M_REC* w = Start(c.code);
        ASSERT_TRUE(synth.Pump([&] { return !late.empty(); }, 60000));
        const std::size_t asked = synth.received.size();
        w->TimerREC_Action();
        EXPECT_EQ(questions, 1);
        questions = 0;

        EXPECT_EQ(w->Stat->text().toStdString(), c.text);
        // The main window's status line says it too, in place of the last message the receive took.
        EXPECT_EQ(StatusLine::Text(), "Receive stopped: " + std::string(c.text).substr(std::strlen("Stopped: ")));
        EXPECT_EQ(w->PBar->value(), c.replyCommand == 0x0A ? c.first : c.second);  // the items of the bank that came
        EXPECT_LE(w->Stat->fontMetrics().horizontalAdvance(w->Stat->text()), w->Stat->width());
        EXPECT_FALSE(Q_Declar::Receive_ON);
        EXPECT_FALSE(w->TimerREC->isActive());
        EXPECT_FALSE(w->RequestWaiting());
        EXPECT_FALSE(w->Asking());
        if (programReply) {
            EXPECT_EQ(Q_Declar::RVZ_PROG[c.first][c.second]->Data, program.Data);
            EXPECT_EQ(Q_Declar::RVZ_PROG[c.first][c.second]->Name, program.Name);
        }

        // The answer comes after all: nothing of it is kept, nothing follows.
        const auto editBuffer = Q_Declar::PRG_PAR[0];
        RUV_Midi_Module::MidiExclRec(late);
        EXPECT_EQ(synth.received.size(), asked);
        EXPECT_EQ(Q_Declar::PRG_PAR[0], editBuffer);
        EXPECT_EQ(Q_Declar::Cur_SBn, currentBank);
        EXPECT_EQ(Q_Declar::Cur_SPr, currentSlot);
        if (programReply) {
            EXPECT_EQ(Q_Declar::RVZ_PROG[c.first][c.second]->Data, program.Data);
            EXPECT_EQ(Q_Declar::RVZ_PROG[c.first][c.second]->Name, program.Name);
        }
        EXPECT_EQ(Q_Declar::RVZ_WAV[100], wave);
        if (c.replyCommand == 0x22) {
            EXPECT_FALSE(Q_Declar::RVZ_COMB[c.first][c.second]);
        }
        EXPECT_EQ(w->Stat->text().toStdString(), c.text);

        if (c.code != ReceiveType::ProgramBankA + 1) continue;
        // Start begins anew and receives the whole bank.
        w->StartCom->click();
        ASSERT_TRUE(synth.Pump([&] { return !Q_Declar::Receive_ON; }));
        for (int p = 0; p < 128; ++p) {
            ASSERT_EQ(Q_Declar::RVZ_PROG[1][p]->Data, synth.programs[1][p]) << p;
            ASSERT_EQ(Q_Declar::RVZ_PROG[1][p]->Name, synth.names[1][p]) << p;
        }
    }
}

}  // namespace
