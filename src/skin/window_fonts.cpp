// WindowFonts: the system font sized for pixel-exact layouts.
#include "skin/window_fonts.h"

#include <QGuiApplication>

namespace WindowFonts {

QFont System(int size, bool bold)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(size);
    font.setBold(bold);
    return font;
}

}  // namespace WindowFonts
