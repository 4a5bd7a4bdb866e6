// GraphicsMod: skinned plates of any size composed from the thirteen skin pieces.
#pragma once
#include <QImage>
#include <cstdint>

namespace GraphicsMod {
// A new plate of width x height with two fill rows: gap-free up to 360 pixels high.
// The picture carries the plate's mask as alpha: opaque except where the corner masks
// round it off. A width or height below 1 gives a null picture.
QImage f_PunchSkin(int64_t width, int64_t height);
// The same with three fill rows: gap-free up to 450 pixels high.
QImage f_PunchSkinB(int64_t width, int64_t height);

// Composes a plate with the given number of fill rows from the pieces, every call anew.
// The two functions above keep the last few plates they returned and hand out copies.
QImage ComposePlate(int width, int height, int fillRows);
}  // namespace GraphicsMod
