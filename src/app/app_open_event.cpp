// App::Event_Open: the synchronous half of the start-up, step by step in a fixed order.
#include <QGuiApplication>
#include <QScreen>
#include <memory>

#include "app/application.h"
#include "app/model_choice_window.h"
#include "app/session_end.h"
#include "app/startup_data.h"
#include "core/controller_map.h"
#include "core/controller_names.h"
#include "core/global_state.h"
#include "core/key_piano.h"
#include "files/startup_files.h"
#include "midi/backends/this_system.h"
#include "midi/midi_backends.h"
#include "midi/midi_platform.h"
#include "midi/midi_send.h"
#include "midi/midi_state.h"
#include "params/param_tables.h"
#include "skin/additions_module.h"
#include "skin/flow_graphics.h"
#include "skin/knob_frames.h"
#include "sysex/dispatcher.h"
#include "sysex/parameter_queue.h"

void App::Load_Knob_PH()
{
    Additions_Module::LoadKnobFilmImage();
}

void App::PreLoad_CCCol()
{
    ControllerNames::Fill();
}

void App::Event_Open(int modelCode)
{
    // The MIDI back end of this system, chosen once and first: every caller reaches it from here
    // on (the splash and the quit too, when a step below fails).
    MidiBackEnds::Use(MidiBackEnds::ForThisSystem());

    Load_Knob_PH();
    Flow_Graf_Module::MakeFlow();
    PreLoad_CCCol();
    cc_map_module::SetCCMap();

    Q_Declar::ROVOVEZ_TYPE = modelCode;
    if (const QList<QScreen*> screens = QGuiApplication::screens(); !screens.isEmpty())
        Q_Declar::ScreenRes = screens.first()->availableGeometry().width();

    Key_Piano_Module::MIDIVolume = 100;
    Key_Piano_Module::octave = 48;
    Pref_Module::SetDefaults();  // the six colours and the wheel step
    Flow_Graf_Module::MakeSeqBack();

    // Settings files after the defaults (their values replace them), and after
    // the model code, which names them.
    RUV_FileM_Module::ReadWriteIni("R");
    Pref_Module::ReadWritePref("R");
    Knob_module::LoadAllControlSupport();

    // First start: the variant must be settled before the global value texts are built. The end
    // of the session while it is asked ends the start here, before MIDI starts.
    if (Q_Declar::RUVKEY == 0) SessionEnd::AskDuringStart(*SelectRVZ::get());
    if (SessionEnd::StartGivenUp()) return;

    Midi_Rovovez_Module::PRMC = std::make_shared<ColClass>();
    QLoadStr::LoadStrings();
    RUV_Labels_Module::LoadQMicroPar();
    Q_Declar::QHEAD = MakeBytes({0xF0, 0x01, 0x20, 0x01});

    // What the inputs receive waits until the splash has loaded the banks and made the
    // windows; the records exist already for anything that reads them before.
    StartupData::CreateEmptyRecords();
    RUV_Midi_Module::Attach();
    MidiPlatform::HoldInput();
    // What the start-up sends the synthesizer waits for its ports, however late they come.
    Midi_Module::HoldStartupSends();
    MidiBackEnds::InUse().Start();
    // The synthesizer says who it is: its answer waits with the rest of the input until the
    // windows exist, and the status line shows the connection from then on (no window has to
    // be activated for it).
    Midi_Module::POLL();
}
