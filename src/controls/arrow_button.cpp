// ArrowButton: face, frame, arrow picture and the release test.
#include "controls/arrow_button.h"

#include <QPainter>

#include "controls/control_drawing.h"

using namespace ControlDraw;

ArrowButton::ArrowButton(QWidget* parent) : CanvasControl(parent) {}

bool ArrowButton::Event_MouseDown(int, int)
{
    Arbdowm = true;
    reDraw(false);
    return true;
}

void ArrowButton::Event_MouseUp(int x, int y)
{
    Arbdowm = false;
    // The outermost rows and columns count as outside.
    if (x > 0 && x < width() && y > 0 && y < height()) emit Action(Index);
    reDraw(false);
}

void ArrowButton::Event_Paint(QPainter& g)
{
    const int W = width(), H = height();
    FillRect(g, 0, 0, W, H, Arbdowm ? Hex(0x494949) : Hex(0x383838));
    FrameRect(g, 0, 0, W, H, Arbdowm ? Hex(0x888888) : Hex(0x6A6A6A));
    const char* file = Facing == 0 ? "Arrowleft.png" : (Facing == 1 ? "Arrowright.png" : nullptr);
    // Placed for a 28 x 31 arrow, whatever the picture's size.
    if (file) g.drawImage(QPointF((W - 28) / 2.0, (H - 31) / 2.0), Skin(file));
}
