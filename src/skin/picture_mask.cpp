// PictureMask: applying a grey-scale mask as alpha.
#include "skin/picture_mask.h"

namespace PictureMask {

QImage Apply(const QImage& colour, const QImage& mask)
{
    QImage out = colour.convertToFormat(QImage::Format_ARGB32);
    const QImage m = mask.convertToFormat(QImage::Format_RGB32);
    const int w = std::min(out.width(), m.width());
    const int h = std::min(out.height(), m.height());
    for (int y = 0; y < h; ++y) {
        auto* px = reinterpret_cast<QRgb*>(out.scanLine(y));
        const auto* mk = reinterpret_cast<const QRgb*>(m.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            px[x] = qRgba(qRed(px[x]), qGreen(px[x]), qBlue(px[x]), qAlpha(px[x]) * AlphaOf(mk[x]) / 255);
        }
    }
    return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace PictureMask
