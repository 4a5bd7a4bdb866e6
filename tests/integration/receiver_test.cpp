// Program and name dumps from the synthesizer: single programs, the editor's own
// edit-buffer send looped back, and bulk receives run to their end against a scripted synthesizer.
#include <QPointer>
#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include "app/message_box_window.h"
#include "combos/rename_dialog.h"
#include "core/main_wake.h"
#include "mainwin/main_window.h"
#include "midi/midi_platform.h"
#include "midi/output_queue.h"
#include "progedit/program_top_bar.h"
#include "progedit/program_window.h"
#include "support/edit_buffer_testing.h"
#include "support/ui/modal_answer.h"
#include "sysex/dispatcher.h"
#include "sysex/dump_requests.h"
#include "sysex/edit_buffer.h"
#include "sysex/object_senders.h"
#include "sysex/program_entry.h"
#include "sysex/receive_chain.h"
#include "sysex/receive_progress.h"
#include "sysex/sysex_fixture.h"
#include "sysex/transfer_state.h"
#include "sysex/wave_receiver.h"
#include "transfer/receive_window.h"

namespace {

using SysexTest::FakeSynth;

Bytes ProgramDump(int bank, int number, const Bytes& data)
{
    return FromHex("F0 01 20 01 02") + MakeBytes({bank, number}) + RUV_Zip::PackData(data) + ByteOf(0xF7);
}
Bytes NameMessage(int bank, int number, const Bytes& name16)
{
    return FromHex("F0 01 20 01 11") + MakeBytes({bank, number}) + name16 + ByteOf(0xF7);
}

// Every status text the receivers tell the Receive window, in order (the window itself shows the
// latest of them at the screen's pace).
class ToldStatuses : public ReceiveProgress::View
{
public:
    ToldStatuses() { link_.Attach(this); }
    std::vector<std::string> texts;
    bool Told(const std::string& text) const { return std::find(texts.begin(), texts.end(), text) != texts.end(); }

private:
    void Fire_Req(int, int, int, std::chrono::steady_clock::time_point) override {}
    void AskNow(int, int, int) override {}
    void SetBar(int) override {}
    void SetStatus(const std::string& text) override { texts.push_back(text); }
    void CloseReceive() override {}
    DisplayLink<ReceiveProgress::View> link_;
};

class ReceiverTest : public SysexTest::SysexTestBase
{
protected:
    void SetUp() override
    {
        SysexTestBase::SetUp();
        if (!ModPop::PrgWin[0]) ModPop::PrgWin[0] = new PRGS;
    }
    void TearDown() override
    {
        if (M_REC* w = M_REC::existing()) w->close();
    }
    // Starts a bulk receive the way the Receive window's Start button does.
    M_REC* StartReceive(int type)
    {
        Q_Declar::Receive_TYPE = type;
        M_REC* w = M_REC::get();
        w->Period = 0;
        // The watchdog's question is asked only where a test answers it.
        w->TimerREC->setInterval(600000);
        w->StartCom_Action();
        return w;
    }
    // The synthesizer is connected: what the editor asks reaches it, and the tests answer.
    PortTakingAll port;
};

// A program dump from outside a bulk receive (the synthesizer's panel, a slot chosen) is what the
// synthesizer plays: the current voice takes it at once and its slot becomes the current one. The
// slot takes the program with its name, when the name asked for comes; where it never comes, the
// slot keeps the program it had, under the name that is that program's.
TEST_F(ReceiverTest, AProgramDumpLoadsTheVoiceAndItsSlotTakesItWithItsName)
{
    Q_Declar::Win_PrgM[0] = 1;
    const Rovovez_Program had = *Q_Declar::RVZ_PROG[1][9];
    const Bytes data = SysexTest::Pattern(192, 77);
    RUV_Midi_Module::MidiExclRec(ProgramDump(1, 9, data).substr(0, 227));  // F7 missing: completed
    EXPECT_EQ(Q_Declar::Cur_SBn, 1);
    EXPECT_EQ(Q_Declar::Cur_SPr, 9);
    EXPECT_EQ(Q_Declar::PRG_PAR[0][0], U8(data, 0));
    EXPECT_EQ(Q_Declar::SEQ_PAR[0][63], U8(data, 191));
    ASSERT_EQ(sent.messages.size(), 1u);
    EXPECT_EQ(Hex(sent.messages[0]), "F0 01 20 01 10 01 09 F7");
    EXPECT_EQ(Q_Declar::RVZ_PROG[1][9]->Data, had.Data);
    EXPECT_EQ(Q_Declar::RVZ_PROG[1][9]->Name, had.Name);

    RUV_Midi_Module::MidiExclRec(NameMessage(1, 9, "PANEL PICK      "));
    EXPECT_EQ(Q_Declar::RVZ_PROG[1][9]->Data, data);
    EXPECT_EQ(Q_Declar::RVZ_PROG[1][9]->Name, "PANEL PICK      ");
    EXPECT_EQ(QMQ::get()->PRGX->PrgGrd[1]->Cell(9, 1), "PANEL PICK      ");
    EXPECT_EQ(QMQ::get()->PRGX->CurSndN->text(), "B010  ");
    EXPECT_EQ(QMQ::get()->PRGX->CurSndT->Caption(), "PANEL PICK      ");
    EXPECT_EQ(Q_Declar::SoundName[0], "PANEL PICK      ");
    EXPECT_EQ(ModPop::PrgWin[0]->PRKBar->CurSndN->text(), "B010  ");

    // An empty slot's name marker names it after its place.
    RUV_Midi_Module::MidiExclRec(ProgramDump(2, 3, data));
    RUV_Midi_Module::MidiExclRec(NameMessage(2, 3, Bytes(16, '\x7F')));
    EXPECT_EQ(Q_Declar::RVZ_PROG[2][3]->Name, "PROGRAM C-004   ");
    EXPECT_EQ(Q_Declar::SoundName[0], "PROGRAM C-004   ");

    // The name of C001 never comes: C001 keeps its program and name. Once no answer can come any
    // more, a name for C001 (asked for by another, a stray) names nothing either.
    const Rovovez_Program c001 = *Q_Declar::RVZ_PROG[2][0];
    RUV_Midi_Module::MidiExclRec(ProgramDump(2, 0, SysexTest::Pattern(192, 78)));
    EXPECT_EQ(Q_Declar::RVZ_PROG[2][0]->Data, c001.Data);
    ReceiveChain::PassTimeForTests(ReceiveChain::AnswerBound());
    RUV_Midi_Module::MidiExclRec(NameMessage(2, 0, "LATE NAME       "));
    EXPECT_EQ(Q_Declar::RVZ_PROG[2][0]->Data, c001.Data);
    EXPECT_EQ(Q_Declar::RVZ_PROG[2][0]->Name, c001.Name);
    EXPECT_EQ(Q_Declar::SoundName[0], "PROGRAM C-004   ");
    Q_Declar::Win_PrgM[0] = 0;
}

// The synthesizer needs the request delay after its reply before it takes the next request: the
// delay runs from the moment the reply arrived on the MIDI input's thread, not from the moment
// the main thread got round to it (which would add its lag to every request of a bank).
TEST_F(ReceiverTest, TheNextRequestIsDueItsDelayAfterTheReplyArrivedNotAfterItWasHandled)
{
    using namespace std::chrono_literals;
    using Clock = OutputQueue::Clock;
    M_REC* w = StartReceive(ReceiveType::ProgramBankA);
    constexpr auto period = 60ms;
    w->Period = static_cast<int>(period.count());
    ASSERT_EQ(Hex(sent.messages.back()), "F0 01 20 01 05 00 00 F7");
    const std::size_t sentBefore = sent.messages.size();
    MidiPlatform::Input synthIn("Receive Test", RtMidi::RTMIDI_DUMMY,
                                [](const Bytes& m) { RUV_Midi_Module::MidiExclRec(m); });
    const Bytes reply = ProgramDump(0, 0, SysexTest::Pattern(192, 5));
    Clock::time_point before, after;
    std::thread input([&] {
        before = Clock::now();
        synthIn.Receive(reinterpret_cast<const unsigned char*>(reply.data()), reply.size());
        after = Clock::now();
    });
    input.join();
    std::this_thread::sleep_for(8ms);  // the main thread is busy elsewhere meanwhile
    MainWake::RunNow();                // then takes what the input's thread handed over
    EXPECT_TRUE(ReceiveChain::IsAwaited(DumpRequest::ProgramName, 0, 0));  // the reply was taken in
    if (w->RequestWaiting()) {
        // Due its delay after the reply arrived: not after the main thread took the reply in,
        // which was later than `after`.
        const Clock::time_point due = OutputQueue::get().Due();
        EXPECT_GE(due, before + period);
        EXPECT_LE(due, after + period) << std::chrono::duration<double, std::milli>(due - after).count()
                                       << " ms after the reply arrived";
        EXPECT_EQ(sent.messages.size(), sentBefore);
    } else {
        // A machine so busy that the main thread came to the reply only once its delay was over:
        // the request was due then, and left at once. (Counted from when the main thread took the
        // reply in, it would still wait.)
        EXPECT_GE(Clock::now(), before + period);
        ASSERT_EQ(sent.messages.size(), sentBefore + 1);
    }
    ASSERT_TRUE(OutputQueue::get().WaitUntilIdle(kPatienceMs));
    EXPECT_EQ(Hex(sent.messages.back()), "F0 01 20 01 10 00 00 F7");
}

// An edit-buffer dump belongs to no slot: the voice takes it, and the name of the slot selected,
// asked for, names the voice alone. The slot keeps its program and its name.
TEST_F(ReceiverTest, AnEditBufferDumpNamesTheVoiceAfterTheSelectedSlotAndLeavesTheSlot)
{
    Q_Declar::Cur_SBn = 3;
    Q_Declar::Cur_SPr = 2;
    const Rovovez_Program before = *Q_Declar::RVZ_PROG[3][2];
    const Bytes data = SysexTest::Pattern(192, 5);
    RUV_Midi_Module::MidiExclRec(FromHex("F0 01 20 01 03") + RUV_Zip::PackData(data) + ByteOf(0xF7));
    EXPECT_EQ(Q_Declar::PRG_PAR[0][10], U8(data, 10));
    ASSERT_EQ(sent.messages.size(), 1u);
    EXPECT_EQ(Hex(sent.messages[0]), "F0 01 20 01 10 03 02 F7");
    RUV_Midi_Module::MidiExclRec(NameMessage(3, 2, "SYNTH D003      "));
    EXPECT_EQ(Q_Declar::SoundName[0], "SYNTH D003      ");
    EXPECT_EQ(QMQ::get()->PRGX->CurSndT->Caption(), "SYNTH D003      ");
    EXPECT_EQ(Q_Declar::RVZ_PROG[3][2]->Data, before.Data);
    EXPECT_EQ(Q_Declar::RVZ_PROG[3][2]->Name, before.Name);
    EXPECT_EQ(QMQ::get()->PRGX->PrgGrd[3]->Cell(2, 1), before.Name);
}

TEST_F(ReceiverTest, DumpsOfOtherLengthsOrSlotsChangeNothing)
{
    const Bytes good = ProgramDump(0, 0, SysexTest::Pattern(192, 9));
    const Bytes cases[] = {
        good + ByteOf(0xF7),                                                           // 229 bytes
        good.substr(0, 100),                                                           // cut short
        ProgramDump(7, 0, SysexTest::Pattern(192, 9)),                                 // bank 7
        ProgramDump(0, 0x7F, SysexTest::Pattern(192, 9)).replace(6, 1, ByteOf(0x80)),  // number 128
        NameMessage(4, 0, "NAME            "),
        NameMessage(0, 0, "SHORT"),
    };
    const Bytes before = Q_Declar::RVZ_PROG[0][0]->Data;
    for (const Bytes& m : cases) {
        RUV_Prog_Module::Sound_Dump(m);
        RUV_Prog_Module::Name_Dump(m);
    }
    EXPECT_EQ(Q_Declar::RVZ_PROG[0][0]->Data, before);
    EXPECT_EQ(Q_Declar::RVZ_PROG[0][0]->Name, "OLD");
    EXPECT_EQ(Q_Declar::PRG_PAR[0][0], 0);
    EXPECT_TRUE(sent.messages.empty());
}

// A name the synthesizer sends that answers no request made for a program taken (one it sends of
// itself, or one asked for with no dump to go with it) is no slot's and no voice's.
TEST_F(ReceiverTest, ANameThatComesWithoutItsDumpNamesNothing)
{
    EditBuffer::Of(0).Load(SysexTest::Pattern(192, 4), "MY EDIT");
    RUV_Midi_Module::MidiExclRec(NameMessage(2, 0, "WARM PAD        "));
    EXPECT_EQ(Q_Declar::RVZ_PROG[2][0]->Name, "OLD");
    EXPECT_EQ(QMQ::get()->PRGX->PrgGrd[2]->Cell(0, 1), "OLD");
    EXPECT_EQ(Q_Declar::SoundName[0], "MY EDIT         ");
    EXPECT_EQ(QMQ::get()->PRGX->CurSndT->Caption(), "MY EDIT         ");
    EXPECT_TRUE(sent.messages.empty());
}

// EDIT PROGRAM sends the editor's copy of the current slot to the synthesizer's edit buffer, in
// program mode and, on the four-voice model, in combo mode to the current voice's program (D123).
// The slot keeps its program and its name, and the voice is named as the slot is: no name of the
// synthesizer's slot (which holds another program) takes their place.
TEST_F(ReceiverTest, EditProgramKeepsTheSlotsNameWithItsProgram)
{
    const struct {
        int model, mode, voice, bank, slot;
    } cases[] = {
        {10, EditorMode::Program, 0, 0, 0},
        {11, EditorMode::Combo, 2, 3, 122},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "model " << c.model << ", slot " << c.bank << "/" << c.slot);
        Q_Declar::ROVOVEZ_TYPE = c.model;
        Q_Declar::CUR_MODE = c.mode;
        Q_Declar::CUR_CHANNEL = c.voice;
        Q_Declar::Cur_SBn = c.bank;
        Q_Declar::Cur_SPr = c.slot;
        const auto stored = SysexTest::MakeProgram(33 + c.slot, "OLD");
        Q_Declar::RVZ_PROG[c.bank][c.slot] = stored;
        RUV_Prog_Module::BankList(c.bank, c.slot, "WARM BASS");
        FakeSynth synth;
        QMQ::get()->PRGX->PRBEDITPC_Click();
        ASSERT_TRUE(synth.Pump([&] { return synth.Idle(); }));
        const auto heard = std::find_if(synth.received.begin(), synth.received.end(),
                                        [](const Bytes& m) { return m.size() == 226 && U8(m, 4) == 0x03; });
        ASSERT_NE(heard, synth.received.end());
        EXPECT_EQ(RUV_Zip::UnPackData(heard->substr(5, 220)), stored->Data);
        EXPECT_EQ(Q_Declar::RVZ_PROG[c.bank][c.slot]->Data, stored->Data);
        EXPECT_EQ(Q_Declar::RVZ_PROG[c.bank][c.slot]->Name, "WARM BASS       ");
        EXPECT_EQ(QMQ::get()->PRGX->PrgGrd[c.bank]->Cell(c.slot, 1), "WARM BASS       ");
        EXPECT_EQ(Q_Declar::SoundName[c.voice], "WARM BASS       ");
        EXPECT_EQ(QMQ::get()->PRGX->CurSndT->Caption(), "WARM BASS       ");
    }
}

