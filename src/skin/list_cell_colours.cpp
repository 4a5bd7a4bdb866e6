// Additions_Module: light-on-black list cells with coloured columns.
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include "skin/additions_module.h"

namespace Additions_Module {

bool IsDarkAppearance()
{
    const QPalette palette = QGuiApplication::palette();
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

void Lib_CellBack(QPainter& g, int width, int height)
{
    if (IsDarkAppearance()) return;
    g.fillRect(0, 0, width, height, Qt::black);
}

void Lib_CellText(QPainter& g, int row, int selectedRow, int column)
{
    if (IsDarkAppearance()) {
        if (column == 0) g.setPen(QColor(0xB58B0F));
        if (column == 2 || column == 3) g.setPen(QColor(0x6098D7));
        return;
    }
    if (row == selectedRow) {
        g.setPen(Qt::black);  // on the list's own selection highlight
        return;
    }
    if (column == 0) g.setPen(QColor(0xD3A412));
    if (column == 1) g.setPen(Qt::white);
    if (column == 2) g.setPen(QColor(0x6098D7));
}

}  // namespace Additions_Module
