// Caption labels: the LCD name plate, the skinned value label, the plain filled
// label, and the record describing one element of the sequencer step row.
#pragma once
#include <QColor>
#include <QImage>
#include <string>

#include "controls/canvas_control.h"

// Name plate showing the current program or combo name; raises Click when
// pressed and released inside.
class LabelNClass : public CanvasControl
{
    Q_OBJECT
public:
    explicit LabelNClass(QWidget* parent = nullptr);

    QColor TextColor = QColor(0, 255, 255);
    QColor BackColor = Qt::black;  // not used in drawing
    bool Bold = false;
    int FontSize = 16;
    bool HasBorder = false;  // not used in drawing
    bool Centered = false;   // not used in drawing: the name starts at x 10

    const std::string& Caption() const { return mCaption; }
    void setCaption(const std::string& text);

signals:
    void Click(int index);

protected:
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseUp(int x, int y) override;
    void Event_Paint(QPainter& g) override;

private:
    std::string mCaption;
};

// Value label on skin tiles or in a bordered box; text centred by an estimate
// of its width (7.5 pixels a byte at open, 5.5 on every later caption).
class LabelValueClass : public CanvasControl
{
    Q_OBJECT
public:
    explicit LabelValueClass(QWidget* parent = nullptr);

    QColor ForeColor = Qt::white;
    QColor BackColor = Qt::black;
    bool Bold = false;
    int FontSize = 12;
    bool HasBorder = false;
    bool Centered = false;

    const std::string& Caption() const { return mCaption; }
    void setCaption(const std::string& text);
    int CapLeft() const { return mCapLeft; }

signals:
    void Click(int index);

protected:
    void Event_Open() override;
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseUp(int x, int y) override;
    void Event_Paint(QPainter& g) override;

private:
    void PlaceCaption(double pixelsPerByte);
    std::string mCaption;
    int mCapLeft = 4;
};

// Plain filled label without events (the program window's status text).
class LabelClass : public CanvasControl
{
    Q_OBJECT
public:
    explicit LabelClass(QWidget* parent = nullptr);

    int FontSize = 11;
    QColor ForeColor = Qt::black;
    QColor BackColor = Qt::white;

    const std::string& Caption() const { return mCaption; }
    void setCaption(const std::string& text);

protected:
    void Event_Paint(QPainter& g) override;

private:
    std::string mCaption;
};

// One drawn element of the sequencer step row; the row control gives the
// fields their meaning.
struct LabelObject {
    int Top = 0, Left = 0, Width = 0, Height = 0;
    QColor TextColor, BackColor;
    int Type = 0;
    bool Visible = false;
    QImage SliderBack;  // null when none
    int THLeft = 0, THWidth = 0, Value = 0, FontSize = 0;

    void SetLabel() {}
};
