// Skin test helpers.
#include "skin_fixture.h"

QImage Solid(int w, int h, const QColor& c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

std::string Hex(const QColor& c)
{
    return c.name(QColor::HexRgb).toUpper().toStdString();
}

std::string ColourAt(const QImage& img, int x, int y)
{
    return Hex(img.pixelColor(x, y));
}
