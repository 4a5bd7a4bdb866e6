// Flow_Graf_Module: building the flow-diagram and sequencer backgrounds.
#include "skin/flow_graphics.h"

#include <cmath>

#include "skin/panel_skin.h"
#include "skin/skin_pictures.h"

namespace Flow_Graf_Module {
namespace {

struct Box {
    int left, top, width, height;
};

// Section plates, in drawing order.
constexpr Box kSectionPlates[] = {
    {7, 0, 334, 290},       // oscillators
    {7, 296, 290, 156},     // external input
    {7, 459, 150, 199},     // sequencer destinations
    {214, 464, 269, 94},    // tempo
    {347, 52, 70, 108},     // noise
    {354, 182, 386, 242},   // low-pass filter
    {433, 0, 567, 160},     // envelope 3
    {744, 182, 256, 242},   // amplifier
    {1004, 0, 542, 160},    // LFOs
    {1004, 182, 90, 242},   // high-pass filter
    {1098, 182, 90, 242},   // feedback
    {1095, 442, 163, 216},  // oscillator 3 and 4 modulation
    {1192, 182, 90, 242},   // distortion
    {1262, 442, 378, 216},  // controls
    {1286, 182, 260, 242},  // delay
    {1550, 182, 90, 122},   // out hack
    {1550, 310, 90, 114},   // output
    {487, 464, 174, 94},    // key mode
    {713, 442, 378, 216},   // modulators
};

// Signal lines, 3 pixels thick.
constexpr Box kLines[] = {
    {368, 158, 3, 13},  {346, 169, 25, 3},   {346, 170, 3, 78},  {348, 245, 7, 3},
    {317, 290, 3, 24},  {317, 311, 38, 3},   {384, 169, 3, 12},  {384, 169, 761, 3},
    {1142, 169, 3, 12}, {1323, 169, 192, 3}, {1323, 169, 3, 12}, {1512, 169, 3, 12},
    {297, 374, 58, 3},  {384, 432, 1131, 3}, {384, 423, 3, 12},  {1512, 423, 3, 12},
};

struct Placed {
    const char* file;
    int left, top;
};

// Joints and envelope plates, drawn over the lines.
constexpr Placed kPictures[] = {
    {"OvalE.bmp", 291, 368},         {"OvalDn.bmp", 311, 284},        {"OvalDn.bmp", 362, 154},
    {"ArrDn.bmp", 377, 182},         {"ArrRight.bmp", 354, 238},      {"ArrRight.bmp", 354, 304},
    {"ArrRight.bmp", 354, 368},      {"ArrUp.bmp", 377, 414},         {"OvalArrRight.bmp", 734, 310},
    {"OvalArrRightE.bmp", 994, 310}, {"OvalArrRight.bmp", 1088, 310}, {"OvalArrRight.bmp", 1182, 310},
    {"OvalArrRight.bmp", 1276, 310}, {"OvalArrRight.bmp", 1540, 237}, {"OvalUp.bmp", 1135, 178},
    {"ArrDn.bmp", 1320, 182},        {"OvalUp.bmp", 1505, 178},       {"OvalDn.bmp", 1505, 418},
    {"EnvBk.bmp", 767, 23},          {"EnvBk.bmp", 489, 275},         {"EnvBk.bmp", 767, 275},
};

const QColor kBackground(0x00, 0x00, 0x2F);
const QColor kSignal(0xE7, 0xAD, 0x58);
}  // namespace

void MakeFlow()
{
    FlowBack.Make([] {
        QImage back(kFlowWidth, kFlowHeight, QImage::Format_RGB32);
        back.fill(kBackground);
        QPainter p(&back);
        // The plates as f_PunchSkin makes them, not through its cache of plates, which is the main
        // thread's (and which these nineteen sizes would only push out).
        for (const Box& b : kSectionPlates) p.drawImage(b.left, b.top, GraphicsMod::ComposePlate(b.width, b.height, 2));
        for (const Box& l : kLines) p.fillRect(l.left, l.top, l.width, l.height, kSignal);
        for (const Placed& pic : kPictures) p.drawImage(pic.left, pic.top, SkinPictures::Get(pic.file));
        p.end();
        return back;
    });
}

void MakeSeqBack()
{
    // The corners outside the rounding show the band's colour, like the bottom corners.
    SeqBack = QImage(458, 140, QImage::Format_RGB32);
    SeqBack.fill(QColor(0x1F, 0x3B, 0x75));
    QPainter p(&SeqBack);
    // Corner ovals of 5 x 5: a radius of 2.5 on the pixel grid, drawn without smoothing.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1B, 0x49, 0x6C));
    p.drawRoundedRect(QRect(0, 0, 458, 128), 2.5, 2.5);
    p.setPen(QPen(QColor(0xFF, 0xFF, 0xFF), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRect(0, 0, 457, 127), 2.5, 2.5);
}

void PaintFlowBack(QPainter& g, float scale)
{
    const QImage& flowBack = FlowBack.Get();
    if (flowBack.isNull()) return;
    const double sw = kFlowWidth * static_cast<double>(scale);
    const double sh = kFlowHeight * static_cast<double>(scale);
    const QSize size(static_cast<int>(std::lround(sw)), static_cast<int>(std::lround(sh)));
    if (size.isEmpty()) return;
    if (size == flowBack.size()) {
        g.drawImage(QPoint(0, 0), flowBack);
        return;
    }
    static QImage scaled;
    static qint64 scaledFrom = 0;
    if (scaled.size() != size || scaledFrom != flowBack.cacheKey()) {
        scaled = flowBack.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaledFrom = flowBack.cacheKey();
    }
    g.drawImage(QPoint(0, 0), scaled);
}
}  // namespace Flow_Graf_Module
