// FlowLayout: where each control of the flow diagram stands, and the diagram's 15 sections.
#pragma once
#include <span>

namespace FlowLayout {

// Control kinds of a flow-panel slot (CntType).
enum Kind {
    MenuField = 0,
    Switch = 1,
    Knob = 3,
    ShapeField = 5,
    TransposeField = 6,
    EnvelopeGraph = 200,
};

// One control: its slot (program parameter 0-127, or envelope graph 201-203), kind and
// rectangle in design pixels of the 1647 x 670 diagram.
struct SlotBox {
    int slot, kind, left, top, width, height;
};

// The 129 controls, envelope graphs first, then the parameters in ascending number.
std::span<const SlotBox> Controls();

// A section of the diagram: what the zoom window shows of it (zoom rectangle), where a
// contextual click picks it (hit rectangle, bounds excluded), the slots inside it (copied into the zoom), and the
// envelope graph (1-3, 0 for none) that the zoom reloads with the first parameter it reads.
struct Section {
    const char* title;
    int zoomLeft, zoomTop, zoomWidth, zoomHeight;
    int hitLeft, hitRight, hitTop, hitBottom;
    std::span<const int> copied;
    int envelope;
    int envelopeFirst;
};

// Sections 1-15 at indexes 0-14.
std::span<const Section> Sections();

// The section (1-15) whose hit rectangle holds the design point, -1 for none.
int SectionAt(int x, int y);

}  // namespace FlowLayout
