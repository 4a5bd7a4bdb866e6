// Controller mapping: the synthesizer's fixed controller map and reading the user's map file.
#include "core/controller_map.h"

#include "core/controller_map_file.h"
#include "core/model_code.h"
#include "core/whole_file.h"

namespace cc_map_module {

namespace {
constexpr Conversion kSame = Conversion::Unchanged;
constexpr Conversion kCap = Conversion::Cap;

constexpr std::size_t kRecord = 7;
constexpr std::size_t kRows = 128;

int Converted(const FixedController& c, int v)
{
    switch (c.conversion) {
        case Conversion::Unchanged:
            return v;
        case Conversion::Cap:
            return v <= c.cap ? v : c.cap;
        case Conversion::Offset99:
            return v <= 99 ? 99 + v : 199;
        case Conversion::Scale164:
            // The synthesizer's own table departs from the straight scale at these two values.
            if (v == 82) return 106;
            if (v == 90) return 115;
            return v * 164 / 127;
        case Conversion::Scale150:
            return v * 150 / 127;
    }
    return v;
}
}  // namespace

// Controller, program parameter, conversion, cap.
const std::array<FixedController, kFixedCount> kFixedControllers = {{
    {12, 103, kCap, 99},
    {13, 84, kCap, 99},
    {20, 0, kSame, 0},
    {21, 4, kSame, 0},
    {22, 8, kSame, 0},
    {23, 12, kSame, 0},
    {24, 3, kCap, 99},
    {25, 7, kCap, 99},
    {26, 11, kCap, 99},
    {27, 15, kCap, 99},
    {28, 2, kCap, 102},
    {29, 6, kCap, 102},
    {30, 10, kSame, 0},
    {31, 14, kSame, 0},
    {40, 73, kCap, 100},
    {41, 77, kCap, 100},
    {42, 75, kCap, 100},
    {43, 79, kCap, 100},
    {62, 60, kCap, 100},
    {52, 16, Conversion::Scale164, 0},
    {53, 22, kCap, 100},
    {54, 17, Conversion::Offset99, 0},
    {55, 18, kCap, 110},
    {56, 19, kCap, 110},
    {57, 20, kCap, 100},
    {58, 21, kCap, 110},
    {59, 82, kCap, 100},
    {60, 83, kCap, 100},
    {61, 23, kCap, 100},
    {75, 26, kCap, 110},
    {76, 27, kCap, 110},
    {77, 28, kCap, 100},
    {78, 29, kCap, 110},
    {85, 32, kCap, 48},
    {86, 33, kCap, 100},
    {102, 35, Conversion::Scale150, 0},
    {103, 99, Conversion::Scale150, 0},
    {104, 101, Conversion::Scale150, 0},
    {105, 36, kCap, 100},
    {106, 100, kCap, 100},
    {107, 102, kCap, 100},
    {108, 37, kCap, 100},
    {109, 38, kCap, 100},
}};

void SetCCMap()
{
    MapCCPar.fill(-1);
    RealCCMap();
    for (const FixedController& c : kFixedControllers) MapCCPar[c.controller] = c.parameter;
}

void RealCCMap()
{
    for (const FixedController& c : kFixedControllers)
        for (int v = 0; v < 128; ++v) RealCCVal[c.controller][v] = Converted(c, v);
}

void ClearMap()
{
    using namespace CNtMapModule;
    CCMapNo.fill(0);
    CCMapCh.fill(0);
    for (auto& slot : CCMapPar) slot.fill(0);
    CCMapOn.fill(0);
}

bool LoadCnt(const std::string& path, std::string* notice)
{
    const ZZZZZ::FileRead read = ZZZZZ::Read_File(path, kMapFileSize);
    if (notice) *notice = ZZZZZ::NotReadNotice(path, read);
    return LoadCntData(read.data);
}

bool LoadCntData(const Bytes& content)
{
    if (content.size() != kRows * kRecord) return false;
    // Targets are parameter numbers used as indices: one the map cannot hold refuses the file.
    for (std::size_t r = 0; r < kRows; ++r)
        for (std::size_t t = 2; t < 6; ++t)
            if (U8(content, r * kRecord + t) > CNtMapModule::kMaxTarget) return false;
    for (std::size_t r = 0; r < kRows; ++r) {
        const std::size_t at = r * kRecord;
        CNtMapModule::CCMapNo[r] = U8(content, at);
        CNtMapModule::CCMapCh[r] = U8(content, at + 1);
        for (int t = 0; t < 4; ++t) CNtMapModule::CCMapPar[t][r] = U8(content, at + 2 + t);
        CNtMapModule::CCMapOn[r] = U8(content, at + 6);
    }
    return true;
}

std::string DefaultMapName(int modelCode)
{
    if (modelCode == ModelCode::Rovovez) return "defult._cc";
    if (modelCode == ModelCode::DadiRazazev) return "defultp._cc";
    return {};
}

}  // namespace cc_map_module
