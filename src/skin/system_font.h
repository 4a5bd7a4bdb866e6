// SystemFont: the platform's standard interface font ("System") at a size in pixels.
#pragma once
#include <QFont>
#include <QPainter>

namespace SystemFont {
// The "System" font at a size given in pixels of the painter's device, fractional sizes
// included, so that text sizes follow the zoom exactly.
QFont At(const QPaintDevice* device, double pixels, bool bold);
// Sets that font on the painter.
void Use(QPainter& g, double pixels, bool bold);
}  // namespace SystemFont
