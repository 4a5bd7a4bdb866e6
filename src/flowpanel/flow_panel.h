// Paramflow: the program flow panel: one program drawn as a signal-flow diagram and edited on it.
#pragma once
#include <QFont>
#include <QImage>
#include <QRegion>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "controls/canvas_control.h"
#include "controls/envelope_graph.h"

// One panel sits in each program edit window and one in the zoom window. It is not built
// from child controls: it keeps a table of control slots (kind, rectangle, value state) and
// paints and hit-tests them itself. Slots 0-127 are the program parameters of that number
// (63 and 88 have no control), 201-203 the filter, amplifier and envelope-3 graphs; a slot
// has a control exactly when its WidthX is not 0. Rectangles are in design pixels of the
// 1647 x 670 diagram; painting and hit tests multiply them by ScaleD.
//
// Edits go to the program parameter entry of the codec, which stores, shows and sends
// them; values from elsewhere arrive through SetValue, ShowParameter and set_AllValues.
// The codec addresses the current voice: the window that holds a panel hands it its own voice
// (OwnVoice), so that every edit made on the panel, in its menus and envelope graphs, and in the
// zoom window it fills, reaches the voice the window shows.
class Paramflow final : public CanvasControl
{
    Q_OBJECT
public:
    explicit Paramflow(QWidget* parent = nullptr);
    ~Paramflow() override;

    static constexpr int kSlots = 257;
    static constexpr int kDesignWidth = 1647;
    static constexpr int kDesignHeight = 670;
    template <class T>
    using PerSlot = std::array<T, kSlots>;

    // Per-slot state, public to the flow-panel code (the zoom copies values panel to panel).
    PerSlot<int> Value{};
    PerSlot<int> Min{};
    PerSlot<int> Max{};
    PerSlot<int> mValue{};            // the value last accepted; -99 after set-up (none yet)
    PerSlot<float> Range{};           // Max - Min of a knob
    PerSlot<std::string> ValueLabel;  // the value text last painted
    PerSlot<int> CntType{};
    PerSlot<int> KnobIndex{};  // knob: frame last painted; shape/transpose field: x at the press
    PerSlot<QImage> LabP;      // background of a menu, shape or transpose field
    PerSlot<int> nValue{};     // last value a drag of the slot applied
    PerSlot<int> sValue{};     // y at the press of a vertical knob drag
    PerSlot<int> LeftX{}, TopX{}, WidthX{}, HeightX{};

    std::array<std::unique_ptr<EnvFlowClass>, 4> EnvC;  // entries 1-3 serve slots 201-203
    std::array<QImage, 4> SEQPIC;                       // 448 x 140 per sequencer row
    std::array<std::array<QImage, 16>, 4> Slider;       // 27 x 140 per step
    // Installed by the window that holds the panel, and taken over by the zoom window's panel
    // with the values it is given. Current makes the window's voice the current voice (the
    // Sequencer window opened from the panel then shows it); Edit does the same before an edit
    // goes out, in combo mode selecting the voice on the synthesizer too. Left empty, the panel
    // edits the current voice.
    struct VoiceHooks {
        std::function<void()> Current;
        std::function<void()> Edit;
    };
    VoiceHooks OwnVoice;

    float ScaleD = 0.0f;
    int BackValue = 0;     // shown value of the pressed slot at the press
    int Cur_C = 0;         // slot of the last press
    int CntKeyIndex = -1;  // slot under the pointer at its last move; the arrow keys act on it
    int msX = 0, msY = 0;  // pointer at its last move
    int FlashType = 0;     // section last opened in the zoom window

    // Set-up, run once when the panel is made.
    void InitialSets();
    void INITIALIZE(int slot);
    void SetMinMax(int slot, int minimum, int maximum);
    void DrawBevel(int slot, int width, int height);

