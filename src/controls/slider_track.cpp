// Slider tracks of the parameter controls.
#include "controls/slider_track.h"

#include <QPainter>

#include "controls/control_drawing.h"
#include "controls/control_math.h"

namespace SliderTrack {

float Range(int64_t min, int64_t max, int zone)
{
    return ControlMath::SliderRange(max, min, zone - ControlDraw::Skin("slidHX.bmp").width() - 6);
}

QImage Horizontal(int zone, const QColor& ground, std::optional<float> thumbOffset)
{
    using ControlDraw::Skin;
    QImage strip = ControlDraw::NewPicture(zone, 18, ground);
    QPainter p(&strip);
    p.drawImage(0, 0, Skin("slidHL.bmp"));
    p.drawImage(zone - 69, 0, Skin("slidHR.bmp"));
    if (thumbOffset) p.drawImage(QPointF(*thumbOffset + 3.0f, 0), Skin("slidHX.bmp"));
    return strip;
}

QImage Vertical(int zone, const QColor& ground, std::optional<float> thumbOffset, int thumbWidth)
{
    using ControlDraw::Skin;
    QImage strip = ControlDraw::NewPicture(18, zone, ground);
    QPainter p(&strip);
    p.drawImage(0, 0, Skin("slidVT.bmp"));
    p.drawImage(0, zone - 69, Skin("slidVB.bmp"));
    if (!thumbOffset) return strip;
    const QImage& thumb = Skin("slidVX.bmp");
    const double top = *thumbOffset + 3.0f;
    if (thumbWidth > 0)
        p.drawImage(QRectF(0, top, thumbWidth, thumb.height()), thumb);
    else
        p.drawImage(QPointF(0, top), thumb);
    return strip;
}

int Side(int pointer, int trackStart, float thumbOffset, int thumbLength)
{
    const int t = ControlMath::TruncToInt(trackStart + thumbOffset + 3.0);
    if (pointer < t) return -1;
    if (pointer > t + thumbLength) return 1;
    return 0;
}

int DragUnits(int pointer, int trackStart, float range)
{
    int d = pointer - 13 - trackStart;
    if (d < 0) d = 0;
    return ControlMath::FloorToInt(static_cast<float>(d) * range);
}

}  // namespace SliderTrack
