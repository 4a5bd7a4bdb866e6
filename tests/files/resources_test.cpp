// The generated resources: ROM wave shapes and the factory images.
#include <algorithm>
#include <cstdlib>
#include <set>

#include "core/global_state.h"
#include "files/all_data_image.h"
#include "files_fixture.h"
#include "params/param_tables.h"
#include "support/test_env.h"

namespace {

class ResourcesTest : public FilesTest
{
};

int Sample(const Bytes& shape, int i)
{
    return static_cast<int16_t>(U8(shape, 2 * i) | (U8(shape, 2 * i + 1) << 8));
}

TEST_F(ResourcesTest, RomShapesAreDistinctAndAudible)
{
    const Bytes rom = TestEnv::ReadFile(TestEnv::ResourcesDir() + "/WAVEROM.DAT");
    ASSERT_EQ(rom.size(), 96u * 256);
    std::set<Bytes> shapes;
    for (int n = 0; n < 96; ++n) {
        const Bytes shape = rom.substr(n * 256, 256);
        shapes.insert(shape);
        int peak = 0;
        long long sum = 0;
        for (int i = 0; i < 128; ++i) {
            peak = std::max(peak, std::abs(Sample(shape, i)));
            sum += Sample(shape, i);
        }
        EXPECT_GT(peak, 20000) << "shape " << n;
        EXPECT_LT(std::llabs(sum / 128), 2000) << "shape " << n << " sits off centre";
    }
    EXPECT_EQ(shapes.size(), 96u);
    // Shape 0 is a sine: a quarter cycle in, the top.
    EXPECT_EQ(Sample(rom.substr(0, 256), 0), 0);
    EXPECT_GT(Sample(rom.substr(0, 256), 32), 31000);
}

TEST_F(ResourcesTest, FactoryImagesHoldValidProgramsAndCombos)
{
    QLoadStr::LoadStrings();
    RUV_Labels_Module::LoadQMicroPar();
    const Bytes rom = TestEnv::ReadFile(TestEnv::ResourcesDir() + "/WAVEROM.DAT");
    for (const char* name : {"presetrvl.rvl", "rovovezdata.dat", "RackPresets.rvl", "KeyPresets.rvl"}) {
        SCOPED_TRACE(name);
        const Bytes file = TestEnv::ReadFile(TestEnv::ResourcesDir() + "/" + name);
        ASSERT_EQ(file.size(), 145409u);
        const Bytes image = file.substr(1);
        std::set<Bytes> names;
        for (int p = 0; p < 512; ++p) {
            const Bytes data = image.substr(p * 192, 192);
            for (int n = 0; n < 192; ++n) {
                ASSERT_GE(U8(data, n), Q_Declar::SP_Min[n]) << "program " << p << " parameter " << n;
                ASSERT_LE(U8(data, n), Q_Declar::SP_Max[n]) << "program " << p << " parameter " << n;
            }
            const Bytes programName = image.substr(AllDataLayout::kNamesOffset + p * 16, 16);
            for (char c : programName) ASSERT_TRUE(c >= 32 && c < 127) << programName;
            names.insert(programName);
        }
        EXPECT_EQ(names.size(), 512u);
        EXPECT_EQ(image.substr(AllDataLayout::kWaveOffset, 32 * 256), rom.substr(0, 32 * 256));
        for (int c = 0; c < 384; ++c) {
            const Bytes combo = image.substr(AllDataLayout::kCombosOffset + c * 80, 80);
            for (int v = 0; v < 4; ++v)
                for (int p = 0; p < 16; ++p) {
                    ASSERT_GE(U8(combo, v * 16 + p), Q_Declar::CB_Min[p]) << "combo " << c;
                    ASSERT_LE(U8(combo, v * 16 + p), Q_Declar::CB_Max[p]) << "combo " << c;
                }
            for (int i = 64; i < 80; ++i) ASSERT_TRUE(combo[i] >= 32 && combo[i] < 127);
        }
        // Every reader drops the leading byte: A1 is where the all-data loader finds it.
        Records::FillMemory();
        Load_Module::Filter_Rovovez_All(file);
        EXPECT_EQ(Q_Declar::RVZ_PROG[0][0]->Data, image.substr(0, 192));
        EXPECT_EQ(Q_Declar::RVZ_PROG[0][0]->Name, image.substr(AllDataLayout::kNamesOffset, 16));
    }
}

}  // namespace
