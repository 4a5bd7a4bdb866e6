// The lists of the mapping window and its pickers: their look, and their number texts.
#pragma once
#include <QStringList>
#include <string>
#include <vector>

#include "controls/listbox.h"

namespace MapLists {
// At least three digits with leading zeros ("007", "128").
std::string Three(int n);
// The number a map target (1-192, the parameter number + 1) is shown with wherever it is
// listed: its parameter's own number, three digits ("016" for target 17).
std::string TargetNumber(int target);
// A list of fixed columns under their headings, one row selected at a time, never sorted
// (the row index is the value), with a vertical scroll bar when needed and no horizontal one.
Listbox* Make(QWidget* parent, const QStringList& headings, const std::vector<int>& widths, bool gridLines);
}  // namespace MapLists
