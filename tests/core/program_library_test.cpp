// The program library store: what each operation changes and which display calls it makes,
// the capacity of a category, and the drag items that only this editor's latest drag matches.
#include "core/program_library.h"

#include <gtest/gtest.h>

#include <QMimeData>
#include <memory>

#include "core/bank_manager_state.h"
#include "core/display_registry.h"
#include "core/global_state.h"

namespace {

using namespace Dude_Lib_Module;

// Records what the library asks its window to show.
class ShownLibrary : public View
{
public:
    ShownLibrary() { link_.Attach(this); }
    void ShowCategory(int cat) override { calls.push_back("category " + std::to_string(cat)); }
    void ShowCount(int cat) override { calls.push_back("count " + std::to_string(cat) + " " + CountText(cat)); }
    void ShowEntryName(int position) override { calls.push_back("name " + std::to_string(position)); }
    std::vector<std::string> calls;

private:
    DisplayLink<View> link_;
};

Rovovez_Program Program(const std::string& name, int size = 192)
{
    Rovovez_Program p;
    p.SetData(Bytes(static_cast<std::size_t>(size), static_cast<char>(name.size())));
    p.Name = name;
    return p;
}

std::vector<std::string> Names(int cat)
{
    std::vector<std::string> names;
    for (int i = 0; i < LIB_SIZE[cat]; ++i) names.push_back(LIB_PRG[cat][i]->Name);
    return names;
}

class ProgramLibraryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Q_Declar::ResetAll();
        ClearLibrary();
        New_Declarations::ResetDrag();
    }
    void TearDown() override { ClearLibrary(); }
};

TEST_F(ProgramLibraryTest, AddsShowTheCurrentCategoryWholeAndOthersByTheirCount)
{
    Libra_DisplayCat(2);
    ShownLibrary shown;  // joins: every count, then the current category
    ASSERT_EQ(shown.calls.size(), 33u);
    EXPECT_EQ(shown.calls.back(), "category 2");
    shown.calls.clear();

    Rovovez_Program source = Program("A");
    source.Cat = 9;
    EXPECT_EQ(Libra_AddItem(source, 5), AddResult::Added);
    EXPECT_EQ(Libra_AddItem(source, 2), AddResult::Added);
    EXPECT_EQ(shown.calls, (std::vector<std::string>{"count 5 (1)", "category 2"}));
    EXPECT_EQ(LIB_PRG[5][0]->Cat, 5);
    EXPECT_EQ(source.Cat, 9);  // the source keeps its own
    source.Name = "CHANGED";
    EXPECT_EQ(LIB_PRG[5][0]->Name, "A");

    shown.calls.clear();
    EXPECT_EQ(Libra_AddItem(Program("short", 191), 5), AddResult::NotAProgram);
    EXPECT_EQ(Libra_AddItem(Program("none", 0), 5), AddResult::NotAProgram);
    EXPECT_EQ(AddPresetToLibLg(Program("quiet"), 5), AddResult::Added);
    EXPECT_EQ(Libra_AddItem(Program("x"), 32), AddResult::NotAProgram);
    EXPECT_TRUE(shown.calls.empty());
    EXPECT_EQ(LIB_SIZE[5], 2);
}

TEST_F(ProgramLibraryTest, RemovalsCloseTheGapAndClearingEmptiesOneCategory)
{
    for (const char* n : {"P0", "P1", "P2"}) AddPresetToLibLg(Program(n), 3);
    AddPresetToLibLg(Program("OTHER"), 4);
    ShownLibrary shown;
    shown.calls.clear();
    Libra_DeleteItem(0, 3);
    EXPECT_EQ(Names(3), (std::vector<std::string>{"P1", "P2"}));
    Libra_DeleteItemS(1, 3);
    Libra_DeleteItem(5, 3);   // no such position
    Libra_DeleteItem(-1, 3);  // nor this
    EXPECT_EQ(Names(3), (std::vector<std::string>{"P1"}));
    EXPECT_EQ(shown.calls, (std::vector<std::string>{"count 3 (2)"}));
    Libra_DeleteItem(0, 3);
    EXPECT_EQ(shown.calls.back(), "count 3 -");

    Libra_ClearCat(4);
    EXPECT_EQ(LIB_SIZE[4], 0);
    Libra_DisplayCat(7);
    AddPresetToLibLg(Program("Q"), 7);
    shown.calls.clear();
    Libra_ClearCat(7);
    EXPECT_EQ(shown.calls, (std::vector<std::string>{"category 7"}));
    EXPECT_EQ(Cur_Cat, 7);

    AddPresetToLibLg(Program("N"), 7);
    Libra_SetName(0, 7, "RENAMED");
    EXPECT_EQ(LIB_PRG[7][0]->Name, "RENAMED");
    EXPECT_EQ(shown.calls.back(), "name 0");
}

