// Transmit window: the sets an all-data transmit goes through on each model, what the status and
// the bank lists show for each element, stopping, and the delay slider.
#include <QPointer>

#include "combos/combo_banks_panel.h"
#include "midi/output_queue.h"
#include "sysex/bank_queue.h"
#include "transfer/transfer_openers.h"
#include "transfer_fixture.h"

namespace {

class TransmitTest : public TransferTest::WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        for (int w = 96; w < 128; ++w) Q_Declar::RVZ_WAV[w] = SysexTest::Pattern(256, w);
        for (int b = 0; b < 3; ++b)
            for (int n = 0; n < 128; ++n) {
                auto combo = std::make_shared<Rovovez_Combis>();
                combo->SetData(SysexTest::Pattern(64, b * 128 + n) + "COMBO           ");
                Q_Declar::RVZ_COMB[b][n] = combo;
            }
    }
    // Opens the window for the code and presses Start; with no period the whole chain of sets
    // runs within the press.
    M_TRN* Transmit(int code)
    {
        TransferWindows::OpenTransmit(code);
        M_TRN* w = M_TRN::existing();
        w->PaceByWire = false;
        w->Period = 0;
        w->StartCom->click();
        return w;
    }
    static Bytes Image(const std::function<void()>& format)
    {
        format();
        return RUV_Format::QueueImage();
    }
    Bytes Sent() const
    {
        Bytes all;
        for (const Bytes& m : sent.messages) all += m;
        return all;
    }
};

TEST_F(TransmitTest, AllDataSendsProgramsThenWavesThenOnTheFourVoiceModelTheCombos)
{
    const Bytes programs = Image([] {
        for (int b = 0; b < 4; ++b) RUV_Format::Format_Program_Bank(b, b == 0);
    });
    const Bytes waves = Image([] { RUV_Format::Format_Wave_Bank(true); });
    const Bytes combos = Image([] {
        for (int b = 0; b < 3; ++b) RUV_Format::Format_Combo_Bank(b, b == 0);
    });

    // The mono model: the window closes after the wave shapes.
    const QPointer<M_TRN> mono = Transmit(ReceiveType::AllData);
    EXPECT_TRUE(Sent() == programs + waves);
    EXPECT_EQ(sent.messages.size(), 512u * 2 + 32u);  // a program goes as its dump and its name
    EXPECT_EQ(M_TRN::existing(), nullptr);
    EXPECT_FALSE(Q_Declar::Receive_ON);
    EXPECT_EQ(Q_Declar::Receive_TYPE, 0);

    TransferTest::DropWindows();
    sent.clear();
    Model(11, 1);
    M_TRN* poly = Transmit(ReceiveType::AllData);
    EXPECT_TRUE(Sent() == programs + waves + combos);
    ASSERT_EQ(M_TRN::existing(), poly);
    EXPECT_EQ(poly->Stat->text(), "Combo Banks A - B - C  Sent!");
    EXPECT_EQ(poly->PolyAll, 0);
    EXPECT_EQ(poly->PBar->value(), 0);
    EXPECT_TRUE(poly->StartCom->isEnabled());
    // Ended: dumps that arrive now are ordinary answers again.
    EXPECT_FALSE(Q_Declar::Receive_ON);
    EXPECT_EQ(QMQ::get()->CRGX->CmbGrd[2]->Cell(127, 1), "COMBO           ");
}

