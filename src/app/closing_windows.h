// ClosingWindows: lets the open windows go before the editor ends.
#pragma once

class QWidget;

namespace ClosingWindows {
// Closes every visible top-level window except keep (the window whose own close is the quit).
// A window that hides instead of closing is let go; one that stays open refused (its own
// question answered so, or work it must finish first): it is brought to the front and false is
// returned, the windows after it left open.
bool LetGo(const QWidget* keep);
}  // namespace ClosingWindows
