// Library commands: add current program, new library, Top Offspring copy, full-category notice.
#include "files/library_commands.h"

#include <string>
#include <vector>

#include "core/bank_manager_state.h"
#include "core/global_state.h"
#include "core/message_box.h"
#include "core/program_library.h"
#include "files/file_dispatcher.h"
#include "files/plain_message.h"
#include "sysex/edit_buffer.h"

namespace Dude_Lib_Module {
namespace {

std::string CategoryName(int cat)
{
    const std::string& name = CatLabel[CategoryOrZero(cat)];
    const auto first = name.find_first_not_of(' ');
    if (first == std::string::npos) return std::to_string(cat + 1);
    return "\"" + name.substr(first, name.find_last_not_of(' ') - first + 1) + "\"";
}

}  // namespace

void TellCategoryFull(int cat, int notAdded, const char* verb)
{
    if (notAdded <= 0) return;
    PlainBox::Show("Library category " + CategoryName(cat) + " is full - " + std::to_string(notAdded) +
                   " program(s) were not " + verb + ".");
}

void Libra_AddCurrent(const std::string& caption)
{
    const auto current = EditBuffer::Current().Take(caption, "added");
    if (current && Libra_AddItem(*current, Cur_Cat) == AddResult::Full) TellCategoryFull(Cur_Cat, 1);
}

bool Libra_CheckYes()
{
    if (HoldsPrograms()) return true;
    PlainBox::Show("Nothing in the Library!");
    return false;
}

bool Libra_NewLibrary()
{
    if (Libra_CheckYes()) {
        ZZZZZ::MOKBox("Would you like to save changes to the library?");
        if (ZZZZZ::OKselect == 0) return false;
        // Saving first means the programs are kept somewhere: a save that did not happen keeps them here.
        if (ZZZZZ::OKselect == 1 && !Files_Module::F_SAVE(FileKind::Library, "", 0, "")) return false;
    }
    EmptyLibrary();
    return true;
}

}  // namespace Dude_Lib_Module

namespace New_Declarations {

bool CopyFromTopToLib()
{
    if (Q_Declar::Win_GENE == 0 || TopKidsCount <= 0) {
        PlainBox::Show("Nothing to paste!");
        return false;
    }
    using namespace Dude_Lib_Module;
    std::vector<const Rovovez_Program*> kids;
    for (int k = 0; k < TopKidsCount && k < static_cast<int>(TopKids.size()); ++k) kids.push_back(TopKids[k].get());
    const int cat = Cur_Cat;
    const int full = AddAllSilently(kids, cat);
    Libra_DisplayCat(cat);
    TellCategoryFull(cat, full);
    return true;
}

}  // namespace New_Declarations
