// SplashLook: backdrop painting, captions and centring of the splash and About windows.
#include "app/splash_look.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "skin/skin_pictures.h"
#include "skin/window_fonts.h"

namespace SplashLook {

namespace {
// A label made a caption.
QLabel* Styled(QLabel* label, const QRect& where, const QFont& font, const QColor& colour, Qt::Alignment align)
{
    label->setGeometry(where);
    label->setFont(font);
    label->setAlignment(align | Qt::AlignVCenter);
    label->setAttribute(Qt::WA_TranslucentBackground);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    return label;
}

// The mark, sized for its type as it is first shown: the large type's font is looked up only then
// (the edition that hides the mark never needs it, and its start does not wait for it).
class PolyMarkLabel : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void showEvent(QShowEvent* event) override
    {
        // Large type needs more height than its 20-pixel slot; let it run below rather than clip.
        if (!sized_) resize(width(), sizeHint().height());
        sized_ = true;
        QLabel::showEvent(event);
    }

private:
    bool sized_ = false;
};
}  // namespace

QLabel* Caption(QWidget* parent, const QRect& where, const QString& text, const QFont& font, const QColor& colour,
                Qt::Alignment align)
{
    return Styled(new QLabel(text, parent), where, font, colour, align);
}

QLabel* PolyMark(QWidget* parent, QPoint topLeft)
{
    return Styled(new PolyMarkLabel("POLY", parent), QRect(topLeft, QSize(100, 20)), WindowFonts::System(26, true),
                  QColor(0xFF, 0xCE, 0x42), Qt::AlignLeft);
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
