// The main window's name label names the current voice's program: whichever way another voice
// becomes the current one, the label follows it, and a program that goes into a voice that is not
// the current one leaves the label alone.
#include <functional>

#include "core/display_registry.h"
#include "core/test_reset.h"
#include "params/param_tables.h"
#include "sysex/combo_edit_buffer.h"
#include "sysex/combo_module.h"
#include "sysex/program_display.h"
#include "sysex_fixture.h"

namespace {

using SysexTest::Pattern;

// The main window's current-program labels, as the codec sets them.
class Labels : public ProgramDisplay::Banks
{
public:
    Labels() { link_.Attach(this); }
    void ShowCurrentName(const Bytes& shown) override { name = shown; }
    void ShowCurrentSlot(const std::string&) override {}
    void SetBankListName(int, int, const Bytes&) override {}
    void ShowSelection(int, int) override {}
    Bytes name;

private:
    DisplayLink<ProgramDisplay::Banks> link_;
};

class CurrentVoiceNameTest : public SysexTest::SysexTestBase
{
protected:
    void SetUp() override
    {
        SysexTestBase::SetUp();
        QLoadStr::LoadStrings();
        RUV_Labels_Module::LoadQMicroPar();
    }

    // Voice 4 is the current voice and holds "FAT BASS", which the label names; voice 1 holds
    // "Initial Program" or nothing (a name of an earlier program left behind), and a combo that
    // gives it B011 ("SOFT PAD") was received or none was.
    void Arrange(int mode, bool comboHeld, bool voiceHeld)
    {
        TestReset::ResetAll();  // no combo held, no voice holding a program
        SetUp();
        Q_Declar::ROVOVEZ_TYPE = 11;
        Q_Declar::RVZ_PROG[1][10]->Name = "SOFT PAD        ";
        Q_Declar::CUR_MODE = mode;
        if (comboHeld) {
            Bytes combo = Pattern(64, 5);
            combo[1] = 10;                                      // voice 1: program 11
            combo[2] = 1;                                       // of bank B
            ComboEditBuffer::Load(combo + "LAYERS          ");  // takes every voice's program back
        }
        Q_Declar::CUR_CHANNEL = 0;
        if (voiceHeld) {
            EditBuffer::Of(0).Load(Pattern(192, 1), "Initial Program");
        } else {
            EditBuffer::Of(0).Release();
            Q_Declar::SoundName[0] = "GONE BEFORE     ";
        }
        Q_Declar::CUR_CHANNEL = 3;
        EditBuffer::Of(3).Load(Pattern(192, 3), "FAT BASS");
        ASSERT_EQ(labels.name, "FAT BASS        ");
    }

    Labels labels;
};

TEST_F(CurrentVoiceNameTest, TheLabelNamesTheProgramOfTheVoiceThatBecameCurrent)
{
    const Bytes blank(16, ' ');
    const struct {
        const char* door;
        std::function<void()> run;
        int mode;  // 0 program mode, 1 combo mode
    } doors[] = {
        {"a voice row of the combo editor", [] { RUV_Combo_Module::Change_CHANNEL(0); }, 1},
        {"the synthesizer's voice select",
         [] {
             Q_Declar::EchoGuard guard;
             RUV_Combo_Module::Change_CHANNEL(0);
         },
         1},
        {"a command that selects the voice", [] { RUV_Combo_Module::SelectVoice(0); }, 1},
        {"its program window made current, combo mode", [] { RUV_Combo_Module::SetCurrentVoice(0); }, 1},
        {"its program window made current, program mode", [] { RUV_Combo_Module::SetCurrentVoice(0); }, 0},
        {"its edit buffer asked for, program mode", [] { EditBuffer::Of(0).Receive(); }, 0},
    };
    const struct {
        const char* state;
        bool comboHeld, voiceHeld;
        // The name in combo mode and in program mode: the voice's own program; while it holds
        // none, in combo mode the program the combo gives it, and none while that is unknown.
        Bytes combo, program;
    } states[] = {
        {"the voice holds a program, no combo", false, true, "Initial Program ", "Initial Program "},
        {"the voice holds a program of its own, a combo", true, true, "Initial Program ", "Initial Program "},
        {"the voice holds none, a combo", true, false, "SOFT PAD        ", blank},
        {"the voice holds none, no combo", false, false, blank, blank},
    };
    for (const auto& door : doors)
        for (const auto& s : states) {
            SCOPED_TRACE(std::string(door.door) + "; " + s.state);
            Arrange(door.mode, s.comboHeld, s.voiceHeld);
            door.run();
            EXPECT_EQ(Q_Declar::CUR_CHANNEL, 0);
            EXPECT_EQ(labels.name, door.mode ? s.combo : s.program);
        }
}

// In program mode a program sent to another voice's edit buffer leaves the current voice as it
// is (only a request makes its voice current): the label goes on naming the current voice's
// program.
TEST_F(CurrentVoiceNameTest, AProgramForAVoiceThatIsNotCurrentLeavesTheLabel)
{
    Arrange(0, false, true);
    EditBuffer::Of(0).Put(Pattern(192, 7), "OTHER VOICE");
    EXPECT_EQ(Q_Declar::CUR_CHANNEL, 3);
    EXPECT_EQ(Q_Declar::SoundName[0], "OTHER VOICE     ");
    EXPECT_EQ(labels.name, "FAT BASS        ");
}

}  // namespace
