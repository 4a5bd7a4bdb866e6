// The MIDI Setup window offscreen: layout, tabs, port lists, the controller port box, filters, status.
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include "midi/identity_request.h"
#include "midi/midi_notice.h"
#include "midi/midi_platform.h"
#include "midi/midi_setup_reach.h"
#include "midi/recording_back_end.h"
#include "midi/ui/midi_window_fixture.h"
#include "sysex/parameter_queue.h"

namespace {

class SetupWindowTest : public MidiWindowTest
{
protected:
    // Port lists as an enumeration leaves them (no back end: activation only sets the numbers).
    void Ports(std::vector<std::string> in, std::vector<std::string> out)
    {
        using namespace Midi_Module;
        MIDIPORT_IN_COUNT = static_cast<int>(in.size());
        for (std::size_t i = 0; i < in.size(); ++i) MIDIPORT_IN_NAME[i + 1] = in[i];
        MIDIPORT_OUT_COUNT = static_cast<int>(out.size());
        for (std::size_t i = 0; i < out.size(); ++i) MIDIPORT_OUT_NAME[i + 1] = out[i];
    }
};

TEST_F(SetupWindowTest, BuiltHiddenWithItsLayoutAndTabs)
{
    MIDI_IO* w = MIDI_IO::get();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "MIDI Setup");
    EXPECT_EQ(w->size(), QSize(529, 392));
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(w->cbi->geometry(), QRect(15, 52, 348, 86));
    EXPECT_EQ(w->Welcl->geometry(), QRect(407, 358, 69, 20));
    EXPECT_TRUE(w->Welcl->isDefault());
    EXPECT_EQ(w->Cbo[0]->horizontalHeaderItem(1)->text(), "MIDI OUT PORT ");
    EXPECT_EQ(w->cbk->horizontalHeaderItem(1)->text(), "MIDI IN (Midi Controller) ");
    EXPECT_TRUE(w->MCEnable->font().bold());
    // The notes are those of the MIDI system in use.
    const MIDI_IO::SystemNotes notes = MIDI_IO::NotesOn(MidiPlatform::ChosenApi());
    EXPECT_EQ(w->Stat->text().toStdString(), notes.status);
    EXPECT_EQ(w->CaptionsM[1]->text().toStdString(), notes.caption);
    ASSERT_EQ(w->MidiBox->count(), 16);
    EXPECT_EQ(w->MidiBox->itemText(0), "Channel 1");
    EXPECT_EQ(w->MidiBox->itemText(15), "Channel 16");
    EXPECT_FALSE(w->PArMIDITimer->isActive());
    EXPECT_FALSE(w->TimerNote->isActive());
    EXPECT_FALSE(w->WinMidiTimer->isActive());

    w->show();
    EXPECT_EQ(w->TabPanel1->currentIndex(), 0);
    EXPECT_TRUE(w->cbi->isVisible());
    EXPECT_TRUE(w->MidiBox->isVisible());
    EXPECT_FALSE(w->cbk->isVisible());
    w->SelectTab(1);
    EXPECT_FALSE(w->MidiBox->isVisible());
    EXPECT_FALSE(w->Captions[5]->isVisible());
    EXPECT_TRUE(w->cbk->isVisible());
    EXPECT_TRUE(w->MCChkNotes->isVisible());
    w->SelectTab(2);
    EXPECT_TRUE(w->VOChkMI->isVisible());
    EXPECT_FALSE(w->cbk->isVisible());
    for (QWidget* shared : std::initializer_list<QWidget*>{w->Stat, w->CheckMS, w->Welcl})
        EXPECT_TRUE(shared->isVisible());
}

