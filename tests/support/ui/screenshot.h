// Screenshot: a window as drawn, saved for a person to look at when RV_SHOTS_DIR names a folder.
#pragma once
#include <QImage>
#include <string>

class QWidget;

namespace Screenshot {
// The window's picture (what grab() draws); also written to RV_SHOTS_DIR/<name>.png when set.
QImage Take(QWidget* window, const std::string& name);
// The whole screen as the platform shows it, every window in its place (on a platform that
// draws one, such as X under xvfb-run; empty on the offscreen platform), written likewise.
QImage Screen(const std::string& name);
}  // namespace Screenshot
