// Editor settings and preferences files: the lines written, what is read back,
// range checks, short and damaged files, and the file names of both models.
#include <QColor>

#include "core/bank_manager_state.h"
#include "core/global_state.h"
#include "core/key_piano.h"
#include "core/program_library.h"
#include "files/editor_settings.h"
#include "files/preferences_file.h"
#include "files/text_lines.h"
#include "files/working_set.h"
#include "files_fixture.h"
#include "support/test_env.h"
#include "support/user_answers.h"

namespace {

class SettingsFilesTest : public FilesTest
{
protected:
    static std::string SettingsPath(const std::string& name) { return NewRejModule::app_App_Path() + name; }
    static Bytes Lines(const std::vector<std::string>& lines)
    {
        Bytes out;
        for (const auto& l : lines) out += l + TextLines::kLineEnd;
        return out;
    }
};

TEST_F(SettingsFilesTest, FirstRunDesktopChoiceWritesTheThirtySevenLines)
{
    Q_Declar::ROVOVEZ_TYPE = 10;
    RUV_FileM_Module::ReadWriteIni("R");  // no file: nothing changes
    Q_Declar::RUVKEY = 2;
    ASSERT_TRUE(RUV_FileM_Module::ReadWriteIni("W"));
    std::vector<std::string> expected = {"", "", "0", "0", "0", "10"};
    for (int i = 0; i < 8; ++i) expected.push_back("0");
    expected.insert(expected.end(), {"0", "0", "0", "0", "2"});
    for (int i = 0; i < 16; ++i) expected.push_back("0");
    expected.insert(expected.end(), {"2", "1"});
    ASSERT_EQ(expected.size(), 37u);
    EXPECT_EQ(TestEnv::ReadFile(SettingsPath("rovov.ini")), Lines(expected));
}

TEST_F(SettingsFilesTest, EditorSettingsRoundTripWithLineMeanings)
{
    Q_Declar::ROVOVEZ_TYPE = 11;
    Q_Declar::sss[0] = "first line kept";
    Q_Declar::sss[1] = "second";
    Q_Declar::MDinVal = -3;
    Q_Declar::TimeIntRW = 1, Q_Declar::TimeIntRP = 2, Q_Declar::TimeIntRC = 3, Q_Declar::TimeIntTW = 4;
    Q_Declar::TimeIntTP = 5, Q_Declar::TimeIntTC = 6, Q_Declar::TimeIntRE = 7, Q_Declar::TimeIntTE = 8;
    Key_Piano_Module::MIDI_CH = 9;
    Q_Declar::SkinType = 4;
    New_Declarations::TransPar[7] = 60;
    Q_Declar::RUVKEY = 1;
    ASSERT_TRUE(RUV_FileM_Module::ReadWriteIni("W"));
    const auto lines = TextLines::Split(TestEnv::ReadFile(SettingsPath("provov.ini")));
    ASSERT_GE(lines.size(), 37u);
    EXPECT_EQ(lines[0], "first line kept");
    EXPECT_EQ(lines[5], "11");
    EXPECT_EQ(lines[12], "7");  // receive pacing of all data
    EXPECT_EQ(lines[14], "9");
    EXPECT_EQ(lines[26], "60");  // window 7
    EXPECT_EQ(lines[35], "1");

    Q_Declar::ResetAll();
    Key_Piano_Module::MIDI_CH = 0;
    New_Declarations::TransPar = {};
    Q_Declar::ROVOVEZ_TYPE = 11;
    RUV_FileM_Module::ReadWriteIni("R");
    EXPECT_EQ(Q_Declar::sss[1], "second");
    EXPECT_EQ(Q_Declar::MDinVal, -3);
    EXPECT_EQ(Q_Declar::TimeIntTE, 8);
    EXPECT_EQ(Q_Declar::TimeIntRC, 3);
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 9);
    EXPECT_EQ(Q_Declar::SkinType, 4);
    EXPECT_EQ(New_Declarations::TransPar[7], 60);
    EXPECT_EQ(Q_Declar::RUVKEY, 1);
}

TEST_F(SettingsFilesTest, EditorSettingsValuesAreKeptInRange)
{
    Q_Declar::ROVOVEZ_TYPE = 10;
    std::vector<std::string> lines(60, "0");
    lines[6] = "-5";    // pacing below 0
    lines[7] = "2.9";   // fraction cut
    lines[8] = "500";   // above 100
    lines[14] = "20";   // channel 20
    lines[18] = "2";    // never read
    lines[16] = "-4";   // skin choice below 0
    lines[17] = "5";    // sensing is a switch
    lines[19] = "250";  // transparency
    lines[35] = "7";    // no such model variant
    lines[40] = "99";   // beyond the buffer
    TestEnv::WriteFile(SettingsPath("rovov.ini"), Lines(lines));
    RUV_FileM_Module::ReadWriteIni("R");
    EXPECT_EQ(Q_Declar::TimeIntRW, 0);
    EXPECT_EQ(Q_Declar::TimeIntRP, 2);
    EXPECT_EQ(Q_Declar::TimeIntRC, 100);
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 15);
    EXPECT_EQ(New_Declarations::TransPar[0], 100);
    EXPECT_EQ(Q_Declar::RUVKEY, 0);
    EXPECT_EQ(Q_Declar::SkinType, 0);
    EXPECT_EQ(Q_Declar::MidiSensingOn, 0);
    for (const char* skin : {"256", "99999"}) {
        lines[16] = skin;
        lines[17] = "1";
        TestEnv::WriteFile(SettingsPath("rovov.ini"), Lines(lines));
        RUV_FileM_Module::ReadWriteIni("R");
        EXPECT_EQ(Q_Declar::SkinType, 0) << skin;
        EXPECT_EQ(Q_Declar::MidiSensingOn, 1);
    }
}

