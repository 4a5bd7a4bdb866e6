// A status text on a label of one line.
#include "controls/status_text.h"

#include <QLabel>

namespace StatusText {

void Show(QLabel* label, const QString& whole)
{
    // A text that fits is shown whole: measured once, it needs none of the eliding's work (most of
    // the time a status line takes, shown for each message of a transfer).
    const QFontMetrics metrics = label->fontMetrics();
    const int width = label->width();
    const QString shown =
        metrics.horizontalAdvance(whole) <= width ? whole : metrics.elidedText(whole, Qt::ElideRight, width);
    label->setText(shown);
    label->setToolTip(shown == whole ? QString() : whole);
}

}  // namespace StatusText
