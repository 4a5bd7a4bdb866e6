// Window_Menus: edit-buffer sends of the program edit window's commands.
#include "progedit/window_menus.h"

#include "core/global_state.h"
#include "core/program_record.h"
#include "sysex/initial_data.h"
#include "sysex/object_senders.h"
#include "sysex/program_clipboard.h"

namespace Window_Menus {

void Menu_Init_Program_Single()
{
    Rovovez_Program program;
    RUV_Initial_Module::Initial_PRG(program);
    ZZZZZ::Send_Edit_Program(program.Data, "Initial Program");
}

void Menu_Paste_Program_Edit_Single()
{
    const Rovovez_Program* first = ProgramClipboard::Entry(0);
    if (first && first->OK()) ZZZZZ::Send_Edit_Program(first->Data, first->Name);
}

}  // namespace Window_Menus
