// A status text on a label of one line.
#pragma once
#include <QString>

class QLabel;

namespace StatusText {
// Shows the text; one too long for the label ends in "..." and shows whole as the label's tip.
void Show(QLabel* label, const QString& whole);
}  // namespace StatusText
