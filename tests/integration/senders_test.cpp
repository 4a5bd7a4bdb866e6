// Programs, wave shapes and combos sent to the synthesizer's slots and edit buffers,
// and a stored program sent and shown.
#include "combos/combo_banks_panel.h"
#include "controls/refusal_box.h"
#include "flowpanel/flow_panel.h"
#include "mainwin/main_window.h"
#include "progedit/program_window.h"
#include "support/edit_buffer_testing.h"
#include "sysex/edit_buffer.h"
#include "sysex/object_senders.h"
#include "sysex/program_entry.h"
#include "sysex/sysex_fixture.h"

namespace {

class SendersTest : public SysexTest::SysexTestBase
{
protected:
    void SetUp() override
    {
        SysexTestBase::SetUp();
        if (!ModPop::PrgWin[0]) ModPop::PrgWin[0] = new PRGS;
    }
};

TEST_F(SendersTest, WriteProgramStoresNamesAndSendsTheDumpOnly)
{
    auto p = SysexTest::MakeProgram(3, "A PROGRAM NAME OF 20");
    p->Cat = 7;
    StatusLine::Set("kept");
    ZZZZZ::Send_Write_Program(*p, 2, 5);
    ASSERT_EQ(sent.messages.size(), 1u);
    EXPECT_EQ(sent.messages[0].size(), 228u);
    EXPECT_EQ(Hex(sent.messages[0].substr(0, 7)), "F0 01 20 01 02 02 05");
    EXPECT_EQ(RUV_Zip::UnPackData(sent.messages[0].substr(7, 220)), p->Data);
    const auto& stored = Q_Declar::RVZ_PROG[2][5];
    ASSERT_NE(stored.get(), p.get());
    EXPECT_EQ(stored->Data, p->Data);
    EXPECT_EQ(stored->Name, "OGRAM NAME OF 20");
    EXPECT_EQ(stored->Cat, 7);
    EXPECT_EQ(QMQ::get()->PRGX->PrgGrd[2]->Cell(5, 1), stored->Name);
    EXPECT_EQ(StatusLine::Text(), "kept");
}

TEST_F(SendersTest, IncompleteRecordsAreRefused)
{
    Rovovez_Program empty;
    ZZZZZ::Send_Write_Program(empty, 0, 0);
    ZZZZZ::Send_Write_Program(*SysexTest::MakeProgram(1, "X"), 4, 0);
    EditBuffer::Current().Put(Bytes(100, 1), "X");
    ZZZZZ::Send_Write_Wave(Bytes(255, 1), 100);
    ZZZZZ::Send_Edit_Combo(Bytes(10, 1), "X", false);
    Rovovez_Combis combo;
    ZZZZZ::Send_Write_Combo(combo, 0, 0);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(Q_Declar::RVZ_PROG[0][0]->Name, "OLD");
    EXPECT_EQ(Q_Declar::PRG_PAR[0][0], 0);
}

TEST_F(SendersTest, EditProgramLoadsNamesAndSendsWithWindowClosed)
{
    Q_Declar::Win_PrgM[0] = 0;
    const Bytes data = SysexTest::Pattern(192, 12);
    EditBuffer::Current().Put(data, "ABC");
    EXPECT_EQ(Q_Declar::SoundName[0], "ABC             ");
    EXPECT_EQ(QMQ::get()->PRGX->CurSndT->Caption(), "ABC             ");
    EXPECT_EQ(Q_Declar::PRG_PAR[0][100], U8(data, 100));
    // The program alone: it has its name, and no name of the synthesizer's is asked for.
    ASSERT_EQ(sent.messages.size(), 1u);
    EXPECT_EQ(Hex(sent.messages[0].substr(0, 5)), "F0 01 20 01 03");
    EXPECT_EQ(RUV_Zip::UnPackData(sent.messages[0].substr(5, 220)), data);
}

TEST_F(SendersTest, CurrentSoundIsSentOnlyWhenHeldAndCollectedWithItsStepsLowered)
{
    Q_Declar::SP_Max[144] = 101;
    Q_Declar::SP_Max[128] = 102;
    Q_Declar::SoundName[0] = "CURRENT";
    Q_Declar::PRG_PAR[0][0] = 200;
    Q_Declar::SEQ_PAR[0][0] = 102;
    Q_Declar::SEQ_PAR[0][16] = 102;
    // Values that were never a program are not sent, and sending them does not make them one.
    EXPECT_FALSE(EditBuffer::Current().Send());
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_FALSE(EditBuffer::Current().Held());
    ASSERT_NE(RefusalBox::Shown(), nullptr);
    EXPECT_EQ(RefusalBox::Shown()->windowTitle(), "Send");
    delete RefusalBox::Shown();

    EditBufferTesting::Hold(Q_Declar::CUR_CHANNEL);
    EXPECT_TRUE(EditBuffer::Current().Send());
    ASSERT_FALSE(sent.messages.empty());
    const Bytes data = RUV_Zip::UnPackData(sent.messages[0].substr(5, 220));
    EXPECT_EQ(U8(data, 0), 200);
    EXPECT_EQ(U8(data, 128), 102);
    EXPECT_EQ(U8(data, 144), 101);
    EXPECT_EQ(Q_Declar::SEQ_PAR[0][16], 101);
    EXPECT_EQ(Q_Declar::SoundName[0], "CURRENT         ");
}

TEST_F(SendersTest, WaveAndComboWrites)
{
    ZZZZZ::Send_Write_Wave(SysexTest::Pattern(256, 1), 100);
    ASSERT_EQ(sent.messages.size(), 1u);
    EXPECT_EQ(sent.messages[0].size(), 300u);
    EXPECT_EQ(Hex(sent.messages[0].substr(0, 6)), "F0 01 20 01 0A 64");

    sent.clear();
    Rovovez_Combis combo;
    combo.SetData(SysexTest::Pattern(64, 4) + Bytes("OLD NAME IN DATA"));
    combo.Name = "NEW";
    ZZZZZ::Send_Write_Combo(combo, 1, 9);
    ASSERT_EQ(sent.messages.size(), 1u);
    EXPECT_EQ(Hex(sent.messages[0].substr(0, 7)), "F0 01 20 01 22 01 09");
    const Bytes record = RUV_Zip::UnPackData(sent.messages[0].substr(7, 92));
    EXPECT_EQ(record.substr(64), "NEW             ");
    EXPECT_EQ(Q_Declar::RVZ_COMB[1][9]->Data, record);
    EXPECT_EQ(Q_Declar::RVZ_COMB[1][9]->Name, "NEW             ");
    EXPECT_EQ(QMQ::get()->CRGX->CmbGrd[1]->Cell(9, 1), "NEW             ");

    sent.clear();
    ZZZZZ::Send_Edit_Combo(SysexTest::Pattern(64, 4) + Bytes("OLD NAME IN DATA"), "EDITED", true);
    ASSERT_EQ(sent.messages.size(), 1u);
    EXPECT_EQ(sent.messages[0].size(), 98u);
    EXPECT_EQ(Q_Declar::CMB_PAR[4][0], 'E');
    EXPECT_EQ(Q_Declar::CMB_PAR[1][0], U8(SysexTest::Pattern(64, 4), 16));
}

TEST_F(SendersTest, SendAndDisplayMarksTheWindowAndKeepsTheRecordName)
{
    Q_Declar::Win_PrgM[0] = 0;
    auto p = SysexTest::MakeProgram(30, "SHORT");
    p->SendnDisplay();
    EXPECT_EQ(Q_Declar::Win_PrgM[0], 1);
    EXPECT_EQ(Q_Declar::SoundName[0], "SHORT");
    EXPECT_FALSE(ModPop::PrgWin[0]->isVisible());
    EXPECT_EQ(ModPop::PrgWin[0]->PRKC->Value[50], U8(p->Data, 50));
    ASSERT_FALSE(sent.messages.empty());
    EXPECT_EQ(sent.messages[0].size(), 226u);
    Q_Declar::Win_PrgM[0] = 0;
}

}  // namespace
