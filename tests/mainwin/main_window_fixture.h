// Shared set-up of the main window tests: the start-up tables, the editor's banks filled from a
// factory image, the program edit windows, the main window open and shown, the shell's links
// replaced by recorders, and the messages sent.
#pragma once
#include <QApplication>
#include <QMenu>
#include <map>
#include <string>
#include <vector>

#include "combos/combo_banks_panel.h"
#include "combos/combo_editor_panel.h"
#include "core/slot_label.h"
#include "flowpanel/flow_fixture.h"
#include "mainwin/hub_links.h"
#include "mainwin/main_menu_bars.h"
#include "mainwin/main_window.h"
#include "midi/key_notes.h"
#include "midi/recording_back_end.h"
#include "progedit/program_window_fixture.h"
#include "progedit/slot_commands.h"
#include "support/user_answers.h"
#include "sysex/combo_module.h"
#include "sysex/dispatcher.h"

namespace MainTest {

class Base : public ProgramTest::Base
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Fills banks A-D (names included) and the combo banks from the model's factory image.
    static void LoadBanks(int model);
    // Makes and shows the main window of the model's edition (its program edit windows first);
    // what its opening sent is forgotten.
    QMQ* Open(int model = 10);
    // A command item of the bar on show, chosen as the user does.
    void Choose(const char* item);
    // A click on a row of a bank list (column 1 unless said), or a contextual click.
    void Click(int bank, int row, bool contextual = false, int column = 1);
    // A key typed into a widget.
    static void Type(QWidget* w, int key, const QString& text = QString());

    // Every window or action a link was asked for, by name ("ShowAbout", "ShowGenetics", ...).
    std::vector<std::string> opened;
    bool refuseClose = false;  // the quit question's answer: keep the window open
    int endings = 0;           // times the application was ended
    std::vector<std::string> plainMessages;

    QMQ* w = nullptr;
    // What is written or transmitted reaches the synthesizer (a test on JACK chooses its own).
    DeliveringBackEnd synthesizer;

private:
    HubLinks::Entries savedHub_;
};

// The main window's bank list's name column, rows 0-127.
std::vector<std::string> Names(const Listbox& list);

}  // namespace MainTest
