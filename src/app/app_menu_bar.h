// MenuBarApp: the application's own menu bar (Edit > Banks, Rovovez Bank Manager/Librarian).
#pragma once
#include <QAction>
#include <QMenuBar>

class MenuBarApp : public QMenuBar
{
    Q_OBJECT
public:
    // The single instance, created with its menu and handlers on first use.
    static MenuBarApp* get();
    static MenuBarApp* existing();

    QMenu* EditMenu = nullptr;
    QAction* VoiceMenu = nullptr;                        // "Banks"
    QAction* EditRovovezBankManagerLibrarian = nullptr;  // "Rovovez Bank Manager/Librarian"

private:
    MenuBarApp();
};

namespace AppMenuBar {
// True where one menu bar serves the whole application (macOS): MenuBarApp
// then has no parent and shows whenever the front window has no menu bar.
// Elsewhere it is given to the windows that have none of their own.
bool IsGlobal();
}  // namespace AppMenuBar
