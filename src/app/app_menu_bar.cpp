// MenuBarApp: layout of the application menu bar and the hook-up of its two handlers.
#include "app/app_menu_bar.h"

#include <QPointer>

#include "app/application.h"
#include "core/single_instance.h"

MenuBarApp::MenuBarApp()
{
    EditMenu = addMenu("Edit");
    EditMenu->setObjectName("EditMenu");
    VoiceMenu = EditMenu->addAction("Banks");
    VoiceMenu->setObjectName("VoiceMenu");
    EditRovovezBankManagerLibrarian = EditMenu->addAction("Rovovez Bank Manager/Librarian");
    EditRovovezBankManagerLibrarian->setObjectName("EditRovovezBankManagerLibrarian");
    // Keep the texts as they are on every platform (no moving into an application menu).
    VoiceMenu->setMenuRole(QAction::NoRole);
    EditRovovezBankManagerLibrarian->setMenuRole(QAction::NoRole);
}

MenuBarApp* MenuBarApp::get()
{
    if (!InstanceSlot<MenuBarApp>()) {
        InstanceSlot<MenuBarApp>() = new MenuBarApp;
        QObject::connect(InstanceSlot<MenuBarApp>()->VoiceMenu, &QAction::triggered, [] { App::_VoiceMenu_Action(); });
        QObject::connect(InstanceSlot<MenuBarApp>()->EditRovovezBankManagerLibrarian, &QAction::triggered,
                         [] { App::_EditRovovezBankManagerLibrarian_Action(); });
    }
    return InstanceSlot<MenuBarApp>();
}

MenuBarApp* MenuBarApp::existing()
{
    return InstanceSlot<MenuBarApp>();
}

namespace AppMenuBar {
bool IsGlobal()
{
#ifdef Q_OS_MACOS
    return true;
#else
    return false;
#endif
}
}  // namespace AppMenuBar
