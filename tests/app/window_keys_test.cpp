// Keys by the window in front: the main window's Quit and Global Settings in every window that can be in front, and a
// key two windows use acts for the one shown in front.
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bankmgr/bank_manager_window.h"
#include "ccmap/ccmap_windows.h"
#include "ccmap/sliders_window.h"
#include "controls/window_front.h"
#include "files/file_dispatcher.h"
#include "genetics/genetics_window.h"
#include "keyboard/keyboard_windows.h"
#include "keyboard/vpiano_window.h"
#include "mainwin/hub_links.h"
#include "midi/ui/midi_setup_window.h"
#include "phantom/phantom_window.h"
#include "phantom/snapshots_window.h"
#include "sequencer/sequencer_window.h"
#include "startup_fixture.h"
#include "support/ui/screenshot.h"
#include "sysex/combo_module.h"
#include "transfer/global_settings_window.h"
#include "waves/wave_window.h"

namespace {

bool WaitUntilTrue(const std::function<bool()>& condition)
{
    return WaitUntil(condition, 10000);
}

// The keys pressed where the user types: the window's control with the focus, or the window.
void Press(QWidget* window, int key, Qt::KeyboardModifiers modifiers)
{
    QWidget* typedInto = window->focusWidget() ? window->focusWidget() : window;
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(typedInto, &press);
}

class WindowKeysTest : public StartupFixture
{
protected:
    void SetUp() override
    {
        StartupFixture::SetUp();
        previousQuit_ = HubLinks::Installed().RequestQuit;
        HubLinks::Installed().RequestQuit = [this] { ++quits; };
    }
    void TearDown() override
    {
        HubLinks::Installed().RequestQuit = previousQuit_;
        Files_Module::SetDialogHook(nullptr);
        StartupFixture::TearDown();
    }
    // The four-voice edition started as a user starts it, up to its main window.
    static void StartEditor()
    {
        Migration_Module::QUITED = false;
        Q_Declar::RUVKEY = 1;
        App::Event_Open(11);
        intr* splash = intr::get();
        splash->Timer3->stop();
        for (int tick = 0; tick < 4; ++tick) splash->Timer3_Action();
    }
    int quits = 0;

private:
    std::function<void()> previousQuit_;
};

TEST_F(WindowKeysTest, QuitAndGlobalSettingsAnswerTheirKeysInEveryWindowThatCanBeInFront)
{
    StartEditor();
    struct Case {
        const char* window;
        std::function<QWidget*()> open;
    };
    const Case cases[] = {
        {"V-Piano",
         [] {
             KeyboardWindows::ShowVPiano();
             return VPiano::existing();
         }},
        {"MIDI Setup",
         [] {
             Midi_Module::Show_Midi_Setup();
             return MIDI_IO::existing();
         }},
        {"Program Edit",
         [] {
             WindowFront::Show(ModPop::PrgWin[0]);
             return ModPop::PrgWin[0];
         }},
        {"Sequencer",
         [] {
             WindowFront::Show(SeqF::get());
             return SeqF::get();
         }},
        {"Wave Shape",
         [] {
             WavTab::Show(ShapeParameter::Osc3);
             return WavTab::existing();
         }},
        {"Bank Manager",
         [] {
             WindowFront::Show(MBANK::get());
             return MBANK::get();
         }},
        {"Continuous Controllers",
         [] {
             CcMapWindows::ShowCCSliders();
             return CCEmu::existing();
         }},
        {"Program Genetics",
         [] {
             SndMut::Show();
             return SndMut::get();
         }},
        {"Phantom Program Banks",
         [] {
             PhanSnd::ShowWindow();
             return PhanSnd::get();
         }},
        {"Snapshots",
         [] {
             SNAP::ShowWindow();
             return SNAP::get();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        const QPointer<QWidget> window = c.open();
        ASSERT_TRUE(window);
        ASSERT_TRUE(WaitUntilTrue([&] { return window->isActiveWindow(); }));
        if (std::string(c.window) == "V-Piano") Screenshot::Screen("vpiano_in_front_carries_quit");

        quits = 0;
        Press(window, Qt::Key_Q, Qt::ControlModifier);
        EXPECT_EQ(quits, 1);

        delete Glb::existing();
        Press(window, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_TRUE(Glb::existing() && Glb::existing()->isVisible());
        delete Glb::existing();
        window->hide();
    }
}

// Ctrl+S is Save All Data in the main window and Sequencer in the program window: the window
// shown in front decides, and a window a mode switch has hidden takes no key.
TEST_F(WindowKeysTest, AKeyTwoWindowsUseActsForTheWindowShownInFront)
{
    StartEditor();
    std::vector<std::string> dialogs;
    Files_Module::SetDialogHook([&dialogs](int, const std::string& title, const FileType&, const std::string&) {
        dialogs.push_back(title);
        return std::optional<std::string>();
    });
    PRGS* program = ModPop::PrgWin[0];
    WindowFront::Show(program);
    ASSERT_TRUE(WaitUntilTrue([&] { return program->isActiveWindow(); }));
    Press(program, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(SeqF::existing() && SeqF::existing()->isVisible());
    EXPECT_TRUE(dialogs.empty());
    SeqF::existing()->hide();

    // The synthesizer switches to combo mode: the program window goes and the main window comes
    // to the front. A key typed into the program window as it went does nothing (the main
    // window's item on the same keys is not the one it was typed for); typed into the main
    // window, it saves all data.
    WindowFront::Show(program);
    ASSERT_TRUE(WaitUntilTrue([&] { return program->isActiveWindow(); }));
    RUV_Combo_Module::Change_MODE(EditorMode::Combo);
    ASSERT_FALSE(program->isVisible());
    WindowFront::Show(QMQ::existing());
    ASSERT_TRUE(WaitUntilTrue([] { return QMQ::existing()->isActiveWindow(); }));
    QKeyEvent late(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier);
    QApplication::sendEvent(program->focusWidget() ? program->focusWidget() : program, &late);
    EXPECT_TRUE(dialogs.empty());
    EXPECT_FALSE(SeqF::existing() && SeqF::existing()->isVisible());
    Press(QMQ::existing(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_NE(dialogs[0].find("All Data"), std::string::npos) << dialogs[0];
    EXPECT_FALSE(SeqF::existing() && SeqF::existing()->isVisible());
}

}  // namespace
