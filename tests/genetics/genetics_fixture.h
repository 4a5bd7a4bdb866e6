// The genetics suite's editor: four banks of known programs, the parameter tables, the plain
// box recorded, and neither genetics window made.
#pragma once
#include <gtest/gtest.h>

#include "core/global_state.h"
#include "core/program_genetics.h"
#include "files/plain_message.h"
#include "genetics/genetics_window.h"
#include "genetics/morpher_window.h"
#include "params/tables_fixture.h"
#include "sysex/packing.h"
#include "sysex/sysex_messages.h"

namespace GeneticsTest {

// Program p of bank b: every byte (b * 128 + p) % 100, named "B<b>P<p>".
inline Q_Declar::ProgramRef Known(int b, int p)
{
    auto program = std::make_shared<Rovovez_Program>();
    program->SetData(Bytes(192, static_cast<char>((b * 128 + p) % 100)));
    program->Name = "B" + std::to_string(b) + "P" + std::to_string(p);
    program->Name.resize(16, ' ');
    return program;
}

inline void FillBanks()
{
    for (int b = 0; b < 4; ++b)
        for (int p = 0; p < 128; ++p) Q_Declar::RVZ_PROG[b][p] = Known(b, p);
}

// The edit-buffer dump that auditions program.
inline Bytes EditDump(const Rovovez_Program& program)
{
    return RUV_SysexMessage::EditBufferDumpMessage(RUV_Zip::PackData(program.Data));
}

// The edit-buffer dumps among sent messages (an audition also asks for the slot's name).
inline std::vector<Bytes> EditDumps(const std::vector<Bytes>& sent)
{
    std::vector<Bytes> dumps;
    for (const Bytes& m : sent)
        if (m.size() > 5 && U8(m, 4) == 0x03) dumps.push_back(m);
    return dumps;
}

}  // namespace GeneticsTest

class GeneticsWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BuildParamTables();
        Q_Declar::QHEAD = MakeBytes({0xF0, 0x01, 0x20, 0x01});
        GeneticsTest::FillBanks();
        ProgramGenetics::FixedSeed = 5;
        PlainBox::SetRecorder([this](const std::string& text) { told.push_back(text); });
    }
    void TearDown() override { PlainBox::SetRecorder(nullptr); }

    std::vector<std::string> told;
};
