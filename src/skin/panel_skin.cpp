// GraphicsMod: composition of the skinned plates, with a small cache of finished plates.
#include "skin/panel_skin.h"

#include <QPainter>
#include <map>
#include <tuple>

#include "skin/picture_mask.h"
#include "skin/skin_pictures.h"

namespace GraphicsMod {
namespace {

const QImage& Piece(const char* file)
{
    return SkinPictures::Get(file);
}

QImage Compose(int w, int h, int fillRows)
{
    // Colour plane and mask plane; the mask starts black (opaque) and only the corners are drawn into it.
    QImage colour(w, h, QImage::Format_RGB32);
    colour.fill(Qt::black);
    QImage mask(w, h, QImage::Format_RGB32);
    mask.fill(Qt::black);
    QPainter p(&colour);
    QPainter m(&mask);

    for (int x = 20; x <= w - 20; x += 60) {
        for (int row = 1; row <= fillRows; ++row) p.drawImage(x, 90 * row, Piece("SkinAm.bmp"));
    }
    for (int y = 20; y <= h - 20; y += 20) p.drawImage(0, y, Piece("SkinALM.bmp"));
    for (int x = 20; x <= w - 20; x += 60) {
        p.drawImage(x, 0, Piece("SkinAmMT.bmp"));
        p.drawImage(x, h - 90, Piece("SkinAmMB.bmp"));
    }
    for (int y = 20; y <= h - 20; y += 20) p.drawImage(w - 20, y, Piece("SkinARM.bmp"));

    p.drawImage(0, 0, Piece("SkinALT.bmp"));
    m.drawImage(0, 0, Piece("SkinAmLT.bmp"));
    p.drawImage(0, h - 20, Piece("SkinALB.bmp"));
    m.drawImage(0, h - 20, Piece("SkinAmLB.bmp"));
    p.drawImage(w - 20, 0, Piece("SkinART.bmp"));
    m.drawImage(w - 20, 0, Piece("SkinAmRT.bmp"));
    p.drawImage(w - 20, h - 20, Piece("SkinARB.bmp"));
    m.drawImage(w - 20, h - 20, Piece("SkinAmRB.bmp"));
    p.end();
    m.end();
    return PictureMask::Apply(colour, mask);
}

// Plates are painted again and again at the same few sizes (group panels on every paint),
// so finished plates are kept; each caller still gets its own picture, which detaches on write.
QImage Plate(int64_t width, int64_t height, int fillRows)
{
    if (width < 1 || height < 1 || width > 16384 || height > 16384) return QImage();
    using Key = std::tuple<int, int, int>;
    static std::map<Key, QImage> plates;
    static int generation = SkinPictures::Generation();
    if (generation != SkinPictures::Generation() || plates.size() > 64) {
        plates.clear();
        generation = SkinPictures::Generation();
    }
    const Key key{static_cast<int>(width), static_cast<int>(height), fillRows};
    auto it = plates.find(key);
    if (it == plates.end()) it = plates.emplace(key, Compose(std::get<0>(key), std::get<1>(key), fillRows)).first;
    return it->second;
}
}  // namespace

QImage f_PunchSkin(int64_t width, int64_t height)
{
    return Plate(width, height, 2);
}
QImage f_PunchSkinB(int64_t width, int64_t height)
{
    return Plate(width, height, 3);
}
}  // namespace GraphicsMod
