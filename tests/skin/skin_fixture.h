// Skin test helpers: pictures of one colour and pixel checks.
#pragma once
#include <QColor>
#include <QImage>
#include <string>

#include "support/ui/stand_in_resources.h"

// A picture of one colour.
QImage Solid(int w, int h, const QColor& c);
// Opaque colour of a pixel, for readable comparisons.
std::string ColourAt(const QImage& img, int x, int y);
std::string Hex(const QColor& c);
