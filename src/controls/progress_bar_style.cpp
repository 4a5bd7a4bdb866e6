// ProgressBarStyle: the Fusion style, the groove of a progress bar kept as a picture.
#include "controls/progress_bar_style.h"

#include <QApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QProgressBar>
#include <QStyleOptionProgressBar>
#include <cstring>

namespace {

bool IsFusion(const QStyle* style)
{
    return style && std::strcmp(style->metaObject()->className(), "QFusionStyle") == 0;
}

}  // namespace

ProgressBarStyle::ProgressBarStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

void ProgressBarStyle::Install(QProgressBar* bar)
{
    if (!IsFusion(QApplication::style())) return;
    auto* style = new ProgressBarStyle;
    style->setParent(bar);
    bar->setStyle(style);
}

void ProgressBarStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option);
    if (element != CE_ProgressBarGroove || !bar || !IsFusion(baseStyle()) || bar->rect.isEmpty())
        return QProxyStyle::drawControl(element, option, painter, widget);
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const Key key{option->rect.size(), ratio, option->palette.cacheKey(), static_cast<int>(option->state),
                  static_cast<int>(option->direction)};
    if (!(key == key_) || groove_.isNull()) {
        key_ = key;
        ++drawn_;
        groove_ = QPixmap(option->rect.size() * ratio);
        groove_.setDevicePixelRatio(ratio);
        groove_.fill(Qt::transparent);
        QPainter into(&groove_);
        into.setRenderHints(painter->renderHints());
        QStyleOptionProgressBar at = *bar;
        at.rect.moveTopLeft(QPoint(0, 0));
        QProxyStyle::drawControl(element, &at, &into, widget);
    }
    painter->drawPixmap(option->rect.topLeft(), groove_);
}
