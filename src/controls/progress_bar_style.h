// ProgressBarStyle: a progress bar drawn as the application's Fusion style draws it, its groove
// drawn once and kept.
#pragma once
#include <QPixmap>
#include <QProxyStyle>

class QProgressBar;

// In the Fusion style the groove of a progress bar (its rounded frame) is by far the dearest part
// to draw, nine tenths of the bar, yet no value changes it: a bar that shows every step of a
// transfer would draw it again and again. This style draws it once into a picture and shows the
// picture, until the size, the palette or the state changes; everything else it leaves to the
// Fusion style.
class ProgressBarStyle : public QProxyStyle
{
public:
    // Gives the bar a style of its own, owned by the bar, where the application's style is Fusion;
    // with any other style the bar keeps the application's.
    static void Install(QProgressBar* bar);

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    // How often the groove was drawn into its picture (for the tests).
    int GroovesDrawn() const { return drawn_; }

private:
    ProgressBarStyle();

    struct Key {
        QSize size;
        qreal ratio = 0;
        qint64 palette = 0;
        int state = 0;
        int direction = 0;
        bool operator==(const Key&) const = default;
    };
    mutable Key key_;
    mutable QPixmap groove_;
    mutable int drawn_ = 0;
};
