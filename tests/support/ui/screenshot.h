// Screenshot: a window as drawn, saved for a person to look at when RV_SHOTS_DIR names a folder.
#pragma once
#include <QImage>
#include <string>

class QWidget;

namespace Screenshot {
// The window's picture (what grab() draws); also written to RV_SHOTS_DIR/<name>.png when set.
QImage Take(QWidget* window, const std::string& name);
// The whole screen as the platform shows it, every window in its place, written to
// RV_SHOTS_DIR/<name>.png when set; nothing is drawn otherwise (a picture of the whole screen
// costs a test run that takes many far more than the windows themselves).
void Screen(const std::string& name);
}  // namespace Screenshot
