// StatusText: a status line shows its text whole where it fits and ends it in "..." where it does
// not, with the whole text as the tip; exactly as the font's eliding gives it, whatever the width,
// though most texts that fit are not shaped to find that out.
#include "controls/status_text.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPaintEvent>
#include <QScreen>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

namespace {

TEST(StatusTextTest, ShowsWhatTheFontsElidingGivesAtEveryWidth)
{
    const std::vector<QString> texts{
        " F0 1 20 1 2 0 5 7F 3C 11",
        " OFF-LINE: the MIDI port \":SimSynthIn:synth-in\" has gone away",
        "Receiving Programs A : 128",
        "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
        "iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii",
        QString::fromUtf8("Caf\xc3\xa9 \xe2\x80\x94 \xe6\x97\xa5\xe6\x9c\xac"),  // beyond Latin-1: always measured
        "",
    };
    for (const int pixels : {10, 12}) {
        QLabel label;
        QFont font("Helvetica");
        font.setPixelSize(pixels);
        label.setFont(font);
        for (int width = 8; width <= 420; width += 3) {
            label.resize(width, 16);
            for (const QString& text : texts) {
                SCOPED_TRACE(std::to_string(pixels) + " px, " + std::to_string(width) + " wide: " + text.toStdString());
                StatusText::Show(&label, text);
                const QString elided = label.fontMetrics().elidedText(text, Qt::ElideRight, width);
                EXPECT_EQ(label.text(), elided);
                EXPECT_EQ(label.toolTip(), elided == text ? QString() : text);
            }
        }
    }
}

// What a label draws on a window's background.
QImage Drawn(QLabel& label)
{
    QImage picture(label.size(), QImage::Format_RGB32);
    picture.fill(QColor(0x10, 0x18, 0x40));
    label.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    return picture;
}

QFont StatusFont(const char* family, int pixels, bool bold = false)
{
    QFont font = family ? QFont(family) : QGuiApplication::font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// Both labels set up as the status lines are.
void SetUpLine(QLabel& label, const QFont& font, const QSize& size)
{
    label.setFont(font);
    label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label.resize(size);
    QPalette colours = label.palette();
    colours.setColor(QPalette::WindowText, QColor(0xAE, 0xAE, 0xFF));
    label.setPalette(colours);
}

// A status line drawn from the glyphs it keeps shows exactly what a label shows: every pixel of
// it, whatever the text, font and size (a line too long for the label is cut where a label cuts
// it). Texts the glyphs cannot give (beyond Latin-1, rich text) and other settings are drawn as a
// label draws them.
TEST(StatusLabelTest, DrawsWhatALabelDraws)
{
    struct Text {
        QString text;
        bool fromGlyphs;
    };
    const std::vector<Text> texts{
        {" F0 1 20 1 2 0 5 7F 3C 11", true},
        {"Receiving Bank A Program: 117", true},
        {" OFF-LINE: the MIDI port \":SimSynthIn:synth-in\" has gone away, so nothing more can come", true},
        {"WAVy fij.,;:!?()[]{} AVATAR Tj LT ~`'^", true},
        {QString::fromLatin1("Caf\xe9 \xc5ngstr\xf6m \xb1\xb5\xbf\xd7"), true},
        {QString::fromUtf8("\xe6\x97\xa5\xe6\x9c\xac \xe2\x80\x94 A001"), false},
        {"<b>Bold</b> text", false},
        {"", false},
    };
    const std::vector<QFont> fonts{StatusFont(nullptr, 12), StatusFont("Helvetica", 12), StatusFont("Helvetica", 10),
                                   StatusFont("DejaVu Serif", 13, true)};
    for (const QFont& font : fonts) {
        for (const QSize size : {QSize(300, 16), QSize(420, 21), QSize(90, 15)}) {
            for (const Text& t : texts) {
                SCOPED_TRACE(font.family().toStdString() + " " + std::to_string(font.pixelSize()) + " px, " +
                             std::to_string(size.width()) + " x " + std::to_string(size.height()) + ": " +
                             t.text.toStdString());
                QLabel label(t.text);
                StatusLabel line(t.text);
                SetUpLine(label, font, size);
                SetUpLine(line, font, size);
                EXPECT_TRUE(Drawn(line) == Drawn(label));
                EXPECT_EQ(line.GlyphDrawings(), t.fromGlyphs ? 1 : 0);
            }
        }
    }
}

// A line that fills its own background draws what a label filling its background draws, in the
// one painter of its drawing; a colour that is not opaque is left to the widget's own filling, as
// a label leaves it.
TEST(StatusLabelTest, FillsItsOwnBackgroundAsALabelDoes)
{
    const std::vector<QString> texts{" F0 1 20 1 2 0 5 7F 3C 11", "<b>Bold</b> text",
                                     QString::fromUtf8("\xe6\x97\xa5\xe6\x9c\xac A001"), ""};
    for (const QColor background : {QColor(0x20, 0x30, 0x90), QColor(0x20, 0x30, 0x90, 0x80)}) {
        for (const QString& text : texts) {
            SCOPED_TRACE(text.toStdString() + (background.alpha() == 255 ? ", opaque" : ", translucent"));
            QLabel label(text);
            StatusLabel line(text);
            for (QLabel* l : {&label, static_cast<QLabel*>(&line)}) {
                SetUpLine(*l, StatusFont(nullptr, 12), QSize(300, 16));
                QPalette colours = l->palette();
                colours.setColor(QPalette::Window, background);
                l->setPalette(colours);
            }
            label.setAutoFillBackground(true);
            line.FillOwnBackground();
            EXPECT_EQ(line.testAttribute(Qt::WA_OpaquePaintEvent), background.alpha() == 255);
            EXPECT_TRUE(Drawn(line) == Drawn(label));
        }
    }
    // A palette changed later is followed.
    StatusLabel line("Receiving Programs A : 11");
    line.FillOwnBackground();
    QPalette colours = line.palette();
    colours.setColor(QPalette::Window, Qt::transparent);
    line.setPalette(colours);
    EXPECT_FALSE(line.testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_TRUE(line.autoFillBackground());
}

// The line shows its new text, size or font at once: nothing it kept for the old ones is drawn.
// Settings the glyphs do not draw go to the label's own drawing.
TEST(StatusLabelTest, ShowsEachChangeOfTextSizeAndFont)
{
    QLabel label(" F0 1 20 1 2 0 5 7F 3C 11");
    StatusLabel line(label.text());
    SetUpLine(label, StatusFont(nullptr, 12), QSize(300, 16));
    SetUpLine(line, StatusFont(nullptr, 12), QSize(300, 16));
    const auto same = [&] { return Drawn(line) == Drawn(label); };
    ASSERT_TRUE(same());

    const std::vector<std::function<void(QLabel&)>> changes{
        [](QLabel& l) { l.setText("Receiving Bank B Program: 3"); },
        [](QLabel& l) { l.setText("Receiving Bank B Program: 4"); },
        [](QLabel& l) { l.resize(200, 24); },
        [](QLabel& l) { l.setFont(StatusFont("Helvetica", 14)); },
        [](QLabel& l) { l.setText("Bank B Received"); },
        [](QLabel& l) {
            QPalette colours = l.palette();
            colours.setColor(QPalette::WindowText, Qt::yellow);
            l.setPalette(colours);
        },
        [](QLabel& l) { l.setEnabled(false); },
        [](QLabel& l) { l.setEnabled(true); },
        [](QLabel& l) { l.setAlignment(Qt::AlignRight | Qt::AlignVCenter); },
        [](QLabel& l) { l.setAlignment(Qt::AlignLeft | Qt::AlignVCenter); },
        [](QLabel& l) { l.setContentsMargins(6, 3, 40, 2); },
        [](QLabel& l) { l.setText("Receiving Bank B Program: 127, the last one of the bank"); },
        [](QLabel& l) { l.setContentsMargins(0, 0, 0, 0); },
        [](QLabel& l) { l.setMargin(3); },
        [](QLabel& l) { l.setStyleSheet("color: #24B5FB;"); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE("change " + std::to_string(i));
        changes[i](label);
        changes[i](line);
        EXPECT_TRUE(same());
    }
    EXPECT_GE(line.GlyphDrawings(), 6);
}

// A line that notes what each of its drawings repaints, in a window of the status lines' dark
// background, shown on the screen.
class NotedLine : public StatusLabel
{
public:
    using StatusLabel::StatusLabel;
    QRegion repainted;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        repainted += event->region();
        StatusLabel::paintEvent(event);
    }
};

struct LineOnScreen {
    QWidget window;
    NotedLine* line;

    LineOnScreen(const QString& text, const QFont& font) : line(new NotedLine(text, &window))
    {
        QPalette background = window.palette();
        background.setColor(QPalette::Window, QColor(0x10, 0x18, 0x40));
        window.setPalette(background);
        window.setAutoFillBackground(true);
        window.resize(340, 40);
        line->move(20, 12);
        SetUpLine(*line, font, QSize(300, 16));
        window.show();
        EXPECT_TRUE(Until([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }));
        EXPECT_TRUE(Until([&] { return !line->repainted.isEmpty(); }));
    }
    // Events handled until the condition holds (false: not within ten seconds).
    static bool Until(const std::function<bool()>& done)
    {
        QElapsedTimer waited;
        waited.start();
        while (!done()) {
            if (waited.elapsed() > 10000) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return true;
    }
    // The new text, drawn as the screen shows it; what its drawing repainted of the line.
    QRegion Show(const QString& text)
    {
        line->repainted = QRegion();
        line->setText(text);
        EXPECT_TRUE(Until([&] { return !line->repainted.isEmpty(); })) << text.toStdString();
        return line->repainted;
    }
    QImage Shown() const { return window.screen()->grabWindow(window.winId()).toImage(); }
};

// A new text repaints the line from its first changed character on (and before it no more than
// the glyphs' ink may reach, far less than the line's height), and the screen then shows exactly
// what a line showing that text from the start shows: a count going up, a count growing a digit,
// a shorter and a longer text, a text with nothing in common, one whose characters the glyphs
// cannot give (repainted whole), and back.
TEST(StatusLabelTest, ANewTextRepaintsWhatItChanges)
{
    struct Step {
        QString text;
        bool whole;  // the whole line repainted
    };
    const std::vector<Step> steps{
        {"Receiving Programs A : 10", true},
        {"Receiving Programs A : 11", false},
        {"Receiving Programs A : 100", false},
        {"Receiving Programs A : 9", false},
        {"Bank A Received", true},
        {" F0 1 20 1 2 0 5 7F 3C 11", true},
        {" F0 1 20 1 2 0 5 7F 3D 11", false},
        {QString::fromUtf8("\xe6\x97\xa5\xe6\x9c\xac \xe2\x80\x94 A001"), true},
        {" F0 1 20 1 2 0 5 7F 3D 12", true},
        {"WAVy fij.,;:!?()[]{} AVATAR Tj", true},
        {"WAVy fij.,;:!?()[]{} AVATAR Tf", false},
    };
    for (const QFont& font : {StatusFont(nullptr, 12), StatusFont("DejaVu Serif", 13, true)}) {
        LineOnScreen line(" F0 1 20 1 2 0 5 7F 3C 11", font);
        const int width = line.line->width();
        const QFontMetricsF metrics(font);
        for (const Step& step : steps) {
            SCOPED_TRACE(font.family().toStdString() + ": " + step.text.toStdString());
            const QString before = line.line->text();
            qsizetype same = 0;
            while (same < before.size() && same < step.text.size() && before[same] == step.text[same]) ++same;
            const qreal changedAt = metrics.horizontalAdvance(before.left(same));
            const QRect repainted = line.Show(step.text).boundingRect();
            LineOnScreen fresh(step.text, font);
            EXPECT_TRUE(line.Shown() == fresh.Shown());
            if (step.whole) {
                EXPECT_EQ(repainted.left(), 0);
            } else {
                // The changed characters are at the end: only the line's last three quarters are repainted,
                // or less.
                EXPECT_GT(repainted.left(), width / 4);
                EXPECT_GE(repainted.left(), changedAt - metrics.height() / 2);
                EXPECT_LE(repainted.left(), changedAt);
            }
            EXPECT_EQ(repainted.right(), width - 1);
        }
    }
}

}  // namespace
