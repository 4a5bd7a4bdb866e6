// Window_Menus: edit-buffer sends of the program edit window's commands.
#include "progedit/window_menus.h"

#include "core/program_record.h"
#include "sysex/edit_buffer.h"
#include "sysex/initial_data.h"
#include "sysex/program_clipboard.h"

namespace Window_Menus {

void Menu_Init_Program_Single(int voice)
{
    Rovovez_Program program;
    RUV_Initial_Module::Initial_PRG(program);
    EditBuffer::Of(voice).Put(program.Data, "Initial Program");
}

void Menu_Paste_Program_Edit_Single(int voice)
{
    const Rovovez_Program* first = ProgramClipboard::Entry(0);
    if (first && first->OK()) EditBuffer::Of(voice).Put(first->Data, first->Name);
}

}  // namespace Window_Menus
