// Dude_Lib_Module: the program library (32 named categories of programs), its operations and what shows it.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/global_state.h"
#include "core/test_reset.h"

namespace Dude_Lib_Module {

inline constexpr int kCategoryCapacity = 10001;  // entries 0-10000 of a category

// Entries of category c are LIB_PRG[c][0] .. LIB_PRG[c][LIB_SIZE[c] - 1], each a program of the
// library's own (never shared with a bank, the clipboard or another category) with Cat = c.
inline Q_Declar::Grid<Q_Declar::ProgramRef, 32, kCategoryCapacity> LIB_PRG;
inline std::array<int, 32> LIB_SIZE{};
inline int Cur_Cat = 0;  // the category the bank manager shows; added programs go there
inline std::array<std::string, 32> CatLabel;
// The names hold a set: read from the preferences file, or the defaults. An empty name is then
// a name like any other (only names never set get the defaults).
inline bool CatLabelsSet = false;
// The library holds changes that no library file keeps: set by every change of its entries,
// cleared once it was written to a file or emptied.
inline bool LibraryChanged = false;
inline int Cur_InLib = 0;     // position of the library row last selected
inline int DragPosition = 0;  // position of the library row last dragged

// What shows the library: the bank manager's category column and library list. Each call
// reads the library as it is at that moment.
class View
{
public:
    // Marks cat as the current category, fills the list with its programs and writes its count.
    virtual void ShowCategory(int cat) = 0;
    // Writes the count of cat (CountText).
    virtual void ShowCount(int cat) = 0;
    // The program at position of the current category was renamed: its row shows the new name.
    virtual void ShowEntryName(int position) = 0;
    // A window made late shows every count and the current category.
    static void Joined(View& view);

protected:
    ~View() = default;
};

// The count label text of a category: "-" when empty, else "(n)".
std::string CountText(int cat);
// A category number fit to index the library: cat itself when it is 0-31, else 0.
int CategoryOrZero(int cat);

// Makes cat current (0-31, else nothing happens) and shows it.
void Libra_DisplayCat(int cat);
// Writes the 32 counts.
void Libra_DispNumsInCat();

enum class AddResult { Added, NotAProgram, Full };
// Appends a copy of program to category cat with its Cat set to cat. Only a complete program
// (192 bytes) enters; a full category takes nothing. Libra_AddItem then shows the change (the
// list when cat is current, else its count); AddPresetToLibLg shows nothing.
AddResult Libra_AddItem(const Rovovez_Program& program, int cat);
AddResult AddPresetToLibLg(const Rovovez_Program& program, int cat);
// Appends copies of programs to cat in order without showing them, up to the category's
// capacity; incomplete programs are passed over. Returns how many complete programs found the
// category full (0 when all went in).
int AddAllSilently(const std::vector<const Rovovez_Program*>& programs, int cat);
// Removes the entry at position of cat; the later ones move down one place. Libra_DeleteItem
// then shows the change, Libra_DeleteItemS shows nothing. A position outside the category does nothing.
void Libra_DeleteItem(int position, int cat);
void Libra_DeleteItemS(int position, int cat);
// Empties category cat (its list when it is current, and its count show it).
void Libra_ClearCat(int cat);
// Gives the entry at position of cat a new name (as given) and shows it.
void Libra_SetName(int position, int cat, const Bytes& name);
// Whether any category holds a program.
bool HoldsPrograms();

// Empties every category and shows it; the current category and the names stay. An empty
// library holds nothing to save.
void EmptyLibrary();
// Empties the library (entries, counts, current category, changed flag) without showing it;
// names stay.
void ClearLibrary();

// Back to the start of the run for the tests' reset (core/test_reset.h).
inline const bool resetJoinedLibrary = TestReset::Join(TestReset::Phase::State, [] {
    ClearLibrary();
    CatLabel = {};
});

}  // namespace Dude_Lib_Module
