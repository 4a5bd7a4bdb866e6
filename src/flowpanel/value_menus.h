// The pop-up menus that set a program parameter by name: the value menu of a named-value
// parameter, and the modulation destination and source menus.
#pragma once
#include <functional>

#include "skin/popup_menu.h"

// Each opening builds its menu anew, shows it at the mouse pointer (or the given point) and
// waits; a choice is applied as an ordinary edit: through the edit the caller gives (a flow
// panel's, which reaches its window's voice), else through RUV_Prog_Module::PRG_Parameter,
// which stores, shows and sends it on the current voice (callers clear the echo guard first).
// A dismissed menu changes nothing.
namespace New_Declarations {

// How a choice is applied: program parameter, value.
using MenuEdit = std::function<void(int parameter, int value)>;

// The destination menu of a parameter (values 0-68; 69-75 too for the sequence
// destinations 56-59), grouped in sub-menus by section.
MenuItem DestinationMenu(int parameter);
// The source menu: the parameter's value texts from 0 up to the first empty one, in upper case.
MenuItem SourceMenu(int parameter);

// Builds the menu into BaseMenu, pops it up xOffset pixels left of the mouse pointer and
// applies the choice. The second argument is not used.
void MenuDestination(int xOffset, int reserved, int parameter, const MenuEdit& edit = {});
void MenuSource(int xOffset, int reserved, int parameter, const MenuEdit& edit = {});

}  // namespace New_Declarations

namespace Menu_Module {

// Every value of program parameter 0-127 from its minimum to its maximum, by its value text.
New_Declarations::MenuItem ValueMenu(int parameter);
// Pops the value menu up at a screen point and applies the choice.
void PopUpPar(int parameter, int x, int y, const New_Declarations::MenuEdit& edit = {});

}  // namespace Menu_Module
