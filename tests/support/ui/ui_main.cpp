// Test main of the window suites: one offscreen application with what the shell installs for
// the user (message boxes, file dialogs), and the settings, preferences and resources folders
// pointed away from the user's real files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHash>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include "app/application.h"
#include "support/test_env.h"

namespace {
// A modal message box no test answers would hold the suite until the runner's time limit, and
// say nothing of why. One left open for half a minute fails the test it belongs to, with its
// text, and is closed so that the run goes on. (Windows that stay open while they work, such as
// a transfer's, are no message boxes.)
void CloseForgottenBoxes()
{
    static QHash<QMessageBox*, int> openSeconds;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (!box || !box->isVisible() || box->windowModality() != Qt::ApplicationModal) {
            if (box) openSeconds.remove(box);
            continue;
        }
        if (++openSeconds[box] < 30) continue;
        openSeconds.remove(box);
        ADD_FAILURE() << "a modal box \"" << box->windowTitle().toStdString()
                      << "\" stayed open with no answer: " << box->text().toStdString();
        box->reject();
    }
}
}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir root;
    TestEnv::InitFolders(root.path().toStdString());
    // No MIDI system unless a test asks for one: the editor must never reach a real port by chance.
    qputenv("RV_MIDI_API", "none");
    QApplication app(argc, argv);
    App::InstallUserInterface();
    QTimer forgottenBoxes;
    QObject::connect(&forgottenBoxes, &QTimer::timeout, &CloseForgottenBoxes);
    forgottenBoxes.start(1000);
    ::testing::InitGoogleTest(&argc, argv);
    TestEnv::ResetBeforeEachTest();
    return RUN_ALL_TESTS();
}
