// Resources of the application core: the splash and About backdrop "ruv_splash.bmp".
#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "resgen.h"

namespace {

// A dark synthesizer-panel picture with the product name. The lower band is
// left plain: the windows write the version, the legend and the link there.
QByteArray MakeSplash()
{
    QImage image(419, 302, QImage::Format_RGB32);
    QPainter g(&image);
    g.setRenderHint(QPainter::Antialiasing);

    QLinearGradient panel(0, 0, 0, 302);
    panel.setColorAt(0.0, QColor(46, 48, 56));
    panel.setColorAt(0.55, QColor(22, 23, 28));
    panel.setColorAt(1.0, QColor(10, 10, 13));
    g.fillRect(image.rect(), panel);

    // Brushed-metal lines and a frame with screw heads.
    for (int y = 4; y < 200; y += 3) {
        g.setPen(QColor(255, 255, 255, 6 + (y * 7) % 9));
        g.drawLine(4, y, 414, y);
    }
    g.setPen(QPen(QColor(90, 92, 104), 2));
    g.setBrush(Qt::NoBrush);
    g.drawRoundedRect(QRectF(4, 4, 411, 294), 8, 8);
    // Top corners only: the lower band carries the captions.
    for (QPointF p : {QPointF(14, 14), QPointF(405, 14)}) {
        QRadialGradient screw(p - QPointF(1, 1), 5);
        screw.setColorAt(0, QColor(200, 200, 210));
        screw.setColorAt(1, QColor(70, 70, 80));
        g.setPen(Qt::NoPen);
        g.setBrush(screw);
        g.drawEllipse(p, 4.5, 4.5);
        g.setPen(QPen(QColor(40, 40, 46), 1));
        g.drawLine(p + QPointF(-3, 0), p + QPointF(3, 0));
    }

    // A row of knobs with amber pointers.
    for (int i = 0; i < 6; ++i) {
        const QPointF c(62 + i * 59, 160);
        QRadialGradient body(c - QPointF(6, 6), 24);
        body.setColorAt(0, QColor(92, 94, 104));
        body.setColorAt(1, QColor(20, 20, 24));
        g.setPen(QPen(QColor(8, 8, 10), 2));
        g.setBrush(body);
        g.drawEllipse(c, 19, 19);
        const double angle = (-135 + i * 47) * M_PI / 180.0;
        g.setPen(QPen(QColor(255, 206, 66), 3, Qt::SolidLine, Qt::RoundCap));
        g.drawLine(c, c + QPointF(std::sin(angle) * 14, -std::cos(angle) * 14));
        for (int t = 0; t <= 10; ++t) {
            const double a = (-135 + t * 27) * M_PI / 180.0;
            g.setPen(QPen(QColor(150, 150, 160), 1));
            g.drawLine(c + QPointF(std::sin(a) * 23, -std::cos(a) * 23),
                       c + QPointF(std::sin(a) * 26, -std::cos(a) * 26));
        }
    }

    // The product name, with a soft glow.
    QFont title("DejaVu Sans");
    title.setPixelSize(34);
    title.setBold(true);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    const QRectF titleBox(0, 28, 419, 50);
    QPainterPath text;
    text.addText(0, 0, title, "Rovovez Pelvarin");
    const QRectF bounds = text.boundingRect();
    text.translate(titleBox.center() - bounds.center());
    for (int w = 7; w >= 1; w -= 2) {
        g.setPen(QPen(QColor(35, 255, 88, 18), w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        g.setBrush(Qt::NoBrush);
        g.drawPath(text);
    }
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(236, 238, 242));
    g.drawPath(text);

    QFont sub("DejaVu Sans");
    sub.setPixelSize(12);
    sub.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    g.setFont(sub);
    g.setPen(QColor(35, 255, 88));
    g.drawText(QRectF(0, 104, 419, 18), Qt::AlignCenter, "ROVOVEZ  \u00B7  DADI RAZAZEV");

    // Lower band under the knobs for the captions.
    g.setPen(QPen(QColor(90, 92, 104), 1));
    g.drawLine(12, 200, 407, 200);
    g.end();

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

const ResGen::Registrar splash({"ruv_splash.bmp", "419 x 302 backdrop of the splash and About windows (QPainter)",
                                MakeSplash});

}  // namespace
