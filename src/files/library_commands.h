// Library commands that ask or tell the user, save files or read the edit buffer: adding the
// current program, starting a new library, copying the Top Offspring, and the full-category notice.
#pragma once
#include <string>

namespace Dude_Lib_Module {
// Adds the current voice's program, named with the voice's program name fitted to 16 bytes, to
// the current category; an edit buffer that holds no program is refused under the caption of
// the command that asked (EditBuffer::Take).
void Libra_AddCurrent(const std::string& caption);
// True when a category holds a program; otherwise tells "Nothing in the Library!".
bool Libra_CheckYes();
// Empties every category after asking "Would you like to save changes to the library?" when
// the library holds programs: Cancel keeps everything, NO empties at once, OK saves the
// library first and empties only once the file was written. True when the library was emptied.
bool Libra_NewLibrary();
// Tells the user that category cat is full and how many programs did not go in (verb: what
// was being done to them, "added" or "loaded"). Nothing is shown for notAdded 0.
void TellCategoryFull(int cat, int notAdded, const char* verb = "added");
}  // namespace Dude_Lib_Module

namespace New_Declarations {
// Appends every Top Offspring program to the current category, in order; "Nothing to paste!"
// when the genetics window never existed or holds none. True when it added.
bool CopyFromTopToLib();
}  // namespace New_Declarations
