// The program edit window: its layout and zoom, activation, names, redraw, keys, and what
// each of its commands and top-bar buttons sends and changes.
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <functional>

#include "controls/refusal_box.h"
#include "core/key_piano.h"
#include "core/key_state.h"
#include "core/snapshots.h"
#include "flowpanel/flow_panel.h"
#include "flowpanel/zoom_window.h"
#include "midi/midi_send.h"
#include "progedit/program_menu_bar.h"
#include "progedit/program_top_bar.h"
#include "progedit/program_window_fixture.h"
#include "progedit/slot_commands.h"
#include "sequencer/sequencer_run_control.h"
#include "sequencer/sequencer_window.h"
#include "sequencer/step_row.h"
#include "skin/section_menu.h"
#include "support/edit_buffer_testing.h"
#include "support/ui/screenshot.h"
#include "sysex/combo_edit_buffer.h"
#include "sysex/combo_module.h"
#include "sysex/dispatcher.h"
#include "sysex/edit_buffer.h"
#include "sysex/initial_data.h"
#include "sysex/packing.h"
#include "sysex/parameter_entries.h"
#include "sysex/program_clipboard.h"
#include "sysex/program_entry.h"
#include "sysex/sequencer_steps.h"
#include "sysex/sysex_messages.h"
#include "transfer/write_program_dialog.h"

namespace {

using FlowTest::ParameterChange;

class ProgramWindowTest : public ProgramTest::Base
{
protected:
    void TearDown() override
    {
        KeyState::ReleaseAll();
        Key_Piano_Module::notes.fill(0);
        RUV_Midi_Module::Seq_State = false;
        ProgramTest::Base::TearDown();
    }
    QSize Content() const { return win->Content()->size(); }
    // The edit-buffer dump of a 192-byte program.
    static std::string EditBufferDump(const Bytes& data)
    {
        return Hex(FromHex("F0 01 20 01 03") + RUV_Zip::PackData(data) + ByteOf(0xF7));
    }
    static Bytes EditState(int voice)
    {
        Bytes b;
        for (int n = 0; n < 128; ++n) b += ByteOf(Q_Declar::PRG_PAR[voice][n]);
        for (int s = 0; s < 64; ++s) b += ByteOf(Q_Declar::SEQ_PAR[voice][s]);
        return b;
    }
};

// On a screen as wide as the panel the window opens at full size; on a narrower one it opens
// fitted: the panel scaled to the window's width, whole in view, and following the window's width.
TEST_F(ProgramWindowTest, OpensHiddenAndFitsTheScreen)
{
    const struct {
        int screen;
        int ftw;
        QRect panel;
        QSize content;
    } cases[] = {
        {1920, 100, {-2, 36, 1647, 665}, {1646, 700}}, {1700, 100, {-2, 36, 1647, 665}, {1646, 700}},
        {1646, 0, {0, 36, 1641, 667}, {1641, 700}},    {1600, 0, {0, 36, 1595, 648}, {1595, 684}},
        {1366, 0, {0, 36, 1361, 553}, {1361, 589}},
    };
    FlowTest::FillVoice(0, 8);
    EditBufferTesting::Hold(0);  // the panel shows the voice's program
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        Q_Declar::ScreenRes = c.screen;
        MakeWindows(10);
        EXPECT_FALSE(win->isVisible());
        EXPECT_EQ(win->windowTitle(), "Untitled");
        EXPECT_EQ(win->FTW, c.ftw);
        EXPECT_EQ(Content(), c.content);
        EXPECT_EQ(win->PRKC->geometry(), c.panel);
    }
    win->Disp_Sound();
    win->show();
    Screenshot::Take(win, "program_edit_opened_on_1366");
    // Fitted, the panel follows the window's width.
    win->resize(1000, win->height());
    EXPECT_EQ(win->PRKC->size(), QSize(1000, 406));
    // At full size the toggle brings the panel's right-hand end into view, and back.
    Q_Declar::ScreenRes = 1920;
    MakeWindows(10);
    win->ButtonArr1_ChangeValue(1);
    EXPECT_EQ(win->PRKC->x(), Content().width() - 1647);
    win->ButtonArr1_ChangeValue(0);
    EXPECT_EQ(win->PRKC->x(), 0);
}

TEST_F(ProgramWindowTest, ResolutionCommandsScaleThePanelAndSizeTheWindow)
{
    const struct {
        const char* item;
        QSize panel, content;
    } cases[] = {
        {"Resolution25", {411, 167}, {411, 200}},
        {"Resolution50", {823, 334}, {823, 367}},
        {"Resolution75", {1235, 502}, {1235, 535}},
        {"Resolution90", {1482, 602}, {1482, 635}},
        // 100 % asks for 1647 x 703, more than the window's largest size.
        {"Resolution100", {1647, 670}, {1646, 700}},
    };
    for (const auto& c : cases) {
        Choose(win, c.item);
        EXPECT_EQ(win->PRKC->size(), c.panel) << c.item;
        EXPECT_EQ(win->PRKC->pos(), QPoint(0, 36)) << c.item;
        EXPECT_EQ(Content(), c.content) << c.item;
    }
    // The toggle is left as it was by a zoom; the zoom puts the panel's left edge at 0.
    win->ButtonArr1->SetValue(1);
    win->ButtonArr1_ChangeValue(1);
    Choose(win, "Resolution60");
    EXPECT_EQ(win->PRKC->x(), 0);
    EXPECT_EQ(win->ButtonArr1->Value, 1);

    // Fit to window: the panel follows the window's width, the window keeps its height.
    win->show();
    win->resize(1000, win->height());
    const int height = Content().height();
    Choose(win, "ResolutionFit");
    EXPECT_EQ(win->FTW, 0);
    EXPECT_EQ(win->PRKC->size(), QSize(1000, 406));
    win->resize(1200, win->height());
    EXPECT_EQ(win->PRKC->size(), QSize(1200, 488));
    EXPECT_EQ(Content().height(), height);
    Choose(win, "Resolution50");
    win->resize(900, win->height());
    EXPECT_EQ(win->PRKC->size(), QSize(823, 334));
}

