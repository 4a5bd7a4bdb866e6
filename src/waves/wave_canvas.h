// WaveClass: the canvas that shows the wave being edited and lets the user draw it with the pen or the line tool.
#pragma once
#include <QImage>
#include <QString>
#include <array>

#include "controls/canvas_control.h"

// Shows the 128 samples of Q_Declar::Sample (offset binary 0-65535) as a cyan line on black
// with an orange centre line, 390 x 180 pixels: sample i at x = 3.046875 x i, value s at
// y = (65536 - s) x 0.00275, both cut to whole pixels.
//
// Pen (DRAW_MODE 0): the pointer's way from the press on sets every sample it passes, on the
// straight line between two pointer positions, however fast the pointer moves. Line
// (DRAW_MODE 1): a straight line from the press to a release further right; a release in the
// press column or to its left draws nothing. Every value drawn lands exactly on the pointer's
// pixel row (SSVal). Positions outside the canvas count as its nearest column and row.
class WaveClass : public CanvasControl
{
    Q_OBJECT
public:
    explicit WaveClass(QWidget* parent = nullptr);

    static constexpr int kWidth = 390;
    static constexpr int kHeight = 180;
    static constexpr float ScaleX = 3.046875f;  // pixels per sample

    int DRAW_MODE = 0;  // 0 pen, 1 line

    // Pixel row r (0 at the top) stands for the sample value SSVal(180 - r).
    static const std::array<int, 181>& SSVal();
    // Sample column (0-127) and pixel row (0-180) of a point, kept within their ranges.
    static int ColumnAt(int x);
    static int RowAt(int y);

    // Renders Q_Declar::Sample into the canvas picture and asks for a repaint.
    void BigWave();
    // The rendered wave (without the line tool's guide line).
    const QImage& Picture() const { return buff_; }

signals:
    void DispSampleNo(const QString& text);
    void DispSampVal(const QString& text);
    // Samples were changed by the stroke in progress or by a finished line.
    void Drawn();
    // A stroke ended: after any pen stroke, even a click, and after a line that drew something.
    void StrokeEnded();

protected:
    void Event_Open() override;
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseDrag(int x, int y) override;
    void Event_MouseUp(int x, int y) override;
    void Event_Paint(QPainter& g) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Sets the samples from column c0 to c1 on the straight line from row r0 to row r1.
    void PenLine(int c0, int r0, int c1, int r1);
    void Readouts(int column, int value);

    std::array<int, 129> X1{}, X2{}, Y1{}, Y2{};
    int DRAWX = 0, DRAWY = 0;                // press point as sample column and pixel row
    int DX1 = 0, DY1 = 0, DX2 = 0, DY2 = 0;  // line tool: press point and current drag point
    int penColumn_ = 0, penRow_ = 0;         // where the pen was at the last pointer event
    bool guide_ = false;                     // the line tool's guide line is shown
    QImage buff_;
};
