// Receive window: what it draws of a receive (its bar and status at the screen's pace), and
// messages from the synthesizer lost on the way in while a receive runs, as the transport counts
// them, against a scripted synthesizer. (Messages that could not leave are counted only where a
// MIDI back end runs: the end-to-end tests on JACK.)
#include <QPaintEvent>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <functional>

#include "core/message_box.h"
#include "midi/main_wake.h"
#include "midi/midi_link.h"
#include "support/ui/paint_counter.h"
#include "sysex/receive_progress.h"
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

// The bar fills as a bar while a receive runs: each time it is drawn, it is drawn whole, never only
// the strip of it that the status line's layout touches (which left the rest of its fill behind,
// a thin line under an empty box); and what the screen shows of it then is the bar as a whole
// drawing shows it.
TEST_F(ReceiveDrawingTest, TheBarIsDrawnWholeEachTimeAndTheScreenShowsItSo)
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
    for (const QRect& r : drawn) EXPECT_EQ(r, w->PBar->rect());
    const QImage screen = w->screen()->grabWindow(w->winId()).toImage().copy(w->PBar->geometry());
    const QImage whole = w->grab(w->PBar->geometry()).toImage();
    ASSERT_EQ(screen.size(), whole.size());
    EXPECT_TRUE(screen == whole.convertToFormat(screen.format()));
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
    M_REC* Start(int code)
    {
        TransferWindows::OpenReceive(code);
        M_REC* w = M_REC::existing();
        w->Event_Activate();
        w->Period = 0;
        // Only a loss may ask again here: the watchdog waits longer than any test.
        w->TimerREC->setInterval(600000);
        w->StartCom->click();
        return w;
    }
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

// The user answered the watchdog's question with Cancel: the receive stays where it stopped,
// whatever is lost afterwards.
TEST_F(ReceiveLossTest, AReceiveLeftWhereItStoppedIsNotResumedByALaterLoss)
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
    EXPECT_TRUE(Q_Declar::Receive_ON);
    EXPECT_FALSE(w->TimerREC->isActive());
}

}  // namespace
