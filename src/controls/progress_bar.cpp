// ProgressBar: the style's groove kept as a picture, a plain fill drawn over it.
#include "controls/progress_bar.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionProgressBar>
#include <algorithm>
#include <cstdlib>

#include "controls/own_background.h"

namespace {

// The fill keeps this far from the frame's outer edge.
constexpr int kInset = 2;

}  // namespace

ProgressBar::ProgressBar(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ProgressBar::FillOwnBackground()
{
    fillOwn_ = true;
    OwnBackground::Follow(this);
}

void ProgressBar::setRange(int minimum, int maximum)
{
    if (maximum < minimum) maximum = minimum;
    if (minimum == minimum_ && maximum == maximum_) return;
    const int before = FillWidth();
    minimum_ = minimum;
    maximum_ = maximum;
    value_ = std::clamp(value_, minimum_, maximum_);
    if (FillWidth() != before) update();
}

void ProgressBar::setValue(int value)
{
    value = std::clamp(value, minimum_, maximum_);
    if (value == value_) return;
    const int before = FillWidth();
    value_ = value;
    const int after = FillWidth();
    if (after == before) return;
    // Only the strip between the old fill's end and the new one changes: the groove and the rest
    // of the fill stay as they are drawn.
    const QRect inside = Inside();
    update(QRect(inside.left() + std::min(before, after), inside.top(), std::abs(after - before), inside.height()));
}

QRect ProgressBar::Inside() const
{
    return rect().adjusted(kInset, kInset, -kInset, -kInset);
}

int ProgressBar::FillWidth(int value) const
{
    const int width = std::max(0, Inside().width());
    if (maximum_ <= minimum_) return 0;
    const long long done = static_cast<long long>(value - minimum_) * width;
    return static_cast<int>(done / (maximum_ - minimum_));
}

const QPixmap& ProgressBar::Frame()
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = size() * ratio;
    if (frame_.isNull() || frame_.size() != pixels || frame_.devicePixelRatio() != ratio) {
        ++framesDrawn_;
        frame_ = QPixmap(pixels);
        frame_.setDevicePixelRatio(ratio);
        frame_.fill(Qt::transparent);
        QPainter into(&frame_);
        QStyleOptionProgressBar option;
        option.initFrom(this);
        option.rect = rect();
        option.minimum = 0;
        option.maximum = 1;
        option.progress = 0;
        option.textVisible = false;
        option.state |= QStyle::State_Horizontal;
        style()->drawControl(QStyle::CE_ProgressBarGroove, &option, &into, this);
    }
    return frame_;
}

void ProgressBar::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    // Only what is repainted (the strip a new value moved the fill over) is drawn.
    const QRect exposed = event->rect() & rect();
    OwnBackground::Fill(p, this, exposed);
    const QPixmap& frame = Frame();
    const qreal ratio = frame.devicePixelRatio();
    p.drawPixmap(exposed, frame,
                 QRectF(exposed.x() * ratio, exposed.y() * ratio, exposed.width() * ratio, exposed.height() * ratio));
    const int fill = FillWidth();
    if (fill <= 0) return;
    const QRect inside = Inside();
    const QColor colour = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Highlight);
    p.fillRect(QRect(inside.left(), inside.top(), fill, inside.height()) & exposed, colour);
}

void ProgressBar::changeEvent(QEvent* event)
{
    switch (event->type()) {
        case QEvent::PaletteChange:
            if (fillOwn_) OwnBackground::Follow(this);
            [[fallthrough]];
        case QEvent::StyleChange:
        case QEvent::EnabledChange:
            frame_ = QPixmap();
            update();
            break;
        default:
            break;
    }
    QWidget::changeEvent(event);
}
