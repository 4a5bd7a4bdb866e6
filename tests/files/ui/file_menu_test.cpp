// The file menus reach the dispatcher: bank items with their bank, single items with the current slot.
#include "files/ui/file_menu.h"

#include <QMenuBar>
#include <memory>

#include "core/global_state.h"
#include "files/file_dispatcher.h"
#include "files/files_fixture.h"
#include "midi/recording_back_end.h"
#include "support/test_env.h"

namespace {

class FileMenuTest : public FilesTest
{
protected:
    QAction* Item(QMenuBar& bar, const QString& path)
    {
        const QStringList parts = path.split('/');
        QList<QAction*> actions = bar.actions();
        QAction* found = nullptr;
        for (const QString& part : parts) {
            found = nullptr;
            for (QAction* a : actions)
                if (a->text().remove('&') == part) found = a;
            if (!found) return nullptr;
            if (found->menu()) actions = found->menu()->actions();
        }
        return found;
    }
};

TEST_F(FileMenuTest, ItemsCallTheDispatcherWithTheirKindAndBank)
{
    Records::FillMemory();
    Q_Declar::ROVOVEZ_TYPE = 11;
    QMenuBar bar;
    FileMenu::Populate(&bar);

    Answer(Path("c.rbp"));
    Item(bar, "Program/Save Program Bank/Program Bank C")->trigger();
    EXPECT_EQ(dialogs.back().title, "Save Rovovez Program Bank As");
    EXPECT_EQ(TestEnv::ReadFile(Path("c.rbp")).substr(5, 1), ByteOf(2));  // bank byte of C

    Answer(Path("c.rbp"));
    Item(bar, "Program/Load Program Bank To/Program Bank A")->trigger();
    EXPECT_EQ(Q_Declar::RVZ_PROG[0][0]->Data, Records::Program(256));

    Q_Declar::Cur_SBn = 1, Q_Declar::Cur_SPr = 4;
    Answer(Path("single.rvp"));
    Item(bar, "Program/Save Single Program")->trigger();
    EXPECT_EQ(dialogs.back().suggested, "B5 NAME");
    Q_Declar::Cur_SBn = 3, Q_Declar::Cur_SPr = 9;
    const DeliveringBackEnd synthesizer;  // the slot follows what reached it
    SentLog sent;
    Answer(Path("single.rvp"));
    Item(bar, "Program/Load Single Program")->trigger();
    EXPECT_EQ(Q_Declar::RVZ_PROG[3][9]->Data, Records::Program(132));
    EXPECT_EQ(Q_Declar::RVZ_PROG[3][9]->Name, Records::Name("single"));
    EXPECT_FALSE(sent.messages.empty());

    Answer(std::nullopt);
    Item(bar, "File/Load All Rovovez Data")->trigger();
    EXPECT_EQ(dialogs.back().title, "Load Rovovez All Data");
    ASSERT_NE(Item(bar, "Combo/Load Combo Bank To/Combo Bank C"), nullptr);

    QMenuBar rovovez;
    Q_Declar::ROVOVEZ_TYPE = 10;
    FileMenu::Populate(&rovovez);
    EXPECT_EQ(Item(rovovez, "Combo"), nullptr);
}

}  // namespace
