// MoonPanelClass: plate and caption of the skinned group panel.
#include "controls/group_panel.h"

#include <QPainter>

#include "controls/control_drawing.h"
#include "skin/panel_skin.h"

using namespace ControlDraw;

MoonPanelClass::MoonPanelClass(QWidget* parent) : CanvasControl(parent) {}

void MoonPanelClass::DrawCaption(QPainter& g) const
{
    if (Caption.empty()) return;
    g.setFont(CaptionFont(static_cast<int>(Textsize), true));
    g.setPen(Hex(0xFFFFFF));
    Text(g, static_cast<double>(CapLeft), static_cast<double>(CapTop), Caption);
}

void MoonPanelClass::Event_Paint(QPainter& g)
{
    // The plate is asked for on every paint (the skin keeps the plates it made), so a
    // new size or plate type shows at the next paint.
    QImage plate;
    if (BackType == 0) plate = GraphicsMod::f_PunchSkin(width(), height());
    if (BackType == 1) plate = GraphicsMod::f_PunchSkinB(width(), height());
    if (!plate.isNull()) g.drawImage(0, 0, plate);
    DrawCaption(g);
}

void MoonPanelClass::Punch(int64_t width, int64_t height, bool)
{
    Gg = GraphicsMod::f_PunchSkin(width, height);
    if (Gg.isNull()) return;
    QPainter g(&Gg);
    DrawCaption(g);
}
