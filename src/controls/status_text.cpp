// A status text on a label of one line.
#include "controls/status_text.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <vector>

#include "controls/own_background.h"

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
    if (auto* line = dynamic_cast<StatusLabel*>(label))
        line->setText(shown);
    else
        label->setText(shown);
    // Set only when it changes: setting it sends the label an event, at each frame of a bank.
    if (QString tip = shown == whole ? QString() : whole; tip != label->toolTip()) label->setToolTip(tip);
}

}  // namespace StatusText

StatusLabel::StatusLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void StatusLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        looked_ = false;
        checked_.clear();
    }
    if (event->type() == QEvent::StyleChange) checkedStyle_ = nullptr;
    if (event->type() == QEvent::PaletteChange) UpdateFill();
    QLabel::changeEvent(event);
}

void StatusLabel::FillOwnBackground()
{
    fillOwn_ = true;
    UpdateFill();
}

void StatusLabel::UpdateFill()
{
    if (fillOwn_) OwnBackground::Follow(this);
}

void StatusLabel::setText(const QString& text)
{
    const QString old = QLabel::text();
    if (text == old) return;
    if (!isVisible() || !updatesEnabled() || !FromGlyphs(old) || !FromGlyphs(text)) return QLabel::setText(text);
    // The characters both texts begin with are drawn at the same places with the same pixels: the
    // line is repainted from the first one that differs (less what a glyph before it may reach
    // into it) to its end.
    qsizetype same = 0;
    qreal x = 0;
    while (same < old.size() && same < text.size() && old[same] == text[same]) x += advance_[old[same++].unicode()];
    const QRect room = contentsRect();
    const int from = std::max(room.left(), static_cast<int>(std::floor(Origin().x() + x - Overhang())));
    setAttribute(Qt::WA_UpdatesDisabled, true);
    QLabel::setText(text);
    setAttribute(Qt::WA_UpdatesDisabled, false);
    if (from <= room.right()) update(QRect(QPoint(from, room.top()), room.bottomRight()));
}

void StatusLabel::paintEvent(QPaintEvent* event)
{
    if (DrawGlyphs(event->rect())) return;
    if (testAttribute(Qt::WA_OpaquePaintEvent)) {
        QPainter painter(this);
        OwnBackground::Fill(painter, this, event->rect());
    }
    QLabel::paintEvent(event);
}

bool StatusLabel::FromGlyphs(const QString& shown)
{
    return SettingsAllowGlyphs() && GlyphsFor(shown);
}

bool StatusLabel::SettingsAllowGlyphs()
{
    // What QLabel draws as one line of glyphs at the font's own advances: plain text, at the left
    // and in the middle, no frame, margin nor indent, by a style that draws a label's text as
    // it is (not a style sheet).
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment()) & ~Qt::AlignAbsolute;
    if (textFormat() == Qt::RichText || textFormat() == Qt::MarkdownText || wordWrap() || frameWidth() != 0 ||
        margin() != 0 || indent() > 0 || align != (Qt::AlignLeft | Qt::AlignVCenter) ||
        layoutDirection() != Qt::LeftToRight || testAttribute(Qt::WA_StyleSheet) ||
        (font().styleStrategy() & QFont::PreferNoShaping) == 0 || devicePixelRatioF() != 1.0)
        return false;
    if (const QStyle* now = style(); now != checkedStyle_) {
        checkedStyle_ = now;
        const QString styleName = now->name();
        styleDrawsPlain_ = styleName.compare("fusion", Qt::CaseInsensitive) == 0 ||
                           styleName.compare("windows", Qt::CaseInsensitive) == 0;
    }
    return styleDrawsPlain_;
}

