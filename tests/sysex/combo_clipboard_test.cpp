// The combo clipboard: copies of their own, marked as copied, the places of empty slots, and a
// full clipboard that takes no more.
#include "sysex/combo_clipboard.h"

#include "sysex_fixture.h"

namespace {

using ComboClipboardTest = SysexTest::SysexTestBase;

std::shared_ptr<Rovovez_Combis> MakeCombo(int seed, const Bytes& name)
{
    auto combo = std::make_shared<Rovovez_Combis>();
    combo->SetData(SysexTest::Pattern(80, seed));
    combo->Name = name;
    return combo;
}

TEST_F(ComboClipboardTest, CopiesAreMarkedAndIndependentOfTheirSources)
{
    Q_Declar::RVZ_COMB[2][5] = MakeCombo(3, "LIVE SET        ");
    ComboClipboard::Clear();
    EXPECT_TRUE(ComboClipboard::CopyBankCombo(2, 5));
    EXPECT_TRUE(ComboClipboard::CopyBankCombo(1, 0));   // an empty slot: an empty record in its place
    EXPECT_FALSE(ComboClipboard::CopyBankCombo(3, 0));  // bank D holds no combos
    EXPECT_FALSE(ComboClipboard::CopyBankCombo(0, 128));
    ASSERT_EQ(ComboClipboard::Count(), 2);
    const Rovovez_Combis* first = ComboClipboard::Entry(0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->OK);
    EXPECT_EQ(first->Name, "LIVE SET        ");
    EXPECT_EQ(first->Data, SysexTest::Pattern(80, 3));
    EXPECT_TRUE(ComboClipboard::Entry(1)->Data.empty());
    Q_Declar::RVZ_COMB[2][5]->Data[0] = 99;
    EXPECT_NE(ComboClipboard::Entry(0)->Data[0], 99);

    // A new copy starts from the first place; the entry there stays named until replaced.
    ComboClipboard::Clear();
    EXPECT_EQ(ComboClipboard::Count(), 0);
    EXPECT_EQ(ComboClipboard::Entry(0)->Name, "LIVE SET        ");
    ComboClipboard::CopyOnly(*MakeCombo(4, "EDITED          "));
    EXPECT_EQ(ComboClipboard::Count(), 1);
    EXPECT_EQ(ComboClipboard::Entry(0)->Name, "EDITED          ");
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(ComboClipboardTest, AFullClipboardTakesNoMore)
{
    Q_Declar::COPY_COMB_COUNT = ComboClipboard::kCapacity - 1;
    EXPECT_TRUE(ComboClipboard::CopyBankCombo(0, 0));
    EXPECT_FALSE(ComboClipboard::CopyBankCombo(0, 1));
    EXPECT_EQ(ComboClipboard::Count(), ComboClipboard::kCapacity);
    EXPECT_EQ(ComboClipboard::Entry(ComboClipboard::kCapacity), nullptr);
    EXPECT_EQ(ComboClipboard::Entry(-1), nullptr);
}

}  // namespace
