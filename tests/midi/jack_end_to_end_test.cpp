// End to end on a JACK server: the editor's layer against a simulated synthesizer and other
// applications, through real ports.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <iostream>
#include <set>
#include <thread>

#include "jack_fixture.h"
#include "midi/identity_request.h"
#include "midi/midi_platform.h"
#include "midi/midi_setup_reach.h"
#include "midi/output_queue.h"
#include "midi/private_jack_server.h"
#include "midi/receipts.h"

namespace {

// The editor's ports on the server now (those of a client whose name begins with the program's).
std::multiset<std::string> Listed()
{
    std::multiset<std::string> ports;
    for (const auto& list : {JackMidi::Sources(), JackMidi::Destinations()})
        for (const std::string& name : list)
            if (name.rfind("Rovovez Pelvarin", 0) == 0) ports.insert(name);
    return ports;
}

TEST_F(JackTest, OpensSavedPortsByNameAndTalksToTheSynth)
{
    // Saved in another letter case, and at numbers that mean nothing now.
    SaveChoice(":simsynth:SYNTH-OUT", ":SimSynthIn:synth-in");
    Midi_OSX_Module::Initialize_Midi_OSX();
    ASSERT_TRUE(ServerAnswered());
    EXPECT_TRUE(notices.empty());
    using namespace Midi_Module;
    ASSERT_GE(MIDI_IN_NUMBER, 0);
    ASSERT_GE(MIDI_OUT_NUMBER, 0);
    EXPECT_EQ(MIDIPORT_IN_NAME[MIDI_IN_NUMBER + 1], kSynthOut);
    EXPECT_EQ(MIDIPORT_OUT_NAME[MIDI_OUT_NUMBER + 1], kSynthIn);
    EXPECT_EQ(MIDI_IN_STRING, kSynthOut);
    EXPECT_EQ(MIDI_KBD_NUMBER, -1);
    // None of the editor's own ports is offered, its virtual ports included: choosing one would
    // loop the editor into itself. Another application's ports are.
    auto offered = [](const auto& names, int count) {
        std::vector<std::string> list(names.begin() + 1, names.begin() + 1 + count);
        return list;
    };
    for (const auto& list :
         {offered(MIDIPORT_IN_NAME, MIDIPORT_IN_COUNT), offered(MIDIPORT_OUT_NAME, MIDIPORT_OUT_COUNT)})
        for (const std::string& name : list) EXPECT_EQ(name.find("Rovovez Pelvarin"), std::string::npos) << name;
    const auto ins = offered(MIDIPORT_IN_NAME, MIDIPORT_IN_COUNT);
    EXPECT_NE(std::find(ins.begin(), ins.end(), kSynthOut), ins.end());
    EXPECT_EQ(MIDIPORT_IN_NAME[MIDI_IN_NUMBER + 1], kSynthOut);

    // Identity round trip.
    ASSERT_TRUE(SynthPortsConnected());
    POLL();
    ASSERT_TRUE(SynthHeard(FromHex("F0 7E 7F 06 01 F7")));
    EXPECT_TRUE(Dispatched(SimSynth::IdentityReply()));
    EXPECT_EQ(QMQ_Status(), "ON-LINE ROVOVEZ");
    EXPECT_EQ(MidiSetupReach::Status(), " RUV - Rovovez Rom Software Version : MAIN 3.1 / VOICE 0.2 / DSP 0.1");

    // A program dump answered from the synthesizer's memory is asked for its name, and lands in
    // the bank with it.
    Send_sysex(true, FromHex("F0 01 20 01 05 01 07 F7"));
    const Bytes dump = SimSynth::ProgramDump(1, 7, synth->Program(1, 7));
    ASSERT_EQ(dump.size(), 228u);
    EXPECT_TRUE(Dispatched(dump));
    EXPECT_TRUE(SynthHeard(FromHex("F0 01 20 01 10 01 07 F7")));
    EXPECT_TRUE(
        WaitFor([] { return Q_Declar::RVZ_PROG[1][7] && Q_Declar::RVZ_PROG[1][7]->Name.rfind("SIM B7", 0) == 0; }));
    ASSERT_TRUE(Q_Declar::RVZ_PROG[1][7]);
    EXPECT_EQ(Q_Declar::RVZ_PROG[1][7]->Data, synth->Program(1, 7));

    // A parameter change reaches the synthesizer byte for byte.
    const Bytes change = FromHex("F0 01 20 01 01 05 04 01 F7");
    Send_sysex(true, change);
    ASSERT_TRUE(SynthHeard(change));
    // The last message before the port closes still leaves.
    const Bytes last = FromHex("F0 01 20 01 01 06 00 02 F7");
    Send_sysex(true, last);
    Midi_OSX_Module::KillMidi_OSX();
    EXPECT_TRUE(SynthHeard(last));

    // Quit wrote the choices back under the same names.
    ResetState();
    ReadWriteMidi("R");
    EXPECT_EQ(MIDI_IN_STRING, kSynthOut);
    EXPECT_EQ(MIDI_OUT_STRING, kSynthIn);
}

TEST_F(JackTest, VirtualPortsCarryWhatIsRoutedToThem)
{
    SaveChoice(kSynthOut, kSynthIn);
    Midi_OSX_Module::Initialize_Midi_OSX();
    ASSERT_TRUE(ServerAnswered());
    // The start-up's question who is there has left (with its copy) and been answered before the
    // sequencer listens: it hears only what is sent from here on.
    ASSERT_TRUE(WaitFor([] { return QMQ_Status() == "ON-LINE ROVOVEZ" && !IdentityRequest::Waiting(); }));
    JackPeer sequencer("Sequencer");
    ASSERT_TRUE(WaitFor([&] { return sequencer.ListenTo("Rovovez Pelvarin:Virtual-Output Port"); }));
    // The editor's virtual ports are there once its link thread has registered them.
    ASSERT_TRUE(WaitFor([&] { return sequencer.SendTo("Rovovez Pelvarin:Virtual-Input Port"); }));
    using namespace Midi_Module;
    VF_SysexOn = VFO_NoteOn = true;
    VF_NoteOn = VF_CCOn = true;
    VFO_MidiINOn = VFO_ClockOn = true;
    ASSERT_TRUE(SynthPortsConnected());
    Pause(200);  // new connections take effect from the server's next graph cycle

    // Copies of what the editor sends (the synthesizer keeps its answers to itself here).
    synth->SetSilent(true);
    const Bytes request = FromHex("F0 01 20 01 06 F7");
    Send_sysex(true, request);
    Send_CC(true, 0x90, 60, 100);
    Send_CC(true, 0xB0, 7, 100);  // controller copies are off
    // What another application sends to the editor's virtual input goes to the synthesizer.
    sequencer.Send(FromHex("91 40 50"));
    // What the synthesizer says is passed on to the virtual output, never back to the synthesizer.
    synth->Say(FromHex("F8"));

    EXPECT_TRUE(SynthHeard(FromHex("91 40 50")));
    EXPECT_TRUE(WaitFor([&] { return sequencer.Received().size() >= 3; }));
    Pause(100);
    EXPECT_EQ(sequencer.Received(), (std::vector<Bytes>{request, FromHex("90 3C 64"), FromHex("F8")}));
    for (const Bytes& m : synth->Received()) EXPECT_NE(m, FromHex("F8"));
}

TEST_F(JackTest, SurvivesTheSynthDisappearingMidTransfer)
{
    SaveChoice(kSynthOut, kSynthIn);
    Midi_OSX_Module::Initialize_Midi_OSX();
    ASSERT_TRUE(WaitUntilConnected(*synth));
    dispatched.clear();  // the identity replies
    auto request = [](int program) {
        Midi_Module::Send_sysex(true, MakeBytes({0xF0, 0x01, 0x20, 0x01, 0x05, 0x00, program, 0xF7}));
    };
    for (int program = 0; program <= 10; ++program) request(program);
    // The synthesizer answers some of them, then goes in the middle of the rest.
    ASSERT_TRUE(WaitFor([&] { return dispatched.size() >= 5; }, 20000)) << dispatched.size() << " answers";
    synth.reset();
    for (int program = 11; program < 40; ++program) request(program);
    // Every send returns, and the queue empties: what finds no port is counted, not waited for.
    EXPECT_TRUE(OutputQueue::get().WaitUntilIdle(20000));
    // Gone from the lists at the next look; the editor goes on sending to nowhere.
    Midi_OSX_Module::GetDeviceNamesOSX();
    for (int i = 1; i <= Midi_Module::MIDIPORT_IN_COUNT; ++i) EXPECT_NE(Midi_Module::MIDIPORT_IN_NAME[i], kSynthOut);
    Midi_Module::POLL();
    Midi_OSX_Module::KillMidi_OSX();
    // The saved name is kept for when the synthesizer is back.
    EXPECT_EQ(Midi_Module::MIDI_IN_STRING, kSynthOut);
}

// The synthesizer's output writes a dump, then leaves its port's buffer as it is for many cycles (a
// writer late on a busy machine, or one whose port is going, as the synthesizer's as it is switched
// off): the editor takes the dump in once, not once for each cycle that finds it there still. Once
// the writer runs again, the same dump said again is taken in again.
TEST_F(JackTest, ADumpLeftInAPortBufferItsWriterDoesNotRunIsTakenInOnce)
{
    SaveChoice(kSynthOut, kSynthIn);
    Midi_OSX_Module::Initialize_Midi_OSX();
    ASSERT_TRUE(WaitUntilConnected(*synth));
    ASSERT_TRUE(WaitFor([&] { return !dispatched.empty(); }));  // the identity reply
    const Bytes dump = SimSynth::ProgramDump(0, 2, synth->Program(0, 2));
    auto copies = [&] { return std::count(dispatched.begin(), dispatched.end(), dump); };
    SimOutput& out = *synth->Output();
    out.HoldAfterNextWrite();
    synth->Say(dump);
    ASSERT_TRUE(WaitFor([&] { return out.Holding() && copies() > 0; }));
    // The editor's input runs in every cycle of the server, as the writer's client does.
    const std::uint64_t held = out.Cycles();
    ASSERT_TRUE(WaitFor([&] { return out.Cycles() >= held + 20; }));
    Midi_Module::POLL();
    EXPECT_EQ(copies(), 1);
    out.LetGo();
    synth->Say(dump);
    EXPECT_TRUE(WaitFor([&] { return copies() == 2; }));
    const std::uint64_t later = out.Cycles();
    ASSERT_TRUE(WaitFor([&] { return out.Cycles() >= later + 5; }));
    Midi_Module::POLL();
    EXPECT_EQ(copies(), 2);
}

TEST_F(JackTest, StartsAndStopsManyTimesInARowUnderTraffic)
{
    SaveChoice(kSynthOut, kSynthIn);
    for (int round = 0; round < 20; ++round) {
        Midi_OSX_Module::Initialize_Midi_OSX();
        Midi_Module::POLL();
        synth->Say(FromHex("F8"));
        QCoreApplication::processEvents();
        Midi_OSX_Module::KillMidi_OSX();
    }
    Midi_OSX_Module::Initialize_Midi_OSX();
    dispatched.clear();
    Midi_Module::POLL();
    EXPECT_TRUE(Dispatched(SimSynth::IdentityReply()));
}

TEST_F(JackTest, PortsCloseAndReopenWhileTheSynthStreamsClock)
{
    // The synthesizer streams clock from its own thread the whole time, so the editor's
    // input thread is busy delivering while the ports go away under it.
    SaveChoice(kSynthOut, kSynthIn);
    std::atomic<bool> stop{false};
    std::thread clock([&] {
        while (!stop) {
            synth->Say(FromHex("F8"));
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    for (int round = 0; round < 10; ++round) {
        Midi_OSX_Module::Initialize_Midi_OSX();
        Pause(round % 5 * 3);
        if (round % 2) {
            // A port change in MIDI Setup, which lists the ports once the server has answered.
            ASSERT_TRUE(ServerAnswered());
            Midi_OSX_Module::MIDI_IN_OSX_ACTIVATE();
        }
        Midi_OSX_Module::KillMidi_OSX();
        QCoreApplication::processEvents();
    }
    stop = true;
    clock.join();
    Midi_OSX_Module::Initialize_Midi_OSX();
    dispatched.clear();
    Midi_Module::POLL();
    EXPECT_TRUE(Dispatched(SimSynth::IdentityReply()));
}

// A server of its own that waits for every client at the end of each cycle: there, a message
// that arrives broken or out of order was sent so by the editor. (A server that does not wait,
// starved by a busy machine, lets a late reader see a buffer its writer already fills for the
// next cycle; what such a reader takes apart is not the writer's doing.)
class BusySessionTest : public JackTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server_.Start(QString("rvbusy-%1").arg(QCoreApplication::applicationPid()), 256));
        JackTest::SetUp();
    }
    void TearDown() override
    {
        JackTest::TearDown();
        OutputQueue::get().WaitUntilIdle(5000);  // the closed ports leave the server first
        server_.Stop();
    }

private:
    JackServer server_;
};

// What the synthesizer hears of a busy session: the editor's selections, parameter bursts, all
// notes off, a paced transfer with the output port opened anew under it, and what two other
// applications play through the editor at the same time (a controller keyboard, and a sequencer
// on the virtual input). Every message must arrive whole, and each source's messages in the
// order they were sent: two ports never write to the synthesizer in one cycle, the messages
// passed on never get mixed into the editor's own, and a port change never drops a message.
TEST_F(BusySessionTest, EveryMessageReachesTheSynthesizerWholeAndInOrder)
{
    SaveChoice(kSynthOut, kSynthIn, ":Keys:synth-out");
    SimSynth keys("Keys");
    ASSERT_TRUE(keys.ok());
    keys.SetSilent(true);
    synth->SetSilent(true);
    Midi_OSX_Module::Initialize_Midi_OSX();
    ASSERT_TRUE(ServerAnswered());
    ASSERT_GE(Midi_Module::MIDI_KBD_NUMBER, 0);
    JackPeer sequencer("Sequencer");
    // The editor's virtual ports are there once its link thread has registered them.
    ASSERT_TRUE(WaitFor([&] { return sequencer.SendTo("Rovovez Pelvarin:Virtual-Input Port"); }));
    using namespace Midi_Module;
    MC_NoteOn = MC_CCOn = true;
    VF_SysexOn = VF_NoteOn = true;
    Pause(200);  // new connections take effect from the server's next graph cycle

    // The paced transfer runs beside the editor's other messages: each keeps its own order.
    enum Source { Editor, Transfer, Keyboard, Sequencer };
    auto sourceOf = [](const Bytes& m) {
        const int s = U8(m, 0);
        if ((s == 0xF0 && m.size() > 1 && U8(m, 1) == 0x7D) || s == 0x92) return Sequencer;
        if (s == 0x91 || (s == 0xB1 && m.size() > 1 && U8(m, 1) == 7)) return Keyboard;
        if (s == 0xF0 && m.size() > 4 && U8(m, 4) == 0x02) return Transfer;
        return Editor;
    };
    auto parameter = [](int command, int n, int value) {
        return MakeBytes({0xF0, 0x01, 0x20, 0x01, command, n & 0x7F, value % 16, value / 16 % 16, 0xF7});
    };
    // A machine busy elsewhere can make the server or a client miss a cycle, and with it a
    // message: such a session is played again. A message that arrives broken, or out of order,
    // fails at once.
    std::string losses;
    for (int attempt = 1; attempt <= 3; ++attempt) {
        ASSERT_TRUE(OutputQueue::get().WaitUntilIdle(5000));
        Pause(100);
        synth->ClearReceived();
        const std::uint64_t lostBefore = Midi_Module::LostSends();
        std::array<std::vector<Bytes>, 4> sent;
        std::atomic<bool> go{false};
        std::thread keyboard([&] {
            while (!go) std::this_thread::yield();
            for (int i = 0; i < 100; ++i) {
                keys.Say(MakeBytes({0x91, i, 1 + i % 100}));
                keys.Say(MakeBytes({0xB1, 7, i}));
                std::this_thread::sleep_for(std::chrono::microseconds(700));
            }
        });
        std::thread player([&] {
            while (!go) std::this_thread::yield();
            for (int i = 0; i < 60; ++i) {
                sequencer.Send(MakeBytes({0xF0, 0x7D, i, i % 7, 0x11, 0x22, 0x33, 0xF7}));
                sequencer.Send(MakeBytes({0x92, i, 100}));
                std::this_thread::sleep_for(std::chrono::microseconds(1100));
            }
        });
        for (int i = 0; i < 100; ++i) {
            sent[Keyboard].push_back(MakeBytes({0x91, i, 1 + i % 100}));
            sent[Keyboard].push_back(MakeBytes({0xB1, 7, i}));
        }
        for (int i = 0; i < 60; ++i) {
            sent[Sequencer].push_back(MakeBytes({0xF0, 0x7D, i, i % 7, 0x11, 0x22, 0x33, 0xF7}));
            sent[Sequencer].push_back(MakeBytes({0x92, i, 100}));
        }
        auto own = [&](const Bytes& m) {
            Send_sysex(true, m);
            sent[Editor].push_back(m);
        };
        go = true;
        // A paced transfer runs under the rest.
        std::vector<PacedMessage> dumps;
        for (int n = 0; n < 40; ++n)
            dumps.push_back({n % 3, SimSynth::ProgramDump(n % 4, n, synth->Program(n % 4, n))});
        bool transferred = false;
        SendPaced(dumps, {}, [&](bool) { transferred = true; });
        for (const auto& d : dumps) sent[Transfer].push_back(d.message);
        for (int round = 0; round < 12; ++round) {
            own(parameter(0x09, 1, round % 4));  // a selection: bank, then program
            own(parameter(0x09, 0, round * 10));
            for (int n = 0; n < 16; ++n) own(parameter(0x01, n, round * 16 + n));  // a burst of changes
            if (round % 4 == 0) {
                Set_Silence();
                for (int channel = 0; channel < 16; ++channel)
                    sent[Editor].push_back(MakeBytes({0xB0 + channel, 123, 0}));
            }
            if (round % 3 == 1) {
                // The output is opened anew while a message still waits for it in the queue.
                PauseBeforeNext(3);
                own(parameter(0x01, 100, round));
                Midi_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
                own(parameter(0x01, 101, round));
            }
            Pause(2);
        }
        keyboard.join();
        player.join();
        ASSERT_TRUE(WaitFor([&] { return transferred; }, 20000));
        ASSERT_EQ(Midi_Module::LostSends() - lostBefore, 0u) << "the editor gave up messages it was handed";
        std::size_t total = 0;
        for (const auto& list : sent) total += list.size();
        WaitFor([&] { return synth->Received().size() >= total; });
        Pause(200);  // nothing more arrives

        std::array<std::vector<Bytes>, 4> heard;
        for (const Bytes& m : synth->Received()) heard[sourceOf(m)].push_back(m);
        std::size_t lost = 0;
        for (int source : {Editor, Transfer, Keyboard, Sequencer}) {
            SCOPED_TRACE(testing::Message() << "attempt " << attempt << ", source " << source);
            // Whole and in order: what was heard is the sent list with (at most) some left out.
            std::size_t next = 0;
            for (const Bytes& m : heard[source]) {
                const auto at = std::find(sent[source].begin() + next, sent[source].end(), m);
                if (at == sent[source].end()) {
                    const bool known = std::find(sent[source].begin(), sent[source].end(), m) != sent[source].end();
                    FAIL() << (known ? "out of order: " : "not a message that was sent: ") << Hex(m);
                }
                next = static_cast<std::size_t>(at - sent[source].begin()) + 1;
            }
            lost += sent[source].size() - heard[source].size();
        }
        if (lost == 0) return;
        losses += " attempt " + std::to_string(attempt) + ": " + std::to_string(lost) + " lost;";
    }
    ADD_FAILURE() << "every session lost messages:" << losses;
}

// The pacing on the wire, on a server of its own with a short period: a JACK period (64 frames
// at 48 kHz, 1.3 ms) is the wire's own resolution.
class PacingTest : public JackTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server_.Start(QString("rvpace-%1").arg(QCoreApplication::applicationPid()), kPeriodFrames));
        JackTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        SaveChoice(kSynthOut, kSynthIn);
        Midi_OSX_Module::Initialize_Midi_OSX();
        ASSERT_TRUE(ServerAnswered());
        // The connection is made: one message through before the timing starts.
        Midi_Module::Send_sysex(false, Change(100));
        ASSERT_TRUE(SynthHeard(Change(100)));
    }
    void TearDown() override
    {
        JackTest::TearDown();
        OutputQueue::get().WaitUntilIdle(2000);  // the closed ports leave the server first
        server_.Stop();
    }
    static constexpr int kPeriodFrames = 64;
    static constexpr double kPeriodMs = kPeriodFrames * 1000.0 / 48000.0;
    // The pause before each message (ms).
    static inline const std::vector<int> kPauses = {0, 30, 60, 15, 0, 45};

    static Bytes Change(int n) { return MakeBytes({0xF0, 0x01, 0x20, 0x01, 0x01, n, 0x00, 0x00, 0xF7}); }

    // Single messages with a pause before some of them, then a paced transfer; what the
    // synthesizer heard, and when.
    struct Heard {
        std::vector<Bytes> messages;
        std::vector<std::chrono::steady_clock::time_point> at;
        double GapMs(std::size_t i) const
        {
            return std::chrono::duration<double, std::milli>(at[i] - at[i - 1]).count();
        }
    };
    Heard Play()
    {
        EXPECT_TRUE(OutputQueue::get().WaitUntilIdle(kPatienceMs));
        synth->ClearReceived();
        for (std::size_t i = 0; i < 4; ++i) {
            if (kPauses[i] > 0) Midi_Module::PauseBeforeNext(kPauses[i]);
            Midi_Module::Send_sysex(false, Change(static_cast<int>(i)));
        }
        bool done = false;
        Midi_Module::SendPaced({{kPauses[4], Change(4)}, {kPauses[5], Change(5)}}, {}, [&](bool) { done = true; });
        // The calls returned with messages still behind their pauses: none of them waited.
        EXPECT_GT(OutputQueue::get().Pending(), 0u);
        EXPECT_TRUE(WaitFor([&] { return done; }));
        EXPECT_TRUE(WaitFor([&] { return synth->Received().size() >= kPauses.size(); }));
        return {synth->Received(), synth->ReceivedAt()};
    }

