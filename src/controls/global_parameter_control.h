// ParameterCLass: the slider-and-value-box control of the Global Settings window.
#pragma once
#include <QColor>
#include <QImage>
#include <cstdint>
#include <string>

#include "controls/canvas_control.h"

// Shows one global parameter (its Index is the global parameter number, which
// selects its limits and value labels). Values are shown through SetValue,
// which never raises an event; every change the user makes raises ValueChanged.
class ParameterCLass : public CanvasControl
{
    Q_OBJECT
public:
    explicit ParameterCLass(QWidget* parent = nullptr);

    enum Look { CaptionOnly = 0, Switch = 1, HSliderLook = 2, Knob = 3, VSliderLook = 4 };
    // mValue while no value has been shown since the control opened.
    static constexpr int64_t kNothingShown = -99;

    int64_t Value = 0;
    int64_t Min = 0;
    int64_t Max = 0;
    std::string Caption;
    int64_t mValue = kNothingShown;  // the value last painted
    float Range = 0.0f;
    int ValueLabWidth = 0;
    std::string ValueLabel;
    int CntType = 0;
    int SliderZone = 0;
    int Offset = 0;
    int CaptionHeight = 0;
    QImage BUFF;
    // Set by layouts, not used by the control.
    int Param = 0;
    int ValueLabIndex = 0;
    QColor GlobColor;

    virtual void SetValue(int64_t v);
    void SetMinMax(int64_t min, int64_t max);
    void Increment(int64_t step);
    void Re_paint();
    virtual void PaintVertic();
    void PaintSlider();
    void PaintSwitch() {}
    void PaintKnob() {}
    void ValueLab(const std::string& text);
    void SetCaption(const std::string& text);
    // Whether the control shows a value: one given to SetValue or chosen by the user since it
    // opened. Before that it shows no thumb and no value text.
    bool Showing() const { return mValue != kNothingShown; }

signals:
    void ValueChanged(int index);
    void ShowMenu(int index);

protected:
    void Event_Open() override;
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseDrag(int x, int y) override;
    bool Event_MouseWheel(int x, int y, int deltaX, int deltaY) override;
    bool Event_KeyDown(int key) override;
    void Event_Paint(QPainter& g) override;

private:
    QColor Ground() const;
    QColor ground_;
};