    // Shows a value without sending it. A slot without a control is left alone; a negative
    // value is held but not shown.
    void SetValue(int slot, int value);
    // Loads parameters 0-127 of voice 0-4 from its edit buffer and repaints the panel.
    void set_AllValues(int channel);
    // The codec's display of one parameter: SetValue, and for an envelope parameter the
    // graph it belongs to reloads its four values.
    void ShowParameter(int n, int value);
    // Redraws the picture of sequencer step 0-63 from voice 0-4's edit buffer.
    void SetSlider(int channel, int step);
    // Repaint requests: an envelope graph (201-203), a slot with the thumbnail below it,
    // a sequencer row (0-3).
    void refresh_ENV(int slot);
    void refresh_PAR(int slot);
    void refresh_SEQ(int row);

    // Zoom: the panel becomes width pixels wide at the scale width / 1647.
    void ScaleDown(int width);
    // The section (1-15) under a panel point, -1 for none.
    int FindFlash(int x, int y) const;
    // Opens the zoom window on section 1-15 with this panel's values.
    void FlashMe(int section);

    // A key given by the holding window (CanvasKeyCode): the arrows step the slot under the
    // pointer. True when the panel used the key.
    bool Key__Down(int key);

    // An edit made on the panel: to the codec, then shown.
    void ValueChanged(int slot, int value);
    // Program parameter n set by an edit on the panel, one of its menus or envelope graphs:
    // the holder's voice taken (OwnVoice.Edit), then stored, shown and sent by the codec.
    void Edit(int n, int value);
    // One step of a value; a step outside the limits is refused.
    void Increment(int slot, int step);
    // The slot under a panel point (parameters first, then the envelope graphs), -1 for none.
    int FindIndex(int x, int y) const;
    // 1 (and the Sequencer window opened) for a point on the sequencer rows, else -1.
    int Findzone(int x, int y);
    // The value, source or destination menu of a menu field.
    void ShowMenu(int slot);
    // Fills and opens the Sequencer window from the current voice.
    static void ShowSeq();

    // The value offset above the minimum that a pointer at (x, y) around a knob centred on
    // (centre, centre) gives, for a knob of range value steps.
    static int KnobImg_Turn(int x, int y, int centre, int range);

    // The value a slot shows: its value, or the one accepted before while it holds a
    // placeholder.
    int Shown(int slot) const;
    // The text a slot's value shows: its value text, or the number for a value outside the
    // slot's limits or without a text.
    std::string ValueText(int slot, int value) const;
    // The line Status carries for a slot: its parameter name, ":  " and its value's text.
    QString StatusText(int slot) const;

signals:
    void Status(const QString& text);

protected:
    void Event_Open() override;
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseDrag(int x, int y) override;
    void Event_MouseUp(int x, int y) override;
    bool Event_MouseWheel(int x, int y, int deltaX, int deltaY) override;
    void Event_Paint(QPainter& g) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void Event_MouseMove(int x, int y);
    void RaiseStatus(int slot);
    QRect ScaledBox(int slot) const;
    QRect PaintBox(int slot) const;
    QRect SequencerRowRect(int row) const;

    // Painting.
    void ValueLab(QPainter& g, int n);
    void Paint_Switch_N(QPainter& g, int n);
    void Paint_Knob_N(QPainter& g, int n);
    void Paint_ParShape_N(QPainter& g, int n);
    void Paint_Env_N(QPainter& g, int slot);
    void Paint_Seq_N(QPainter& g, int row);
    const QImage& StaticLayer();
    const QImage& ScaledRow(int row);
    const QImage& ScaledEnvelope(int k);

    QRegion exposed_;
    QFont menuFont_, knobFont_;
    QImage static_;
    float staticScale_ = 0.0f;
    qint64 staticFrom_ = 0;
    std::array<QImage, 4> scaledRows_;
    std::array<bool, 4> rowsDirty_{true, true, true, true};
    std::array<QImage, 4> scaledEnv_;
    std::array<qint64, 4> scaledEnvFrom_{};
};