private:
    JackServer server_;
};

// Order and content always; each pause at least its length on the wire, as the synthesizer's
// own cycles bound it (SimSynth::GapAtMost), however late a busy machine runs them. How much
// longer the gaps are is the pacing benchmark's business, not this test's.
TEST_F(PacingTest, QueuePausesAreTheGapsOnTheWire)
{
    const Heard heard = Play();
    ASSERT_EQ(heard.messages.size(), kPauses.size());
    for (std::size_t i = 0; i < heard.messages.size(); ++i) {
        EXPECT_EQ(heard.messages[i], Change(static_cast<int>(i)));  // in order, whatever the timing
        if (i > 0) {
            EXPECT_GE(synth->GapAtMost(i - 1, i), std::chrono::milliseconds(kPauses[i]))
                << "gap " << i << ": " << heard.GapMs(i) << " ms between the cycles that brought them, for "
                << kPauses[i];
        }
    }
}

// A step that may run ahead of its pause (as a receive's request does) is handed to the editor's
// JACK port within the call, and the port lets it leave when it is due: the synthesizer, which
// takes each cycle's messages as its own cycle runs, hears each no earlier than its time, in
// order. A late machine only makes them later, never earlier.
TEST_F(PacingTest, StepsThatRunAheadLeaveWhenDueNotWhenHandedOver)
{
    using Clock = std::chrono::steady_clock;
    ASSERT_TRUE(OutputQueue::get().WaitUntilIdle(2000));
    synth->ClearReceived();
    std::vector<Clock::time_point> due;
    for (const int pauseMs : {11, 30, 45, 17, 23, 38}) {
        bool ran = false;
        const auto from = Clock::now();
        const int i = static_cast<int>(due.size());
        OutputQueue::get().Transfer({{pauseMs,
                                      [&ran, i] {
                                          ran = true;
                                          Midi_Module::Send_sysex(false, Change(i));
                                      },
                                      from, true}});
        EXPECT_TRUE(ran) << pauseMs;
        due.push_back(from + std::chrono::milliseconds(pauseMs));
        ASSERT_TRUE(WaitFor([&] { return synth->Received().size() == due.size(); }, 5000)) << pauseMs;
    }
    const auto heard = synth->Received();
    const auto at = synth->ReceivedAt();
    for (std::size_t i = 0; i < due.size(); ++i) {
        EXPECT_EQ(heard[i], Change(static_cast<int>(i)));
        EXPECT_GE(at[i], due[i]) << "message " << i << " heard "
                                 << std::chrono::duration<double, std::milli>(due[i] - at[i]).count()
                                 << " ms before its time";
    }
}

