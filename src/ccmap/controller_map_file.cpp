// Controller map file image: the seven bytes of each of the 128 rows, in row order.
#include "ccmap/controller_map_file.h"

namespace cc_map_module {

Bytes MapImage()
{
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

bool TakeMapImage(const Bytes& image)
{
    if (image.size() != kMapFileSize) return false;
    for (int r = 0; r < 128; ++r) {
        const std::size_t at = r * 7;
        CCMapNo[r] = U8(image, at);
        CCMapCh[r] = U8(image, at + 1);
        for (int t = 0; t < 4; ++t) CCMapPar[t][r] = U8(image, at + 2 + t);
        CCMapOn[r] = U8(image, at + 6);
    }
    return true;
}

}  // namespace cc_map_module