TEST_F(ProgramWindowTest, ActivationMakesItsVoiceCurrentAndHidesTheZoom)
{
    MakeWindows(11);
    Q_Declar::CUR_MODE = 1;
    SeqF* sequencer = SeqF::get();  // showing voice 1
    Q_Declar::SEQ_PAR[2][3] = 88;
    Activate(ModPop::PrgWin[2]);
    EXPECT_EQ(Q_Declar::CUR_CHANNEL, 2);
    EXPECT_EQ(Q_Declar::Win_PrgM[2], 1);
    EXPECT_EQ(ModPop::PrgWin[2]->windowTitle(), "Instrument 3");
    EXPECT_EQ(sequencer->SeqC[0]->Shown(3), 88);  // the Sequencer window follows the voice
    delete sequencer;
    Q_Declar::CUR_MODE = 0;
    Activate(ModPop::PrgWin[1]);
    EXPECT_EQ(Q_Declar::CUR_CHANNEL, 1);
    EXPECT_EQ(ModPop::PrgWin[1]->windowTitle(), "Program Edit");

    ModPop::PrgWin[1]->PRKC->FlashMe(5);
    Flow_Graf_Module::Win_Flash = 1;
    ASSERT_TRUE(Flash::existing()->isVisible());
    Activate(ModPop::PrgWin[3]);
    EXPECT_FALSE(Flash::existing()->isVisible());
    EXPECT_EQ(Q_Declar::CUR_CHANNEL, 3);
}

TEST_F(ProgramWindowTest, SetNameKeepsTheStoredNameForAnEmptyOne)
{
    EditBufferTesting::Hold(0);
    Q_Declar::SoundName[0] = "BASS            ";
    win->SetName("", "");
    EXPECT_EQ(win->PRKBar->CurSndN->text(), "A:000");
    EXPECT_EQ(Q_Declar::SoundName[0], "BASS            ");
    EXPECT_EQ(win->PRKBar->CurSndT->Caption(), "");
    win->SetName("", "LEAD");
    EXPECT_EQ(Q_Declar::SoundName[0], "LEAD");
    EXPECT_EQ(win->PRKBar->CurSndT->Caption(), "LEAD");
    EXPECT_EQ(win->PRKBar->CurSndN->text(), "A:000");
    win->SetName("B012  ", "PAD");
    EXPECT_EQ(win->PRKBar->CurSndN->text(), "B012  ");
}

// The header (slot label and name) belongs to the program the window shows: while Instrument 1's
// edit buffer holds none (before any arrived, and after a combo gave the voice a program not
// received) it names none above the notice, and a program coming in again is named again.
TEST_F(ProgramWindowTest, TheHeaderNamesNoProgramWhileTheVoiceHoldsNone)
{
    MakeWindows(11);
    Q_Declar::CUR_MODE = EditorMode::Combo;
    PRGS* one = ModPop::PrgWin[0];
    ModPop::SoundShow(0, true, "", "");
    auto header = [one] { return one->PRKBar->CurSndN->text().toStdString() + "|" + one->PRKBar->CurSndT->Caption(); };
    EXPECT_TRUE(one->NotReceived->isVisibleTo(one));
    EXPECT_EQ(header(), "|");

    const auto warm = ProgramTest::Program(4, "WARM BASS");
    EditBuffer::Of(0).Load(warm->Data, warm->Name);
    one->SetName("A:000", Q_Declar::SoundName[0]);
    EXPECT_FALSE(one->NotReceived->isVisibleTo(one));
    EXPECT_EQ(header(), "A:000|WARM BASS       ");

    // A combo gives voice 1 another program, which the editor has not received.
    RUV_Combo_Module::CMB_Parameter(0, 1, Q_Declar::CMB_PAR[0][1] + 1);
    ASSERT_FALSE(EditBuffer::Of(0).Held());
    EXPECT_TRUE(one->NotReceived->isVisibleTo(one));
    EXPECT_EQ(one->NotReceived->text().toStdString().rfind("No program received for Instrument 1.", 0), 0u);
    EXPECT_EQ(header(), "|");
    one->Disp_Sound();  // a redraw names nothing either
    EXPECT_EQ(header(), "|");
    Screenshot::Take(one, "program_window_header_without_program");

    const auto lead = ProgramTest::Program(9, "LEAD");
    EditBuffer::Of(0).Load(lead->Data, lead->Name);
    EXPECT_EQ(header(), "A:000|LEAD            ");
    Screenshot::Take(one, "program_window_header_with_program");
    Q_Declar::CUR_MODE = EditorMode::Program;
}

