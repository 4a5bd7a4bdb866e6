// Name fields that take only what the synthesizer shows.
#include "controls/synth_name_field.h"

#include <gtest/gtest.h>

#include <QLineEdit>

namespace {

TEST(SynthNameFieldTest, TypedAndPastedTextKeepsOnlyWhatTheSynthesizerShows)
{
    struct Case {
        QString typed;
        QString kept;
    };
    const Case cases[] = {
        {"WARM PAD 2", "WARM PAD 2"},
        {" ~!{}", " ~!{}"},  // the ends of the range
        {QString::fromUtf8("Caf\u00e9 Bass"), "Caf Bass"},
        {QString::fromUtf8("\u00c4\u00d6\u00dc"), ""},
        {QString::fromUtf8("Lead\tOne\u00a0\u20ac"), "LeadOne"},  // tab, no-break space, euro sign
        {QString::fromUtf8("\U0001F3B9Keys"), "Keys"},            // outside the basic plane
    };
    QLineEdit field;
    SynthNames::TakeOnlyPrintable(&field);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        field.clear();
        field.insert(c.typed);  // as typing or pasting does
        EXPECT_EQ(field.text(), c.kept);
        EXPECT_EQ(field.cursorPosition(), c.kept.size());
        EXPECT_EQ(SynthNames::Printable(c.typed), c.kept.toStdString());
    }
    // Typed into the middle: the cursor stays behind what was typed.
    field.setText("AB");
    field.setCursorPosition(1);
    field.insert(QString::fromUtf8("x\u00e9y"));
    EXPECT_EQ(field.text(), "AxyB");
    EXPECT_EQ(field.cursorPosition(), 3);
}

}  // namespace
