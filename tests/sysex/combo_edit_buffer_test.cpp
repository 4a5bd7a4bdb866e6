// Whether the combo edit buffer holds a combo: each way a whole combo gets into it, and the
// values that make none (an edit, a combo of a bulk receive, an incomplete one).
#include "sysex/combo_edit_buffer.h"

#include <functional>

#include "params/param_tables.h"
#include "sysex/combo_display.h"
#include "sysex/combo_module.h"
#include "sysex/object_senders.h"
#include "sysex/sysex_messages.h"
#include "sysex_fixture.h"

namespace {

using RUV_Midi_Module::MidiExclRec;
using SysexTest::Pattern;

struct Way {
    const char* name;
    std::function<void()> run;
    bool holds;  // whether the buffer holds a combo afterwards
};

void PrintTo(const Way& way, std::ostream* out)
{
    *out << way.name;
}

// 64 voice bytes within every combo parameter's range, then the name.
Bytes Combo(const Bytes& name)
{
    return Bytes(64, '\x01') + name;
}

const Way kWays[] = {
    {"EditBufferReceived",
     [] { MidiExclRec(RUV_SysexMessage::ComboEditBufferDumpMessage(RUV_Zip::PackData(Combo("RECEIVED        ")))); },
     true},
    {"SlotChosenAndAnswered",
     [] { MidiExclRec(RUV_SysexMessage::ComboDumpMessage(1, 20, RUV_Zip::PackData(Combo("RECEIVED        ")))); },
     true},
    {"LoadedPastedOrInitialised", [] { ZZZZZ::Send_Edit_Combo(Combo("OLD NAME        "), "RECEIVED", true); }, true},
    {"ParameterEdited", [] { RUV_Combo_Module::CMB_Parameter(1, 6, 120); }, false},
    {"ParameterReported",
     [] {
         Q_Declar::EchoGuard guard;
         RUV_Combo_Module::CMB_Parameter(1, 6, 120);
     },
     false},
    {"ComboOfABulkReceive",
     [] {
         Q_Declar::Receive_ON = true;
         MidiExclRec(RUV_SysexMessage::ComboDumpMessage(1, 20, RUV_Zip::PackData(Combo("RECEIVED        "))));
         Q_Declar::Receive_ON = false;
     },
     false},
    {"IncompleteComboSent", [] { ZZZZZ::Send_Edit_Combo(Bytes(10, 1), "RECEIVED", true); }, false},
};

class ComboEditBufferTest : public SysexTest::SysexTestBase, public ::testing::WithParamInterface<Way>
{
protected:
    void SetUp() override
    {
        SysexTestBase::SetUp();
        QLoadStr::LoadStrings();
        RUV_Labels_Module::LoadQMicroPar();
        Q_Declar::ROVOVEZ_TYPE = 11;
        Q_Declar::CUR_MODE = 1;
    }
};

TEST_P(ComboEditBufferTest, HoldsACombosOnlyOnceAWholeOneCameIn)
{
    ASSERT_FALSE(ComboEditBuffer::Held());
    GetParam().run();
    EXPECT_EQ(ComboEditBuffer::Held(), GetParam().holds);
    const auto combo = ComboEditBuffer::Combo();
    ASSERT_EQ(combo.has_value(), GetParam().holds);
    if (!combo) return;
    // Its combo: the values it holds, under the name the combo editor shows.
    EXPECT_EQ(combo->Data, Combo("RECEIVED        "));
    EXPECT_EQ(combo->Name, "RECEIVED        ");
    ComboDisplay::ShowEditedName("RENAMED");
    EXPECT_EQ(ComboEditBuffer::Combo()->Name, "RENAMED         ");
}

INSTANTIATE_TEST_SUITE_P(EveryWay, ComboEditBufferTest, ::testing::ValuesIn(kWays),
                         [](const ::testing::TestParamInfo<Way>& info) { return std::string(info.param.name); });

}  // namespace
