// EnvFlowClass: one four-stage envelope (attack, decay, sustain, release) drawn
// as a small graph picture, edited by dragging its handles; the flow panel shows
// the picture and forwards its mouse events.
#pragma once
#include <QImage>
#include <array>
#include <cstdint>
#include <functional>

class EnvFlowClass
{
public:
    EnvFlowClass();

    // Points: 0 start, 1 end of attack, 2 end of decay (sustain level),
    // 3 end of the fixed sustain segment, 4 end of release.
    std::array<bool, 11> Box{};
    std::array<bool, 13> SkipY{};
    std::array<int64_t, 13> ValueX{};
    std::array<int64_t, 13> ValueY{};
    std::array<int64_t, 13> XX{};
    std::array<int64_t, 13> YY{};
    int64_t EWidth = 0, EHeight = 0;
    float Scale = 0.0f;
    int64_t MaxX = 127;
    int64_t MinY = 0, MaxY = 127;
    int64_t offset = 0;
    int64_t NumberOfLines = 3;
    int64_t TypeX = 0;  // 0 amplifier, 1 filter, 2 envelope 3
    int64_t CC_X = 0;   // the voice whose edit buffer the graph reads
    QImage SLF;         // the finished graph
    QImage SLFbk;       // its background

    // Drag state.
    bool Down = false, DragOn = false;
    int64_t DownIndex = 0, CurrentX = 0, CurrentY = 0, DValX = 0, DvalY = 0, xxx = 0, yyy = 0;

    // Where edits go: the program parameter entry (replaceable, e.g. in tests).
    std::function<void(int parameter, int value)> SendParameter;

    void DrawEnvSnd(int n);
    void InitializeE(int width, int height);
    void SetValueX(int index, int64_t value);
    void SetValueY(int index, int64_t value);
    void ValueChangedX(int index, int64_t value);
    void ValueChangedY(int index, int64_t value);
    void PaintMeP();
    void SetEnvSnd(int n);
    bool Mouse_Down(int x, int y);
    void Mouse_Drag(int x, int y);
    void Mouse_Up(int x, int y);

    // The program parameter of a stage (0 attack, 1 decay, 2 sustain, 3
    // release) of this graph's envelope; -1 for an unknown kind.
    int StageParameter(int stage) const;

private:
    int64_t StageLimit(int stage, int64_t limit) const;
    // A stage's stored value as the graph shows it: within the range the stage can be sent.
    int64_t ShownStage(int stage, int64_t value) const;
    int64_t EdgeParam(int n) const;
    void RecomputeX();
    void RecomputeY();
};
