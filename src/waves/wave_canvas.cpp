// WaveClass: rendering of the edited wave, the pen and the line tool, and the sample readouts.
#include "waves/wave_canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "core/global_state.h"

namespace {

// Pixel row of an offset-binary sample value.
int RowOf(float value)
{
    return static_cast<int>((65536.0 - value) * 0.00275);
}

}  // namespace

WaveClass::WaveClass(QWidget* parent) : CanvasControl(parent)
{
    setFixedSize(kWidth, kHeight);
    setMouseTracking(true);  // the readouts follow the pointer without a button held
}

const std::array<int, 181>& WaveClass::SSVal()
{
    static const std::array<int, 181> table = [] {
        std::array<int, 181> t{};
        for (int j = 1; j < 180; ++j) t[j] = 364 * j;
        t[180] = 65535;
        return t;
    }();
    return table;
}

int WaveClass::ColumnAt(int x)
{
    return std::clamp(static_cast<int>(std::floor(x / ScaleX)), 0, 127);
}

int WaveClass::RowAt(int y)
{
    return std::clamp(y, 0, kHeight);
}

void WaveClass::Event_Open()
{
    setCursor(Qt::CrossCursor);
    X1[0] = 2;
    X2[0] = static_cast<int>(ScaleX);
    for (int i = 1; i < 128; ++i) {
        X1[i] = X2[i - 1];
        X2[i] = static_cast<int>(ScaleX * i);
    }
    BigWave();
}

void WaveClass::BigWave()
{
    Open();
    Y1[0] = Y2[0] = RowOf(Q_Declar::Sample[0]);
    for (int i = 1; i < 128; ++i) {
        Y1[i] = Y2[i - 1];
        Y2[i] = RowOf(Q_Declar::Sample[i]);
    }
    QImage p(kWidth, kHeight, QImage::Format_RGB32);
    p.fill(Qt::black);
    {
        QPainter g(&p);
        g.setPen(QColor(255, 127, 0));
        g.drawLine(0, 90, kWidth, 90);
        g.setPen(QColor(0, 255, 255));
        for (int i = 0; i < 128; ++i) g.drawLine(X1[i], Y1[i], X2[i], Y2[i]);
    }
    buff_ = p;
    reDraw(false);
}

void WaveClass::Event_Paint(QPainter& g)
{
    if (buff_.isNull()) BigWave();
    g.drawImage(0, 0, buff_);
    if (guide_) {
        g.setPen(QColor(255, 255, 0));
        g.drawLine(DX1, DY1, DX2, DY2);
    }
}

bool WaveClass::Event_MouseDown(int x, int y)
{
    DRAWX = ColumnAt(x);
    DRAWY = RowAt(y);
    DX1 = DX2 = x;
    DY1 = DY2 = y;
    penColumn_ = DRAWX;
    penRow_ = DRAWY;
    return true;
}

void WaveClass::PenLine(int c0, int r0, int c1, int r1)
{
    const auto& ss = SSVal();
    if (c0 == c1) {
        Q_Declar::Sample[c1] = static_cast<float>(ss[kHeight - r1]);
        return;
    }
    const int step = c1 > c0 ? 1 : -1;
    for (int c = c0; c != c1 + step; c += step) {
        const double t = static_cast<double>(c - c0) / (c1 - c0);
        const int r = std::clamp(static_cast<int>(std::lround(r0 + (r1 - r0) * t)), 0, kHeight);
        Q_Declar::Sample[c] = static_cast<float>(ss[kHeight - r]);
    }
}

void WaveClass::Event_MouseDrag(int x, int y)
{
    const int column = ColumnAt(x);
    const int row = RowAt(y);
    if (DRAW_MODE == 0) {
        PenLine(penColumn_, penRow_, column, row);
        penColumn_ = column;
        penRow_ = row;
        BigWave();
        emit Drawn();
    } else if (DRAW_MODE == 1) {
        DX2 = x;
        DY2 = y;
        // The guide shows only lines that a release here would draw.
        guide_ = DX2 >= DX1;
        reDraw(false);
    }
    Readouts(column, static_cast<int>(Q_Declar::Sample[column]));
}

void WaveClass::Event_MouseUp(int x, int y)
{
    const int column = ColumnAt(x);
    const int row = RowAt(y);
    if (DRAW_MODE == 1) {
        guide_ = false;
        if (column <= DRAWX) {
            reDraw(false);
            return;
        }
        const float slope = static_cast<float>(std::abs(row - DRAWY)) / static_cast<float>(column - DRAWX);
        const auto& ss = SSVal();
        for (int i = DRAWX; i <= column; ++i) {
            const double along = static_cast<double>(i - DRAWX) * slope;
            const float r = static_cast<float>(DRAWY > row ? DRAWY - along : DRAWY + along);
            // Rounding can carry the last row a hair past the line's end.
            const int pixelRow = std::clamp(static_cast<int>(std::floor(r)), 0, kHeight);
            Q_Declar::Sample[i] = static_cast<float>(ss[kHeight - pixelRow]);
        }
        emit Drawn();
    } else if (DRAW_MODE == 0 && (column != penColumn_ || row != penRow_)) {
        // The way from the last pointer event to the release point is drawn too; a click
        // without any movement draws nothing.
        PenLine(penColumn_, penRow_, column, row);
        emit Drawn();
    }
    BigWave();
    emit StrokeEnded();
}

void WaveClass::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::NoButton) {
        const QPoint p = event->position().toPoint();
        Readouts(ColumnAt(p.x()), SSVal()[kHeight - RowAt(p.y())]);
        event->accept();
        return;
    }
    CanvasControl::mouseMoveEvent(event);
}

void WaveClass::Readouts(int column, int value)
{
    emit DispSampleNo(QString::number(column));
    emit DispSampVal(QString::number(value));
}
