// Test main of the core suites: an event loop without any window system, with the settings,
// preferences and resources folders pointed away from the user's real files.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "midi/backends/midi_pc_backend.h"
#include "support/crash_report.h"
#include "support/test_env.h"

int main(int argc, char** argv)
{
    CrashReport::Install();
    QTemporaryDir root;
    TestEnv::InitFolders(root.path().toStdString());
    // No MIDI system unless a test asks for one: the editor must never reach a real port by chance.
    qputenv("RV_MIDI_API", "none");
    QCoreApplication app(argc, argv);
    // The back end every test starts with (the tests' reset goes back to it): the one without
    // virtual ports, which opens nothing until a test starts it.
    MidiBackEnds::Use(Midi_PC_Module::BackEnd());
    ::testing::InitGoogleTest(&argc, argv);
    TestEnv::ResetBeforeEachTest();
    return RUN_ALL_TESTS();
}