// Not run by ctest (see tests/CMakeLists.txt): how far the gaps on the wire are from the pauses,
// on a quiet machine within two milliseconds and the wire's resolution. Five attempts (RV_BENCH_ROUNDS
// sets another number), each printed with its gaps and whether it met the goal; every attempt counts.
class PacingBenchmark : public PacingTest
{
};

TEST_F(PacingBenchmark, GapsOnTheWireAreThePausesWithinTwoMilliseconds)
{
    const double toleranceMs = 2.0 + kPeriodMs;
    const int attempts =
        qEnvironmentVariableIntValue("RV_BENCH_ROUNDS") > 0 ? qEnvironmentVariableIntValue("RV_BENCH_ROUNDS") : 5;
    std::cout << "gaps on the wire against the pauses before them; goal: each within " << toleranceMs
              << " ms of its pause (JACK period " << kPeriodFrames << " frames)" << std::endl;
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        const Heard heard = Play();
        if (heard.messages.size() != kPauses.size()) {
            ADD_FAILURE() << "attempt " << attempt << ": " << heard.messages.size() << " of " << kPauses.size()
                          << " messages heard";
            std::cout << "attempt " << attempt << ": messages lost: MISSED" << std::endl;
            continue;
        }
        std::string miss;
        std::cout << "attempt " << attempt << ", gaps (pause: measured ms):";
        for (std::size_t i = 1; i < heard.messages.size(); ++i) {
            std::cout << " " << kPauses[i] << ": " << heard.GapMs(i);
            if (std::abs(heard.GapMs(i) - kPauses[i]) > toleranceMs)
                miss += " gap " + std::to_string(i) + ": " + std::to_string(heard.GapMs(i)) + " ms for " +
                        std::to_string(kPauses[i]) + ";";
        }
        std::cout << ": " << (miss.empty() ? "met" : "MISSED") << std::endl;
        EXPECT_TRUE(miss.empty()) << "attempt " << attempt << ", gaps further than " << toleranceMs
                                  << " ms from the pauses:" << miss;
    }
}

