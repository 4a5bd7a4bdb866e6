// Whether a voice's edit buffer holds a program: every way a program gets into it, the values
// (edited or reported) that leave an unknown program unknown, and a combo that gives the voices
// other programs.
#include <algorithm>
#include <functional>
#include <optional>

#include "params/param_tables.h"
#include "sysex/combo_edit_buffer.h"
#include "sysex/combo_module.h"
#include "sysex/edit_buffer.h"
#include "sysex/object_senders.h"
#include "sysex/parameter_entries.h"
#include "sysex/program_entry.h"
#include "sysex/program_functions.h"
#include "sysex/sysex_messages.h"
#include "sysex_fixture.h"

namespace {

using RUV_Midi_Module::MidiExclRec;
using SysexTest::Pattern;

class EditHeldTest : public SysexTest::SysexTestBase
{
protected:
    void SetUp() override
    {
        SysexTestBase::SetUp();
        QLoadStr::LoadStrings();
        RUV_Labels_Module::LoadQMicroPar();
        // The four-voice model in combo mode, the synthesizer on voice 3.
        Q_Declar::ROVOVEZ_TYPE = 11;
        Q_Declar::CUR_MODE = 1;
        Q_Declar::CUR_CHANNEL = 2;
    }
    static std::array<bool, 4> Held()
    {
        std::array<bool, 4> held{};
        for (int v = 0; v < 4; ++v) held[static_cast<std::size_t>(v)] = EditBuffer::Of(v).Held();
        return held;
    }
    static Bytes ComboData(int seed)
    {
        Bytes data = Pattern(80, seed);
        for (int v = 0; v < 4; ++v) {
            data[static_cast<std::size_t>(v * 16 + 1)] = static_cast<char>(10 + v);  // program
            data[static_cast<std::size_t>(v * 16 + 2)] = static_cast<char>(v % 4);   // bank
        }
        return data;
    }
};

TEST_F(EditHeldTest, NoVoiceHoldsAProgramAtStartUp)
{
    EXPECT_EQ(Held(), (std::array<bool, 4>{}));
    // The zeros there are nobody's program: asking for a voice that does not exist says no too.
    EXPECT_FALSE(EditBuffer::Of(-1).Held());
    EXPECT_FALSE(EditBuffer::Of(4).Held());
}

TEST_F(EditHeldTest, EveryWayAProgramGetsIntoTheEditBufferHoldsItForThatVoiceOnly)
{
    const Bytes data = Pattern(192, 5);
    const struct {
        const char* way;
        std::function<void()> run;
    } cases[] = {
        {"program dump received",
         [&] { MidiExclRec(RUV_SysexMessage::ProgramDumpMessage(1, 9, RUV_Zip::PackData(data))); }},
        {"edit-buffer dump received",
         [&] { MidiExclRec(RUV_SysexMessage::EditBufferDumpMessage(RUV_Zip::PackData(data))); }},
        {"bank slot shown", [] { Program_Functions::Program_Display(Q_Declar::RVZ_PROG[2][40].get()); }},
        {"file, paste or initialise sent", [&] { EditBuffer::Current().Put(data, "SENT"); }},
    };
    for (const auto& c : cases) {
        SysexTest::HoldVoices({});
        c.run();
        EXPECT_EQ(Held(), (std::array<bool, 4>{false, false, true, false})) << c.way;
    }
}

TEST_F(EditHeldTest, ValuesThatFillNoProgramLeaveItUnknown)
{
    const Bytes data = Pattern(192, 6);
    const struct {
        const char* what;
        std::function<void()> run;
    } cases[] = {
        // One value edited or reported by the synthesizer says nothing of the others.
        {"parameter edited", [] { RUV_Prog_Module::PRG_Parameter(60, 10); }},
        {"step edited", [] { RUV_Seq_Module::SEQ_Parameter(3, 20); }},
        {"parameter from the synthesizer",
         [] {
             Q_Declar::EchoGuard guard;
             RUV_Prog_Module::PRG_Parameter(60, 10);
         }},
        {"step from the synthesizer",
         [] {
             Q_Declar::EchoGuard guard;
             RUV_Seq_Module::SEQ_Parameter(3, 20);
         }},
        // A bulk receive fills the banks, not the edit buffer.
        {"program dump of a bulk receive",
         [&] {
             Q_Declar::Receive_ON = true;
             MidiExclRec(RUV_SysexMessage::ProgramDumpMessage(1, 9, RUV_Zip::PackData(data)));
             Q_Declar::Receive_ON = false;
         }},
        {"incomplete program sent", [] { EditBuffer::Current().Put(Bytes(100, 1), "SHORT"); }},
        {"empty bank slot shown", [] { Program_Functions::Program_Display(nullptr); }},
    };
    for (const auto& c : cases) {
        c.run();
        EXPECT_EQ(Held(), (std::array<bool, 4>{})) << c.what;
    }
}

TEST_F(EditHeldTest, AComboChosenTakesBackEveryVoicesProgram)
{
    const Bytes packed = RUV_Zip::PackData(ComboData(3));
    const struct {
        const char* how;
        std::function<void()> run;
    } cases[] = {
        {"combo dump received", [&] { MidiExclRec(RUV_SysexMessage::ComboDumpMessage(1, 20, packed)); }},
        {"combo edit buffer received", [&] { MidiExclRec(RUV_SysexMessage::ComboEditBufferDumpMessage(packed)); }},
        {"combo sent to the edit buffer", [] { ZZZZZ::Send_Edit_Combo(ComboData(4), "PASTED COMBO    ", true); }},
    };
    for (const auto& c : cases) {
        SysexTest::HoldVoices({true, true, true, true});
        c.run();
        EXPECT_EQ(Held(), (std::array<bool, 4>{})) << c.how;
    }
    // Combos of a bulk receive go to the banks: the voices keep their programs.
    SysexTest::HoldVoices({true, true, true, true});
    Q_Declar::Receive_ON = true;
    MidiExclRec(RUV_SysexMessage::ComboDumpMessage(1, 20, packed));
    Q_Declar::Receive_ON = false;
    EXPECT_EQ(Held(), (std::array<bool, 4>{true, true, true, true}));
}

TEST_F(EditHeldTest, AnotherProgramForOneVoiceOfTheComboTakesBackThatVoicesOnly)
{
    const struct {
        int parameter, value;
        std::array<bool, 4> held;
    } cases[] = {
        {1, 10, {true, true, true, true}},   // the program it plays already
        {11, 90, {true, true, true, true}},  // the volume: the same program
        {1, 11, {true, false, true, true}},  // another program number
        {2, 3, {true, false, true, true}},   // another bank
    };
    for (const auto& c : cases)
        for (bool reported : {false, true}) {
            Q_Declar::CMB_PAR[1][1] = 10;
            Q_Declar::CMB_PAR[1][2] = 0;
            SysexTest::HoldVoices({true, true, true, true});
            {
                // Chosen in the editor, or reported by the synthesizer under the echo guard.
                std::optional<Q_Declar::EchoGuard> guard;
                if (reported) guard.emplace();
                RUV_Combo_Module::CMB_Parameter(1, c.parameter, c.value);
            }
            EXPECT_EQ(Held(), c.held) << c.parameter << " = " << c.value << (reported ? " reported" : " chosen");
        }
}

// Sending a voice's buffer never makes it hold a program: one that holds none is refused, sends
// nothing and stays unknown; every taker gets nothing from it and the user is told why, under the
// command's caption. Loading and sending another program does hold it.
TEST_F(EditHeldTest, SendingOrTakingABufferThatHoldsNothingIsRefusedAndHoldsNothing)
{
    std::vector<std::pair<std::string, std::string>> refused;
    const auto previous = EditBuffer::InstallRefusalBox(
        [&](const std::string& caption, const std::string& text) { refused.emplace_back(caption, text); });
    SentLog sent;
    EditBuffer& voice2 = EditBuffer::Of(2);
    EXPECT_FALSE(voice2.Send());
    EXPECT_FALSE(voice2.Program());
    EXPECT_FALSE(voice2.Take("Add Snapshot", "added"));
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(Held(), (std::array<bool, 4>{}));
    const std::string why =
        ": the edit buffer of Instrument 3 holds no program yet - none has been received or loaded.\n"
        "Receive the program from the synthesizer, or load or initialize one first.";
    EXPECT_EQ(refused, (std::vector<std::pair<std::string, std::string>>{{"Send", "Nothing was sent" + why},
                                                                         {"Add Snapshot", "Nothing was added" + why}}));
    // A voice that does not exist holds, takes and sends nothing.
    EXPECT_FALSE(EditBuffer::Of(7).Send());
    EXPECT_EQ(EditBuffer::Of(7).Voice(), -1);
    EXPECT_TRUE(sent.messages.empty());

    // Another program put into it: held, and what it sends from then on.
    const Bytes data = Pattern(192, 8);
    voice2.Put(data, "PUT");
    EXPECT_EQ(Held(), (std::array<bool, 4>{false, false, true, false}));
    sent.messages.clear();
    EXPECT_TRUE(voice2.Send());
    ASSERT_FALSE(sent.messages.empty());
    const auto dump = std::find_if(sent.messages.begin(), sent.messages.end(),
                                   [](const Bytes& m) { return m.size() == 226 && U8(m, 4) == 0x03; });
    ASSERT_NE(dump, sent.messages.end());
    // (The program as the buffer took it: each value within its parameter's range.)
    ASSERT_TRUE(voice2.Program());
    EXPECT_EQ(RUV_Zip::UnPackData(dump->substr(5, 220)), voice2.Program()->Data);
    EXPECT_EQ(voice2.Program()->Name, "PUT             ");
    EditBuffer::InstallRefusalBox(previous);
}

// What goes to the synthesizer's edit buffer goes to the voice the synthesizer has selected: in
// combo mode a voice's buffer selects its voice first (also under the echo guard, as an
// audition sends), and that voice becomes the current one. In program mode the synthesizer's one
// edit buffer needs no selection: the program goes out alone, and the voice named stays named
// without becoming current; only a request, whose answer comes back into the current voice,
// makes its voice current. A program put there chooses no slot: it need not be the program the
// combo gives the voice (here B012), so the current slot stays. A request's answer names no slot
// and is named by the current slot's: the slot the combo gives the voice becomes current.
TEST_F(EditHeldTest, WhatGoesToTheSynthesizersEditBufferGoesBehindItsVoiceInComboMode)
{
    ComboEditBuffer::Load(ComboData(3));
    Q_Declar::Cur_SBn = 3;
    Q_Declar::Cur_SPr = 99;
    const auto slotStays = [] { EXPECT_EQ(std::make_pair(Q_Declar::Cur_SBn, Q_Declar::Cur_SPr), std::make_pair(3, 99)); };
    const Bytes data = Pattern(192, 4);
    const Bytes selectVoice2 = FromHex("F0 01 20 01 51 01 F7");
    const Bytes request = FromHex("F0 01 20 01 06 F7");
    const auto isDump = [](const Bytes& m) { return m.size() == 226 && U8(m, 4) == 0x03; };
    for (bool guarded : {false, true}) {
        SCOPED_TRACE(guarded ? "under the echo guard" : "plain");
        SentLog sent;
        Q_Declar::CUR_CHANNEL = 2;
        {
            std::optional<Q_Declar::EchoGuard> guard;
            if (guarded) guard.emplace();
            EditBuffer::Of(1).Put(data, "VOICE 2");
        }
        ASSERT_GE(sent.messages.size(), 2u);
        EXPECT_EQ(sent.messages[0], selectVoice2);
        EXPECT_TRUE(isDump(sent.messages[1]));
        EXPECT_EQ(Q_Declar::CUR_CHANNEL, 1);
        EXPECT_EQ(Q_Declar::SoundName[1], "VOICE 2         ");
        slotStays();
    }
    SentLog sent;
    Q_Declar::CUR_CHANNEL = 2;
    EditBuffer::Of(1).Receive();
    EXPECT_EQ(sent.messages, (std::vector<Bytes>{selectVoice2, request}));
    EXPECT_EQ(Q_Declar::CUR_CHANNEL, 1);
    EXPECT_EQ(std::make_pair(Q_Declar::Cur_SBn, Q_Declar::Cur_SPr), std::make_pair(1, 11));

    Q_Declar::CUR_MODE = 0;
    sent.messages.clear();
    Q_Declar::CUR_CHANNEL = 2;
    EditBuffer::Of(1).Put(data, "VOICE 2");
    ASSERT_FALSE(sent.messages.empty());
    EXPECT_TRUE(isDump(sent.messages[0]));
    EXPECT_EQ(Q_Declar::CUR_CHANNEL, 2);
    EXPECT_TRUE(EditBuffer::Of(1).Held());
    sent.messages.clear();
    EditBuffer::Of(1).Receive();
    EXPECT_EQ(sent.messages, std::vector<Bytes>{request});
    EXPECT_EQ(Q_Declar::CUR_CHANNEL, 1);
}

}  // namespace
