// The incoming parameter queue: order, capacity, thru and the drain on the event loop.
#include "midi/midi_test_support.h"

namespace {

class QueueTest : public MidiTest
{
protected:
    void SetUp() override
    {
        MidiTest::SetUp();
        auto& e = Midi_Rovovez_Module::Entries();
        auto note = [this](const std::string& what) {
            applied.push_back(what + (Q_Declar::GONOT ? "" : " unguarded"));
        };
        e.Program = [=](int p, int v) { note("prg " + std::to_string(p) + "=" + std::to_string(v)); };
        e.Step = [=](int p, int v) { note("seq " + std::to_string(p) + "=" + std::to_string(v)); };
        e.Global = [=](int p, int v) { note("main " + std::to_string(p) + "=" + std::to_string(v)); };
        e.Combo = [=](int voice, int p, int v) {
            note("cmb " + std::to_string(voice) + "/" + std::to_string(p) + "=" + std::to_string(v));
        };
    }
    std::vector<std::string> applied;
};

TEST(ColClassTest, EntriesLeaveInArrivalOrderAndAFullQueueDropsNewOnes)
{
    ColClass q;
    q.Remove();
    EXPECT_EQ(q.Count, 0);
    for (int i = 0; i < ColClass::kCapacity + 5; ++i) q.Add(1, 0, i % 128, i);
    EXPECT_EQ(q.Count, ColClass::kCapacity);
    EXPECT_EQ(q.C[ColClass::kCapacity - 1], ColClass::kCapacity - 1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(q.C[0], i);
        q.Remove();
    }
    EXPECT_EQ(q.Count, ColClass::kCapacity - 3);
    while (q.Count > 0) q.Remove();
    q.Add(42, 2, 5, 35);
    EXPECT_EQ(q.Count, 1);
    EXPECT_EQ(q.T[0] * 1000000 + q.A[0] * 10000 + q.B[0] * 100 + q.C[0], 42020535);
}

TEST_F(QueueTest, MessagesBecomeEntriesOfTheirKind)
{
    Midi_Rovovez_Module::RECEIVEMIDI(FromHex("F0 01 20 01 2A 25 03 02 F7"));  // combo parameter 37
    Midi_Rovovez_Module::RECEIVEMIDI(FromHex("F0 01 20 01 08 3F 0F 0F F7"));
    Midi_Rovovez_Module::RECEIVEMIDI(FromHex("F0 01 20 01 05 00 F7"));  // too short: nothing queued
    auto& q = *Midi_Rovovez_Module::PRMC;
    ASSERT_EQ(q.Count, 2);
    EXPECT_EQ(q.T[0], 42);
    EXPECT_EQ(q.A[0], 2);
    EXPECT_EQ(q.B[0], 5);
    EXPECT_EQ(q.C[0], 35);
    EXPECT_EQ(q.T[1], 8);
    EXPECT_EQ(q.A[1], 0);
    EXPECT_EQ(q.B[1], 63);
    EXPECT_EQ(q.C[1], 255);
    EXPECT_TRUE(Midi_Rovovez_Module::Par_ON);
}

TEST_F(QueueTest, DrainAppliesABurstInOrderOnTheEventLoopUnderTheGuard)
{
    SentLog sent;
    for (const char* m : {"F0 01 20 01 01 05 04 01 F7", "F0 01 20 01 09 03 01 00 F7", "F0 01 20 01 01 05 05 01 F7",
                          "F0 01 20 01 2A 25 03 02 F7", "F0 01 20 01 08 10 05 06 F7", "F0 01 20 01 4C 01 01 00 F7"})
        Midi_Rovovez_Module::RECEIVEMIDI(FromHex(m));
    // Queued, not applied: the transport's drain timer is armed.
    EXPECT_TRUE(applied.empty());
    EXPECT_TRUE(TransportTimers::get().PArMIDITimer.isActive());

    ASSERT_TRUE(WaitFor([&] { return Midi_Rovovez_Module::PRMC->Count == 0; }));
    EXPECT_EQ(applied, (std::vector<std::string>{"prg 5=20", "main 3=1", "prg 5=21", "cmb 2/5=35", "seq 16=101"}));
    EXPECT_FALSE(Q_Declar::GONOT);
    EXPECT_FALSE(Midi_Rovovez_Module::Par_ON);
    EXPECT_FALSE(TransportTimers::get().PArMIDITimer.isActive());
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(QueueTest, DrainWithNothingFlaggedChangesNothingAndPutsTheGuardBackAsItFoundIt)
{
    Midi_Rovovez_Module::PRMC->Add(1, 0, 5, 20);
    Midi_Rovovez_Module::Par_ON = false;
    Midi_Rovovez_Module::DrainParameters();
    EXPECT_TRUE(applied.empty());
    EXPECT_EQ(Midi_Rovovez_Module::PRMC->Count, 1);

    // Drained inside a guard of its caller: the guard is still held afterwards.
    Midi_Rovovez_Module::Par_ON = true;
    {
        Q_Declar::EchoGuard outer;
        Midi_Rovovez_Module::DrainParameters();
        EXPECT_TRUE(Q_Declar::GONOT);
    }
    EXPECT_EQ(applied, std::vector<std::string>{"prg 5=20"});
    EXPECT_FALSE(Q_Declar::GONOT);
}

TEST_F(QueueTest, ThruOfParameterChangesReachesOnlyTheVirtualOutput)
{
    SentLog sent;
    VirtualLog virt;
    const Bytes change = FromHex("F0 01 20 01 01 05 04 01 F7");
    struct Case {
        bool midiIn, sysex, copied;
    };
    for (const Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        virt.messages.clear();
        Midi_Module::VFO_MidiINOn = c.midiIn;
        Midi_Module::VFO_SysexOn = c.sysex;
        Midi_Rovovez_Module::RECEIVEMIDI(change);
        EXPECT_EQ(virt.messages.size(), c.copied ? 1u : 0u);
    }
    EXPECT_TRUE(sent.messages.empty());
    // Passed on before it is applied.
    EXPECT_TRUE(applied.empty());
}

TEST_F(QueueTest, ASteadyStreamIsStillDrainedEvery10ms)
{
    // Changes arriving faster than the timer period must not keep pushing the drain back.
    for (int i = 0; i < 30; ++i) {
        Midi_Rovovez_Module::RECEIVEMIDI(FromHex("F0 01 20 01 01 05 04 01 F7"));
        Pause(4);
    }
    EXPECT_GT(applied.size(), 10u);
}

TEST_F(MidiTest, DrainAppliesThroughTheParameterEntriesWithoutEcho)
{
    SentLog sent;
    for (const char* m : {"F0 01 20 01 01 05 04 01 F7", "F0 01 20 01 01 05 05 01 F7", "F0 01 20 01 08 03 05 06 F7"})
        Midi_Rovovez_Module::RECEIVEMIDI(FromHex(m));
    ASSERT_TRUE(WaitFor([] { return Midi_Rovovez_Module::PRMC->Count == 0; }));
    EXPECT_EQ(Q_Declar::PRG_PAR[0][5], 21);
    EXPECT_EQ(Q_Declar::SEQ_PAR[0][3], 101);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_FALSE(Q_Declar::GONOT);
}

}  // namespace
