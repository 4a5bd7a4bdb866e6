// Push buttons: the bevelled text button and the two-state picture button.
#pragma once
#include <QColor>
#include <string>

#include "controls/canvas_control.h"

// Text button drawn as a raised bevel in the face colour (RC, GC, BC); sunken
// while the mouse button is held on it; Click when released inside.
class ButtonClass : public CanvasControl
{
    Q_OBJECT
public:
    explicit ButtonClass(QWidget* parent = nullptr);

    std::string mCaption;  // set by layouts, never read
    QColor TextColor = Qt::white;
    bool Bold = false;
    int FontSize = 10;
    bool NotCentered = false;  // set by layouts, never read: the caption is always centred
    int RC = 0, GC = 0, BC = 0;
    int ButtonType = 0;  // set by layouts, never read
    bool mDown = false;
    std::string bCaption;

    void setCaption(const std::string& text);
    void PicUp(QPainter& g);
    void PicDn(QPainter& g);

signals:
    void Click(int index);

protected:
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseUp(int x, int y) override;
    void Event_Paint(QPainter& g) override;

private:
    QColor Face(int k) const;
    void DrawCaption(QPainter& g, double dx, int baseline);
};

// Picture button flipping Value between 0 and 1 on each complete click inside
// it; ChangeValue(value) follows with the new value.
class ButtonArr : public CanvasControl
{
    Q_OBJECT
public:
    explicit ButtonArr(QWidget* parent = nullptr);

    int Value = 0;
    bool OutMod = false;  // set by the layout, never read
    bool mDown = false;

    void SetValue(int v);
    void PicUp(QPainter& g);
    void PicDn(QPainter& g);

signals:
    void ChangeValue(int index, int value);

protected:
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseUp(int x, int y) override;
    void Event_Paint(QPainter& g) override;
};
