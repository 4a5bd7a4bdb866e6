// Sequence template files: 86-byte records replace the Sequencer window's list.
#include "files/sequence_template_files.h"

#include "core/global_state.h"
#include "files_fixture.h"

namespace {

class SequenceTemplatesTest : public FilesTest
{
};

Bytes Record(const std::string& name, int base)
{
    Bytes r = Records::Name(name);
    for (int i = 0; i < 70; ++i) r += ByteOf(base + i);
    return r;
}

TEST_F(SequenceTemplatesTest, WholeRecordsReplaceTheList)
{
    Load_Module::Filter_Sequence_Templates(Record("ONE", 0) + Record("TWO", 100) + Bytes(50, 'x'));
    ASSERT_TRUE(Q_Declar::SEQ_COL);
    ASSERT_EQ(Q_Declar::SEQ_COL->size(), 2u);
    const auto& second = (*Q_Declar::SEQ_COL)[1];
    EXPECT_EQ(second.Name, Records::Name("TWO"));
    EXPECT_EQ(second.Steps[0], 100);
    EXPECT_EQ(second.Steps[63], 163);
    EXPECT_EQ(second.Dest[0], 164);  // record bytes 80-83
    EXPECT_EQ(second.Dest[3], 167);
    EXPECT_EQ(second.Tempo, 168);        // byte 84
    EXPECT_EQ(second.ClockDivide, 169);  // byte 85

    Load_Module::Filter_Sequence_Templates(Bytes(60, 'x'));
    EXPECT_TRUE(Q_Declar::SEQ_COL->empty());
}

TEST_F(SequenceTemplatesTest, SavedListLoadsBackUnchanged)
{
    const Bytes file = Record("A", 3) + Record("B", 40) + Record("C", 90);
    Load_Module::Filter_Sequence_Templates(file);
    EXPECT_EQ(Save_Module::Save_Sequence_Templates(), file);

    Q_Declar::SEQ_COL->clear();
    EXPECT_EQ(Save_Module::Save_Sequence_Templates(), "");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], "Nothing to save.");
}

}  // namespace
