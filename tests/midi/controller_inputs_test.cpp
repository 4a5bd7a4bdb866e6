// The controller-keyboard and virtual inputs: what they pass on, under which switch.
#include "midi/controller_inputs.h"

#include "midi_test_support.h"

namespace {

class InputsTest : public MidiTest
{
protected:
    std::vector<Bytes> Packets(const std::vector<std::string>& hex)
    {
        std::vector<Bytes> out;
        for (const auto& h : hex) out.push_back(FromHex(h));
        return out;
    }
    SentLog sent;
    VirtualLog virt;
    MidiInPortKbdClass keyboard;
    MidiInVirtual virtualIn;
};

TEST_F(InputsTest, KeyboardNotesPassUnderTheirSwitchAndAlwaysLightThePiano)
{
    std::vector<std::string> piano;
    MidiInputTargets::Installed().PianoNoteOn = [&](int n) { piano.push_back("on " + std::to_string(n)); };
    MidiInputTargets::Installed().PianoNoteOff = [&](int n) { piano.push_back("off " + std::to_string(n)); };
    Key_Piano_Module::VPiano_Win = 1;
    Midi_Module::MC_NoteOn = true;
    Midi_Module::VFO_NoteOn = true;
    keyboard.Read(Packets({"90 3C 64"}));
    EXPECT_EQ(sent.messages, std::vector<Bytes>{FromHex("90 3C 64")});
    EXPECT_EQ(sent.copies, std::vector<bool>{true});
    EXPECT_EQ(virt.messages, std::vector<Bytes>{FromHex("90 3C 64")});

    sent.clear();
    Midi_Module::MC_NoteOn = false;
    keyboard.Read(Packets({"90 3E 64", "91 40 64", "90 3E 00"}));
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(piano, (std::vector<std::string>{"on 60", "on 62", "off 62"}));
}

TEST_F(InputsTest, KeyboardControllersAreMappedInsteadOfPassedWhileTheMapIsOn)
{
    Midi_Module::MC_CCOn = true;
    Midi_Module::CCMapActive = true;
    keyboard.Read(Packets({"B0 07 64"}));
    EXPECT_TRUE(sent.messages.empty());
    Midi_Module::CCMapActive = false;
    keyboard.Read(Packets({"B0 07 64", "E0 00 40", "D0 10"}));
    EXPECT_EQ(sent.messages, (std::vector<Bytes>{FromHex("B0 07 64"), FromHex("E0 00 40"), FromHex("D0 10")}));
}

TEST_F(InputsTest, ShortMessagesPassWithTheirOwnLength)
{
    // A padded program change would be followed by a stray running-status byte.
    Midi_Module::MC_PrgOn = Midi_Module::MC_ClockOn = true;
    keyboard.Read(Packets({"C0 05", "F8", "FA", "F2 10 20"}));
    EXPECT_EQ(sent.messages, (std::vector<Bytes>{FromHex("C0 05"), FromHex("F8"), FromHex("FA"), FromHex("F2 10 20")}));
    sent.clear();
    // Malformed packets (data missing, a status byte where data belongs) are not passed on.
    keyboard.Read(Packets({"C1", "C0 F8", "F2 10"}));
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(InputsTest, SysexPassesOnlyWithItsSwitchAndWhole)
{
    const std::vector<std::string> dump = {"F0 01 20 01 02 00 05", "11 22 33", "44 F7"};
    for (bool on : {false, true}) {
        sent.clear();
        Midi_Module::MC_SysexOn = on;
        Midi_Module::VF_SysexOn = on;
        keyboard.Read(Packets(dump));
        virtualIn.Read(Packets(dump));
        if (!on) {
            EXPECT_TRUE(sent.messages.empty());
            continue;
        }
        const Bytes whole = FromHex("F0 01 20 01 02 00 05 11 22 33 44 F7");
        EXPECT_EQ(sent.messages, (std::vector<Bytes>{whole, whole}));
        EXPECT_EQ(sent.copies, (std::vector<bool>{false, false}));
    }
    // A switched-off SysEx at the keyboard ends the rest of its list.
    sent.clear();
    Midi_Module::MC_SysexOn = false;
    Midi_Module::MC_NoteOn = true;
    keyboard.Read(Packets({"F0 01 F7", "90 3C 64"}));
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(InputsTest, VirtualInputPassesWithoutCopiesAndStopsAtASwitchedOffKind)
{
    Midi_Module::VFO_NoteOn = Midi_Module::VFO_CCOn = true;
    Midi_Module::VF_NoteOn = true;
    virtualIn.Read(Packets({"B0 07 64", "90 3C 64"}));
    EXPECT_EQ(sent.messages, std::vector<Bytes>{FromHex("90 3C 64")});
    EXPECT_EQ(sent.copies, std::vector<bool>{false});
    EXPECT_TRUE(virt.messages.empty());

    sent.clear();
    Midi_Module::VF_NoteOn = false;
    Midi_Module::VF_CCOn = true;
    virtualIn.Read(Packets({"90 3C 64", "B0 07 64"}));
    EXPECT_TRUE(sent.messages.empty());

    // With the map on, a controller from the virtual input is passed on as well.
    Midi_Module::CCMapActive = true;
    virtualIn.Read(Packets({"B0 07 64"}));
    EXPECT_EQ(sent.messages, std::vector<Bytes>{FromHex("B0 07 64")});
}

// The plain back end's controller input: keys shown on the piano's channel only, a Note On with
// velocity 0 as a release, nothing sent by hand but SysEx under its switch.
TEST_F(InputsTest, PlainBackEndKeyboardShowsKeysAndSendsOnlySysex)
{
    std::vector<std::string> piano;
    MidiInputTargets::Installed().PianoNoteOn = [&](int n) { piano.push_back("on " + std::to_string(n)); };
    MidiInputTargets::Installed().PianoNoteOff = [&](int n) { piano.push_back("off " + std::to_string(n)); };
    Key_Piano_Module::VPiano_Win = 1;
    Key_Piano_Module::MIDI_CH = 1;
    Midi_Module::MC_NoteOn = Midi_Module::MC_CCOn = true;
    Midi_PC_Module::KeyboardDeviceData(0x91, 60, 100);
    Midi_PC_Module::KeyboardDeviceData(0x91, 60, 0);
    Midi_PC_Module::KeyboardDeviceData(0x81, 62, 64);
    Midi_PC_Module::KeyboardDeviceData(0x90, 64, 100);  // another channel
    Midi_PC_Module::KeyboardDeviceData(0xA1, 65, 100);  // key pressure is no key
    Midi_PC_Module::KeyboardDeviceData(0xB1, 7, 100);
    EXPECT_EQ(piano, (std::vector<std::string>{"on 60", "off 60", "off 62"}));
    EXPECT_TRUE(sent.messages.empty());

    Midi_PC_Module::KeyboardDeviceLongData(FromHex("F0 01 20 01 F7"));
    EXPECT_TRUE(sent.messages.empty());
    Midi_Module::MC_SysexOn = true;
    Midi_PC_Module::KeyboardDeviceLongData(FromHex("F0 01 20 01 F7"));
    EXPECT_EQ(sent.messages, std::vector<Bytes>{FromHex("F0 01 20 01 F7")});
}

}  // namespace
