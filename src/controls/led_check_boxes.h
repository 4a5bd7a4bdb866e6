// LED check boxes: the bare LED and the LED with a caption; both switch on the
// press itself, not on the release.
#pragma once
#include <QColor>
#include <string>

#include "controls/canvas_control.h"

class LedCheckClass : public CanvasControl
{
    Q_OBJECT
public:
    explicit LedCheckClass(QWidget* parent = nullptr);

    bool Value = false;
    int GroupType = 0;  // set by the layout; each box switches on its own

    // Stores and redraws; raises nothing.
    void SetValue(bool v);

signals:
    void Clicked(int index);

protected:
    bool Event_MouseDown(int x, int y) override;
    void Event_Paint(QPainter& g) override;
};

class LedCheckClassLb : public CanvasControl
{
    Q_OBJECT
public:
    explicit LedCheckClassLb(QWidget* parent = nullptr);

    bool Value = false;
    int GroupType = 0;
    std::string Caption;
    QColor fcolor = Qt::white;
    int tSize = 11;

    void SetValue(bool v);
    void PaintMe(QPainter& g);

signals:
    void Clicked(int index);
    // Raised at open, before the first paint: the window sets Caption and tSize.
    void OpenMe(int index);

protected:
    void Event_Open() override;
    bool Event_MouseDown(int x, int y) override;
    void Event_Paint(QPainter& g) override;
};
