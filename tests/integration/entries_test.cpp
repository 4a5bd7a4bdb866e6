// Program parameter entry, sequencer step entry and the parameter-change senders:
// what is stored, shown and sent, with the echo guard, combo-mode sync and range checks.
#include "controls/sequencer_parameter_control.h"
#include "flowpanel/zoom_window.h"
#include "mainwin/main_window.h"
#include "progedit/program_window.h"
#include "sequencer/sequencer_window.h"
#include "sequencer/step_row.h"
#include "sysex/edit_buffer.h"
#include "sysex/parameter_senders.h"
#include "sysex/program_entry.h"
#include "sysex/sequencer_steps.h"
#include "sysex/sysex_fixture.h"
#include "waves/wave_window.h"

namespace {

// The few limits these tests lean on, as the parameter tables give them.
void SetLimit(int n, int min, int max)
{
    Q_Declar::SP_Min[n] = min;
    Q_Declar::SP_Max[n] = max;
}

class EntryTest : public SysexTest::SysexTestBase
{
protected:
    void SetUp() override
    {
        SysexTestBase::SetUp();
        SetLimit(5, 0, 100);
        SetLimit(19, 0, 110);
        SetLimit(66, 30, 250);
        SetLimit(10, 0, 127);
        for (int s = 0; s < 64; ++s) SetLimit(128 + s, 0, s < 16 ? 102 : 101);
        Q_Declar::SndLab[5] = "OSC2 Fine Tune";
        Q_Declar::SndLab[128] = "Seq 1 Step 1";
        for (int v = 0; v < 4; ++v)
            if (!ModPop::PrgWin[v]) ModPop::PrgWin[v] = new PRGS;
        Flow_Graf_Module::Win_Flash = 0;
    }
    std::vector<std::string> SentHex() const
    {
        std::vector<std::string> out;
        for (const auto& m : sent.messages) out.push_back(Hex(m));
        return out;
    }
};

TEST_F(EntryTest, ProgramModeChangeIsStoredSentOnceAndShownInHex)
{
    RUV_Prog_Module::PRG_Parameter(5, 100);
    EXPECT_EQ(Q_Declar::PRG_PAR[0][5], 100);
    EXPECT_EQ(SentHex(), std::vector<std::string>{"F0 01 20 01 01 05 04 06 F7"});
    EXPECT_EQ(StatusLine::Text(), "F0 1 20 1 1 5 4 6 F7");
}

TEST_F(EntryTest, ChangeUnderTheEchoGuardIsShownButNotSentNorSynced)
{
    Q_Declar::CUR_MODE = 1;
    Q_Declar::CUR_CHANNEL = 2;
    Q_Declar::syncedit[0] = 1;
    Q_Declar::GONOT = true;
    RUV_Prog_Module::PRG_Parameter(5, 42);
    EXPECT_EQ(Q_Declar::PRG_PAR[2][5], 42);
    EXPECT_EQ(Q_Declar::PRG_PAR[0][5], 0);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(StatusLine::Text(), " OSC2 Fine Tune = 42");
}

TEST_F(EntryTest, ComboModeSendsToCurrentAndSyncedVoicesInVoiceOrder)
{
    Q_Declar::CUR_MODE = 1;
    Q_Declar::CUR_CHANNEL = 2;
    Q_Declar::syncedit = {1, 0, 0, 1, 0, 0, 0, 0};
    RUV_Prog_Module::PRG_Parameter(5, 100);
    const std::vector<std::string> expected = {
        "F0 01 20 01 51 00 F7",       "F0 01 20 01 01 05 04 06 F7", "F0 01 20 01 51 02 F7",
        "F0 01 20 01 01 05 04 06 F7", "F0 01 20 01 51 03 F7",       "F0 01 20 01 01 05 04 06 F7",
    };
    EXPECT_EQ(SentHex(), expected);
    EXPECT_EQ(Q_Declar::PRG_PAR[0][5], 100);
    EXPECT_EQ(Q_Declar::PRG_PAR[1][5], 0);
    EXPECT_EQ(Q_Declar::PRG_PAR[3][5], 100);

    sent.clear();
    Q_Declar::syncedit = {};
    RUV_Prog_Module::PRG_Parameter(5, 1);
    EXPECT_EQ(SentHex(), (std::vector<std::string>{"F0 01 20 01 51 02 F7", "F0 01 20 01 01 05 01 00 F7"}));
}

TEST_F(EntryTest, ValuesAndNumbersOutsideTheTablesAreRefused)
{
    const struct {
        int n, value;
    } refused[] = {{-1, 0}, {128, 0}, {66, 29}, {66, 251}, {5, 101}, {5, -1}};
    for (const auto& c : refused) {
        Q_Declar::PRG_PAR[0][66] = Q_Declar::PRG_PAR[0][5] = 7;
        RUV_Prog_Module::PRG_Parameter(c.n, c.value);
        EXPECT_EQ(Q_Declar::PRG_PAR[0][66], 7) << c.n << " " << c.value;
        EXPECT_EQ(Q_Declar::PRG_PAR[0][5], 7) << c.n << " " << c.value;
        EXPECT_TRUE(sent.messages.empty()) << c.n << " " << c.value;
        EXPECT_EQ(StatusLine::Text().rfind(" SYSEX REJECTED: ", 0), 0u) << StatusLine::Text();
    }
    RUV_Prog_Module::PRG_Parameter(66, 250);
    EXPECT_EQ(Q_Declar::PRG_PAR[0][66], 250);
}

TEST_F(EntryTest, OpenWindowsFollowTheirParameters)
{
    Q_Declar::Win_PrgM[0] = 1;
    Paramflow* panel = ModPop::PrgWin[0]->PRKC;
    Flash::get();
    Flow_Graf_Module::Win_Flash = 1;
    Paramflow* zoom = Flash::get()->PF;

    // The filter envelope's decay: both panels show it and their filter graphs take it.
    RUV_Prog_Module::PRG_Parameter(19, 64);
    EXPECT_EQ(panel->Value[19], 64);
    EXPECT_EQ(panel->EnvC[1]->ValueX[2], 64);
    EXPECT_EQ(zoom->Value[19], 64);
    EXPECT_EQ(zoom->EnvC[1]->ValueX[2], 64);

    auto graphs = [](Paramflow* p) {
        return std::vector<qint64>{p->EnvC[1]->SLF.cacheKey(), p->EnvC[2]->SLF.cacheKey(), p->EnvC[3]->SLF.cacheKey()};
    };
    const auto before = graphs(panel);
    RUV_Prog_Module::PRG_Parameter(5, 3);  // no envelope stage: no graph is drawn again
    EXPECT_EQ(panel->Value[5], 3);
    EXPECT_EQ(graphs(panel), before);

    // The Sequencer window is not created by a change made before it exists.
    if (!SeqF::existing()) {
        RUV_Prog_Module::PRG_Parameter(66, 99);
        EXPECT_EQ(SeqF::existing(), nullptr);
    }
    SeqF::get();
    RUV_Prog_Module::PRG_Parameter(66, 140);
    EXPECT_EQ(SeqF::get()->ParV[66]->mValue, 140);

    WavTab::get()->show();
    RUV_Prog_Module::PRG_Parameter(10, 95);
    EXPECT_EQ(WavTab::get()->UserW->text(), "---");
    RUV_Prog_Module::PRG_Parameter(10, 96);
    EXPECT_EQ(WavTab::get()->UserW->text().toStdString(), WavTab::get()->PFGrid->Cell(96, 1));
    WavTab::get()->hide();
    Q_Declar::Win_PrgM[0] = 0;
}

TEST_F(EntryTest, SequencerStepChangesRecomputeTheWrapAndSync)
{
    RUV_Seq_Module::SEQ_Parameter(0, 50);
    EXPECT_EQ(SentHex(), std::vector<std::string>{"F0 01 20 01 08 00 02 03 F7"});
    // A display call makes no window; a Sequencer window made later shows the step at once.
    EXPECT_EQ(SeqF::existing(), nullptr);
    EXPECT_FALSE(SeqF::get()->isVisible());
    EXPECT_EQ(SeqF::existing()->SeqC[0]->Shown(0), 50);

    const struct {
        int step, value, clockRes;
    } wraps[] = {{4, 101, 4}, {0, 101, 0}, {0, 3, 4}, {4, 3, 17}, {20, 101, 17}};
    for (const auto& c : wraps) {
        RUV_Seq_Module::SEQ_Parameter(c.step, c.value);
        EXPECT_EQ(Q_Declar::ClockRes, c.clockRes) << c.step << "=" << c.value;
    }

    sent.clear();
    Q_Declar::CUR_MODE = 1;
    Q_Declar::CUR_CHANNEL = 1;
    Q_Declar::syncedit = {0, 0, 0, 0, 1, 0, 0, 1};
    RUV_Seq_Module::SEQ_Parameter(35, 101);
    const std::vector<std::string> expected = {
        "F0 01 20 01 51 00 F7",       "F0 01 20 01 08 23 05 06 F7", "F0 01 20 01 51 01 F7",
        "F0 01 20 01 08 23 05 06 F7", "F0 01 20 01 51 03 F7",       "F0 01 20 01 08 23 05 06 F7",
    };
    EXPECT_EQ(SentHex(), expected);
    EXPECT_EQ(Q_Declar::SEQ_PAR[0][35], 101);
    EXPECT_EQ(Q_Declar::SEQ_PAR[2][35], 0);
    EXPECT_EQ(Q_Declar::SEQ_PAR[3][35], 101);

    sent.clear();
    Q_Declar::GONOT = true;
    RUV_Seq_Module::SEQ_Parameter(0, 60);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(StatusLine::Text(), " Seq 1 Step 1 = 60");
}

TEST_F(EntryTest, StepsOutsideTheBufferOrRangeAreRefused)
{
    const struct {
        int step, value;
    } refused[] = {{64, 0}, {127, 0}, {-1, 0}, {16, 102}, {0, 103}};
    for (const auto& c : refused) {
        RUV_Seq_Module::SEQ_Parameter(c.step, c.value);
        RUV_Seq_Module::SEQ_ParamBulk(c.step, c.value);
    }
    EXPECT_TRUE(sent.messages.empty());
    for (int s = 0; s < 64; ++s) EXPECT_EQ(Q_Declar::SEQ_PAR[0][s], 0);
    RUV_Seq_Module::SEQ_Parameter(15, 102);
    EXPECT_EQ(Q_Declar::SEQ_PAR[0][15], 102);
}

TEST_F(EntryTest, TemplateStepsGoToTheCurrentVoiceAndItsSyncedVoices)
{
    Q_Declar::CUR_MODE = 1;
    Q_Declar::CUR_CHANNEL = 2;
    Q_Declar::syncedit = {1, 1, 1, 1, 1, 1, 1, 1};
    Q_Declar::ClockRes = 9;
    Q_Declar::syncedit[5] = 0;
    RUV_Seq_Module::SEQ_ParamBulk(0, 101);
    EXPECT_EQ(SentHex(), (std::vector<std::string>{"F0 01 20 01 51 00 F7", "F0 01 20 01 08 00 05 06 F7",
                                                   "F0 01 20 01 51 02 F7", "F0 01 20 01 08 00 05 06 F7",
                                                   "F0 01 20 01 51 03 F7", "F0 01 20 01 08 00 05 06 F7"}));
    EXPECT_EQ(Q_Declar::SEQ_PAR[2][0], 101);
    EXPECT_EQ(Q_Declar::SEQ_PAR[0][0], 101);
    EXPECT_EQ(Q_Declar::SEQ_PAR[1][0], 0);
    EXPECT_EQ(Q_Declar::ClockRes, 9);
}

TEST_F(EntryTest, SendersShowOnlyTheChangeAndIgnoreTheGuard)
{
    Q_Declar::GONOT = true;
    Q_Declar::CUR_MODE = 1;
    ZZZZZ::SendProgPar(2, 5, 200);
    EXPECT_EQ(SentHex(), (std::vector<std::string>{"F0 01 20 01 51 02 F7", "F0 01 20 01 01 05 08 0C F7"}));
    EXPECT_EQ(StatusLine::Text(), "F0 1 20 1 1 5 8 C F7");
}

TEST_F(EntryTest, SlotRenamesAndProgramLoads)
{
    QMQ::get();    // the main window's opening tells the synthesizer program mode
    sent.clear();  // what follows must send nothing
    RUV_Prog_Module::BankList(2, 5, "TWENTY CHARS NAME XY");
    EXPECT_EQ(Q_Declar::RVZ_PROG[2][5]->Name, "TY CHARS NAME XY");
    EXPECT_EQ(QMQ::get()->PRGX->PrgGrd[2]->Cell(5, 1), "TY CHARS NAME XY");
    RUV_Prog_Module::BankList(1, 0, "ABC");
    EXPECT_EQ(Q_Declar::RVZ_PROG[1][0]->Name, "ABC             ");
    RUV_Prog_Module::BankList(4, 0, "X");  // no such bank: nothing happens
    RUV_Prog_Module::BankList(0, 128, "X");

    Q_Declar::CUR_CHANNEL = 3;
    const Bytes data = SysexTest::Pattern(192, 4);
    EditBuffer::Current().LoadValues(data);
    EXPECT_EQ(Q_Declar::PRG_PAR[3][127], U8(data, 127));
    EXPECT_EQ(Q_Declar::SEQ_PAR[3][0], U8(data, 128));
    EXPECT_EQ(Q_Declar::PRG_PAR[0][0], 0);

    Q_Declar::SEQ_PAR[3][0] = 101;
    RUV_Prog_Module::Disp_Sequence();
    EXPECT_EQ(Q_Declar::ClockRes, 0);
    Q_Declar::SEQ_PAR[3][0] = 5;
    Q_Declar::SEQ_PAR[3][20] = 101;
    for (int s = 1; s < 16; ++s) Q_Declar::SEQ_PAR[3][s] = 0;
    RUV_Prog_Module::Disp_Sequence();
    EXPECT_EQ(Q_Declar::ClockRes, 17);
    EXPECT_TRUE(sent.messages.empty());
}

}  // namespace