TEST_F(SetupWindowTest, WithoutVirtualPortsTheirTabIsEmptyAndCloseOnlyHides)
{
    MidiBackEnds::Use(Midi_PC_Module::BackEnd());
    MIDI_IO* w = MIDI_IO::get();
    w->show();
    EXPECT_EQ(w->Stat->text(), "-");
    w->SelectTab(2);
    for (QWidget* box : std::initializer_list<QWidget*>{w->VChkNotes, w->VOChkMI, w->VChkUpdate, w->Captions[7]})
        EXPECT_FALSE(box->isVisible());
    w->SelectTab(1);
    EXPECT_TRUE(w->MCChkClk->isVisible());
    EXPECT_FALSE(w->MCChkSysex->isVisible());
    w->SelectTab(0);
    EXPECT_FALSE(w->CaptionsM[1]->isVisible());

    w->Welcl->click();
    EXPECT_FALSE(w->isVisible());
    QCoreApplication::processEvents();
    EXPECT_EQ(MIDI_IO::existing(), w);
    EXPECT_EQ(Q_Declar::Win_MIDI_IO, 1);
}

TEST_F(SetupWindowTest, ReturnAndEscapePressDoneWhereverTheFocusIs)
{
    for (const int key : {Qt::Key_Return, Qt::Key_Escape})
        for (bool virtualPorts : {true, false}) {
            SCOPED_TRACE(testing::Message() << "key " << key << " virtual ports " << virtualPorts);
            MidiBackEnds::Use(virtualPorts ? Midi_OSX_Module::BackEnd() : Midi_PC_Module::BackEnd());
            QPointer<MIDI_IO> w = MIDI_IO::get();
            w->show();
            for (QWidget* focus : std::initializer_list<QWidget*>{w->cbi, w->CheckMS, w}) {
                w->show();
                QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
                QApplication::sendEvent(focus, &press);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                if (virtualPorts) {
                    EXPECT_FALSE(w);  // Done discards the window on that layer
                    break;
                }
                EXPECT_FALSE(w->isVisible());
            }
            if (w) delete w.data();
        }
}

TEST_F(SetupWindowTest, WithoutAMidiSystemTheWindowSaysWhyItsListsAreEmpty)
{
    Midi_Module::NoMidiSystem = MidiNotice::NoClientHint();
    MIDI_IO* w = MIDI_IO::get();
    w->show();
    w->Event_Activate();
    EXPECT_EQ(w->cbi->ListCount(), 0);
    EXPECT_EQ(w->CaptionsM[1]->text().toStdString(), Midi_Module::NoMidiSystem);
    EXPECT_TRUE(w->Stat->text().startsWith("No MIDI system (tried ")) << w->Stat->text().toStdString();
    // Both read whole: nothing runs past the label, whichever system was refused and whatever chose it.
    const QLabel* note = w->CaptionsM[1];
    auto fits = [note] {
        return note->fontMetrics()
                   .boundingRect(QRect(0, 0, note->width(), 1000), Qt::TextWordWrap, note->text())
                   .height() <= note->height();
    };
    EXPECT_TRUE(fits());
    EXPECT_LE(w->Stat->fontMetrics().horizontalAdvance(w->Stat->text()), w->Stat->width());
    for (const RtMidi::Api api : {RtMidi::LINUX_ALSA, RtMidi::UNIX_JACK, RtMidi::MACOSX_CORE, RtMidi::WINDOWS_MM})
        for (const bool asked : {false, true}) {
            Midi_Module::NoMidiSystem = MidiNotice::NoClientHint(api, asked);
            w->ShowMidiSystem();
            EXPECT_TRUE(fits()) << Midi_Module::NoMidiSystem;
        }

    // Once MIDI works again the platform's own note is back.
    Midi_Module::NoMidiSystem.clear();
    w->Event_Activate();
    EXPECT_EQ(w->CaptionsM[1]->text().toStdString(), MIDI_IO::NotesOn(MidiPlatform::ChosenApi()).caption);
    EXPECT_EQ(w->Stat->text(), "Not Connected");
}

