// The model choice, About window and application menu bar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>

#include "app/about_window.h"
#include "app/app_menu_bar.h"
#include "app/model_choice_window.h"
#include "app/quit_sequence.h"
#include "bankmgr/bank_manager_window.h"
#include "core/global_state.h"
#include "core/help_page.h"
#include "files/ui/preferences_window.h"
#include "keyboard/vpiano_window.h"
#include "mainwin/hub_links.h"
#include "mainwin/main_window.h"
#include "support/test_env.h"
#include "support/ui/modal_answer.h"
#include "support/ui/screenshot.h"
#include "support/user_answers.h"

namespace {

void Click(QWidget* w, QPoint at = {2, 2})
{
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

class ModelChoiceTest : public ::testing::Test
{
protected:
    void SetUp() override { Q_Declar::ResetAll(); }
    void TearDown() override { EXPECT_EQ(ModalAnswer::Pending(), 0); }
};

TEST_F(ModelChoiceTest, CaptionsFollowTheModelCodeAndTheLayoutStaysTheSame)
{
    const struct {
        int model;
        const char *question, *top, *bottom;
    } cases[] = {{10, "Select Rovovez Model", "Rovovez Keyboard", "Rovovez Desktop"},
                 {11, "Select Dadi Razazev Model", "Zivi Keyboard", "Zodo Vavi"},
                 {0, "Select Dadi Razazev Model", "Zivi Keyboard", "Zodo Vavi"}};
    for (const auto& c : cases) {
        Q_Declar::ROVOVEZ_TYPE = c.model;
        ModalAnswer::Next([&c](QWidget* w) {
            auto* win = qobject_cast<SelectRVZ*>(w);
            ASSERT_TRUE(win);
            EXPECT_EQ(win->windowTitle().toStdString(), c.question);
            EXPECT_EQ(win->size(), QSize(232, 127));
            EXPECT_EQ(win->StaticText1->text().toStdString(), std::string(c.question) + ":");
            EXPECT_EQ(win->Command1[1]->text(), c.top) << c.model;
            EXPECT_EQ(win->Command1[2]->text(), c.bottom) << c.model;
            EXPECT_LT(win->Command1[1]->y(), win->Command1[2]->y());
            EXPECT_FALSE(win->windowFlags() & Qt::WindowCloseButtonHint);
            win->Command1_Action(1);
        });
        SelectRVZ::get()->exec();
    }
}

TEST_F(ModelChoiceTest, OnlyAButtonEndsTheChoiceAndReturnNeverLeavesZero)
{
    Q_Declar::ROVOVEZ_TYPE = 10;
    ModalAnswer::Next([](QWidget* w) {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(w, &esc);
        w->close();
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(Q_Declar::RUVKEY, 0);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(w, &enter);
    });
    SelectRVZ::get()->exec();
    EXPECT_TRUE(Q_Declar::RUVKEY == 1 || Q_Declar::RUVKEY == 2);

    ModalAnswer::ClickNext("Rovovez Desktop");
    SelectRVZ::get()->exec();
    EXPECT_EQ(Q_Declar::RUVKEY, 2);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(SelectRVZ::existing(), nullptr);
}

class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    std::vector<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.push_back(url); }
};

class AboutTest : public ::testing::Test
{
protected:
    // A program that shows files stands ready (without one, the offscreen platform opens nothing).
    void SetUp() override
    {
        Q_Declar::ResetAll();
        QDesktopServices::setUrlHandler("file", &urls_, "open");
    }
    void TearDown() override
    {
        QDesktopServices::unsetUrlHandler("file");
        if (About::existing()) delete About::existing();
    }
    UrlCatcher urls_;
};

TEST_F(AboutTest, PolyLabelOnlyInTheDadiRazazevEditionAndTheVersionLine)
{
    for (int model : {10, 11}) {
        Q_Declar::ROVOVEZ_TYPE = model;
        About* about = About::get();
        about->show();
        EXPECT_EQ(about->StaticText3->isVisible(), model == 11) << model;
        EXPECT_EQ(about->StaticText3->text(), "POLY");
        EXPECT_EQ(about->Labver->text(), QString("Version ") + RV_VERSION);
        EXPECT_EQ(about->StaticText1->text(), "For Rovovez Help an Updates visit:");
        EXPECT_EQ(about->StaticText2->text(), "README.md");
        EXPECT_TRUE(about->StaticText2->isVisible());
        EXPECT_EQ(about->size(), QSize(419, 302));
        Screenshot::Take(about, model == 10 ? "about_rovovez" : "about_dadirazazev");
        delete about;
    }
}

