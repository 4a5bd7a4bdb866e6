// OwnBackground: a control that fills its own background, in the painter it draws with.
#pragma once
#include <QPainter>
#include <QRect>
#include <QWidget>

// A control drawn often (a status line, a progress bar) that fills its background with its
// palette's background colour itself, as autoFillBackground does, does so in the one painter of
// its drawing: Qt begins no painter of its own for the background, and the control, opaque,
// repaints alone, not the window beneath it as well. A background that is not opaque is left to
// autoFillBackground.
namespace OwnBackground {
// The control fills its own background from now on: call at its set-up and at each change of its
// palette.
inline void Follow(QWidget* control)
{
    const bool opaque = control->palette().brush(control->backgroundRole()).isOpaque();
    control->setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    control->setAutoFillBackground(!opaque);
}
// In the control's paintEvent, before anything else is drawn: fills what is repainted, when the
// control fills its own background.
inline void Fill(QPainter& painter, const QWidget* control, const QRect& repainted)
{
    if (control->testAttribute(Qt::WA_OpaquePaintEvent))
        painter.fillRect(repainted, control->palette().brush(control->backgroundRole()));
}
}  // namespace OwnBackground
