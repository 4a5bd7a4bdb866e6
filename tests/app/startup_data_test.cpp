// Start-up with real files: the working set or the factory image, the stored
// model, the preferences and the knob strip.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

#include "app/application.h"
#include "app/splash_window.h"
#include "core/controller_map.h"
#include "core/global_state.h"
#include "files/startup_files.h"
#include "mainwin/main_window.h"
#include "progedit/program_window.h"
#include "skin/additions_module.h"
#include "startup_fixture.h"
#include "support/test_env.h"
#include "support/ui/modal_answer.h"
#include "sysex/parameter_queue.h"
#include "sysex/wave_store.h"

namespace {

constexpr std::size_t kImage = 145408;

std::string WorkingSetPath()
{
    return TestEnv::PrefsDir() + "/Rovovez Pelvarin/rovovez.dat";
}

// An image whose every byte tells where it came from.
Bytes PatternImage(std::size_t size, int seed)
{
    Bytes b(size, '\0');
    for (std::size_t i = 0; i < size; ++i) b[i] = static_cast<char>((i * 7 + seed) % 251);
    return b;
}

class StartupDataTest : public StartupFixture
{
protected:
    // Runs the splash's first two ticks: the default map, then the data.
    void LoadData(int model)
    {
        Q_Declar::ROVOVEZ_TYPE = model;
        intr* splash = intr::get();
        splash->Timer3->stop();
        splash->Timer3_Action();
        splash->Timer3_Action();
    }
    static Bytes Factory(int model)
    {
        return TestEnv::ReadFile(TestEnv::ResourcesDir() + (model == 11 ? "/rovovezdata.dat" : "/presetrvl.rvl"));
    }
};

TEST_F(StartupDataTest, AWholeWorkingSetIsLoadedUnchanged)
{
    const Bytes image = PatternImage(kImage, 3);
    TestEnv::WriteFile(WorkingSetPath(), image);
    LoadData(10);
    EXPECT_TRUE(intr::Notices.empty());
    ASSERT_TRUE(Q_Declar::RVZ_PROG[0][0]);
    EXPECT_EQ(Q_Declar::RVZ_PROG[0][0]->Data, image.substr(0, 192));
    EXPECT_EQ(Q_Declar::RVZ_PROG[3][127]->Data, image.substr(98304 - 192, 192));
    EXPECT_EQ(Q_Declar::RVZ_WAV[96], image.substr(98304, 256));  // user shapes from the image, not ROM
    EXPECT_EQ(Q_Declar::RVZ_WAV[127], image.substr(98304 + 31 * 256, 256));
    EXPECT_EQ(Q_Declar::RVZ_PROG[0][0]->Name, image.substr(106496, 16));
    EXPECT_EQ(TestEnv::ReadFile(WorkingSetPath()), image);
}

TEST_F(StartupDataTest, AnyOtherLengthLoadsTheFactoryImageAndKeepsTheFileAside)
{
    for (int model : {10, 11}) {
        for (std::size_t size : {kImage - 1, kImage + 1}) {
            SCOPED_TRACE(std::to_string(model) + " / " + std::to_string(size));
            TestEnv::ClearFolders();
            Q_Declar::ResetAll();
            const Bytes saved = PatternImage(size, 5);
            TestEnv::WriteFile(WorkingSetPath(), saved);
            LoadData(model);

            const Bytes factory = Factory(model);
            ASSERT_EQ(factory.size(), kImage + 1);
            // The factory image's leading byte is not part of the data.
            EXPECT_EQ(Q_Declar::RVZ_PROG[0][0]->Data, factory.substr(1, 192));
            EXPECT_EQ(Q_Declar::RVZ_PROG[2][5]->Name, factory.substr(1 + 106496 + 2 * 2048 + 5 * 16, 16));
            for (int i = 96; i < 128; ++i) ASSERT_EQ(Q_Declar::RVZ_WAV[i], Q_Declar::RVZ_WAV[i - 96]) << i;
            ASSERT_EQ(Q_Declar::RVZ_WAV[0].size(), 256u);

            EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(WorkingSetPath())));
            EXPECT_EQ(TestEnv::ReadFile(WorkingSetPath() + ".unusable"), saved);
            ASSERT_EQ(intr::Notices.size(), 1u);
            EXPECT_NE(intr::Notices[0].find("rovovez.dat.unusable"), std::string::npos);
            TearDown();
        }
    }
}

