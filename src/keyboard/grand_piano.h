// GrandPiano_Class: an on-screen piano keyboard drawn from key pictures, reporting key presses.
#pragma once
#include <QImage>
#include <array>

#include "controls/canvas_control.h"

// A piano of up to 128 keys from its left edge (key index 0, always a C): an octave is 126
// pixels, seven white keys 18 pixels apart, black keys 11 pixels wide in the top 63 rows. It
// knows nothing of MIDI: a press (and, with DragMe, a drag onto another key) raises Key_ON with
// the key index; releasing the mouse raises Key_OFF for every key drawn pressed. Host windows
// also light and release keys from outside with PaintKeyDN/PaintKeyUP, which raise nothing.
class GrandPiano_Class : public CanvasControl
{
    Q_OBJECT
public:
    explicit GrandPiano_Class(QWidget* parent = nullptr);

    static constexpr int kOctaveWidth = 126;
    static constexpr int kBlackBand = 63;  // rows from the top where the black keys lie
    static constexpr int kKeys = 128;

    bool DragMe = false;  // dragging across the keys presses each key entered

    // Draws the key pressed (redraw: shows it on screen at once); indexes outside 0-127 are ignored.
    void PaintKeyDN(int key, bool redraw);
    // Draws the key released and forgets it; indexes outside 0-127 are ignored.
    void PaintKeyUP(int key, bool redraw);
    // The key under a point of the control, or -1.
    int PianoZone(int x, int y) const;
    // Draws every shown key in its state into the off-screen picture.
    void PaintKeyALL();

    bool IsPressed(int key) const { return key >= 0 && key < kKeys && KON[key]; }
    int LastKey() const { return LastN; }
    // Left edge of a key in the control.
    static int KeyLeft(int key);

signals:
    void Key_ON(int key);
    void Key_OFF(int key);

protected:
    void Event_Open() override;
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseDrag(int x, int y) override;
    void Event_MouseUp(int x, int y) override;
    void Event_Paint(QPainter& g) override;

private:
    bool InBounds(int x, int y) const;
    void Press(int key);
    void DrawKey(int key, bool pressed);
    void FitBuffer();

    int xqx = -1;
    int LastN = -1;
    std::array<bool, kKeys> KON{};
    QImage BUFF;
};
