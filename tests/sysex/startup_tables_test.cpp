// Tables and pictures the start-up builds: controller names, clock-divide tables,
// wave samples and wave thumbnails.
#include <gtest/gtest.h>

#include "core/clock_divide.h"
#include "core/controller_map.h"
#include "core/controller_names.h"
#include "core/global_state.h"
#include "sysex/wave_samples.h"
#include "sysex/wave_thumbnails.h"

namespace {

TEST(ControllerNamesTest, NamedAndNumberedEntries)
{
    CNtMapModule::CCCol.fill("stale");
    ControllerNames::Fill();
    const std::pair<int, const char*> cases[] = {
        {0, "Bank Change"}, {1, "Modulation Wh"}, {8, "BALANCE"}, {9, "CC# 09"},       {10, "Panpot"},   {12, "CC# 12"},
        {31, "CC# 31"},     {32, "BankSelLSB"},   {33, "CC# 33"}, {66, "Sustenuto P"}, {68, "CC# 68"},   {69, "Hold 2"},
        {91, "CC# 91"},     {97, "Data Decr"},    {98, "CC# 98"}, {100, "CC# 100"},    {127, "CC# 127"},
    };
    for (auto [n, name] : cases) EXPECT_EQ(CNtMapModule::CCCol[n], name) << n;
    int named = 0;
    for (const auto& name : CNtMapModule::CCCol) named += name.rfind("CC# ", 0) != 0;
    EXPECT_EQ(named, 23);
}

TEST(ClockDivideTest, SettingsGiveClocksPerStepAndWrapCount)
{
    Q_Declar::ClockDiv.fill(-1);
    Q_Declar::ClockCount.fill(-1);
    ClockDivide::Fill();
    const struct {
        int n, div, count;
    } cases[] = {{0, 48, 768}, {1, 24, 768}, {2, 12, 768}, {4, 12, 768}, {5, 8, 192}, {6, 6, 96},  {8, 6, 96},
                 {9, 4, 96},   {10, 3, 96},  {11, 2, 96},  {12, 1, 48},  {13, 8, 8},  {127, 8, 8}, {256, 8, 8}};
    for (auto c : cases) {
        EXPECT_EQ(Q_Declar::ClockDiv[c.n], c.div) << c.n;
        EXPECT_EQ(Q_Declar::ClockCount[c.n], c.count) << c.n;
    }
}

// A wave shape from signed sample values, 16-bit little-endian.
Bytes Wave(const std::function<int(int)>& sample)
{
    Bytes w;
    for (int k = 0; k < 128; ++k) {
        const int v = sample(k) & 0xFFFF;
        w += ByteOf(v & 0xFF);
        w += ByteOf(v >> 8);
    }
    return w;
}

TEST(WaveSamplesTest, SignedSamplesBecomeOffsetBinary)
{
    const Bytes w = Wave([](int k) { return k == 0 ? 0 : k == 1 ? 32767 : k == 2 ? -32768 : k == 3 ? -1 : 100; });
    RUV_Wave_Module::Set_Samples(w);
    EXPECT_EQ(Q_Declar::Sample[0], 32768.0f);
    EXPECT_EQ(Q_Declar::Sample[1], 65535.0f);
    EXPECT_EQ(Q_Declar::Sample[2], 0.0f);
    EXPECT_EQ(Q_Declar::Sample[3], 32767.0f);
    EXPECT_EQ(Q_Declar::Sample[127], 32868.0f);
    RUV_Wave_Module::Set_Samples("");
    for (int k = 0; k < 128; ++k) ASSERT_EQ(Q_Declar::Sample[k], 32768.0f) << k;
    RUV_Wave_Module::Set_Samples(Bytes(3, '\xFF'));  // a short shape never reads past its end
    EXPECT_EQ(Q_Declar::Sample[0], 32767.0f);
    EXPECT_EQ(Q_Declar::Sample[1], 32768.0f + 255.0f);
    EXPECT_EQ(Q_Declar::Sample[2], 32768.0f);
}

class WaveThumbnailsTest : public ::testing::Test
{
protected:
    void SetUp() override { Q_Declar::ResetAll(); }
    static bool Green(const QImage& img, int x, int y) { return img.pixel(x, y) == QColor(0x23FF58).rgb(); }
    static int GreenCount(const QImage& img)
    {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) n += Green(img, x, y);
        return n;
    }
};

