// Library commands that ask and tell: a new library and its save question, adding the current
// program, copying the Top Offspring, and the category names the preferences file brings.
#include "files/library_commands.h"

#include <memory>

#include "core/bank_manager_state.h"
#include "core/global_state.h"
#include "core/program_library.h"
#include "files/preferences_file.h"
#include "files/text_lines.h"
#include "files/working_set.h"
#include "files_fixture.h"
#include "support/edit_buffer_testing.h"
#include "support/test_env.h"
#include "support/user_answers.h"
#include "sysex/edit_buffer.h"

namespace {

using namespace Dude_Lib_Module;

class LibraryCommandsTest : public FilesTest
{
protected:
    void SetUp() override
    {
        FilesTest::SetUp();
        CatLabelsSet = false;
        New_Declarations::TopKidsCount = 0;
    }
    void TearDown() override
    {
        for (auto& kid : New_Declarations::TopKids) kid.reset();
        New_Declarations::TopKidsCount = 0;
        ClearLibrary();
        FilesTest::TearDown();
    }
    static void Add(int cat, int seed)
    {
        Rovovez_Program p;
        p.SetData(Records::Program(seed));
        p.Name = Records::Name("P" + std::to_string(seed));
        AddPresetToLibLg(p, cat);
    }
};

TEST_F(LibraryCommandsTest, NewLibraryEmptiesOnlyOnceTheUserAgreedAndAnySaveHappened)
{
    struct Case {
        int answer;
        std::optional<std::string> saveTo;
        bool emptied;
    };
    const Case cases[] = {
        {2, std::nullopt, true},
        {0, std::nullopt, false},
        {1, std::nullopt, false},  // the save dialog cancelled
        {1, std::string("kept.rls"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.answer) + (c.saveTo ? " saved" : ""));
        ClearLibrary();
        Add(2, 1);
        Add(30, 2);
        Libra_DisplayCat(30);
        CatLabel[2] = "Organs";
        ScriptedMessageBox box({c.answer});
        if (c.answer == 1) Answer(c.saveTo ? std::optional<std::string>(Path(*c.saveTo)) : std::nullopt);
        EXPECT_EQ(Libra_NewLibrary(), c.emptied);
        EXPECT_EQ(box.messages, (std::vector<std::string>{"Would you like to save changes to the library?"}));
        EXPECT_EQ(HoldsPrograms(), !c.emptied);
        EXPECT_EQ(Cur_Cat, 30);
        EXPECT_EQ(CatLabel[2], "Organs");
        if (c.saveTo) {
            EXPECT_EQ(TestEnv::ReadFile(Path(*c.saveTo)).size(), 2u * 208);
        }
    }
    EXPECT_TRUE(told.empty());

    // An empty library: told so, and no question.
    ClearLibrary();
    ScriptedMessageBox box;
    EXPECT_TRUE(Libra_NewLibrary());
    EXPECT_TRUE(box.messages.empty());
    EXPECT_EQ(told, (std::vector<std::string>{"Nothing in the Library!"}));
}

TEST_F(LibraryCommandsTest, AddCurrentTakesTheEditBufferUnderTheFittedVoiceName)
{
    Q_Declar::CUR_CHANNEL = 2;
    for (int i = 0; i < 128; ++i) Q_Declar::PRG_PAR[2][i] = (i * 3) % 100;
    for (int j = 128; j < 192; ++j) Q_Declar::SP_Max[j] = 102;
    Q_Declar::SEQ_PAR[2][5] = 44;
    Q_Declar::SoundName[2] = "A NAME LONGER THAN SIXTEEN";
    Libra_DisplayCat(6);
    // Zeros that were never a program are not added: the edit buffer says why.
    std::vector<std::pair<std::string, std::string>> refused;
    const auto previous = EditBuffer::InstallRefusalBox(
        [&](const std::string& caption, const std::string& text) { refused.emplace_back(caption, text); });
    Libra_AddCurrent("Add Current Program");
    EXPECT_EQ(LIB_SIZE[6], 0);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].first, "Add Current Program");
    EXPECT_EQ(refused[0].second.rfind("Nothing was added: the edit buffer holds no program yet - ", 0), 0u)
        << refused[0].second;
    EditBuffer::InstallRefusalBox(previous);

    EditBufferTesting::Hold(2);
    Libra_AddCurrent("Add Current Program");
    ASSERT_EQ(LIB_SIZE[6], 1);
    EXPECT_EQ(LIB_PRG[6][0]->Name, "GER THAN SIXTEEN");  // its last 16 bytes
    EXPECT_EQ(U8(LIB_PRG[6][0]->Data, 10), 30);
    EXPECT_EQ(U8(LIB_PRG[6][0]->Data, 128 + 5), 44);
    EXPECT_EQ(LIB_PRG[6][0]->Cat, 6);

    // A full category says so.
    for (int i = 1; i < kCategoryCapacity; ++i) Add(6, 1);
    Libra_AddCurrent("Add Current Program");
    EXPECT_EQ(LIB_SIZE[6], kCategoryCapacity);
    EXPECT_EQ(told, (std::vector<std::string>{"Library category 7 is full - 1 program(s) were not added."}));
}

