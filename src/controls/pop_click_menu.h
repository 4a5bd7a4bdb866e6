// Migration_Module::PopClickMenu: a pop-up menu of texts at the mouse.
#pragma once
#include <string>
#include <vector>

namespace Migration_Module {
// Pops up items near the mouse (moved by dx, dy pixels) and returns the index
// of the chosen item, or -1 when the menu was dismissed or items is empty. An item
// "-" shows as a separator line.
int PopClickMenu(const std::vector<std::string>& items, int dx, int dy);
}  // namespace Migration_Module
