// Program and combo records: copy, fill and collection from the edit buffers.
#include <gtest/gtest.h>

#include <memory>

#include "core/global_state.h"

namespace {

class RecordsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Q_Declar::ResetAll();
        // Limits as the parameter tables give them: sequence 1 steps may be off (102),
        // the other sequences reach reset (101) at most.
        for (int j = 128; j < 192; ++j) Q_Declar::SP_Max[j] = j < 144 ? 102 : 101;
    }
};

TEST_F(RecordsTest, CollectKeepsParametersAndLowersOnlyStepsAboveTheirMaximum)
{
    Q_Declar::PRG_PAR[2][0] = 200;  // no limit on program parameters
    Q_Declar::PRG_PAR[2][127] = 5;
    Q_Declar::SEQ_PAR[2][0] = 102;   // sequence 1 may be off
    Q_Declar::SEQ_PAR[2][16] = 102;  // sequence 2 may not: becomes reset
    Q_Declar::SEQ_PAR[2][63] = 77;
    Rovovez_Program p;
    p.Name = "KEEP";
    p.Cat = 7;
    p.Collect_PRG(2);  // the voice given, whichever is current
    ASSERT_TRUE(p.OK());
    EXPECT_EQ(U8(p.Data, 0), 200);
    EXPECT_EQ(U8(p.Data, 127), 5);
    EXPECT_EQ(U8(p.Data, 128), 102);
    EXPECT_EQ(U8(p.Data, 144), 101);
    EXPECT_EQ(Q_Declar::SEQ_PAR[2][16], 101);
    EXPECT_EQ(U8(p.Data, 191), 77);
    EXPECT_EQ(p.Name, "KEEP");
    EXPECT_EQ(p.Cat, 7);
}

TEST_F(RecordsTest, CopyFromSharesNothingAndKeepsEmptyRecordsEmpty)
{
    Rovovez_Program src;
    src.Name = "SRC";
    src.Cat = 3;
    Rovovez_Program copy;
    copy.Data = Bytes(192, 'x');
    copy.CopyFrom(src);
    EXPECT_FALSE(copy.OK());
    EXPECT_EQ(copy.Name, "SRC");
    EXPECT_EQ(copy.Cat, 3);

    src.SetData(Bytes(192, '\x81'));
    copy.CopyFrom(src);
    src.Data[0] = 0;
    EXPECT_EQ(U8(copy.Data, 0), 0x81);
}

TEST_F(RecordsTest, SetDataTakesAnyLengthButOnlyFullRecordsAreOK)
{
    Rovovez_Program p;
    p.SetData(Bytes(10, '\0'));
    EXPECT_FALSE(p.OK());
    EXPECT_EQ(p.GetData().size(), 10u);
    Rovovez_Combis c;
    EXPECT_EQ(c.GetData().size(), 0u);
}

TEST_F(RecordsTest, CollectComboReadsTheBufferRowByRowWithoutLimits)
{
    Q_Declar::CMB_PAR[1][2] = 3;
    Q_Declar::CMB_PAR[3][15] = 250;
    const std::string name = "INITIAL COMBO   ";
    for (int c = 0; c < 16; ++c) Q_Declar::CMB_PAR[4][c] = static_cast<unsigned char>(name[c]);
    Rovovez_Combis combo;
    combo.Name = "OTHER";
    combo.Collect_CMB();
    ASSERT_EQ(combo.Data.size(), 80u);
    EXPECT_EQ(U8(combo.Data, 18), 3);
    EXPECT_EQ(U8(combo.Data, 63), 250);
    EXPECT_EQ(combo.Data.substr(64), name);
    EXPECT_EQ(combo.Name, "OTHER");
}

TEST(KeyListSeqTest, StepTexts)
{
    const std::pair<int, const char*> cases[] = {{0, "C0"},   {1, "C0+"},   {23, "B0+"},  {24, "C1"}, {99, "C#4+"},
                                                 {100, "D4"}, {101, "RST"}, {102, "OFF"}, {103, ""},  {-1, ""}};
    for (auto [v, text] : cases) EXPECT_EQ(Q_Declar::KeyListSeq(v), text) << v;
}

TEST(GlobalStateTest, FreshStateHoldsNoRecordsAndZeroBuffers)
{
    // What an earlier test may have left behind.
    for (int b = 0; b < 4; ++b)
        for (int n = 0; n < 128; ++n) {
            Q_Declar::RVZ_PROG[b][n] = std::make_shared<Rovovez_Program>();
            Q_Declar::RVZ_COMB[b][n] = std::make_shared<Rovovez_Combis>();
        }
    Q_Declar::ROVOVEZ_TYPE = 11;
    Q_Declar::PRG_PAR[4][127] = 9;
    Q_Declar::COPY_WAVE = std::make_shared<CopyW>();
    Q_Declar::ResetAll();
    for (int b = 0; b < 4; ++b)
        for (int n = 0; n < 128; ++n) {
            EXPECT_FALSE(Q_Declar::RVZ_PROG[b][n]);
            EXPECT_FALSE(Q_Declar::RVZ_COMB[b][n]);
        }
    EXPECT_EQ(Q_Declar::ROVOVEZ_TYPE, 0);
    EXPECT_EQ(Q_Declar::PRG_PAR[4][127], 0);
    EXPECT_FALSE(Q_Declar::COPY_WAVE);
}

}  // namespace
