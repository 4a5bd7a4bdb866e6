// The flow diagram as the panel shows it: background, titles, captions and large knobs together.
// With RV_SKIN_LOOK set to a file path the composition is also written there as a PNG.
#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>

#include "skin/flow_captions.h"
#include "skin/flow_graphics.h"
#include "skin/knob_frames.h"
#include "skin/skin_pictures.h"
#include "skin_fixture.h"
#include "support/test_env.h"

namespace {

// Knob slots of the flow panel (51 x 51, top-left corners) and the value each shows here.
struct Slot {
    int left, top, value;
};
const Slot kKnobs[] = {
    {31, 28, 64},    {94, 28, 70},    {157, 28, 20},    {220, 28, 127},   {31, 92, 40},    {94, 92, 64},
    {157, 92, 90},   {220, 92, 100},  {31, 156, 52},    {94, 156, 64},    {220, 156, 0},   {31, 220, 76},
    {94, 220, 64},   {220, 220, 30},  {283, 28, 0},     {283, 92, 10},    {283, 156, 0},   {283, 220, 0},
    {356, 80, 15},   {31, 321, 100},  {234, 321, 40},   {234, 384, 60},   {424, 210, 88},  {550, 210, 70},
    {487, 210, 30},  {613, 210, 0},   {676, 210, 64},   {361, 354, 2},    {424, 354, 50},  {487, 354, 90},
    {550, 354, 30},  {613, 354, 0},   {676, 354, 64},   {751, 208, 110},  {814, 208, 64},  {877, 208, 20},
    {940, 208, 64},  {751, 354, 0},   {814, 354, 40},   {877, 354, 127},  {940, 354, 35},  {572, 23, 80},
    {636, 23, 0},    {700, 23, 10},   {508, 86, 0},     {572, 86, 60},    {636, 86, 0},    {700, 86, 40},
    {1016, 22, 30},  {1080, 22, 64},  {1148, 22, 90},   {1212, 22, 0},    {1280, 22, 12},  {1344, 22, 64},
    {1412, 22, 127}, {1476, 22, 0},   {1020, 286, 10},  {1114, 210, 64},  {1114, 354, 0},  {1211, 286, 40},
    {1297, 210, 50}, {1360, 210, 75}, {1423, 210, 100}, {1486, 210, 30},  {1299, 354, 90}, {1362, 354, 64},
    {1425, 354, 30}, {1488, 354, 0},  {1568, 210, 0},   {1568, 354, 110}, {1112, 463, 0},  {1185, 463, 64},
    {1112, 526, 20}, {1185, 526, 64}, {1112, 589, 0},   {1185, 589, 90},  {844, 471, 64},  {844, 573, 80},
    {1027, 471, 40}, {1027, 573, 64}, {1391, 462, 64},  {1391, 525, 90},  {1391, 588, 0},  {1576, 462, 127},
    {1576, 525, 64}, {1483, 588, 2},  {383, 475, 90},
};

QImage LargeStrip()
{
    QFile f(QString::fromStdString(TestEnv::ResourcesDir() + "/phknpack"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QImage strip;
    strip.loadFromData(f.readAll().mid(4096, 513292));
    return strip;
}

// The panel's knob painting: frame by the knob rule, 62 x 62 from one pixel left of the slot,
// the value text centred on the slot with its baseline 47 below its top.
void PaintKnob(QPainter& g, const QImage& strip, const Slot& s)
{
    const int frame = Knob_module::FrameFor(s.value, 0, 127);
    g.drawImage(QRectF(s.left - 1, s.top, 62, 62), strip, QRectF(180 + 200 * frame, 0, 200, 200));
    g.setPen(QColor(0xE8, 0xE8, 0xE8));
    QFont f = g.font();
    f.setPixelSize(10);
    g.setFont(f);
    const QString text = QString::number(s.value);
    const int w = g.fontMetrics().horizontalAdvance(text);
    g.drawText(QPointF(s.left + (51 - w) / 2, s.top + 47), text);
}
}  // namespace

TEST(FlowLook, KnobsSitOnThePlatesOfTheDiagram)
{
    SkinPictures::ClearCache();
    Flow_Graf_Module::MakeFlow();
    const QImage strip = LargeStrip();
    ASSERT_FALSE(strip.isNull());

    QImage panel(1647, 670, QImage::Format_RGB32);
    panel.fill(Qt::black);
    QPainter g(&panel);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    Flow_Graf_Module::PaintFlowBack(g, 1.0f);
    Flow_Graf_Module::Punch_Labels(g, 1.0f);
    Flow_Graf_Module::Punch_Caps(g, 1.0f);
    for (const Slot& s : kKnobs) PaintKnob(g, strip, s);
    g.end();

    // Each knob stands on a plate: the plate colour shows around its ring, not the diagram's background.
    for (const Slot& s : kKnobs) {
        SCOPED_TRACE(testing::Message() << s.left << "," << s.top);
        EXPECT_NE(ColourAt(panel, s.left + 2, s.top + 44), "#00002F");
        EXPECT_NE(ColourAt(panel, s.left + 49, s.top + 44), "#00002F");
        EXPECT_NE(panel.pixel(s.left + 25, s.top + 20),
                  Flow_Graf_Module::FlowBack.Get().pixel(s.left + 25, s.top + 20));
    }
    if (const QByteArray path = qgetenv("RV_SKIN_LOOK"); !path.isEmpty()) {
        EXPECT_TRUE(panel.save(QString::fromLocal8Bit(path)));
    }
}