TEST_F(SettingsFilesTest, ShortOrDamagedEditorSettingsKeepWhatTheyCannotGive)
{
    Q_Declar::ROVOVEZ_TYPE = 10;
    Key_Piano_Module::MIDI_CH = 4;
    Q_Declar::TimeIntTP = 30;
    // Windows line ends; line 10 damaged; the file stops after line 14.
    std::vector<std::string> lines(15, "1");
    lines[10] = "garbage";
    Bytes text;
    for (const auto& l : lines) text += l + "\r\n";
    TestEnv::WriteFile(SettingsPath("rovov.ini"), text);
    RUV_FileM_Module::ReadWriteIni("R");
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 1);
    EXPECT_EQ(Q_Declar::TimeIntTP, 30);
    EXPECT_EQ(Q_Declar::TimeIntTW, 1);
    EXPECT_EQ(Q_Declar::RUVKEY, 0);  // line 35 missing: the model is asked again
    EXPECT_EQ(Q_Declar::sss[0], "1");
}

TEST_F(SettingsFilesTest, OtherModelCodesTouchNoFile)
{
    Q_Declar::ROVOVEZ_TYPE = 12;
    EXPECT_TRUE(RUV_FileM_Module::ReadWriteIni("W"));
    EXPECT_TRUE(Pref_Module::ReadWritePref("W"));
    Q_Declar::ROVOVEZ_TYPE = 10;
    EXPECT_TRUE(RUV_FileM_Module::ReadWriteIni("X"));
    EXPECT_EQ(TestEnv::ReadFile(SettingsPath("rovov.ini")), "");
}

TEST_F(SettingsFilesTest, PreferencesFirstRunWritesDefaults)
{
    Q_Declar::ROVOVEZ_TYPE = 10;
    Pref_Module::SetDefaults();
    Pref_Module::ReadWritePref("R");
    ASSERT_TRUE(Pref_Module::ReadWritePref("W"));
    const auto lines = TextLines::Split(TestEnv::ReadFile(SettingsPath("rovovprf.ini")));
    ASSERT_EQ(lines.size(), 59u);
    EXPECT_EQ(lines[0], "#401D0D");
    EXPECT_EQ(lines[4], "#23FF58");
    EXPECT_EQ(lines[6], "1");
    for (int i = 7; i < 27; ++i) EXPECT_EQ(lines[i], "0") << i;
    // No file: the library's default category names, which the file then keeps.
    EXPECT_EQ(lines[27], "- Not Assigned -");
    EXPECT_EQ(lines[28], "Piano");
    for (int i = 27; i < 59; ++i) EXPECT_EQ(lines[i], Dude_Lib_Module::CatLabel[i - 27]) << i;
}

TEST_F(SettingsFilesTest, PreferencesReadBackAndRangeChecks)
{
    Q_Declar::ROVOVEZ_TYPE = 11;
    Pref_Module::SetDefaults();
    std::vector<std::string> lines = {"colour zero", "&h00FFFF", "", "x", "y", "z"};
    const char* controls[21] = {"5", "1", "3", "-7", "12", "0", "0", "0", "0", "0", "0",
                                "0", "0", "0", "0",  "0",  "0", "0", "0", "0", "44"};
    for (const char* c : controls) lines.push_back(c);
    for (int i = 0; i < 13; ++i) lines.push_back("Category " + std::to_string(i));  // a 40-line file
    TestEnv::WriteFile(SettingsPath("provovprf.ini"), Lines(lines));
    Dude_Lib_Module::CatLabel[20] = "kept";
    Pref_Module::ReadWritePref("R");
    EXPECT_EQ(Pref_Module::Pref_Control[0], 1);  // 5 is no wheel direction: default stays
    EXPECT_EQ(Pref_Module::Pref_Control[1], 1);
    EXPECT_EQ(Pref_Module::Pref_Control[2], 0);   // 3 is no row
    EXPECT_EQ(Pref_Module::Pref_Control[3], -7);  // kept only
    EXPECT_EQ(Pref_Module::Pref_Control[20], 44);
    EXPECT_EQ(Dude_Lib_Module::CatLabel[12], "Category 12");
    EXPECT_EQ(Dude_Lib_Module::CatLabel[20], "kept");

    // Colours pass from file to file unchanged, whatever their text.
    ASSERT_TRUE(Pref_Module::ReadWritePref("W"));
    const auto written = TextLines::Split(TestEnv::ReadFile(SettingsPath("provovprf.ini")));
    ASSERT_EQ(written.size(), 59u);
    EXPECT_EQ(written[0], "colour zero");
    EXPECT_EQ(written[1], "&h00FFFF");
    EXPECT_EQ(written[2], "");
    EXPECT_EQ(written[9], "-7");
}

TEST_F(SettingsFilesTest, FailedWriteKeepsTheOldFileAndTellsTheUser)
{
    Q_Declar::ROVOVEZ_TYPE = 10;
    Q_Declar::RUVKEY = 1;
    ASSERT_TRUE(RUV_FileM_Module::ReadWriteIni("W"));
    const Bytes before = TestEnv::ReadFile(SettingsPath("rovov.ini"));
    Q_Declar::RUVKEY = 2;
    NoticeLog notices;
    {
        FileSizeLimit limit(10);
        EXPECT_FALSE(RUV_FileM_Module::ReadWriteIni("W"));
    }
    EXPECT_EQ(notices.texts.size(), 1u);
    EXPECT_EQ(TestEnv::ReadFile(SettingsPath("rovov.ini")), before);
}

}  // namespace