TEST_F(TransmitTest, StatusAndListsFollowWhatEachElementCarries)
{
    // A queue of some programs addressed to bank C (as a phantom bank's non-empty slots are).
    std::array<std::shared_ptr<Rovovez_Program>, 128> phantom{};
    for (int n : {4, 9, 100}) {
        Bytes name = "PHANTOM " + std::to_string(n);
        name.resize(16, ' ');
        phantom[n] = SysexTest::MakeProgram(n, name);
    }
    RUV_Format::Format_Program_List(phantom, 2, true);
    Q_Declar::Receive_TYPE = ReceiveType::ProgramBankA + 2;
    M_TRN* w = M_TRN::get();
    w->PaceByWire = false;
    w->Period = 1;
    std::vector<std::string> statuses;
    auto* list = QMQ::get()->PRGX->PrgGrd[2];
    const std::string rowFive = list->Cell(5, 1);
    w->StartCom->click();
    ASSERT_TRUE(WaitUntil([&] {
        const std::string s = w->Stat->text().toStdString();
        if (statuses.empty() || statuses.back() != s) statuses.push_back(s);
        return !Q_Declar::Receive_ON;
    }));
    const std::vector<std::string> expected = {"Check Midi Communication", "Transmiting Program: C005 PHANTOM 4       ",
                                               "Transmiting Program: C010 PHANTOM 9       ",
                                               "Transmiting Program: C101 PHANTOM 100     ", "Program Bank C Sent!"};
    EXPECT_EQ(statuses, expected);
    EXPECT_EQ(list->Cell(4, 1), "PHANTOM 4       ");
    EXPECT_EQ(list->Cell(100, 1), "PHANTOM 100     ");
    EXPECT_EQ(list->Cell(5, 1), rowFive);  // rows of slots not sent keep their names
    EXPECT_EQ(sent.messages.size(), 6u);
}

TEST_F(TransmitTest, ClearingTheBusyFlagStopsAfterTheCurrentElementAndStartBeginsAgain)
{
    TransferWindows::OpenTransmit(ReceiveType::ProgramBankA);
    M_TRN* w = M_TRN::existing();
    w->PaceByWire = false;
    w->Period = 2;
    w->StartCom->click();
    EXPECT_FALSE(w->StartCom->isEnabled());
    ASSERT_TRUE(WaitUntil([&] { return w->TRNINcR > 5; }));
    Q_Declar::Receive_ON = false;
    ASSERT_TRUE(WaitUntil([&] { return !w->Sending(); }));
    const int stoppedAt = w->TRNINcR;
    const std::size_t sentThen = sent.messages.size();
    EXPECT_EQ(sentThen, static_cast<std::size_t>(2 * (stoppedAt - 1)));
    EXPECT_TRUE(w->StartCom->isEnabled());
    EXPECT_TRUE(OutputQueue::get().WaitUntilIdle(200));
    EXPECT_EQ(sent.messages.size(), sentThen);

    sent.clear();
    w->Period = 0;
    w->StartCom->click();
    ASSERT_TRUE(WaitUntil([&] { return !w->Sending(); }));
    EXPECT_EQ(sent.messages.size(), 256u);
    EXPECT_EQ(Hex(sent.messages[0].substr(0, 7)), "F0 01 20 01 02 00 00");
    EXPECT_EQ(w->Stat->text(), "Program Bank A Sent!");
}

TEST_F(TransmitTest, TheSliderKeepsTheDelayOfTheCodeAndSetsThePeriod)
{
    const struct {
        int code;
        int* delay;
        const char* caption;
    } cases[] = {{1, &Q_Declar::TimeIntTP, "Transmit Program Banks"},
                 {6, &Q_Declar::TimeIntTW, "Transmit User WaveShapes"},
                 {8, &Q_Declar::TimeIntTE, "Transmit All Data"},
                 {11, &Q_Declar::TimeIntTC, "Transmit Combos"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        TransferTest::DropWindows();
        *c.delay = 0;  // raised to 1 by the activation
        Q_Declar::Receive_TYPE = c.code;
        M_TRN* w = M_TRN::get();
        w->Event_Activate();
        EXPECT_EQ(w->SType->text(), c.caption);
        EXPECT_EQ(*c.delay, 1);
        EXPECT_EQ(w->Period, 11);  // also when the slider did not move
        w->HScroll1->setValue(100);
        EXPECT_EQ(*c.delay, 100);
        EXPECT_EQ(w->SSPanel1->text(), "1000 mS");
        EXPECT_EQ(w->Period, 1001);
        w->HScroll1->setValue(0);
        EXPECT_EQ(w->SSPanel1->text(), "0 mS");
        EXPECT_EQ(w->Period, 1);
    }
}

}  // namespace