TEST_F(ProgramWindowTest, RedrawShowsTheVoicesProgramAndItsResetStep)
{
    FlowTest::FillVoice(0, 4);
    const struct {
        std::vector<int> resets;
        int clockRes;
    } cases[] = {{{5}, 5}, {{20}, 17}, {{}, 17}, {{3, 9}, 3}};
    for (const auto& c : cases) {
        for (int s = 0; s < 64; ++s) Q_Declar::SEQ_PAR[0][s] = s % 100;
        for (int r : c.resets) Q_Declar::SEQ_PAR[0][r] = 101;
        win->Disp_Sound();
        EXPECT_EQ(Q_Declar::ClockRes, c.clockRes);
    }
    for (int n = 0; n < 128; ++n) EXPECT_EQ(win->PRKC->Value[n], Q_Declar::PRG_PAR[0][n]) << n;
    EXPECT_EQ(win->PRKC->EnvC[2]->ValueX[1], Q_Declar::PRG_PAR[0][26]);
    EXPECT_EQ(win->PRKC->EnvC[3]->ValueX[4] >= 0, true);
    EXPECT_EQ(win->PRKC->Slider[0][9].isNull(), false);
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(ProgramWindowTest, KeysGoToThePanelFirstThenToTheNoteEntry)
{
    Q_Declar::PRG_PAR[0][60] = 10;
    win->Disp_Sound();
    FlowTest::MoveTo(win->PRKC, FlowTest::Centre(*win->PRKC, 60));
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(win, &up);
    EXPECT_TRUE(up.isAccepted());
    QKeyEvent note(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, "z");
    QApplication::sendEvent(win, &note);
    EXPECT_TRUE(note.isAccepted());
    QKeyEvent other(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, "7");
    QApplication::sendEvent(win, &other);
    EXPECT_TRUE(other.isAccepted());
    ASSERT_EQ(sent.messages.size(), 2u);
    EXPECT_EQ(Hex(sent.messages[0]), ParameterChange(60, 11));
    EXPECT_EQ(U8(sent.messages[1], 0), 0x90);
}

TEST_F(ProgramWindowTest, TopBarButtonsSendTheirMessages)
{
    FlowTest::FillVoice(0, 8);
    EditBufferTesting::Hold(0);  // the voice's program
    Q_Declar::SoundName[0] = "MY SOUND        ";
    Activate(win);
    sent.clear();
    PRKBarCon* bar = win->PRKBar;

    bar->ButC_Click(3);  // Receive
    EXPECT_EQ(Sent(), std::vector<std::string>{"F0 01 20 01 06 F7"});

    sent.clear();
    const Bytes state = EditState(0);
    bar->ButC_Click(4);  // Send: the edit state as it stands, under the voice's name
    ASSERT_FALSE(sent.messages.empty());
    EXPECT_EQ(Hex(sent.messages[0]), EditBufferDump(state));
    EXPECT_EQ(Q_Declar::SoundName[0], "MY SOUND        ");

    // Copy, change the program, Paste: the copied program goes back to the edit buffer.
    bar->ButC_Click(1);
    ASSERT_EQ(Q_Declar::COPY_PROG_COUNT, 1);
    EXPECT_EQ(Q_Declar::PROGRAMCOPY[0]->Data, state);
    EXPECT_EQ(Q_Declar::PROGRAMCOPY[0]->Name, "MY SOUND        ");
    Q_Declar::PRG_PAR[0][7] = 1;
    sent.clear();
    bar->ButC_Click(2);
    ASSERT_FALSE(sent.messages.empty());
    EXPECT_EQ(Hex(sent.messages[0]), EditBufferDump(state));
    EXPECT_EQ(win->PRKC->Value[7], U8(state, 7));

    // Initial: the initial program under the name "Initial Program", shown.
    sent.clear();
    win->hide();
    bar->ButC_Click(0);
    ASSERT_FALSE(sent.messages.empty());
    EXPECT_EQ(Hex(sent.messages[0]), EditBufferDump(RUV_Initial_Module::InitialRecord()));
    EXPECT_EQ(Q_Declar::SoundName[0], "Initial Program ");
    EXPECT_EQ(win->PRKBar->CurSndT->Caption(), "Initial Program ");
    EXPECT_TRUE(win->isVisible());
    EXPECT_EQ(win->PRKC->Value[0], U8(RUV_Initial_Module::InitialRecord(), 0));
}

TEST_F(ProgramWindowTest, SequencerControlsOfTheTopBar)
{
    PRKBarCon* bar = win->PRKBar;
    Midi_Rovovez_Module::songpos = 77;
    FlowTest::Press(bar->SeqRes, {5, 5});
    EXPECT_TRUE(bar->SeqRes->Down);
    EXPECT_EQ(Sent(), std::vector<std::string>{"F0 01 20 01 04 F7"});
    EXPECT_EQ(Midi_Rovovez_Module::songpos, 0);
    FlowTest::Release(bar->SeqRes, {40, 40});  // released elsewhere: only the picture changes back
    EXPECT_FALSE(bar->SeqRes->Down);
    EXPECT_EQ(sent.messages.size(), 1u);

    sent.clear();
    for (int click = 0; click < 2; ++click) {
        FlowTest::Press(bar->SeqOnOFFClass1, {5, 5});
        FlowTest::Release(bar->SeqOnOFFClass1, {5, 5});
    }
    FlowTest::Press(bar->SeqOnOFFClass1, {5, 5});
    FlowTest::Release(bar->SeqOnOFFClass1, {200, 5});  // released off the control: no click
    EXPECT_EQ(Sent(), (std::vector<std::string>{"F0 01 20 01 12 F7", "FA", "F0 01 20 01 12 F7", "FC"}));
    EXPECT_FALSE(RUV_Midi_Module::Seq_State);
}

TEST_F(ProgramWindowTest, MenuBarHasItsSixMenusAndEveryCommandIsBound)
{
    PrgBar* bar = win->Bar;
    QStringList menus;
    for (QAction* a : bar->actions()) menus.push_back(a->text());
    EXPECT_EQ(menus, (QStringList{"&File", "&Edit", "Options", "Program", "Resolution", "View"}));
    EXPECT_EQ(bar->Menu("GeneticsMenu")->title(), "Options");
    const QList<QAction*> commands = bar->Commands();
    EXPECT_EQ(commands.size(), 29);
    int separators = 0;
    for (QAction* a : bar->actions())
        for (QAction* item : a->menu()->actions()) separators += item->isSeparator();
    EXPECT_EQ(separators, 4);
    const struct {
        const char* item;
        const char* caption;
        const char* keys;
    } shortcuts[] = {
        {"FileProgramLibrarian", "Rovovez Bank Manager/Librarian", "Ctrl+L"},
        {"FilePhantomBanks", "Phantom Program Banks", "Ctrl+Shift+Alt+L"},
        {"FileClose", "Close", "Ctrl+W"},
        {"EditInit", "Initialize", "Ctrl+I"},
        {"EditWrite", "Write", "Ctrl+Y"},
        {"OptionsPiano", "V-Piano", "Ctrl+P"},
        {"ProgramAddSnapshot", "Add Snapshot", "Ctrl+A"},
        {"ProgramViewSnapshots", "View Snapshots", "Ctrl+Shift+Alt+A"},
        {"ProgramSequencer", "Sequencer", "Ctrl+S"},
        {"OptionsMorpher", "Morpher", ""},
        {"ResolutionFit", "Fit to window", ""},
    };
    for (const auto& s : shortcuts) {
        QAction* a = bar->Item(s.item);
        ASSERT_NE(a, nullptr) << s.item;
        EXPECT_EQ(a->text(), s.caption);
        EXPECT_EQ(a->shortcut(), QKeySequence(s.keys)) << s.item;
    }
    // Every command item runs one of the window's actions; nothing else does.
    std::set<QString> names;
    for (QAction* a : commands) names.insert(a->objectName());
    EXPECT_EQ(names.size(), 29u);
    EXPECT_FALSE(win->RunCommand("UntitledSeparator"));
    EXPECT_FALSE(win->RunCommand("FileMenu"));
}

TEST_F(ProgramWindowTest, CommandsThatOpenOtherWindowsOrSayTheyCannot)
{
    auto& links = ProgramWindowLinks::Installed();
    int shown = 0;
    QWidget* waveParent = nullptr;
    links.ShowBankManager = [&] { ++shown; };
    links.ShowWaveShapes = [&](QWidget* parent) { waveParent = parent; };
    links.ShowGenetics = nullptr;
    Choose(win, "FileProgramLibrarian");
    EXPECT_EQ(shown, 1);
    Q_Declar::Cur_OSC = 14;
    Choose(win, "ProgramWaveShapes");
    EXPECT_EQ(Q_Declar::Cur_OSC, 10);
    EXPECT_EQ(waveParent, win);
    Choose(win, "GeneticsProgramGenetics");
    EXPECT_EQ(win->PRKBar->Stat->Caption(), "Program Genetics: not available");

    // The Sequencer: filled without sending, the guard put back, the window shown.
    Choose(win, "ProgramSequencer");
    EXPECT_FALSE(Q_Declar::GONOT);
    EXPECT_EQ(Q_Declar::Win_SeqF, 1);
    ASSERT_NE(SeqF::existing(), nullptr);
    EXPECT_TRUE(SeqF::existing()->isVisible());
    SeqF::existing()->hide();
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(ProgramWindowTest, CloseHidesAndTheWindowStaysOpenToTheCodec)
{
    Activate(win);
    Choose(win, "FileClose");
    EXPECT_FALSE(win->isVisible());
    EXPECT_EQ(Q_Declar::Win_PrgM[0], 1);
    win->show();
    EXPECT_FALSE(win->close());
    EXPECT_FALSE(win->isVisible());
    EXPECT_EQ(ModPop::PrgWin[0], win);
    RUV_Prog_Module::PRG_Parameter(60, 44);
    EXPECT_EQ(win->PRKC->Value[60], 44);

    // Once quitting is confirmed, the window really closes.
    ProgramWindowLinks::Installed().Quitting = [] { return true; };
    win->show();
    EXPECT_TRUE(win->close());
    EXPECT_EQ(Q_Declar::Win_PrgM[0], 0);
}

TEST_F(ProgramWindowTest, SnapshotAndSingleProgramFiles)
{
    FlowTest::FillVoice(0, 9);
    EditBufferTesting::Hold(0);  // the voice's program
    Q_Declar::SoundName[0] = "  WIDE PAD      ";
    const Bytes state = EditState(0);
    const int before = QSnapShots::SnapPrgCount;
    Choose(win, "ProgramAddSnapshot");
    ASSERT_EQ(QSnapShots::SnapPrgCount, before + 1);
    EXPECT_EQ(QSnapShots::SnapPrg[before]->Data, state);
    EXPECT_EQ(QSnapShots::SnapPrg[before]->Name, "  WIDE PAD      ");

    const std::string path = TestEnv::SettingsDir() + "/wide.rvp";
    AnswerDialogs(path);
    Choose(win, "FileSaveSingleProgram");
    EXPECT_EQ(dialogNames, std::vector<std::string>{"WIDE PAD"});
    EXPECT_EQ(TestEnv::ReadFile(path), FromHex(EditBufferDump(state)));
    EXPECT_TRUE(sent.messages.empty());

    // Loading it back sends it to the edit buffer and redraws; a cancelled load sends nothing.
    FlowTest::FillVoice(0, 1);
    Choose(win, "FileLoadSingleProgram");
    ASSERT_FALSE(sent.messages.empty());
    EXPECT_EQ(Hex(sent.messages[0]), EditBufferDump(state));
    EXPECT_EQ(win->PRKC->Value[12], U8(state, 12));
    sent.clear();
    AnswerDialogs(std::nullopt);
    Choose(win, "FileLoadSingleProgram");
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(ProgramWindowTest, TheNameLabelAsksForTheRenameDialog)
{
    EditBufferTesting::Hold(0);
    win->SetName("", "OLD NAME        ");
    Bytes asked = "-";
    ProgramWindowLinks::Installed().RenameProgram = [&](int, const Bytes& name) { asked = name; };
    win->PRKBar->CurSndT_Click();
    EXPECT_EQ(asked, "OLD NAME        ");
    ProgramWindowLinks::Installed().RenameProgram = nullptr;
    win->PRKBar->CurSndT_Click();
    EXPECT_EQ(win->PRKBar->Stat->Caption(), "Rename: not available");
}

TEST_F(ProgramWindowTest, PanelEditsShowTheirStatusOnTheTopBar)
{
    Q_Declar::PRG_PAR[0][65] = 0;
    win->Disp_Sound();
    FlowTest::Press(win->PRKC, {126 + 5, 6 + 5});
    EXPECT_EQ(win->PRKBar->Stat->Caption(), "Sync:  ON");
    EXPECT_EQ(Sent(), std::vector<std::string>{ParameterChange(65, 1)});
}

// Every command of a window, from its menu bar or its top bar, acts on the window's voice, not on
// the voice the synthesizer selected while the window stayed in front: a command that goes to the
// synthesizer's edit buffer selects the window's voice there first, the others name the voice.
TEST_F(ProgramWindowTest, WithFourVoicesEveryCommandActsOnItsWindowsVoiceNotTheOneTheSynthesizerSelected)
{
    MakeWindows(11);
    Q_Declar::CUR_MODE = 1;
    PRGS* shown = ModPop::PrgWin[1];
    FlowTest::FillVoice(4, 50);  // a scratch row: a program within every parameter's limits
    auto pasted = ProgramTest::Program(0, "PASTED          ");
    pasted->SetData(EditState(4));
    const std::string loadPath =
        TestEnv::WriteFile(TestEnv::SettingsDir() + "/pasted.rvp", FromHex(EditBufferDump(pasted->Data)));
    const std::string savePath = TestEnv::SettingsDir() + "/saved.rvp";
    auto& links = ProgramWindowLinks::Installed();
    int writeVoice = -1;
    int renameVoice = -1;  // the voice the rename dialog is opened on
    QWidget* waveParent = nullptr;
    links.ShowWriteProgram = [&](int voice) { writeVoice = voice; };
    links.RenameProgram = [&](int voice, const Bytes&) { renameVoice = voice; };
    links.ShowWaveShapes = [&](QWidget* parent) { waveParent = parent; };
    const std::string selectVoice1 = "F0 01 20 01 51 01 F7";
    Bytes state;  // voice 1's edit buffer before the command

    const auto menu = [](const char* item) { return [item](PRGS* w) { Choose(w, item); }; };
    const auto button = [](int index) { return [index](PRGS* w) { w->PRKBar->ButC_Click(index); }; };
    const auto copied = [&] {
        ASSERT_EQ(Q_Declar::COPY_PROG_COUNT, 1);
        EXPECT_EQ(Q_Declar::PROGRAMCOPY[0]->Data, state);
        EXPECT_EQ(ModPop::Trimmed(Q_Declar::PROGRAMCOPY[0]->Name), "VOICE 1");
        EXPECT_TRUE(sent.messages.empty());
    };
    // The whole program went to the edit buffer of voice 1 on the synthesizer and in the editor.
    const auto sentToVoice1 = [&](const Bytes& data) {
        ASSERT_GE(sent.messages.size(), 2u);
        EXPECT_EQ(Hex(sent.messages[0]), selectVoice1);
        EXPECT_EQ(Hex(sent.messages[1]), EditBufferDump(data));
    };
    const auto loadedIntoVoice1 = [&] {
        sentToVoice1(pasted->Data);
        EXPECT_EQ(EditState(1), pasted->Data);
        EXPECT_EQ(shown->PRKC->Value[12], U8(pasted->Data, 12));
    };
    const auto pastedIntoVoice1 = [&] {
        loadedIntoVoice1();
        EXPECT_EQ(Q_Declar::SoundName[1], "PASTED          ");
    };
    const auto initialisedVoice1 = [&] {
        sentToVoice1(RUV_Initial_Module::InitialRecord());
        EXPECT_EQ(Q_Declar::SoundName[1], "Initial Program ");
    };
    const auto writesVoice1 = [&] { EXPECT_EQ(writeVoice, 1); };
    const struct {
        const char* command;
        std::function<void(PRGS*)> run;
        std::function<void()> check;
        // The voice current afterwards: the window's where the command went to the synthesizer's
        // edit buffer (selected there first) or opened a window that shows the current voice;
        // a command that only takes or names the window's voice leaves the current one alone.
        int current;
    } cases[] = {
        {"Edit > Copy", menu("EditCopy"), copied, 3},
        {"Copy button", button(1), copied, 3},
        {"Edit > Paste", menu("EditPaste"), pastedIntoVoice1, 1},
        {"Paste button", button(2), pastedIntoVoice1, 1},
        {"Edit > Initialize", menu("EditInit"), initialisedVoice1, 1},
        {"Initial button", button(0), initialisedVoice1, 1},
        {"Edit > Write", menu("EditWrite"), writesVoice1, 3},
        {"Write button", button(5), writesVoice1, 3},
        {"File > Load Single Program",
         [&](PRGS* w) {
             AnswerDialogs(loadPath);
             Choose(w, "FileLoadSingleProgram");
         },
         loadedIntoVoice1, 1},
        {"File > Save Single Program",
         [&](PRGS* w) {
             AnswerDialogs(savePath);
             Choose(w, "FileSaveSingleProgram");
         },
         [&] { EXPECT_EQ(TestEnv::ReadFile(savePath), FromHex(EditBufferDump(state))); }, 3},
        {"Program > Add Snapshot", menu("ProgramAddSnapshot"),
         [&] {
             const auto& last = QSnapShots::SnapPrg[static_cast<std::size_t>(QSnapShots::SnapPrgCount - 1)];
             EXPECT_EQ(last->Data, state);
         },
         3},
        {"Send button", button(4), [&] { sentToVoice1(state); }, 1},
        {"Receive button", button(3),
         [&] {
             EXPECT_EQ(Sent(), (std::vector<std::string>{selectVoice1, "F0 01 20 01 06 F7"}));
             // The answer is voice 1's program.
             RUV_Midi_Module::MidiExclRec(FromHex(EditBufferDump(pasted->Data)));
             EXPECT_EQ(EditState(1), pasted->Data);
         },
         1},
        {"Program > Sequencer", menu("ProgramSequencer"),
         [&] {
             ASSERT_NE(SeqF::existing(), nullptr);
             for (int k = 0; k < 16; ++k) EXPECT_EQ(SeqF::existing()->SeqC[0]->Shown(k), U8(state, 128 + k)) << k;
             SeqF::existing()->hide();
         },
         1},
        {"Program > Wave Shapes", menu("ProgramWaveShapes"), [&] { EXPECT_EQ(waveParent, shown); }, 1},
        {"name label", [](PRGS* w) { w->PRKBar->CurSndT_Click(); },
         [&] {
             EXPECT_EQ(renameVoice, 1);
             EXPECT_TRUE(sent.messages.empty());
         },
         3},
    };
    for (const auto& c : cases) {
        for (int v = 0; v < 4; ++v) {
            FlowTest::FillVoice(v, v + 1);
            Q_Declar::SoundName[v] = "VOICE " + std::to_string(v) + Bytes(9, ' ');
            EditBufferTesting::Hold(v);
        }
        ProgramClipboard::CopyOnly(*pasted);
        Activate(shown);
        // The synthesizer selects voice 3 while this window stays in front, showing voice 1.
        RUV_Midi_Module::MidiExclRec(FromHex("F0 01 20 01 51 03 F7"));
        ASSERT_EQ(Q_Declar::CUR_CHANNEL, 3);
        state = EditState(1);
        const Bytes other = EditState(3);
        writeVoice = -1;
        renameVoice = -1;
        waveParent = nullptr;
        sent.clear();
        SCOPED_TRACE(c.command);
        c.run(shown);
        c.check();
        EXPECT_EQ(Q_Declar::CUR_CHANNEL, c.current);
        EXPECT_TRUE(EditState(3) == other) << "voice 3 changed";
        EXPECT_EQ(Q_Declar::SoundName[3], "VOICE 3" + Bytes(9, ' '));
    }
}

// Every edit made in a window, on its panel, in the panel's menus and envelope graphs and in the
// zoom window the panel fills, reaches the window's voice while another voice is the current one.
// In combo mode, where the synthesizer selected that other voice, the window's voice is selected
// when it becomes the current voice, and only then; each change still goes out behind its own
// voice select, as the codec sends every change in combo mode. In program mode nothing but the
// change is sent.
TEST_F(ProgramWindowTest, WithFourVoicesEveryPanelEditReachesItsWindowsVoice)
{
    MakeWindows(11);
    Pref_Module::Pref_Control[1] = 1;  // knobs follow vertical drags
    PRGS* shown = ModPop::PrgWin[1];
    const auto at = [](Paramflow* panel, int slot, int dx, int dy) {
        return QPoint(panel->LeftX[slot] + dx, panel->TopX[slot] + dy);
    };
    const auto drag = [](QWidget* panel, QPoint from, std::vector<QPoint> path) {
        FlowTest::Press(panel, from);
        for (QPoint p : path) FlowTest::DragTo(panel, p);
        FlowTest::Release(panel, path.back());
    };
    const auto choose = [at](std::vector<QString> path, int slot) {
        return [=](PRGS* w) {
            FlowTest::ChooseInMenu(path);
            FlowTest::Press(w->PRKC, at(w->PRKC, slot, 10, 9));
        };
    };
    const auto knobDrag = [&](PRGS* w) {
        const QPoint knob = FlowTest::Centre(*w->PRKC, 60);
        drag(w->PRKC, knob, {knob - QPoint(0, 3), knob - QPoint(0, 5)});
    };
    const auto arrowKey = [](PRGS* w) {
        FlowTest::MoveTo(w->PRKC, FlowTest::Centre(*w->PRKC, 60));
        FlowTest::Key(w, Qt::Key_Up);
    };
    const auto switchPress = [&](PRGS* w) { FlowTest::Press(w->PRKC, at(w->PRKC, 65, 5, 5)); };
    const auto shapeDrag = [&](PRGS* w) { drag(w->PRKC, at(w->PRKC, 10, 20, 9), {at(w->PRKC, 10, 23, 9)}); };
    const auto envelopeDrag = [&](PRGS* w) {
        const EnvFlowClass& graph = *w->PRKC->EnvC[1];
        const QPoint handle = at(w->PRKC, 201, int(graph.XX[1]), int(graph.YY[1]));
        drag(w->PRKC, handle, {handle + QPoint(5, 0), handle + QPoint(10, 0)});
    };
    const auto zoomKnobDrag = [&](PRGS* w) {
        ModPop::PrgWin[3]->PRKC->FlashMe(5);  // filled from another voice's window before
        const QPoint noise(380, 100);
        FlowTest::Press(w->PRKC, noise, Qt::RightButton);
        FlowTest::Release(w->PRKC, noise, Qt::RightButton);
        Flash* zoom = Flash::existing();
        ASSERT_TRUE(zoom->isVisible());
        ASSERT_EQ(zoom->windowTitle(), "NOISE");
        const QPoint knob = zoom->PF->mapFrom(zoom, QPoint(9 + 25, 28 + 25));
        drag(zoom->PF, knob, {knob - QPoint(0, 10)});
    };
    const struct {
        const char* edit;
        int n;      // the parameter it sets
        int start;  // what the window's voice holds before
        std::function<void(PRGS*)> run;
        std::vector<int> values;  // sent in this order; the last stays
    } cases[] = {
        {"knob drag", 60, 40, knobDrag, {43, 45}},
        {"arrow key", 60, 40, arrowKey, {41}},
        {"switch", 65, 0, switchPress, {1}},
        {"shape field", 10, 20, shapeDrag, {23}},
        {"envelope handle", 18, 38, envelopeDrag, {43, 48}},
        {"value menu", 62, 0, choose({"RIGHT"}, 62), {2}},
        {"destination menu", 43, 0, choose({"RING MOD", "OSC 4->3"}, 43), {18}},
        {"source menu", 85, 0, choose({"LFO 1"}, 85), {5}},
        {"zoom window", 60, 40, zoomKnobDrag, {50}},
    };
    // The combo gives voice 2 B041 and voice 4 A008: the synthesizer's selection of voice 4 makes
    // A008 the current slot, and an edit of voice 2 chooses no program, so A008 stays current.
    Bytes combo(80, '\0');
    combo[1 * 16 + 2] = 1;
    combo[1 * 16 + 1] = 40;
    combo[3 * 16 + 2] = 0;
    combo[3 * 16 + 1] = 7;
    ComboEditBuffer::Load(combo);
    for (const int mode : {1, 0}) {
        Q_Declar::CUR_MODE = mode;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.edit) + (mode == 1 ? " in combo mode" : " in program mode"));
            for (int v = 0; v < 4; ++v) {
                FlowTest::FillVoice(v, v + 1);
                EditBufferTesting::Hold(v);
            }
            Q_Declar::PRG_PAR[1][c.n] = c.start;
            for (int p = 19; p <= 21; ++p) Q_Declar::PRG_PAR[1][p] = 20 + p;  // the envelope's other stages
            ModPop::SoundShow(1, true, "", "");
            Activate(shown);
            // Another voice becomes the current one while this window stays in front: in combo
            // mode the synthesizer selects voice 3, in program mode another window's voice.
            if (mode == 1) {
                RUV_Midi_Module::MidiExclRec(FromHex("F0 01 20 01 51 03 F7"));
            } else {
                RUV_Combo_Module::SetCurrentVoice(3);
            }
            ASSERT_EQ(Q_Declar::CUR_CHANNEL, 3);
            if (mode == 1) {
                ASSERT_EQ(std::make_pair(Q_Declar::Cur_SBn, Q_Declar::Cur_SPr), std::make_pair(0, 7));
            }
            const auto slot = std::make_pair(Q_Declar::Cur_SBn, Q_Declar::Cur_SPr);
            const std::string label = shown->PRKBar->CurSndN->text().toStdString();
            std::array<Bytes, 4> before;
            for (int v = 0; v < 4; ++v) before[v] = EditState(v);
            sent.clear();

            c.run(shown);
            EXPECT_EQ(Q_Declar::CUR_CHANNEL, 1);
            EXPECT_EQ(std::make_pair(Q_Declar::Cur_SBn, Q_Declar::Cur_SPr), slot) << "the edit chose another slot";
            EXPECT_EQ(shown->PRKBar->CurSndN->text().toStdString(), label) << "the window's slot label changed";
            EXPECT_EQ(Q_Declar::PRG_PAR[1][c.n], c.values.back());
            EXPECT_EQ(shown->PRKC->Value[c.n], c.values.back());
            for (int v : {0, 2, 3}) EXPECT_TRUE(EditState(v) == before[v]) << "voice " << v << " changed";
            std::vector<std::string> expected;
            if (mode == 1) expected.push_back("F0 01 20 01 51 01 F7");
            for (int value : c.values) {
                if (mode == 1) expected.push_back("F0 01 20 01 51 01 F7");
                expected.push_back(ParameterChange(c.n, value));
            }
            EXPECT_EQ(Sent(), expected);
        }
    }
}

