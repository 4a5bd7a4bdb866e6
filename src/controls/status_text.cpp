// A status text on a label of one line.
#include "controls/status_text.h"

#include <QLabel>

namespace StatusText {

void Show(QLabel* label, const QString& whole)
{
    const QString shown = label->fontMetrics().elidedText(whole, Qt::ElideRight, label->width());
    label->setText(shown);
    label->setToolTip(shown == whole ? QString() : whole);
}

}  // namespace StatusText