TEST_F(JackTest, LayerWithoutVirtualPortsTalksToTheSynthToo)
{
    MidiBackEnds::Use(Midi_PC_Module::BackEnd());
    SaveChoice("SimSynth:synth-out", "SIMSYNTHIN:synth-in");
    Midi_PC_Module::Initialize_Midi_PC();
    ASSERT_TRUE(ServerAnswered());
    using namespace Midi_Module;
    ASSERT_GE(MIDI_IN_NUMBER, 0);
    ASSERT_GE(MIDI_OUT_NUMBER, 0);
    EXPECT_EQ(MIDIPORT_OUT_NAME[MIDI_OUT_NUMBER + 1], "SimSynthIn:synth-in");
    // A client refused by a starved server is opened again by the watch.
    EXPECT_TRUE(WaitFor([] {
        return Midi_PC_Module::InputOpen() && JackMidi::Settle(0) && Midi_PC_Module::PortConnected(true) &&
               Midi_PC_Module::PortConnected(false);
    }));
    EXPECT_TRUE(TransportTimers::get().WinMidiTimer.isActive());
    POLL();
    EXPECT_TRUE(Dispatched(SimSynth::IdentityReply()));
    const Bytes change = FromHex("F0 01 20 01 09 03 01 00 F7");
    Send_sysex(true, change);
    EXPECT_TRUE(SynthHeard(change));
    // Clock from the synthesizer reaches the parser as three bytes; nothing goes back.
    synth->Say(FromHex("F8"));
    Pause(100);
    for (const Bytes& m : synth->Received()) EXPECT_NE(U8(m, 0), 0xF8);
    Midi_PC_Module::KillMidi_PC();
}

