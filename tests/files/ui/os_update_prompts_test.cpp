// Operating-system update prompts: which files are sent, in what order, and what is refused.
#include "files/ui/os_update_prompts.h"

#include <QTimer>

#include "core/global_state.h"
#include "files/files_fixture.h"
#include "files/os_update.h"
#include "midi/recording_back_end.h"
#include "support/test_env.h"
#include "support/ui/modal_answer.h"
#include "transfer/transmit_window.h"

namespace {

class OsUpdateTest : public FilesTest
{
protected:
    // The update reaches the synthesizer: the Transmit window closes once it has left.
    DeliveringBackEnd synthesizer;
};

using Records::Message;

void ClickStartOnTheTransmitWindow()
{
    ModalAnswer::Next([](QWidget* w) {
        auto* trn = qobject_cast<M_TRN*>(w);
        ASSERT_NE(trn, nullptr);
        EXPECT_EQ(trn->SType->text(), QString("Loaded - Sysex (%1 bytes.)").arg(Q_Declar::SYSEXSTR.size()));
        trn->StartCom->click();
    });
}

TEST_F(OsUpdateTest, RovovezSendsMainThenDsp)
{
    Q_Declar::ROVOVEZ_TYPE = 10;
    const Bytes main = Message(0x40, 50), dsp = Message(0x50, 60);
    Answer(Fixture("main.SYX", main));
    Answer(Fixture("dsp.syx", dsp));
    ClickStartOnTheTransmitWindow();
    ClickStartOnTheTransmitWindow();
    SentLog sent;
    RUV_FileL_Module::OSUPDATER();
    EXPECT_EQ(ModalAnswer::Pending(), 0);
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0], "Select MAIN Sysex Update file");
    EXPECT_EQ(told[1], "Check Rovovez!!!  - When ready:\nSelect DSP Sysex Update file");
    ASSERT_EQ(sent.messages.size(), 2u);
    EXPECT_EQ(sent.messages[0], main);
    EXPECT_EQ(sent.messages[1], dsp);
    EXPECT_TRUE(Q_Declar::BULL);
    EXPECT_EQ(Q_Declar::Update_ON, 0);
}

TEST_F(OsUpdateTest, TheTransmitWindowStaysOpenWhileTheUpdateGoesOut)
{
    Q_Declar::ROVOVEZ_TYPE = 10;
    Answer(Fixture("main.syx", Message(0x40, 300) + Message(0x41, 300)));
    Answer(std::nullopt);  // no DSP file
    ModalAnswer::Next([](QWidget* w) {
        auto* trn = qobject_cast<M_TRN*>(w);
        ASSERT_NE(trn, nullptr);
        // Closing and Escape while the messages go out are refused.
        QTimer::singleShot(10, trn, [trn] {
            trn->close();
            trn->reject();
            EXPECT_TRUE(trn->isVisible());
        });
        trn->StartCom->click();
    });
    SentLog sent;
    RUV_FileL_Module::OSUPDATER();
    EXPECT_EQ(sent.messages.size(), 2u);
    EXPECT_EQ(ModalAnswer::Pending(), 0);
}

TEST_F(OsUpdateTest, DadiRazazevAsksForVoiceAndStopsWhenItIsCancelled)
{
    Q_Declar::ROVOVEZ_TYPE = 11;
    Answer(Fixture("main.syx", Message(0x40, 50)));
    Answer(std::nullopt);  // VOICE cancelled: no DSP prompt
    // Closing the Transmit window without "Start" sends nothing.
    ModalAnswer::Next([](QWidget* w) { w->close(); });
    SentLog sent;
    RUV_FileL_Module::OSUPDATER();
    EXPECT_TRUE(sent.messages.empty());
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[1], "Check Rovovez!!!  - When ready:\nSelect VOICE Sysex Update file");
}

TEST_F(OsUpdateTest, WrongFilesEndTheUpdateBeforeAnythingIsSent)
{
    struct Case {
        const char* file;
        Bytes content;
        const char* message;  // what the user is told
    };
    const Case cases[] = {
        {"update.syx.bak", Message(0x40, 50), "This is not a Sysex file!"},
        {"update.mid", Message(0x40, 50), "This is not a Sysex file!"},
        {"empty.syx", "", "The file \"empty.syx\" is empty - nothing was sent."},
        {"broken.syx", Message(0x40, 50) + "garbage", "not a complete"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        told.clear();
        Q_Declar::ROVOVEZ_TYPE = 10;
        Answer(Fixture(c.file, c.content));
        SentLog sent;
        RUV_FileL_Module::OSUPDATER();
        EXPECT_TRUE(sent.messages.empty());
        ASSERT_EQ(told.size(), 2u);  // the MAIN prompt, then the refusal
        EXPECT_NE(told[1].find(c.message), std::string::npos) << told[1];
        EXPECT_EQ(M_TRN::existing(), nullptr);
    }
}

}  // namespace
