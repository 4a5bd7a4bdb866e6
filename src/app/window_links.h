// WindowLinks: connects the windows that open windows above them (the program edit window,
// the flow panel) to those windows.
#pragma once

namespace WindowLinks {
// Installs every entry whose window this build has; the others keep their fallbacks.
void Install();
}  // namespace WindowLinks
