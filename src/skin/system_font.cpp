// SystemFont: the standard interface font at pixel sizes.
#include "skin/system_font.h"

#include <QFontDatabase>
#include <algorithm>

namespace SystemFont {

QFont At(const QPaintDevice* device, double pixels, bool bold)
{
    QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    const int dpi = device ? device->logicalDpiY() : 72;
    f.setPointSizeF(std::max(0.1, pixels) * 72.0 / (dpi > 0 ? dpi : 72));
    f.setBold(bold);
    return f;
}

void Use(QPainter& g, double pixels, bool bold)
{
    g.setFont(At(g.device(), pixels, bold));
}
}  // namespace SystemFont
