// Writes into the synthesizer's slots: refused while its ports cannot carry them, and the editor's
// slot, its name and the labels that name it changed only once every message of the write left.
#include "sysex/slot_writes.h"

#include "core/display_registry.h"
#include "midi/recording_back_end.h"
#include "sysex/program_display.h"
#include "sysex_fixture.h"

namespace {

using SysexTest::MakeProgram;
using SysexTest::Pattern;

// The main window's current-program labels, as the codec sets them.
class Labels : public ProgramDisplay::Banks
{
public:
    Labels() { link_.Attach(this); }
    void ShowCurrentName(const Bytes& name) override { this->name = name; }
    void ShowCurrentSlot(const std::string& text) override { slot = text; }
    void SetBankListName(int bank, int number, const Bytes& name16) override { listed[{bank, number}] = name16; }
    void ShowSelection(int, int) override {}
    Bytes name;
    std::string slot;
    std::map<std::pair<int, int>, Bytes> listed;

private:
    DisplayLink<ProgramDisplay::Banks> link_;
};

class SlotWritesTest : public SysexTest::SysexTestBase
{
protected:
    void SetUp() override
    {
        SysexTestBase::SetUp();
        previous_ = EditBuffer::InstallRefusalBox(
            [this](const std::string& caption, const std::string& text) { told.push_back(caption + ": " + text); });
        for (int b = 0; b < 3; ++b)
            for (int n = 0; n < 128; ++n) {
                auto combo = std::make_shared<Rovovez_Combis>();
                combo->SetData(Pattern(64, n) + Bytes("OLD COMBO       "));
                Q_Declar::RVZ_COMB[b][n] = combo;
            }
    }
    void TearDown() override { EditBuffer::InstallRefusalBox(previous_); }
    DeliveringBackEnd synthesizer;
    std::vector<std::string> told;

private:
    EditBuffer::RefusalBox previous_;
};

// Each door's write as the synthesizer's side goes: its ports closed (refused with the reason,
// nothing sent), a message of it lost (nothing changes, the user is told what did not go), or all
// of it left (the slot, its name and the bank list follow).
TEST_F(SlotWritesTest, TheSlotChangesOnlyOnceEveryMessageOfTheWriteLeft)
{
    enum Side { Closed, DumpLost, NameLost, Left };
    struct Case {
        const char* what;
        Side side;
        const char* told;  // in what the user is told; nullptr: nothing
    };
    const Case cases[] = {
        {"program, ports closed", Closed, "Write: The MIDI port \":SYNTH\" has gone away: nothing was written"},
        {"program, dump lost", DumpLost, "A message to the synthesizer could not leave: B010 was not written"},
        {"program, name lost", NameLost,
         "B010's name was not written; the synthesizer's B010 holds the new program under the name it had there"},
        {"program, left", Left, nullptr},
        {"combo, ports closed", Closed, "nothing was written"},
        {"combo, lost", DumpLost, "combo B010 was not written"},
        {"combo, left", Left, nullptr},
        {"name, ports closed", Closed, "nothing was written"},
        {"name, lost", NameLost, "the name of B010 was not written"},
        {"name, left", Left, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string kind = c.what;
        told.clear();
        sent.clear();
        Q_Declar::RVZ_PROG[1][9] = MakeProgram(9, "OLD");
        Q_Declar::RVZ_COMB[1][9]->Name = "OLD COMBO       ";
        const auto program = *Q_Declar::RVZ_PROG[1][9];
        const auto combo = *Q_Declar::RVZ_COMB[1][9];
        Labels labels;
        RecordingBackEnd& backEnd = synthesizer.backEnd;
        backEnd.synthPortClosed = c.side == Closed ? "The MIDI port \":SYNTH\" has gone away" : "";
        backEnd.loses = [&c](const Bytes& m) {
            const int command = U8(m, 4);
            return (c.side == DumpLost && (command == 0x02 || command == 0x22)) ||
                   (c.side == NameLost && command == 0x11);
        };
        bool then = false;
        bool handed = false;
        if (kind.starts_with("program")) {
            handed = SlotWrites::Program(*MakeProgram(40, "NEW"), 1, 9, "Write", [&] { then = true; });
        } else if (kind.starts_with("combo")) {
            Rovovez_Combis written;
            written.SetData(Pattern(64, 40) + Bytes(16, ' '));
            written.Name = "NEW";
            handed = SlotWrites::Combo(written, 1, 9, "Write", [&] { then = true; });
        } else {
            handed = SlotWrites::ProgramName("NEW", 1, 9, "Write", [&] { then = true; });
        }
        EXPECT_EQ(handed, c.side != Closed);
        EXPECT_EQ(then, c.side == Left);
        EXPECT_EQ(sent.messages.empty(), c.side == Closed);
        if (c.told) {
            ASSERT_EQ(told.size(), 1u);
            EXPECT_NE(told[0].find(c.told), std::string::npos) << told[0];
        } else {
            EXPECT_TRUE(told.empty()) << told[0];
        }
        const bool changed = c.side == Left;
        if (kind.starts_with("combo")) {
            EXPECT_EQ(Q_Declar::RVZ_COMB[1][9]->Name, changed ? "NEW             " : "OLD COMBO       ");
            EXPECT_EQ(Q_Declar::RVZ_COMB[1][9]->Data == combo.Data, !changed);
            continue;
        }
        EXPECT_EQ(Q_Declar::RVZ_PROG[1][9]->Name, changed ? "NEW             " : "OLD");
        EXPECT_EQ(Q_Declar::RVZ_PROG[1][9]->Data == program.Data, !changed || kind.starts_with("name"));
        EXPECT_EQ(labels.listed.count(std::make_pair(1, 9)), changed ? 1u : 0u);
    }
}

// The labels that name a slot agree with its list row once it changed; a program written there
// gives the voice nothing, so whether or not the voice holds the same data, the slot label still
// names the current slot and the name stays the voice's program's.
TEST_F(SlotWritesTest, TheLabelsThatNameAWrittenSlotAgreeWithItsListRow)
{
    Q_Declar::CUR_CHANNEL = 0;
    for (const bool same : {true, false}) {
        SCOPED_TRACE(same ? "the voice holds what was written" : "the voice holds another program");
        Labels labels;
        const auto program = MakeProgram(same ? 40 : 41, "FAKE A-013");
        EditBuffer::Of(0).Load(program->Data, program->Name);
        ProgramDisplay::ShowSelection(0, 12);
        ProgramDisplay::ShowCurrentName(program->Name);
        ASSERT_TRUE(SlotWrites::Program(*MakeProgram(40, "MY BASS"), 0, 12, "Paste"));
        EXPECT_EQ(labels.listed[std::make_pair(0, 12)], "MY BASS         ");
        EXPECT_EQ(labels.slot, "A013  ");
        EXPECT_EQ(labels.name, program->Name);
        EXPECT_EQ(Q_Declar::SoundName[0], "FAKE A-013      ");
        // A new name for the program the voice holds is the voice's new name too.
        ASSERT_TRUE(SlotWrites::ProgramName("RENAMED", 0, 12, "Rename"));
        EXPECT_EQ(labels.name, same ? "RENAMED         " : program->Name);
        EXPECT_EQ(Q_Declar::SoundName[0], same ? "RENAMED         " : "FAKE A-013      ");
        // A slot the labels do not name leaves them as they are.
        const std::string slot = labels.slot;
        ASSERT_TRUE(SlotWrites::Program(*MakeProgram(42, "ELSEWHERE"), 0, 13, "Paste"));
        EXPECT_EQ(labels.slot, slot);
    }
}

}  // namespace