// The window names the MIDI system the editor runs on, and no other: on JACK its note says nothing
// of ALSA's snd-seq, on ALSA nothing of starting a JACK server.
TEST_F(SetupWindowTest, ItsNotesNameTheMidiSystemInUse)
{
    const struct {
        RtMidi::Api api;
        std::vector<const char*> names, never;
    } cases[] = {
        {RtMidi::UNIX_JACK, {"JACK"}, {"ALSA", "snd-seq", "AudioMidiSetup"}},
        {RtMidi::LINUX_ALSA, {"ALSA sequencer", "snd-seq"}, {"jackd", "a2jmidid", "AudioMidiSetup"}},
        {RtMidi::MACOSX_CORE, {"AudioMidiSetup"}, {"ALSA", "JACK"}},
        {RtMidi::WINDOWS_MM, {"programs that hold"}, {"ALSA", "JACK", "AudioMidiSetup"}},
    };
    MIDI_IO* w = MIDI_IO::get();
    for (const auto& c : cases) {
        const MIDI_IO::SystemNotes notes = MIDI_IO::NotesOn(c.api);
        SCOPED_TRACE(notes.caption);
        for (const char* name : c.names) EXPECT_NE(notes.caption.find(name), std::string::npos) << name;
        for (const char* other : c.never)
            for (const std::string& note : {notes.status, notes.caption})
                EXPECT_EQ(note.find(other), std::string::npos) << other << " in " << note;
        // Each reads whole where the window shows it: the status on its line, the note in its two.
        const QLabel* caption = w->CaptionsM[1];
        EXPECT_LE(caption->fontMetrics()
                      .boundingRect(QRect(0, 0, caption->width(), 1000), Qt::TextWordWrap,
                                    QString::fromStdString(notes.caption))
                      .height(),
                  caption->height());
        EXPECT_LE(w->Stat->fontMetrics().horizontalAdvance(QString::fromStdString(notes.status)), w->Stat->width());
    }

    // Run on JACK, the window shows JACK's notes.
    const QByteArray before = qgetenv("RV_MIDI_API");
    qputenv("RV_MIDI_API", "jack");
    delete w;
    w = MIDI_IO::get();
    EXPECT_EQ(w->CaptionsM[1]->text().toStdString(), MIDI_IO::NotesOn(RtMidi::UNIX_JACK).caption);
    EXPECT_EQ(w->Stat->text().toStdString(), MIDI_IO::NotesOn(RtMidi::UNIX_JACK).status);
    qputenv("RV_MIDI_API", before);
}

TEST_F(SetupWindowTest, DoneDiscardsTheWindowWithVirtualPorts)
{
    MIDI_IO::get()->show();
    MIDI_IO::get()->Welcl->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(MIDI_IO::existing(), nullptr);
    EXPECT_EQ(Q_Declar::Win_MIDI_IO, 0);
}

TEST_F(SetupWindowTest, ActivationListsPortsSelectsStoredOnesAndPolls)
{
    SentLog sent;
    Ports({":A:out", ":B:out", ":C:out"}, {":A:in", ":B:in"});
    Midi_Module::MIDI_IN_NUMBER = 1;
    Midi_Module::MIDI_OUT_NUMBER = 7;  // unplugged since
    Midi_Module::MIDI_KBD_NUMBER = -1;
    MIDI_IO* w = MIDI_IO::get();
    w->DisplayDevices();
    EXPECT_EQ(w->cbi->ListCount(), 3);
    EXPECT_EQ(w->cbi->Cell(2, 0), "3");
    EXPECT_EQ(w->cbi->Cell(2, 1), ":C:out");
    EXPECT_EQ(w->cbi->ListIndex(), 1);
    EXPECT_EQ(w->Cbo[0]->ListIndex(), 0);
    EXPECT_EQ(Midi_Module::MIDI_OUT_NUMBER, 0);
    // No controller stored: no row, but the box ticked.
    EXPECT_EQ(w->cbk->ListIndex(), -1);
    EXPECT_TRUE(w->MCEnable->isChecked());
    EXPECT_TRUE(Midi_Module::MC_Enabled);
    EXPECT_TRUE(sent.messages.empty());  // showing the state sends and opens nothing

    Midi_Module::MIDI_KBD_NUMBER = 9;
    w->DisplayDevices();
    EXPECT_FALSE(w->MCEnable->isChecked());
    EXPECT_EQ(Midi_Module::MIDI_KBD_NUMBER, 9);

    // Ten ports and more are numbered without leading zeros.
    std::vector<std::string> many;
    for (int i = 0; i < 12; ++i) many.push_back(":P:" + std::to_string(i));
    Ports(many, many);
    w->DisplayDevices();
    EXPECT_EQ(w->cbi->Cell(9, 0), "10");

    Midi_Module::CCMapActive = true;
    Key_Piano_Module::MIDIVolume = 77;
    Key_Piano_Module::MIDI_CH = 9;
    w->Event_Activate();
    EXPECT_TRUE(w->CheckMS->isChecked());
    EXPECT_EQ(w->LabVol->text(), "77");
    EXPECT_EQ(w->MidiBox->currentText(), "Channel 10");
    EXPECT_EQ(w->Stat->text(), "Not Connected");
    EXPECT_TRUE(WaitFor([&] { return !sent.messages.empty(); }));
    EXPECT_EQ(sent.messages, std::vector<Bytes>{FromHex("F0 7E 7F 06 01 F7")});
    EXPECT_FALSE(Q_Declar::GONOT);
}

