// Initial program and combo: the generated resource, the built-in fallback, and bank initialisation.
#include "sysex/initial_data.h"

#include <QDir>
#include <QFile>

#include "mainwin/main_window.h"
#include "params/param_tables.h"
#include "support/ui/modal_answer.h"
#include "sysex/initial_program_data.h"
#include "sysex/sysex_fixture.h"
#include "sysex/value_limits.h"

namespace {

class InitialDataTest : public SysexTest::SysexTestBase
{
protected:
    void SetUp() override
    {
        SysexTestBase::SetUp();
        RUV_Initial_Module::ResetForTests();
    }
    void TearDown() override
    {
        qputenv("RV_RESOURCES_DIR", TestEnv::ResourcesDir().c_str());
        RUV_Initial_Module::ResetForTests();
    }
    static Bytes BuiltIn()
    {
        const auto& r = InitialProgramData::Record();
        return Bytes(reinterpret_cast<const char*>(r.data()), r.size());
    }
};

TEST_F(InitialDataTest, GeneratedResourceHoldsTheBuiltInRecord)
{
    EXPECT_EQ(TestEnv::ReadFile(TestEnv::ResourcesDir() + "/Initialprogram.rvp"), BuiltIn());
    Rovovez_Program p;
    p.Cat = 5;
    EXPECT_FALSE(RUV_Initial_Module::Initial_PRG(p));
    EXPECT_EQ(p.Data, BuiltIn());
    EXPECT_EQ(p.Name, "INITIAL PRG     ");
    EXPECT_EQ(p.Cat, 5);
}

TEST_F(InitialDataTest, EveryValueLiesWithinItsLimits)
{
    QLoadStr::LoadStrings();
    RUV_Labels_Module::LoadQMicroPar();
    // Unbuilt tables accept every byte: the check below would then prove nothing.
    ASSERT_NE(Q_Declar::SP_Max[0], 0) << "parameter tables not built";
    const Bytes r = BuiltIn();
    for (int n = 0; n < 192; ++n) EXPECT_TRUE(ValueLimits::ProgramValueOK(n, U8(r, n))) << n << " = " << U8(r, n);
}

TEST_F(InitialDataTest, MissingOrShortResourceFallsBackToTheBuiltInProgramOnce)
{
    const QString dir = QDir::tempPath() + "/rv_initial_test";
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    qputenv("RV_RESOURCES_DIR", dir.toLocal8Bit());
    for (const Bytes& content : {Bytes(), Bytes(100, 1)}) {
        RUV_Initial_Module::ResetForTests();
        if (!content.empty()) TestEnv::WriteFile(dir.toStdString() + "/Initialprogram.rvp", content);
        // One notice for the two uses: a second one would wait for an answer that never comes.
        ModalAnswer::ClickNext("OK");
        Rovovez_Program a, b;
        RUV_Initial_Module::Initial_PRG(a);
        RUV_Initial_Module::Initial_PRG(b);
        EXPECT_EQ(ModalAnswer::Pending(), 0);
        EXPECT_EQ(a.Data, BuiltIn());
        EXPECT_TRUE(b.OK());
    }
    // A longer file gives its first 192 bytes, not unpacked.
    RUV_Initial_Module::ResetForTests();
    const Bytes longer = SysexTest::Pattern(226, 3);
    TestEnv::WriteFile(dir.toStdString() + "/Initialprogram.rvp", longer);
    Rovovez_Program c;
    RUV_Initial_Module::Initial_PRG(c);
    EXPECT_EQ(c.Data, longer.substr(0, 192));
    QDir(dir).removeRecursively();
}

TEST_F(InitialDataTest, InitialComboLayout)
{
    Rovovez_Combis c;
    c.OK = true;
    EXPECT_FALSE(RUV_Initial_Module::Initial_CMB(c));
    ASSERT_EQ(c.Data.size(), 80u);
    EXPECT_EQ(U8(c.Data, 0), 4);
    for (int v = 1; v < 4; ++v) EXPECT_EQ(U8(c.Data, 16 * v), 0);
    for (int v = 0; v < 4; ++v) {
        EXPECT_EQ(U8(c.Data, 16 * v + 6), 120);
        EXPECT_EQ(U8(c.Data, 16 * v + 13), 127);
        EXPECT_EQ(U8(c.Data, 16 * v + 9), 36);
    }
    EXPECT_EQ(c.Data.substr(64), "INITIAL COMBO   ");
    EXPECT_EQ(c.Name, "INITIAL COMBO   ");
    EXPECT_TRUE(c.OK);
}

TEST_F(InitialDataTest, BankInitialisationGivesDistinctRecordsAndRenamesTheList)
{
    auto& listC = *QMQ::get()->PRGX->PrgGrd[2];
    const std::string beforeB = QMQ::get()->PRGX->PrgGrd[1]->Cell(0, 1);
    RUV_Initial_Module::initial_PRG_bank(2, true);
    for (int s = 0; s < 128; ++s) {
        EXPECT_EQ(Q_Declar::RVZ_PROG[2][s]->Data, BuiltIn());
        EXPECT_EQ(Q_Declar::RVZ_PROG[2][s]->Cat, 0);
        EXPECT_EQ(listC.Cell(s, 1), "INITIAL PRG     ");
    }
    EXPECT_NE(Q_Declar::RVZ_PROG[2][0].get(), Q_Declar::RVZ_PROG[2][1].get());
    EXPECT_EQ(Q_Declar::RVZ_PROG[1][0]->Name, "OLD");
    EXPECT_EQ(QMQ::get()->PRGX->PrgGrd[1]->Cell(0, 1), beforeB);
    EXPECT_TRUE(sent.messages.empty());

    listC.SetCell(0, 1, "KEEP");
    RUV_Initial_Module::initial_PRG_bank(2, false);
    EXPECT_EQ(listC.Cell(0, 1), "KEEP");
}

}  // namespace