TEST_F(WaveThumbnailsTest, ZeroAndEmptyShapesDrawTheZeroLine)
{
    Q_Declar::RVZ_WAV[5] = Bytes(256, '\0');
    Q_Declar::RVZ_WAV[6] = "";
    RUV_Wave_Module::LittleWavesAll();
    for (int i : {5, 6}) {
        const QImage& img = Q_Declar::WSPIC[i];
        ASSERT_EQ(img.size(), QSize(42, 18)) << i;
        for (int x = 0; x < 42; ++x) EXPECT_TRUE(Green(img, x, 9)) << i << " x " << x;
        EXPECT_EQ(GreenCount(img), 42) << i;
        EXPECT_EQ(img.pixel(0, 0), QColor(Qt::black).rgb());
    }
    EXPECT_EQ(Q_Declar::WSPIC[5], Q_Declar::WSPIC[6]);
    EXPECT_TRUE(Q_Declar::WSPIC[128].isNull());
}

TEST_F(WaveThumbnailsTest, ExtremesReachTheEdgesAndTheLastFourSamplesAreNotDrawn)
{
    // Full-scale square wave: the positive half on the top row, the negative half
    // just below the picture, joined by the step in the middle.
    const Bytes square = Wave([](int k) { return k < 64 ? 32767 : -32768; });
    Bytes tail = square;
    for (int k = 124; k < 128; ++k) tail[2 * k] = tail[2 * k + 1] = 0x11;
    Q_Declar::RVZ_WAV[0] = square;
    Q_Declar::RVZ_WAV[1] = tail;
    Q_Declar::RVZ_WAV[127] = Wave([](int k) { return k; });
    Q_Declar::Sample[100] = 1234.0f;  // the wave being edited
    RUV_Wave_Module::LittleWavesAll();
    const QImage& img = Q_Declar::WSPIC[0];
    EXPECT_TRUE(Green(img, 5, 0));
    EXPECT_FALSE(Green(img, 5, 9));
    for (int y = 0; y < 18; ++y) EXPECT_FALSE(Green(img, 30, y)) << y;
    EXPECT_TRUE(Green(img, 21, 17) || Green(img, 22, 17));
    EXPECT_EQ(Q_Declar::WSPIC[1], img);
    EXPECT_EQ(Q_Declar::Sample[100], 1234.0f);  // drawing them all keeps the wave being edited
}

TEST_F(WaveThumbnailsTest, ARangeRedrawsOnlyItsOwnThumbnails)
{
    const QImage untouched(1, 1, QImage::Format_RGB32);
    Q_Declar::WSPIC.fill(untouched);
    Q_Declar::RVZ_WAV[127] = Wave([](int k) { return k; });
    Q_Declar::Sample[100] = 1234.0f;
    RUV_Wave_Module::LittleWavesRam();  // the user shapes only, around the wave being edited
    for (int i = 0; i <= 128; ++i)
        EXPECT_EQ(Q_Declar::WSPIC[i].size(), i >= 96 && i <= 127 ? QSize(42, 18) : QSize(1, 1)) << i;
    EXPECT_EQ(Q_Declar::Sample[100], 1234.0f);

    RUV_Wave_Module::LittleWave(-5);  // numbers outside 0-127 are skipped
    RUV_Wave_Module::LittleWave(128);
    EXPECT_EQ(Q_Declar::Sample[100], 1234.0f);
    RUV_Wave_Module::LittleWave(0);
    EXPECT_EQ(Q_Declar::WSPIC[0].size(), QSize(42, 18));
    EXPECT_EQ(Q_Declar::WSPIC[1].size(), QSize(1, 1));
    EXPECT_EQ(Q_Declar::Sample[100], 32768.0f);  // one wave drawn stays loaded: shape 0 is empty
    RUV_Wave_Module::LittleWave(127);
    EXPECT_EQ(Q_Declar::Sample[100], 32768.0f + 100.0f);
}

}  // namespace