// The synthesizer's panel sends B010, and the user names the voice before B010's name comes (gives
// it a program of the editor's, or renames it): the slot takes B010's program and name, and the
// voice keeps the name the user gave it.
TEST_F(ReceiverTest, ANameThatComesAfterTheUserNamedTheVoiceNamesTheSlotAlone)
{
    const Bytes data = SysexTest::Pattern(192, 41);
    const struct {
        const char* how;
        std::function<void()> name;
        Bytes held;
    } cases[] = {
        {"a program of the editor's", [] { EditBuffer::Current().Put(SysexTest::Pattern(192, 42), "MY SOUND"); },
         SysexTest::Pattern(192, 42)},
        {"renamed",
         [] {
             renEV::get()->Set_Rename("PR", "PANEL", nullptr, 0);
             renEV::existing()->EText->setText("MY SOUND");
             renEV::existing()->PushButton2->click();
         },
         data},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        Q_Declar::RVZ_PROG[1][9] = SysexTest::MakeProgram(7, "OLD");
        RUV_Midi_Module::MidiExclRec(ProgramDump(1, 9, data));
        c.name();
        RUV_Midi_Module::MidiExclRec(NameMessage(1, 9, "PANEL PICK      "));
        EXPECT_EQ(Q_Declar::RVZ_PROG[1][9]->Data, data);
        EXPECT_EQ(Q_Declar::RVZ_PROG[1][9]->Name, "PANEL PICK      ");
        EXPECT_EQ(Q_Declar::SoundName[0], "MY SOUND        ");
        EXPECT_EQ(QMQ::get()->PRGX->CurSndT->Caption(), "MY SOUND        ");
        EXPECT_EQ(Q_Declar::PRG_PAR[0][7], U8(c.held, 7));
    }
}