// The Sequencer window that a press on a window's sequencer rows opens shows that window's voice.
TEST_F(ProgramWindowTest, TheSequencerOpenedFromAPanelShowsItsWindowsVoice)
{
    MakeWindows(11);
    Q_Declar::CUR_MODE = 1;
    for (int v = 0; v < 4; ++v) FlowTest::FillVoice(v, v + 1);
    PRGS* shown = ModPop::PrgWin[1];
    Activate(shown);
    RUV_Midi_Module::MidiExclRec(FromHex("F0 01 20 01 51 03 F7"));
    ASSERT_EQ(Q_Declar::CUR_CHANNEL, 3);
    sent.clear();
    FlowTest::Press(shown->PRKC, {300, 600});
    FlowTest::Release(shown->PRKC, {300, 600});
    EXPECT_EQ(Q_Declar::CUR_CHANNEL, 1);
    ASSERT_NE(SeqF::existing(), nullptr);
    for (int k = 0; k < 16; ++k) EXPECT_EQ(SeqF::existing()->SeqC[0]->Shown(k), Q_Declar::SEQ_PAR[1][k]) << k;
    EXPECT_TRUE(sent.messages.empty());
    SeqF::existing()->hide();
}

TEST_F(ProgramWindowTest, WithFourVoicesTheMenusTakeTheVoiceTheWindowShows)
{
    MakeWindows(11);
    Q_Declar::CUR_MODE = 1;
    for (int v = 0; v < 4; ++v) {
        FlowTest::FillVoice(v, v + 1);
        Q_Declar::SoundName[v] = "VOICE " + std::to_string(v) + Bytes(8, ' ');
        EditBufferTesting::Hold(v);
    }
    PRGS* shown = ModPop::PrgWin[1];
    const Bytes state = EditState(1);
    const std::string path = TestEnv::SettingsDir() + "/voice.rvp";
    AnswerDialogs(path);
    // What each command made of the edit buffer: its data and name.
    const struct {
        const char* item;
        std::function<std::pair<Bytes, Bytes>()> made;
    } cases[] = {
        {"ProgramAddSnapshot",
         [] {
             const auto& last = QSnapShots::SnapPrg[static_cast<std::size_t>(QSnapShots::SnapPrgCount - 1)];
             return std::pair(last->Data, last->Name);
         }},
        {"EditCopy", [] { return std::pair(Q_Declar::PROGRAMCOPY[0]->Data, Q_Declar::PROGRAMCOPY[0]->Name); }},
        {"FileSaveSingleProgram",
         [&] { return std::pair(TestEnv::ReadFile(path), Bytes(dialogNames.empty() ? "" : dialogNames.back())); }},
    };
    for (const auto& c : cases) {
        Activate(shown);
        // The synthesizer selects voice 3 while this window still shows voice 1.
        RUV_Combo_Module::SetCurrentVoice(3);
        ASSERT_EQ(Q_Declar::CUR_CHANNEL, 3);
        Choose(shown, c.item);
        const auto [data, name] = c.made();
        const Bytes expected = c.item == std::string("FileSaveSingleProgram") ? FromHex(EditBufferDump(state)) : state;
        EXPECT_TRUE(data == expected) << c.item << " took another voice's edit buffer";
        EXPECT_EQ(ModPop::Trimmed(name), "VOICE 1") << c.item;
    }
}

