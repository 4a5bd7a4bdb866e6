// HSlider: the skinned horizontal slider of the combo editor (one per voice).
#pragma once
#include <cstdint>

#include "controls/canvas_control.h"

// Integer value between Min and Max; setting Value clamps and never raises
// Change. Dragging, a contextual click, the arrow keys and the wheel raise
// Change(value) with the new value.
class HSlider : public CanvasControl
{
    Q_OBJECT
public:
    explicit HSlider(QWidget* parent = nullptr);

    int64_t Min() const { return mMin; }
    int64_t Max() const { return mMax; }
    int64_t Value() const { return mValue; }
    // Setting Min does not redraw; Max and Value do.
    void setMin(int64_t v);
    void setMax(int64_t v);
    void setValue(int64_t v);
    void SetValue(int64_t v) { setValue(v); }

    void Increment(int64_t step);
    int64_t GetValueS(int x) const;
    void PaintSlidH(QPainter& g);

    float Range() const { return mRange; }
    int64_t nValue() const { return mNValue; }

signals:
    void Change(int index, int value);

protected:
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseDrag(int x, int y) override;
    bool Event_MouseWheel(int x, int y, int deltaX, int deltaY) override;
    bool Event_KeyDown(int key) override;
    void Event_Paint(QPainter& g) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ComputeRange();

    int64_t mValue = 0;
    int64_t mMin = 0;
    int64_t mMax = 0;
    float mRange = 0.0f;
    int64_t mNValue = 0;  // the value the last drag produced
};
