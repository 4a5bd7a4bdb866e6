// Shared fixture of the bank manager tests: a fresh editor with full banks, no bank manager
// window yet, scripted file dialogs and message boxes, recorded notices and sent messages.
#pragma once
#include <QEvent>
#include <QMimeData>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "bankmgr/bank_manager_window.h"
#include "files/files_fixture.h"
#include "midi/recording_back_end.h"
#include "support/test_env.h"
#include "support/user_answers.h"

class BankManagerTest : public FilesTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The window, made through its accessor (opened, shown and activated).
    MBANK* Window();
    // Appends a program named name (its data from seed) to category cat, without showing it.
    static void LibAdd(int cat, const std::string& name, int seed);
    // The names of category cat, trailing blanks removed.
    static std::vector<std::string> LibNames(int cat);
    // What the list shows in column col, row by row.
    static std::vector<std::string> Column(const MBankList* list, int col);
    // Selects exactly these rows of the list (the selection handlers run).
    static void Select(MBankList* list, const std::vector<int>& rows);
    // Drops item on target as the platform would (enter, then drop when it was accepted);
    // returns whether the target took it. The item is deleted afterwards.
    static bool Drop(QWidget* target, QMimeData* item);
    // The same, dropped on the middle of that row of the list (scrolled to it first).
    static bool DropOnRow(MBankList* list, int row, QMimeData* item);
    // A drag item that no drag of this editor made.
    static QMimeData* ForeignItem(const std::string& text);
    // A mouse event as the window system hands it over: a press first gives the focus to the
    // widget under it that takes focus by clicking, then reaches the widget.
    static void SystemMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons held);
    // Shows the window and waits until it is the active window.
    static void Activate(QWidget* window);
    // The programs of the sent messages, as (command, bank, slot) of each program and name message.
    std::vector<std::string> SentSlots() const;
    // How many SysEx messages of that command were sent.
    int SentCount(int command) const;

    std::unique_ptr<SentLog> sent;
    std::unique_ptr<ScriptedMessageBox> box;
    BankManagerReach::Entries savedReach;
    // What is written into the synthesizer's bank reaches it: the editor's slots follow.
    DeliveringBackEnd synthesizer;
};

// The library list or bank list as the drop target the platform hands a drop to.
QWidget* DropTarget(MBankList* list);
