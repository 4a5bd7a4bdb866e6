// App: the application object, its events and the run of the editor from start to quit.
#include "app/application.h"

#include <QMessageBox>
#include <QPointer>
#include <cstdio>
#include <exception>
#include <vector>

#include "app/about_window.h"
#include "app/app_menu_bar.h"
#include "app/instance_guard.h"
#include "app/message_box_window.h"
#include "app/quit_sequence.h"
#include "app/session_end.h"
#include "app/splash_window.h"
#include "app/window_links.h"
#include "bankmgr/bank_manager_window.h"
#include "controls/refusal_box.h"
#include "controls/window_front.h"
#include "core/global_state.h"
#include "core/message_box.h"
#include "core/model_code.h"
#include "core/user_notice.h"
#include "files/file_types.h"
#include "files/ui/files_ui.h"
#include "genetics/genetics_window.h"
#include "keyboard/keyboard_windows.h"
#include "mainwin/hub_links.h"
#include "mainwin/main_window.h"
#include "midi/output_queue.h"
#include "skin/made_aside.h"
#include "sysex/edit_buffer.h"

App::App(int& argc, char** argv) : QApplication(argc, argv) {}

bool App::Event_UnhandledException(const std::string& error)
{
    std::fprintf(stderr, "%s: unhandled error: %s\n", ModelCode::EditionName(Q_Declar::ROVOVEZ_TYPE), error.c_str());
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

namespace {
// Every way of quitting (File > Quit, the last window closed, the system) reaches the
// application as its Quit event. Once confirmed the editor ends, whatever windows are open:
// the framework's own handling would stop at the first window that hides instead of closing.
class QuitRequests : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != QCoreApplication::instance() || event->type() != QEvent::Quit) return false;
        if (!SessionEnd::StartupHasLoaded()) {
            // Until the start-up has read the working set the editor holds the factory data: a
            // quit now would write it over the user's. The request is taken up once it is read
            // (the system's Quit during the model question or the splash, say).
            if (!deferred_) {
                deferred_ = true;
                SessionEnd::WhenLoaded([] { QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit)); });
            }
            event->ignore();
            return true;
        }
        deferred_ = false;
        if (App::Event_CancelClose()) {
            event->ignore();
            // Quitting was refused: make sure the user is not left without a window.
            if (QMQ* main = QMQ::existing(); main && !main->isVisible()) main->show();
            return true;
        }
        event->accept();
        if (const auto& end = HubLinks::Installed().EndApplication)
            end();
        else
            QCoreApplication::exit(0);
        return true;
    }

private:
    bool deferred_ = false;  // a request came before the working set was read, and waits for it
};
}  // namespace

namespace {
// The notices opened without waiting for them, while they are open: one whose news no longer
// holds is taken back.
std::vector<QPointer<QMessageBox>>& OpenNotices()
{
    static std::vector<QPointer<QMessageBox>> open;
    return open;
}

void OpenNotice(const std::string& text)
{
    auto* box = new QMessageBox(QMessageBox::Warning, ModelCode::EditionName(Q_Declar::ROVOVEZ_TYPE),
                                QString::fromStdString(text), QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    std::erase_if(OpenNotices(), [](const QPointer<QMessageBox>& open) { return !open; });
    OpenNotices().emplace_back(box);
    box->show();
}

void CloseNotice(const std::string& text)
{
    for (const QPointer<QMessageBox>& box : std::vector(OpenNotices()))
        if (box && box->text() == QString::fromStdString(text)) box->close();
}
}  // namespace

void App::InstallUserInterface()
{
    UserNotice::Install({[](const std::string& text) {
                             QMessageBox box(QMessageBox::Warning, ModelCode::EditionName(Q_Declar::ROVOVEZ_TYPE),
                                             QString::fromStdString(text), QMessageBox::Ok);
                             box.exec();
                         },
                         [] { QApplication::beep(); }, &OpenNotice, &CloseNotice});
    ZZZZZ::InstallMessageBox(&MesQ::Show);
    ZZZZZ::InstallOpenBox(&MesQ::Open);
    ZZZZZ::InstallQuestion(&MesQ::AskYesNoCancel);
    EditBuffer::InstallRefusalBox(&RefusalBox::Open);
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
    WindowFront::KeepWindowsOnScreen();
}

void App::HandleQuitRequests(bool handle)
{
    static QPointer<QuitRequests> quitRequests;
    if (handle && !quitRequests) {
        quitRequests = new QuitRequests(qApp);
        qApp->installEventFilter(quitRequests);
    } else if (!handle && quitRequests) {
        delete quitRequests.data();
    }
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

void Start(int modelCode)
{
    if (AppMenuBar::IsGlobal()) MenuBarApp::get();
    try {
        App::Event_Open(modelCode);
    } catch (const std::exception& e) {
        App::Event_UnhandledException(e.what());
    } catch (...) {
        App::Event_UnhandledException("unknown error");
    }
    // The session ended while the start asked: no splash, nothing loaded.
    if (SessionEnd::StartGivenUp()) return;
    intr::get()->show();
}

bool Claim(SingleEditor::Guards& guards)
{
    if (!SingleEditor::Claim(guards)) return false;
    SessionEnd::Claimed();
    // Only now may a quit write: before, the files it writes are another editor's (or, in a start
    // that ends, nobody's to write).
    App::HandleQuitRequests(true);
    for (InstanceGuard* guard : {&guards.settings, &guards.workingSet})
        guard->OnAskedToComeForward([] { WindowFront::Show(QMQ::existing()); });
    return true;
}

int Run(int modelCode, int argc, char** argv)
{
    // The end of the desktop session is caught before anything else: a signal that comes during
    // the start waits until the editor can end as a quit would.
    SessionEnd::CatchSignals();
    // Hi-DPI scaling and the dark appearance are the framework's defaults.
    RV_FileTypes::_Initialize();
    App app(argc, argv);
    // The edition names itself from its first box on (and where a window's title is empty, the
    // platform shows the application's name).
    Q_Declar::ROVOVEZ_TYPE = modelCode;
    QApplication::setApplicationName(ModelCode::EditionName(modelCode));
    QApplication::setApplicationVersion(RV_VERSION);
    App::InstallUserInterface();
    // The end of the session is watched before the claim: a start that may not run ends with the
    // session too, whatever box it shows.
    SessionEnd::Watch();
    // One editor per settings folder and per working set: a second one would write over the first
    // one's work at quit.
    SingleEditor::Guards guards;
    if (!Claim(guards)) return 0;
    // The big pictures the start asks for are made once the splash is on its way, not beside it.
    Aside::HoldStarts();
    Start(modelCode);
    Aside::StartHeld();
    // A start the end of the session gave up ends here, with the status that end gives
    // elsewhere, without entering the main event loop.
    const int status = SessionEnd::StartGivenUp() ? 0 : app.exec();
    // The pictures still being made aside (a quit before any program window was drawn) are made
    // before the application and the pictures they are made from go.
    Aside::FinishAll();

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
