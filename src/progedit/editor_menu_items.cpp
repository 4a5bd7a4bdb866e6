// EditorMenuItems: the items both kinds of window carry, under the main window's names.
#include "progedit/editor_menu_items.h"

namespace EditorMenuItems {

using MenuTable::Command;
using MenuTable::Entry;

Entry BankManager()
{
    return Command("FileProgramPhantomBanks", "Rovovez Bank Manager/Librarian", "Cmd+L");
}

Entry PhantomBanks()
{
    return Command("FilePhantomBanks", "Phantom Program Banks", "Cmd+Shift+Option+L");
}

Entry LoadSingleProgram()
{
    return Command("ProgramLoadSingleProgram", "Load Single Program");
}

Entry SaveSingleProgram()
{
    return Command("ProgramSaveSingleProgram", "Save Single Program");
}

Entry ProgramGenetics()
{
    return Command("OptionsProgramGenetics", "Program Genetics", "Cmd+G");
}

Entry Morpher()
{
    return Command("OptionsMorpher", "Morpher");
}

Entry VPiano()
{
    return Command("OptionsVPiano", "V-Piano", "Cmd+P");
}

Entry CCSliders()
{
    return Command("OptionsCCCliders", "CC Sliders");
}

Entry ControllerMap()
{
    return Command("OptionsControllerMap", "Controller Map");
}

Entry AddSnapshot()
{
    return Command("SnapShotAddSnapshot", "Add Snapshot", "Cmd+A");
}

}  // namespace EditorMenuItems
