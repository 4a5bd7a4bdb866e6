// ArrowButton: the tall arrow button of the bank manager and genetics windows.
#pragma once
#include "controls/canvas_control.h"

// Shows a left (Facing 0) or right (Facing 1) arrow on a dark face, lighter
// while pressed; Action when released strictly inside.
class ArrowButton : public CanvasControl
{
    Q_OBJECT
public:
    explicit ArrowButton(QWidget* parent = nullptr);

    bool Arbdowm = false;
    int Facing = 0;

signals:
    void Action(int index);

protected:
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseUp(int x, int y) override;
    void Event_Paint(QPainter& g) override;
};
