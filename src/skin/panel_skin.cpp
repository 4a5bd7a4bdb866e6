// GraphicsMod: composition of the skinned plates, with a small cache of finished plates.
#include "skin/panel_skin.h"

#include <QPainter>
#include <map>
#include <tuple>

#include "skin/picture_mask.h"
#include "skin/skin_pictures.h"

namespace GraphicsMod {
QImage ComposePlate(int w, int h, int fillRows)
{
    if (w < 1 || h < 1) return QImage();
    QImage plate(w, h, QImage::Format_ARGB32_Premultiplied);
    plate.fill(Qt::black);
    const QImage& fill = SkinPictures::Get("SkinAm.bmp");
    const QImage& leftEdge = SkinPictures::Get("SkinALM.bmp");
    const QImage& rightEdge = SkinPictures::Get("SkinARM.bmp");
    const QImage& topStrip = SkinPictures::Get("SkinAmMT.bmp");
    const QImage& bottomStrip = SkinPictures::Get("SkinAmMB.bmp");
    QPainter p(&plate);
    for (int x = 20; x <= w - 20; x += 60) {
        for (int row = 1; row <= fillRows; ++row) p.drawImage(x, 90 * row, fill);
    }
    for (int y = 20; y <= h - 20; y += 20) p.drawImage(0, y, leftEdge);
    for (int x = 20; x <= w - 20; x += 60) {
        p.drawImage(x, 0, topStrip);
        p.drawImage(x, h - 90, bottomStrip);
    }
    for (int y = 20; y <= h - 20; y += 20) p.drawImage(w - 20, y, rightEdge);

    // Corners in drawing order, each colour piece with its mask piece at the same place.
    struct Corner {
        const char* colour;
        const char* mask;
        QPoint at;
    };
    const Corner corners[] = {{"SkinALT.bmp", "SkinAmLT.bmp", {0, 0}},
                              {"SkinALB.bmp", "SkinAmLB.bmp", {0, h - 20}},
                              {"SkinART.bmp", "SkinAmRT.bmp", {w - 20, 0}},
                              {"SkinARB.bmp", "SkinAmRB.bmp", {w - 20, h - 20}}};
    for (const Corner& c : corners) p.drawImage(c.at, SkinPictures::Get(c.colour));
    p.end();

    // The mask plane is opaque but where the corner masks are drawn, a later one covering an
    // earlier one; only those squares need their alpha.
    const QImage* masks[4];
    QRect areas[4];
    for (int i = 0; i < 4; ++i) {
        masks[i] = &SkinPictures::Get(corners[i].mask);
        areas[i] = QRect(corners[i].at, masks[i]->size());
    }
    for (int i = 0; i < 4; ++i) {
        const QRect square = areas[i].intersected(plate.rect());
        for (int y = square.top(); y <= square.bottom(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(plate.scanLine(y));
            for (int x = square.left(); x <= square.right(); ++x) {
                bool coveredLater = false;
                for (int j = i + 1; j < 4; ++j) coveredLater = coveredLater || areas[j].contains(x, y);
                if (coveredLater) continue;
                const int alpha = PictureMask::AlphaOf(masks[i]->pixel(x - areas[i].left(), y - areas[i].top()));
                const QRgb px = line[x];
                line[x] = qPremultiply(qRgba(qRed(px), qGreen(px), qBlue(px), alpha));
            }
        }
    }
    return plate;
}

namespace {
// Plates are painted again and again at the same few sizes (group panels on every paint),
// so finished plates are kept; each caller still gets its own picture, which detaches on write.
QImage Plate(int64_t width, int64_t height, int fillRows)
{
    if (width < 1 || height < 1 || width > 16384 || height > 16384) return QImage();
    using Key = std::tuple<int, int, int>;
    static std::map<Key, QImage> plates;
    static int generation = SkinPictures::Generation();
    if (generation != SkinPictures::Generation() || plates.size() >= 8) {
        plates.clear();
        generation = SkinPictures::Generation();
    }
    const Key key{static_cast<int>(width), static_cast<int>(height), fillRows};
    auto it = plates.find(key);
    if (it == plates.end()) it = plates.emplace(key, ComposePlate(std::get<0>(key), std::get<1>(key), fillRows)).first;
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
