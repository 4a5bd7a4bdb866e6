// End to end on JACK: the controller sliders window's messages at the simulated synthesizer.
#include "ccmap/ccmap_windows.h"
#include "ccmap/sliders_window.h"
#include "midi/jack_fixture.h"

namespace {

using SlidersJackTest = JackTest;

TEST_F(SlidersJackTest, SliderPositionsArriveAsControlChanges)
{
    delete CCEmu::existing();
    SaveChoice(kSynthOut, kSynthIn);
    Midi_OSX_Module::Initialize_Midi_OSX();
    ASSERT_TRUE(ServerAnswered());
    ASSERT_GE(Midi_Module::MIDI_OUT_NUMBER, 0);
    ASSERT_TRUE(SynthPortsConnected());
    CcMapWindows::ShowCCSliders();
    CCEmu* w = CCEmu::existing();
    ASSERT_TRUE(SynthHeard(FromHex("F0 01 20 01 0E F7")));  // the request for the global parameters
    w->chan->setCurrentIndex(2);
    for (int v = 0; v <= 100; v += 25) w->qSv[2]->setValue(v);
    ASSERT_TRUE(SynthHeard(FromHex("B2 14 64")));
    std::vector<std::string> heard;
    for (const Bytes& m : synth->Received())
        if (U8(m, 0) == 0xB2) heard.push_back(Hex(m));
    EXPECT_EQ(heard, (std::vector<std::string>{"B2 14 19", "B2 14 32", "B2 14 4B", "B2 14 64"}));
    delete w;
    Midi_OSX_Module::KillMidi_OSX();
}

}  // namespace
