// End to end on JACK: controllers from a controller keyboard and from another application reach
// the simulated synthesizer as the parameter messages the user's map names.
#include "core/controller_map.h"
#include "jack_fixture.h"
#include "params/tables_fixture.h"

namespace {

class JackMapTest : public JackTest
{
protected:
    static void SetUpTestSuite()
    {
        BuildParamTables();
        cc_map_module::SetCCMap();
    }
    void SetUp() override
    {
        JackTest::SetUp();
        cc_map_module::ClearMap();
        // Row 5: controller 7 on channel 1 to parameters 0 and 24; row 9: to step 3 of sequence 1.
        using namespace CNtMapModule;
        CCMapNo[5] = CCMapNo[9] = 7;
        CCMapPar[0][5] = 1;
        CCMapPar[3][5] = 25;
        CCMapPar[1][9] = 131;
        CCMapOn[5] = CCMapOn[9] = 1;
    }
    void TearDown() override
    {
        cc_map_module::ClearMap();
        JackTest::TearDown();
    }
    // The synthesizer's messages from the first one equal to first on.
    std::vector<std::string> HeardFrom(const Bytes& first)
    {
        std::vector<std::string> out;
        bool on = false;
        for (const Bytes& m : synth->Received()) {
            on = on || m == first;
            if (on) out.push_back(Hex(m));
        }
        return out;
    }
};

TEST_F(JackMapTest, KeyboardControllerArrivesAsTheMappedParameterMessages)
{
    SimSynth keyboard("Keyboard");
    ASSERT_TRUE(keyboard.ok());
    SaveChoice(kSynthOut, kSynthIn, ":Keyboard:synth-out");
    Midi_OSX_Module::Initialize_Midi_OSX();
    ASSERT_TRUE(ServerAnswered());
    ASSERT_FALSE(Midi_OSX_Module::currentSourceKBD.empty());
    Midi_Module::CCMapActive = true;
    Midi_Module::MC_CCOn = true;  // passing controllers on gives way to the map
    ASSERT_TRUE(SynthPortsConnected());
    Pause(200);

    keyboard.Say(FromHex("B0 07 40"));
    const Bytes first = FromHex("F0 01 20 01 01 00 00 04 F7");
    ASSERT_TRUE(SynthHeard(FromHex("F0 01 20 01 08 02 00 04 F7")));
    EXPECT_EQ(HeardFrom(first), (std::vector<std::string>{"F0 01 20 01 01 00 00 04 F7", "F0 01 20 01 01 18 00 04 F7",
                                                          "F0 01 20 01 08 02 00 04 F7"}));
    for (const Bytes& m : synth->Received()) EXPECT_NE(Hex(m), "B0 07 40");

    // With mapping off the controller itself goes through, and nothing is mapped.
    Midi_Module::CCMapActive = false;
    synth->ClearReceived();
    keyboard.Say(FromHex("B0 07 41"));
    ASSERT_TRUE(SynthHeard(FromHex("B0 07 41")));
    Pause(100);
    EXPECT_EQ(synth->Received().size(), 1u);
    Midi_OSX_Module::KillMidi_OSX();
}

TEST_F(JackMapTest, VirtualInputControllerReachesTheSynthesizerAndTheEditorFollows)
{
    SaveChoice(kSynthOut, kSynthIn);
    Midi_OSX_Module::Initialize_Midi_OSX();
    JackPeer sequencer("Sequencer");
    // The editor's virtual ports are there once its link thread has registered them.
    ASSERT_TRUE(WaitFor([&] { return sequencer.SendTo("Rovovez Pelvarin:Virtual-Input Port"); }));
    Midi_Module::CCMapActive = true;
    Midi_Module::VF_CCOn = true;
    ASSERT_TRUE(WaitUntilConnected(*synth));
    Pause(200);  // the sequencer's connection takes effect from the server's next graph cycle

    // Controller 52 is the synthesizer's own filter frequency: passed on, and shown as the
    // synthesizer sets it; the user's rows for controller 7 do not match it.
    sequencer.Send(FromHex("B0 34 7F"));
    ASSERT_TRUE(SynthHeard(FromHex("B0 34 7F")));
    EXPECT_TRUE(WaitFor([] { return Q_Declar::PRG_PAR[0][16] == 164; }));
    Pause(100);
    EXPECT_EQ(synth->Received().size(), 1u);
    Midi_OSX_Module::KillMidi_OSX();
}

}  // namespace
