// PictureMask: grey-scale mask planes (black keeps, white shows through) turned into alpha.
#pragma once
#include <QImage>

namespace PictureMask {
// Opacity of a mask pixel: black 255, white 0, grey in between.
inline int AlphaOf(QRgb maskPixel)
{
    return 255 - qGray(maskPixel);
}

// The colour picture with the mask applied as its alpha channel (premultiplied). The mask
// is read from (0, 0) over the colour picture's size; where it is smaller the colour stays opaque.
QImage Apply(const QImage& colour, const QImage& mask);
}  // namespace PictureMask
