// App: the application object, the start-up's open event and the entry point shared by both editions.
#pragma once
#include <QApplication>
#include <string>

class App : public QApplication
{
    Q_OBJECT
public:
    App(int& argc, char** argv);

    // The synchronous half of the start-up, for the edition with this model
    // code: pictures and tables, defaults, settings files, the model choice on
    // a first start, the SysEx header and MIDI. Runs before the splash exists.
    static void Event_Open(int modelCode);
    // Every error that escapes an event handler ends only that handler: it is
    // written to standard error and the application runs on. Returns True.
    static bool Event_UnhandledException(const std::string& error);
    // Called when the application is asked to quit; True keeps it running.
    static bool Event_CancelClose();
    static bool _VoiceMenu_Action();
    static bool _EditRovovezBankManagerLibrarian_Action();
    static void PreLoad_CCCol();
    // Installs what the core shows the user through: the warning box and alert sound of
    // UserNotice, the message box of ZZZZZ::MOKBox/MqBOX, the file dialogs and plain box,
    // and the links through which windows open the windows above them or reach the shell
    // (About, quitting).
    static void InstallUserInterface();
    // From now on every quit request (File > Quit, the last window closed, the system's Quit)
    // asks, writes and ends the editor through Event_CancelClose; with false no longer (the
    // framework's own handling closes the windows and writes nothing). A start handles them only
    // once it holds its folders (RovovezEdition::Claim).
    static void HandleQuitRequests(bool handle);
    static void Load_Knob_PH();

    bool notify(QObject* receiver, QEvent* event) override;
};

namespace SingleEditor {
struct Guards;
}

namespace RovovezEdition {
// This start's claim on its folders (SingleEditor::Claim): once they are held the end of the
// session writes, quit requests are handled and the running editor comes forward when a later
// start asks. False: this start must end, having written nothing (a quit request that came
// meanwhile, during the box saying another editor runs, ends it without writing).
bool Claim(SingleEditor::Guards& guards);
// The start once the application object and its user interface exist: the application menu bar
// where menus are global, the open event (which starts MIDI) and the splash, whose ticks on its
// timer load the banks and show the main window.
void Start(int modelCode);
// Runs the editor as the edition with the given model code (10 Rovovez, 11 Dadi Razazev).
int Run(int modelCode, int argc, char** argv);
}  // namespace RovovezEdition
