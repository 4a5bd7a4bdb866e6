// Cubase and Cakewalk name-list exports: exact line structure, names written
// byte for byte, and what the user is told.
#include <cerrno>
#include <cstring>
#include <memory>

#include "core/global_state.h"
#include "files/patch_name_export.h"
#include "files/text_lines.h"
#include "files_fixture.h"
#include "support/test_env.h"

namespace {

class ExportsTest : public FilesTest
{
protected:
    void SetUp() override
    {
        FilesTest::SetUp();
        Records::FillMemory();
        Q_Declar::RVZ_PROG[0][25]->Name = "[odd] name  \xE9";  // kept byte for byte
        Q_Declar::RVZ_PROG[1][9]->Name = "";
    }
    static std::vector<Bytes> LinesOf(const Bytes& text)
    {
        const std::string end = TextLines::kLineEnd;
        EXPECT_EQ(text.substr(text.size() - end.size()), end) << "the last line ends with a line end";
        auto lines = TextLines::Split(text);
        return lines;
    }
};

TEST_F(ExportsTest, CubaseScriptLines)
{
    const auto lines = LinesOf(CubCake::CreateCubScr());
    ASSERT_EQ(lines.size(), 329u);
    EXPECT_EQ(lines[0], "[cubase parse file]");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "[creators first name]Quenvale Rovovez");
    EXPECT_EQ(lines[5], "[device manufacturer]RUV");
    EXPECT_EQ(lines[10], "[define patchnames]");
    EXPECT_EQ(lines[12], "[mode] Programs");
    EXPECT_EQ(lines[13], "[g1] Programs A");
    EXPECT_EQ(lines[14], "[g2]        A001 - A025");
    EXPECT_EQ(lines[15], "[p3, 0, 0, 0] A001  A1 NAME         ");
    EXPECT_EQ(lines[40], "[g2] A026 - A050");
    EXPECT_EQ(lines[41], "[p3, 25, 0, 0] A026  [odd] name  \xE9");
    EXPECT_EQ(lines[118], "[g1] Programs B");
    EXPECT_EQ(lines[120], "[p3, 0, 0, 1] B001  B1 NAME         ");
    EXPECT_EQ(lines[129], "[p3, 9, 0, 1] B010  ");  // empty name: the line ends with the two blanks
    EXPECT_EQ(lines[327], "[p3, 99, 0, 2] C100  C100 NAME       ");
    EXPECT_EQ(lines[328], "[end]");
}

TEST_F(ExportsTest, CakewalkFileLines)
{
    const auto lines = LinesOf(CubCake::CreateCakeScr());
    ASSERT_EQ(lines.size(), 409u);
    const Bytes separator = "; " + Bytes(70, '-');
    EXPECT_EQ(lines[0], separator);
    EXPECT_EQ(lines[3], ".Patch Names");
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5], "[RUV Rovovez Program Bank A]");
    EXPECT_EQ(lines[6], "0=A001 A1 NAME         ");
    EXPECT_EQ(lines[133], "127=A128 A128 NAME       ");
    EXPECT_EQ(lines[134], "");
    EXPECT_EQ(lines[135], "[RUV Rovovez Program Bank B]");
    EXPECT_EQ(lines[145], "9=B010 ");
    EXPECT_EQ(lines[393], "127=C128 C128 NAME       ");
    EXPECT_EQ(lines[394], "");
    EXPECT_EQ(lines[395], "");
    EXPECT_EQ(lines[396], separator);
    EXPECT_EQ(lines[399], ".Instrument Definitions");
    EXPECT_EQ(lines[401], "[RUV Rovovez Programs]");
    EXPECT_EQ(lines[404], "Patch[2]=RUV Rovovez Program Bank C");
    EXPECT_EQ(lines[405], "[RUV Rovovez Multies]");
    EXPECT_EQ(lines[406], "Patch[4192]=RUV Rovovez Multi Bank");
    EXPECT_EQ(lines[407], "");
    EXPECT_EQ(lines[408], "");
}

TEST_F(ExportsTest, WrittenFilesAndMessages)
{
    Q_Declar::CubasePatchFileName = Path("cub.txt");
    Bytes script = "old";
    EXPECT_FALSE(CubCake::CreateCubFile(script, true));
    EXPECT_EQ(script, CubCake::CreateCubScr());
    EXPECT_EQ(TestEnv::ReadFile(Path("cub.txt")), script);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], "Cubase script created in: \n" + Path("cub.txt"));

    told.clear();
    EXPECT_FALSE(CubCake::CreateCubFile(script, false));
    EXPECT_TRUE(told.empty());

    // A short path is used as well, like any other.
    Q_Declar::CakePatchFileName = Path("c");
    EXPECT_EQ(CubCake::CreateCakeFile(), CubCake::CreateCakeScr());
    EXPECT_EQ(TestEnv::ReadFile(Path("c")), CubCake::CreateCakeScr());
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], "Cakewalk Instrument File created in: \n" + Path("c"));
}

TEST_F(ExportsTest, InvalidPathsAreReportedAndTheTextStillComesBack)
{
    Q_Declar::CubasePatchFileName = Path("no folder/cub.txt");
    Q_Declar::CakePatchFileName = Path("no folder/cake.ins");
    Bytes script;
    EXPECT_FALSE(CubCake::CreateCubFile(script, false));
    EXPECT_EQ(script, CubCake::CreateCubScr());
    EXPECT_EQ(CubCake::CreateCakeFile(), CubCake::CreateCakeScr());
    // Under the message, the file and the system's reason.
    const std::string why = std::strerror(ENOENT);
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0], "Invalid Path\nUse PatchView's File Menu to set new path to Cubase script\n\"" +
                           Path("no folder/cub.txt") + "\" could not be written (" + why + ").");
    EXPECT_EQ(told[1], "Invalid Path\nUse PatchView's File Menu to set new path to Cakewalk INS\n\"" +
                           Path("no folder/cake.ins") + "\" could not be written (" + why + ").");
}

TEST_F(ExportsTest, FailedWriteKeepsThePreviousFile)
{
    Q_Declar::CakePatchFileName = Path("cake.ins");
    TestEnv::WriteFile(Path("cake.ins"), "previous export");
    {
        FileSizeLimit limit(5);
        CubCake::CreateCakeFile();
    }
    EXPECT_EQ(TestEnv::ReadFile(Path("cake.ins")), "previous export");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], "Invalid Path\nUse PatchView's File Menu to set new path to Cakewalk INS\n\"" +
                           Path("cake.ins") + "\" could not be written (" + std::strerror(EFBIG) + ").");
}

}  // namespace
