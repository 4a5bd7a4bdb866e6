// Shared set-up of the program edit window tests: the start-up tables, the windows of the
// model's voices, the entries to other windows as the shell leaves them, and file dialogs
// answered by the test.
#pragma once
#include <QApplication>
#include <functional>
#include <optional>
#include <string>

#include "files/file_dispatcher.h"
#include "flowpanel/flow_fixture.h"
#include "progedit/program_window.h"
#include "progedit/program_window_links.h"

namespace ProgramTest {

// A complete program record whose bytes (all below 100) follow from seed.
std::shared_ptr<Rovovez_Program> Program(int seed, const Bytes& name);

class Base : public FlowTest::Base
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the program edit windows as the start-up does (one, or four for model code 11).
    void MakeWindows(int model);
    // Shows a window and makes it the active one, as a click on it does.
    static void Activate(PRGS* window);
    // Answers every file dialog with path (nothing: cancelled); the titles asked are kept.
    void AnswerDialogs(std::optional<std::string> path);
    // A command of a window's menu bar, chosen as the user does.
    static void Choose(PRGS* window, const char* item);

    PRGS* win = nullptr;
    std::vector<std::string> dialogNames;  // suggested names of the dialogs asked

private:
    ProgramWindowLinks::Entries savedLinks_;
};

}  // namespace ProgramTest
