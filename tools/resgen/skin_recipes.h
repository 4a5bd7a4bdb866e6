// Skin recipes: the painting of each generated skin picture, grouped by what it serves.
#pragma once
#include <QImage>

namespace SkinRecipes {

// Knobs: a 51 x 51 small-knob picture at position k (0-56), the common small-knob mask,
// the background behind the small-knob frames and the large knob strip (57 positions of
// 200 x 200 from x 180 on).
QImage SmallKnob(int k);
QImage SmallKnobMask();
QImage SmallKnobBackground(int w, int h);
QImage LargeKnobStrip(int w, int h);

// Skinned plate pieces.
enum class Corner { LeftTop, RightTop, LeftBottom, RightBottom };
QImage PlateCorner(Corner c);
QImage PlateCornerMask(Corner c);
QImage PlateLeftEdge();
QImage PlateRightEdge();
QImage PlateTopStrip();
QImage PlateBottomStrip();
QImage PlateFill();

// Flow-diagram joints, drawn on the plate edges they straddle, and the envelope plate.
QImage OvalDown();
QImage OvalUp();
QImage OvalEast();
QImage ArrowDown();
QImage ArrowUp();
QImage ArrowRight();
QImage JointRight(bool endOfVoice);
QImage EnvelopePlate(int w, int h);

// Controls.
// Slider track pieces: the far-end piece (right or bottom) ends the track, the other runs on.
QImage SliderTrack(int w, int h, bool horizontal, bool farEnd);
QImage SliderThumb(int w, int h, bool horizontal);
QImage SmallMenuArrow(int w, int h);
QImage SwitchLed(int w, int h, bool lit);
QImage StepBar(int w, int h);
QImage NameLcd(int w, int h);
QImage ListLcd(int w, int h);
QImage ComboSliderCap(int w, int h, bool right);
QImage ComboSliderTile(int w, int h);
QImage ComboSliderThumb(int w, int h);
QImage WheelTrack(int w, int h);
QImage WheelThumb(int w, int h);
QImage PageButton(int w, int h, bool right, bool pressed);
QImage BigArrow(int w, int h, bool right);
QImage CheckLed(int w, int h, bool lit);
QImage SyncLed(int w, int h, int state);  // 0 off, 1 on, 2 pressed
QImage KeyStrip(int w, int h);
QImage SequencerReset(int w, int h, bool pressed);

// Piano keys: white key of pitch class pc (0 C ... 11 B), the black key.
QImage WhiteKey(int pc, int w, int h, bool pressed);
QImage BlackKey(int w, int h, bool pressed);

// Icons and small marks.
enum class Icon {
    Program,
    Combo,
    WriteYellow,
    WriteBlue,
    Global,
    Midi,
    Piano,
    Open,
    Save,
    Receive,
    Send,
    New,
    Copy,
    Paste,
    ToComputer,
    Dump
};
QImage ToolIcon(Icon icon, int w, int h);
QImage CloseButton(int w, int h);
QImage RedLeftArrow(int w, int h);
QImage LibraryMarker(int w, int h);
QImage SendMark(int w, int h);
QImage VoiceMarker(int w, int h);
QImage ModelBadge(int w, int h);

}  // namespace SkinRecipes