TEST_F(JackTest, ControllerKeyboardNeverOpensOnTheSynthsInput)
{
    // Saved on the same port as the synthesizer input.
    SaveChoice(kSynthOut, kSynthIn, kSynthOut);
    Midi_OSX_Module::Initialize_Midi_OSX();
    ASSERT_TRUE(ServerAnswered());
    ASSERT_FALSE(Midi_OSX_Module::currentSource.empty());
    EXPECT_TRUE(Midi_OSX_Module::currentSourceKBD.empty());
    Midi_Module::MC_NoteOn = true;
    synth->Say(FromHex("90 3C 64"));
    Pause(150);
    // Nothing looped back from the keyboard port to the synthesizer.
    for (const Bytes& m : synth->Received()) EXPECT_NE(m, FromHex("90 3C 64"));
}

// Other JACK programs see the editor as one client, named as the program, holding every port it
// has open: to and from the synthesizer, from the controller keyboard, and the two virtual ports.
TEST_F(JackTest, TheEditorIsOneJackClientHoldingAllItsPorts)
{
    SimSynth keys("Keys");
    ASSERT_TRUE(keys.ok());
    SaveChoice(kSynthOut, kSynthIn, ":Keys:synth-out");
    Midi_OSX_Module::Initialize_Midi_OSX();
    ASSERT_TRUE(SynthPortsConnected());
    const std::set<std::string> expected{"Rovovez Pelvarin:outport", "Rovovez Pelvarin:inport",
                                         "Rovovez Pelvarin:inport-2", "Rovovez Pelvarin:Virtual-Output Port",
                                         "Rovovez Pelvarin:Virtual-Input Port"};
    const auto ours = [] {
        const auto ports = Listed();
        return std::set<std::string>(ports.begin(), ports.end());
    };
    EXPECT_TRUE(WaitFor([&] { return Listed().size() == expected.size() && ours() == expected; }))
        << ::testing::PrintToString(Listed());
    // Each connected where the editor says it is.
    auto connected = [](const std::string& endpoint, const std::string& port) {
        const auto connections = JackMidi::ConnectionsOf(endpoint);
        return std::find(connections.begin(), connections.end(), port) != connections.end();
    };
    EXPECT_TRUE(WaitFor([&] {
        return connected("SimSynthIn:synth-in", "Rovovez Pelvarin:outport") &&
               connected("SimSynth:synth-out", "Rovovez Pelvarin:inport") &&
               connected("Keys:synth-out", "Rovovez Pelvarin:inport-2");
    }));
    Midi_OSX_Module::KillMidi_OSX();
    // Gone with the back end: the next session's client has none of them.
    EXPECT_TRUE(WaitFor([&] {
        const bool none = Listed().empty();  // asks for the next session
        return none && JackMidi::Settle(0) && JackMidi::State() == JackMidi::Server::Up;
    })) << ::testing::PrintToString(Listed());
}