TEST_F(ReceiverTest, OneBankIsReceivedToItsEnd)
{
    FakeSynth synth;
    ToldStatuses told;
    // The closed window lives until the event loop deletes it: its last text can be read.
    const QPointer<M_REC> window = StartReceive(2);
    EXPECT_EQ(window->Stat->text(), "Requesting Program Bank B");
    ASSERT_TRUE(synth.Pump([&] { return !Q_Declar::Receive_ON; }));
    EXPECT_TRUE(told.Told("Receiving Programs B : 127"));
    ASSERT_FALSE(told.texts.empty());
    EXPECT_EQ(told.texts.back(), "Bank B Received");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Stat->text(), "Bank B Received");
    EXPECT_EQ(window->PBar->value(), 128);
    for (int p = 0; p < 128; ++p) {
        EXPECT_EQ(Q_Declar::RVZ_PROG[1][p]->Data, synth.programs[1][p]) << p;
        EXPECT_EQ(Q_Declar::RVZ_PROG[1][p]->Name, synth.names[1][p]) << p;
    }
    EXPECT_EQ(Q_Declar::RVZ_PROG[0][0]->Name, "OLD");
    EXPECT_EQ(Q_Declar::Receive_TYPE, 0);
    EXPECT_EQ(M_REC::existing(), nullptr);
    // Requests: program and name for each slot, in order.
    ASSERT_EQ(synth.received.size(), 256u);
    EXPECT_EQ(Hex(synth.received[0]), "F0 01 20 01 05 01 00 F7");
    EXPECT_EQ(Hex(synth.received[1]), "F0 01 20 01 10 01 00 F7");
    EXPECT_EQ(Hex(synth.received[255]), "F0 01 20 01 10 01 7F F7");
    // A bulk receive leaves the edit buffer and the selection alone.
    EXPECT_EQ(Q_Declar::PRG_PAR[0][0], 0);
    EXPECT_EQ(Q_Declar::Cur_SBn, 0);
}

