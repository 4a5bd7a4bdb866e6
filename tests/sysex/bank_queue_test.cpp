// The bank message queue: element layouts, chaining of banks, joined file lengths and
// the refusal of incomplete records.
#include "sysex/bank_queue.h"

#include "sysex_fixture.h"

namespace {

class BankQueueTest : public SysexTest::SysexTestBase
{
protected:
    void SetUp() override
    {
        SysexTestBase::SetUp();
        for (int b = 0; b < 3; ++b)
            for (int c = 0; c < 128; ++c) {
                auto combo = std::make_shared<Rovovez_Combis>();
                combo->SetData(SysexTest::Pattern(64, c) + Bytes("COMBO NAME      "));
                combo->Name = "COMBO NAME      ";
                Q_Declar::RVZ_COMB[b][c] = combo;
            }
        for (int w = 0; w < 128; ++w) Q_Declar::RVZ_WAV[w] = SysexTest::Pattern(256, w);
    }
    static const std::vector<Bytes>& Q() { return *Q_Declar::Q_BANK_Q; }
    static std::size_t Joined()
    {
        std::size_t n = 0;
        for (const auto& e : Q()) n += e.size();
        return n;
    }
};

TEST_F(BankQueueTest, ProgramBankElementsAreDumpAndNameOfEachSlot)
{
    Q_Declar::RVZ_PROG[1][5]->Name = "A TWENTY CHAR NAME!!";
    RUV_Format::Format_Program_Bank(1, true);
    ASSERT_EQ(Q().size(), 128u);
    EXPECT_EQ(Joined(), 32256u);
    for (int k = 0; k < 128; ++k) {
        const Bytes& e = Q()[k];
        ASSERT_EQ(e.size(), 252u);
        EXPECT_EQ(Hex(e.substr(0, 7)), Hex(FromHex("F0 01 20 01 02 01") + ByteOf(k)));
        EXPECT_EQ(Hex(e.substr(228, 7)), Hex(FromHex("F0 01 20 01 11 01") + ByteOf(k)));
        EXPECT_EQ(RUV_Zip::UnPackData(e.substr(7, 220)), Q_Declar::RVZ_PROG[1][k]->Data);
    }
    EXPECT_EQ(Q()[5].substr(235, 16), "ENTY CHAR NAME!!");
}

TEST_F(BankQueueTest, BanksChainUntilANewQueueIsStarted)
{
    RUV_Format::Format_Program_Bank(0, true);
    RUV_Format::Format_Program_Bank(1, false);
    ASSERT_EQ(Q().size(), 256u);
    EXPECT_EQ(U8(Q()[0], 5), 0);
    EXPECT_EQ(U8(Q()[128], 5), 1);
    RUV_Format::Format_Program_Bank(2, true);
    ASSERT_EQ(Q().size(), 128u);
    EXPECT_EQ(U8(Q()[0], 5), 2);
}

TEST_F(BankQueueTest, ComboAndWaveBanksHaveTheirFileLengths)
{
    RUV_Format::Format_Combo_Bank(2, true);
    ASSERT_EQ(Q().size(), 128u);
    EXPECT_EQ(Joined(), 12800u);
    EXPECT_EQ(Hex(Q()[127].substr(0, 7)), "F0 01 20 01 22 02 7F");
    EXPECT_EQ(RUV_Zip::UnPackData(Q()[3].substr(7, 92)), Q_Declar::RVZ_COMB[2][3]->Data);

    RUV_Format::Format_Wave_Bank(true);
    ASSERT_EQ(Q().size(), 32u);
    EXPECT_EQ(Joined(), 9600u);
    for (int k = 0; k < 32; ++k) EXPECT_EQ(U8(Q()[k], 5), 96 + k);
}

TEST_F(BankQueueTest, PhantomBankNumberTravelsInTheBankByte)
{
    std::array<std::shared_ptr<Rovovez_Program>, 128> phantom;
    for (int p = 0; p < 128; ++p) phantom[p] = SysexTest::MakeProgram(p, "PHANTOM");
    RUV_Format::Format_Program_List(phantom, 42, true);
    ASSERT_EQ(Q().size(), 128u);
    for (const auto& e : Q()) {
        EXPECT_EQ(U8(e, 5), 0x2A);
        EXPECT_EQ(U8(e, 233), 0x2A);
    }
}

TEST_F(BankQueueTest, IncompleteRecordsAreSkipped)
{
    Q_Declar::RVZ_PROG[0][3].reset();
    Q_Declar::RVZ_PROG[0][4]->SetData(Bytes(10, 1));
    Q_Declar::RVZ_COMB[0][0]->SetData("");
    Q_Declar::RVZ_WAV[100] = Bytes(255, 0);
    RUV_Format::Format_Program_Bank(0, true);
    EXPECT_EQ(Q().size(), 126u);
    for (const auto& e : Q()) {
        EXPECT_EQ(e.size(), 252u);
        EXPECT_NE(U8(e, 6), 3);
        EXPECT_NE(U8(e, 6), 4);
    }
    RUV_Format::Format_Combo_Bank(0, true);
    EXPECT_EQ(Q().size(), 127u);
    RUV_Format::Format_Wave_Bank(true);
    EXPECT_EQ(Q().size(), 31u);
    // Appending before any queue exists starts one.
    Q_Declar::Q_BANK_Q.reset();
    RUV_Format::Format_Wave_Set(Q_Declar::RVZ_WAV[96], 96);
    EXPECT_EQ(Q().size(), 1u);
}

TEST_F(BankQueueTest, QueuedNamesCarryOnlySendableBytes)
{
    Q_Declar::RVZ_PROG[0][0]->Name = Bytes("Fl\xF6te\x7F", 6);
    Q_Declar::RVZ_COMB[0][0]->SetData(SysexTest::Pattern(64, 1) + Bytes("Fl\xF6te           "));
    RUV_Format::Format_Program_Bank(0, true);
    EXPECT_EQ(Q()[0].substr(235, 16), "Fl te           ");
    for (std::size_t i = 1; i + 1 < Q()[0].size(); ++i) {
        if (i == 227 || i == 228) continue;  // end of the dump, start of the name message
        EXPECT_LT(U8(Q()[0], i), 0x80) << i;
    }
    RUV_Format::Format_Combo_Bank(0, true);
    EXPECT_EQ(RUV_Zip::UnPackData(Q()[0].substr(7, 92)).substr(64), "Fl te           ");
}

}  // namespace