// Ports made and closed while the others carry messages both ways: the one process callback
// serves the table of ports the link thread published last, and a port taken out of it goes only
// once no cycle can read it any more. What the ports that stay carry arrives whole and in order,
// and none of it is lost.
TEST_F(JackTest, PortsMadeAndRemovedMeanwhileCostTheOtherPortsNothing)
{
    SaveChoice(kSynthOut, kSynthIn);
    Midi_OSX_Module::Initialize_Midi_OSX();
    ASSERT_TRUE(WaitUntilConnected(*synth));
    dispatched.clear();
    const std::uint64_t lostSends = Midi_Module::LostSends(), lostReceives = Midi_Module::LostReceives();
    auto numbered = [](int n) {
        Bytes m = MakeBytes({0xF0, 0x7D, n & 0x7F, (n >> 7) & 0x7F});
        m += Bytes(60, static_cast<char>(n % 100));
        m += ByteOf(0xF7);
        return m;
    };
    auto own = [](const std::vector<Bytes>& messages) {
        std::vector<Bytes> kept;
        for (const Bytes& m : messages)
            if (m.size() > 1 && U8(m, 1) == 0x7D) kept.push_back(m);
        return kept;
    };
    std::vector<Bytes> said, sent;
    for (int round = 0; round < 40; ++round) {
        // The virtual ports made anew: the old ones closed, the new ones on their ports.
        Midi_OSX_Module::CreateVSource();
        Midi_OSX_Module::CreateVDest();
        for (int i = 0; i < 8; ++i) {
            const int n = round * 8 + i;
            said.push_back(numbered(n));
            synth->Say(said.back());
            sent.push_back(numbered(5000 + n));
            Midi_Module::Send_sysex(false, sent.back());
        }
        ASSERT_TRUE(WaitFor([&] { return own(dispatched).size() >= said.size(); }, 20000)) << "round " << round;
    }
    EXPECT_EQ(own(dispatched), said);
    EXPECT_TRUE(WaitFor([&] { return own(synth->Received()).size() >= sent.size(); }, 20000));
    EXPECT_EQ(own(synth->Received()), sent);
    EXPECT_EQ(Midi_Module::LostSends(), lostSends);
    EXPECT_EQ(Midi_Module::LostReceives(), lostReceives);
    ASSERT_TRUE(WaitFor([] { return JackMidi::Settle(0); }));
    // Each made anew took up the one closed before it: the virtual ports are there once each.
    EXPECT_EQ(Listed().count("Rovovez Pelvarin:Virtual-Output Port"), 1u);
    EXPECT_EQ(Listed().count("Rovovez Pelvarin:Virtual-Input Port"), 1u);
    EXPECT_EQ(Listed().size(), 4u) << ::testing::PrintToString(Listed());
}

