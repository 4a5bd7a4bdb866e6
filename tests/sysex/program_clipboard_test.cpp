// The program clipboard and slot writes: copies of their own, the slots a paste reaches, and
// the program message before the name message of each slot.
#include "sysex/program_clipboard.h"

#include "core/phantom_banks.h"
#include "core/program_library.h"
#include "midi/recording_back_end.h"
#include "sysex_fixture.h"

namespace {

using SysexTest::MakeProgram;

class ProgramClipboardTest : public SysexTest::SysexTestBase
{
protected:
    void TearDown() override { Dude_Lib_Module::ClearLibrary(); }
    // What is written reaches the synthesizer: the editor's slots follow it.
    DeliveringBackEnd synthesizer;
    // Command, bank and slot of each program or name message sent.
    std::vector<std::string> Writes() const
    {
        std::vector<std::string> out;
        for (const Bytes& m : sent.messages)
            out.push_back(std::to_string(U8(m, 4)) + " " + std::to_string(U8(m, 5)) + " " + std::to_string(U8(m, 6)));
        return out;
    }
};

TEST_F(ProgramClipboardTest, CopiesAreFittedAndIndependentOfTheirSources)
{
    Q_Declar::RVZ_PROG[2][5]->Name = "SHORT";
    Q_Declar::RVZ_PROG[2][5]->Cat = 7;
    EXPECT_TRUE(ProgramClipboard::CopyBankProgram(2, 5));
    Dude_Lib_Module::AddPresetToLibLg(*MakeProgram(1, "LIB"), 4);
    EXPECT_TRUE(ProgramClipboard::CopyLibraryProgram(4, 0));
    EXPECT_FALSE(ProgramClipboard::CopyLibraryProgram(4, 1));
    EXPECT_FALSE(ProgramClipboard::CopyBankProgram(4, 0));
    ASSERT_EQ(Q_Declar::COPY_PROG_COUNT, 2);
    EXPECT_EQ(Q_Declar::PROGRAMCOPY[0]->Name, "SHORT" + Bytes(11, ' '));
    EXPECT_EQ(Q_Declar::PROGRAMCOPY[0]->Cat, 7);
    EXPECT_EQ(Q_Declar::PROGRAMCOPY[1]->Cat, 4);
    Q_Declar::RVZ_PROG[2][5]->Data[0] = 99;
    EXPECT_NE(Q_Declar::PROGRAMCOPY[0]->Data[0], 99);
    ProgramClipboard::Clear();
    EXPECT_EQ(Q_Declar::COPY_PROG_COUNT, 0);
}

TEST_F(ProgramClipboardTest, AnEmptySourceKeepsItsPlaceAndAFullClipboardTakesNoMore)
{
    Phantom_Module::PHANP[3][1] = MakeProgram(5, "PH");
    ProgramClipboard::Clear();
    EXPECT_TRUE(ProgramClipboard::CopyPhantomProgram(3, 0));  // empty slot: an empty record
    EXPECT_TRUE(ProgramClipboard::CopyPhantomProgram(3, 1));
    EXPECT_FALSE(ProgramClipboard::CopySnapshot(0));  // no snapshot there
    ASSERT_EQ(ProgramClipboard::Count(), 2);
    EXPECT_FALSE(ProgramClipboard::Entry(0)->OK());
    EXPECT_EQ(ProgramClipboard::PasteCaption(), "Paste " + Bytes(16, ' ') + "...PH" + Bytes(14, ' '));
    // Pasted into a bank the empty place is skipped, and the program lands one slot on.
    EXPECT_EQ(ProgramClipboard::PasteIntoBank(0, 40), 1);
    EXPECT_EQ(Writes(), (std::vector<std::string>{"2 0 41", "17 0 41"}));

    Q_Declar::COPY_PROG_COUNT = ProgramClipboard::kCapacity - 1;
    EXPECT_TRUE(ProgramClipboard::CopyBankProgram(1, 1));
    EXPECT_FALSE(ProgramClipboard::CopyBankProgram(1, 2));
    EXPECT_FALSE(ProgramClipboard::Append(nullptr));
    EXPECT_EQ(ProgramClipboard::Count(), ProgramClipboard::kCapacity);
    EXPECT_EQ(ProgramClipboard::Entry(ProgramClipboard::kCapacity - 1)->Data, Q_Declar::RVZ_PROG[1][1]->Data);
    EXPECT_EQ(ProgramClipboard::Entry(ProgramClipboard::kCapacity), nullptr);
}

TEST_F(ProgramClipboardTest, PasteWritesFromTheFirstSlotUpToTheBanksEnd)
{
    for (int b : {0, 1, 2, 3}) ASSERT_TRUE(ProgramClipboard::CopyBankProgram(b, 10));
    Q_Declar::PROGRAMCOPY[1]->Data.resize(100);  // no longer a program: its slot is left alone
    EXPECT_EQ(ProgramClipboard::PasteIntoBank(3, 125), 2);
    EXPECT_EQ(Writes(), (std::vector<std::string>{"2 3 125", "17 3 125", "2 3 127", "17 3 127"}));
    EXPECT_EQ(Q_Declar::RVZ_PROG[3][125]->Data, Q_Declar::RVZ_PROG[0][10]->Data);
    EXPECT_EQ(Q_Declar::RVZ_PROG[3][126]->Name, "OLD");  // untouched
    EXPECT_EQ(Q_Declar::RVZ_PROG[3][127]->Data, Q_Declar::RVZ_PROG[2][10]->Data);
    // The slots hold copies: the clipboard can be pasted again unchanged.
    Q_Declar::RVZ_PROG[3][125]->Name = "LATER";
    EXPECT_EQ(Q_Declar::PROGRAMCOPY[0]->Name, "OLD" + Bytes(13, ' '));
    EXPECT_EQ(ProgramClipboard::PasteIntoBank(4, 0), 0);
}

TEST_F(ProgramClipboardTest, SlotWriteSendsProgramThenSevenBitName)
{
    auto program = MakeProgram(3, "Na\xEFve\x7F");
    RUV_Prog_Module::Write_Program_To_Slot(*program, 1, 9);
    ASSERT_EQ(sent.messages.size(), 2u);
    EXPECT_EQ(sent.messages[0].size(), 228u);
    EXPECT_EQ(U8(sent.messages[0], 4), 0x02);
    EXPECT_EQ(sent.messages[1], FromHex("F0 01 20 01 11 01 09") + "Na ve" + Bytes(11, ' ') + FromHex("F7"));
    EXPECT_EQ(Q_Declar::RVZ_PROG[1][9]->Data, program->Data);
    sent.clear();
    RUV_Prog_Module::Write_Program_To_Slot(*MakeProgram(4, "X"), 1, 128);
    program->Data.pop_back();
    RUV_Prog_Module::Write_Program_To_Slot(*program, 1, 9);
    EXPECT_TRUE(sent.messages.empty());
}

}  // namespace
