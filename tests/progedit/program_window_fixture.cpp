// Program edit window test set-up.
#include "progedit/program_window_fixture.h"

#include "core/single_instance.h"
#include "flowpanel/zoom_window.h"
#include "progedit/program_menu_bar.h"

namespace ProgramTest {

std::shared_ptr<Rovovez_Program> Program(int seed, const Bytes& name)
{
    auto p = std::make_shared<Rovovez_Program>();
    Bytes data;
    for (int i = 0; i < 192; ++i) data += ByteOf((i * 7 + seed) % 100);
    p->SetData(data);
    p->Name = name;
    return p;
}

void Base::SetUp()
{
    FlowTest::Base::SetUp();
    savedLinks_ = ProgramWindowLinks::Installed();
    Q_Declar::ScreenRes = 1920;
    MakeWindows(10);
}

void Base::TearDown()
{
    Files_Module::SetDialogHook(nullptr);
    ProgramWindowLinks::Installed() = savedLinks_;
    for (auto& w : ModPop::PrgWin) {
        delete w;
        w = nullptr;
    }
    win = nullptr;
    if (Flash* zoom = Flash::existing()) zoom->hide();
    FlowTest::Base::TearDown();
}

void Base::MakeWindows(int model)
{
    for (auto& w : ModPop::PrgWin) {
        delete w;
        w = nullptr;
    }
    Q_Declar::ROVOVEZ_TYPE = model;
    const int count = model == 11 ? 4 : 1;
    for (int voice = 0; voice < count; ++voice) {
        auto* window = new PRGS;
        window->cc_x = voice;
        ModPop::PrgWin[voice] = window;
    }
    win = ModPop::PrgWin[0];
}

void Base::Activate(PRGS* window)
{
    window->show();
    window->activateWindow();
    for (int i = 0; i < 20 && !window->isActiveWindow(); ++i) QApplication::processEvents();
    ASSERT_TRUE(window->isActiveWindow());
}

void Base::AnswerDialogs(std::optional<std::string> path)
{
    Files_Module::SetDialogHook([this, path](int, const std::string&, const FileType&, const std::string& suggested) {
        dialogNames.push_back(suggested);
        return path;
    });
}

void Base::Choose(PRGS* window, const char* item)
{
    QAction* action = window->Bar->Item(item);
    ASSERT_NE(action, nullptr) << item;
    action->trigger();
}

}  // namespace ProgramTest