// A message handed to an output with a ticket is told sent where its port reaches someone: a
// connection, or a virtual port offered to other applications, listened to or not. Where it never
// can, it is told not sent at once: on a port whose one connection another program undid, and
// one longer than a port's buffer takes (the message after it leaves as ever).
TEST_F(JackTest, AnOutputsMessageIsToldSentWhereItReachesSomeoneAndNotSentWhereItNeverCan)
{
    const QString disconnect = QStandardPaths::findExecutable("jack_disconnect");
    if (disconnect.isEmpty()) GTEST_SKIP() << "no jack_disconnect";
    SaveChoice(kSynthOut, kSynthIn);
    Midi_OSX_Module::Initialize_Midi_OSX();
    ASSERT_TRUE(WaitUntilConnected(*synth));
    const std::string endpoint = std::string(kSynthIn).substr(1);
    using Kind = JackMidi::Port::Kind;
    JackMidi::Port connected(Kind::Out), undone(Kind::Out), offered(Kind::Out);
    ASSERT_TRUE(connected.Connect(endpoint, "connected"));
    ASSERT_TRUE(undone.Connect(endpoint, "undone"));
    ASSERT_TRUE(offered.OpenVirtual("offered"));
    ASSERT_TRUE(WaitFor(
        [&] { return JackMidi::Settle(0) && connected.ConnectedTo(endpoint) && undone.ConnectedTo(endpoint); }));
    const std::string undoneName = std::string(JackMidi::kClientName) + ":undone";
    ASSERT_EQ(QProcess::execute(disconnect, {QString::fromStdString(undoneName), QString::fromStdString(endpoint)}), 0);
    ASSERT_TRUE(WaitFor([&] { return !undone.ConnectedTo(endpoint); }));

    const auto message = [](int n, std::size_t length) {
        Bytes m = MakeBytes({0xF0, 0x7D, n});
        m += Bytes(length - 4, '\x11');
        m += ByteOf(0xF7);
        return m;
    };
    const struct {
        const char* what;
        JackMidi::Port& port;
        Bytes message;
        Receipts::Fate fate;
    } cases[] = {
        {"connected to the synthesizer", connected, message(1, 20), Receipts::Fate::Left},
        {"its connection undone by another program", undone, message(2, 20), Receipts::Fate::Lost},
        {"a virtual port nobody listens to", offered, message(3, 20), Receipts::Fate::Left},
        {"longer than a port's buffer takes", connected, message(4, 128 * 1024), Receipts::Fate::Lost},
        {"the message after that", connected, message(5, 20), Receipts::Fate::Left},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Receipts::Ticket ticket = Receipts::Issue();
        std::optional<Receipts::Receipt> told;
        Receipts::WhenSettled(ticket, [&told](const Receipts::Receipt& receipt) { told = receipt; });
        c.port.Send(reinterpret_cast<const unsigned char*>(c.message.data()), c.message.size(), {}, ticket);
        ASSERT_TRUE(WaitFor([&] { return told.has_value(); }));
        EXPECT_EQ(told->fate, c.fate);
    }
    // What was told sent to the synthesizer reached it, and nothing else of these.
    EXPECT_TRUE(WaitFor([&] { return synth->Heard(cases[4].message); }));
    std::vector<Bytes> heard;
    for (const Bytes& m : synth->Received())
        if (m.size() > 2 && U8(m, 1) == 0x7D) heard.push_back(m);
    EXPECT_EQ(heard, (std::vector<Bytes>{cases[0].message, cases[4].message}));
}

