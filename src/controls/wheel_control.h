// ParameterP: the picture-drawn modulation and pitch-bend wheels of the virtual keyboard.
#pragma once
#include <cstdint>
#include <string>

#include "controls/canvas_control.h"

// A vertical wheel dragged up and down (top = Max). Type 30 is the modulation
// wheel, type 31 the pitch-bend wheel, which centres itself at 64 when its limits
// are set. The wheels take no keys and no mouse wheel. The control does not
// handle the mouse release itself: it hands it to the window (MouseUp), which
// springs the pitch wheel back.
class ParameterP : public CanvasControl
{
    Q_OBJECT
public:
    explicit ParameterP(QWidget* parent = nullptr);

    static constexpr int ModWheel = 30;
    static constexpr int PitchWheel = 31;

    int64_t Value = 0;
    int64_t Min = 0;
    int64_t Max = 0;
    std::string Caption;
    int64_t mValue = -99;
    float Range = 0.0f;
    int CntType = 0;
    // Carried for the layouts; not used by the wheels.
    int ValueLabWidth = 0;
    std::string ValueLabel;
    int Param = 0;
    int ValueLabIndex = 0;
    int Offset = 0;

    void SetMinMax(int64_t min, int64_t max);
    void SetValue(int64_t v);
    void Increment(int64_t step);
    void PaintVertic(QPainter& g);
    void PaintSlider() {}
    void PaintKnob() {}

signals:
    void ValueChanged(int index);
    void MouseUp(int index, int x, int y);

protected:
    void Event_Open() override;
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseDrag(int x, int y) override;
    void Event_MouseUp(int x, int y) override;
    bool Event_MouseWheel(int x, int y, int deltaX, int deltaY) override;
    bool Event_KeyDown(int key) override;
    void Event_Paint(QPainter& g) override;

private:
    bool IsWheel() const { return CntType == ModWheel || CntType == PitchWheel; }
};
