// The command list and what the commands share.
#include "commands/commands.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <algorithm>

#include "core/global_state.h"
#include "mainwin/main_menu_bars.h"
#include "mainwin/main_window.h"
#include "midi/sim_synth.h"
#include "support/test_env.h"

namespace Commands {

const std::vector<Command>& All()
{
    static const std::vector<Command> all = [] {
        std::vector<Command> list;
        AddProgramCommands(list);
        AddTransferCommands(list);
        AddWaveCommands(list);
        AddComboCommands(list);
        AddLinkCommands(list);
        AddFileCommands(list);
        return list;
    }();
    return all;
}

const Command* Find(const std::string& name)
{
    for (const Command& c : All())
        if (c.name == name) return &c;
    return nullptr;
}

int Draw(Driver& d, int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(d.Random());
}

QAction* MainItem(const QString& name)
{
    QMQ* main = QMQ::existing();
    if (!main || !main->isVisible() || !main->ShownBar()) return nullptr;
    // Opening the menus refreshes which items are enabled.
    for (QMenu* menu : main->ShownBar()->Menus()) emit menu->aboutToShow();
    QAction* item = main->ShownBar()->Item(name);
    return item && item->isEnabled() ? item : nullptr;
}

bool ChooseMain(const QString& name)
{
    QAction* item = MainItem(name);
    if (!item) return false;
    Activate(QMQ::existing());
    item->trigger();
    return true;
}

void Activate(QWidget* w)
{
    if (!w || !w->isVisible() || w->isActiveWindow()) return;
    w->activateWindow();
    WaitUntil([w] { return !w->isVisible() || w->isActiveWindow(); });
}

void Click(QWidget* w, QPoint at)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

void ClickRow(QAbstractItemView* list, int row, int column)
{
    const QModelIndex index = list->model()->index(row, column);
    list->scrollTo(index);
    Click(list->viewport(), list->visualRect(index).center());
}

void NothingTaken(Driver& d, const std::string& what, const std::string& rule, const std::vector<std::string>& places,
                  const std::vector<int>& commands)
{
    d.Then([&d, what, rule, places, commands](const State& after) {
        for (const Bytes& m : d.HeardThisStep())
            if (m.size() > 4 && U8(m, 0) == 0xF0 && U8(m, 1) == 0x01 &&
                std::find(commands.begin(), commands.end(), U8(m, 4)) != commands.end())
                d.Fail(rule, what + " sent what holds nothing to the synthesizer: " + Hex(m.substr(0, 12)) + " ...");
        for (const auto& [key, value] : after)
            for (const std::string& prefix : places)
                if (key.rfind(prefix, 0) == 0 && d.Before().at(key) != value)
                    d.Fail(rule, what + " stored what holds nothing: " + Describe(key, d.Before().at(key), value));
    });
}

Bytes Clamped(const Bytes& program)
{
    return SimSynth::WithinLimits(program);
}

bool Answers(Driver& d)
{
    return d.Expected().plugged && !d.Expected().silent;
}

std::string CurrentSlot()
{
    return Slot(Q_Declar::Cur_SBn, Q_Declar::Cur_SPr);
}

}  // namespace Commands
