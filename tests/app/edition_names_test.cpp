// Each edition names itself: its main window, every box and question it shows, and the synthesizer its model question
// is about.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <string>

#include "app/message_box_window.h"
#include "app/model_choice_window.h"
#include "app/quit_sequence.h"
#include "core/global_state.h"
#include "core/message_box.h"
#include "core/user_notice.h"
#include "mainwin/main_window.h"
#include "support/test_env.h"
#include "support/ui/modal_answer.h"
#include "support/ui/screenshot.h"

namespace {

class EditionNamesTest : public ::testing::Test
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
        EXPECT_EQ(ModalAnswer::Pending(), 0);
    }
};

// The title of the next modal box, which the named button then closes.
void TitleOfNext(std::string& title, const char* button, const std::string& shot)
{
    ModalAnswer::Next([&title, button, shot](QWidget* w) {
        title = w->windowTitle().toStdString();
        Screenshot::Take(w, shot);
        ModalAnswer::Click(w, button);
    });
}

TEST_F(EditionNamesTest, EveryBoxTitleAndQuestionNamesTheEditionItBelongsTo)
{
    const struct {
        int model;
        const char *name, *question, *otherSynth;
    } editions[] = {
        {10, "Rovovez Pelvarin", "Select Rovovez Model", "Dadi Razazev"},
        {11, "Zivi-Rovovez Pelvarin", "Select Dadi Razazev Model", nullptr},
    };
    for (const auto& e : editions) {
        SCOPED_TRACE(e.model);
        Q_Declar::ROVOVEZ_TYPE = e.model;
        const std::string edition = std::to_string(e.model);

        std::string title;
        TitleOfNext(title, "No", "quit_question_edition_" + edition);
        EXPECT_TRUE(Migration_Module::QuitApp());  // No: the editor stays
        EXPECT_EQ(title, e.name) << "the quit's question";

        TitleOfNext(title, "&OK", "message_box_edition_" + edition);
        ZZZZZ::MqBOX("Question?");
        EXPECT_EQ(title, e.name) << "the message box";

        // The receive watchdog's question, which nothing waits for.
        QWidget owner;
        int answer = -1;
        ZZZZZ::MOKBoxOpen(&owner, "Data not received or received incomplete - request again?",
                          [&answer](int button) { answer = button; });
        const QPointer<MesQ> watchdog = MesQ::existing();
        ASSERT_TRUE(watchdog);
        EXPECT_EQ(watchdog->windowTitle().toStdString(), e.name) << "the watchdog's question";
        watchdog->cmdOK_Action(0);
        EXPECT_EQ(answer, 0);

        TitleOfNext(title, "OK", "notice_edition_" + edition);
        UserNotice::Tell("The working set could not be written.");
        EXPECT_EQ(title, e.name) << "a notice";

        // The model question is about the edition's own synthesizer.
        ModalAnswer::Next([&title, &e, &edition](QWidget* w) {
            auto* choice = qobject_cast<SelectRVZ*>(w);
            ASSERT_TRUE(choice);
            title = choice->windowTitle().toStdString();
            EXPECT_EQ(choice->StaticText1->text().toStdString(), std::string(e.question) + ":");
            Screenshot::Take(w, "model_question_edition_" + edition);
            choice->Command1_Action(1);
        });
        SelectRVZ::get()->exec();
        EXPECT_EQ(title, e.question);
        if (e.otherSynth) {
            EXPECT_EQ(title.find(e.otherSynth), std::string::npos);
        }

        QMQ::get()->Event_Open();
        EXPECT_EQ(QMQ::get()->windowTitle().toStdString(), e.name) << "the main window";
        delete QMQ::existing();
    }
}

}  // namespace
