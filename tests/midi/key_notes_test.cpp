// Typed notes: Note On/Off of the note keys and their release by the transport's watch.
#include "midi/key_notes.h"

#include "midi_test_support.h"

namespace {

using KeyNotesTest = MidiTest;

TEST_F(KeyNotesTest, NoteKeysPlayOnceOnTheChosenChannel)
{
    SentLog sent;
    Key_Piano_Module::MIDI_CH = 9;
    Key_Piano_Module::MIDIVolume = 90;
    Key_Piano_Module::StartNote('x');
    Key_Piano_Module::StartNote('x');  // held key repeating: still one note
    Key_Piano_Module::StartNote('q');  // not a note key
    Key_Piano_Module::PlayNoteOff('x');
    Key_Piano_Module::PlayNoteOff('q');
    EXPECT_EQ(sent.messages, (std::vector<Bytes>{MakeBytes({0x99, 50, 90}), MakeBytes({0x89, 50, 90})}));
    EXPECT_EQ(Key_Piano_Module::NoteKeySemitone('m'), 11);
    EXPECT_EQ(Key_Piano_Module::NoteKeySemitone(300), -1);
}

TEST_F(KeyNotesTest, ReleaseWatchRunsOnTheEventLoopWhileANoteSounds)
{
    SentLog sent;
    KeyState::Set('z', true);
    KeyState::Set('c', true);
    Key_Piano_Module::StartNote('z');
    Key_Piano_Module::StartNote('c');
    QTimer* watch = &TransportTimers::get().TimerNote;
    ASSERT_TRUE(watch->isActive());
    sent.clear();

    KeyState::Set('z', false);
    ASSERT_TRUE(WaitFor([&] { return !sent.messages.empty(); }));
    EXPECT_EQ(sent.messages, std::vector<Bytes>{MakeBytes({0x80, 48, 100})});
    EXPECT_TRUE(watch->isActive());

    KeyState::Set('c', false);
    ASSERT_TRUE(WaitFor([&] { return sent.messages.size() == 2; }));
    EXPECT_EQ(sent.messages[1], MakeBytes({0x80, 52, 100}));
    EXPECT_TRUE(WaitFor([&] { return !watch->isActive(); }));
}

}  // namespace
