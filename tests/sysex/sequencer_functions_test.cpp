// Sequencer functions over a range of steps with their undo, step entry from notes, and
// templates applied to the current voice: what is stored and the exact bytes sent.
#include "sysex/sequencer_functions.h"

#include "params/sequence_template.h"
#include "sysex/combo_module.h"
#include "sysex/sequencer_steps.h"
#include "sysex/sysex_fixture.h"

namespace {

using SeqFunctions::Function;
using Row = std::array<int, 16>;

class SequencerFunctionsTest : public SysexTest::SysexTestBase
{
protected:
    void SetUp() override
    {
        SysexTestBase::SetUp();
        for (int s = 0; s < 64; ++s) Limit(128 + s, 0, s < 16 ? 102 : 101);
        for (int n : {56, 57, 58, 59}) Limit(n, 0, 76);
        Limit(66, 30, 250);
        Limit(67, 0, 12);
        SysexTest::HoldVoices({true, true, true, true});  // the voices' programs
    }
    static void Limit(int n, int min, int max)
    {
        Q_Declar::SP_Min[n] = min;
        Q_Declar::SP_Max[n] = max;
    }
    // Sets sequence seq of voice v without sending.
    static void Steps(int v, int seq, const Row& row)
    {
        for (int s = 0; s < 16; ++s) Q_Declar::SEQ_PAR[v][seq * 16 + s] = row[s];
    }
    static Row StepsOf(int v, int seq)
    {
        Row row{};
        for (int s = 0; s < 16; ++s) row[s] = Q_Declar::SEQ_PAR[v][seq * 16 + s];
        return row;
    }
    std::vector<std::string> SentHex() const
    {
        std::vector<std::string> out;
        for (const Bytes& m : sent.messages) out.push_back(Hex(m));
        return out;
    }
};

const Row kRow = {10, 20, 30, 101, 50, 60, 70, 80, 90, 100, 0, 5, 102, 15, 25, 35};

TEST(SequencerTransforms, EachFunctionOverARange)
{
    std::mt19937 rng(1);
    const struct {
        Function fn;
        int from, to, fill;
        Row expected;
    } cases[] = {
        {Function::ShiftLeft, 1, 4, 0, {10, 30, 101, 50, 20, 60, 70, 80, 90, 100, 0, 5, 102, 15, 25, 35}},
        {Function::ShiftRight, 1, 4, 0, {10, 50, 20, 30, 101, 60, 70, 80, 90, 100, 0, 5, 102, 15, 25, 35}},
        {Function::Reverse, 0, 3, 0, {101, 30, 20, 10, 50, 60, 70, 80, 90, 100, 0, 5, 102, 15, 25, 35}},
        // The ends may be given the other way round.
        {Function::Reverse, 3, 0, 0, {101, 30, 20, 10, 50, 60, 70, 80, 90, 100, 0, 5, 102, 15, 25, 35}},
        // Markers keep their place and meaning under invert and fill.
        {Function::Invert, 2, 4, 0, {10, 20, 70, 101, 50, 60, 70, 80, 90, 100, 0, 5, 102, 15, 25, 35}},
        {Function::Fill, 10, 13, 42, {10, 20, 30, 101, 50, 60, 70, 80, 90, 100, 42, 42, 102, 42, 25, 35}},
        {Function::Fill, 0, 15, 101, kRow},  // a fill value outside 0-100 changes nothing
        {Function::ShiftLeft, 7, 7, 0, kRow},
        {Function::ShiftRight, 0, 15, 0, {35, 10, 20, 30, 101, 50, 60, 70, 80, 90, 100, 0, 5, 102, 15, 25}},
        // Out-of-range ends are brought to 0-15.
        {Function::Invert, -4, 99, 0, {90, 80, 70, 101, 50, 40, 30, 20, 10, 0, 100, 95, 102, 85, 75, 65}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SeqFunctions::Transform(kRow, c.from, c.to, c.fn, c.fill, rng), c.expected)
            << static_cast<int>(c.fn) << " " << c.from << "-" << c.to;
}

TEST(SequencerTransforms, RandomiseStaysInRangeLeavesMarkersAndRepeatsWithItsSeed)
{
    std::mt19937 a(7), b(7);
    const Row first = SeqFunctions::Transform(kRow, 0, 15, Function::Randomise, 0, a);
    EXPECT_EQ(first, SeqFunctions::Transform(kRow, 0, 15, Function::Randomise, 0, b));
    EXPECT_NE(first, kRow);
    for (int s = 0; s < 16; ++s) {
        if (kRow[s] > 100) {
            EXPECT_EQ(first[s], kRow[s]);
        } else {
            EXPECT_GE(first[s], 0);
            EXPECT_LE(first[s], 100);
        }
    }
    const Row part = SeqFunctions::Transform(kRow, 4, 5, Function::Randomise, 0, a);
    for (int s = 0; s < 16; ++s)
        if (s < 4 || s > 5) {
            EXPECT_EQ(part[s], kRow[s]);
        }
}

TEST_F(SequencerFunctionsTest, ChangedStepsAreSentOneByOneAndUndoPutsThemBack)
{
    Steps(0, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    Q_Declar::SeqFunSeq = 1;
    Q_Declar::SeqFunFrom = 2;
    Q_Declar::SeqFunTo = 4;
    RUV_Midi_Module::MidiExclRec(SysexTest::GlobalDump({}));  // an earlier dispatch: a function still sends
    sent.clear();
    SeqFunctions::Run(Function::Fill, 3);
    // Steps 2 and 4 change (18, 20); step 3 already holds 3 and is not sent.
    EXPECT_EQ(SentHex(), (std::vector<std::string>{"F0 01 20 01 08 12 03 00 F7", "F0 01 20 01 08 14 03 00 F7"}));
    EXPECT_EQ(StepsOf(0, 1), (Row{0, 1, 3, 3, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    ASSERT_TRUE(SeqFunctions::CanUndo());

    sent.clear();
    EXPECT_TRUE(SeqFunctions::Undo());
    EXPECT_EQ(SentHex(), (std::vector<std::string>{"F0 01 20 01 08 12 02 00 F7", "F0 01 20 01 08 14 04 00 F7"}));
    EXPECT_EQ(StepsOf(0, 1), (Row{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_FALSE(SeqFunctions::Undo());  // one level only

    // Undo belongs to the sequence it was made on, whatever is chosen since.
    SeqFunctions::Run(Function::Invert, 0);
    Q_Declar::SeqFunSeq = 3;
    sent.clear();
    EXPECT_TRUE(SeqFunctions::Undo());
    EXPECT_EQ(sent.messages.size(), 3u);
    EXPECT_EQ(StepsOf(0, 1)[2], 2);

    SeqFunctions::Run(Function::Reverse, 0);
    SeqFunctions::ReleaseUndo();
    EXPECT_FALSE(SeqFunctions::CanUndo());
}

TEST_F(SequencerFunctionsTest, UndoGoesBackToTheVoiceItsValuesCameFrom)
{
    Q_Declar::CUR_MODE = 1;
    Q_Declar::CUR_CHANNEL = 1;
    Steps(1, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    Steps(2, 0, {60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75});
    Q_Declar::SeqFunSeq = 0;
    Q_Declar::SeqFunFrom = 0;
    Q_Declar::SeqFunTo = 1;
    SeqFunctions::Run(Function::Fill, 40);
    // The combo editor (or the synthesizer) makes voice 3 current before Undo.
    RUV_Combo_Module::Change_CHANNEL(2);
    sent.clear();
    ASSERT_TRUE(SeqFunctions::CanUndo());
    EXPECT_TRUE(SeqFunctions::Undo());
    EXPECT_EQ(SentHex(), (std::vector<std::string>{"F0 01 20 01 51 01 F7", "F0 01 20 01 08 00 01 00 F7",
                                                   "F0 01 20 01 51 01 F7", "F0 01 20 01 08 01 02 00 F7"}));
    EXPECT_EQ(StepsOf(1, 0), (Row{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(StepsOf(2, 0), (Row{60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75}));
    EXPECT_EQ(Q_Declar::CUR_CHANNEL, 2);

    // Where the values cannot go back to their voice (the synthesizer's one edit buffer of
    // program mode holds another voice's program), Undo is forgotten and sends nothing.
    const struct {
        int modeRun, voiceRun, modeUndo, voiceUndo;
        bool undone;
    } cases[] = {{1, 0, 0, 0, false}, {0, 0, 1, 0, false}, {0, 0, 0, 3, false}, {0, 2, 0, 2, true}};
    for (const auto& c : cases) {
        Q_Declar::CUR_MODE = c.modeRun;
        Q_Declar::CUR_CHANNEL = c.voiceRun;
        SeqFunctions::Run(Function::Fill, 30);
        Q_Declar::CUR_MODE = c.modeUndo;
        Q_Declar::CUR_CHANNEL = c.voiceUndo;
        sent.clear();
        EXPECT_EQ(SeqFunctions::CanUndo(), c.undone) << c.modeRun << c.voiceRun << c.modeUndo << c.voiceUndo;
        EXPECT_EQ(SeqFunctions::Undo(), c.undone);
        EXPECT_EQ(sent.messages.empty(), !c.undone);
        EXPECT_FALSE(SeqFunctions::CanUndo());
    }
}

TEST_F(SequencerFunctionsTest, FunctionsInComboModeReachTheCurrentAndSyncedVoices)
{
    Q_Declar::CUR_MODE = 1;
    Q_Declar::CUR_CHANNEL = 2;
    Q_Declar::syncedit = {0, 0, 0, 0, 0, 1, 0, 0};
    Steps(2, 0, {101, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    Q_Declar::SeqFunSeq = 0;
    Q_Declar::SeqFunFrom = 0;
    Q_Declar::SeqFunTo = 1;
    SeqFunctions::Run(Function::ShiftLeft, 0);
    const std::vector<std::string> expected = {
        "F0 01 20 01 51 01 F7", "F0 01 20 01 08 00 02 03 F7", "F0 01 20 01 51 02 F7", "F0 01 20 01 08 00 02 03 F7",
        "F0 01 20 01 51 01 F7", "F0 01 20 01 08 01 05 06 F7", "F0 01 20 01 51 02 F7", "F0 01 20 01 08 01 05 06 F7",
    };
    EXPECT_EQ(SentHex(), expected);
    EXPECT_EQ(Q_Declar::SEQ_PAR[1][1], 101);
    EXPECT_EQ(Q_Declar::SEQ_PAR[0][1], 0);
}

TEST_F(SequencerFunctionsTest, StepEntryTakesNotesWithinRangeAndWrapsAfterTheLastStep)
{
    const struct {
        int note, octave, value;
    } notes[] = {{24, -2, 0}, {25, -2, 2},  {74, -2, 100}, {75, -2, -1},   {23, -2, -1},
                 {0, 0, 0},   {50, 0, 100}, {60, -5, 0},   {110, -5, 100}, {127, 0, -1}};
    for (const auto& c : notes) EXPECT_EQ(SeqFunctions::NoteValue(c.note, c.octave), c.value) << c.note;

    SeqFunctions::StepEntry entry{2, 14};
    EXPECT_TRUE(entry.Enter(40));
    EXPECT_EQ(entry.step, 15);
    EXPECT_FALSE(entry.Enter(101));  // markers are set on the step controls
    EXPECT_FALSE(entry.Enter(-1));
    EXPECT_EQ(entry.step, 15);
    EXPECT_TRUE(entry.Enter(100));
    EXPECT_EQ(entry.step, 0);
    EXPECT_EQ(Q_Declar::SEQ_PAR[0][46], 40);
    EXPECT_EQ(Q_Declar::SEQ_PAR[0][47], 100);
    EXPECT_EQ(SentHex(), (std::vector<std::string>{"F0 01 20 01 08 2E 08 02 F7", "F0 01 20 01 08 2F 04 06 F7"}));
}

Bytes Template(const std::string& name, int stepBase, std::array<int, 6> parameters)
{
    Bytes r = name;
    r.resize(16, ' ');
    for (int s = 0; s < 64; ++s) r += ByteOf((stepBase + s) % 100);
    for (int p : parameters) r += ByteOf(p);
    return r;
}

TEST_F(SequencerFunctionsTest, TemplateGoesToTheCurrentVoiceAndItsSyncedVoicesWithinLimits)
{
    Q_Declar::CUR_MODE = 1;
    Q_Declar::CUR_CHANNEL = 2;
    Q_Declar::syncedit = {0, 0, 0, 1, 1, 0, 0, 0};  // steps synced to voice 0, parameters to voice 3
    Bytes record = Template("WALK", 0, {1, 75, 200, 3, 10, 40});
    record[16 + 5] = static_cast<char>(200);  // a step above its largest value
    RUV_Seq_Module::ApplyTemplate(record);

    EXPECT_EQ(Q_Declar::SEQ_PAR[2][0], 0);
    EXPECT_EQ(Q_Declar::SEQ_PAR[2][5], 102);
    EXPECT_EQ(Q_Declar::SEQ_PAR[2][63], 63);
    EXPECT_EQ(Q_Declar::SEQ_PAR[0][63], 63);
    EXPECT_EQ(Q_Declar::SEQ_PAR[1][63], 0);
    EXPECT_EQ(Q_Declar::PRG_PAR[2][58], 76);
    EXPECT_EQ(Q_Declar::PRG_PAR[2][66], 30);
    EXPECT_EQ(Q_Declar::PRG_PAR[2][67], 12);
    EXPECT_EQ(Q_Declar::PRG_PAR[3][67], 12);

    const auto hex = SentHex();
    ASSERT_EQ(hex.size(), 64u * 4 + 6u * 4);
    EXPECT_EQ(hex[0], "F0 01 20 01 51 00 F7");
    EXPECT_EQ(hex[1], "F0 01 20 01 08 00 00 00 F7");
    EXPECT_EQ(hex[2], "F0 01 20 01 51 02 F7");
    EXPECT_EQ(hex[3], "F0 01 20 01 08 00 00 00 F7");
    EXPECT_EQ(hex[4 * 5 + 3], "F0 01 20 01 08 05 06 06 F7");
    EXPECT_EQ(hex[256 + 0], "F0 01 20 01 51 02 F7");
    EXPECT_EQ(hex[256 + 1], "F0 01 20 01 01 38 01 00 F7");
    EXPECT_EQ(hex[256 + 2], "F0 01 20 01 51 03 F7");
    EXPECT_EQ(hex.back(), "F0 01 20 01 01 43 0C 00 F7");

    sent.clear();
    RUV_Seq_Module::ApplyTemplate(record.substr(0, 85));  // too short: nothing
    EXPECT_TRUE(sent.messages.empty());
}

TEST(SequenceTemplateRecord, FieldsAndLimits)
{
    Bytes r = Template("ABC", 50, {80, 1, 2, 3, 251, 13});
    r[16] = static_cast<char>(103);
    r[16 + 16] = static_cast<char>(102);
    EXPECT_EQ(SeqTemplateRecord::Name(r), "ABC             ");
    EXPECT_EQ(SeqTemplateRecord::Step(r, 63), (50 + 63) % 100);
    EXPECT_EQ(SeqTemplateRecord::Step(r, 64), -1);
    EXPECT_EQ(SeqTemplateRecord::Parameter(r, 66), 251);
    EXPECT_EQ(SeqTemplateRecord::Parameter(r, 60), -1);
    const Bytes c = SeqTemplateRecord::Clamped(r);
    EXPECT_EQ(SeqTemplateRecord::Step(c, 0), 102);
    EXPECT_EQ(SeqTemplateRecord::Step(c, 16), 101);  // off exists only in the first sequence
    EXPECT_EQ(SeqTemplateRecord::Parameter(c, 56), 76);
    EXPECT_EQ(SeqTemplateRecord::Parameter(c, 66), 250);
    EXPECT_EQ(SeqTemplateRecord::Parameter(c, 67), 12);
    EXPECT_EQ(SeqTemplateRecord::Name(c), SeqTemplateRecord::Name(r));
    EXPECT_EQ(SeqTemplateRecord::Clamped("short"), "short");
}

// Steps of a voice whose edit buffer holds no program are not known: no function runs on them.
TEST_F(SequencerFunctionsTest, NoFunctionRunsOnAVoiceThatHoldsNoProgram)
{
    Steps(0, 1, kRow);
    EditBuffer::Of(0).Release();
    Q_Declar::SeqFunSeq = 1;
    Q_Declar::SeqFunFrom = 0;
    Q_Declar::SeqFunTo = 15;
    for (Function fn : {Function::ShiftLeft, Function::Reverse, Function::Invert, Function::Fill, Function::Randomise})
        SeqFunctions::Run(fn, 7);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(StepsOf(0, 1), kRow);
    EXPECT_FALSE(SeqFunctions::CanUndo());
    EXPECT_FALSE(EditBuffer::Of(0).Held());
}

}  // namespace
