// The V-Piano window: what its piano, wheels and setting labels send and show, and its keys lit from outside.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "controls/control_test_support.h"
#include "core/bank_manager_state.h"
#include "core/global_state.h"
#include "core/key_piano.h"
#include "core/key_state.h"
#include "keyboard/keyboard_windows.h"
#include "keyboard/status_popup.h"
#include "keyboard/transparency_popup.h"
#include "keyboard/vpiano_window.h"
#include "midi/input_targets.h"
#include "midi/key_notes.h"
#include "midi/midi_test_support.h"
#include "params/param_tables.h"
#include "support/test_env.h"
#include "support/ui/screenshot.h"

namespace {

using namespace ControlTest;

void DeleteWindows()
{
    delete VPiano::existing();
    delete StatWin::existing();
    delete TransWin::existing();
}

class VPianoTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { QLoadStr::LoadStrings(); }
    void SetUp() override
    {
        DeleteWindows();
        Key_Piano_Module::notes.fill(0);
        Key_Piano_Module::MIDI_CH = 0;
        Key_Piano_Module::MIDIVolume = 100;
        Key_Piano_Module::octave = 48;
        Key_Piano_Module::VPiano_Win = 0;
        KeyState::ReleaseAll();
        New_Declarations::TransPar = {};
        MidiBackEnds::Use(Midi_OSX_Module::BackEnd());
        MidiInputTargets::Installed() = {};
        KeyboardWindows::ShowVPiano();
        w = VPiano::get();
        sent.clear();
    }
    void TearDown() override
    {
        DeleteWindows();
        TransportTimers::get().StopAll();
        Key_Piano_Module::VPiano_Win = 0;
        Key_Piano_Module::notes.fill(0);
    }
    std::vector<std::string> SentHex() const
    {
        std::vector<std::string> out;
        for (const Bytes& m : sent.messages) out.push_back(Hex(m));
        return out;
    }
    // x of the middle of key k's white part (white keys) or black part (black keys).
    static QPoint KeyPoint(int k)
    {
        const bool black = k % 12 == 1 || k % 12 == 3 || k % 12 == 6 || k % 12 == 8 || k % 12 == 10;
        return {GrandPiano_Class::KeyLeft(k) + (black ? 5 : 9), black ? 30 : 85};
    }
    void ClickKey(int k)
    {
        Press(w->GrandP, KeyPoint(k).x(), KeyPoint(k).y());
        Release(w->GrandP, KeyPoint(k).x(), KeyPoint(k).y());
    }
    VPiano* w = nullptr;
    SentLog sent;
};

TEST_F(VPianoTest, OpensAtOctaveThreeAndPlaysTheLeftmostKeyAsC1)
{
    EXPECT_EQ(w->windowTitle(), "V-Piano");
    EXPECT_EQ(w->size(), QSize(900, 124));
    EXPECT_EQ(w->LabOct->text(), " Oct + 3");
    EXPECT_EQ(w->LabVol->text(), "Vel.100");
    EXPECT_EQ(w->MIDIbox->text(), "Chn. 1");
    EXPECT_EQ(w->Stat->text(), "-");
    EXPECT_EQ(Key_Piano_Module::VPiano_Win, 1);
    EXPECT_EQ(w->GrandP->geometry(), QRect(70, 11, 744, 94));

    Press(w->GrandP, 2, 80);
    EXPECT_EQ(SentHex(), std::vector<std::string>{"90 24 64"});
    EXPECT_EQ(w->Stat->text(), "Play Chn: 1 Key: C1 Vel: 100");
    Release(w->GrandP, 2, 80);
    EXPECT_EQ(SentHex(), (std::vector<std::string>{"90 24 64", "80 24 00"}));
    EXPECT_EQ(w->Stat->text(), "Play Chn: 1 Key: C1 Vel: 100");

    const QImage shot = Screenshot::Take(w, "vpiano");
    EXPECT_EQ(shot.pixelColor(40, 115), QColor(2, 40, 72));  // the window's own dark blue
}

