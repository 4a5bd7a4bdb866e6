// Flow_Graf_Module: the section menu of the flow panel.
#include "skin/section_menu.h"

#include "skin/popup_menu.h"

namespace Flow_Graf_Module {
namespace {
constexpr const char* kSectionNames[] = {
    "(mouse over and click your right mouse button)",
    "OSCILLATORS",
    "EXTERNAL INPUT",
    "SEQUENCER DEST",
    "TEMPO",
    "NOISE",
    "LOW PASS FILTER",
    "ENVELOPE 3",
    "MODULATORS",
    "AMP",
    "LFO",
    "HP FILTER - FEEDBACK -DIST",
    "DELAY",
    "OUT HACK OUTPUT",
    "OSC 3 AND 4 MODS",
    "CONTROLS",
};
}  // namespace

std::span<const char* const> SectionNames()
{
    return kSectionNames;
}

int SelectFlash(int x, int y)
{
    New_Declarations::BaseMenu = {};
    for (int tag = 0; tag < static_cast<int>(std::size(kSectionNames)); ++tag) {
        New_Declarations::BaseMenu.items.push_back({QString::fromUtf8(kSectionNames[tag]), tag, {}});
    }
    const New_Declarations::MenuItem* chosen = PopupMenu::Show(New_Declarations::BaseMenu, QPoint(x, y));
    if (!chosen) return 0;
    const int t = chosen->tag;
    return t >= 1 && t <= 15 ? t : 0;
}
}  // namespace Flow_Graf_Module