TEST_F(AboutTest, LinkOpensThePageAndStaysOpenWhileClicksElsewhereClose)
{
    Q_Declar::ROVOVEZ_TYPE = 10;
    About* about = About::get();
    about->show();
    Click(about->StaticText2);
    ASSERT_EQ(urls_.opened.size(), 1u);
    EXPECT_EQ(urls_.opened[0], QUrl::fromLocalFile(QString::fromStdString(HelpPage::Path())));
    EXPECT_TRUE(about->isVisible());
    Click(about->Labver);  // a caption without an action
    EXPECT_TRUE(about->isVisible());
    Click(about, {200, 20});  // on the picture
    EXPECT_FALSE(about->isVisible());

    about = About::get();
    about->show();
    Click(about->StaticText1);
    EXPECT_FALSE(about->isVisible());

    // Escape closes it too (it has no close button).
    about = About::get();
    about->show();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(about, &esc);
    EXPECT_FALSE(about->isVisible());

    // A request to close it, as the quit makes, closes it too.
    about = About::get();
    about->show();
    EXPECT_TRUE(about->close());
    EXPECT_FALSE(about->isVisible());
}

// The link leads to the help the build puts beside the editor: this README, in the resources
// folder. With no program to show it the user is told where it is; a help file that is not
// there is not linked to.
TEST_F(AboutTest, TheLinkLeadsToTheHelpBesideTheEditorOrSaysWhereItIs)
{
    const std::string help = TestEnv::ResourcesDir() + "/README.md";
    EXPECT_EQ(HelpPage::Path(), help);
    QFile readme(QString::fromStdString(help));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly)) << help;
    EXPECT_EQ(readme.readLine().trimmed(), "# Rovovez Pelvarin");

    Q_Declar::ROVOVEZ_TYPE = 10;
    QDesktopServices::unsetUrlHandler("file");  // no program to show it
    About* about = About::get();
    about->show();
    {
        NoticeLog told;
        Click(about->StaticText2);
        ASSERT_EQ(told.texts.size(), 1u);
        EXPECT_NE(told.texts[0].find("No program could be started"), std::string::npos) << told.texts[0];
        EXPECT_NE(told.texts[0].find("\"" + help + "\""), std::string::npos) << told.texts[0];
    }
    EXPECT_TRUE(about->isVisible());
    delete about;

    QTemporaryDir elsewhere;  // resources without the help
    const QByteArray resources = qgetenv("RV_RESOURCES_DIR");
    qputenv("RV_RESOURCES_DIR", elsewhere.path().toLocal8Bit());
    about = About::get();
    about->show();
    EXPECT_FALSE(about->StaticText2->isVisible());
    NoticeLog told;
    EXPECT_FALSE(HelpPage::Open());
    qputenv("RV_RESOURCES_DIR", resources);
    ASSERT_EQ(told.texts.size(), 1u);
    EXPECT_NE(told.texts[0].find("is not there"), std::string::npos) << told.texts[0];
    EXPECT_TRUE(urls_.opened.empty());
}

TEST_F(AboutTest, ExecWaitsUntilTheWindowIsClicked)
{
    Q_Declar::ROVOVEZ_TYPE = 11;
    ModalAnswer::Next([](QWidget* w) { Click(w, {300, 150}); });
    About::get()->exec();
    EXPECT_EQ(ModalAnswer::Pending(), 0);
}