TEST_F(VPianoTest, DraggingAcrossKeysAndReleasingOutsideEndsEveryNoteItPlayed)
{
    Key_Piano_Module::MIDI_CH = 2;
    Press(w->GrandP, 2, 80);
    for (int x = 3; x <= 40; ++x) Drag(w->GrandP, x, 80);  // C, D, E
    Drag(w->GrandP, 40, 200);
    Drag(w->GrandP, 2000, 80);
    Release(w->GrandP, 2000, 300);  // let go far outside the window
    EXPECT_EQ(SentHex(),
              (std::vector<std::string>{"92 24 64", "92 26 64", "92 28 64", "82 24 00", "82 26 00", "82 28 00"}));
    // A note lit from outside is released on the piano with the mouse's, but was not played here.
    sent.clear();
    w->NoteON(60);
    EXPECT_TRUE(w->GrandP->IsPressed(24));
    ClickKey(0);
    EXPECT_EQ(SentHex(), (std::vector<std::string>{"92 24 64", "82 24 00"}));
    EXPECT_FALSE(w->GrandP->IsPressed(24));
    // A Note Off goes out on the channel its note started on.
    sent.clear();
    Press(w->GrandP, 2, 80);
    Key_Piano_Module::MIDI_CH = 5;
    Release(w->GrandP, 2, 80);
    EXPECT_EQ(SentHex(), (std::vector<std::string>{"92 24 64", "82 24 00"}));
}

TEST_F(VPianoTest, HidingTheWindowEndsWhatItsKeysAreSounding)
{
    Press(w->GrandP, 2, 80);
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(VPiano::existing(), w);  // closing only hides
    EXPECT_EQ(SentHex(), (std::vector<std::string>{"90 24 64", "80 24 00"}));
    Release(w->GrandP, 2, 80);  // the release that follows sends nothing more
    EXPECT_EQ(sent.messages.size(), 2u);
}

TEST_F(VPianoTest, WheelsSendModulationAndPitchBendAndThePitchWheelSpringsBack)
{
    ASSERT_EQ(w->WheelC11->Value, 64);
    Press(w->WheelC11, 5, 40);
    Drag(w->WheelC11, 5, 0);
    EXPECT_EQ(SentHex(), std::vector<std::string>{"E0 00 7F"});
    EXPECT_EQ(w->Stat->text(), "Pitch: 127");
    Release(w->WheelC11, 300, 300);
    EXPECT_EQ(SentHex(), (std::vector<std::string>{"E0 00 7F", "E0 00 40"}));
    EXPECT_EQ(w->WheelC11->Value, 64);
    EXPECT_EQ(w->Stat->text(), "Pitch: 127");
    sent.clear();
    Press(w->WheelC11, 5, 40);
    Release(w->WheelC11, 5, 40);
    EXPECT_EQ(SentHex(), std::vector<std::string>{"E0 00 40"});

    sent.clear();
    Key_Piano_Module::MIDI_CH = 15;
    Press(w->ModC11, 5, 40);
    Drag(w->ModC11, 5, 0);
    Release(w->ModC11, 5, 0);
    EXPECT_EQ(SentHex(), std::vector<std::string>{"BF 01 7F"});
    EXPECT_EQ(w->Stat->text(), "Modul: 127");
    EXPECT_EQ(w->ModC11->Value, 127);  // stays where it was left
}

TEST_F(VPianoTest, LabelsPointTheSliderAtChannelVelocityAndOctave)
{
    Release(w->LabVol, 3, 3);
    ASSERT_TRUE(w->Slid->isVisible());
    EXPECT_EQ(w->Slid->maximum(), 127);
    EXPECT_EQ(w->Slid->value(), 100);
    // Re-ranged for the channel, the slider's own change of value is no setting.
    Release(w->MIDIbox, 3, 3);
    EXPECT_EQ(w->Slid->maximum(), 15);
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 0);
    EXPECT_EQ(Key_Piano_Module::MIDIVolume, 100);
    w->Slid->setValue(15);
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 15);
    EXPECT_EQ(w->MIDIbox->text(), "Chn. 16");

    Release(w->LabVol, 3, 3);
    w->Slid->setValue(0);
    EXPECT_EQ(w->LabVol->text(), "Vel.0");
    Release(w->LabOct, 3, 3);
    EXPECT_EQ(w->Slid->maximum(), 6);
    w->Slid->setValue(6);
    EXPECT_EQ(w->Transp, 72);
    EXPECT_EQ(w->LabOct->text(), " Oct + 6");
    sent.clear();
    ClickKey(55);  // note 127
    ClickKey(56);  // note 128: nothing, status unchanged
    EXPECT_EQ(SentHex(), (std::vector<std::string>{"9F 7F 00", "8F 7F 00"}));
    EXPECT_EQ(w->Stat->text(), "Play Chn: 16 Key: G8 Vel: 0");

    // Leaving the slider hides it.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w->Slid, &leave);
    EXPECT_FALSE(w->Slid->isVisible());
}

