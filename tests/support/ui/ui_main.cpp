// Test main of the window suites: one offscreen application with what the shell installs for
// the user (message boxes, file dialogs), and the settings, preferences and resources folders
// pointed away from the user's real files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "app/application.h"
#include "support/test_env.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir root;
    TestEnv::InitFolders(root.path().toStdString());
    // No MIDI system unless a test asks for one: the editor must never reach a real port by chance.
    qputenv("RV_MIDI_API", "none");
    QApplication app(argc, argv);
    App::InstallUserInterface();
    ::testing::InitGoogleTest(&argc, argv);
    TestEnv::ResetBeforeEachTest();
    return RUN_ALL_TESTS();
}
