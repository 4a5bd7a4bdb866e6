// End to end on JACK: an offspring auditioned in the Program Genetics window and a Morpher step
// reach the simulated synthesizer's edit buffer.
#include "genetics_fixture.h"
#include "midi/jack_fixture.h"
#include "sysex/packing.h"

namespace {

class GeneticsJackTest : public JackTest
{
protected:
    void SetUp() override
    {
        JackTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        BuildParamTables();
        GeneticsTest::FillBanks();
        ProgramGenetics::FixedSeed = 11;
        SaveChoice(kSynthOut, kSynthIn);
        Midi_OSX_Module::Initialize_Midi_OSX();
        ASSERT_TRUE(ServerAnswered());
        ASSERT_GE(Midi_Module::MIDI_OUT_NUMBER, 0);
        ASSERT_TRUE(SynthPortsConnected());
    }
    // The edit-buffer dumps the synthesizer heard, unpacked to program data.
    std::vector<Bytes> EditBuffersHeard(std::size_t count)
    {
        WaitFor([&] { return Heard().size() >= count; });
        return Heard();
    }
    std::vector<Bytes> Heard()
    {
        std::vector<Bytes> data;
        for (const Bytes& m : synth->Received())
            if (m.size() > 6 && U8(m, 4) == 0x03) data.push_back(RUV_Zip::UnPackData(m.substr(5, m.size() - 6)));
        return data;
    }
};

TEST_F(GeneticsJackTest, AnAuditionedOffspringAndAMorphStepReachTheEditBuffer)
{
    SndMut* w = SndMut::get();
    w->PrList[0]->SetListIndex(12);
    w->PrList[1]->SetListIndex(70);
    w->GenR_Action(0);
    ASSERT_EQ(w->Kids->ListCount(), 128);
    w->Kids->SetListIndex(33);
    const auto heard = EditBuffersHeard(1);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], Q_Declar::MW_Kid[33]->Data);

    Morpher* m = Morpher::get();
    m->qSv->setValue(60);
    const auto both = EditBuffersHeard(2);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[1], MorpherModule::Morphers[60]->Data);
}

}  // namespace
