// PrgBar: building the program edit window's six menus.
#include "progedit/program_menu_bar.h"

PrgBar::PrgBar(QWidget* parent) : QMenuBar(parent)
{
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
    Untitled5();
}

QKeySequence PrgBar::Shortcut(const QString& spec)
{
    QString keys = spec;
    keys.replace("Cmd", "Ctrl").replace("Option", "Alt");
    return QKeySequence(keys);
}

QMenu* PrgBar::AddMenu(const char* name, const char* caption)
{
    QMenu* menu = addMenu(QString::fromLatin1(caption));
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

void PrgBar::AddItem(QMenu* menu, const char* name, const char* caption, const char* shortcut)
{
    QAction* item = QString::fromLatin1(caption) == "-" ? menu->addSeparator() : menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    if (*shortcut) item->setShortcut(Shortcut(QString::fromLatin1(shortcut)));
}

void PrgBar::Untitled0()
{
    QMenu* m = AddMenu("FileMenu", "&File");
    AddItem(m, "FileLoadSingleProgram", "Load Single Program");
    AddItem(m, "FileSaveSingleProgram", "Save Single Program");
    AddItem(m, "UntitledSeparator", "-");
    AddItem(m, "FileProgramLibrarian", "Rovovez Bank Manager/Librarian", "Cmd+L");
    AddItem(m, "FilePhantomBanks", "Phantom Program Banks", "Cmd+Shift+Option+L");
    AddItem(m, "UntitledMenu3", "-");
    AddItem(m, "FileClose", "Close", "Cmd+W");
}

void PrgBar::Untitled1()
{
    QMenu* m = AddMenu("EditMenu", "&Edit");
    AddItem(m, "EditCopy", "Copy", "Cmd+C");
    AddItem(m, "EditPaste", "Paste", "Cmd+V");
    AddItem(m, "UntitledMenu2", "-");
    AddItem(m, "EditInit", "Initialize", "Cmd+I");
    AddItem(m, "EditWrite", "Write", "Cmd+Y");
}

void PrgBar::Untitled2()
{
    QMenu* m = AddMenu("GeneticsMenu", "Options");
    AddItem(m, "GeneticsProgramGenetics", "Program Genetics", "Cmd+G");
    AddItem(m, "OptionsMorpher", "Morpher");
    AddItem(m, "OptionsPiano", "V-Piano", "Cmd+P");
    AddItem(m, "OptionsCCSliders", "CC Sliders");
    AddItem(m, "OptionsControllerMap", "Controller Map");
}

void PrgBar::Untitled3()
{
    QMenu* m = AddMenu("ProgramMenu", "Program");
    AddItem(m, "ProgramAddSnapshot", "Add Snapshot", "Cmd+A");
    AddItem(m, "ProgramViewSnapshots", "View Snapshots", "Cmd+Shift+Option+A");
    AddItem(m, "UntitledMenu1", "-");
    AddItem(m, "ProgramSequencer", "Sequencer", "Cmd+S");
    AddItem(m, "ProgramWaveShapes", "Wave Shapes", "Cmd+J");
}

void PrgBar::Untitled4()
{
    QMenu* m = AddMenu("ResolutionMenu", "Resolution");
    AddItem(m, "ResolutionFit", "Fit to window");
    AddItem(m, "Resolution100", "100%");
    AddItem(m, "Resolution90", "90%");
    AddItem(m, "Resolution80", "80%");
    AddItem(m, "Resolution75", "75%");
    AddItem(m, "Resolution60", "60%");
    AddItem(m, "Resolution50", "50%");
    AddItem(m, "Resolution40", "40%");
    AddItem(m, "Resolution30", "30%");
    AddItem(m, "Resolution25", "25%");
}

void PrgBar::Untitled5()
{
    QMenu* m = AddMenu("ViewMenu", "View");
    AddItem(m, "ViewFullScreen", "Full Screen");
}

QMenu* PrgBar::Menu(const QString& name) const
{
    for (QAction* a : actions())
        if (a->menu() && a->menu()->objectName() == name) return a->menu();
    return nullptr;
}

QAction* PrgBar::Item(const QString& name) const
{
    for (QAction* a : actions())
        for (QAction* item : a->menu()->actions())
            if (item->objectName() == name) return item;
    return nullptr;
}

QList<QAction*> PrgBar::Commands() const
{
    QList<QAction*> out;
    for (QAction* a : actions())
        for (QAction* item : a->menu()->actions())
            if (!item->isSeparator()) out.push_back(item);
    return out;
}
