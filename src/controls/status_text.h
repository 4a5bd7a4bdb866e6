// A status text on a label of one line.
#pragma once
#include <QLabel>
#include <QRawFont>
#include <QString>
#include <array>

namespace StatusText {
// Shows the text; one too long for the label ends in "..." and shows whole as the label's tip.
void Show(QLabel* label, const QString& whole);
}  // namespace StatusText

// A label for a status line, told a new text for each message that passes and drawn at the
// screen's pace: a plain left-aligned line in a font of its own is drawn from the glyphs and
// advances of its characters, looked up once for the font, without laying the text out again at
// each drawing (what QLabel does). It draws the same pixels; any other text or setting is drawn
// as QLabel draws it. A new text drawn so repaints the line from its first changed character on
// ("Receiving Programs A : 11" after ": 10" only the count): the characters before stay where
// they are, and the glyphs wholly outside what is repainted are not drawn.
class StatusLabel : public QLabel
{
public:
    explicit StatusLabel(const QString& text, QWidget* parent = nullptr);

    // QLabel::setText, repainting only what the new text changes where the line is drawn from its
    // glyphs (called through a QLabel, the whole line is repainted).
    void setText(const QString& text);

    // The line fills what it repaints with its background colour itself, as autoFillBackground
    // does, in the painter it draws its text with: opaque, a new text repaints the line alone,
    // and no painter is begun for its background apart (a background of a colour that is not
    // opaque is left to the widget's own filling).
    void FillOwnBackground();

    // How often the line was drawn from the glyphs it keeps (for the tests).
    int GlyphDrawings() const { return glyphDrawings_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Whether the text is drawn from the glyphs (the settings allow it and the font has every
    // character); looks the glyphs up the first time. The answer for a text is kept until the
    // text, the font or the style changes: a line told a text for each message checks it once.
    bool FromGlyphs(const QString& text);
    bool SettingsAllowGlyphs();
    bool GlyphsFor(const QString& text);
    void UpdateFill();
    // Where the line's glyphs begin, and how far a glyph may reach beyond its advance.
    QPointF Origin() const;
    qreal Overhang() const;
    bool DrawGlyphs(const QRect& exposed);

    // The font's glyph and advance for each Latin-1 character (glyph 0: drawn as QLabel draws).
    QRawFont raw_;
    std::array<quint32, 256> glyph_{};
    std::array<qreal, 256> advance_{};
    qreal overhang_ = 0;  // the farthest the ink of one of those glyphs reaches beyond its advance
    bool looked_ = false;
    // The last text checked for glyphs, and the answer.
    QString checked_;
    bool checkedGlyphs_ = false;
    bool checkedMarkup_ = false;  // it holds '<' or '&', which may make it rich text
    // The style last found to draw a label's text as it is, and whether it does.
    const QStyle* checkedStyle_ = nullptr;
    bool styleDrawsPlain_ = false;
    bool fillOwn_ = false;
    int glyphDrawings_ = 0;
};
