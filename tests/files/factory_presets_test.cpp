// The factory presets of the three models, and the names the save dialog suggests.
#include "files/factory_presets.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/global_state.h"
#include "files/all_data_image.h"
#include "files/file_dispatcher.h"
#include "files/plain_message.h"
#include "support/test_env.h"

namespace {

class FactoryPresetsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Q_Declar::ResetAll();
        RUV_FileL_Module::PreLoadRovovez(Bytes(AllDataLayout::kFullImage, '\0'));
        PlainBox::SetRecorder([this](const std::string& text) { messages.push_back(text); });
        saved_ = qgetenv("RV_RESOURCES_DIR");
    }
    void TearDown() override
    {
        PlainBox::SetRecorder(nullptr);
        qputenv("RV_RESOURCES_DIR", saved_);
    }
    // Points the Resources folder at a folder of the test's own.
    void OwnResources() { qputenv("RV_RESOURCES_DIR", dir.path().toUtf8()); }
    std::string InOwn(const std::string& name) const { return dir.path().toStdString() + "/" + name; }

    std::vector<std::string> messages;
    QTemporaryDir dir;

private:
    QByteArray saved_;
};

TEST_F(FactoryPresetsTest, EachFileLoadsItsOwnImageWithoutItsLeadingByte)
{
    for (const char* name : {"presetrvl.rvl", "RackPresets.rvl", "KeyPresets.rvl"}) {
        SCOPED_TRACE(name);
        const Bytes file = TestEnv::ReadFile(TestEnv::ResourcesDir() + "/" + name);
        ASSERT_EQ(file.size(), AllDataLayout::kFullImage + 1);
        ASSERT_TRUE(FactoryPresets::Load(name));
        EXPECT_EQ(Q_Declar::RVZ_PROG[2][7]->Data, file.substr(1 + 2 * 24576 + 7 * 192, 192));
        EXPECT_EQ(Q_Declar::RVZ_PROG[3][0]->Name, file.substr(1 + AllDataLayout::kNamesOffset + 3 * 2048, 16));
        EXPECT_EQ(Q_Declar::RVZ_COMB[1][5]->Data, file.substr(1 + AllDataLayout::kCombosOffset + 10240 + 5 * 80, 80));
    }
    // The three are different images.
    EXPECT_NE(FactoryPresets::Image("RackPresets.rvl"), FactoryPresets::Image("KeyPresets.rvl"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(FactoryPresetsTest, AnImageReadIsKeptAndAMissingOrShortFileChangesNothingUntilItIsThere)
{
    OwnResources();
    const Bytes before = Q_Declar::RVZ_PROG[0][0]->Data;
    // Missing, then short: told each time, nothing loaded, and nothing kept.
    EXPECT_FALSE(FactoryPresets::Load("own-missing.rvl"));
    TestEnv::WriteFile(InOwn("own-missing.rvl"), Bytes(1000, 'x'));
    EXPECT_FALSE(FactoryPresets::Load("own-missing.rvl"));
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_EQ(Q_Declar::RVZ_PROG[0][0]->Data, before);

    // Once whole, it loads; what was read first is kept even if the file changes.
    Bytes image(AllDataLayout::kShortImage + 1, '\0');
    image[1] = 5;
    TestEnv::WriteFile(InOwn("own-missing.rvl"), image);
    EXPECT_TRUE(FactoryPresets::Load("own-missing.rvl"));
    EXPECT_EQ(U8(Q_Declar::RVZ_PROG[0][0]->Data, 0), 5);
    image[1] = 9;
    TestEnv::WriteFile(InOwn("own-missing.rvl"), image);
    EXPECT_TRUE(FactoryPresets::Load("own-missing.rvl"));
    EXPECT_EQ(U8(Q_Declar::RVZ_PROG[0][0]->Data, 0), 5);
    EXPECT_EQ(messages.size(), 2u);
}

TEST(SafeFileName, SuggestedNamesHoldNoPathOrForbiddenCharacters)
{
    const std::pair<const char*, const char*> cases[] = {{"WARM PAD        ", "WARM PAD"},
                                                         {"../../etc/passwd", "etcpasswd"},
                                                         {"A\\B/C", "ABC"},
                                                         {"Q: <1|2> \"x\"?*", "Q 12 x"},
                                                         {"  .hidden. ", "hidden"},
                                                         {"\t\x01NAME\x7F", "NAME"},
                                                         {"                ", ""},
                                                         {"..", ""}};
    for (const auto& [in, out] : cases) EXPECT_EQ(Files_Module::SafeFileName(in), out) << in;
}

}  // namespace
