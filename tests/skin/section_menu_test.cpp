// The section menu of the flow panel: picks a section 1-15; the header line and dismissing give 0.
#include "skin/section_menu.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <functional>

#include "skin/popup_menu.h"

namespace {

struct Pick {
    int section;
    QStringList shown;
};

Pick Select(int index)
{
    auto shown = std::make_shared<QStringList>();
    std::function<void()> poll;
    poll = [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            QTimer::singleShot(5, poll);
            return;
        }
        for (QAction* a : menu->actions()) shown->push_back(a->text());
        if (index < 0) {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(menu, &esc);
            return;
        }
        menu->setActiveAction(menu->actions().at(index));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(menu, &enter);
    };
    QTimer::singleShot(0, poll);
    const int section = Flow_Graf_Module::SelectFlash(200, 150);
    return {section, *shown};
}
}  // namespace

TEST(SectionMenu, ListsTheHeaderAndFifteenSectionsInOrder)
{
    const Pick p = Select(3);
    ASSERT_EQ(p.shown.size(), 16);
    EXPECT_EQ(p.shown.front(), "(mouse over and click your right mouse button)");
    EXPECT_EQ(p.shown.at(1), "OSCILLATORS");
    EXPECT_EQ(p.shown.at(11), "HP FILTER - FEEDBACK -DIST");
    EXPECT_EQ(p.shown.back(), "CONTROLS");
    EXPECT_EQ(p.section, 3);
}

TEST(SectionMenu, ReturnsTheChosenSectionOrZero)
{
    EXPECT_EQ(Select(1).section, 1);
    EXPECT_EQ(Select(15).section, 15);
    EXPECT_EQ(Select(0).section, 0);   // the header line is no section
    EXPECT_EQ(Select(-1).section, 0);  // dismissed
}

TEST(SectionMenu, EachCallRebuildsTheSharedMenu)
{
    New_Declarations::BaseMenu = {"stale", 7, {{"old item", 99, {}}}};
    Select(-1);
    ASSERT_EQ(New_Declarations::BaseMenu.items.size(), 16u);
    for (int tag = 0; tag < 16; ++tag) {
        EXPECT_EQ(New_Declarations::BaseMenu.items[tag].tag, tag);
        EXPECT_EQ(New_Declarations::BaseMenu.items[tag].text, Flow_Graf_Module::SectionNames()[tag]);
    }
}

// Builders of other menus share the same pop-up path: an item of a submenu is returned too.
TEST(SectionMenu, PopupMenuReturnsItemsOfSubmenus)
{
    New_Declarations::MenuItem menu{"", 0, {{"LFO", 0, {{"LFO 1", 40, {}}, {"LFO 2", 41, {}}}}, {"Off", 5, {}}}};
    auto press = [](QWidget* w, int key) {
        QKeyEvent ev(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(w, &ev);
    };
    QMenu* top = nullptr;
    std::function<void()> poll;
    poll = [&] {
        auto* up = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!up || (top && up == top)) {
            QTimer::singleShot(5, poll);
            return;
        }
        if (!top) {  // open the submenu from the top level
            top = up;
            top->setActiveAction(top->actions().at(0));
            press(top, Qt::Key_Right);
            QTimer::singleShot(5, poll);
            return;
        }
        up->setActiveAction(up->actions().at(1));
        press(up, Qt::Key_Return);
    };
    QTimer::singleShot(0, poll);
    const New_Declarations::MenuItem* chosen = PopupMenu::Show(menu, QPoint(100, 100));
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->tag, 41);
}
