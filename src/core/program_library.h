// Dude_Lib_Module: the program library (32 categories of programs) and its category names.
#pragma once
#include <array>
#include <string>

#include "core/global_state.h"

namespace Dude_Lib_Module {

inline constexpr int kCategoryCapacity = 10001;  // entries 0-10000 of a category

// Entries of category c are LIB_PRG[c][0] .. LIB_PRG[c][LIB_SIZE[c] - 1], each with Cat = c.
inline Q_Declar::Grid<Q_Declar::ProgramRef, 32, kCategoryCapacity> LIB_PRG;
inline std::array<int, 32> LIB_SIZE{};
inline int Cur_Cat = 0;  // the category the bank manager shows; added programs go there
inline std::array<std::string, 32> CatLabel;

// Writes the entry counts of the 32 categories into the bank manager.
void Libra_DispNumsInCat();
// Makes category c current and refills the bank manager's library list.
void Libra_DisplayCat(int c);

// Empties the library (entries, counts, current category); names stay.
void ClearLibrary();

}  // namespace Dude_Lib_Module
