// Wave thumbnails: one drawing rule for the 128 stored shapes, the user shapes and any other shape.
#include "sysex/wave_thumbnails.h"

#include <QPainter>

#include "core/global_state.h"
#include "sysex/wave_display.h"

namespace RUV_Wave_Module {
namespace {

void Redraw(int first, int last)
{
    for (int n = first; n <= last; ++n) {
        Q_Declar::WSPIC[n] = Thumbnail(Decode(Q_Declar::RVZ_WAV[n]));
        WaveDisplay::ShowThumbnail(n);
    }
}

}  // namespace

QImage Thumbnail(const SampleRow& s)
{
    QImage picture(42, 18, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter g(&picture);
    g.setPen(QColor(0x23FF58));
    // The top of the range lands just below y = 0 and the zero line at about 9; the scale is
    // a shade above 18/65536, so the lowest sample falls just off the picture.
    auto y = [&s](int k) { return static_cast<float>((65536.0 - s[k]) * 0.000275); };
    for (int i = 0; i <= 122; ++i) {
        const double x = i / 3.0;
        g.drawLine(QPointF(x, y(i)), QPointF(x + 1, y(i + 1)));
    }
    return picture;
}

void LittleWave(int n)
{
    if (n < 0 || n > 127) return;
    Set_Samples(Q_Declar::RVZ_WAV[n]);
    Redraw(n, n);
}

void LittleWavesRam()
{
    Redraw(96, 127);
}

void LittleWavesAll()
{
    Redraw(0, 127);
}

void WaveShapePic(const Bytes& wave)
{
    Q_Declar::WSTEMP = Thumbnail(Decode(wave));
}

}  // namespace RUV_Wave_Module