TEST(AppMenuBarTest, ItemsShowTheMainWindowAndTheBankManager)
{
    MenuBarApp* bar = MenuBarApp::get();
    EXPECT_EQ(bar->EditMenu->title(), "Edit");
    const auto items = bar->EditMenu->actions();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0], bar->VoiceMenu);
    EXPECT_EQ(items[0]->text(), "Banks");
    EXPECT_EQ(items[1]->text(), "Rovovez Bank Manager/Librarian");
    EXPECT_TRUE(items[0]->shortcut().isEmpty());

    if (MBANK::existing()) delete MBANK::existing();
    bar->EditRovovezBankManagerLibrarian->trigger();
    ASSERT_TRUE(MBANK::existing());
    EXPECT_TRUE(MBANK::existing()->isVisible());

    QMQ::get()->hide();
    bar->VoiceMenu->trigger();
    EXPECT_TRUE(QMQ::get()->isVisible());
    delete MBANK::existing();
    QMQ::get()->hide();
    delete bar;
}

TEST(AppMenuBarTest, BankManagersVPianoItemShowsTheVPiano)
{
    delete VPiano::existing();
    QAction* item = MBANK::get()->findChild<QAction*>("OptionsPiano");
    ASSERT_TRUE(item);
    item->trigger();
    ASSERT_TRUE(VPiano::existing());
    EXPECT_TRUE(VPiano::existing()->isVisible());
    delete VPiano::existing();
    delete MBANK::existing();
}

// The main window's items that macOS keeps in its application menu, wired by the shell.
class PlatformPlacesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Q_Declar::ResetAll();
        TestEnv::ClearFolders();
        Migration_Module::QUITED = false;
    }
    void TearDown() override
    {
        Migration_Module::QUITED = false;
        if (About::existing()) delete About::existing();
        EXPECT_EQ(ModalAnswer::Pending(), 0);
    }
    // The item as the user meets it: the main window on show and the menu opened.
    static QAction* Item(const QString& menu, const QString& text)
    {
        QMQ::get()->show();
        for (QAction* top : QMQ::get()->menuBar()->actions())
            if (top->menu() && top->text().remove('&') == menu) {
                emit top->menu()->aboutToShow();
                for (QAction* item : top->menu()->actions())
                    if (item->text() == text) return item;
            }
        return nullptr;
    }
};

// Sees the application's Quit event and ends the event loop in its place.
class QuitWatch : public QObject
{
public:
    int quits = 0;
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (object != qApp || event->type() != QEvent::Quit) return false;
        ++quits;
        QCoreApplication::exit(0);
        return true;
    }
};

// The items the main window gives the platform's places reach the shell's own About window
// and quit request.
TEST_F(PlatformPlacesTest, AboutAndQuitReachTheShell)
{
    QAction* quit = Item("File", "Quit");
    ASSERT_TRUE(quit);
    QAction* about = Item("Help", "About");
    ASSERT_TRUE(about);

    about->trigger();
    ASSERT_TRUE(About::existing());
    EXPECT_TRUE(About::existing()->isVisible());

    // Quit asks the application to quit, as the system's own request does (the application
    // object asks the question there).
    QuitWatch watch;
    qApp->installEventFilter(&watch);
    QTimer::singleShot(0, quit, &QAction::trigger);
    QTimer giveUp;  // ends with the test, so it can never end a later test's loop
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    giveUp.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
    qApp->removeEventFilter(&watch);
    EXPECT_EQ(watch.quits, 1);
}

TEST_F(PlatformPlacesTest, ClosingTheMainWindowAsksTheQuitQuestionAtOnce)
{
    QMQ* main = QMQ::get();
    main->show();
    PrefWin::get()->show();  // another window open does not keep the question back
    QString question;
    ModalAnswer::Next([&question](QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w)) question = box->text();
        ModalAnswer::Click(w, "No");
    });
    EXPECT_FALSE(main->close());
    EXPECT_EQ(question, "Are you sure you want to exit?");
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(Migration_Module::QUITED);

    auto& hub = HubLinks::Installed();
    const auto end = hub.EndApplication;
    int ended = 0;
    hub.EndApplication = [&ended] { ++ended; };
    ModalAnswer::ClickNext("Yes");
    EXPECT_TRUE(main->close());
    hub.EndApplication = end;
    EXPECT_TRUE(Migration_Module::QUITED);
    EXPECT_EQ(ended, 1);  // the editor ends; it does not run on without its main window
}

}  // namespace

#include "app_windows_test.moc"
