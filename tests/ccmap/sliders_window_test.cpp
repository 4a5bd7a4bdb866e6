// The controller sliders window: what its sliders send, and what never sends.
#include "ccmap/sliders_window.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "ccmap/ccmap_windows.h"
#include "controls/control_test_support.h"
#include "core/controller_map.h"
#include "core/global_state.h"
#include "params/tables_fixture.h"
#include "support/test_env.h"
#include "support/ui/screenshot.h"
#include "sysex/parameter_entries.h"

namespace {

class SlidersTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { BuildParamTables(); }
    void SetUp() override
    {
        delete CCEmu::existing();
        Q_Declar::QHEAD = MakeBytes({0xF0, 0x01, 0x20, 0x01});
        Q_Declar::GONOT = false;
        CNtMapModule::CCEmuOn = 0;
        sent.clear();
    }
    void TearDown() override { delete CCEmu::existing(); }
    std::vector<std::string> SentHex() const
    {
        std::vector<std::string> out;
        for (const Bytes& m : sent.messages) out.push_back(Hex(m));
        return out;
    }
    SentLog sent;
};

TEST_F(SlidersTest, OpensOnTheFirstRowsAndAsksForTheGlobalParameters)
{
    CcMapWindows::ShowCCSliders();
    CCEmu* w = CCEmu::existing();
    ASSERT_TRUE(w && w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Continuous Controllers");
    EXPECT_EQ(CNtMapModule::CCEmuOn, 1);
    EXPECT_EQ(SentHex(), std::vector<std::string>{"F0 01 20 01 0E F7"});  // the request, nothing else
    EXPECT_EQ(w->qSd[0]->text(), "01. Distortion");
    EXPECT_EQ(w->qSn[0]->text(), "CC# 12");
    EXPECT_EQ(w->qSc[0]->text(), "0");
    EXPECT_EQ(w->qSd[2]->text(), "03. OSC1 FREQ");
    EXPECT_EQ(w->Mch->text(), "---");
    for (QLabel* label : w->qSp) EXPECT_EQ(label->text(), "-");

    const QImage shot = Screenshot::Take(w, "cc_sliders");
    EXPECT_EQ(shot.pixelColor(500, 200), QColor(0xB3, 0xB3, 0xB3));

    w->VScroll1->setValue(w->VScroll1->maximum());
    EXPECT_EQ(w->VScroll1->maximum(), 31);
    EXPECT_EQ(w->qSd[11]->text(), "43. Dly > Flt Inp");
    EXPECT_EQ(w->qSn[11]->text(), "CC# 109");
    EXPECT_EQ(w->qSd[7]->text(), "39. Delay 1 Level");
    w->VScroll1->setValue(18);
    EXPECT_EQ(w->qSd[0]->text(), "19. Noise Volume");  // the table's order, not the numbers'
    EXPECT_EQ(w->qSn[0]->text(), "CC# 62");
    EXPECT_EQ(SentHex().size(), 1u);  // scrolling sends nothing
}

TEST_F(SlidersTest, SlidersSendEveryPositionOnTheChosenChannel)
{
    CcMapWindows::ShowCCSliders();
    CCEmu* w = CCEmu::existing();
    sent.clear();
    for (int v : {1, 50, 100}) w->qSv[2]->setValue(v);  // OSC1 FREQ, controller 20
    EXPECT_EQ(SentHex(), (std::vector<std::string>{"B0 14 01", "B0 14 32", "B0 14 64"}));
    EXPECT_EQ(w->qSc[2]->text(), "100");
    w->chan->setCurrentIndex(15);
    w->qSv[0]->setValue(7);
    EXPECT_EQ(SentHex().back(), "BF 0C 07");

    // The window tests its own state: a guard set by someone else does not silence it, and
    // its own filling of the sliders never sends.
    Q_Declar::GONOT = true;
    w->qSv[1]->setValue(9);
    EXPECT_EQ(SentHex().back(), "BF 0D 09");
    Q_Declar::GONOT = false;
    sent.clear();
    w->VScroll1->setValue(1);
    EXPECT_EQ(w->qSv[1]->value(), 100);  // row 03 moved up with its value
    w->Command1_Action();
    for (QSlider* s : w->qSv) EXPECT_EQ(s->value(), 0);
    for (QLabel* l : w->qSc) EXPECT_EQ(l->text(), "0");
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_FALSE(Q_Declar::GONOT);
}

TEST_F(SlidersTest, ClosingHidesAndKeepsEverythingAndTheMainChannelFollowsItsParameter)
{
    Q_Declar::MAIN_PAR = {};
    RUV_Main::MAIN_Parameter(14, 5);  // before the window ever opened: nothing to show
    CcMapWindows::ShowCCSliders();
    CCEmu* w = CCEmu::existing();
    EXPECT_EQ(w->Mch->text(), "---");
    w->qSv[3]->setValue(40);
    w->chan->setCurrentIndex(3);
    w->VScroll1->setValue(2);
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(CCEmu::existing(), w);
    EXPECT_EQ(CNtMapModule::CCEmuOn, 1);
    Q_Declar::GONOT = true;  // as from the synthesizer
    RUV_Main::MAIN_Parameter(14, 16);
    Q_Declar::GONOT = false;
    sent.clear();
    CcMapWindows::ShowCCSliders();
    EXPECT_EQ(w->Mch->text(), "16");
    EXPECT_EQ(w->qSv[1]->value(), 40);
    EXPECT_EQ(w->ChnI, 3);
    EXPECT_EQ(w->TopI, 2);
    EXPECT_TRUE(sent.messages.empty());  // no second request for the global parameters
    RUV_Main::MAIN_Parameter(14, 0);
    EXPECT_EQ(w->Mch->text(), "All");
}

}  // namespace
