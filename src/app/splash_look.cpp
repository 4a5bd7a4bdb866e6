// SplashLook: backdrop painting, captions and centring of the splash and About windows.
#include "app/splash_look.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "skin/skin_pictures.h"
#include "skin/window_fonts.h"

namespace SplashLook {

QLabel* Caption(QWidget* parent, const QRect& where, const QString& text, const QFont& font, const QColor& colour,
                Qt::Alignment align)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(where);
    label->setFont(font);
    label->setAlignment(align | Qt::AlignVCenter);
    label->setAttribute(Qt::WA_TranslucentBackground);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    return label;
}

QLabel* PolyMark(QWidget* parent, QPoint topLeft)
{
    QLabel* mark = Caption(parent, QRect(topLeft, QSize(100, 20)), "POLY", WindowFonts::System(26, true),
                           QColor(0xFF, 0xCE, 0x42), Qt::AlignLeft);
    // Large type needs more height than its 20-pixel slot; let it run below rather than clip.
    mark->resize(100, mark->sizeHint().height());
    return mark;
}

void PaintBackdrop(QPainter& g, QPoint origin)
{
    g.fillRect(QRect(origin, kBackdropSize), QColor(24, 24, 28));
    const QImage& backdrop = SkinPictures::Get("ruv_splash.bmp");
    if (!backdrop.isNull()) g.drawImage(origin, backdrop);
}

void CentreOnScreen(QWidget* window)
{
    if (QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->geometry().center() - window->rect().center());
}

}  // namespace SplashLook
