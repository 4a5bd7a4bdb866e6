// A status text on a label of one line.
#include "controls/status_text.h"

#include <QFontMetricsF>
#include <QLabel>

namespace StatusText {
namespace {

// Whether the text fits the width for certain without shaping it (the shaping is what makes
// eliding dear, and a status line is told a text for each message that passes): the characters'
// own advances, with room for kerning, stay within it. Only for Latin-1 characters of the font's
// own; any other text is measured by shaping it.
bool SurelyFits(const QFontMetricsF& metrics, const QString& text, qreal width)
{
    qreal advance = 0;
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0xFF || !metrics.inFont(c)) return false;
        advance += metrics.horizontalAdvance(c);
    }
    // Kerning moves a pair of characters by far less than a quarter of the font's height.
    return advance + 0.25 * metrics.height() * static_cast<qreal>(text.size()) <= width;
}

}  // namespace

void Show(QLabel* label, const QString& whole)
{
    const QString shown = SurelyFits(QFontMetricsF(label->font()), whole, label->width())
                              ? whole
                              : label->fontMetrics().elidedText(whole, Qt::ElideRight, label->width());
    label->setText(shown);
    label->setToolTip(shown == whole ? QString() : whole);
}

}  // namespace StatusText
