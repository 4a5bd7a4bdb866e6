// The screen a test's windows open on: its available area, and a rectangle as text for messages.
#pragma once
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <string>

namespace ScreenArea {
// The primary screen's available area (without panels and docks).
inline QRect Available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// "widthxheight+x+y", as X geometries are written.
inline std::string Text(const QRect& r)
{
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + "+" + std::to_string(r.x()) + "+" +
           std::to_string(r.y());
}
}  // namespace ScreenArea
