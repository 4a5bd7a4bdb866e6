// PaintCounter: how often widgets were drawn (or received another kind of event).
#pragma once
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <initializer_list>

// Counts the paint events (or the events of the type given) the watched widgets receive, all of
// them together.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(std::initializer_list<QWidget*> widgets, QEvent::Type type = QEvent::Paint) : type_(type)
    {
        for (QWidget* w : widgets) w->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == type_) ++count;
        return false;
    }

private:
    QEvent::Type type_;
};
