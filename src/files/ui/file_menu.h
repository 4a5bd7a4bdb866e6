// FileMenu: the load and save commands of the banks, single programs and combos,
// the all-data file, the OS update, Preferences and Patch View, as menus a window can carry.
#pragma once
#include <QMenuBar>

namespace FileMenu {

// Adds the menus "File", "Program" and, with model code 11, "Combo" to the bar;
// single programs and combos load into, and save from, the current slot.
void Populate(QMenuBar* bar);

}  // namespace FileMenu
