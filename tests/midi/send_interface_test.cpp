// The send interface: poll, silence, and which sends the virtual output receives a copy of.
#include "midi/midi_setup_reach.h"
#include "midi_test_support.h"

namespace {

using SendTest = MidiTest;

TEST_F(SendTest, SilenceSweepsAllSixteenChannels)
{
    SentLog sent;
    Midi_Module::Set_Silence();
    ASSERT_EQ(sent.messages.size(), 16u);
    for (int ch = 0; ch < 16; ++ch) EXPECT_EQ(sent.messages[ch], MakeBytes({0xB0 + ch, 0x7B, 0x00}));
}

TEST_F(SendTest, PollShowsNotConnectedAndAsksForTheIdentity)
{
    SentLog sent;
    MidiSetupReach::SetStatus("before");
    Midi_Module::POLL();
    // The MIDI Setup window shows it when it exists or once it is made; the poll makes none.
    EXPECT_EQ(MidiSetupReach::Status(), "Not Connected");
    // The request leaves once the event loop runs.
    EXPECT_TRUE(WaitFor([&] { return !sent.messages.empty(); }));
    EXPECT_EQ(sent.messages, std::vector<Bytes>{FromHex("F0 7E 7F 06 01 F7")});
    EXPECT_EQ(Q_Declar::Win_MIDI_IO, 0);
}

TEST_F(SendTest, CopiesToTheVirtualOutputFollowEachKindsSwitch)
{
    VirtualLog virt;
    enum Kind { kSysex, kCC, kCS };
    struct Case {
        const char* name;
        Kind kind;
        std::vector<int> bytes;
        bool copy;
        std::vector<bool*> on;  // switches turned on
        bool copied;
    };
    using namespace Midi_Module;
    const Case cases[] = {
        {"pitch bend always", kCC, {0xE0, 0, 0x40}, true, {}, true},
        {"note needs its switch", kCC, {0x90, 60, 100}, true, {}, false},
        {"note with its switch", kCC, {0x90, 60, 100}, true, {&VFO_NoteOn}, true},
        {"program change with controllers", kCC, {0xC0, 5, 0}, true, {&VFO_CCOn}, true},
        {"program change without", kCC, {0xC0, 5, 0}, true, {&VFO_NoteOn, &VFO_ClockOn}, false},
        {"start needs the clock switch", kCS, {0xFA}, true, {}, false},
        {"start with it", kCS, {0xFA}, true, {&VFO_ClockOn}, true},
        {"sysex follows the virtual input's switch", kSysex, {0xF0, 1, 0xF7}, true, {&VF_SysexOn}, true},
        {"not the virtual output's", kSysex, {0xF0, 1, 0xF7}, true, {&VFO_SysexOn}, false},
        {"no copy asked", kCC, {0xE0, 0, 0x40}, false, {&VFO_NoteOn, &VFO_CCOn, &VFO_ClockOn, &VF_SysexOn}, false},
        {"no copy asked, sysex", kSysex, {0xF0, 1, 0xF7}, false, {&VF_SysexOn}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetState();
        for (bool* flag : c.on) *flag = true;
        virt.messages.clear();
        Bytes message;
        for (int b : c.bytes) message += ByteOf(b);
        if (c.kind == kSysex) Send_sysex(c.copy, message);
        if (c.kind == kCC) Send_CC(c.copy, c.bytes[0], c.bytes[1], c.bytes[2]);
        if (c.kind == kCS) Send_CS(c.copy, c.bytes[0]);
        EXPECT_EQ(virt.messages, c.copied ? std::vector<Bytes>{message} : std::vector<Bytes>{});
    }
}

TEST_F(SendTest, WithoutAnOpenPortEverySendReturnsQuietly)
{
    SentLog sent;
    VirtualLog virt;
    Midi_Module::VF_SysexOn = Midi_Module::VFO_NoteOn = true;
    const std::uint64_t lost = Midi_Module::LostSends();
    for (MidiBackEnd* backEnd : {&Midi_OSX_Module::BackEnd(), &Midi_PC_Module::BackEnd()}) {
        MidiBackEnds::Use(*backEnd);
        Midi_Module::Send_sysex(true, Bytes(70000, '\x01'));
        Midi_Module::Send_sysex(true, Bytes());
        Midi_Module::Send_CC(true, 0x90, 60, 100);
        Midi_Module::Send_CS(true, 0xFC);
    }
    // Every message reached the interface whole; only the back end with virtual ports copies.
    EXPECT_EQ(sent.messages.size(), 8u);
    EXPECT_EQ(sent.messages[0].size(), 70000u);
    EXPECT_EQ(virt.messages.size(), 2u);
    // Each back end counted what could not leave.
    EXPECT_EQ(Midi_Module::LostSends() - lost, 8u);
}

}  // namespace
