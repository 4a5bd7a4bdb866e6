// The MIDI settings file: round trip, the reading rules of each line kind, damaged files.
#include "midi/midi_settings_file.h"

#include <QDir>
#include <QFile>

#include "midi_test_support.h"

namespace {

class SettingsFileTest : public MidiTest
{
protected:
    void WriteLines(const std::string& text) { TestEnv::WriteFile(MidiSettingsFile::Path(), text); }
    std::string Content() { return TestEnv::ReadFile(MidiSettingsFile::Path()); }
};

TEST_F(SettingsFileTest, WriteThenReadGivesEveryNameAndFlagBack)
{
    using namespace Midi_Module;
    MIDI_IN_NUMBER = 2;
    MIDI_OUT_NUMBER = -1;
    MIDI_KBD_NUMBER = 3;
    MIDI_IN_STRING = ":Synth:out";
    MIDI_KBD_STRING = ":Keys:Port 1";
    MIDI_OUT_STRING = ":Synth:in";
    std::vector<bool*> flags = {&MI_ClockOn,  &MI_Update,    &VF_SysexOn, &VF_CCOn,     &VF_ClockOn,
                                &VF_NoteOn,   &VF_PRGOn,     &VFO_CCOn,   &VFO_ClockOn, &VFO_NoteOn,
                                &VFO_SysexOn, &MC_CCOn,      &MC_PrgOn,   &MC_ClockOn,  &MC_NoteOn,
                                &MC_SysexOn,  &VFO_MidiINOn, &VF_Update,  &CCMapActive};
    // Alternate the flags so that a swapped pair of lines shows.
    for (std::size_t i = 0; i < flags.size(); ++i) *flags[i] = i % 2 == 0;
    ReadWriteMidi("W");
    EXPECT_EQ(
        Content(),
        "2\n-1\n3\n:Synth:out\n:Keys:Port 1\n:Synth:in\non\noff\non\noff\non\noff\non\noff\non\noff\non\noff\non\n"
        "off\non\noff\non\noff\non\n");
    // No temporary file stays behind.
    EXPECT_EQ(QDir(QString::fromStdString(TestEnv::SettingsDir())).entryList(QDir::Files).size(), 1);

    ResetState();
    ReadWriteMidi("r");
    EXPECT_EQ(MIDI_IN_NUMBER, 2);
    EXPECT_EQ(MIDI_OUT_NUMBER, -1);
    EXPECT_EQ(MIDI_KBD_NUMBER, 3);
    EXPECT_EQ(MIDI_IN_STRING, ":Synth:out");
    EXPECT_EQ(MIDI_KBD_STRING, ":Keys:Port 1");
    EXPECT_EQ(MIDI_OUT_STRING, ":Synth:in");
    for (std::size_t i = 0; i < flags.size(); ++i) EXPECT_EQ(*flags[i], i % 2 == 0) << "flag " << i;
}

TEST_F(SettingsFileTest, ReadingRulesOfEachLineKind)
{
    using namespace Midi_Module;
    WriteLines("-1\n2.7\n-1.5\nIn Port\r\n Keys \n\nON\nOff\nOn\nyes\n\n\n\n\n\n\n\n\n\n\n\n\n\n\nON\n");
    ReadWriteMidi("R");
    EXPECT_EQ(MIDI_IN_NUMBER, -1);
    EXPECT_EQ(MIDI_OUT_NUMBER, 2);
    EXPECT_EQ(MIDI_KBD_NUMBER, -1);
    EXPECT_EQ(MIDI_IN_STRING, "In Port");
    EXPECT_EQ(MIDI_KBD_STRING, " Keys ");
    EXPECT_EQ(MIDI_OUT_STRING, "");
    EXPECT_TRUE(MI_ClockOn);
    EXPECT_FALSE(MI_Update);
    EXPECT_TRUE(VF_SysexOn);
    EXPECT_FALSE(VF_CCOn);
    EXPECT_TRUE(CCMapActive);

    struct Case {
        const char* content;
        int in;
        bool clockOn, update, sysexOn;
    };
    const Case cases[] = {
        {"", 0, false, true, false},                                    // empty file
        {"abc\n\n\n\n\n\non\n", 0, true, true, false},                  // seven lines
        {"99999999999\n", -1, false, true, false},                      // port number out of range
        {"7\n\n\n\n\n\nmaybe\nmaybe\nmaybe\n", 7, false, true, false},  // neither on nor off
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        ResetState();
        WriteLines(c.content);
        ReadWriteMidi("R");
        EXPECT_EQ(MIDI_IN_NUMBER, c.in);
        EXPECT_EQ(MI_ClockOn, c.clockOn);
        EXPECT_EQ(MI_Update, c.update);
        EXPECT_EQ(VF_SysexOn, c.sysexOn);
        EXPECT_FALSE(CCMapActive);
    }
}

TEST_F(SettingsFileTest, MissingOrDamagedFilesNeverHurt)
{
    using namespace Midi_Module;
    MIDI_IN_STRING = "kept";
    ReadWriteMidi("R");  // no file: nothing changes
    EXPECT_EQ(MIDI_IN_STRING, "kept");
    ReadWriteMidi("X");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(MidiSettingsFile::Path())));

    // Binary rubbish and a huge file read as defaults, within bounds.
    Bytes rubbish;
    for (int i = 0; i < 200000; ++i) rubbish += ByteOf((i * 7919) & 0xFF);
    WriteLines(rubbish);
    ReadWriteMidi("R");
    EXPECT_GE(MIDI_IN_NUMBER, -1);
    EXPECT_LT(MIDI_IN_NUMBER, kMaxPorts);
    EXPECT_LE(MIDI_IN_STRING.size(), 4096u);

    // A name holding a line end cannot shift the lines after it.
    ResetState();
    MIDI_IN_STRING = "two\nlines";
    CCMapActive = true;
    ReadWriteMidi("W");
    ResetState();
    ReadWriteMidi("R");
    EXPECT_TRUE(CCMapActive);
}

TEST_F(SettingsFileTest, EachEditionHasItsOwnFile)
{
    Q_Declar::ROVOVEZ_TYPE = 11;
    Midi_Module::VF_NoteOn = true;
    Midi_Module::ReadWriteMidi("W");
    EXPECT_EQ(MidiSettingsFile::FileName(), "ruvdared.ini");
    EXPECT_TRUE(QFile::exists(QString::fromStdString(TestEnv::SettingsDir() + "/ruvdared.ini")));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(TestEnv::SettingsDir() + "/ruvroved.ini")));
    Q_Declar::ROVOVEZ_TYPE = 10;
    EXPECT_EQ(MidiSettingsFile::FileName(), "ruvroved.ini");
}

}  // namespace