TEST(JackClientTest, ARefusedClientIsReportedOnceAndTheEditorGoesOn)
{
    // No ALSA sequencer here: asking for ALSA gives a client the platform refuses.
    if (QFile::exists("/dev/snd/seq")) GTEST_SKIP() << "an ALSA sequencer exists on this machine";
    std::vector<std::string> notices;
    MidiNotice::SetHandler([&](const std::string& t) { notices.push_back(t); });
    qputenv("RV_MIDI_API", "alsa");
    MidiBackEnds::Use(Midi_OSX_Module::BackEnd());
    Midi_OSX_Module::Initialize_Midi_OSX();
    // The message, then one line of what was tried and what to do.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], "Couldn't create a MIDI Client...\n" + MidiNotice::NoClientHint(RtMidi::LINUX_ALSA, true));
    EXPECT_EQ(Midi_Module::MIDIPORT_IN_COUNT, 0);
    // MIDI Setup says why its lists are empty.
    Midi_Module::POLL();
    EXPECT_EQ(MidiSetupReach::Status(), "No MIDI system (tried the ALSA sequencer)");
    Midi_Module::Send_sysex(true, FromHex("F0 7E 7F 06 01 F7"));
    Midi_OSX_Module::KillMidi_OSX();
    // A later start that works forgets the reason.
    qputenv("RV_MIDI_API", "none");
    Midi_OSX_Module::Initialize_Midi_OSX();
    Midi_Module::POLL();
    EXPECT_EQ(MidiSetupReach::Status(), "Not Connected");
    Midi_OSX_Module::KillMidi_OSX();
    MidiNotice::SetHandler(nullptr);
}

TEST(MidiPlatformTest, ARefusedMidiSystemIsNamedWithWhatToDoAboutIt)
{
    const struct {
        RtMidi::Api api;
        std::vector<const char*> words;
    } cases[] = {
        {RtMidi::LINUX_ALSA, {"ALSA", "snd-seq", "JACK", "RV_MIDI_API"}},
        {RtMidi::UNIX_JACK, {"JACK", "jackd", "snd-seq", "RV_MIDI_API"}},
        {RtMidi::MACOSX_CORE, {"CoreMIDI", "Audio MIDI Setup"}},
        {RtMidi::WINDOWS_MM, {"Windows", "close"}},
        {RtMidi::RTMIDI_DUMMY, {"RV_MIDI_API"}},
    };
    for (const auto& c : cases) {
        const std::string hint = MidiPlatform::NoClientHint(c.api);
        EXPECT_EQ(hint.find('\n'), std::string::npos) << hint;  // one line
        for (const char* word : c.words) EXPECT_NE(hint.find(word), std::string::npos) << hint << " / " << word;
    }
}

}  // namespace