bool StatusLabel::GlyphsFor(const QString& shown)
{
    // Text that may be rich (it tells only by a tag or an entity) is drawn as QLabel draws it.
    const auto plain = [&] { return !checkedMarkup_ || textFormat() != Qt::AutoText || !Qt::mightBeRichText(shown); };
    if (looked_ && shown == checked_) return checkedGlyphs_ && plain();
    if (!looked_) {
        looked_ = true;
        raw_ = QRawFont::fromFont(font());
        glyph_.fill(0);
        if (raw_.isValid()) {
            QString all;
            for (int c = 0x20; c < 0x7F; ++c) all += QChar(static_cast<char16_t>(c));
            for (int c = 0xA0; c < 0x100; ++c) all += QChar(static_cast<char16_t>(c));
            const QList<quint32> glyphs = raw_.glyphIndexesForString(all);
            const QList<QPointF> advances = raw_.advancesForGlyphIndexes(glyphs);
            overhang_ = 0;
            for (qsizetype i = 0; i < all.size() && i < glyphs.size() && i < advances.size(); ++i) {
                const auto c = static_cast<std::size_t>(all[i].unicode());
                glyph_[c] = glyphs[i];
                advance_[c] = advances[i].x();
                // How far this glyph's ink reaches beyond its advance, to the left or the right.
                const QRectF ink = raw_.boundingRect(glyphs[i]);
                if (!ink.isEmpty()) overhang_ = std::max({overhang_, -ink.left(), ink.right() - advance_[c]});
            }
        }
    }
    checked_ = shown;
    checkedGlyphs_ = checkedMarkup_ = false;
    if (shown.isEmpty()) return false;
    for (const QChar c : shown) {
        if (c.unicode() > 0xFF || glyph_[c.unicode()] == 0) return false;
        checkedMarkup_ = checkedMarkup_ || c == u'<' || c == u'&';
    }
    checkedGlyphs_ = true;
    return plain();
}

QPointF StatusLabel::Origin() const
{
    // The line's place as QPainter::drawText gives it: its height in the middle, the glyphs on its
    // base line.
    const QRect room = contentsRect();
    const qreal lineHeight = raw_.ascent() + raw_.descent();
    return {static_cast<qreal>(room.left()), room.top() + (room.height() - lineHeight) / 2 + raw_.ascent()};
}

qreal StatusLabel::Overhang() const
{
    // A glyph's ink stays within its advance but for an overhang (an italic's slant, a wide
    // letter's serif): the farthest any glyph of the font's reaches, with a pixel for the
    // smoothing of its edge and one for where the glyph falls between pixels.
    return std::ceil(overhang_) + 2;
}

bool StatusLabel::DrawGlyphs(const QRect& exposed)
{
    const QString& shown = text();
    if (!FromGlyphs(shown)) return false;
    // Only the glyphs whose ink may fall in what is repainted.
    const QPointF origin = Origin();
    const qreal reach = Overhang(), left = exposed.left() - origin.x() - reach,
                right = exposed.right() + 1 - origin.x() + reach;
    QList<quint32> glyphs;
    QList<QPointF> positions;
    glyphs.reserve(shown.size());
    positions.reserve(shown.size());
    qreal x = 0;
    for (const QChar c : shown) {
        const qreal advance = advance_[c.unicode()];
        if (x > right) break;
        if (x + advance >= left) {
            glyphs.append(glyph_[c.unicode()]);
            positions.append(QPointF(x, 0));
        }
        x += advance;
    }
    const QRect room = contentsRect();
    QGlyphRun run;
    run.setRawFont(raw_);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    const QPalette::ColorGroup group =
        !isEnabled() ? QPalette::Disabled : (isActiveWindow() ? QPalette::Active : QPalette::Inactive);
    QPainter painter(this);
    OwnBackground::Fill(painter, this, exposed);
    // The label's own edges clip it already.
    if (room != rect()) painter.setClipRect(room);
    painter.setPen(QPen(palette().brush(group, foregroundRole()), 1));
    painter.drawGlyphRun(origin, run);
    ++glyphDrawings_;
    return true;
}
