// The pop-up menu of texts at the mouse.
#include "controls/pop_click_menu.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

#include "support/ui/modal_answer.h"

namespace {

TEST(PopClickMenuTest, ReturnsTheChosenIndexOrMinusOne)
{
    EXPECT_EQ(Migration_Module::PopClickMenu({}, 0, 0), -1);  // no menu shown, nothing to answer

    auto choose = [](const QString& text) {
        return [text](QWidget* w) {
            auto* menu = qobject_cast<QMenu*>(w);
            ASSERT_TRUE(menu);
            for (QAction* a : menu->actions())
                if (a->text() == text) menu->setActiveAction(a);
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(menu, &enter);
        };
    };
    ModalAnswer::Next(choose("Only"));
    EXPECT_EQ(Migration_Module::PopClickMenu({"Only"}, 3, 4), 0);
    ModalAnswer::Next(choose("Third"));
    EXPECT_EQ(Migration_Module::PopClickMenu({"First", "Second", "Third"}, 0, 0), 2);
    // A "-" is a separator: it keeps its place in the indexes and cannot be chosen.
    QStringList shown;
    ModalAnswer::Next([&shown, choose](QWidget* w) {
        for (QAction* a : qobject_cast<QMenu*>(w)->actions()) shown.push_back(a->isSeparator() ? "-" : a->text());
        choose("After")(w);
    });
    EXPECT_EQ(Migration_Module::PopClickMenu({"Before", "-", "After"}, 0, 0), 2);
    EXPECT_EQ(shown, (QStringList{"Before", "-", "After"}));
    ModalAnswer::Next([](QWidget* w) { w->close(); });
    EXPECT_EQ(Migration_Module::PopClickMenu({"Only"}, 0, 0), -1);
    EXPECT_EQ(ModalAnswer::Pending(), 0);
}

}  // namespace
