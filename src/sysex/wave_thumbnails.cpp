// Wave thumbnails: one small waveform picture per wave shape.
#include "sysex/wave_thumbnails.h"

#include <QPainter>
#include <algorithm>

#include "core/global_state.h"
#include "sysex/wave_samples.h"

namespace WaveThumbnails {

QImage DrawFromSamples()
{
    QImage picture(42, 18, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter g(&picture);
    g.setPen(QColor(0x23FF58));
    // Top of the range just below y = 0, the zero line at about 9; the scale
    // is a shade above 18/65536, so the lowest sample falls just off the picture.
    auto y = [](int k) { return static_cast<float>((65536.0 - Q_Declar::Sample[k]) * 0.000275); };
    for (int j = 0; j <= 122; ++j) {
        const double x = j / 3.0;
        g.drawLine(QPointF(x, y(j)), QPointF(x + 1, y(j + 1)));
    }
    return picture;
}

void DrawRange(int first, int last)
{
    for (int i = std::max(first, 0); i <= std::min(last, 127); ++i) {
        RUV_Wave_Module::Set_Samples(Q_Declar::RVZ_WAV[i]);
        Q_Declar::WSPIC[i] = DrawFromSamples();
    }
}

void DrawAll()
{
    DrawRange(0, 127);
}

}  // namespace WaveThumbnails
