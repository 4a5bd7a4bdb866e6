// Wave shape files: ROM shapes at start-up, user wave banks and wave templates.
#include "files/wave_files.h"

#include <memory>

#include "core/global_state.h"
#include "files_fixture.h"
#include "support/test_env.h"
#include "sysex/packing.h"

namespace {

class WaveFilesTest : public FilesTest
{
protected:
    void SetUp() override
    {
        FilesTest::SetUp();
        for (int w = 0; w < 128; ++w) Q_Declar::RVZ_WAV[w] = Records::Wave(w);
    }
};

Bytes WaveDump(int n, const Bytes& shape)
{
    return MakeBytes({0xF0, 0x01, 0x20, 0x01, 0x0A}) + ByteOf(n) + RUV_Zip::PackData(shape) + ByteOf(0xF7);
}

TEST_F(WaveFilesTest, RomShapesComeFromTheResource)
{
    Q_Declar::ResetAll();
    RUV_FileL_Module::PreLoadRomWaves();
    const Bytes rom = TestEnv::ReadFile(TestEnv::ResourcesDir() + "/WAVEROM.DAT");
    ASSERT_EQ(rom.size(), 24576u);
    EXPECT_EQ(Q_Declar::RVZ_WAV[0], rom.substr(0, 256));
    EXPECT_EQ(Q_Declar::RVZ_WAV[95], rom.substr(95 * 256, 256));
    EXPECT_TRUE(Q_Declar::RVZ_WAV[96].empty());
}

TEST_F(WaveFilesTest, BankFileIsThirtyTwoDumpsOfTheUserShapes)
{
    const Bytes file = Save_Module::Save_Wave_Bank();
    ASSERT_EQ(file.size(), 9600u);
    EXPECT_EQ(file.substr(0, 300), WaveDump(0x60, Records::Wave(96)));
    EXPECT_EQ(file.substr(31 * 300, 300), WaveDump(0x7F, Records::Wave(127)));

    Q_Declar::RVZ_WAV[127].resize(255);
    EXPECT_EQ(Save_Module::Save_Wave_Bank(), "");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], "Wave Bank not complete!");
}

TEST_F(WaveFilesTest, BankLengths)
{
    Bytes raw, sysex;
    for (int k = 0; k < 32; ++k) raw += Records::Wave(500 + k);
    for (int k = 0; k < 32; ++k) sysex += WaveDump(k, Records::Wave(600 + k));  // wave numbers 0-31: file order counts
    Bytes highByte = sysex;
    highByte[5000] = '\x81';
    const std::string notSysex = "This Wave Shape Bank file holds bytes that are not SysEx data - nothing was loaded.";
    auto wrongLength = [](int n) {
        return "This is not a Wave Shape Bank file (" + std::to_string(n) + " bytes) - nothing was loaded.";
    };
    struct Case {
        const char* what;
        Bytes file;
        int seed;             // of shape 96; -1 unchanged
        std::string refusal;  // what the user is told then
    };
    const Case cases[] = {
        {"raw 8,192", raw, 500, ""},
        {"raw with leading byte", "\xF0" + raw, 500, ""},
        {"SysEx 9,600", sysex, 600, ""},
        {"SysEx with leading byte", "z" + sysex, 600, ""},
        {"9,599", sysex.substr(1), -1, wrongLength(9599)},
        {"9,602", "zz" + sysex, -1, wrongLength(9602)},
        {"8,191", raw.substr(1), -1, wrongLength(8191)},
        {"a data byte above 7Fh", highByte, -1, notSysex},
        {"a dump cut short, the rest shifted", sysex.substr(0, 299) + sysex.substr(300) + "\x01", -1, notSysex},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int w = 96; w < 128; ++w) Q_Declar::RVZ_WAV[w] = Records::Wave(w);
        told.clear();
        Load_Module::Filter_Wave_Bank(c.file);
        EXPECT_EQ(Q_Declar::RVZ_WAV[96], Records::Wave(c.seed < 0 ? 96 : c.seed));
        EXPECT_EQ(Q_Declar::RVZ_WAV[127], Records::Wave(c.seed < 0 ? 127 : c.seed + 31));
        EXPECT_EQ(told, c.seed < 0 ? std::vector<std::string>{c.refusal} : std::vector<std::string>{});
    }
}