// A voice whose edit buffer holds no program shows no values as if they were the
// synthesizer's: a notice stands in front of the panel until a program arrives, and comes back
// when a combo chosen gives the voice another program.
TEST_F(ProgramWindowTest, AVoiceWhoseProgramWasNotReceivedSaysSoInFrontOfThePanel)
{
    win->Disp_Sound();
    EXPECT_TRUE(win->NotReceived->isVisibleTo(win));
    EXPECT_TRUE(win->NotReceived->text().startsWith("No program received yet."))
        << win->NotReceived->text().toStdString();

    MakeWindows(11);
    Q_Declar::CUR_MODE = 1;
    PRGS* shown = ModPop::PrgWin[1];
    FlowTest::FillVoice(1, 3);  // left over: nobody's program
    Activate(shown);
    ModPop::SoundShow(1, true, "", "");
    EXPECT_TRUE(shown->NotReceived->isVisible());
    EXPECT_TRUE(shown->NotReceived->text().startsWith("No program received for Instrument 2."))
        << shown->NotReceived->text().toStdString();
    EXPECT_EQ(shown->NotReceived->geometry(), shown->PRKC->rect());
    Screenshot::Take(shown, "program_window_not_received");
    // A click on the notice edits nothing underneath, at any zoom.
    const QPoint syncSwitch(126 + 5, 6 + 5);  // a press there toggles the switch and sends it
    FlowTest::Press(shown->NotReceived, syncSwitch);
    FlowTest::Release(shown->NotReceived, syncSwitch);
    EXPECT_TRUE(sent.messages.empty());
    Choose(shown, "Resolution50");
    EXPECT_EQ(shown->NotReceived->geometry(), shown->PRKC->rect());

    // The synthesizer's program arrives: the panel shows it.
    FlowTest::FillVoice(4, 9);
    const Bytes received = EditState(4);
    RUV_Midi_Module::MidiExclRec(FromHex(EditBufferDump(received)));
    EXPECT_FALSE(shown->NotReceived->isVisible());
    for (int n : {0, 12, 60, 127}) EXPECT_EQ(shown->PRKC->Value[n], U8(received, n)) << n;

    // A combo chosen on the synthesizer: the voice plays a program the editor has not received.
    RUV_Midi_Module::MidiExclRec(RUV_SysexMessage::ComboDumpMessage(0, 4, RUV_Zip::PackData(Bytes(80, 2))));
    EXPECT_TRUE(shown->NotReceived->isVisible());
    // Initialising it gives it a program of the editor's own.
    Choose(shown, "EditInit");
    EXPECT_FALSE(shown->NotReceived->isVisible());
}

