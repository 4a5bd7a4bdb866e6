// Main window test set-up.
#include "mainwin/main_window_fixture.h"

#include "files/all_data_image.h"
#include "files/plain_message.h"
#include "flowpanel/flow_fixture.h"
#include "midi/identity_request.h"
#include "progedit/program_window_links.h"

namespace MainTest {

void Base::LoadBanks(int model)
{
    const Bytes file =
        TestEnv::ReadFile(TestEnv::ResourcesDir() + (model == 11 ? "/rovovezdata.dat" : "/presetrvl.rvl"));
    ASSERT_EQ(file.size(), AllDataLayout::kFullImage + 1);
    RUV_FileL_Module::PreLoadRovovez(file.substr(1));
}

void Base::SetUp()
{
    ProgramTest::Base::SetUp();
    savedHub_ = HubLinks::Installed();
    auto& hub = HubLinks::Installed();
    hub.ShowAbout = [this] { opened.push_back("ShowAbout"); };
    hub.RequestQuit = [this] { opened.push_back("RequestQuit"); };
    hub.CancelClose = [this] { return refuseClose; };
    hub.EndApplication = [this] { ++endings; };
    auto& links = ProgramWindowLinks::Installed();
    const auto record = [this](const char* what) { return [this, what] { opened.push_back(what); }; };
    links.ShowPhantomBanks = record("ShowPhantomBanks");
    links.ShowGenetics = record("ShowGenetics");
    links.ShowMorpher = record("ShowMorpher");
    links.ShowSnapshots = record("ShowSnapshots");
    PlainBox::SetRecorder([this](const std::string& text) { plainMessages.push_back(text); });
    Q_Declar::RUVKEY = 1;
    Q_Declar::ScreenRes = 1280;
}

void Base::TearDown()
{
    delete QMQ::existing();
    w = nullptr;
    PlainBox::SetRecorder(nullptr);
    HubLinks::Installed() = savedHub_;
    ProgramTest::Base::TearDown();
}

QMQ* Base::Open(int model)
{
    MakeWindows(model);
    LoadBanks(model);
    w = QMQ::get();
    w->show();
    QApplication::processEvents();
    // The activation's question who is there has left before the test's own messages.
    WaitUntil([] { return !IdentityRequest::Waiting(); });
    sent.clear();
    return w;
}

void Base::Choose(const char* item)
{
    // Opening the menus brings their items' enabling up to date.
    for (QMenu* menu : w->ShownBar()->Menus()) emit menu->aboutToShow();
    QAction* action = w->ShownBar()->Item(item);
    ASSERT_NE(action, nullptr) << item;
    ASSERT_TRUE(action->isEnabled()) << item;
    action->trigger();
}

void Base::Click(int bank, int row, bool contextual, int column)
{
    PrgGrdList* list = w->PRGX->PrgGrd[static_cast<std::size_t>(bank)];
    list->scrollTo(list->model()->index(row, column));
    const QPoint at = list->visualRect(list->model()->index(row, column)).center();
    FlowTest::Press(list->viewport(), at, contextual ? Qt::RightButton : Qt::LeftButton);
    FlowTest::Release(list->viewport(), at, contextual ? Qt::RightButton : Qt::LeftButton);
}

void Base::Type(QWidget* target, int key, const QString& text)
{
    FlowTest::Key(target, key, text);
}

std::vector<std::string> Names(const Listbox& list)
{
    std::vector<std::string> out;
    for (int r = 0; r < list.ListCount(); ++r) out.push_back(list.Cell(r, 1));
    return out;
}

}  // namespace MainTest