TEST_F(SetupWindowTest, ChoosingPortsAndTheControllerPort)
{
    SentLog sent;
    Ports({":A:out", ":B:out", ":C:out"}, {":A:in", ":B:in"});
    using namespace Midi_Module;
    MIDI_IN_NUMBER = 0;
    MIDI_OUT_NUMBER = 0;
    MIDI_KBD_NUMBER = 2;
    MIDI_KBD_STRING = ":C:out";
    MIDI_IO* w = MIDI_IO::get();
    w->DisplayDevices();

    w->Cbo[0]->SetListIndex(1);
    EXPECT_EQ(MIDI_OUT_NUMBER, 1);
    EXPECT_TRUE(WaitFor([&] { return sent.messages.size() == 1; }));  // a poll after a port change

    // The controller list cannot take the synthesizer's own input.
    w->cbk->SetListIndex(0);
    EXPECT_EQ(MIDI_KBD_NUMBER, 2);
    w->cbk->SetListIndex(1);
    EXPECT_EQ(MIDI_KBD_NUMBER, 1);

    // Choosing for the synthesizer the controller's row unticks the box and closes that port.
    MIDI_KBD_STRING = ":B:out";
    w->cbi->SetListIndex(1);
    EXPECT_EQ(MIDI_IN_NUMBER, 1);
    EXPECT_FALSE(w->MCEnable->isChecked());
    EXPECT_FALSE(MC_Enabled);
    EXPECT_EQ(MIDI_KBD_STRING, "");
    EXPECT_EQ(MIDI_KBD_NUMBER, 1);

    // Ticking the box on the synthesizer's row opens nothing.
    w->MCEnable->setChecked(true);
    EXPECT_TRUE(MC_Enabled);
    EXPECT_EQ(MIDI_KBD_NUMBER, 1);
    w->cbk->SetListIndex(2);
    EXPECT_EQ(MIDI_KBD_NUMBER, 2);
    w->MCEnable->setChecked(false);
    EXPECT_EQ(MIDI_KBD_NUMBER, 2);
    EXPECT_EQ(MIDI_KBD_STRING, "");
}

TEST_F(SetupWindowTest, ItsListsAndChoicesGoToTheBackEndInUse)
{
    RecordingBackEnd fake;
    fake.outputs = {":A:in", ":B:in"};
    fake.inputs = {":A:out", ":B:out", ":C:out"};
    UsingBackEnd inUse(fake);
    using namespace Midi_Module;
    MIDI_IN_NUMBER = MIDI_OUT_NUMBER = 0;
    MIDI_KBD_NUMBER = 2;
    MIDI_IO* w = MIDI_IO::get();
    w->Event_Activate();
    EXPECT_EQ(w->cbi->ListCount(), 3);
    EXPECT_EQ(w->Cbo[0]->ListCount(), 2);
    w->Cbo[0]->SetListIndex(1);
    w->cbi->SetListIndex(1);
    w->cbk->SetListIndex(0);
    w->MCEnable->setChecked(false);
    // The window's own question and those of the ports chosen with it are one, asked once the
    // ports are set.
    EXPECT_TRUE(WaitFor([] { return !IdentityRequest::Waiting(); }));
    const std::string poll = "sysex F0 7E 7F 06 01 F7 copy";
    EXPECT_EQ(fake.calls,
              (std::vector<std::string>{"list", "output 1", "input 1", "keyboard 0", "keyboard off", poll}));
}

