// The pop-up menus that set a program parameter by name: the value menu of a named-value
// parameter, and the modulation destination and source menus.
#pragma once
#include "skin/popup_menu.h"

// Each opening builds its menu anew, shows it at the mouse pointer (or the given point) and
// waits; a choice is applied as an ordinary edit through RUV_Prog_Module::PRG_Parameter,
// which stores, shows and sends it (callers clear the echo guard first). A dismissed menu
// changes nothing.
namespace New_Declarations {

// The destination menu of a parameter (values 0-68; 69-75 too for the sequence
// destinations 56-59), grouped in sub-menus by section.
MenuItem DestinationMenu(int parameter);
// The source menu: the parameter's value texts from 0 up to the first empty one, in upper case.
MenuItem SourceMenu(int parameter);

// Builds the menu into BaseMenu, pops it up xOffset pixels left of the mouse pointer and
// applies the choice. The second argument is not used.
void MenuDestination(int xOffset, int reserved, int parameter);
void MenuSource(int xOffset, int reserved, int parameter);

}  // namespace New_Declarations

namespace Menu_Module {

// Every value of program parameter 0-127 from its minimum to its maximum, by its value text.
New_Declarations::MenuItem ValueMenu(int parameter);
// Pops the value menu up at a screen point and applies the choice.
void PopUpPar(int parameter, int x, int y);

}  // namespace Menu_Module
