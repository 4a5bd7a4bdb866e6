// Dude_Lib_Module: adding, removing and showing the library's programs.
#include "core/program_library.h"

#include <memory>

#include "core/display_registry.h"

namespace Dude_Lib_Module {
namespace {

bool IsCategory(int cat)
{
    return cat >= 0 && cat < 32;
}

template <class F>
void Show(F&& f)
{
    Displays<View>::Each(f);
}

// Shows a change of cat: the whole category when it is current, else its count.
void ShowChanged(int cat)
{
    if (cat == Cur_Cat)
        Libra_DisplayCat(cat);
    else
        Show([cat](View& v) { v.ShowCount(cat); });
}

AddResult Append(const Rovovez_Program& program, int cat)
{
    if (!IsCategory(cat) || !program.OK()) return AddResult::NotAProgram;
    int& size = LIB_SIZE[cat];
    if (size >= kCategoryCapacity) return AddResult::Full;
    auto entry = std::make_shared<Rovovez_Program>();
    entry->CopyFrom(program);
    entry->Cat = cat;
    LIB_PRG[cat][size] = std::move(entry);
    ++size;
    LibraryChanged = true;
    return AddResult::Added;
}

bool Remove(int position, int cat)
{
    if (!IsCategory(cat) || position < 0 || position >= LIB_SIZE[cat]) return false;
    auto& entries = LIB_PRG[cat];
    const int last = LIB_SIZE[cat] - 1;
    for (int q = position; q < last; ++q) entries[q] = std::move(entries[q + 1]);
    entries[last].reset();
    LIB_SIZE[cat] = last;
    LibraryChanged = true;
    return true;
}

void Empty(int cat)
{
    if (LIB_SIZE[cat] > 0) LibraryChanged = true;
    for (int i = 0; i < LIB_SIZE[cat] && i < kCategoryCapacity; ++i) LIB_PRG[cat][i].reset();
    LIB_SIZE[cat] = 0;
}

}  // namespace

void View::Joined(View& view)
{
    for (int c = 0; c < 32; ++c) view.ShowCount(c);
    view.ShowCategory(Cur_Cat);
}

std::string CountText(int cat)
{
    const int n = IsCategory(cat) ? LIB_SIZE[cat] : 0;
    return n > 0 ? "(" + std::to_string(n) + ")" : "-";
}

int CategoryOrZero(int cat)
{
    return IsCategory(cat) ? cat : 0;
}

void Libra_DisplayCat(int cat)
{
    if (!IsCategory(cat)) return;
    Cur_Cat = cat;
    Show([cat](View& v) { v.ShowCategory(cat); });
}

void Libra_DispNumsInCat()
{
    for (int c = 0; c < 32; ++c) Show([c](View& v) { v.ShowCount(c); });
}

AddResult Libra_AddItem(const Rovovez_Program& program, int cat)
{
    const AddResult result = Append(program, cat);
    if (result == AddResult::Added) ShowChanged(cat);
    return result;
}

AddResult AddPresetToLibLg(const Rovovez_Program& program, int cat)
{
    return Append(program, cat);
}

int AddAllSilently(const std::vector<const Rovovez_Program*>& programs, int cat)
{
    int full = 0;
    for (const Rovovez_Program* program : programs)
        if (program && Append(*program, cat) == AddResult::Full) ++full;
    return full;
}

void Libra_DeleteItem(int position, int cat)
{
    if (Remove(position, cat)) ShowChanged(cat);
}

void Libra_DeleteItemS(int position, int cat)
{
    Remove(position, cat);
}

void Libra_ClearCat(int cat)
{
    if (!IsCategory(cat)) return;
    Empty(cat);
    ShowChanged(cat);
}

void Libra_SetName(int position, int cat, const Bytes& name)
{
    if (!IsCategory(cat) || position < 0 || position >= LIB_SIZE[cat] || !LIB_PRG[cat][position]) return;
    LIB_PRG[cat][position]->Name = name;
    LibraryChanged = true;
    if (cat == Cur_Cat) Show([position](View& v) { v.ShowEntryName(position); });
}

bool HoldsPrograms()
{
    for (int n : LIB_SIZE)
        if (n > 0) return true;
    return false;
}

void EmptyLibrary()
{
    for (int c = 0; c < 32; ++c) Empty(c);
    LibraryChanged = false;
    Libra_DispNumsInCat();
    Libra_DisplayCat(Cur_Cat);
}

void ClearLibrary()
{
    for (int c = 0; c < 32; ++c) Empty(c);
    LibraryChanged = false;
    Cur_Cat = 0;
    Cur_InLib = 0;
    DragPosition = 0;
}

}  // namespace Dude_Lib_Module