TEST_F(ReceiverTest, AllBanksAndAllDataOfTheMonoModelEndAfterBankD)
{
    for (int type : {7, 8}) {
        SCOPED_TRACE(type);
        FakeSynth synth;
        ToldStatuses told;
        StartReceive(type);
        ASSERT_TRUE(synth.Pump([&] { return !Q_Declar::Receive_ON; }));
        for (int b = 0; b < 4; ++b) {
            EXPECT_EQ(Q_Declar::RVZ_PROG[b][0]->Data, synth.programs[b][0]);
            EXPECT_EQ(Q_Declar::RVZ_PROG[b][127]->Name, synth.names[b][127]);
        }
        EXPECT_EQ(synth.received.size(), 4u * 256u);
        // No combo request: the mono model has no combo banks.
        for (const auto& m : synth.received) EXPECT_NE(U8(m, 4), 0x21);
        EXPECT_TRUE(told.Told("Receiving Bank A Program: 128"));
    }
}

TEST_F(ReceiverTest, AllDataOfTheFourVoiceModelGoesOnToTheCombos)
{
    Q_Declar::ROVOVEZ_TYPE = 11;
    FakeSynth synth;
    StartReceive(8);
    ASSERT_TRUE(synth.Pump([] { return !Q_Declar::Receive_ON; }));
    EXPECT_EQ(Q_Declar::RVZ_PROG[3][127]->Data, synth.programs[3][127]);
    ASSERT_TRUE(Q_Declar::RVZ_COMB[2][127]);
    EXPECT_EQ(Q_Declar::RVZ_COMB[2][127]->Data, synth.combos[2][127]);
    EXPECT_EQ(Q_Declar::RVZ_COMB[0][0]->Name, "COMBO           ");
    EXPECT_EQ(synth.received.size(), 4u * 256u + 3u * 128u);
}

