// The three sequencer windows as drawn with a known program (written to RV_SHOTS_DIR when set).
#include "support/ui/screenshot.h"

#include <QPushButton>

#include "core/bank_manager_state.h"
#include "files/sequence_template_files.h"
#include "sequencer_fixture.h"
#include "sysex/combo_module.h"
#include "sysex/program_entry.h"

namespace {

using SequencerShotTest = SequencerTest::Base;

TEST_F(SequencerShotTest, WindowsWithAKnownProgram)
{
    for (int s = 0; s < 64; ++s) Q_Declar::SEQ_PAR[0][s] = (s * 13) % 101;
    Q_Declar::SEQ_PAR[0][5] = 101;
    Q_Declar::SEQ_PAR[0][12] = 102;
    Q_Declar::SEQ_PAR[0][40] = 101;
    for (int n = 56; n <= 59; ++n) Q_Declar::PRG_PAR[0][n] = n - 50;
    Q_Declar::PRG_PAR[0][66] = 140;
    Bytes list;
    for (const char* name : {"Arpeggio Up", "Octave Jump", "Pulse Eight", "Random Walk"}) {
        Bytes r = name;
        r.resize(16, ' ');
        list += r + Bytes(64, '\x20') + MakeBytes({1, 2, 3, 4, 120, 6});
    }
    Load_Module::Filter_Sequence_Templates(list);
    RUV_Prog_Module::Disp_Sequence();
    SeqF* w = SeqF::get();
    w->show();
    for (int k = 0; k < 7; ++k) w->Runner(k);

    const QImage seq = Screenshot::Take(w, "sequencer");
    ASSERT_EQ(seq.size(), QSize(831, 617));
    // Step 6 of sequence 1 is a reset: a cyan band in its top rows.
    const QPoint row = w->SeqC[0]->mapTo(w, QPoint(0, 0));
    EXPECT_EQ(seq.pixelColor(row.x() + 28 * 5 + 10, row.y() + 8), QColor(0x00, 0xFF, 0xFF));

    SeqFun::get()->ShowOn(1);
    EXPECT_FALSE(Screenshot::Take(SeqFun::get(), "sequencer_functions").isNull());
    // In combo mode, after a function on voice 1 and a change to voice 2, Undo names its voice.
    Q_Declar::CUR_MODE = 1;
    SeqFun::get()->Invert->click();
    RUV_Combo_Module::Change_CHANNEL(1);
    EXPECT_EQ(SeqFun::get()->Undo->text(), "Undo Instrument 1");
    EXPECT_FALSE(Screenshot::Take(SeqFun::get(), "sequencer_functions_undo").isNull());
    Q_Declar::CUR_MODE = 0;
    SeqEdit::get()->ShowOn(0);
    SeqEdit::get()->SelectStep(3);
    EXPECT_FALSE(Screenshot::Take(SeqEdit::get(), "sequencer_edit").isNull());
}

}  // namespace
