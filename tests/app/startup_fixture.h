// Fixture of the start-up tests: a fresh editor with no windows, no settings
// files and no notices left from an earlier start.
#pragma once
#include <gtest/gtest.h>

#include "app/application.h"
#include "app/quit_sequence.h"
#include "app/splash_window.h"
#include "core/global_state.h"
#include "mainwin/main_window.h"
#include "progedit/program_window.h"
#include "support/test_env.h"
#include "support/ui/modal_answer.h"

class StartupFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Q_Declar::ResetAll();
        TestEnv::ClearFolders();
        intr::Notices.clear();
    }
    // Also called inside tests that run several starts in a row.
    void TearDown() override
    {
        EXPECT_EQ(ModalAnswer::Pending(), 0);
        for (auto& w : ModPop::PrgWin) {
            delete w;
            w = nullptr;
        }
        if (intr::existing()) delete intr::existing();
        if (QMQ::existing()) QMQ::existing()->hide();
        intr::Notices.clear();
    }
    // A whole start of the editor (edition 10), its splash's timer run by hand to the main window;
    // the end of the quit recorded, not carried out.
    static void StartWhole()
    {
        Migration_Module::QUITED = false;
        Q_Declar::RUVKEY = 1;
        App::Event_Open(10);
        intr* splash = intr::get();
        splash->Timer3->stop();
        for (int tick = 0; tick < 4; ++tick) splash->Timer3_Action();
    }
};
