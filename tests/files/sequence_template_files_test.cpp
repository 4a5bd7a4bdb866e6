// Sequence template files: 86-byte records replace the Sequencer window's list, within limits.
#include "files/sequence_template_files.h"

#include "core/global_state.h"
#include "core/whole_file.h"
#include "files/file_dispatcher.h"
#include "files_fixture.h"
#include "params/sequence_template.h"

namespace {

class SequenceTemplatesTest : public FilesTest
{
};

Bytes Record(const std::string& name, int base)
{
    Bytes r = Records::Name(name);
    for (int i = 0; i < 64; ++i) r += ByteOf((base + i) % 100);
    return r + MakeBytes({1, 2, 3, 4, 120, 2});
}

TEST_F(SequenceTemplatesTest, WholeRecordsReplaceTheListWithinLimits)
{
    Bytes second = Record("TWO", 20);
    second[16 + 16] = static_cast<char>(102);  // off exists only in the first sequence
    second[81] = 90;                           // destinations 0-76
    second[84] = 12;                           // tempo under 30
    second[85] = static_cast<char>(200);       // clock divide 0-12
    Load_Module::Filter_Sequence_Templates(Record("ONE", 0) + second + Bytes(50, 'x'));
    ASSERT_TRUE(Q_Declar::SEQ_COL);
    ASSERT_EQ(Q_Declar::SEQ_COL->size(), 2u);
    const Bytes& stored = (*Q_Declar::SEQ_COL)[1];
    EXPECT_EQ(stored.size(), 86u);
    EXPECT_EQ(SeqTemplateRecord::Name(stored), Records::Name("TWO"));
    EXPECT_EQ(SeqTemplateRecord::Step(stored, 0), 20);
    EXPECT_EQ(SeqTemplateRecord::Step(stored, 16), 101);
    EXPECT_EQ(SeqTemplateRecord::Step(stored, 63), 83);
    EXPECT_EQ(SeqTemplateRecord::Parameter(stored, 56), 1);
    EXPECT_EQ(SeqTemplateRecord::Parameter(stored, 57), 76);
    EXPECT_EQ(SeqTemplateRecord::Parameter(stored, 66), 30);
    EXPECT_EQ(SeqTemplateRecord::Parameter(stored, 67), 12);
    EXPECT_TRUE(told.empty());
}

TEST_F(SequenceTemplatesTest, AFileWithoutAWholeRecordKeepsTheListAndSaysSo)
{
    Load_Module::Filter_Sequence_Templates(Record("KEEP", 0));
    for (const Bytes& file : {Bytes(85, 'x'), Bytes()}) {
        told.clear();
        Load_Module::Filter_Sequence_Templates(file);
        ASSERT_EQ(Q_Declar::SEQ_COL->size(), 1u);
        EXPECT_EQ(SeqTemplateRecord::Name((*Q_Declar::SEQ_COL)[0]), Records::Name("KEEP"));
        ASSERT_EQ(told.size(), 1u);
        EXPECT_NE(told[0].find("no sequence template"), std::string::npos);
    }
}

TEST_F(SequenceTemplatesTest, SaveWritesTheListAndItLoadsBackUnchanged)
{
    const Bytes file = Record("A", 3) + Record("B", 40) + Record("C", 90);
    Load_Module::Filter_Sequence_Templates(file);
    Answer(Path("saved.rsq"));
    ASSERT_TRUE(Files_Module::F_SAVE(12, "", 0, ""));
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].typeName, "Sequence Templates");
    EXPECT_EQ(ZZZZZ::Open_File(Path("saved.rsq"), ZZZZZ::kAnySize), file);

    Q_Declar::SEQ_COL->clear();
    Answer(Path("saved.rsq"));
    Files_Module::F_LOAD(12, "", 0, 0);
    EXPECT_EQ(Save_Module::Save_Sequence_Templates(), file);

    Q_Declar::SEQ_COL->clear();
    EXPECT_EQ(Save_Module::Save_Sequence_Templates(), "");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].rfind("Nothing to save: the template list is empty.", 0), 0u) << told[0];
}

}  // namespace
