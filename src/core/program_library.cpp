// Dude_Lib_Module: library storage; its bank manager displays come with the bank manager window.
#include "core/program_library.h"

namespace Dude_Lib_Module {

void Libra_DispNumsInCat() {}

void Libra_DisplayCat(int c)
{
    if (c >= 0 && c < 32) Cur_Cat = c;
}

void ClearLibrary()
{
    for (int c = 0; c < 32; ++c)
        for (int i = 0; i < LIB_SIZE[c] && i < kCategoryCapacity; ++i) LIB_PRG[c][i].reset();
    LIB_SIZE = {};
    Cur_Cat = 0;
}

}  // namespace Dude_Lib_Module
