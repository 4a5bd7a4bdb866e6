// Shared set-up of the transfer window tests: a fresh editor with its parameter tables built for
// a chosen model, the main window's panels, and none of the transfer windows left over.
#pragma once
#include <QCoreApplication>

#include "core/global_state.h"
#include "mainwin/main_window.h"
#include "params/param_tables.h"
#include "sysex/edit_buffer.h"
#include "sysex/sysex_fixture.h"
#include "transfer/global_settings_window.h"
#include "transfer/receive_window.h"
#include "transfer/transmit_window.h"
#include "transfer/write_combo_dialog.h"
#include "transfer/write_program_dialog.h"

namespace TransferTest {

// Deletes every transfer window at once (a closed one may still wait for its deferred delete).
inline void DropWindows()
{
    delete Glb::existing();
    delete writesnd::existing();
    delete WriteCmb::existing();
    delete M_REC::existing();
    delete M_TRN::existing();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What a receive that was closed or stopped leaves as it was: the first voice's program with an
// edit of its own, slot B006 and the current slot (A001). Put in place before the receive starts.
struct LeftAsItWas {
    Rovovez_Program edit, slot;

    static LeftAsItWas Prepare()
    {
        EditBuffer& voice = EditBuffer::Of(0);
        voice.Load(SysexTest::Pattern(192, 50), "MY EDIT");
        voice.SetParameter(10, 7);
        Q_Declar::Cur_SBn = 0;
        Q_Declar::Cur_SPr = 0;
        return {*voice.Program(), *Q_Declar::RVZ_PROG[1][5]};
    }
    void Expect() const
    {
        const EditBuffer& voice = EditBuffer::Of(0);
        ASSERT_TRUE(voice.Program());
        EXPECT_EQ(voice.Program()->Data, edit.Data);
        EXPECT_EQ(voice.Program()->Name, edit.Name);
        EXPECT_EQ(Q_Declar::SoundName[0], edit.Name);
        EXPECT_EQ(Q_Declar::RVZ_PROG[1][5]->Data, slot.Data);
        EXPECT_EQ(Q_Declar::RVZ_PROG[1][5]->Name, slot.Name);
        EXPECT_EQ(Q_Declar::Cur_SBn, 0);
        EXPECT_EQ(Q_Declar::Cur_SPr, 0);
    }
};

class WindowTest : public SysexTest::SysexTestBase
{
protected:
    void SetUp() override
    {
        SysexTestBase::SetUp();
        DropWindows();
        Model(10, 1);
        QLoadStr::LoadStrings();
        RUV_Labels_Module::LoadQMicroPar();
        QMQ::get();
    }
    void TearDown() override { DropWindows(); }
    // The model code and variant; the global value texts follow them, as when the model changes.
    static void Model(int type, int variant)
    {
        Q_Declar::ROVOVEZ_TYPE = type;
        Q_Declar::RUVKEY = variant;
        RUV_Labels_Module::LOAD_MAIN_DESC();
    }
};

}  // namespace TransferTest
