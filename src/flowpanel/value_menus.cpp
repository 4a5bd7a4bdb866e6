// The value, destination and source menus of program parameters.
#include "flowpanel/value_menus.h"

#include <QCursor>
#include <cctype>
#include <string>

#include "core/global_state.h"
#include "params/param_lookup.h"
#include "sysex/parameter_entries.h"

namespace {
using New_Declarations::MenuItem;

MenuItem Entry(const char* text, int value)
{
    return {QString::fromLatin1(text), value, {}};
}

MenuItem Sub(const char* heading, std::initializer_list<MenuItem> entries)
{
    return {QString::fromLatin1(heading), 0, entries};
}

// Pops the menu up and applies the chosen value to the parameter.
void Apply(const MenuItem& menu, QPoint at, int parameter, const New_Declarations::MenuEdit& edit)
{
    const MenuItem* chosen = PopupMenu::Show(menu, at);
    if (!chosen) return;
    const int value = chosen->tag;
    if (edit) {
        edit(parameter, value);
    } else {
        RUV_Prog_Module::PRG_Parameter(parameter, value);
    }
}

std::string Upper(std::string text)
{
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}
}  // namespace

namespace New_Declarations {

MenuItem DestinationMenu(int parameter)
{
    MenuItem root;
    root.items = {
        Entry("- - - - -", 0),
        Sub("OSCILLATOR",
            {Entry("OSC 1 FREQUENCY", 1), Entry("OSC 2 FREQUENCY", 2), Entry("OSC 3 FREQUENCY", 3),
             Entry("OSC 4 FREQUENCY", 4), Entry("OSC ALL FREQUENCY", 5), Entry("OSC 1 LEVEL", 6),
             Entry("OSC 2 LEVEL", 7), Entry("OSC 3 LEVEL", 8), Entry("OSC 4 LEVEL", 9), Entry("OSC ALL LEVEL", 10),
             Entry("OSC 1 PULSE WIDTH", 13), Entry("OSC 2 PULSE WIDTH", 14), Entry("OSC ALL PULSE WIDTH", 15)}),
        Entry("NOISE LEVEL", 11),
        Entry("EXT INPUT LEVEL", 12),
        Sub("FREQUENCY MOD", {Entry("OSC 4->3", 16), Entry("OSC 3->4", 17)}),
        Sub("RING MOD", {Entry("OSC 4->3", 18), Entry("OSC 3->4", 19)}),
        Sub("FILTER", {Entry("FREQUENCY", 20), Entry("SPLIT SEPERATION L/R", 21)}),
        Entry("RESONANCE", 22),
        Entry("HI-PASS FREQUENCY", 23),
        Entry("VCA AMOUNT", 24),
        Entry("PAN", 25),
        Sub("FEEDBACK", {Entry("FREQUENCY", 26), Entry("AMOUNT", 27)}),
        Sub("DELAY", {Entry("TIME 1", 28), Entry("TIME 2", 29), Entry("TIME 3", 30), Entry("TIME ALL", 31),
                      Entry("AMOUNT 1", 32), Entry("AMOUNT 2", 33), Entry("AMOUNT 3", 34), Entry("AMOUNT ALL", 35),
                      Entry("FEEDBACK 1", 36), Entry("FEEDBACK 2", 37)}),
        Sub("LFO", {Entry("LFO 1 FREQUENCY", 38), Entry("LFO 2 FREQUENCY", 39), Entry("LFO 3 FREQUENCY", 40),
                    Entry("LFO 4 FREQUENCY", 41), Entry("LFO ALL FREQUENCY", 42), Entry("LFO 1 AMOUNT", 43),
                    Entry("LFO 2 AMOUNT", 44), Entry("LFO 3 AMOUNT", 45), Entry("LFO 4 AMOUNT", 46),
                    Entry("LFO ALL AMOUNT", 47)}),
        Sub("ENVELOPE",
            {Entry("ENV 1 AMOUNT", 48), Entry("ENV 2 AMOUNT", 49), Entry("ENV 3 AMOUNT", 50),
             Entry("ENV ALL AMOUNT", 51), Entry("ENV 1 ATTACK", 52), Entry("ENV 2 ATTACK", 53),
             Entry("ENV 3 ATTACK", 54), Entry("ENV ALL ATTACK", 55), Entry("ENV 1 DECAY", 56), Entry("ENV 2 DECAY", 57),
             Entry("ENV 3 DECAY", 58), Entry("ENV ALL DECAY", 59), Entry("ENV 1 RELEASE", 60),
             Entry("ENV 2 RELEASE", 61), Entry("ENV 3 RELEASE", 62), Entry("ENV ALL RELEASE", 63)}),
        Sub("FILTER", {Entry("FILTER 1 FREQUENCY(L)", 64), Entry("FILTER 2 FREQUENCY(R)", 65),
                       Entry("FILTER 1 RESONANCE(L)", 66), Entry("FILTER 2 RESONANCE(R)", 67)}),
        Entry("DISTORTION", 68),
    };
    if (parameter >= 56 && parameter <= 59)
        root.items.push_back(
            Sub("SEQUENCER", {Entry("SEQUENCER CLOCK (BPM) MLT", 69), Entry("MIDI NOTE NUMBER", 70),
                              Entry("MIDI VELOCITY", 71), Entry("MIDI MOD WHEEL", 72), Entry("MIDI PRESSURE", 73),
                              Entry("MIDI BREATH CONTROLLER", 74), Entry("MIDI FOOT CONTROLLER", 75)}));
    return root;
}

MenuItem SourceMenu(int parameter)
{
    MenuItem root;
    for (int v = 0; v <= 256; ++v) {
        const std::string& text = ParamLookup::ParamText(parameter, v);
        if (text.empty()) break;
        root.items.push_back({QString::fromStdString(Upper(text)), v, {}});
    }
    return root;
}

void MenuDestination(int xOffset, int, int parameter, const MenuEdit& edit)
{
    BaseMenu = DestinationMenu(parameter);
    const MenuItem menu = BaseMenu;
    Apply(menu, QCursor::pos() - QPoint(xOffset, 0), parameter, edit);
}

void MenuSource(int xOffset, int, int parameter, const MenuEdit& edit)
{
    BaseMenu = SourceMenu(parameter);
    const MenuItem menu = BaseMenu;
    Apply(menu, QCursor::pos() - QPoint(xOffset, 0), parameter, edit);
}

}  // namespace New_Declarations

namespace Menu_Module {

New_Declarations::MenuItem ValueMenu(int parameter)
{
    New_Declarations::MenuItem root;
    if (parameter < 0 || parameter > 127) return root;
    // The value texts end at 256: no entry reads past them.
    const int last = std::min(Q_Declar::SP_Max[parameter], 256);
    for (int v = std::max(Q_Declar::SP_Min[parameter], 0); v <= last; ++v)
        root.items.push_back({QString::fromStdString(ParamLookup::ParamText(parameter, v)), v, {}});
    return root;
}

void PopUpPar(int parameter, int x, int y, const New_Declarations::MenuEdit& edit)
{
    Apply(ValueMenu(parameter), QPoint(x, y), parameter, edit);
}

}  // namespace Menu_Module
