// The other windows' part in the virtual keyboard: keys typed there play, and the Sequencer and
// Global Settings windows take their saved opacity as they open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "controls/listbox.h"
#include "core/bank_manager_state.h"
#include "core/key_piano.h"
#include "core/key_state.h"
#include "flowpanel/zoom_window.h"
#include "mainwin/main_window.h"
#include "midi/transport_timers.h"
#include "progedit/program_window.h"
#include "sequencer/sequencer_window.h"
#include "support/test_env.h"
#include "sysex/key_entry.h"
#include "transfer/global_settings_window.h"

namespace {

TEST(WindowKeysTest, KeysTypedInThePlayingWindowsPlayAndHidingItEndsTheNotes)
{
    Key_Piano_Module::notes.fill(0);
    Key_Piano_Module::MIDI_CH = 0;
    Key_Piano_Module::MIDIVolume = 100;
    Key_Piano_Module::octave = 48;
    KeyState::ReleaseAll();
    PRGS programWindow;
    for (QWidget* window : std::initializer_list<QWidget*>{QMQ::get(), SeqF::get(), &programWindow, Flash::get()}) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        window->show();
        SentLog sent;
        QKeyEvent c(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, "c");
        QApplication::sendEvent(window, &c);
        QKeyEvent shortcut(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, "\x16");
        QApplication::sendEvent(window, &shortcut);
        window->hide();  // the key never came up here: the note ends all the same
        ASSERT_EQ(sent.messages.size(), 2u);
        EXPECT_EQ(Hex(sent.messages[0]), "90 34 64");
        EXPECT_EQ(Hex(sent.messages[1]), "80 34 64");
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_C, Qt::NoModifier, "c");
        QApplication::sendEvent(window, &up);
    }
    TransportTimers::get().StopAll();
}

TEST(WindowKeysTest, ControlsOfAPlayingWindowLeaveTheKeysToItButTextFieldsKeepThem)
{
    Key_Piano_Module::notes.fill(0);
    Key_Piano_Module::MIDIVolume = 100;
    Key_Piano_Module::octave = 48;
    KeyState::ReleaseAll();
    QWidget window;
    auto* list = new Listbox(&window, 1);
    for (const char* name : {"ALPHA", "ZETA"}) list->AddRow(name);
    list->SetListIndex(0);
    auto* field = new QLineEdit(&window);
    KeyPianoEntry::PlayKeysOf(&window);
    window.show();
    SentLog sent;
    // A list with the focus would search for "z"; the key plays instead and the selection stays.
    QKeyEvent z(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, "z");
    QApplication::sendEvent(list, &z);
    EXPECT_EQ(list->ListIndex(), 0);
    ASSERT_EQ(sent.messages.size(), 1u);
    EXPECT_EQ(Hex(sent.messages[0]), "90 30 64");
    // A text field takes its letters.
    QKeyEvent x(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
    QApplication::sendEvent(field, &x);
    EXPECT_EQ(field->text(), "x");
    EXPECT_EQ(sent.messages.size(), 1u);
    // Keys outside the table go on to the control.
    QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(field, &a);
    EXPECT_EQ(field->text(), "xa");
    window.close();
    EXPECT_EQ(sent.messages.size(), 2u);  // closing ended the note
    TransportTimers::get().StopAll();
}

TEST(WindowKeysTest, SequencerAndGlobalSettingsTakeTheirSavedOpacity)
{
    const struct {
        int entry, saved;
        double opacity;
    } cases[] = {{7, 60, 0.6}, {7, 0, 1.0}, {7, 100, 1.0}, {8, 30, 0.3}, {8, 99, 0.99}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.entry) + " " + std::to_string(c.saved));
        New_Declarations::TransPar = {};
        New_Declarations::TransPar[c.entry] = c.saved;
        // Opened afresh: each window takes its entry as it opens.
        delete SeqF::existing();
        delete Glb::existing();
        QWidget* window = c.entry == 7 ? static_cast<QWidget*>(SeqF::get()) : static_cast<QWidget*>(Glb::get());
        window->show();
        EXPECT_NEAR(window->windowOpacity(), c.opacity, 0.01);
        window->hide();
    }
    New_Declarations::TransPar = {};
}

}  // namespace