// Nothing takes an edit buffer that holds no program for one, whichever way it is asked for: Write,
// Send, Copy, Save and Add Snapshot are refused with the same reason, under the command's
// caption; nothing is sent, copied, written or added, and the buffer still holds nothing. Once
// the voice holds one, the dialog opens on it.
TEST_F(ProgramWindowTest, EveryTakerOfAnEditBufferThatHoldsNoProgramIsRefusedWithTheReason)
{
    ProgramWindowLinks::Installed().ShowWriteProgram = [](int voice) { writesnd::OpenForVoice(voice); };
    MakeWindows(11);
    Q_Declar::CUR_MODE = 1;
    PRGS* w1 = ModPop::PrgWin[1];
    PRGS* w3 = ModPop::PrgWin[3];
    FlowTest::FillVoice(1, 2);
    FlowTest::FillVoice(3, 4);
    Q_Declar::SoundName[1] = "SECOND VOICE    ";
    EditBufferTesting::Hold(1);  // voice 1 holds a program, voice 3 none
    Activate(w3);
    QSnapShots::ClearSnapShots();
    ProgramClipboard::Clear();
    AnswerDialogs(TestEnv::SettingsDir() + "/never.rvp");
    const struct {
        const char* way;
        std::function<void()> take;
        const char* caption;
        const char* done;
    } ways[] = {
        {"Edit > Write", [&] { Choose(w3, "EditWrite"); }, "Write Program to Rovovez", "written"},
        {"Write button", [&] { w3->PRKBar->ButC_Click(5); }, "Write Program to Rovovez", "written"},
        {"Write Program of the main window and Program Genetics", [] { writesnd::Open(); }, "Write Program to Rovovez",
         "written"},
        {"Send button", [&] { w3->PRKBar->ButC_Click(4); }, "Send", "sent"},
        {"Edit > Copy", [&] { Choose(w3, "EditCopy"); }, "Copy", "copied"},
        {"Copy button", [&] { w3->PRKBar->ButC_Click(1); }, "Copy", "copied"},
        {"File > Save Single Program", [&] { Choose(w3, "FileSaveSingleProgram"); }, "Save Single Program", "saved"},
        {"Program > Add Snapshot", [&] { Choose(w3, "ProgramAddSnapshot"); }, "Add Snapshot", "added"},
    };
    bool pictured = false;
    for (const auto& c : ways) {
        SCOPED_TRACE(c.way);
        c.take();
        EXPECT_EQ(writesnd::existing(), nullptr);
        auto* refusal = qobject_cast<QMessageBox*>(RefusalBox::Shown());
        ASSERT_NE(refusal, nullptr);
        EXPECT_TRUE(refusal->isVisible());
        EXPECT_EQ(refusal->windowTitle().toStdString(), c.caption);
        EXPECT_EQ(refusal->text().toStdString(),
                  std::string("Nothing was ") + c.done +
                      ": the edit buffer of Instrument 4 holds no program yet - none has been received or "
                      "loaded.\nReceive the program from the synthesizer, or load or initialize one first.");
        if (!pictured) pictured = !Screenshot::Take(refusal, "write_program_refused").isNull();
        delete refusal;
        EXPECT_TRUE(sent.messages.empty());
        EXPECT_EQ(Q_Declar::COPY_PROG_COUNT, 0);
        EXPECT_TRUE(dialogNames.empty());
        EXPECT_EQ(QSnapShots::SnapPrgCount, 0);
        EXPECT_FALSE(EditBuffer::Of(3).Held());
    }

    // Voice 1's window writes voice 1, which holds a program.
    w1->PRKBar->ButC_Click(5);
    EXPECT_EQ(RefusalBox::Shown(), nullptr);
    ASSERT_NE(writesnd::existing(), nullptr);
    EXPECT_TRUE(writesnd::existing()->isVisible());
    writesnd::existing()->Event_Activate();
    EXPECT_EQ(writesnd::existing()->sper->text(), "SECOND VOICE    ");
    delete writesnd::existing();

    // The synthesizer's program for voice 3 arrives: its window's Write opens the dialog.
    RUV_Midi_Module::MidiExclRec(FromHex("F0 01 20 01 51 03 F7"));
    RUV_Midi_Module::MidiExclRec(FromHex(EditBufferDump(EditState(3))));
    Choose(w3, "EditWrite");
    EXPECT_EQ(RefusalBox::Shown(), nullptr);
    ASSERT_NE(writesnd::existing(), nullptr);
    delete writesnd::existing();
}

}  // namespace
