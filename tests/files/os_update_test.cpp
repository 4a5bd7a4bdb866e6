// Operating-system update: which update files pass, and how their messages are paced.
#include "files/os_update.h"

#include <QElapsedTimer>
#include <QTimer>

#include "core/global_state.h"
#include "files_fixture.h"
#include "midi/recording_back_end.h"
#include "support/test_env.h"

namespace {

class OsUpdateTest : public FilesTest
{
};

using Records::Message;

TEST_F(OsUpdateTest, OnlyCompleteSynthesizerMessagesPass)
{
    const Bytes good = Message(0x40, 120) + Message(0x41, 8) + Message(0x42, 300);
    const auto messages = OsUpdate::Messages(good);
    ASSERT_TRUE(messages);
    ASSERT_EQ(messages->size(), 3u);
    EXPECT_EQ((*messages)[1], Message(0x41, 8));

    struct Case {
        const char* what;
        Bytes file;
    };
    const Case bad[] = {
        {"empty", ""},
        {"last message cut", good.substr(0, good.size() - 1)},
        {"bytes after the last F7", good + "\n"},
        {"bytes before the first F0", "x" + good},
        {"another maker's header", MakeBytes({0xF0, 0x00, 0x20, 0x01, 0x10, 0xF7})},
        {"status byte inside", Message(0x40, 20).replace(9, 1, 1, '\x90')},
        {"F0 inside", Message(0x40, 20).replace(9, 1, 1, '\xF0') + Message(0x40, 20)},
    };
    for (const auto& c : bad) EXPECT_FALSE(OsUpdate::Messages(c.file)) << c.what;
}

TEST_F(OsUpdateTest, PauseCoversTheWireTime)
{
    EXPECT_EQ(OsUpdate::PauseAfterMs(0), 20);
    EXPECT_EQ(OsUpdate::PauseAfterMs(3125), 1000 + 20);  // 3,125 bytes take one second at 31,250 baud
    EXPECT_GE(OsUpdate::PauseAfterMs(300), 96 + 20);
}

TEST_F(OsUpdateTest, MessagesGoOutWholeInFileOrderAndPaced)
{
    Q_Declar::SYSEXSTR = Message(0x40, 250) + Message(0x41, 201) + Message(0x42, 100);
    const DeliveringBackEnd synthesizer;  // done once every message has left
    SentLog sent;
    QElapsedTimer clock;
    clock.start();
    std::vector<qint64> sentAt;
    std::optional<bool> finished;
    RUV_FileL_Module::SendBigSysex([&](bool completed) { finished = completed; },
                                   [&](std::size_t, std::size_t) { sentAt.push_back(clock.elapsed()); });
    // Paced by the output queue: the call returns before the second message is due.
    EXPECT_LT(sent.messages.size(), 3u);
    ASSERT_TRUE(WaitUntil([&] { return finished.has_value(); }));
    const qint64 took = clock.elapsed();
    EXPECT_TRUE(*finished);
    ASSERT_EQ(sentAt.size(), 3u);
    EXPECT_GE(sentAt[1] - sentAt[0], OsUpdate::PauseAfterMs(250));
    EXPECT_GE(sentAt[2] - sentAt[1], OsUpdate::PauseAfterMs(201));
    ASSERT_EQ(sent.messages.size(), 3u);
    EXPECT_EQ(sent.messages[0], Message(0x40, 250));
    EXPECT_EQ(sent.messages[2], Message(0x42, 100));
    EXPECT_TRUE(sent.copies[0]);
    EXPECT_GE(took, OsUpdate::PauseAfterMs(250) + OsUpdate::PauseAfterMs(201) + OsUpdate::PauseAfterMs(100));
}

}  // namespace
