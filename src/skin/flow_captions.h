// Flow_Graf_Module: the section titles and control captions drawn over the flow background.
#pragma once
#include <QPainter>
#include <span>

namespace Flow_Graf_Module {

// A fixed text of the flow diagram: its left end and baseline in design coordinates.
struct FlowText {
    const char* text;
    int x, y;
};

// The section titles, and the 124 control captions.
std::span<const FlowText> SectionTitles();
std::span<const FlowText> ControlCaptions();

// Draws the section titles in bold white "System" at 12 x scale; leaves the painter with
// that font and colour, bold off.
void Punch_Labels(QPainter& g, float scale);
// Draws the captions in white "System" at 11 x scale, then the four oscillator numbers in
// bold at a fixed 12; leaves the painter bold, white, size 12.
void Punch_Caps(QPainter& g, float scale);
}  // namespace Flow_Graf_Module
