// PaintCounter: how often widgets were drawn.
#pragma once
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <initializer_list>

// Counts the paint events the watched widgets receive (all of them together).
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(std::initializer_list<QWidget*> widgets)
    {
        for (QWidget* w : widgets) w->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};