TEST_F(StartupDataTest, AWorkingSetThatCannotBeReadIsToldKeptAsideAndNeverWrittenOver)
{
    // Not a file that is missing: one that is there and cannot be read (here a folder).
    const Bytes inside = PatternImage(kImage, 9);
    TestEnv::WriteFile(WorkingSetPath() + "/inside", inside);
    LoadData(10);
    EXPECT_EQ(Q_Declar::RVZ_PROG[0][0]->Data, Factory(10).substr(1, 192));
    ASSERT_EQ(intr::Notices.size(), 1u);
    const std::string& notice = intr::Notices[0];
    EXPECT_NE(notice.find(Quoted(WorkingSetPath()) + " could not be read (it is a folder)"), std::string::npos)
        << notice;
    EXPECT_NE(notice.find("rovovez.dat.unusable"), std::string::npos) << notice;
    EXPECT_EQ(TestEnv::ReadFile(WorkingSetPath() + ".unusable/inside"), inside);
    // Quitting writes a new working set beside it.
    EXPECT_TRUE(Save_Module::Save_Rovovez_Set());
    EXPECT_EQ(TestEnv::ReadFile(WorkingSetPath()).size(), kImage);
    EXPECT_EQ(TestEnv::ReadFile(WorkingSetPath() + ".unusable/inside"), inside);
}

TEST_F(StartupDataTest, AWorkingSetKeptAsItIsIsNotWrittenAtQuitUntilTheNextStartDecidesAgain)
{
    const Bytes mine = PatternImage(1000, 4);
    TestEnv::WriteFile(WorkingSetPath(), mine);
    Save_Module::Keep_Rovovez_Set("kept for the test");
    std::string error;
    EXPECT_FALSE(Save_Module::Save_Rovovez_Set(&error));
    EXPECT_EQ(error, "the working set \"" + WorkingSetPath() + "\" could not be written: kept for the test");
    EXPECT_EQ(TestEnv::ReadFile(WorkingSetPath()), mine);
    // The next start moves it aside as unusable, and the quit after it may write again.
    LoadData(10);
    EXPECT_TRUE(Save_Module::Save_Rovovez_Set(&error)) << error;
    EXPECT_EQ(TestEnv::ReadFile(WorkingSetPath() + ".unusable"), mine);
}