TEST_F(ReceiverTest, AMissingAnswerStopsTheChainUntilTheWatchdogRepeatsIt)
{
    FakeSynth synth;
    int dropped = 0;
    synth.alter = [&](const Bytes& reply) {
        // The synthesizer misses the first request for program 3.
        if (U8(reply, 4) == 0x02 && U8(reply, 6) == 3 && dropped++ == 0) return Bytes();
        return reply;
    };
    M_REC* w = StartReceive(1);
    ASSERT_TRUE(synth.Pump([&] { return dropped > 0; }));
    EXPECT_EQ(Hex(synth.received.back()), "F0 01 20 01 05 00 03 F7");
    EXPECT_TRUE(w->TimerREC->isActive());
    EXPECT_FALSE(synth.Pump([] { return !Q_Declar::Receive_ON; }, 300));  // stuck: nothing comes

    ModalAnswer::ClickNext("OK");
    w->TimerREC_Action();
    EXPECT_EQ(Hex(synth.received.back()), "F0 01 20 01 05 00 03 F7");
    ASSERT_TRUE(synth.Pump([] { return !Q_Declar::Receive_ON; }));
    EXPECT_EQ(Q_Declar::RVZ_PROG[0][3]->Data, synth.programs[0][3]);
    EXPECT_EQ(Q_Declar::RVZ_PROG[0][127]->Name, synth.names[0][127]);
}

