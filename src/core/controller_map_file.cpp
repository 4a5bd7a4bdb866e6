// Controller map file image: the seven bytes of each of the 128 rows, in row order.
#include "core/controller_map_file.h"

#include "core/controller_map.h"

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

}  // namespace cc_map_module
