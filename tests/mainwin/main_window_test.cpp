// The main window itself: its look by edition, what its opening and activation send, the tool
// bar, the snapshot and sequencer buttons, typed keys, closing, and its size.
#include <QMenuBar>
#include <QMessageBox>
#include <QWindow>
#include <functional>

#include "controls/refusal_box.h"
#include "core/snapshots.h"
#include "files/file_dispatcher.h"
#include "keyboard/vpiano_window.h"
#include "mainwin/main_window_fixture.h"
#include "midi/identity_request.h"
#include "midi/key_notes.h"
#include "midi/ui/midi_setup_window.h"
#include "progedit/program_top_bar.h"
#include "support/edit_buffer_testing.h"
#include "support/ui/paint_counter.h"
#include "sysex/combo_edit_buffer.h"
#include "sysex/edit_buffer.h"
#include "sysex/packing.h"
#include "sysex/status_line.h"
#include "transfer/global_settings_window.h"
#include "transfer/write_combo_dialog.h"
#include "transfer/write_program_dialog.h"

namespace {

using MainWindowTest = MainTest::Base;

struct EditionCase {
    int model;
    const char* title;
    bool modeButtons;  // "Program", "Combo" and "Write C"
};

TEST_F(MainWindowTest, TitleAndToolBarFollowTheEdition)
{
    for (const EditionCase c :
         {EditionCase{10, "Rovovez Pelvarin", false}, EditionCase{11, "Zivi-Rovovez Pelvarin", true}}) {
        SCOPED_TRACE(c.model);
        MakeWindows(c.model);
        LoadBanks(c.model);
        sent.clear();
        w = QMQ::get();
        w->show();
        // Opening puts the editor into program mode and tells the synthesizer so.
        EXPECT_EQ(Sent(), std::vector<std::string>{"F0 01 20 01 30 F7"});
        EXPECT_EQ(w->windowTitle().toStdString(), c.title);
        for (int i : {0, 1, 2}) EXPECT_EQ(w->ToolBr[i]->isVisible(), c.modeButtons) << i;
        for (int i = 3; i <= 10; ++i) EXPECT_TRUE(w->ToolBr[i]->isVisible()) << i;
        EXPECT_EQ(w->RVSmPic->isVisible(), !c.modeButtons);
        // Buttons stand a step of 52 apart from 5; Write C's place stays empty with model 10.
        const int lefts[11] = {57, 5, 317, 369, 421, 473, 525, 109, 161, 213, 265};
        for (int i = 0; i < 11; ++i) EXPECT_EQ(w->ToolBr[i]->geometry(), QRect(lefts[i], 2, 50, 35)) << i;
        EXPECT_EQ(w->StatA->text(), "-");
        EXPECT_EQ(w->PRGX->pos(), QPoint(0, 42));
        delete QMQ::existing();
    }
}

TEST_F(MainWindowTest, AStatusTooLongForTheLineEndsInDotsAndShowsWholeAsItsTip)
{
    Open();
    const std::string longText =
        "MIDI reconnected: :Rovovez Desktop:Rovovez Desktop MIDI 1, :Rovovez Desktop:Rovovez "
        "Desktop MIDI 1";
    StatusLine::Set(longText);
    ASSERT_TRUE(WaitUntil([&] { return w->StatA->text() != "-"; }));
    const QString shown = w->StatA->text();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_LE(w->StatA->fontMetrics().horizontalAdvance(shown), w->StatA->width());
    EXPECT_EQ(w->StatA->toolTip().toStdString(), longText);
    // A text that fits shows as it is, without a tip.
    StatusLine::Set("ON-LINE ROVOVEZ");
    EXPECT_TRUE(WaitUntil([&] { return w->StatA->text() == "ON-LINE ROVOVEZ"; })) << w->StatA->text().toStdString();
    EXPECT_TRUE(w->StatA->toolTip().isEmpty());
}

// The status line is told a text for each message that passes (two for each program of a bank
// received): it draws the latest at the screen's pace, not each one, and the last one is the one
// that stays.
TEST_F(MainWindowTest, TheStatusLineDrawsARunOfTextsOnceAnIntervalAndKeepsTheLast)
{
    Open();
    w->show();
    ASSERT_TRUE(WaitUntil([&] { return w->windowHandle() && w->windowHandle()->isExposed(); }));
    PaintCounter paints{w->StatA};
    for (int n = 0; n < 256; ++n) {
        StatusLine::Set(" F0 01 20 01 02 00 " + std::to_string(n));
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(StatusLine::Text(), " F0 01 20 01 02 00 255");  // the line's text is the latest at once
    ASSERT_TRUE(WaitUntil([&] { return w->StatA->text() == " F0 01 20 01 02 00 255"; }))
        << w->StatA->text().toStdString();
    ASSERT_TRUE(WaitUntil([&] { return paints.count > 0; }));
    EXPECT_LT(paints.count, 256 / 4);
}

// A new text repaints the status line alone: the window is asked for no new layout, which would
// cost an event and a pass of the event loop of its own at each drawing (four a second while a
// bank is received).
TEST_F(MainWindowTest, ANewStatusAsksTheWindowForNoLayout)
{
    Open();
    w->show();
    ASSERT_TRUE(WaitUntil([&] { return w->windowHandle() && w->windowHandle()->isExposed(); }));
    QCoreApplication::processEvents();
    PaintCounter layouts{{w->StatA->parentWidget(), w}, QEvent::LayoutRequest};
    for (const char* text : {"F0 1 20 1 2 0 5 0 63 1E", "F0 1 20 1 11 0 5 53 49 4D", "ON-LINE ROVOVEZ"}) {
        StatusLine::Set(text);
        ASSERT_TRUE(WaitUntil([&] { return w->StatA->text() == text; })) << text;
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(layouts.count, 0);
}

// The status line fills its own background with the window's colour: a new text repaints the line
// alone, never the window beneath it, and looks as the line drawn on the window did.
TEST_F(MainWindowTest, ANewStatusRepaintsTheLineAloneOnTheWindowsColour)
{
    Open();
    w->show();
    ASSERT_TRUE(WaitUntil([&] { return w->windowHandle() && w->windowHandle()->isExposed(); }));
    QCoreApplication::processEvents();
    PaintCounter beneath{{w->StatA->parentWidget(), w}};
    PaintCounter line{w->StatA};
    for (const char* text : {"F0 1 20 1 2 0 5 0 63 1E", "F0 1 20 1 11 0 5 53 49 4D", "ON-LINE ROVOVEZ"}) {
        StatusLine::Set(text);
        ASSERT_TRUE(WaitUntil([&] { return w->StatA->text() == text; })) << text;
        ASSERT_TRUE(WaitUntil([&] { return line.count > 0; })) << text;
        QCoreApplication::processEvents();
        line.count = 0;
    }
    EXPECT_EQ(beneath.count, 0);
    const QImage drawn = w->StatA->grab().toImage();
    EXPECT_EQ(drawn.pixel(drawn.width() - 1, 0), QColor::fromRgb(QMQ::kBackground).rgb());
}

TEST_F(MainWindowTest, EveryActivationAsksTheSynthesizerWhoItIs)
{
    Open();
    // Two together are one question; one later, another.
    w->Event_Activate();
    w->Event_Activate();
    ASSERT_TRUE(WaitUntil([] { return !IdentityRequest::Waiting(); }));
    EXPECT_EQ(Sent(), (std::vector<std::string>{"F0 7E 7F 06 01 F7"}));
    w->Event_Activate();
    ASSERT_TRUE(WaitUntil([] { return !IdentityRequest::Waiting(); }));
    EXPECT_EQ(Sent(), (std::vector<std::string>{"F0 7E 7F 06 01 F7", "F0 7E 7F 06 01 F7"}));
    // The window then holds the keyboard focus, so typed keys play.
    EXPECT_TRUE(w->Content()->hasFocus() || !w->isActiveWindow());
}

TEST_F(MainWindowTest, ToolBarButtonsDoTheirCommand)
{
    Open(11);
    std::vector<std::string> dialogs;
    Files_Module::SetDialogHook([&](int, const std::string& title, const FileType&, const std::string&) {
        dialogs.push_back(title);
        return std::nullopt;
    });

    w->ToolBr_Action(9);  // Receive: the edit buffer is asked for
    EXPECT_EQ(Sent(), std::vector<std::string>{"F0 01 20 01 06 F7"});
    EXPECT_EQ(StatusLine::Text(), "F0 1 20 1 6 F7");

    w->ToolBr_Action(7);
    w->ToolBr_Action(8);
    EXPECT_EQ(dialogs, (std::vector<std::string>{"Load Rovovez All Data", "Save Rovovez All Data As"}));

    w->ToolBr_Action(2);  // Write C does nothing in program mode
    EXPECT_EQ(WriteCmb::existing(), nullptr);
    EditBufferTesting::Hold(Q_Declar::CUR_CHANNEL);  // a program to write
    w->ToolBr_Action(3);
    ASSERT_NE(writesnd::existing(), nullptr);
    EXPECT_TRUE(writesnd::existing()->isVisible());
    delete writesnd::existing();
    w->ToolBr_Action(6);
    ASSERT_NE(VPiano::existing(), nullptr);
    EXPECT_TRUE(VPiano::existing()->isVisible());
    delete VPiano::existing();

    w->ToolBr_Action(4);
    ASSERT_NE(Glb::existing(), nullptr);
    EXPECT_TRUE(Glb::existing()->isVisible());
    w->ToolBr_Action(5);
    ASSERT_NE(MIDI_IO::existing(), nullptr);
    EXPECT_TRUE(MIDI_IO::existing()->isVisible());
    delete Glb::existing();
    delete MIDI_IO::existing();

    // Combo and Program switch the mode, its menu bar and its view.
    sent.clear();
    w->ToolBr_Action(1);
    EXPECT_EQ(Q_Declar::CUR_MODE, 1);
    EXPECT_EQ(Sent(), std::vector<std::string>{"F0 01 20 01 31 F7"});
    EXPECT_NE(w->ShownBar()->Menu("mueCombo"), nullptr);
    EXPECT_TRUE(w->CRGX->isVisible());
    EXPECT_FALSE(w->PRGX->isVisible());
    ComboEditBuffer::Load(Bytes(64, '\x01') + "A COMBO         ");  // a combo to write
    w->ToolBr_Action(2);  // in combo mode Write C opens the combo write dialog
    ASSERT_NE(WriteCmb::existing(), nullptr);
    EXPECT_TRUE(WriteCmb::existing()->isVisible());
    delete WriteCmb::existing();
    w->ToolBr_Action(0);
    EXPECT_EQ(Q_Declar::CUR_MODE, 0);
    EXPECT_EQ(w->ShownBar()->Menu("mueCombo"), nullptr);
    EXPECT_TRUE(w->PRGX->isVisible());
}

// Zeros of an edit buffer that never held a program are nobody's program: the toolbar's Send
// and Snap, and the menus' Add Snapshot and Save Single Program, take nothing from it, each
// saying why in the sentence Write says it in, and the buffer still holds nothing afterwards.
TEST_F(MainWindowTest, AnEditBufferThatHoldsNoProgramIsNeitherSentNorKept)
{
    Open();
    FlowTest::FillVoice(0, 5);  // left over: nobody's program
    QSnapShots::ClearSnapShots();
    AnswerDialogs(TestEnv::SettingsDir() + "/never.rvp");
    const struct {
        const char* way;
        std::function<void()> run;
        const char* caption;
        const char* done;
    } ways[] = {
        {"toolbar Send", [&] { w->ToolBr_Action(10); }, "Send", "sent"},
        {"toolbar Snap", [&] { w->PButt->click(); }, "Add Snapshot", "added"},
        {"Snap Shots > Add Snapshot", [&] { Choose("SnapShotAddSnapshot"); }, "Add Snapshot", "added"},
        {"Program > Save Single Program", [&] { Choose("ProgramSaveSingleProgram"); }, "Save Single Program", "saved"},
    };
    for (const auto& c : ways) {
        SCOPED_TRACE(c.way);
        c.run();
        auto* refusal = qobject_cast<QMessageBox*>(RefusalBox::Shown());
        ASSERT_NE(refusal, nullptr);
        EXPECT_EQ(refusal->windowTitle().toStdString(), c.caption);
        EXPECT_EQ(refusal->text().toStdString(),
                  std::string("Nothing was ") + c.done +
                      ": the edit buffer holds no program yet - none has been received or loaded.\n"
                      "Receive the program from the synthesizer, or load or initialize one first.");
        delete refusal;
        EXPECT_TRUE(sent.messages.empty());
        EXPECT_EQ(QSnapShots::SnapPrgCount, 0);
        EXPECT_TRUE(dialogNames.empty());
        EXPECT_FALSE(EditBuffer::Of(0).Held());
    }
}

TEST_F(MainWindowTest, SendPutsTheEditBufferIntoTheSynthesizersEditBuffer)
{
    Open();
    FlowTest::FillVoice(0, 5);
    EditBufferTesting::Hold(0);  // the voice's program
    Rovovez_Program program;
    program.Collect_PRG(Q_Declar::CUR_CHANNEL);
    w->ToolBr_Action(10);
    // (The codec then asks for the slot's name, as after any edit-buffer dump.)
    ASSERT_GE(sent.messages.size(), 1u);
    EXPECT_EQ(sent.messages[0].substr(0, 5), FromHex("F0 01 20 01 03"));
    EXPECT_EQ(RUV_Zip::UnPackData(sent.messages[0].substr(5, 220)), program.Data);
}

// In combo mode the toolbar's Receive and Send reach the synthesizer's edit buffer of the current
// voice, which they select there first: a voice made current in the combo editor without telling
// the synthesizer is the one asked and written.
TEST_F(MainWindowTest, InComboModeTheToolbarsReceiveAndSendSelectTheCurrentVoiceFirst)
{
    Open(11);
    Q_Declar::CUR_MODE = EditorMode::Combo;
    {
        Q_Declar::EchoGuard guard;  // as a click on a row of the combo editor makes it current
        RUV_Combo_Module::Change_CHANNEL(2);
    }
    FlowTest::FillVoice(2, 5);
    EditBufferTesting::Hold(2);
    sent.clear();
    w->ToolBr_Action(9);  // Receive
    EXPECT_EQ(Sent(), (std::vector<std::string>{"F0 01 20 01 51 02 F7", "F0 01 20 01 06 F7"}));
    sent.clear();
    w->ToolBr_Action(10);  // Send
    ASSERT_GE(sent.messages.size(), 2u);
    EXPECT_EQ(Hex(sent.messages[0]), "F0 01 20 01 51 02 F7");
    EXPECT_EQ(sent.messages[1].substr(0, 5), FromHex("F0 01 20 01 03"));
}

TEST_F(MainWindowTest, SnapAddsTheEditBufferUnderItsNameFittedToSixteen)
{
    Open();
    NoticeLog notices;
    QSnapShots::ClearSnapShots();
    FlowTest::FillVoice(0, 2);
    EditBufferTesting::Hold(0);  // the voice's program
    Rovovez_Program expected;
    expected.Collect_PRG(Q_Declar::CUR_CHANNEL);
    Q_Declar::SoundName[0] = "TWENTY BYTES OF NAME";
    w->PButt->click();
    w->PButt->click();
    Q_Declar::SoundName[0] = "ABC";
    w->PButt->click();
    ASSERT_EQ(QSnapShots::SnapPrgCount, 3);
    EXPECT_EQ(notices.beeps, 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(QSnapShots::SnapPrg[i]->Data, expected.Data) << i;
    EXPECT_EQ(QSnapShots::SnapPrg[0]->Name, "TY BYTES OF NAME");
    EXPECT_EQ(QSnapShots::SnapPrg[1]->Name, "TY BYTES OF NAME");
    EXPECT_EQ(QSnapShots::SnapPrg[2]->Name, "ABC             ");
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(MainWindowTest, SequencerResetGoesOutOnThePressAndShowsPressedWhileHeld)
{
    Open();
    const QPoint at(5, 5);
    FlowTest::Press(w->SeqRes, at);
    EXPECT_EQ(Sent(), std::vector<std::string>{"F0 01 20 01 04 F7"});
    EXPECT_TRUE(w->SeqRes->Down);
    FlowTest::Release(w->SeqRes, at);
    EXPECT_FALSE(w->SeqRes->Down);
    EXPECT_EQ(sent.messages.size(), 1u);
}

TEST_F(MainWindowTest, TypedKeysPlayTheSynthesizerAndAreAlwaysTaken)
{
    Open();
    QKeyEvent note(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, "z");
    QApplication::sendEvent(w->Content(), &note);
    EXPECT_TRUE(note.isAccepted());
    ASSERT_EQ(sent.messages.size(), 1u);
    EXPECT_EQ(U8(sent.messages[0], 0) & 0xF0, 0x90);  // a Note On
    sent.clear();
    QKeyEvent unused(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    QApplication::sendEvent(w->Content(), &unused);
    EXPECT_TRUE(unused.isAccepted());
    QKeyEvent command(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier, "z");
    QApplication::sendEvent(w->Content(), &command);
    EXPECT_TRUE(sent.messages.empty());
    Key_Piano_Module::ReleaseAllNotes();
}

TEST_F(MainWindowTest, ClosingAsksTheQuitQuestionAndNoKeepsTheWindow)
{
    Open();
    refuseClose = true;
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(endings, 0);
    refuseClose = false;
    EXPECT_TRUE(w->close());
    EXPECT_EQ(endings, 1);
}

TEST_F(MainWindowTest, TheWindowIsMadeAtItsLayoutSizeAndNeverLowerThanIt)
{
    Open();
    EXPECT_EQ(w->Content()->size(), QSize(QMQ::kWidth, QMQ::kHeight));
    w->resize(100, 300);
    QApplication::processEvents();
    EXPECT_EQ(w->Content()->size(), QSize(QMQ::kMinWidth, QMQ::kHeight));
}

}  // namespace