TEST_F(SetupWindowTest, FilterBoxesWriteTheirSwitches)
{
    using namespace Midi_Module;
    VFO_CCOn = true;
    MC_SysexOn = true;
    MIDI_IO* w = MIDI_IO::get();
    EXPECT_TRUE(w->VOChkCC->isChecked());
    EXPECT_TRUE(w->MCChkSysex->isChecked());
    struct Case {
        QCheckBox* box;
        bool* flag;
    };
    for (const Case& c :
         {Case{w->VChkNotes, &VF_NoteOn}, Case{w->VChkCC, &VF_CCOn}, Case{w->VChkPrg, &VF_PRGOn},
          Case{w->VChkSysex, &VF_SysexOn}, Case{w->VChkClk, &VF_ClockOn}, Case{w->VChkUpdate, &VF_Update},
          Case{w->VOChkMI, &VFO_MidiINOn}, Case{w->VOChkNotes, &VFO_NoteOn}, Case{w->VOChkCC, &VFO_CCOn},
          Case{w->VOChkSysex, &VFO_SysexOn}, Case{w->VOChkClk, &VFO_ClockOn}, Case{w->MCChkNotes, &MC_NoteOn},
          Case{w->MCChkCC, &MC_CCOn}, Case{w->MCChkPRG, &MC_PrgOn}, Case{w->MCChkSysex, &MC_SysexOn},
          Case{w->MCChkClk, &MC_ClockOn}}) {
        SCOPED_TRACE(c.box->text().toStdString());
        const bool before = *c.flag;
        c.box->click();
        EXPECT_EQ(*c.flag, !before);
    }

    // The map box writes its switch, except while the window sets it itself.
    w->CheckMS->click();
    EXPECT_TRUE(CCMapActive);
    Q_Declar::GONOT = true;
    w->CheckMS->click();
    Q_Declar::GONOT = false;
    EXPECT_TRUE(CCMapActive);

    w->MidiBox->setCurrentIndex(9);
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 9);
    w->MidiBox->setEditText("Channel 99");
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 9);
    w->SliderVol->setValue(0);
    w->SliderVol->setValue(127);
    w->SliderVol->setValue(0);
    EXPECT_EQ(Key_Piano_Module::MIDIVolume, 0);
    EXPECT_EQ(w->LabVol->text(), "0");
}

TEST_F(SetupWindowTest, IncomingTrafficMakesNoWindowAndAWindowMadeLaterShowsTheLatestStatus)
{
    Midi_Rovovez_Module::RECEIVEMIDI(FromHex("F0 01 20 01 01 05 04 01 F7"));
    RUV_Midi_Module::MidiExclRec(FromHex("F0 7E 00 06 02 01 22 00 01 00 12 34 56 78 F7"));  // the versions
    EXPECT_EQ(MIDI_IO::existing(), nullptr);

    MIDI_IO* w = MIDI_IO::get();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->Stat->text().toStdString(), " RUV - Rovovez Rom Software Version : MAIN 1.2 / VOICE 3.4 / DSP 8.5");
    // While the window exists it follows the status.
    Midi_Module::POLL();
    EXPECT_EQ(w->Stat->text(), "Not Connected");
    EXPECT_TRUE(w->Stat->toolTip().isEmpty());
    // One naming long ports ends in dots, and shows whole as the line's tip.
    const std::string longText =
        "Not Connected: the JACK server is back, but not the MIDI ports \":Rovovez "
        "Desktop:Rovovez Desktop MIDI 1\" and \":Rovovez Desktop:Rovovez Desktop MIDI 1\"";
    MidiSetupReach::SetStatus(longText);
    EXPECT_TRUE(w->Stat->text().endsWith(QChar(0x2026))) << w->Stat->text().toStdString();
    EXPECT_LE(w->Stat->fontMetrics().horizontalAdvance(w->Stat->text()), w->Stat->width());
    EXPECT_EQ(w->Stat->toolTip().toStdString(), longText);
    Midi_Module::Show_Midi_Setup();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->cbi->ListCount(), 0);
}

}  // namespace
