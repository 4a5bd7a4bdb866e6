// Flow_Graf_Module::StepPicture: drawing one sequencer step over its background.
#include "skin/step_picture.h"

#include <QPainter>

#include "skin/flow_graphics.h"
#include "skin/skin_pictures.h"

namespace Flow_Graf_Module {

QImage StepPicture(int value)
{
    QImage pic(kStepWidth, kStepHeight, QImage::Format_RGB32);
    pic.fill(Qt::black);
    QPainter g(&pic);
    const QImage& back = SeqBack;
    if (!back.isNull())
        g.drawImage(QRect(0, 0, kStepWidth, kStepHeight), back, QRect(10, 0, back.width() - 10, back.height()));
    if (value >= 0 && value <= 100) {
        const QImage& bar = SkinPictures::Get("VLedsm2.png");
        if (!bar.isNull()) g.drawImage(QRect(7, StepBarTop(value), 16, value + 9), bar);
    } else if (value == 101) {
        g.fillRect(0, 3, kStepWidth, 13, QColor(0x00, 0xFF, 0xFF));
    } else if (value == 102) {
        g.fillRect(0, 3, kStepWidth, 13, QColor(0x00, 0x00, 0x00));
    }
    return pic;
}

}  // namespace Flow_Graf_Module
