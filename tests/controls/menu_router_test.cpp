// MenuRouter: one handler per command, chosen by the view the user looks at.
#include "controls/menu_router.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// A window with a bank panel and an embedded editor, each registered under the same names as
// the window, and a field in each to hold the keyboard focus.
class RouterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* view : {panel, editor}) {
            layout->addWidget(view);
            new QLineEdit(view);
        }
        for (const char* name : {"Copy", "Paste"}) {
            router.Register(&window, MenuRouter::Owner::Window, name,
                            [this, name] { ran.push_back(std::string("window ") + name); });
            router.Register(panel, MenuRouter::Owner::BankPanel, name,
                            [this, name] { ran.push_back(std::string("panel ") + name); });
            router.Register(editor, MenuRouter::Owner::Editor, name,
                            [this, name] { ran.push_back(std::string("editor ") + name); });
        }
        window.show();
        QApplication::processEvents();
    }
    void Focus(QWidget* view)
    {
        view->findChild<QLineEdit*>()->setFocus();
        window.activateWindow();
        QApplication::processEvents();
    }

    QWidget window;
    QWidget* panel = new QWidget;
    QWidget* editor = new QWidget;
    MenuRouter router;
    std::vector<std::string> ran;
};

TEST_F(RouterTest, ExactlyOneHandlerRunsChosenByFocusThenWhatIsShown)
{
    // Both shown, the focus in the editor: the editor's.
    Focus(editor);
    if (!editor->findChild<QLineEdit*>()->hasFocus()) GTEST_SKIP() << "no window can take the focus here";
    EXPECT_TRUE(router.Run("Copy"));
    // The focus in the panel: the panel's.
    Focus(panel);
    EXPECT_TRUE(router.Run("Copy"));
    // The panel hidden, the editor shown: the editor's, wherever the focus is.
    panel->hide();
    EXPECT_TRUE(router.Run("Copy"));
    // Neither shown: the window's own.
    editor->hide();
    EXPECT_TRUE(router.Run("Paste"));
    EXPECT_EQ(ran, (std::vector<std::string>{"editor Copy", "panel Copy", "editor Copy", "window Paste"}));
}

TEST_F(RouterTest, AShownPanelComesBeforeAnEditorWithoutTheFocus)
{
    window.setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(router.Run("Copy"));
    EXPECT_EQ(ran, std::vector<std::string>{"panel Copy"});
    EXPECT_EQ(router.ChosenView("Copy"), panel);
}

TEST_F(RouterTest, UnavailableAndDestroyedHandlersArePassedOver)
{
    bool open = false;
    router.Register(
        &window, MenuRouter::Owner::Window, "Genetics", [this] { ran.push_back("genetics"); },
        [&open] { return open; });
    EXPECT_FALSE(router.Available("Genetics"));
    EXPECT_FALSE(router.Run("Genetics"));
    open = true;
    EXPECT_TRUE(router.Run("Genetics"));
    EXPECT_FALSE(router.Run("Nothing registered"));

    delete panel;
    delete editor;
    EXPECT_TRUE(router.Run("Copy"));
    EXPECT_EQ(ran, (std::vector<std::string>{"genetics", "window Copy"}));
}

}  // namespace
