// Additions_Module: list cell colours, the main window's tool bar height and the knob film strip.
#pragma once
#include <QImage>

#include "core/bytes.h"
#include "skin/made_aside.h"

class QPainter;

namespace Additions_Module {

inline int TopBar = 42;  // main window tool bar height; the bank panels start below it
// Every knob position of the flow panel in one picture (made aside: Get() waits for it).
inline MadeAside<QImage> KnobFilmImage_sm;

// Paints one list cell's background: black in the light appearance, nothing
// (the list's own background) in the dark one.
void Lib_CellBack(QPainter& g, int width, int height);
// Sets the pen with which the list then draws the cell's text: coloured
// columns, black for the selected row in the light appearance.
void Lib_CellText(QPainter& g, int row, int selectedRow, int column);
// True while the system shows the dark appearance (asked at every call, so a
// change shows at the next repaint).
bool IsDarkAppearance();

// The picture data inside the knob strip resource: what follows its first
// 4,096 bytes, at most 513,292 bytes.
Bytes KnobPictureData(const Bytes& resource);
// Sets KnobFilmImage_sm from the resource "phknpack" (a null picture when it cannot be read): read
// and decoded aside.
void LoadKnobFilmImage();

}  // namespace Additions_Module
