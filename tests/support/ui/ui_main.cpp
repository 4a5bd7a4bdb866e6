// Test main of the window suites: one offscreen application with what the shell installs for
// the user (message boxes, file dialogs), and the settings, preferences and resources folders
// pointed away from the user's real files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/application.h"
#include "midi/backends/midi_pc_backend.h"
#include "skin/made_aside.h"
#include "support/crash_report.h"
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

// True when the run selects benchmarks alone: each pattern of the filter's positive part names a
// benchmark (a test suite called ...Benchmark).
bool OnlyBenchmarks(int argc, char** argv)
{
    QString filter = qEnvironmentVariable("GTEST_FILTER");
    for (int i = 1; i < argc; ++i)
        if (const QString arg = QString::fromLocal8Bit(argv[i]); arg.startsWith("--gtest_filter="))
            filter = arg.mid(static_cast<int>(std::strlen("--gtest_filter=")));
    const QString positive = filter.section('-', 0, 0);
    if (positive.isEmpty()) return false;
    for (const QString& pattern : positive.split(':'))
        if (!pattern.contains("Benchmark")) return false;
    return true;
}

// The offscreen platform's one screen: RV_TEST_SCREEN as WIDTHxHEIGHT or WIDTHxHEIGHT+X+Y
// (1920x1200 when unset; the platform's own would be 800 x 600, smaller than any screen the
// editor is made for). Its available area is the whole screen. RV_TEST_SCREEN=display runs the
// suite on the display QT_QPA_PLATFORM names, or else on the X server DISPLAY names (an X server
// of xvfb-run's, say, to see the windows in screenshots of the whole screen); with neither, on
// the offscreen screen of 1920 x 1200. A run of benchmarks alone measures the editor as a user
// runs it: on the display, unless RV_TEST_SCREEN names a size.
QByteArray ScreenPlatform(const QTemporaryDir& root, bool benchmarks)
{
    QString wanted = qEnvironmentVariable("RV_TEST_SCREEN", benchmarks ? "display" : "1920x1200");
    if (wanted == "display") {
        const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
        if (!platform.isEmpty() && !platform.startsWith("offscreen")) return platform;
        if (platform.isEmpty() && !qgetenv("DISPLAY").isEmpty()) return "xcb";
        wanted = "1920x1200";
    }
    const QRegularExpressionMatch m = QRegularExpression(R"(^(\d+)x(\d+)(?:\+(-?\d+)\+(-?\d+))?$)").match(wanted);
    if (!m.hasMatch()) {
        std::fprintf(stderr, "RV_TEST_SCREEN: \"%s\" is not WIDTHxHEIGHT[+X+Y]\n", qPrintable(wanted));
        std::exit(2);
    }
    const QJsonObject screen{{"name", "screen"},
                             {"x", m.captured(3).toInt()},
                             {"y", m.captured(4).toInt()},
                             {"width", m.captured(1).toInt()},
                             {"height", m.captured(2).toInt()}};
    const QString path = root.filePath("offscreen-screen.json");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QJsonDocument(QJsonObject{{"screens", QJsonArray{screen}}}).toJson()) < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(2);
    }
    return "offscreen:configfile=" + path.toUtf8();
}
}  // namespace

int main(int argc, char** argv)
{
    CrashReport::Install();
    QTemporaryDir root;
    const bool benchmarks = OnlyBenchmarks(argc, argv);
    qputenv("QT_QPA_PLATFORM", ScreenPlatform(root, benchmarks));
    TestEnv::InitFolders(root.path().toStdString());
    // No MIDI system unless a test asks for one: the editor must never reach a real port by chance.
    qputenv("RV_MIDI_API", "none");
    QApplication app(argc, argv);
    // The back end every test starts with (the tests' reset goes back to it): the one without
    // virtual ports, which opens nothing until a test starts it.
    MidiBackEnds::Use(Midi_PC_Module::BackEnd());
    App::InstallUserInterface();
    App::HandleQuitRequests(true);
    // A run of benchmarks alone measures the editor's own work on its main thread (its time and
    // wake-ups): the suite's look for forgotten boxes, once a second, is no part of the editor and
    // is left out of it. The benchmarks open no box they do not answer, and each ends its waits.
    QTimer forgottenBoxes;
    QObject::connect(&forgottenBoxes, &QTimer::timeout, &CloseForgottenBoxes);
    if (!benchmarks) forgottenBoxes.start(1000);
    ::testing::InitGoogleTest(&argc, argv);
    TestEnv::ResetBeforeEachTest();
    const int result = RUN_ALL_TESTS();
    // The pictures a test's start left being made aside are made before the application goes,
    // as the editor's own end does: their threads read through it.
    Aside::FinishAll();
    return result;
}
