// MoonPanelClass: the skinned group panel behind each sequence of the Sequencer window.
#pragma once
#include <QImage>
#include <cstdint>
#include <string>

#include "controls/canvas_control.h"

// Paints a skinned plate of its own size with an optional bold white caption; the
// parent of a group of controls. No input, no events; a property change shows at
// the next paint.
class MoonPanelClass : public CanvasControl
{
    Q_OBJECT
public:
    explicit MoonPanelClass(QWidget* parent = nullptr);

    bool cap3d = false;  // stored only
    std::string Caption;
    int64_t Textsize = 0;  // 0: the font's default size
    int64_t CapLeft = 0;
    int64_t CapTop = 0;    // baseline of the caption
    QImage Gg;             // the plate made by Punch; not used for painting
    int64_t BackType = 0;  // 0 two fill rows, 1 three, other values no plate

    void Punch(int64_t width, int64_t height, bool flag);

protected:
    void Event_Paint(QPainter& g) override;

private:
    void DrawCaption(QPainter& g) const;
};
