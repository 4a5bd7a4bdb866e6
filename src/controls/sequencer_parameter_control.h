// Parameter_SEQ: the value control of the Sequencer window (menu value box, knob,
// and the other faces of the class: LED switch, sliders, gradient box, label).
#pragma once
#include <QImage>
#include <cstdint>
#include <string>

#include "controls/canvas_control.h"

// Shows one program parameter (its Index is the parameter number). A change the
// user asks for is only reported (ValueChanged); it shows once the holding
// window answers with SetValue. The gradient box's drag draws its value itself.
class Parameter_SEQ : public CanvasControl
{
    Q_OBJECT
public:
    explicit Parameter_SEQ(QWidget* parent = nullptr);

    enum Type {
        MenuBox = 0,
        LedSwitch = 1,
        HSliderType = 2,
        KnobType = 3,
        VSliderType = 4,
        GradientBox = 5,
        DisplayLabel = 100,
        LedSwitchCentred = 101
    };

    int64_t Value = 0;
    int64_t Min = 0;
    int64_t Max = 0;
    std::string Caption;
    int64_t mValue = -99;  // the value shown; -99 until the first SetValue
    float Range = 0.0f;
    int ValueLabWidth = 0;
    std::string ValueLabel;
    int CntType = 0;
    int SliderZone = 0;
    int Offset = 0;
    int KnobIndex = 0;
    int KnLeft = 0;
    QImage LabP;
    int64_t BackValue = 0;
    int64_t nValue = 0;
    int sValue = 0;
    QImage BUFF;
    // Set by layouts, not used by the control.
    int Param = 0, ValueLabIndex = 0, kn = 0, kntop = 0, CapLeft = 0;

    virtual void SetValue(int64_t v);
    void SetMinMax(int64_t min, int64_t max);
    void Increment(int64_t step);
    int KnobImg_Turn(int x, int y, int centre) const;
    void PaintSlider();
    void PaintVertic();
    void PaintKnob();
    void PaintSwitch();
    void ValueLab(const std::string& text);
    void DrawBevel(int w, int h);

signals:
    void ValueChanged(int index, int value);
    void ShowMenu(int index);

protected:
    void Event_Open() override;
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseDrag(int x, int y) override;
    bool Event_MouseWheel(int x, int y, int deltaX, int deltaY) override;
    bool Event_KeyDown(int key) override;
    void Event_Paint(QPainter& g) override;

private:
    int64_t Limited(int64_t v) const;
    void Raise(int64_t v);
    void BuildMenuBox();
};
