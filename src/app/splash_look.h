// SplashLook: what the splash and About windows share: the backdrop picture, the captions over it, the placing.
#pragma once
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPoint>
#include <QRect>
#include <QSize>

class QPainter;

namespace SplashLook {

// Size of the backdrop picture "ruv_splash.bmp" and of the area it covers.
inline constexpr QSize kBackdropSize{419, 302};

// A caption drawn straight on the backdrop (no ground of its own), vertically centred in where.
QLabel* Caption(QWidget* parent, const QRect& where, const QString& text, const QFont& font, const QColor& colour,
                Qt::Alignment align);
// The "POLY" mark of the Dadi Razazev edition, its top-left corner at topLeft.
QLabel* PolyMark(QWidget* parent, QPoint topLeft);
// The backdrop picture with its top-left corner at origin, over a dark ground
// that shows where the picture is missing.
void PaintBackdrop(QPainter& g, QPoint origin);
// Moves the window to the middle of the primary screen.
void CentreOnScreen(QWidget* window);

}  // namespace SplashLook
