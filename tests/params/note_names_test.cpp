// Note names: sharps only, octave -2 at note 0, three entries past the MIDI range.
#include <gtest/gtest.h>

#include "tables_fixture.h"

namespace {

using NoteNamesTest = ParamTablesTest;

TEST_F(NoteNamesTest, NamesAtOctaveEdgesAndPastTheMidiRange)
{
    const struct {
        int note;
        const char* name;
    } cases[] = {
        {0, "C-2"}, {1, "C#-2"}, {11, "B-2"}, {12, "C-1"}, {23, "B-1"},  {24, "C0"},  {60, "C3"},
        {69, "A3"}, {70, "A#3"}, {120, "C8"}, {127, "G8"}, {128, "G#8"}, {129, "A8"}, {130, "A#8"},
    };
    for (const auto& c : cases) EXPECT_EQ(Q_Declar::KeyListCol[c.note], c.name) << "note " << c.note;
}

TEST_F(NoteNamesTest, EveryEntryIsFilledAndNoneIsAFlat)
{
    for (int n = 0; n <= 130; ++n) {
        const std::string& name = Q_Declar::KeyListCol[n];
        ASSERT_FALSE(name.empty()) << "note " << n;
        EXPECT_EQ(name.find('b'), std::string::npos) << name;
    }
}

}  // namespace
