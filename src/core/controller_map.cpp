// Controller mapping: the fixed map's start-up state and reading a controller-map file.
#include "core/controller_map.h"

#include "core/whole_file.h"

namespace cc_map_module {

void SetCCMap()
{
    MapCCPar.fill(-1);
}

void LoadCnt(const std::string& path)
{
    LoadCntData(ZZZZZ::Open_File(path));
}

void LoadCntData(const Bytes& content)
{
    if (content.size() != 128 * 7) return;
    for (int r = 0; r < 128; ++r) {
        const std::size_t at = static_cast<std::size_t>(r) * 7;
        CNtMapModule::CCMapNo[r] = U8(content, at);
        CNtMapModule::CCMapCh[r] = U8(content, at + 1);
        for (int t = 0; t < 4; ++t) CNtMapModule::CCMapPar[t][r] = U8(content, at + 2 + t);
        CNtMapModule::CCMapOn[r] = U8(content, at + 6);
    }
}

}  // namespace cc_map_module
