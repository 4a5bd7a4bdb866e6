// ProgressBar: how far a transfer has come, drawn by the bar itself.
#pragma once
#include <QPixmap>
#include <QWidget>
#include <algorithm>

// A bar that fills from the left as its value goes from the minimum to the maximum. The frame
// is the style's progress-bar groove, drawn once into a picture and kept until the size, the
// palette, the style or the state changes; the fill is a plain block of the highlight colour in it. A bar
// that follows every message of a bank is drawn often: nothing of it is shaped or smoothed each
// time. A new value asks for a drawing in the window's next paint (never at once), only when it
// moves the fill by a pixel, and only of the strip the fill moved over.
class ProgressBar : public QWidget
{
public:
    explicit ProgressBar(QWidget* parent = nullptr);

    void setRange(int minimum, int maximum);
    void setMinimum(int minimum) { setRange(minimum, std::max(minimum, maximum_)); }
    void setMaximum(int maximum) { setRange(std::min(minimum_, maximum), maximum); }
    void setValue(int value);
    int value() const { return value_; }
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }

    // The bar fills its own background (see OwnBackground) rather than by autoFillBackground.
    void FillOwnBackground();

    // The fill's width in pixels at the value shown.
    int FillWidth() const { return FillWidth(value_); }
    // How often the frame was drawn into its picture (for the tests).
    int FramesDrawn() const { return framesDrawn_; }

    QSize sizeHint() const override { return {160, 20}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QRect Inside() const;
    int FillWidth(int value) const;
    const QPixmap& Frame();

    int minimum_ = 0, maximum_ = 100, value_ = 0;
    QPixmap frame_;
    int framesDrawn_ = 0;
    bool fillOwn_ = false;
};