TEST_F(WaveFilesTest, TemplatesRoundTripAndAnyLengthIsRead)
{
    Q_Declar::RVZ_WLIB = std::make_shared<std::vector<Q_Declar::WaveTemplate>>();
    for (int i = 0; i < 3; ++i)
        Q_Declar::RVZ_WLIB->push_back({Records::Name("TEMPLATE " + std::to_string(i)), Records::Wave(i)});
    const Bytes file = Save_Module::Save_Wave_Templates();
    ASSERT_EQ(file.size(), 3u * 272);
    EXPECT_EQ(file.substr(272, 16), Records::Name("TEMPLATE 1"));

    Q_Declar::RVZ_WLIB.reset();
    Load_Module::Filter_Wave_Templates(file + Bytes(100, 'r'));
    ASSERT_TRUE(Q_Declar::RVZ_WLIB);
    ASSERT_EQ(Q_Declar::RVZ_WLIB->size(), 3u);
    EXPECT_EQ((*Q_Declar::RVZ_WLIB)[2].Name, Records::Name("TEMPLATE 2"));
    EXPECT_EQ((*Q_Declar::RVZ_WLIB)[2].Wave, Records::Wave(2));

    // A file without one whole record leaves the templates as they were and says so.
    const auto before = Q_Declar::RVZ_WLIB;
    for (const Bytes& empty : {Bytes(), Bytes(10, 'r'), Bytes(271, 'r')}) {
        SCOPED_TRACE(empty.size());
        told.clear();
        Load_Module::Filter_Wave_Templates(empty);
        EXPECT_EQ(Q_Declar::RVZ_WLIB, before);
        EXPECT_EQ(Q_Declar::RVZ_WLIB->size(), 3u);
        EXPECT_EQ(told, std::vector<std::string>{"No Wave Templates found in this file!"});
    }

    Load_Module::Filter_Wave_Templates(file.substr(0, 272));  // a second load replaces the list
    ASSERT_EQ(Q_Declar::RVZ_WLIB->size(), 1u);
    EXPECT_EQ((*Q_Declar::RVZ_WLIB)[0].Wave, Records::Wave(0));

    Load_Module::Filter_Wave_Templates(Save_Module::Save_Wave_Bank());  // a wave bank: 32 unnamed templates
    ASSERT_EQ(Q_Declar::RVZ_WLIB->size(), 32u);
    EXPECT_EQ((*Q_Declar::RVZ_WLIB)[0].Name, Bytes(16, ' '));
    EXPECT_EQ((*Q_Declar::RVZ_WLIB)[31].Wave, Records::Wave(127));
}

TEST_F(WaveFilesTest, SnapshotsMakeTheListAndAreWholeRecords)
{
    ASSERT_FALSE(Q_Declar::RVZ_WLIB);
    QShots::AddWaveShot(Records::Wave(7), "", 0);
    QShots::AddWaveShot("", "A NAME LONGER THAN SIXTEEN", 0);  // a wave never loaded: the zero line
    ASSERT_TRUE(Q_Declar::RVZ_WLIB);
    ASSERT_EQ(Q_Declar::RVZ_WLIB->size(), 2u);
    EXPECT_EQ((*Q_Declar::RVZ_WLIB)[0].Name, Bytes(16, ' '));
    EXPECT_EQ((*Q_Declar::RVZ_WLIB)[1].Name, "GER THAN SIXTEEN");  // the last 16 bytes
    EXPECT_EQ((*Q_Declar::RVZ_WLIB)[1].Wave, Bytes(256, '\0'));

    const Bytes file = Save_Module::Save_Wave_Templates();
    ASSERT_EQ(file.size(), 2u * 272);
    EXPECT_EQ(file.substr(16, 256), Records::Wave(7));
    Q_Declar::RVZ_WLIB.reset();
    Load_Module::Filter_Wave_Templates(file);
    ASSERT_EQ(Q_Declar::RVZ_WLIB->size(), 2u);
    EXPECT_EQ((*Q_Declar::RVZ_WLIB)[1].Name, "GER THAN SIXTEEN");
}

}  // namespace
