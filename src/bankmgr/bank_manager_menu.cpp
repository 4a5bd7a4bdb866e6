// MenuBank: the four menus of the bank manager with their code names, texts and shortcuts.
#include "bankmgr/bank_manager_menu.h"

#include <QKeySequence>

#include "core/single_instance.h"

namespace {

// "Cmd" is the platform's menu-shortcut modifier (Command on macOS, Control elsewhere), "Option" is Alt.
QKeySequence Shortcut(const char* text)
{
    QString keys = QString::fromLatin1(text);
    keys.replace("Cmd", "Ctrl").replace("Option", "Alt");
    return QKeySequence(keys);
}

}  // namespace

MenuBank::MenuBank()
{
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
}

MenuBank* MenuBank::get()
{
    if (!InstanceSlot<MenuBank>()) InstanceSlot<MenuBank>() = new MenuBank;
    return InstanceSlot<MenuBank>();
}

QMenu* MenuBank::AddMenu(const char* codeName, const char* text)
{
    QMenu* menu = addMenu(QString::fromLatin1(text));
    menu->setObjectName(codeName);
    menu->menuAction()->setObjectName(codeName);
    return menu;
}

QAction* MenuBank::AddItem(QMenu* menu, const char* codeName, const char* text, const char* shortcut,
                           QAction::MenuRole role)
{
    QAction* item = menu->addAction(QString::fromLatin1(text));
    item->setObjectName(codeName);
    item->setMenuRole(role);
    if (shortcut && *shortcut) item->setShortcut(Shortcut(shortcut));
    commands_.push_back(codeName);
    return item;
}

void MenuBank::AddSeparator(QMenu* menu, const char* codeName)
{
    menu->addSeparator()->setObjectName(codeName);
}

void MenuBank::Untitled0()
{
    QMenu* m = AddMenu("FileMenu", "&Bank");
    AddItem(m, "mnuCopy", "Copy", "Cmd+C");
    AddItem(m, "mnuPaste", "Paste", "Cmd+V");
    AddItem(m, "mnuRen", "Rename", "Cmd+N");
    AddItem(m, "mnuIni", "Initialize", "Cmd+I");
    AddItem(m, "EditEditProgramFromBank", "Edit Program From Bank", "Cmd+E");
    AddSeparator(m, "UntitledMenu6");
    AddItem(m, "BankNewBank", "New Bank", "");
    AddSeparator(m, "UntitledMenu5");
    AddItem(m, "mnuLUD", "Load User Bank Data", "Cmd+L");
    AddItem(m, "mnuSUD", "Save User Bank Data As", "Cmd+S");
    AddSeparator(m, "UntitledMenu4");
    AddItem(m, "CloseMenu", "Close", "Cmd+W");
}

void MenuBank::Untitled1()
{
    QMenu* m = AddMenu("LibrarianMenu", "Librarian");
    AddItem(m, "mnuLCopy", "Copy", "Cmd+Shift+Option+C");
    AddItem(m, "mnuLPaste", "Paste", "Cmd+Shift+Option+V");
    AddItem(m, "mnuLCut", "Cut", "Cmd+Option+X");
    AddItem(m, "mnuLDel", "Delete", "Cmd+Option+B");
    AddItem(m, "EditEditProgramFromLib", "Edit Program From Lib", "Cmd+Shift+Option+E");
    AddItem(m, "mnuLRen", "Rename Program", "Cmd+Shift+Option+N");
    AddItem(m, "EditWrite", "Write", "Cmd+Y");
    AddSeparator(m, "UntitledMenu3");
    AddItem(m, "mnuNEWL", "New Library", "");
    AddSeparator(m, "UntitledMenu2");
    AddItem(m, "mnuRenCat", "Rename Category", "");
    AddItem(m, "EditClearCategory", "Clear Category", "");
    AddSeparator(m, "UntitledMenu1");
    AddItem(m, "mnuLibLoad", "Load Rovovez File", "Cmd+Shift+Option+L");
    AddItem(m, "mnuLibSave", "Save Rovovez File As", "Cmd+Shift+Option+S");
    AddSeparator(m, "UntitledMenu0");
    AddItem(m, "mnuLFUB", "Load From User Bank Data", "");
    AddItem(m, "mnuAFT", "Add From Top Offspring", "");
}

void MenuBank::Untitled2()
{
    QMenu* m = AddMenu("MidiMenu", "MIDI");
    AddItem(m, "mnuRC", "Receive User Bank", "Cmd+R");
    AddItem(m, "mnuTR", "Transmit User Bank", "Cmd+T");
}

void MenuBank::Untitled3()
{
    QMenu* m = AddMenu("Options", "Options");
    AddItem(m, "OptionsGenetics", "Program Genetics", "Cmd+G");
    AddItem(m, "OptionsPiano", "V-Piano", "Cmd+P");
    // Shown in the application menu where the platform has one, else at the end of this menu.
    AddItem(m, "FileAbout", "About", "", QAction::AboutRole);
    AddItem(m, "mnuUOS", "Rovovez OS Update", "", QAction::ApplicationSpecificRole);
}

QAction* MenuBank::Item(const std::string& codeName) const
{
    return findChild<QAction*>(QString::fromStdString(codeName));
}

std::vector<std::string> MenuBank::CommandNames() const
{
    return commands_;
}
