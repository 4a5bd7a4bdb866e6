// Knob_module: composition of the small-knob frames and the rule that picks one for a value.
#include "skin/knob_frames.h"

#include <QPainter>
#include <cmath>
#include <string>

#include "skin/picture_mask.h"
#include "skin/skin_pictures.h"

namespace Knob_module {
namespace {
constexpr int kFrames = 58;
constexpr int kSize = 51;
constexpr int kRaise = 6;  // the knob sits this many rows higher in the frame than in its picture

QImage NewFrame()
{
    QImage img(kSize, kSize, QImage::Format_RGB32);
    img.fill(Qt::black);
    return img;
}

// Picture k of the knob: frame 57 repeats the last position.
std::string KnobFile(int k)
{
    return "sknb" + std::to_string(k < 57 ? k : 56) + ".bmp";
}
}  // namespace

void LoadKnob()
{
    // Made from the frames there are: those after a picture that cannot be had stay.
    GraphicsMod::KNOBimg.Make([frames = GraphicsMod::KNOBimg.Get()]() mutable {
        // Working pictures: every knob position at 51 x 51.
        std::array<QImage, kFrames> working;
        for (int k = 0; k < kFrames; ++k) {
            const QImage& knob = SkinPictures::Get(KnobFile(k));
            if (knob.isNull()) return frames;
            working[k] = NewFrame();
            QPainter(&working[k]).drawImage(QPoint(0, 0), knob, QRect(0, 0, kSize, kSize));
        }
        const QImage& mask = SkinPictures::Get("sknbMask.bmp");
        const QImage& back = SkinPictures::Get("sKnobAMask.bmp");
        if (mask.isNull() || back.isNull()) return frames;
        const QImage frameMask = mask.copy(0, 0, kSize, kSize);

        for (int k = 0; k < kFrames; ++k) {
            const QImage cut = PictureMask::Apply(working[k], frameMask);
            QImage frame = NewFrame();
            QPainter p(&frame);
            // Background column 1, row 6 lands on the frame's top-left pixel.
            p.drawImage(QPoint(-1, 0), back, QRect(0, kRaise, kSize + 1, kSize));
            // The knob without its top rows, raised; the bottom rows keep the background.
            p.drawImage(QPoint(0, 0), cut, QRect(0, kRaise, kSize, kSize - 5));
            p.end();
            frames[k] = frame;
        }
        return frames;
    });
}

void LoadAllControlSupport()
{
    LoadKnob();
}

int FrameFor(int value, int minimum, float range)
{
    if (range == 0.0f) return 0;
    const float d = static_cast<float>(value - minimum);
    const float k = 290.0f / range;
    const float angle = 290.0f - (range - d) * k;
    const double frame = static_cast<double>(angle) / 5.18;
    if (!(frame >= 0.0)) return 0;  // below the minimum
    if (frame > 56.0) return 56;
    return static_cast<int>(frame);
}
}  // namespace Knob_module