TEST_F(LibraryCommandsTest, TopOffspringCopiesLeaveTheirSourcesAlone)
{
    EXPECT_FALSE(New_Declarations::CopyFromTopToLib());
    Q_Declar::Win_GENE = 1;
    EXPECT_FALSE(New_Declarations::CopyFromTopToLib());
    EXPECT_EQ(told, (std::vector<std::string>{"Nothing to paste!", "Nothing to paste!"}));
    for (int k = 0; k < 4; ++k) {
        auto kid = std::make_shared<Rovovez_Program>();
        kid->SetData(Records::Program(k));
        kid->Name = Records::Name("KID" + std::to_string(k));
        kid->Cat = 12;
        New_Declarations::TopKids[k] = kid;
    }
    New_Declarations::TopKidsCount = 4;
    Libra_DisplayCat(9);
    EXPECT_TRUE(New_Declarations::CopyFromTopToLib());
    ASSERT_EQ(LIB_SIZE[9], 4);
    EXPECT_EQ(LIB_PRG[9][3]->Name, Records::Name("KID3"));
    EXPECT_EQ(LIB_PRG[9][3]->Cat, 9);
    EXPECT_EQ(New_Declarations::TopKids[3]->Cat, 12);
    LIB_PRG[9][0]->Name = "CHANGED";
    EXPECT_EQ(New_Declarations::TopKids[0]->Name, Records::Name("KID0"));
}

TEST_F(LibraryCommandsTest, CategoryNamesOfThePreferencesFileAreKeptEvenWhenEmpty)
{
    Q_Declar::ROVOVEZ_TYPE = 10;
    const std::string path = NewRejModule::app_App_Path() + "rovovprf.ini";
    auto write = [&](const std::vector<std::string>& names) {
        Bytes text;
        for (int i = 0; i < 27; ++i) text += (i < 6 ? "#000000" : "0") + std::string("\n");
        for (const auto& n : names) text += n + "\n";
        TestEnv::WriteFile(path, text);
    };
    auto read = [] {
        CatLabelsSet = false;
        CatLabel = {};
        Pref_Module::ReadWritePref("R");
    };
    // No file, or a file without names: the default names, which the next write keeps.
    read();
    EXPECT_TRUE(CatLabelsSet);
    EXPECT_EQ(CatLabel[1], "Piano");
    Pref_Module::ReadWritePref("W");
    EXPECT_EQ(TextLines::Split(TestEnv::ReadFile(path)).at(28), "Piano");
    write({});
    read();
    EXPECT_EQ(CatLabel[1], "Piano");
    // A file whose 32 names are all empty: the names are empty.
    write(std::vector<std::string>(32, ""));
    read();
    EXPECT_TRUE(CatLabelsSet);
    EXPECT_EQ(CatLabel, (std::array<std::string, 32>{}));
    // The user's names, the first of them empty.
    std::vector<std::string> names(32, "x");
    names[0] = "";
    names[4] = "Keys";
    write(names);
    read();
    EXPECT_TRUE(CatLabelsSet);
    EXPECT_EQ(CatLabel[0], "");
    EXPECT_EQ(CatLabel[4], "Keys");
}

}  // namespace
