// Wave shapes: the sample conversions, the thumbnail of any shape, and received wave dumps with
// what they show and the bulk receive they drive.
#include <gtest/gtest.h>

#include "core/display_registry.h"
#include "sysex/receive_chain.h"
#include "sysex/receive_progress.h"
#include "sysex/sysex_fixture.h"
#include "sysex/wave_display.h"
#include "sysex/wave_receiver.h"
#include "sysex/wave_samples.h"
#include "sysex/wave_thumbnails.h"

namespace {

using RUV_Wave_Module::Get_Samples;
using RUV_Wave_Module::Set_Samples;

Bytes DumpOf(int number, const Bytes& shape)
{
    return FromHex("F0 01 20 01 0A") + ByteOf(number) + RUV_Zip::PackData(shape) + ByteOf(0xF7);
}

TEST(WaveSampleConversionTest, BytesAndOffsetBinaryValues)
{
    const struct {
        const char* bytes;  // low, high
        float sample;
    } cases[] = {
        {"00 80", 0.0f},     {"FF FF", 32767.0f}, {"00 00", 32768.0f},
        {"01 00", 32769.0f}, {"FF 7F", 65535.0f}, {"F8 FF", 32760.0f},  // the middle row of the drawing canvas is -8
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        Bytes wave;
        for (int k = 0; k < 128; ++k) wave += FromHex(c.bytes);
        Set_Samples(wave);
        for (int k = 0; k < 128; ++k) ASSERT_EQ(Q_Declar::Sample[k], c.sample) << k;
        EXPECT_EQ(Get_Samples(), wave);
    }
}

TEST(WaveSampleConversionTest, EveryShapeComesBackExactly)
{
    Bytes wave;
    for (int i = 0; i < 256; ++i) wave += ByteOf((i * 97 + 13) & 0xFF);  // every byte value, high bits set
    Set_Samples(wave);
    EXPECT_EQ(Get_Samples(), wave);
    Q_Declar::Sample[200] = 99.0f;  // entries past 127 take no part
    EXPECT_EQ(Get_Samples(), wave);
}

TEST(WaveSampleConversionTest, OutOfRangeSamplesStillGiveAWholeShape)
{
    Set_Samples("");
    Q_Declar::Sample[0] = 70000.0f;
    Q_Declar::Sample[1] = -5.0f;
    Q_Declar::Sample[2] = 32768.9f;  // cut toward zero
    const Bytes wave = Get_Samples();
    ASSERT_EQ(wave.size(), 256u);
    EXPECT_EQ(Hex(wave.substr(0, 6)), "FF 7F 00 80 00 00");
}

TEST(WaveShapePicTest, DrawsAnyShapeIntoANewPictureWithoutTouchingTheEditedWave)
{
    Q_Declar::ResetAll();
    Q_Declar::Sample[7] = 1234.0f;
    RUV_Wave_Module::WaveShapePic("");
    const QImage flat = Q_Declar::WSTEMP;
    ASSERT_EQ(flat.size(), QSize(42, 18));
    for (int x = 0; x < 42; ++x) EXPECT_EQ(flat.pixel(x, 9), QColor(0x23FF58).rgb()) << x;

    Bytes top;
    for (int k = 0; k < 128; ++k) top += FromHex("FF 7F");
    RUV_Wave_Module::WaveShapePic(top);
    EXPECT_EQ(Q_Declar::WSTEMP.pixel(20, 0), QColor(0x23FF58).rgb());
    EXPECT_EQ(flat.pixel(20, 9), QColor(0x23FF58).rgb());  // the earlier picture is unchanged
    EXPECT_NE(Q_Declar::WSTEMP, flat);
    EXPECT_EQ(Q_Declar::Sample[7], 1234.0f);
    // The same rule as the stored waves' thumbnails.
    Q_Declar::RVZ_WAV[100] = top;
    RUV_Wave_Module::LittleWave(100);
    EXPECT_EQ(Q_Declar::WSPIC[100], Q_Declar::WSTEMP);
}

// Records what the codec shows: thumbnails, the canvas and the Receive window.
class WaveViews : public WaveDisplay::Thumbnails, public WaveDisplay::Canvas, public ReceiveProgress::View
{
public:
    WaveViews()
    {
        thumbs_.Attach(this);
        canvas_.Attach(this);
        receive_.Attach(this);
    }
    void ShowThumbnail(int wave) override { thumbnails.push_back(wave); }
    void ShowReceivedWave(int wave) override { canvasShows.push_back(wave); }
    void Fire_Req(int type, int first, int second, std::chrono::steady_clock::time_point) override
    {
        requests.push_back({type, first, second});
    }
    void SetBar(int value) override { bar = value; }
    void SetStatus(const std::string& text) override { status = text; }
    void AskNow(int type, int first, int second) override { asked.push_back({type, first, second}); }
    void CloseReceive() override { closed = true; }