TEST_F(ProgramLibraryTest, AFullCategoryTakesNothingMoreAndCountsWhatItRefused)
{
    const Rovovez_Program p = Program("F");
    for (int i = 0; i < kCategoryCapacity - 2; ++i) AddPresetToLibLg(p, 1);
    const Rovovez_Program empty;
    const std::vector<const Rovovez_Program*> four = {&p, &empty, &p, &p};
    EXPECT_EQ(AddAllSilently(four, 1), 1);  // two fit, the empty one is no program
    EXPECT_EQ(LIB_SIZE[1], kCategoryCapacity);
    EXPECT_EQ(Libra_AddItem(p, 1), AddResult::Full);
    EXPECT_EQ(CountText(1), "(10001)");
    EXPECT_EQ(AddAllSilently(four, 2), 0);
    EXPECT_EQ(LIB_SIZE[2], 3);
}

TEST_F(ProgramLibraryTest, EmptyingTheLibraryKeepsNamesAndTheCurrentCategory)
{
    CatLabel[3] = "Lead";
    AddPresetToLibLg(Program("A"), 3);
    AddPresetToLibLg(Program("B"), 30);
    Libra_DisplayCat(3);
    EXPECT_TRUE(HoldsPrograms());
    EmptyLibrary();
    EXPECT_FALSE(HoldsPrograms());
    EXPECT_EQ(Cur_Cat, 3);
    EXPECT_EQ(CatLabel[3], "Lead");
}

TEST_F(ProgramLibraryTest, DragItemsMatchOnlyTheLatestDragOfThisEditor)
{
    EXPECT_TRUE(New_Declarations::DragProgram(Program("D")));
    EXPECT_FALSE(New_Declarations::DragProgram(Program("short", 12)));
    EXPECT_EQ(New_Declarations::drag_prg_count, 1);
    std::unique_ptr<QMimeData> first(New_Declarations::NewDragItem(New_Declarations::kBankPreset));
    EXPECT_EQ(New_Declarations::DragTag(first.get()), "Bank Preset");
    std::unique_ptr<QMimeData> second(New_Declarations::NewDragItem(New_Declarations::kLibPanel));
    EXPECT_EQ(New_Declarations::DragTag(first.get()), "");
    EXPECT_EQ(New_Declarations::DragTag(second.get()), "Lib Panel");

    // Same text, no stamp; the stamp of another process.
    QMimeData plain;
    plain.setText("Lib Panel");
    EXPECT_EQ(New_Declarations::DragTag(&plain), "");
    QMimeData other;
    other.setText("Lib Panel");
    other.setData(New_Declarations::kDragMimeType, second->data(New_Declarations::kDragMimeType).prepend("9"));
    EXPECT_EQ(New_Declarations::DragTag(&other), "");
    EXPECT_EQ(New_Declarations::DragTag(nullptr), "");
}

TEST_F(ProgramLibraryTest, DefaultCategoryNames)
{
    New_Declarations::InitCat();
    EXPECT_TRUE(CatLabelsSet);
    EXPECT_EQ(CatLabel[0], "- Not Assigned -");
    EXPECT_EQ(CatLabel[8], "Sound Track");
    EXPECT_EQ(CatLabel[14], "Sound FX 3");
    for (int c = 16; c < 32; ++c) EXPECT_EQ(CatLabel[c], "- - - - - ") << c;
}

}  // namespace