TEST_F(VPianoTest, NotesFromElsewhereLightItsKeysAlsoWhileHidden)
{
    MidiInputTargets::PianoKey(0x90, 60, 100);
    EXPECT_TRUE(w->GrandP->IsPressed(24));
    MidiInputTargets::PianoKey(0x90, 60, 0);  // velocity 0 is a Note Off
    EXPECT_FALSE(w->GrandP->IsPressed(24));
    MidiInputTargets::PianoKey(0x91, 62, 100);  // another channel
    EXPECT_FALSE(w->GrandP->IsPressed(26));
    w->hide();
    MidiInputTargets::PianoKey(0x90, 62, 100);
    EXPECT_TRUE(w->GrandP->IsPressed(26));
    MidiInputTargets::PianoKey(0x80, 62, 64);
    EXPECT_FALSE(w->GrandP->IsPressed(26));
    MidiInputTargets::PianoKey(0x90, 20, 100);  // below the piano's first note: nothing lit
    for (int k = 0; k < 128; ++k) EXPECT_FALSE(w->GrandP->IsPressed(k));
    EXPECT_TRUE(sent.messages.empty());

    // Typed notes light it too; the key it lit is released however the octave moved meanwhile.
    KeyState::Set('z', true);
    Key_Piano_Module::StartNote('z');
    EXPECT_TRUE(w->GrandP->IsPressed(12));
    Key_Piano_Module::octave = 60;
    KeyState::Set('z', false);
    Key_Piano_Module::ReleaseTick();
    EXPECT_FALSE(w->GrandP->IsPressed(12));
}

TEST_F(VPianoTest, TypedKeysPlayAndSettingsShowInTheStatusStrip)
{
    QKeyEvent z(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, "z");
    QApplication::sendEvent(w, &z);
    EXPECT_EQ(SentHex(), std::vector<std::string>{"90 30 64"});
    EXPECT_TRUE(z.isAccepted());
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Z, Qt::NoModifier, "z");
    QApplication::sendEvent(w, &up);
    ASSERT_TRUE(WaitFor([&] { return sent.messages.size() == 2; }));
    EXPECT_EQ(SentHex()[1], "80 30 64");

    for (int i = 0; i < 3; ++i) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_I, Qt::NoModifier, "i");
        QApplication::sendEvent(w, &key);
    }
    StatWin* strip = StatWin::existing();
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->Stat->text(), "Note Velocity: 115");
    EXPECT_TRUE(strip->Timer1.isActive());
    // The labels follow the shared values the next time the window comes up.
    w->hide();
    w->show();
    EXPECT_EQ(w->LabVol->text(), "Vel.115");
    // The strip closes itself a second after the last text; the next text makes a new one.
    ASSERT_TRUE(WaitFor([] { return StatWin::existing() == nullptr; }));
    StatWin::ShowText("Octave 3");
    ASSERT_TRUE(StatWin::existing());
    EXPECT_EQ(StatWin::existing()->Stat->text(), "Octave 3");
}

TEST_F(VPianoTest, TransparencyHotSpotSetsTheWindowsOpacityThroughItsEntry)
{
    EXPECT_TRUE(w->CTrans->isVisible());
    New_Declarations::TransPar[9] = 40;
    EXPECT_DOUBLE_EQ(w->windowOpacity(), 1.0);  // a saved entry is not applied at opening
    Press(w->CTrans, 5, 5);
    TransWin* box = TransWin::existing();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->Slider1->value(), 40);
    EXPECT_EQ(box->StaticT->text(), "40 %");
    EXPECT_NEAR(w->windowOpacity(), 0.4, 0.01);
    box->Slider1->setValue(box->Slider1->minimum());
    EXPECT_EQ(box->StaticT->text(), "10 %");
    EXPECT_NEAR(w->windowOpacity(), 0.1, 0.01);
    EXPECT_EQ(New_Declarations::TransPar[9], 10);

    // A first opening with the entry unset leaves the window as it is, the slider at 100.
    delete box;
    w->setWindowOpacity(1.0);
    New_Declarations::TransPar[9] = 0;
    Press(w->CTrans, 5, 5);
    EXPECT_EQ(TransWin::existing()->StaticT->text(), "100 %");
    EXPECT_DOUBLE_EQ(w->windowOpacity(), 1.0);
    EXPECT_EQ(New_Declarations::TransPar[9], 0);
}

TEST_F(VPianoTest, ResizingMovesTheColumnWithThePianosRightEdge)
{
    w->resize(1480, 124);
    EXPECT_EQ(w->GrandP->width(), 1334);
    EXPECT_EQ(w->MIDIbox->x(), 1410);
    EXPECT_EQ(w->LabVol->x(), 1410);
    EXPECT_EQ(w->CTrans->x(), 1454);
    EXPECT_EQ(w->Slid->x(), 1458);
    w->resize(100, 124);
    EXPECT_EQ(w->width(), 200);
    EXPECT_EQ(w->GrandP->width(), 54);
    w->resize(900, 300);
    EXPECT_EQ(w->height(), 124);
}

}  // namespace