TEST_F(ReceiverTest, ABankReceiveTakesOnlyTheReplyItAskedForAndIgnoresStrayDumps)
{
    FakeSynth synth;
    Q_Declar::ROVOVEZ_TYPE = 11;
    const Bytes otherBank = Q_Declar::RVZ_PROG[1][9]->Data;
    const Bytes wave = Q_Declar::RVZ_WAV[100];
    bool injected = false;
    synth.alter = [&](const Bytes& reply) {
        if (!injected && U8(reply, 4) == 0x02 && U8(reply, 6) == 3) {
            injected = true;
            // The user touches the synthesizer, another program talks on the port.
            RUV_Midi_Module::MidiExclRec(ProgramDump(1, 9, SysexTest::Pattern(192, 5)));
            RUV_Midi_Module::MidiExclRec(ProgramDump(0, 60, SysexTest::Pattern(192, 6)));
            RUV_Midi_Module::MidiExclRec(NameMessage(0, 3, "STRAY NAME      "));
            RUV_Midi_Module::MidiExclRec(FromHex("F0 01 20 01 0A 64") + RUV_Zip::PackData(SysexTest::Pattern(256, 7)) +
                                         ByteOf(0xF7));
            RUV_Midi_Module::MidiExclRec(FromHex("F0 01 20 01 22 00 05") +
                                         RUV_Zip::PackData(SysexTest::Pattern(80, 8)) + ByteOf(0xF7));
        }
        return reply;
    };
    StartReceive(1);
    ASSERT_TRUE(synth.Pump([] { return !Q_Declar::Receive_ON; }));
    ASSERT_TRUE(injected);
    // The chain went slot by slot as if nothing else had come.
    ASSERT_EQ(synth.received.size(), 256u);
    for (int n = 0; n < 128; ++n) {
        EXPECT_EQ(synth.received[2 * n], MakeBytes({0xF0, 0x01, 0x20, 0x01, 0x05, 0x00, n, 0xF7})) << n;
        EXPECT_EQ(synth.received[2 * n + 1], MakeBytes({0xF0, 0x01, 0x20, 0x01, 0x10, 0x00, n, 0xF7})) << n;
        EXPECT_EQ(Q_Declar::RVZ_PROG[0][n]->Data, synth.programs[0][n]) << n;
        EXPECT_EQ(Q_Declar::RVZ_PROG[0][n]->Name, synth.names[0][n]) << n;
    }
    // Nothing of the strays was stored.
    EXPECT_EQ(Q_Declar::RVZ_PROG[1][9]->Data, otherBank);
    EXPECT_EQ(Q_Declar::RVZ_WAV[100], wave);
    EXPECT_FALSE(Q_Declar::RVZ_COMB[0][5]);
}