    std::vector<int> thumbnails;
    std::vector<int> canvasShows;  // the waves offered to the canvas
    std::vector<std::array<int, 3>> requests;
    std::vector<std::array<int, 3>> asked;  // at once
    int bar = -1;
    std::string status;
    bool closed = false;

private:
    DisplayLink<WaveDisplay::Thumbnails> thumbs_;
    DisplayLink<WaveDisplay::Canvas> canvas_;
    DisplayLink<ReceiveProgress::View> receive_;
};

class WaveDumpTest : public SysexTest::SysexTestBase
{
protected:
    void SetUp() override
    {
        SysexTestBase::SetUp();
        ReceiveChain::Clear();
    }
    void TearDown() override { ReceiveChain::Clear(); }
    static Bytes Shape(int first)  // first sample as given, the rest a ramp
    {
        Bytes s = FromHex("00 00");
        s[0] = static_cast<char>(first & 0xFF);
        s[1] = static_cast<char>(first >> 8);
        for (int k = 1; k < 128; ++k) s += ByteOf((k * 5) & 0xFF) + ByteOf((k * 3) & 0xFF);
        return s;
    }
    WaveViews views;
};

TEST_F(WaveDumpTest, ADumpOnItsOwnIsStoredDrawnAndOfferedToTheCanvas)
{
    Q_Declar::Win_WavTab = 1;
    Set_Samples(Shape(0x1234));
    const Bytes editing = Get_Samples();
    const Bytes shape = Shape(0x8000);                            // first sample -32768
    RUV_Wave_Module::Wave_Dump(DumpOf(5, shape).substr(0, 299));  // F7 missing: completed
    EXPECT_EQ(Q_Declar::RVZ_WAV[5], shape);                       // a ROM number is stored as it comes
    EXPECT_EQ(Q_Declar::WSPIC[5].size(), QSize(42, 18));
    EXPECT_EQ(views.thumbnails, std::vector<int>{5});
    // The canvas's window decides whether it shows the wave: the samples being edited stay.
    EXPECT_EQ(views.canvasShows, std::vector<int>{5});
    EXPECT_EQ(Get_Samples(), editing);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(views.bar, -1);

    // Without the Wave Shape window the canvas is not asked to draw.
    Q_Declar::Win_WavTab = 0;
    RUV_Wave_Module::Wave_Dump(DumpOf(6, shape));
    EXPECT_EQ(views.canvasShows.size(), 1u);
    EXPECT_EQ(views.thumbnails, (std::vector<int>{5, 6}));
}

TEST_F(WaveDumpTest, MalformedDumpsChangeNothing)
{
    Q_Declar::RVZ_WAV[5] = "old";
    const Bytes dump = DumpOf(5, Shape(1));
    for (const Bytes& bad : {dump.substr(0, 299) + ByteOf(0x00), dump.substr(0, 298), dump + ByteOf(0xF7)}) {
        SCOPED_TRACE(bad.size());
        RUV_Wave_Module::Wave_Dump(bad);
        EXPECT_EQ(Q_Declar::RVZ_WAV[5], "old");
    }
    EXPECT_TRUE(views.thumbnails.empty());
}

TEST_F(WaveDumpTest, ABulkReceiveStoresTheWavesAndKeepsTheWaveBeingEdited)
{
    Q_Declar::Win_WavTab = 1;
    Q_Declar::Receive_ON = true;
    Q_Declar::Receive_TYPE = 6;
    Set_Samples(Shape(0x1234));
    const Bytes editing = Get_Samples();

    ReceiveChain::Expect(11, 0, 96);
    RUV_Wave_Module::Wave_Dump(DumpOf(96, Shape(7)));
    EXPECT_EQ(Q_Declar::RVZ_WAV[96], Shape(7));
    EXPECT_EQ(views.thumbnails, std::vector<int>{96});
    EXPECT_EQ(views.bar, 97);
    EXPECT_EQ(views.status, "Receiving Wave Shape: 97");
    ASSERT_EQ(views.requests.size(), 1u);
    EXPECT_EQ(views.requests[0], (std::array<int, 3>{11, 0, 97}));
    EXPECT_TRUE(views.canvasShows.empty());
    EXPECT_EQ(Get_Samples(), editing);

    ReceiveChain::Expect(11, 0, 127);
    RUV_Wave_Module::Wave_Dump(DumpOf(127, Shape(9)));
    EXPECT_EQ(views.bar, 128);
    EXPECT_EQ(views.status, "Bank Wave Bank Received");
    // The receive ends and its window closes, as after a program or combo bank.
    EXPECT_TRUE(views.closed);
    EXPECT_FALSE(Q_Declar::Receive_ON);
    EXPECT_EQ(Q_Declar::Receive_TYPE, 0);
    EXPECT_EQ(ReceiveChain::Pending().type, 0);
    EXPECT_EQ(views.requests.size(), 1u);
    EXPECT_EQ(Get_Samples(), editing);
    EXPECT_TRUE(sent.messages.empty());  // the next request leaves from the Receive window
}

TEST_F(WaveDumpTest, AWaveChainUnderAllDataHandsOverToTheProgramBanks)
{
    Q_Declar::Receive_ON = true;
    Q_Declar::Receive_TYPE = 8;
    ReceiveChain::Expect(11, 0, 126);
    RUV_Wave_Module::Wave_Dump(DumpOf(126, Shape(4)));
    EXPECT_EQ(views.status, "Receiving Wave Shape: 127");
    EXPECT_EQ(views.requests, (std::vector<std::array<int, 3>>{{11, 0, 127}}));

    // The last shape: all program banks follow, the first program asked for at once.
    ReceiveChain::Expect(11, 0, 127);
    RUV_Wave_Module::Wave_Dump(DumpOf(127, Shape(5)));
    EXPECT_EQ(Q_Declar::RVZ_WAV[127], Shape(5));
    EXPECT_EQ(views.bar, 128);
    EXPECT_EQ(Q_Declar::Receive_TYPE, 7);
    EXPECT_EQ(views.status, "Requesting All Program Banks ");
    EXPECT_EQ(views.asked, (std::vector<std::array<int, 3>>{{5, 0, 0}}));
    EXPECT_EQ(views.requests.size(), 1u);
    EXPECT_EQ(ReceiveChain::Pending(), (ReceiveChain::Request{5, 0, 0}));
    EXPECT_TRUE(Q_Declar::Receive_ON);
    EXPECT_FALSE(views.closed);

    // The chain waits for a program now: a wave dump meanwhile is not taken.
    Q_Declar::RVZ_WAV[100] = "old";
    RUV_Wave_Module::Wave_Dump(DumpOf(100, Shape(5)));
    EXPECT_EQ(Q_Declar::RVZ_WAV[100], "old");
}

}  // namespace
