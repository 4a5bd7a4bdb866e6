// App: the application object, its events and the run of the editor from start to quit.
#include "app/application.h"

#include <QMessageBox>
#include <QPointer>
#include <cstdio>
#include <exception>
#include <vector>

#include "app/about_window.h"
#include "app/app_menu_bar.h"
#include "app/message_box_window.h"
#include "app/quit_sequence.h"
#include "app/splash_window.h"
#include "app/window_links.h"
#include "bankmgr/bank_manager_window.h"
#include "genetics/genetics_window.h"
#include "core/message_box.h"
#include "core/user_notice.h"
#include "files/file_types.h"
#include "files/ui/files_ui.h"
#include "keyboard/keyboard_windows.h"
#include "mainwin/main_window.h"
#include "midi/output_queue.h"

App::App(int& argc, char** argv) : QApplication(argc, argv) {}

bool App::Event_UnhandledException(const std::string& error)
{
    std::fprintf(stderr, "Rovovez Pelvarin: unhandled error: %s\n", error.c_str());
    return true;
}

bool App::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        return Event_UnhandledException(e.what());
    } catch (...) {
        return Event_UnhandledException("unknown error");
    }
}

bool App::Event_CancelClose()
{
    return Migration_Module::QuitApp();
}

bool App::event(QEvent* event)
{
    // Every way of quitting (menu, last window closed, the system) arrives here.
    if (event->type() == QEvent::Quit && Event_CancelClose()) {
        event->ignore();
        // Quitting was refused: make sure the user is not left without a window.
        if (!QMQ::get()->isVisible()) QMQ::get()->show();
        return true;
    }
    return QApplication::event(event);
}

void App::InstallUserInterface()
{
    UserNotice::Install({[](const std::string& text) {
                             QMessageBox box(QMessageBox::Warning, "Rovovez Pelvarin", QString::fromStdString(text),
                                             QMessageBox::Ok);
                             box.exec();
                         },
                         [] { QApplication::beep(); }});
    ZZZZZ::InstallMessageBox(&MesQ::Show);
    ZZZZZ::InstallOpenBox(&MesQ::Open);
    ZZZZZ::InstallQuestion(&MesQ::AskYesNoCancel);
    FilesUi::Install();
    BankManagerReach::Installed().ShowAbout = [] {
        About* about = About::get();
        about->open();
        about->raise();
    };
    BankManagerReach::Installed().ShowVPiano = &KeyboardWindows::ShowVPiano;
    BankManagerReach::Installed().ShowGenetics = &SndMut::Show;
    KeyboardWindows::Install();
    WindowLinks::Install();
}

bool App::_VoiceMenu_Action()
{
    QMQ::get()->show();
    QMQ::get()->raise();
    return true;
}

bool App::_EditRovovezBankManagerLibrarian_Action()
{
    MBANK::get()->show();
    MBANK::get()->raise();
    return true;
}

namespace RovovezEdition {

int Run(int modelCode, int argc, char** argv)
{
    // Hi-DPI scaling and the dark appearance are the framework's defaults.
    RV_FileTypes::_Initialize();
    App app(argc, argv);
    QApplication::setApplicationName("Rovovez Pelvarin");
    QApplication::setApplicationVersion(RV_VERSION);
    App::InstallUserInterface();
    if (AppMenuBar::IsGlobal()) MenuBarApp::get();

    try {
        App::Event_Open(modelCode);
    } catch (const std::exception& e) {
        App::Event_UnhandledException(e.what());
    } catch (...) {
        App::Event_UnhandledException("unknown error");
    }
    intr::get()->show();
    const int status = app.exec();

    // Windows are kept for the whole run; close them down before the application goes.
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) windows.emplace_back(w);
    for (auto& w : windows)
        if (w) delete w.data();
    if (auto* bar = MenuBarApp::existing()) delete bar;
    // The quit closed the ports; what they still had to send leaves before the program ends
    // (no input is open any more, so nothing arrives meanwhile).
    OutputQueue::get().WaitUntilIdle(2000);
    return status;
}

}  // namespace RovovezEdition
