// Shared set-up of the transfer windows' tests on JACK: a server of the suite's own with a small
// period, the simulated synthesizer connected as the editor's input and output, and starters.
#pragma once
#include <jack/jack.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/message_box.h"
#include "midi/jack_fixture.h"
#include "midi/midi_settings_file.h"
#include "midi/midi_test_support.h"
#include "midi/output_queue.h"
#include "midi/private_jack_server.h"
#include "midi/sim_synth.h"
#include "transfer/transfer_openers.h"
#include "transfer_fixture.h"

// A JACK server of this suite alone, for the whole run of the suite, with a small period: every
// hop waits up to one period. 256 frames (5.3 ms) unless RV_JACK_PERIOD asks for another.
class SmallPeriodServer : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (const int asked = qEnvironmentVariableIntValue("RV_JACK_PERIOD"); asked > 0) periodFrames = asked;
        up = server_.Start(QString("rvtest-%1").arg(QCoreApplication::applicationPid()), periodFrames);
    }
    void TearDown() override { server_.Stop(); }
    static inline bool up = false;
    static inline int periodFrames = 256;

private:
    JackServer server_;
};
inline const auto* smallPeriodServer = ::testing::AddGlobalTestEnvironment(new SmallPeriodServer);

// Another JACK client that changes connections between ports of others, as a patchbay or a
// session manager does; opened ahead, so that a change is made at the moment a test asks for it.
class Patchbay
{
public:
    // A name of this process alone (libjack keeps a client's socket under its name).
    Patchbay() : client_("patchbay-" + std::to_string(::getpid())) { client_.Run(); }
    Patchbay(const Patchbay&) = delete;
    Patchbay& operator=(const Patchbay&) = delete;
    bool ok() const { return client_.Now() == SimJack::Client::State::Running; }
    // Removes every connection into the port (full name); both sides stay listed. False when
    // there was none, or one could not be removed.
    bool DisconnectAllInto(const std::string& port)
    {
        const std::vector<std::string> sources = client_.ConnectionsOf(port);
        bool done = !sources.empty();
        for (const std::string& source : sources) done = client_.Disconnect(source, port) && done;
        return done;
    }

private:
    SimJack::Client client_;
};

class TransferJackTest : public TransferTest::WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        if (!SmallPeriodServer::up || !SimSynth::JackAvailable()) {
            if (qEnvironmentVariableIntValue("RV_REQUIRE_JACK") != 0) FAIL() << "no JACK server could be started";
            GTEST_SKIP() << "no JACK server (jackd) available";
        }
        qputenv("RV_MIDI_API", "jack");
        MidiBackEnds::Use(Midi_OSX_Module::BackEnd());
        RUV_Midi_Module::Attach();
        synth = std::make_unique<SimSynth>();
        ASSERT_TRUE(synth->ok());
        TestEnv::WriteFile(MidiSettingsFile::Path(), "0\n0\n0\n:SimSynth:synth-out\n\n:SimSynthIn:synth-in\n");
        Midi_OSX_Module::Initialize_Midi_OSX();
        // Connected, and the synthesizer's answer to the connection's identity request is in.
        ASSERT_TRUE(WaitUntilConnected(*synth));
        ASSERT_GE(Midi_Module::MIDI_OUT_NUMBER, 0);
        ASSERT_GE(Midi_Module::MIDI_IN_NUMBER, 0);
        // A message lost by a starved server is asked for again, as a user would: the watchdog's
        // question is answered OK at once, and counted.
        previousBox_ = ZZZZZ::InstallOpenBox([this](QObject*, const std::string&, ZZZZZ::Answered answered) {
            ++questions;
            QTimer::singleShot(0, [answered] { answered(1); });
        });
    }
    void TearDown() override
    {
        ZZZZZ::InstallOpenBox(previousBox_);
        TransferTest::DropWindows();
        Midi_OSX_Module::KillMidi_OSX();
        OutputQueue::get().WaitUntilIdle(2000);
        synth.reset();
        qputenv("RV_MIDI_API", "none");
        WindowTest::TearDown();
    }

    M_REC* StartReceive(int code)
    {
        TransferWindows::OpenReceive(code);
        M_REC* w = M_REC::existing();
        // Activation sets the period from the stored delay: a shorter one is set after it.
        RunUntil([w] { return w->isActiveWindow(); }, 500);
        w->Period = 1;
        w->StartCom->click();
        return w;
    }
    // Runs the event loop until the condition holds or ms have passed. The loop waits for its
    // events as the running editor does (never asleep beside it): a reply is taken, and a paced
    // request leaves, the moment they are due.
    static bool RunUntil(const std::function<bool()>& condition, int ms = kPatienceMs)
    {
        if (condition()) return true;
        QEventLoop loop;
        QTimer check;
        QElapsedTimer waited;
        waited.start();
        QObject::connect(&check, &QTimer::timeout, &loop, [&] {
            if (condition() || waited.elapsed() > ms) loop.quit();
        });
        check.start(1);
        loop.exec();
        return condition();
    }
    // Runs until the transfer state is idle again (the window closed or the set ended).
    static bool Ends(int ms = 30000)
    {
        return RunUntil([] { return !Q_Declar::Receive_ON; }, ms);
    }
    M_TRN* StartTransmit(int code)
    {
        TransferWindows::OpenTransmit(code);
        M_TRN* w = M_TRN::existing();
        RunUntil([w] { return w->isActiveWindow(); }, 500);
        // The shortest interval the slider gives: faster than a cable, yet within what a JACK port
        // takes when the server is starved a while.
        w->Period = 11;
        w->PaceByWire = false;
        w->StartCom->click();
        return w;
    }
    Bytes Heard()
    {
        Bytes all;
        for (const Bytes& m : synth->Received()) all += m;
        return all;
    }
    static Bytes ProgramRequest(int bank, int n) { return MakeBytes({0xF0, 0x01, 0x20, 0x01, 0x05, bank, n, 0xF7}); }

    // The requests heard, each once (a repeat after the watchdog aside).
    std::vector<Bytes> Distinct()
    {
        std::vector<Bytes> out;
        for (const Bytes& m : synth->Received())
            if (out.empty() || out.back() != m) out.push_back(m);
        return out;
    }

    std::unique_ptr<SimSynth> synth;
    int questions = 0;

private:
    ZZZZZ::OpenBoxHandler previousBox_;
};
