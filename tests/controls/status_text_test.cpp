// StatusText: a status line shows its text whole where it fits and ends it in "..." where it does
// not, with the whole text as the tip; exactly as the font's eliding gives it, whatever the width,
// though most texts that fit are not shaped to find that out.
#include "controls/status_text.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QLabel>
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

}  // namespace
