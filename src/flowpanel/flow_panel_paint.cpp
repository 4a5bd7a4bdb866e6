// Paramflow: painting the diagram: background, captions, every control with its value text,
// the envelope graphs and the sequencer rows, at the panel's scale.
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "controls/control_math.h"
#include "core/global_state.h"
#include "flowpanel/flow_layout.h"
#include "flowpanel/flow_panel.h"
#include "skin/additions_module.h"
#include "skin/flow_captions.h"
#include "skin/flow_graphics.h"
#include "skin/knob_frames.h"
#include "skin/skin_pictures.h"
#include "skin/system_font.h"

using ControlMath::TruncToInt;

namespace {

// Value texts never get smaller than this (pixels), so that a scaled-down diagram still
// reads; at full size every text is far above it.
constexpr double kMinTextPixels = 7.0;
// ... and a text too wide for its column is made at most this much smaller to fit.
constexpr double kMinShrink = 0.6;

// The knob positions of the film strip, each 200 x 200 from x 180 on, scaled to one size
// (device pixels) and kept until the size or the strip changes.
const std::vector<QImage>& KnobFrames(int pixels)
{
    static std::vector<QImage> frames;
    static int framesSize = -1;
    static qint64 framesFrom = 0;
    const QImage& strip = Additions_Module::KnobFilmImage_sm.Get();
    if (pixels == framesSize && strip.cacheKey() == framesFrom) return frames;
    frames.clear();
    framesSize = pixels;
    framesFrom = strip.cacheKey();
    if (strip.isNull() || pixels < 1) return frames;
    for (int k = 0; k <= 56; ++k) {
        const QImage frame = strip.copy(180 + 200 * k, 0, 200, 200);
        frames.push_back(frame.scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    return frames;
}

QColor Rgb(unsigned rgb)
{
    return QColor::fromRgb(0xFF000000u | rgb);
}

}  // namespace

QRect Paramflow::PaintBox(int slot) const
{
    const double s = ScaleD;
    auto scaled = [s](double x, double y, double w, double h) {
        return QRect(TruncToInt(x * s), TruncToInt(y * s), TruncToInt(w * s) + 2, TruncToInt(h * s) + 2);
    };
    QRect box = scaled(LeftX[slot], TopX[slot], WidthX[slot], HeightX[slot]);
    if (CntType[slot] == FlowLayout::Knob) box = box.united(scaled(LeftX[slot] - 1, TopX[slot], 62, 62));
    if (CntType[slot] == FlowLayout::ShapeField) box = box.united(scaled(LeftX[slot] + 11, TopX[slot] + 24, 48, 18));
    // Value texts kept legible at small scales reach beyond the scaled box.
    return box.adjusted(-12, -4, 12, 4);
}

void Paramflow::paintEvent(QPaintEvent* event)
{
    exposed_ = event->region();
    CanvasControl::paintEvent(event);
}

const QImage& Paramflow::StaticLayer()
{
    const qreal dpr = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * dpr).toSize();
    const qint64 from = Flow_Graf_Module::FlowBack.Get().cacheKey();
    if (static_.size() == pixels && static_.devicePixelRatio() == dpr && staticScale_ == ScaleD && staticFrom_ == from)
        return static_;
    static_ = QImage(pixels.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    static_.setDevicePixelRatio(dpr);
    static_.fill(QColor(0x00, 0x00, 0x2F));
    QPainter g(&static_);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    g.setRenderHint(QPainter::TextAntialiasing);
    Flow_Graf_Module::PaintFlowBack(g, ScaleD);
    Flow_Graf_Module::Punch_Labels(g, ScaleD);
    Flow_Graf_Module::Punch_Caps(g, ScaleD);
    g.end();
    staticScale_ = ScaleD;
    staticFrom_ = from;
    return static_;
}

void Paramflow::Event_Paint(QPainter& g)
{
    g.setRenderHint(QPainter::TextAntialiasing);
    g.drawImage(QPoint(0, 0), StaticLayer());
    const double s = ScaleD;
    menuFont_ = SystemFont::At(g.device(), std::max(11.0 * s, kMinTextPixels), true);
    knobFont_ = SystemFont::At(g.device(), std::max(10.0 * s, kMinTextPixels), true);
    const QRect exposed = exposed_.isEmpty() ? rect() : exposed_.boundingRect();
    for (int n = 0; n <= 127; ++n) {
        if (WidthX[n] < 1 || !exposed.intersects(PaintBox(n))) continue;
        ValueLab(g, n);
    }
    for (int slot = 201; slot <= 203; ++slot) Paint_Env_N(g, slot);
    for (int row = 0; row <= 3; ++row) Paint_Seq_N(g, row);
}

void Paramflow::ValueLab(QPainter& g, int n)
{
    if (WidthX[n] < 1) return;
    const int v = Shown(n);
    ValueLabel[n] = ValueText(n, v);
    const QString text = QString::fromStdString(ValueLabel[n]);
    const double s = ScaleD;
    const QRectF box(LeftX[n] * s, TopX[n] * s, WidthX[n] * s, HeightX[n] * s);
    auto centred = [&](const QFont& font, double baseline) {
        // A text wider than its column (a small scale keeps texts legible) is made smaller
        // until it fits, so that it does not run into its neighbour's.
        QFont f = font;
        double w = QFontMetricsF(f).horizontalAdvance(text);
        const double room = (WidthX[n] + 10) * s;
        if (w > room && w > 0) {
            f.setPointSizeF(std::max(f.pointSizeF() * room / w, f.pointSizeF() * kMinShrink));
            w = QFontMetricsF(f).horizontalAdvance(text);
        }
        g.setFont(f);
        g.drawText(QPointF(LeftX[n] * s + TruncToInt((WidthX[n] * s - w) / 2), baseline), text);
    };
    switch (CntType[n]) {
        case FlowLayout::MenuField:
            g.drawImage(QRectF(box.topLeft(), QSizeF(LabP[n].width() * s, LabP[n].height() * s)), LabP[n]);
            g.setPen(Rgb(0xFDC7BD));
            g.setFont(menuFont_);
            g.save();
            // The text stops short of the arrow; above and below, a text kept legible may
            // reach beyond a small box.
            g.setClipRect(box.adjusted(1, -8, -std::max(14.0 * s, 6.0), 8), Qt::IntersectClip);
            g.drawText(QPointF((LeftX[n] + 5) * s, (TopX[n] + 13) * s), text);
            g.restore();
            break;
        case FlowLayout::Switch:
            Paint_Switch_N(g, n);
            break;
        case FlowLayout::Knob:
            Paint_Knob_N(g, n);
            g.setPen(Rgb(0xE8E8E8));
            centred(knobFont_, (TopX[n] + 47) * s);
            break;
        case FlowLayout::ShapeField:
        case FlowLayout::TransposeField:
            g.drawImage(QRectF(box.topLeft(), QSizeF(LabP[n].width() * s, LabP[n].height() * s)), LabP[n]);
            g.setPen(Rgb(0xFFFFFF));
            centred(knobFont_, (TopX[n] + 13) * s);
            if (CntType[n] == FlowLayout::ShapeField) Paint_ParShape_N(g, n);
            break;
        default:
            break;
    }
}

void Paramflow::Paint_Switch_N(QPainter& g, int n)
{
    const QImage& pic = SkinPictures::Get(Shown(n) == 0 ? "LedOvR0.png" : "LedOvR1.png");
    if (pic.isNull()) return;
    const double s = ScaleD;
    g.drawImage(QRectF(LeftX[n] * s, TopX[n] * s, pic.width() * s, pic.height() * s), pic);
}

void Paramflow::Paint_Knob_N(QPainter& g, int n)
{
    KnobIndex[n] = Knob_module::FrameFor(Shown(n), Min[n], Range[n]);
    const double s = ScaleD;
    const qreal dpr = g.device() ? g.device()->devicePixelRatioF() : 1.0;
    const std::vector<QImage>& frames = KnobFrames(static_cast<int>(std::lround(62 * s * dpr)));
    if (frames.empty()) return;
    const QImage& frame = frames[static_cast<std::size_t>(KnobIndex[n])];
    const double x = (LeftX[n] + TruncToInt(WidthX[n] / 2.0 - 27)) * s;
    g.drawImage(QRectF(x, TopX[n] * s, 62 * s, 62 * s), frame);
}

void Paramflow::Paint_ParShape_N(QPainter& g, int n)
{
    // Only wave numbers have a thumbnail.
    const int wave = Shown(n);
    if (wave < 0 || wave > 127) return;
    const QImage& thumb = Q_Declar::WSPIC[static_cast<std::size_t>(wave)];
    if (thumb.isNull()) return;
    const double s = ScaleD;
    const int w = TruncToInt(48 * s), h = TruncToInt(18 * s);
    if (w < 1 || h < 1) return;
    g.drawImage(QPointF((LeftX[n] + 11) * s, (TopX[n] + 24) * s),
                thumb.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

const QImage& Paramflow::ScaledEnvelope(int k)
{
    const QImage& pic = EnvC[k]->SLF;
    const double s = ScaleD;
    const QSize size(TruncToInt(200 * s), TruncToInt(58 * s));
    if (pic.size() == size) return pic;
    if (scaledEnv_[k].size() != size || scaledEnvFrom_[k] != pic.cacheKey()) {
        scaledEnv_[k] = size.isEmpty() ? QImage() : pic.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaledEnvFrom_[k] = pic.cacheKey();
    }
    return scaledEnv_[k];
}

void Paramflow::Paint_Env_N(QPainter& g, int slot)
{
    const int k = slot - 200;
    if (k < 1 || k > 3 || !EnvC[k] || EnvC[k]->SLF.isNull()) return;
    const double s = ScaleD;
    g.drawImage(QPointF(LeftX[slot] * s, TopX[slot] * s), ScaledEnvelope(k));
}

const QImage& Paramflow::ScaledRow(int row)
{
    const double s = ScaleD;
    const QSize size(TruncToInt(448 * s), TruncToInt(20 * s));
    if (rowsDirty_[row] || scaledRows_[row].size() != size) {
        scaledRows_[row] =
            size.isEmpty() ? QImage() : SEQPIC[row].scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        rowsDirty_[row] = false;
    }
    return scaledRows_[row];
}

void Paramflow::Paint_Seq_N(QPainter& g, int row)
{
    const double s = ScaleD;
    const int y = TruncToInt(565 * s + row * TruncToInt(22.5 * s));
    g.drawImage(QPointF(212 * s, y), ScaledRow(row));
}
