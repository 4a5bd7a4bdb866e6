// Typed notes and the MIDI Setup window: closing it releases what its keys were sounding.
#include "midi/key_notes.h"
#include "midi/ui/midi_window_fixture.h"

namespace {

using KeyNotesTest = MidiWindowTest;

TEST_F(KeyNotesTest, ClosingTheWindowOrLosingTheKeyboardReleasesEveryNote)
{
    SentLog sent;
    KeyState::Set('z', true);
    KeyState::Set('m', true);
    Key_Piano_Module::StartNote('z');
    Key_Piano_Module::StartNote('m');
    sent.clear();
    MIDI_IO::get()->close();
    EXPECT_EQ(sent.messages.size(), 2u);
    EXPECT_EQ(Key_Piano_Module::notes['z'], 0);
    EXPECT_EQ(Key_Piano_Module::notes['m'], 0);

    // The watch outlives the window: a later note is still released.
    QCoreApplication::processEvents();
    sent.clear();
    Key_Piano_Module::StartNote('s');
    ASSERT_TRUE(WaitFor([&] { return sent.messages.size() == 2; }));
    EXPECT_EQ(sent.messages[1], MakeBytes({0x80, 49, 100}));
}

}  // namespace
