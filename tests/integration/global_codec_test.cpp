// Global parameters: the dump, the parameter entry with its side effects, the change
// message, and the selection and Global Settings window that follow a dump.
#include "sysex/global_codec.h"

#include "combos/combo_banks_panel.h"
#include "controls/global_parameter_control.h"
#include "mainwin/main_window.h"
#include "midi/output_queue.h"
#include "params/global_value_texts.h"
#include "sysex/dump_requests.h"
#include "sysex/parameter_entries.h"
#include "sysex/sysex_fixture.h"
#include "transfer/global_settings_window.h"
#include "transfer/receive_window.h"

namespace {

using RUV_Midi_Module::MidiExclRec;
using SysexTest::GlobalDump;

std::array<int, 16> Defaults()
{
    return {3, 0, 100, 36, 120, 2, 0, 0, 0, 0, 0, 50, 1, 1, 0, 0};
}

class GlobalTest : public SysexTest::SysexTestBase
{
protected:
    void SetUp() override
    {
        SysexTestBase::SetUp();
        for (int n : {0, 2, 3, 4, 10, 11, 14, 16}) Q_Declar::SM_max[n] = 250;
        for (int v = 0; v < 13; ++v) RUV_Main::MAIN_DESC[5][v] = "DIV " + std::to_string(v);
        for (int v = 0; v <= 250; ++v) RUV_Main::MAIN_DESC[4][v] = std::to_string(v) + " BPM";
    }
    void TearDown() override
    {
        if (Glb* w = Glb::existing()) w->close();
    }
};

TEST_F(GlobalTest, DumpFillsTheFirstSixteenAndLeavesTheRest)
{
    Q_Declar::MAIN_PAR[20] = 1;
    Q_Declar::MAIN_PAR[16] = 9;
    auto values = Defaults();
    values[4] = 250;
    MidiExclRec(GlobalDump(values));
    for (int j = 0; j < 16; ++j) EXPECT_EQ(Q_Declar::MAIN_PAR[j], values[j]) << j;
    EXPECT_EQ(Q_Declar::MAIN_PAR[20], 1);
    EXPECT_EQ(Q_Declar::MAIN_PAR[16], 9);
    EXPECT_EQ(StatusLine::Text(), "F0 1 20 1 F 3 0 0 0 4");
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(GlobalTest, IncompleteOrBadDumpsAreRefusedWhole)
{
    const Bytes good = GlobalDump(Defaults());
    Bytes badNibble = good;
    badNibble[6] = 0x14;  // pair (0, 20): high nibble above 0F
    const Bytes cases[] = {good.substr(0, 35) + ByteOf(0xF7), good.substr(0, 37) + ByteOf(0) + ByteOf(0xF7), badNibble};
    for (const Bytes& m : cases) {
        Q_Declar::MAIN_PAR.fill(0);
        MidiExclRec(m);
        for (int j = 0; j < 16; ++j) EXPECT_EQ(Q_Declar::MAIN_PAR[j], 0) << Hex(m);
        EXPECT_EQ(StatusLine::Text().rfind(" SYSEX REJECTED: ", 0), 0u);
    }
    // A value a parameter cannot hold keeps the editor's value; the others are taken.
    auto values = Defaults();
    values[1] = 7;  // bank H
    Q_Declar::MAIN_PAR[1] = 2;
    MidiExclRec(GlobalDump(values));
    EXPECT_EQ(Q_Declar::MAIN_PAR[1], 2);
    EXPECT_EQ(Q_Declar::MAIN_PAR[4], 120);
}

TEST_F(GlobalTest, DumpDuringABulkReceiveDoesNotMoveItOn)
{
    Q_Declar::Receive_TYPE = 1;
    M_REC* w = M_REC::get();
    w->StartCom_Action();
    sent.clear();
    MidiExclRec(GlobalDump(Defaults()));
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_FALSE(w->RequestWaiting());
    EXPECT_TRUE(Q_Declar::Receive_ON);
    w->close();
}

TEST_F(GlobalTest, SelectionFollowsWhenBankOrProgramDiffers)
{
    const struct {
        int curBank, curProgram, dumpBank, dumpProgram;
    } cases[] = {{0, 10, 1, 10}, {0, 3, 0, 12}, {0, 3, 2, 12}};
    for (const auto& c : cases) {
        Q_Declar::Cur_SBn = c.curBank;
        Q_Declar::Cur_SPr = c.curProgram;
        auto values = Defaults();
        values[0] = c.dumpProgram;
        values[1] = c.dumpBank;
        MidiExclRec(GlobalDump(values));
        EXPECT_EQ(Q_Declar::Cur_SBn, c.dumpBank);
        EXPECT_EQ(Q_Declar::Cur_SPr, c.dumpProgram);
        EXPECT_EQ(QMQ::get()->PRGX->PrgGrd[c.dumpBank]->ListIndex(), c.dumpProgram);
    }
    EXPECT_TRUE(sent.messages.empty());

    // The dump's combo bank (global 15) is recorded only: the editor's current combo and the
    // combo lists' selection stay where the user put them.
    ComboDisplay::ShowSelection(0, 17);
    auto values = Defaults();
    values[15] = 2;
    MidiExclRec(GlobalDump(values));
    EXPECT_EQ(Q_Declar::MAIN_PAR[15], 2);
    EXPECT_EQ(Q_Declar::Cur_CBn, 0);
    EXPECT_EQ(Q_Declar::Cur_CPr, 17);
    EXPECT_EQ(QMQ::get()->CRGX->CmbGrd[0]->ListIndex(), 17);
    EXPECT_EQ(QMQ::get()->CRGX->CmbGrd[2]->ListIndex(), -1);
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(GlobalTest, OpenWindowShowsTheDump)
{
    Glb* w = Glb::get();
    w->show();
    ASSERT_EQ(Q_Declar::Win_Main, 1);  // opening asked for the dump
    auto values = Defaults();
    values[0] = 12, values[1] = 2, values[4] = 140, values[5] = 13, values[6] = 2;
    MidiExclRec(GlobalDump(values));
    EXPECT_EQ(w->ParC[4]->Value, 140);
    EXPECT_EQ(w->ParC[4]->ValueLabel, "140 BPM");
    EXPECT_EQ(w->qSc[5]->currentIndex(), 0);  // 13 is refused on receipt: the editor's 0 stays
    EXPECT_FALSE(w->qSk[6]->isChecked());     // 2 is not 1
    EXPECT_EQ(w->BankPRG->text(), "Bank C");
    values[5] = 4, values[6] = 1;
    MidiExclRec(GlobalDump(values));
    EXPECT_EQ(w->qSc[5]->currentIndex(), 4);
    EXPECT_TRUE(w->qSk[6]->isChecked());
}

TEST_F(GlobalTest, ParameterEntrySendsUnlessGuardedAndKeepsTheSelection)
{
    RUV_Main::MAIN_Parameter(4, 120);
    EXPECT_EQ(Q_Declar::MAIN_PAR[4], 120);
    ASSERT_EQ(sent.messages.size(), 1u);
    EXPECT_EQ(Hex(sent.messages[0]), "F0 01 20 01 09 04 08 07 F7");
    EXPECT_EQ(StatusLine::Text(), "F0 1 20 1 9 4 8 7 F7");

    sent.clear();
    Glb* w = Glb::get();
    w->show();
    Q_Declar::GONOT = true;
    Q_Declar::Cur_SBn = 1;
    RUV_Main::MAIN_Parameter(0, 5);
    EXPECT_EQ(Q_Declar::Cur_SPr, 5);
    EXPECT_EQ(w->ParC[0]->Value, 5);
    EXPECT_EQ(QMQ::get()->PRGX->PrgGrd[1]->ListIndex(), 5);
    EXPECT_TRUE(sent.messages.size() <= 1u);  // only the window's own dump request, if any
    for (const auto& m : sent.messages) EXPECT_EQ(Hex(m), "F0 01 20 01 0E F7");

    sent.clear();
    const struct {
        int n, value;
    } refused[] = {{41, 0}, {-1, 0}, {1, 4}, {0, 128}, {17, 3}, {4, 19}, {4, 251}};
    for (const auto& c : refused) RUV_Main::MAIN_Parameter(c.n, c.value);
    EXPECT_EQ(Q_Declar::Cur_SBn, 1);
    EXPECT_EQ(Q_Declar::Cur_SPr, 5);
    EXPECT_EQ(Q_Declar::MAIN_PAR[4], 120);
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(GlobalTest, SelectingAProgramSendsBankThenProgramThenRequestsIt)
{
    Q_Declar::GONOT = false;
    QMQ::get()->PRGX->SelectPrg(1, 3);
    std::vector<std::string> hex;
    for (const auto& m : sent.messages) hex.push_back(Hex(m));
    EXPECT_EQ(hex, (std::vector<std::string>{"F0 01 20 01 09 01 01 00 F7", "F0 01 20 01 09 00 03 00 F7",
                                             "F0 01 20 01 05 01 03 F7"}));
    sent.clear();
    QMQ::get()->PRGX->SelectPrg(4, 3);
    QMQ::get()->PRGX->SelectPrg(0, 128);
    QMQ::get()->PRGX->SelectPrg(0, -1);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(Q_Declar::Cur_SBn, 1);
}

TEST_F(GlobalTest, SelectingAProgramInComboModeSendsTheVoicesComboParameters)
{
    Q_Declar::CUR_MODE = 1;
    Q_Declar::CUR_CHANNEL = 1;
    QMQ::get()->PRGX->SelectPrg(2, 7);
    std::vector<std::string> hex;
    for (const auto& m : sent.messages) hex.push_back(Hex(m));
    EXPECT_EQ(hex, (std::vector<std::string>{"F0 01 20 01 2A 12 02 00 F7", "F0 01 20 01 2A 11 07 00 F7",
                                             "F0 01 20 01 05 02 07 F7"}));
    EXPECT_EQ(Q_Declar::CMB_PAR[1][2], 2);
    EXPECT_EQ(Q_Declar::CMB_PAR[1][1], 7);
}

TEST_F(GlobalTest, TheFourVoiceModelsPauseBeforeTheRequestIsTheQueuesNotTheCallers)
{
    Q_Declar::GONOT = false;
    QMQ* main = QMQ::get();
    for (int model : {10, 11}) {
        SCOPED_TRACE(model);
        ASSERT_TRUE(OutputQueue::get().WaitUntilIdle(1000));
        Q_Declar::ROVOVEZ_TYPE = model;
        sent.clear();
        QElapsedTimer clock;
        clock.start();
        main->PRGX->SelectPrg(2, model);
        main->CRGX->SelectCmb(1, model);
        ASSERT_EQ(sent.messages.size(), 6u);  // handed in, in order: bank, program, request, twice
        EXPECT_EQ(Hex(sent.messages[2]), model == 10 ? "F0 01 20 01 05 02 0A F7" : "F0 01 20 01 05 02 0B F7");
        EXPECT_EQ(U8(sent.messages[5], 4), 0x21);
        // The request waits in the output queue on the four-voice model only: the callers
        // returned before its pause was over.
        EXPECT_EQ(OutputQueue::get().Idle(), model == 10);
        ASSERT_TRUE(OutputQueue::get().WaitUntilIdle(1000));
        if (model == 11) {
            EXPECT_GE(clock.elapsed(), 2 * DumpRequest::kPauseAfterSelectionMs - 1);
        }
    }
}

}  // namespace
