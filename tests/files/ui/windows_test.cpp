// The "Patch View" and "Preferences" windows.
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>

#include "core/global_state.h"
#include "files/files_fixture.h"
#include "files/patch_name_export.h"
#include "files/preferences_file.h"
#include "files/text_lines.h"
#include "files/ui/patch_view_window.h"
#include "files/ui/preferences_window.h"
#include "files/working_set.h"
#include "support/test_env.h"

namespace {

class WindowsTest : public FilesTest
{
protected:
    void TearDown() override
    {
        for (QWidget* w : {static_cast<QWidget*>(PatchView::existing()), static_cast<QWidget*>(PrefWin::existing())})
            if (w) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FilesTest::TearDown();
    }
};

TEST_F(WindowsTest, PatchViewListsABank)
{
    Records::FillMemory();
    Q_Declar::RVZ_PROG[3][1]->Name = "  inner  blanks  ";
    PatchView* view = PatchView::get();
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->windowTitle(), "Patch View");
    EXPECT_TRUE(view->Text1->toPlainText().isEmpty());

    view->BnkM[0]->click();
    view->BnkM[3]->click();  // replaces the text and the title
    EXPECT_EQ(view->windowTitle(), "Patch View - Bank D");
    const auto lines = TextLines::Split(view->Text1->toPlainText().toStdString());
    ASSERT_EQ(lines.size(), 129u);
    EXPECT_EQ(lines[0], "Bank D");
    EXPECT_EQ(lines[1], "D001  D1 NAME         ");
    EXPECT_EQ(lines[2], "D002    inner  blanks  ");
    EXPECT_EQ(lines[128], "D128  D128 NAME       ");
}

TEST_F(WindowsTest, PatchViewExportsNeedTheirPathsAndCutLongTexts)
{
    Records::FillMemory();
    PatchView* view = PatchView::get();
    view->BnkM[1]->click();
    const QString bankList = view->Text1->toPlainText();
    // Without their paths the exports write nothing and say which path is missing.
    view->Command1->click();
    EXPECT_TRUE(view->Text1->toPlainText().contains("Cubase Script Path")) << view->Text1->toPlainText().toStdString();
    view->Command2->click();
    EXPECT_TRUE(view->Text1->toPlainText().contains("Cakewalk INS Path")) << view->Text1->toPlainText().toStdString();
    EXPECT_TRUE(told.empty());
    view->BnkM[1]->click();
    EXPECT_EQ(view->Text1->toPlainText(), bankList);

    Q_Declar::CakePatchFileName = Path("inst.ins");
    view->Command2->click();
    EXPECT_TRUE(view->Text1->toPlainText().startsWith("; ---"));
    EXPECT_EQ(view->windowTitle(), "Patch View - Bank B");
    EXPECT_EQ(TestEnv::ReadFile(Path("inst.ins")), CubCake::CreateCakeScr());

    const QByteArray exact(32000, 'a');
    EXPECT_EQ(PatchView::ShownText(exact).size(), 32000);
    const QString cut = PatchView::ShownText(exact + "b");
    EXPECT_TRUE(cut.endsWith(QString(TextLines::kLineEnd) + "--------------Cut--------------"));
    EXPECT_FALSE(cut.contains('b'));
}

TEST_F(WindowsTest, PatchViewPathsComeFromItsFileMenu)
{
    PatchView* view = PatchView::get();
    Answer(Path("script.txt"));
    view->ChooseCubasePath();
    EXPECT_EQ(Q_Declar::CubasePatchFileName, Path("script.txt"));
    EXPECT_EQ(dialogs.back().typeName, "Create Cubase Patchname File");
    Answer(std::nullopt);
    view->ChooseCakewalkPath();
    EXPECT_EQ(Q_Declar::CakePatchFileName, "");
    EXPECT_EQ(view->menuBar()->actions().size(), 1);
}

TEST_F(WindowsTest, PatchViewTextAreaKeepsItsMargins)
{
    PatchView* view = PatchView::get();
    QWidget* area = view->centralWidget();
    EXPECT_EQ(area->size(), QSize(501, 332));
    EXPECT_EQ(view->Text1->geometry(), QRect(170, 0, 320, 318));
    const QSize sizes[] = {{700, 500}, {300, 200}, {64, 64}};
    for (const QSize& s : sizes) {
        area->resize(s);
        EXPECT_EQ(view->Text1->pos(), QPoint(170, 0));
        EXPECT_EQ(view->Text1->width(), std::max(1, s.width() - 181)) << s.width();
        EXPECT_EQ(view->Text1->height(), std::max(1, s.height() - 14)) << s.height();
    }
}

TEST_F(WindowsTest, PreferencesWindowSetsTheControlsAndWritesOnClose)
{
    Q_Declar::ROVOVEZ_TYPE = 10;
    Pref_Module::SetDefaults();
    PrefWin* win = PrefWin::get();
    EXPECT_EQ(win->windowTitle(), "Preferences");
    EXPECT_EQ(win->size(), QSize(492, 311));
    win->show();
    win->Event_Activate();
    EXPECT_EQ(win->ECcom[0]->currentText(), "Scroll Down to Increase values");
    EXPECT_EQ(win->ECcom[1]->currentText(), "Circular motion");

    win->ECcom[0]->setCurrentIndex(1);
    EXPECT_EQ(Pref_Module::Pref_Control[0], -1);
    win->ECcom[1]->setCurrentIndex(1);
    EXPECT_EQ(Pref_Module::Pref_Control[1], 1);
    win->ECcom[2]->setCurrentIndex(1);
    EXPECT_EQ(Pref_Module::Pref_Control[2], 1);
    win->ECcom[0]->setEditText("typed text");
    EXPECT_EQ(Pref_Module::Pref_Control[0], -1);

    win->PushButton1->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(PrefWin::existing(), nullptr);
    const auto lines = TextLines::Split(TestEnv::ReadFile(NewRejModule::app_App_Path() + "rovovprf.ini"));
    ASSERT_EQ(lines.size(), 59u);
    EXPECT_EQ(lines[6], "-1");
    EXPECT_EQ(lines[7], "1");
    EXPECT_EQ(lines[8], "1");

    // Escape closes the window as its button does, also while a box's text field has the focus.
    win = PrefWin::get();
    win->show();
    win->Event_Activate();
    win->ECcom[1]->setCurrentIndex(0);
    win->ECcom[0]->lineEdit()->setFocus();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(win->ECcom[0]->lineEdit(), &escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(PrefWin::existing(), nullptr);
    EXPECT_EQ(TextLines::Split(TestEnv::ReadFile(NewRejModule::app_App_Path() + "rovovprf.ini")).at(7), "0");

    // Any wheel setting but 1 shows as "Scroll Up", which makes it -1.
    Pref_Module::Pref_Control[0] = 5;
    PrefWin::get()->Event_Activate();
    EXPECT_EQ(Pref_Module::Pref_Control[0], -1);
}

}  // namespace
