// End to end on JACK: the V-Piano plays the simulated synthesizer and shows what it plays back.
#include "controls/control_test_support.h"
#include "keyboard/keyboard_windows.h"
#include "keyboard/vpiano_window.h"
#include "midi/jack_fixture.h"

namespace {

using VPianoJackTest = JackTest;

TEST_F(VPianoJackTest, KeysAndWheelsReachTheSynthesizerAndItsNotesLightTheKeys)
{
    delete VPiano::existing();
    SaveChoice(kSynthOut, kSynthIn);
    Midi_OSX_Module::Initialize_Midi_OSX();
    ASSERT_TRUE(WaitUntilConnected(*synth));
    KeyboardWindows::ShowVPiano();
    VPiano* w = VPiano::get();
    ControlTest::Press(w->GrandP, 2, 80);
    for (int x = 3; x <= 20; ++x) ControlTest::Drag(w->GrandP, x, 80);
    ControlTest::Release(w->GrandP, 500, 400);
    ControlTest::Press(w->WheelC11, 5, 40);
    ControlTest::Drag(w->WheelC11, 5, 0);
    ControlTest::Release(w->WheelC11, 5, 0);
    ASSERT_TRUE(SynthHeard(FromHex("E0 00 40")));
    std::vector<std::string> heard;
    for (const Bytes& m : synth->Received()) heard.push_back(Hex(m));
    EXPECT_EQ(heard,
              (std::vector<std::string>{"90 24 64", "90 26 64", "80 24 00", "80 26 00", "E0 00 7F", "E0 00 40"}));

    // A note the synthesizer plays on the piano's channel lights its key, and its release frees it.
    synth->Say(FromHex("90 3C 50"));
    EXPECT_TRUE(WaitFor([&] { return w->GrandP->IsPressed(24); }));
    synth->Say(FromHex("90 3C 00"));
    EXPECT_TRUE(WaitFor([&] { return !w->GrandP->IsPressed(24); }));
    delete w;
    Midi_OSX_Module::KillMidi_OSX();
}

}  // namespace
