// WindowOpacity: the platform's window opacity, set from percentages.
#include "controls/window_opacity.h"

#include <QWidget>

#include "core/bank_manager_state.h"

namespace WindowOpacity {

void Set(QWidget* window, int percent)
{
    if (!window) return;
    // Handed over in single precision, 1.0 fully opaque.
    window->setWindowOpacity(static_cast<float>(static_cast<double>(percent) / 100.0));
}

void ApplySaved(QWidget* window, int index)
{
    if (!window || index < 0 || index >= static_cast<int>(New_Declarations::TransPar.size())) return;
    const int percent = New_Declarations::TransPar[index];
    window->setWindowOpacity(percent >= 1 && percent <= 99 ? static_cast<float>(percent / 100.0) : 1.0);
}

}  // namespace WindowOpacity
