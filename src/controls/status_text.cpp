// A status text on a label of one line.
#include "controls/status_text.h"

#include <QFontMetricsF>
#include <QLabel>
#include <array>
#include <vector>

namespace StatusText {
namespace {

// The advances of the Latin-1 characters of a font, and its height: looked up once for the font,
// not for each character of each text (a status line is drawn four times a second while a bank
// passes). A character the font has not got has a negative advance.
struct Advances {
    QFont font;
    std::array<qreal, 256> advance{};
    qreal height = 0;

    explicit Advances(const QFont& f) : font(f)
    {
        const QFontMetricsF metrics(f);
        for (int c = 0; c < 256; ++c) {
            const QChar ch(static_cast<char16_t>(c));
            advance[static_cast<std::size_t>(c)] =
                c >= 0x20 && metrics.inFont(ch) ? metrics.horizontalAdvance(ch) : -1.0;
        }
        height = metrics.height();
    }
};

// Those of the few fonts the status lines use.
const Advances& AdvancesOf(const QFont& font)
{
    static std::vector<Advances> known;
    for (const Advances& a : known)
        if (a.font == font) return a;
    if (known.size() >= 8) known.erase(known.begin());
    known.emplace_back(font);
    return known.back();
}

// Whether the text fits the width for certain without shaping it (the shaping is what makes
// eliding dear, and a status line is told a text for each message that passes): the characters'
// own advances, with room for kerning, stay within it. Only for Latin-1 characters of the font's
// own; any other text is measured by shaping it.
bool SurelyFits(const QFont& font, const QString& text, qreal width)
{
    const Advances& known = AdvancesOf(font);
    qreal advance = 0;
    for (const QChar c : text) {
        if (c.unicode() > 0xFF || known.advance[c.unicode()] < 0) return false;
        advance += known.advance[c.unicode()];
    }
    // Kerning moves a pair of characters by far less than a quarter of the font's height.
    return advance + 0.25 * known.height * static_cast<qreal>(text.size()) <= width;
}

}  // namespace

void Show(QLabel* label, const QString& whole)
{
    const QString shown = SurelyFits(label->font(), whole, label->width())
                              ? whole
                              : label->fontMetrics().elidedText(whole, Qt::ElideRight, label->width());
    label->setText(shown);
    label->setToolTip(shown == whole ? QString() : whole);
}

}  // namespace StatusText
