// Whether a voice's edit buffer holds a program: every way a program gets into it, the values
// that leave an unknown program unknown, and a combo that gives the voices other programs.
#include <functional>
#include <optional>

#include "params/param_tables.h"
#include "sysex/combo_module.h"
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
        for (int v = 0; v < 4; ++v) held[static_cast<std::size_t>(v)] = Q_Declar::EditBufferHeld(v);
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
    EXPECT_FALSE(Q_Declar::EditBufferHeld(-1));
    EXPECT_FALSE(Q_Declar::EditBufferHeld(4));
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
        {"file, paste or initialise sent", [&] { ZZZZZ::Send_Edit_Program(data, "SENT"); }},
        {"parameter edited", [] { RUV_Prog_Module::PRG_Parameter(60, 10); }},
        {"step edited", [] { RUV_Seq_Module::SEQ_Parameter(3, 20); }},
    };
    for (const auto& c : cases) {
        Q_Declar::EditHeld = {};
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
        // One value the synthesizer reports says nothing of the others.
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
        {"incomplete program sent", [] { ZZZZZ::Send_Edit_Program(Bytes(100, 1), "SHORT"); }},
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
        Q_Declar::EditHeld = {true, true, true, true};
        c.run();
        EXPECT_EQ(Held(), (std::array<bool, 4>{})) << c.how;
    }
    // Combos of a bulk receive go to the banks: the voices keep their programs.
    Q_Declar::EditHeld = {true, true, true, true};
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
            Q_Declar::EditHeld = {true, true, true, true};
            {
                // Chosen in the editor, or reported by the synthesizer under the echo guard.
                std::optional<Q_Declar::EchoGuard> guard;
                if (reported) guard.emplace();
                RUV_Combo_Module::CMB_Parameter(1, c.parameter, c.value);
            }
            EXPECT_EQ(Held(), c.held) << c.parameter << " = " << c.value << (reported ? " reported" : " chosen");
        }
}

}  // namespace
