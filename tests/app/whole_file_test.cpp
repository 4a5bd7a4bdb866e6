// Whole-file helpers and the pop-up menu of texts.
#include "core/whole_file.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>

#include "controls/pop_click_menu.h"
#include "support/modal_answer.h"
#include "support/test_env.h"

namespace {

class WholeFileTest : public ::testing::Test
{
protected:
    void SetUp() override { TestEnv::ClearFolders(); }
    std::string Path(const std::string& name) { return TestEnv::SettingsDir() + "/" + name; }
};

TEST_F(WholeFileTest, SaveReplacesTheWholeContentEvenWhenShorter)
{
    const std::string path = Path("f.bin");
    Bytes binary;
    for (int v = 0; v < 256; ++v) binary += ByteOf(v);
    ASSERT_TRUE(Migration_Module::Save_File(path, binary));
    EXPECT_EQ(ZZZZZ::Open_File(path), binary);
    ASSERT_TRUE(ZZZZZ::Save_Settings(path, "ab"));
    EXPECT_EQ(ZZZZZ::Open_File(path), "ab");
    ASSERT_TRUE(Migration_Module::Save_File(path, ""));
    EXPECT_EQ(QFile(QString::fromStdString(path)).size(), 0);
}

TEST_F(WholeFileTest, FailedSaveLeavesWhatWasThereTellsTheUserAndReturnsFalse)
{
    // Targets that cannot become files whatever the permissions: a path below
    // a file, and a folder that holds a file.
    TestEnv::WriteFile(Path("plain.bin"), "old content");
    TestEnv::WriteFile(Path("folder/inner.bin"), "inner");
    for (const std::string& target : {Path("plain.bin/inside"), Path("folder")}) {
        ModalAnswer::ClickNext("OK");
        EXPECT_FALSE(Migration_Module::Save_File(target, "new")) << target;
        ModalAnswer::ClickNext("OK");
        EXPECT_FALSE(ZZZZZ::Save_Settings(target, "new")) << target;
    }
    ModalAnswer::ClickNext("OK");
    EXPECT_FALSE(Migration_Module::Save_File("", "new"));
    EXPECT_EQ(ZZZZZ::Open_File(Path("plain.bin")), "old content");
    EXPECT_EQ(ZZZZZ::Open_File(Path("folder/inner.bin")), "inner");
    EXPECT_EQ(ModalAnswer::Pending(), 0);
}

TEST_F(WholeFileTest, OpenGivesEmptyForMissingEmptyOrFolderPaths)
{
    TestEnv::WriteFile(Path("empty.bin"), "");
    for (const std::string& p : {Path("missing.bin"), Path("empty.bin"), TestEnv::SettingsDir(), std::string()})
        EXPECT_EQ(ZZZZZ::Open_File(p), "") << p;
}

TEST_F(WholeFileTest, FolderPathIsTheNativeAbsolutePath)
{
    const std::string path = Path("x.ini");
    EXPECT_EQ(Migration_Module::GetFolderPath(QFileInfo(QString::fromStdString(path))),
              QDir::toNativeSeparators(QString::fromStdString(path)).toStdString());
}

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
    ModalAnswer::Next([](QWidget* w) { w->close(); });
    EXPECT_EQ(Migration_Module::PopClickMenu({"Only"}, 0, 0), -1);
    EXPECT_EQ(ModalAnswer::Pending(), 0);
}

}  // namespace