TEST_F(ReceiverTest, AFinalReplyWhileTheWatchdogAsksEndsTheReceiveAndTakesTheQuestionAlong)
{
    FakeSynth synth;
    Bytes late;
    synth.alter = [&](const Bytes& reply) {
        // The last name of the bank comes late, after the watchdog.
        if (late.empty() && U8(reply, 4) == 0x11 && U8(reply, 6) == 127) {
            late = reply;
            return Bytes();
        }
        return reply;
    };
    const QPointer<M_REC> window = StartReceive(1);
    ASSERT_TRUE(synth.Pump([&] { return !late.empty(); }));
    const std::size_t requests = synth.received.size();
    bool answered = false;
    ModalAnswer::Next([&](QWidget* box) {
        const QPointer<QWidget> question(box);
        RUV_Midi_Module::MidiExclRec(late);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (question) ModalAnswer::Click(question, "OK");
        answered = true;
    });
    window->TimerREC_Action();
    ASSERT_TRUE(synth.Pump([&] { return answered; }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
    EXPECT_FALSE(Q_Declar::Receive_ON);
    EXPECT_EQ(synth.received.size(), requests);  // nothing asked again
    EXPECT_EQ(Q_Declar::RVZ_PROG[0][127]->Name, synth.names[0][127]);
}

TEST_F(ReceiverTest, AReplyThatComesWhileTheWatchdogAsksMovesOnAndOKThenAsksNothingTwice)
{
    FakeSynth synth;
    Bytes late;
    synth.alter = [&](const Bytes& reply) {
        if (late.empty() && U8(reply, 4) == 0x02 && U8(reply, 6) == 3) {
            late = reply;
            return Bytes();
        }
        return reply;
    };
    M_REC* window = StartReceive(1);
    ASSERT_TRUE(synth.Pump([&] { return !late.empty(); }));
    window->TimerREC_Action();
    ASSERT_TRUE(window->Asking());
    ASSERT_TRUE(MesQ::existing() && MesQ::existing()->isVisible());
    // The question does not hold the receive up.
    RUV_Midi_Module::MidiExclRec(late);
    const Bytes next = FromHex("F0 01 20 01 05 00 04 F7");
    ASSERT_TRUE(synth.Pump([&] { return std::count(synth.received.begin(), synth.received.end(), next) == 1; }));
    ASSERT_TRUE(window->Asking());
    ASSERT_TRUE(ModalAnswer::Click(MesQ::existing(), "OK"));
    EXPECT_FALSE(window->Asking());
    ASSERT_TRUE(synth.Pump([] { return !Q_Declar::Receive_ON; }));
    const Bytes asked = FromHex("F0 01 20 01 05 00 03 F7");
    EXPECT_EQ(std::count(synth.received.begin(), synth.received.end(), asked), 1);
    EXPECT_EQ(synth.received.size(), 256u);
    EXPECT_EQ(Q_Declar::RVZ_PROG[0][3]->Data, synth.programs[0][3]);
}

// The watchdog's question is not modal: its answer may come after the Receive window has gone.
TEST_F(ReceiverTest, AWatchdogAnswerAfterTheWindowHasGoneDoesNothing)
{
    FakeSynth synth;
    synth.alter = [](const Bytes&) { return Bytes(); };  // nothing answers
    ZZZZZ::Answered answer;
    const auto previous = ZZZZZ::InstallOpenBox(
        [&](QObject*, const std::string&, ZZZZZ::Answered answered) { answer = std::move(answered); });
    QPointer<M_REC> window = StartReceive(1);
    window->TimerREC_Action();
    ASSERT_TRUE(answer);
    delete window.data();
    ASSERT_FALSE(window);
    const std::size_t requests = synth.received.size();
    answer(1);
    synth.Pump([] { return false; }, 50);
    EXPECT_EQ(synth.received.size(), requests);
    ZZZZZ::InstallOpenBox(previous);
}

TEST_F(ReceiverTest, ACombosReceivedOutsideABulkReceiveBecomesTheComboEditBuffer)
{
    Q_Declar::ROVOVEZ_TYPE = 11;
    const Bytes combo = SysexTest::Pattern(80, 21);
    const Bytes packed = RUV_Zip::PackData(combo);
    const Bytes messages[] = {FromHex("F0 01 20 01 37") + packed + ByteOf(0xF7),
                              FromHex("F0 01 20 01 22 02 07") + packed + ByteOf(0xF7)};
    for (const Bytes& m : messages) {
        Q_Declar::CMB_PAR = {};
        RUV_Midi_Module::MidiExclRec(m);
        EXPECT_EQ(Q_Declar::CMB_PAR[0][0], U8(combo, 0)) << Hex(m.substr(0, 7));
        EXPECT_EQ(Q_Declar::CMB_PAR[3][15], U8(combo, 63)) << Hex(m.substr(0, 7));
        EXPECT_EQ(Q_Declar::CMB_PAR[4][0], U8(combo, 64)) << Hex(m.substr(0, 7));
    }
    EXPECT_EQ(Q_Declar::RVZ_COMB[2][7]->Data, combo);
    QCoreApplication::processEvents();  // the scheduled combo redraw runs harmlessly
}

TEST_F(ReceiverTest, WaveDumpsAreStoredWithTheirThumbnailAndDriveTheWaveReceive)
{
    const Bytes shape = SysexTest::Pattern(256, 40);
    const Bytes dump = FromHex("F0 01 20 01 0A 05") + RUV_Zip::PackData(shape) + ByteOf(0xF7);
    RUV_Wave_Module::Wave_Dump(dump.substr(0, 299));  // F7 missing: completed
    EXPECT_EQ(Q_Declar::RVZ_WAV[5], shape);
    EXPECT_FALSE(Q_Declar::WSPIC[5].isNull());
    RUV_Wave_Module::Wave_Dump(dump.substr(0, 299) + ByteOf(0x00));  // 300 bytes without F7: 301, dropped
    EXPECT_EQ(Q_Declar::RVZ_WAV[5], shape);

    FakeSynth synth;
    StartReceive(6);
    ASSERT_TRUE(synth.Pump([] { return !Q_Declar::Receive_ON; }));
    for (int w = 96; w < 128; ++w) EXPECT_EQ(Q_Declar::RVZ_WAV[w], synth.waves[w]) << w;
    ASSERT_EQ(synth.received.size(), 32u);
    EXPECT_EQ(Hex(synth.received[0]), "F0 01 20 01 0B 60 F7");
    EXPECT_EQ(Hex(synth.received[31]), "F0 01 20 01 0B 7F F7");
    // The window closes after the wave bank as after a program or combo bank.
    EXPECT_EQ(M_REC::existing(), nullptr);
    EXPECT_EQ(Q_Declar::Receive_TYPE, 0);
}

TEST_F(ReceiverTest, StartChecksTheCodeBeforeItSetsAnythingBusyAndBeginsTheShownReceiveAgain)
{
    FakeSynth synth;
    // No receive chosen: nothing busy, nothing asked, so every dump is still taken as an answer.
    M_REC* w = StartReceive(0);
    EXPECT_FALSE(Q_Declar::Receive_ON);
    EXPECT_EQ(w->Stat->text(), "Check Midi Communication");
    EXPECT_TRUE(synth.received.empty());

    // A receive shown, then its code reset, as the end or the stop of a receive does: Start
    // begins the receive the window shows again.
    Q_Declar::Receive_TYPE = ReceiveType::UserWaves;
    w->Event_Activate();
    TransferState::Idle();
    w->StartCom_Action();
    EXPECT_TRUE(Q_Declar::Receive_ON);
    EXPECT_EQ(Q_Declar::Receive_TYPE, ReceiveType::UserWaves);
    EXPECT_EQ(w->Stat->text(), "Requesting WaveShape Bank ");
    ASSERT_TRUE(synth.Pump([] { return !Q_Declar::Receive_ON; }));
    EXPECT_EQ(synth.received.size(), 32u);
    EXPECT_EQ(Q_Declar::RVZ_WAV[127], synth.waves[127]);
}

TEST_F(ReceiverTest, TheFirstRequestIsGuardedByTheWatchdogLikeEveryOther)
{
    FakeSynth synth;
    int dropped = 0;
    synth.alter = [&](const Bytes& reply) {
        // The answer to the very first request is lost (a port not yet carrying after start-up).
        if (dropped++ == 0) return Bytes();
        return reply;
    };
    M_REC* w = StartReceive(ReceiveType::ComboBankA + 2);
    EXPECT_TRUE(w->TimerREC->isActive());
    ASSERT_TRUE(synth.Pump([&] { return dropped > 0; }));
    EXPECT_FALSE(synth.Pump([] { return !Q_Declar::Receive_ON; }, 300));  // nothing comes
    EXPECT_TRUE(w->TimerREC->isActive());

    ModalAnswer::ClickNext("OK");
    w->TimerREC_Action();
    ASSERT_TRUE(synth.Pump([&] { return synth.received.size() >= 2; }));
    EXPECT_EQ(synth.received[1], synth.received[0]);
    EXPECT_EQ(Hex(synth.received[0]), "F0 01 20 01 21 02 00 F7");
    ASSERT_TRUE(synth.Pump([] { return !Q_Declar::Receive_ON; }));
    EXPECT_EQ(Q_Declar::RVZ_COMB[2][0]->Data, synth.combos[2][0]);
    EXPECT_EQ(Q_Declar::RVZ_COMB[2][127]->Data, synth.combos[2][127]);
}

TEST_F(ReceiverTest, AWaveChainUnderAllDataGoesOnToAllProgramBanks)
{
    FakeSynth synth;
    ToldStatuses told;
    // The wave chain of all data, begun from its first user shape.
    Q_Declar::Receive_TYPE = ReceiveType::AllData;
    const QPointer<M_REC> w = M_REC::get();
    w->Period = 0;
    w->TimerREC->setInterval(600000);
    Q_Declar::Receive_ON = true;
    w->AskNow(DumpRequest::WaveShape, 0, 96);
    ASSERT_TRUE(synth.Pump([&] { return !Q_Declar::Receive_ON; }, 10000));
    for (int n = 96; n < 128; ++n) EXPECT_EQ(Q_Declar::RVZ_WAV[n], synth.waves[n]) << n;
    for (int b = 0; b < 4; ++b) EXPECT_EQ(Q_Declar::RVZ_PROG[b][127]->Name, synth.names[b][127]) << b;
    // 32 wave requests, then the program banks asked for from A001 on.
    ASSERT_EQ(synth.received.size(), 32u + 4u * 256u);
    EXPECT_EQ(Hex(synth.received[31]), "F0 01 20 01 0B 7F F7");
    EXPECT_EQ(Hex(synth.received[32]), "F0 01 20 01 05 00 00 F7");
    EXPECT_TRUE(told.Told("Requesting All Program Banks "));
    ASSERT_FALSE(told.texts.empty());
    EXPECT_EQ(told.texts.back(), "Received: Bank A-B-C-D");
    EXPECT_EQ(M_REC::existing(), nullptr);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Stat->text(), "Received: Bank A-B-C-D");
}

}  // namespace
