// Controller map file image: the seven bytes of each of the 128 rows, in row order, and its writing.
#include "core/controller_map_file.h"

#include "core/controller_map.h"
#include "core/global_state.h"
#include "core/whole_file.h"

namespace cc_map_module {

Bytes MapImage()
{
    using namespace CNtMapModule;
    Bytes image;
    image.reserve(kMapFileSize);
    for (int r = 0; r < 128; ++r) {
        image += ByteOf(CCMapNo[r]);
        image += ByteOf(CCMapCh[r]);
        for (int t = 0; t < 4; ++t) image += ByteOf(CCMapPar[t][r]);
        image += ByteOf(CCMapOn[r]);
    }
    return image;
}

bool SaveCnt(const std::string& path)
{
    Q_Declar::BULL = ZZZZZ::Save_Settings(path, MapImage());
    return Q_Declar::BULL;
}

}  // namespace cc_map_module