// The list of the user waves not sent, beside the working set, that cannot be read or is damaged is
// told by name, and the working set is loaded all the same; the waves its whole lines name stay
// marked. One written with another working set is passed over without a word.
TEST_F(StartupDataTest, AListOfUnsentWavesThatCannotBeReadIsToldByNameAndTheWorkingSetStillLoads)
{
    const std::string marksPath = WorkingSetPath() + ".unsent";
    const struct {
        const char* what;
        std::function<void(const Bytes& written)> damage;
        std::string told;  // "" when nothing is
        std::vector<int> marked;
    } cases[] = {
        {"a line that names no user wave",
         [&](const Bytes& written) { TestEnv::WriteFile(marksPath, written + "x\n"); },
         "could not be read (its line 5 names no user wave). The waves it names are marked not sent",
         {98, 100}},
        {"100 MB long",
         [&](const Bytes&) {
             QFile file(QString::fromStdString(marksPath));
             ASSERT_TRUE(file.resize(100 << 20));
         },
         "could not be read (it is 104857600 bytes long; no such file is longer than 4096 bytes). No user wave is "
         "marked not sent",
         {}},
        {"a folder in its place",
         [&](const Bytes&) {
             QFile::remove(QString::fromStdString(marksPath));
             TestEnv::WriteFile(marksPath + "/inside", "x");
         },
         "could not be read (it is a folder)",
         {}},
        {"not a list of waves",
         [&](const Bytes&) { TestEnv::WriteFile(marksPath, "RAM-03\n"); },
         "could not be read (it is not a list of user waves)",
         {}},
        {"another working set's",
         [&](const Bytes& written) {
             Bytes other = written;
             other[other.find("sha256 ") + 7] ^= 1;
             TestEnv::WriteFile(marksPath, other);
         },
         "",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartupFixture::TearDown();
        StartupFixture::SetUp();
        WaveStore::StoreUnsent(98, PatternImage(256, 1));
        WaveStore::StoreUnsent(100, PatternImage(256, 2));
        ASSERT_TRUE(Save_Module::Save_Rovovez_Set());
        const Bytes image = TestEnv::ReadFile(WorkingSetPath());
        c.damage(TestEnv::ReadFile(marksPath));
        WaveStore::Clear();
        LoadData(10);
        EXPECT_EQ(Q_Declar::RVZ_PROG[0][0]->Data, image.substr(0, 192));  // the working set, not the factory's
        EXPECT_EQ(Q_Declar::RVZ_WAV[98], PatternImage(256, 1));
        EXPECT_EQ(WaveStore::MarkedWaves(), c.marked);
        if (c.told.empty()) {
            EXPECT_TRUE(intr::Notices.empty()) << intr::Notices.front();
            continue;
        }
        ASSERT_EQ(intr::Notices.size(), 1u);
        const std::string& notice = intr::Notices[0];
        EXPECT_NE(notice.find(Quoted(marksPath)), std::string::npos) << notice;
        EXPECT_NE(notice.find(c.told), std::string::npos) << notice;
    }
}

TEST_F(StartupDataTest, AnEarlierUnusableFileIsNeverOverwritten)
{
    TestEnv::WriteFile(WorkingSetPath() + ".unusable", "first");
    TestEnv::WriteFile(WorkingSetPath(), "second");
    LoadData(10);
    EXPECT_EQ(TestEnv::ReadFile(WorkingSetPath() + ".unusable"), "first");
    EXPECT_EQ(TestEnv::ReadFile(WorkingSetPath() + ".unusable2"), "second");
}

// A default controller map or a working set longer than any is not read: each is told once the
// editor's windows are up, the map stays as it was, and the working set is kept aside whole.
TEST_F(StartupDataTest, FilesLongerThanAnyOfTheirKindAreToldAfterTheStartUpAndNotRead)
{
    const std::string mapPath = TestEnv::SettingsDir() + "/defult._cc";
    Bytes map(896 + 1, '\0');
    map[0] = 42;
    TestEnv::WriteFile(mapPath, map);
    constexpr qint64 kHuge = qint64{3} << 30;  // sparse: takes no room on the disk
    TestEnv::WriteFile(WorkingSetPath(), "");
    {
        QFile huge(QString::fromStdString(WorkingSetPath()));
        ASSERT_TRUE(huge.open(QIODevice::ReadWrite));
        ASSERT_TRUE(huge.resize(kHuge));
    }
    CNtMapModule::CCMapNo.fill(0);
    LoadData(10);
    EXPECT_EQ(CNtMapModule::CCMapNo[0], 0);
    EXPECT_EQ(Q_Declar::RVZ_PROG[0][0]->Data, Factory(10).substr(1, 192));
    ASSERT_EQ(intr::Notices.size(), 2u);
    EXPECT_EQ(intr::Notices[0],
              "The file \"" + mapPath +
                  "\" could not be read (it is 897 bytes long; no such file is longer than 896 bytes).");
    EXPECT_EQ(intr::Notices[1].rfind("The saved working set \"" + WorkingSetPath() + "\" could not be used (" +
                                         std::to_string(kHuge) + " bytes instead of 145408).",
                                     0),
              0u)
        << intr::Notices[1];
    EXPECT_EQ(QFileInfo(QString::fromStdString(WorkingSetPath() + ".unusable")).size(), kHuge);
}

TEST_F(StartupDataTest, NoWorkingSetLoadsTheFactoryImageWithoutANotice)
{
    LoadData(11);
    EXPECT_TRUE(intr::Notices.empty());
    EXPECT_EQ(Q_Declar::RVZ_PROG[1][1]->Data, Factory(11).substr(1 + 128 * 192 + 192, 192));
    ASSERT_TRUE(Q_Declar::RVZ_COMB[2][127]);
    EXPECT_EQ(Q_Declar::RVZ_COMB[2][127]->Data.size(), 80u);
    EXPECT_FALSE(
        QDir(QString::fromStdString(TestEnv::PrefsDir() + "/Rovovez Pelvarin")).exists("rovovez.dat.unusable"));
}

TEST_F(StartupDataTest, TheModelChosenOnTheFirstStartIsStoredAndNotAskedAgain)
{
    for (int model : {10, 11}) {
        SCOPED_TRACE(model);
        TestEnv::ClearFolders();
        Q_Declar::ResetAll();
        ModalAnswer::ClickNext(model == 10 ? "Rovovez Desktop" : "Zodo Vavi");
        App::Event_Open(model);
        EXPECT_EQ(Q_Declar::RUVKEY, 2);
        const std::string ini = TestEnv::SettingsDir() + (model == 10 ? "/rovov.ini" : "/provov.ini");
        const QStringList lines = QString::fromStdString(TestEnv::ReadFile(ini)).split('\n');
        ASSERT_GT(lines.size(), 35);
        EXPECT_EQ(lines[35].trimmed(), "2");

        // Next start: the variant comes from the file and nothing is asked.
        Q_Declar::ResetAll();
        App::Event_Open(model);
        EXPECT_EQ(Q_Declar::RUVKEY, 2);
    }
}

TEST_F(StartupDataTest, StoredPreferencesReplaceTheDefaults)
{
    // A colour is kept as a colour until the file is read, then as the line's text.
    auto colour = [](const QVariant& v) {
        return v.typeId() == QMetaType::QColor ? v.value<QColor>() : QColor(QString::fromUtf8(v.toByteArray()));
    };
    Q_Declar::ROVOVEZ_TYPE = 10;
    Pref_Module::PrefColor.fill(QColor(0x23, 0xFF, 0x58));
    Pref_Module::PrefColor[0] = QColor(1, 2, 3);
    Pref_Module::PrefColor[5] = QColor(200, 100, 50);
    Pref_Module::Pref_Control[0] = -1;
    ASSERT_TRUE(Pref_Module::ReadWritePref("W"));
    Q_Declar::RUVKEY = 1;
    App::Event_Open(10);
    EXPECT_EQ(colour(Pref_Module::PrefColor[0]), QColor(1, 2, 3));
    EXPECT_EQ(colour(Pref_Module::PrefColor[5]), QColor(200, 100, 50));
    EXPECT_EQ(colour(Pref_Module::PrefColor[1]), QColor(0x23, 0xFF, 0x58));  // not the default cyan
    EXPECT_EQ(Pref_Module::Pref_Control[0], -1);
}

TEST_F(StartupDataTest, TheKnobStripIsDecodedFromItsResource)
{
    Q_Declar::RUVKEY = 1;
    Additions_Module::KnobFilmImage_sm.Get() = QImage();
    App::Event_Open(10);
    ASSERT_FALSE(Additions_Module::KnobFilmImage_sm.Get().isNull());
    EXPECT_GE(Additions_Module::KnobFilmImage_sm.Get().width(), 11580);
    EXPECT_GE(Additions_Module::KnobFilmImage_sm.Get().height(), 200);
}

}  // namespace
