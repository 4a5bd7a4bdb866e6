// The windows the shell connects to the program edit window's commands and the slot commands.
#include "app/window_links.h"

#include <gtest/gtest.h>

#include <QAction>
#include <functional>

#include "bankmgr/rename_window.h"
#include "ccmap/mapping_window.h"
#include "ccmap/sliders_window.h"
#include "core/global_state.h"
#include "core/program_record.h"
#include "genetics/genetics_window.h"
#include "genetics/morpher_window.h"
#include "keyboard/vpiano_window.h"
#include "mainwin/main_window.h"
#include "phantom/phantom_window.h"
#include "phantom/snapshots_window.h"
#include "progedit/program_menu_bar.h"
#include "progedit/program_top_bar.h"
#include "progedit/program_window.h"
#include "progedit/program_window_links.h"
#include "progedit/slot_commands.h"
#include "sequencer/sequencer_window.h"
#include "support/edit_buffer_testing.h"
#include "sysex/edit_buffer.h"
#include "transfer/write_program_dialog.h"
#include "waves/wave_window.h"

namespace {

class WindowLinksTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved_ = ProgramWindowLinks::Installed();
        WindowLinks::Install();
        win_ = new PRGS;
        ModPop::PrgWin[0] = win_;
    }
    void TearDown() override
    {
        ModPop::PrgWin[0] = nullptr;
        delete win_;
        ProgramWindowLinks::Installed() = saved_;
    }
    void Choose(const char* item)
    {
        QAction* action = win_->Bar->Item(item);
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }

    PRGS* win_ = nullptr;

private:
    ProgramWindowLinks::Entries saved_;
};

TEST_F(WindowLinksTest, WaveShapesOpensTheWaveWindowOnOscillatorThree)
{
    Q_Declar::Cur_OSC = 14;
    Choose("ProgramWaveShapes");
    ASSERT_NE(WavTab::existing(), nullptr);
    EXPECT_TRUE(WavTab::existing()->isVisible());
    EXPECT_EQ(Q_Declar::Cur_OSC, 10);
    EXPECT_EQ(win_->PRKBar->Stat->Caption(), "");
}

TEST_F(WindowLinksTest, WriteOpensTheWriteProgramDialog)
{
    EditBufferTesting::Hold(0);  // the window's voice holds a program to write
    Choose("EditWrite");
    ASSERT_NE(writesnd::existing(), nullptr);
    EXPECT_TRUE(writesnd::existing()->isVisible());
    writesnd::existing()->close();
}

TEST_F(WindowLinksTest, OptionsOpenTheKeyboardControllerAndGeneticsWindows)
{
    const struct {
        const char* item;
        std::function<QWidget*()> window;
    } cases[] = {{"OptionsPiano", [] { return static_cast<QWidget*>(VPiano::existing()); }},
                 {"OptionsCCSliders", [] { return static_cast<QWidget*>(CCEmu::existing()); }},
                 {"OptionsControllerMap", [] { return static_cast<QWidget*>(CntSetup::existing()); }},
                 {"GeneticsProgramGenetics", [] { return static_cast<QWidget*>(SndMut::existing()); }},
                 {"OptionsMorpher", [] { return static_cast<QWidget*>(Morpher::existing()); }}};
    for (const auto& c : cases) {
        Choose(c.item);
        QWidget* shown = c.window();
        ASSERT_NE(shown, nullptr) << c.item;
        EXPECT_TRUE(shown->isVisible()) << c.item;
        EXPECT_EQ(win_->PRKBar->Stat->Caption(), "") << c.item;
    }
}

TEST_F(WindowLinksTest, PhantomBanksAndSnapshotsOpenFromTheProgramEditAndGeneticsWindows)
{
    Choose("FilePhantomBanks");
    ASSERT_NE(PhanSnd::existing(), nullptr);
    EXPECT_TRUE(PhanSnd::existing()->isVisible());
    delete PhanSnd::existing();
    Choose("ProgramViewSnapshots");
    ASSERT_NE(SNAP::existing(), nullptr);
    EXPECT_TRUE(SNAP::existing()->isVisible());
    delete SNAP::existing();
    // The genetics window's File item is there once the shell has installed its opener.
    EXPECT_TRUE(SndMut::get()->_FilePhantomProgramBanks_Action());
    ASSERT_NE(PhanSnd::existing(), nullptr);
    EXPECT_TRUE(PhanSnd::existing()->isVisible());
    delete PhanSnd::existing();
    delete SndMut::existing();
}

TEST_F(WindowLinksTest, TheSequencerOpensAsTheMainWindowsOwn)
{
    QMQ* main = QMQ::get();
    Choose("ProgramSequencer");
    SeqF* sequencer = SeqF::existing();
    ASSERT_NE(sequencer, nullptr);
    EXPECT_EQ(sequencer->parentWidget(), main);
    EXPECT_TRUE(sequencer->isWindow());
    EXPECT_TRUE(sequencer->isVisible());
    delete sequencer;
}

TEST_F(WindowLinksTest, RenameOfAProgramSlotOpensTheRenameDialogOnThatSlot)
{
    auto program = std::make_shared<Rovovez_Program>();
    program->Name = "  Brass Pad     ";
    Q_Declar::RVZ_PROG[1][6] = program;
    ModPop::ProgramListMenu(ModPop::ProgramCommand::RenameSlot, 1, 6);
    renwin* dialog = renwin::existing();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Typex, "PB");
    EXPECT_EQ(dialog->BankX, 1);
    EXPECT_EQ(dialog->ProgX, 6);
    EXPECT_EQ(dialog->SText->text(), "Bank B: 007");
    EXPECT_EQ(dialog->EText->text(), "Brass Pad");
    dialog->PushButton1_Action();
}

}  // namespace
